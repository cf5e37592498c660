#pragma once
// Client routines: how screens, lists, dialogs, importers and the engine change a base. A routine
// asks the open base (BaseXiZVCourante) for the service of its interface at each call (nothing is
// cached), calls one operation and hands back a plain Boolean: the interface, the result and every
// exception stay inside. A routine shows nothing and opens no wait box.
//
// The shapes below are the building blocks of the routines of each service unit:
//
//     bool ModifierLibelleCursus(uint32_t ACursus, const QString& ALibelle) {
//         return RoutineSimple<IServiceCursus>([&](IServiceCursus& s) { s.ModifierLibelle(ACursus, ALibelle); });
//     }
//     bool ModifierProprioCursus(const QList<uint32_t>& ACursus, uint32_t AProprio) {
//         return RoutineTableau<IServiceCursus>(ACursus, [&](IServiceCursus& s, TypeOptionOperationTableau AOption) {
//             return s.ModifierProprioTableau(ACursus, AProprio, AOption);
//         });
//     }
//
// An operation's lambda returns nothing or the operation's Ref<IResultat>.

#include "foundation/errors/exception.h"
#include "foundation/errors/resultat.h"
#include "model/base/basexizv.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "records/database/resultatoperationtableau.h"
#include "records/tables/xicourant.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>

namespace zv {

class TArrayOfNumero;

// The service of interface I of ABase, asked of the base's proxy list; none when the proxy does
// not offer I. Raises when there is no base, the base has no proxy list or no proxy of I.
template <class I>
Ref<I> ServiceDeBase(const TBaseXiZV* ABase) {
    if (!ABase || !ABase->Proxies())
        throw Exception(QStringLiteral("Aucune base ouverte"));
    return ABase->Proxies()->template GetService<I>();
}

// The open base (BaseXiZVCourante); raises when there is none.
TBaseXiZV& BaseXiZVOuverte();

// The elements of AListe as the open array an operation takes.
template <class T>
std::span<const T> SpanDe(const QList<T>& AListe) {
    return {AListe.constData(), size_t(AListe.size())};
}

// True when there is no result or a result that is no error.
bool ResultatJuge(IResultat* AResultat);
// The number of elements that succeeded of an array result; 0 for none or a result of another kind.
int32_t NombreSuccesResultat(IResultat* AResultat);
// The numbers of the failed elements of an array result; empty for none or another kind.
QList<uint32_t> ElementsEnEchecResultat(IResultat* AResultat);
// The numbers, ascending, without duplicates.
QList<uint32_t> NumerosTriesSansDoublons(const QList<uint32_t>& ANumeros);
// True while the exclusive-mode state service, when one is registered, says that the open base is
// only being consulted.
bool BaseSeulementConsultee();
// The lines of the summary of an array operation over ANombre elements: per distinct message of
// the result's sub-results, in the order of first appearance, "text (m/n)" and CR LF, where m is
// ANombre less the sub-results bearing that text. Empty for no result.
QString SyntheseResultat(IResultat* AResultat, int32_t ANombre);

namespace clients {

// Calls AOperation on the service I of the open base; its result, none for an operation without.
template <class I, class F, class... A>
Ref<IResultat> Appeler(F& AOperation, A&&... AArguments) {
    const Ref<I> service = ServiceDeBase<I>(BaseXiZVCourante());
    if (!service)
        throw Exception(QStringLiteral("Service indisponible"));
    if constexpr (std::is_void_v<std::invoke_result_t<F&, I&, A...>>) {
        AOperation(*service, std::forward<A>(AArguments)...);
        return {};
    } else {
        return Ref<IResultat>(AOperation(*service, std::forward<A>(AArguments)...));
    }
}

} // namespace clients

// judged: True when the operation returned no result or one that is no error; any exception: False.
template <class I, class F>
bool RoutineJugee(F&& AOperation) {
    try {
        const Ref<IResultat> resultat = clients::Appeler<I>(AOperation);
        return ResultatJuge(resultat.get());
    } catch (...) {
        return false;
    }
}

// plain: call the operation; True unless it raised. An error result also gives False, so that a
// refusal of every element is never reported as a success.
template <class I, class F>
bool RoutineSimple(F&& AOperation) {
    return RoutineJugee<I>(std::forward<F>(AOperation));
}

// array: an empty array calls nothing and gives True; otherwise the operation is called with
// OOT_ContinuerSiErreur and judged.
template <class I, class F>
bool RoutineTableau(const QList<uint32_t>& ANumeros, F&& AOperation) {
    if (ANumeros.isEmpty())
        return true;
    return RoutineJugee<I>([&](I& AService) { return AOperation(AService, OOT_ContinuerSiErreur); });
}

// strict array: as an array, but an empty array gives False.
template <class I, class F>
bool RoutineTableauStricte(const QList<uint32_t>& ANumeros, F&& AOperation) {
    return !ANumeros.isEmpty() && RoutineTableau<I>(ANumeros, std::forward<F>(AOperation));
}

// any-success array: an empty array calls nothing and gives False; otherwise called with
// OOT_ContinuerSiErreur: no result gives True, an array result True when an element succeeded,
// a result of another kind False.
template <class I, class F>
bool RoutineTableauUnSucces(const QList<uint32_t>& ANumeros, F&& AOperation) {
    if (ANumeros.isEmpty())
        return false;
    try {
        const Ref<IResultat> resultat =
            clients::Appeler<I>(AOperation, OOT_ContinuerSiErreur);
        return !resultat || NombreSuccesResultat(resultat.get()) > 0;
    } catch (...) {
        return false;
    }
}

// single as array: the array operation over the one record ANumero, with OOT_ContinuerSiErreur,
// judged (an error result is False whichever form the caller had in mind).
template <class I, class F>
bool RoutineUnCommeTableau(uint32_t ANumero, F&& AOperation) {
    const QList<uint32_t> numeros{ANumero};
    return RoutineJugee<I>([&](I& AService) { return AOperation(AService, numeros, OOT_ContinuerSiErreur); });
}

// creation with current record: the operation creates a record of ATable into its out number;
// the new record becomes the table's current record and the routine gives what that positioning
// gives. An error result or any exception: False.
template <class I, class F>
bool RoutineCreationAvecCourant(TXiCourant& ATable, F&& AOperation) {
    try {
        uint32_t numero = 0;
        const Ref<IResultat> resultat = clients::Appeler<I>(AOperation, numero);
        if (!ResultatJuge(resultat.get()))
            return false;
        TGestionCourant_* gestion = ATable.GestionCourant();
        return gestion && gestion->Acceder(numero);
    } catch (...) {
        return false;
    }
}

// judged creation with current record: as above, the out number being the caller's.
template <class I, class F>
bool RoutineCreationJugeeAvecCourant(TXiCourant& ATable, uint32_t& ANumeroCree, F&& AOperation) {
    try {
        const Ref<IResultat> resultat = clients::Appeler<I>(AOperation, ANumeroCree);
        if (!ResultatJuge(resultat.get()))
            return false;
        TGestionCourant_* gestion = ATable.GestionCourant();
        return gestion && gestion->Acceder(ANumeroCree);
    } catch (...) {
        return false;
    }
}

// creation with check: the operation creates a record of ATable; True when that record exists.
template <class I, class F>
bool RoutineCreationVerifiee(TCustomXi& ATable, F&& AOperation) {
    try {
        uint32_t numero = 0;
        const Ref<IResultat> resultat = clients::Appeler<I>(AOperation, numero);
        if (!ResultatJuge(resultat.get()))
            return false;
        TCustomXi::VerifierArticleExiste(&ATable, numero, false);
        return true;
    } catch (...) {
        return false;
    }
}

// The record the current-record manager of ATable stands on (0: none), for the current-record
// forms of the routines.
uint32_t NumeroCourant(const TXiCourant& ATable);

// failures out: an array routine; when the result is an error array result, the numbers of its
// failed elements are appended to AEchecs (when given).
void AjouterEchecs(TArrayOfNumero* AEchecs, IResultat* AResultat);

template <class I, class F>
bool RoutineTableauEchecs(const QList<uint32_t>& ANumeros, TArrayOfNumero* AEchecs, F&& AOperation) {
    if (ANumeros.isEmpty())
        return true;
    try {
        const Ref<IResultat> resultat = clients::Appeler<I>(AOperation, OOT_ContinuerSiErreur);
        if (resultat && resultat->EstErreur())
            AjouterEchecs(AEchecs, resultat.get());
        return ResultatJuge(resultat.get());
    } catch (...) {
        return false;
    }
}

// count out: called with OOT_ContinuerSiErreurRetourSucces; ANombre receives the number of
// elements that succeeded (0 without an array result); judged. An empty array calls nothing:
// True and 0.
template <class I, class F>
bool RoutineTableauNombre(const QList<uint32_t>& ANumeros, int32_t& ANombre, F&& AOperation) {
    ANombre = 0;
    if (ANumeros.isEmpty())
        return true;
    try {
        const Ref<IResultat> resultat = clients::Appeler<I>(AOperation, OOT_ContinuerSiErreurRetourSucces);
        ANombre = NombreSuccesResultat(resultat.get());
        return ResultatJuge(resultat.get());
    } catch (...) {
        return false;
    }
}

// message out: judged; AMessage receives the result's message, empty without a result.
template <class I, class F>
bool RoutineMessage(QString& AMessage, F&& AOperation) {
    AMessage.clear();
    try {
        const Ref<IResultat> resultat = clients::Appeler<I>(AOperation);
        if (resultat)
            AMessage = resultat->GetMessage();
        return ResultatJuge(resultat.get());
    } catch (...) {
        return false;
    }
}

// summary: ASynthese is emptied; an empty array calls nothing (True); otherwise called with
// OOT_ContinuerSiErreurRetourSucces, judged, and the summary of the result's sub-results
// (SyntheseResultat) goes to ASynthese.
template <class I, class F>
bool RoutineSynthese(const QList<uint32_t>& ANumeros, QString& ASynthese, F&& AOperation) {
    ASynthese.clear();
    if (ANumeros.isEmpty())
        return true;
    try {
        const Ref<IResultat> resultat = clients::Appeler<I>(AOperation, OOT_ContinuerSiErreurRetourSucces);
        ASynthese = SyntheseResultat(resultat.get(), int32_t(ANumeros.size()));
        return ResultatJuge(resultat.get());
    } catch (...) {
        return false;
    }
}

// judged, refused without a call while the open base is only being consulted.
template <class I, class F>
bool RoutineJugeeHorsConsultation(F&& AOperation) {
    if (BaseSeulementConsultee())
        return false;
    return RoutineJugee<I>(std::forward<F>(AOperation));
}

} // namespace zv
