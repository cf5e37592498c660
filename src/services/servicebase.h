#pragma once
// The bases of the application's services. Every change of an open base runs in a service
// method whose steps come in one fixed order:
//   1. the result starts as none;
//   2. course operations declare the user operation (TOperationUtilisateur::SetOperation) and
//      hold its handle until they return;
//   3. missing arguments: VerifierContexte (TResultatBaseContexteIncorrect);
//   4. the record: VerifierModificationAutorisee, VerifierSuppressionAutorisee or the table's
//      existence check;
//   5. rights: VerifierDroit with the functional right of the operation (droitsfonctionnels.h);
//   6. DebuterTransaction, a scoped guard: every way out that did not commit rolls back, in
//      reverse order of opening;
//   7. the work, other services being reached through the base's proxy list only;
//   8. commit (Valider, or TerminerTransaction with the method's result);
//   9. course operations write the course-operation journal (journaloperationcours.h).
// A refusal builds the result that says why and raises the exception the result creates.
//
// A method on an array of records (its name ends with Tableau) goes through ExecuterTableau:
//
//     Ref<IResultat> TServiceEssai::SupprimerTableau(const TCardinalDynArray& ANumeros,
//                                                    TypeOptionOperationTableau AOption) {
//         return ExecuterTableau(ANumeros, AOption, TypeOperationTableau::Suppression, *FTable,
//                                [&](uint32_t ANumero) { Supprimer(ANumero); });
//     }
//
// Rights. A right its Part names is checked as named (VerifierDroit with the right's function,
// droitsfonctionnels.h). Where none is named, the service refuses with "Droits insuffisants" before
// reading anything: VerifierUtilisateurModification (nobody connected, or a connection for
// consultation) for every change, lookup lists included; VerifierAdministrateurServeur for what
// weakens secrets, publishes data or acts on the base as a whole (publication settings, archiving,
// backup, import and exchange settings, other users' parameter files, purges, the year move, the
// consistency check run from outside); credentials of a person need the modification right of the
// person's kind, and absences and roll calls right 51 (DroitGererAbsences).
//
// Internal calls. Each public operation opens DebuterOperation first, so the base counts the
// operations under way: an operation called by another one is nested. AForcerLesDroits and
// AOnForce are honoured (ForcageAccepte) on a nested call, and on an outermost call only for an
// administrator of the data server. In the base's internal scope (TPorteeInterneBaseZV: the
// program's own work with no client call) every check of rights and of forcing passes.
//
// A service is made by CreerService (proxies/serviceinvocable.h), which runs RecenserProxies
// once the object is built: there the service describes its interface, declares its record
// parameters (serialisateursarticle.h), sets special authorisations and registers its generic
// proxy, with client mask 4 for an application service (CRecenserServiceZV). So its proxy is in
// the base's list as soon as CreerService returns.

#include "foundation/arrays/dynarray.h"
#include "model/base/basexizv.h"
#include "proxies/servicebasetransactionnel.h"
#include "records/database/resultatoperationtableau.h"

#include <functional>
#include <memory>

namespace zv {

class IResultat;
class TBaseXiZV;
class TGestionnaireInvocateursMultiplesCS;
class TNetBase;
class TXiClientServeur_;

// Which partial array result an array method builds.
enum class TypeOperationTableau : uint8_t { Creation, Modification, Suppression };

// Which exceptions an array method records per element: every Exception, or only result
// exceptions (EResultat), any other leaving the loop at once whatever the option.
enum class TypeCaptureTableau : uint8_t { Toutes, ResultatsSeulement };

// What an array method writes to the course-operation journal around each element.
enum class TypeJournalTableau : uint8_t { Aucun, SuppressionCours };

class TServiceBase : public TServiceBaseTransactionnel {
    ZV_CLASSE(TServiceBase, TServiceBaseTransactionnel)
public:
    // The client mask of an application service's proxy.
    static constexpr uint32_t CTypesDeClientServiceZV = 4;

    // ABase (not owned): the database of the open base; its multicast invokers are kept.
    TServiceBase(TListeProxiesServicesInvocables* AProxies, TBaseXi* ABase);

    TGestionnaireInvocateursMultiplesCS* Invocateurs() const noexcept { return FInvocateurs; }

    // The base runs in its internal scope: every check of rights and of forcing passes.
    bool EnPorteeInterne() const noexcept;
    // Whether AForcerLesDroits (or AOnForce) is honoured: false when not asked; otherwise in the
    // internal scope, on a nested operation, or for an administrator of the data server.
    bool ForcageAccepte(bool AForcer) const;

    // Nothing without a transaction; rolls back when AResultat is an error (EstErreur, whatever
    // its class), commits otherwise (none, or a cancellation that is no error).
    static void TerminerTransaction(TTransactionPortee* ATransaction, IResultat* AResultat);

protected:
    // EExceptionArticleInexistant "Article inexistant" when the record does not exist, before
    // the table is asked; then, when the table refuses the deletion (or the change), the
    // exception of a TResultatBaseArticleParDefaut naming the table.
    static void VerifierSuppressionAutorisee(TXiClientServeur_& ATable, uint32_t ANumero);
    static void VerifierModificationAutorisee(TXiClientServeur_& ATable, uint32_t ANumero);
    // Counts one operation of the service on its base until the guard goes: the first step of
    // every public operation.
    [[nodiscard]] TOperationServiceBaseZV DebuterOperation() const { return TOperationServiceBaseZV(FBaseZV); }
    // The exception of a TResultatBaseDroitsInsuffisants ("Droits insuffisants") when ADroit is
    // false, outside the internal scope.
    void VerifierDroit(bool ADroit) const;
    // Where no right is named: VerifierDroit(UtilisateurCourantPeutModifier()).
    void VerifierUtilisateurModification() const;
    // VerifierDroit(UtilisateurCourantAdministrateurServeur()).
    void VerifierAdministrateurServeur() const;
    // The exception of a TResultatBaseContexteIncorrect when an argument the method needs is
    // missing (AArgumentsPresents false).
    static void VerifierContexte(bool AArgumentsPresents);

    // Runs AOperation on each number in order. An element that raises an Exception counts failed,
    // cancelled or both by the result its exception carries (a plain one as an error with its
    // message). With OOT_AnnulerSiErreur the array runs in one transaction of ATable's database
    // (of ATable without transaction provider), and the first failure rolls it back and raises
    // the array result's exception; the other options keep each element's outcome. The answer:
    // the array result when AOption is OOT_ContinuerSiErreurRetourSucces or an element did not
    // succeed, otherwise none. A non-Exception goes up at once. Written for another process, a
    // failed element that names no record is written as 0. With ACapture ResultatsSeulement only
    // an EResultat is recorded; any other exception leaves the loop (the array's transaction, if
    // any, rolled back).
    Ref<IResultat> ExecuterTableau(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption,
                                   TypeOperationTableau AGenre, TXiClientServeur_& ATable,
                                   const std::function<void(uint32_t)>& AOperation,
                                   TypeJournalTableau AJournal = TypeJournalTableau::Aucun,
                                   TypeCaptureTableau ACapture = TypeCaptureTableau::Toutes);

    TGestionnaireInvocateursMultiplesCS* FInvocateurs; // not owned
    TBaseXiZV* FBaseZV; // the same database when it is an application base; not owned
};

// The base of the application's services: the typed database and the stored base of the open
// base, neither owned.
class TServiceZV : public TServiceBase {
    ZV_CLASSE(TServiceZV, TServiceBase)
public:
    TServiceZV(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV);

    TBaseXiZV* BaseXiZV() const noexcept { return FBaseXiZV; }
    TNetBase* NetBase() const noexcept { return FNetBase; }

protected:
    TBaseXiZV* FBaseXiZV;
    TNetBase* FNetBase;
};

} // namespace zv
