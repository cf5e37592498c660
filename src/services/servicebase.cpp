#include "services/servicebase.h"

#include "foundation/errors/resultat.h"
#include "model/base/basexizv.h"
#include "queries/courses/derniereoperationcours.h"
#include "records/database/basexi.h"
#include "records/database/xiclientserveur.h"
#include "records/transactions/transactionportee.h"
#include "services/droitsfonctionnels.h"
#include "services/journaloperationcours.h"
#include "services/resultatsbasezv.h"
#include "storage/basefile/netbase.h"

namespace zv {

namespace servicebase {

[[noreturn]] void Lever(IResultat* AResultat) {
    AResultat->CreerException()->Raise();
    Q_UNREACHABLE();
}

[[noreturn]] void LeverArticleParDefaut(TXiClientServeur_& ATable) {
    const Ref<TResultatBaseArticleParDefaut> resultat = Creer<TResultatBaseArticleParDefaut>(true);
    resultat->SetTable(nullptr, ATable.ClassName());
    Lever(resultat.get());
}

Ref<IEditionResultatOperationTableau> CreerResultatTableau(TypeOperationTableau AGenre) {
    switch (AGenre) {
    case TypeOperationTableau::Creation:
        return Ref<IEditionResultatOperationTableau>(Creer<TResultatBaseCreationTableauPartielle>(true).get());
    case TypeOperationTableau::Modification:
        return Ref<IEditionResultatOperationTableau>(Creer<TResultatBaseModificationTableauPartielle>(true).get());
    case TypeOperationTableau::Suppression:
        break;
    }
    return Ref<IEditionResultatOperationTableau>(Creer<TResultatBaseSuppressionTableauPartielle>(true).get());
}

} // namespace servicebase

TServiceBase::TServiceBase(TListeProxiesServicesInvocables* AProxies, TBaseXi* ABase)
    : TServiceBaseTransactionnel(AProxies, ABase), FInvocateurs(ABase ? ABase->InvocateursMultiples() : nullptr),
      FBaseZV(dynamic_cast<TBaseXiZV*>(ABase)) {}

bool TServiceBase::EnPorteeInterne() const noexcept {
    return FBaseZV && FBaseZV->EnPorteeInterne();
}

bool TServiceBase::ForcageAccepte(bool AForcer) const {
    if (!AForcer)
        return false;
    return EnPorteeInterne() || (FBaseZV && FBaseZV->OperationsServicesEnCours() > 1) ||
           UtilisateurCourantAdministrateurServeur();
}

void TServiceBase::TerminerTransaction(TTransactionPortee* ATransaction, IResultat* AResultat) {
    if (!ATransaction)
        return;
    if (AResultat && AResultat->EstErreur())
        ATransaction->Annuler();
    else
        ATransaction->Valider();
}

void TServiceBase::VerifierSuppressionAutorisee(TXiClientServeur_& ATable, uint32_t ANumero) {
    TCustomXi::VerifierArticleExiste(&ATable, ANumero, false);
    if (!ATable.EstSupprimable(ANumero))
        servicebase::LeverArticleParDefaut(ATable);
}

void TServiceBase::VerifierModificationAutorisee(TXiClientServeur_& ATable, uint32_t ANumero) {
    TCustomXi::VerifierArticleExiste(&ATable, ANumero, false);
    if (!ATable.EstModifiable(ANumero))
        servicebase::LeverArticleParDefaut(ATable);
}

void TServiceBase::VerifierDroit(bool ADroit) const {
    if (!ADroit && !EnPorteeInterne())
        servicebase::Lever(Creer<TResultatBaseDroitsInsuffisants>(true).get());
}

void TServiceBase::VerifierUtilisateurModification() const {
    if (!EnPorteeInterne())
        VerifierDroit(UtilisateurCourantPeutModifier());
}

void TServiceBase::VerifierAdministrateurServeur() const {
    if (!EnPorteeInterne())
        VerifierDroit(UtilisateurCourantAdministrateurServeur());
}

void TServiceBase::VerifierContexte(bool AArgumentsPresents) {
    if (!AArgumentsPresents)
        servicebase::Lever(Creer<TResultatBaseContexteIncorrect>(true).get());
}

Ref<IResultat> TServiceBase::ExecuterTableau(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption,
                                             TypeOperationTableau AGenre, TXiClientServeur_& ATable,
                                             const std::function<void(uint32_t)>& AOperation,
                                             TypeJournalTableau AJournal, TypeCaptureTableau ACapture) {
    Ref<IResultat> resultat;
    std::unique_ptr<TTransactionPortee> transaction;
    if (AOption == OOT_AnnulerSiErreur)
        transaction = DebuterTransaction(ATable);
    const Ref<IEditionResultatOperationTableau> tableau = servicebase::CreerResultatTableau(AGenre);
    tableau->SetTable(&ATable);
    // A failed element may name no record (a deleted or wrong number): the result still reaches a
    // caller in another process, that element as 0.
    tableau->SetAccepterArticlesAbsents(true);
    const bool continuer = AOption != OOT_AnnulerSiErreur;
    const bool journal = AJournal == TypeJournalTableau::SuppressionCours;
    for (const uint32_t numero : ANumeros) {
        if (journal)
            JournaliserOperationCours(FBaseXi, TypeOperationUtilisateur::TO_CoursSuppression, true, numero);
        try {
            AOperation(numero);
        } catch (const Exception& e) {
            if (ACapture == TypeCaptureTableau::ResultatsSeulement && !dynamic_cast<const EResultat*>(&e))
                throw;
            if (journal)
                JournaliserTexteOperationCours(FBaseXi, TexteEchecSuppression(), true, numero);
            tableau->AjouterException(e, numero, continuer);
            continue;
        }
        if (journal)
            JournaliserTexteOperationCours(FBaseXi, TexteSuccesSuppression(), true, numero);
        tableau->AjouterSucces();
    }
    tableau->GetResultatFinal(resultat, AOption);
    TerminerTransaction(transaction.get(), resultat.get());
    return resultat;
}

TServiceZV::TServiceZV(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV)
    : TServiceBase(AProxies, ABaseXiZV), FBaseXiZV(ABaseXiZV), FNetBase(ANetBase) {}

} // namespace zv
