#include "services/serviceannulationcours.h"

#include "model/absences/annulationscours.h"
#include "model/base/basexizv.h"
#include "model/parameters/parametrestemps.h"
#include "model/users/copiesutilisateurs.h"
#include "proxies/proxyserviceinvocable.h"
#include "records/transactions/transactionportee.h"
#include "services/droitsfonctionnels.h"
#include "services/outilsservices.h"
#include "services/resultatsbasezv.h"

namespace zv {


void TServiceAnnulationCours::ModifierMotif(uint32_t ANumeroAnnulationCours, uint32_t ANumeroMotif) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TXiAnnulationCours& annulations = *FBaseXiZV->XiAnnulationCours;
    VerifierUtilisateurModification();
    VerifierModificationAutorisee(annulations, ANumeroAnnulationCours);
    TypeAnnulationCours annulation = annulations.ArticleExistant(ANumeroAnnulationCours);
    if (annulation.NumeroMotifAnnulation == ANumeroMotif)
        return;
    annulation.NumeroMotifAnnulation = ANumeroMotif;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(annulations);
    annulations.ModifierArticle(ANumeroAnnulationCours, annulation);
    transaction->Valider();
}

void TServiceAnnulationCours::SupprimerLienCours(uint32_t ANumeroAnnulationCours) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TXiAnnulationCours& annulations = *FBaseXiZV->XiAnnulationCours;
    VerifierUtilisateurModification();
    TypeAnnulationCours annulation = annulations.ArticleExistant(ANumeroAnnulationCours);
    annulation.NumeroCours = 0;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(annulations);
    annulations.ModifierArticle(ANumeroAnnulationCours, annulation);
    transaction->Valider();
}

Ref<IResultat> TServiceAnnulationCours::ModifierMotifTableau(std::span<const uint32_t> ATableauAnnulations, uint32_t ANumeroMotif,
                                                             TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    ExecuterTableau(outilsservices::Tableau(ATableauAnnulations), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiAnnulationCours,
                    [&](uint32_t N) { ModifierMotif(N, ANumeroMotif); });
    return {};
}

void TServiceAnnulationCours::Supprimer(uint32_t ANumeroAnnulationCours, const TypeDomaine& ADomaine) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TBaseXiZV& b = *FBaseXiZV;
    TXiAnnulationCours& annulations = *b.XiAnnulationCours;
    TXiRelationAnnulationCoursRessource& relations = *b.XiRelationAnnulationCoursRessource;
    VerifierUtilisateurModification();
    VerifierSuppressionAutorisee(annulations, ANumeroAnnulationCours);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(annulations);
    TypeAnnulationCours annulation = annulations.ArticleExistant(ANumeroAnnulationCours);
    const TypeCopieUtilisateur auteur = b.XiCopieUtilisateur->ArticleExistant(annulation.Modifiant.Numero);
    const TypeCopieUtilisateur courant = b.XiCopieUtilisateur->ArticleExistant(b.XiCopieUtilisateur->NumeroCopieUtilisateurCourant());
    if (!EnPorteeInterne() && !UtilisateurCourantAdministrateurServeur() && auteur.NoCopieGroupe != courant.NoCopieGroupe)
        outilsservices::Refuser<TResultatBaseDroitsInsuffisants>();
    const TypeDomaine retirees = (ADomaine - b.ParametresTemps->GetDomaineVerrouillage()) * annulation.DomaineAnnulation;
    if (retirees.EstVide())
        outilsservices::Refuser<TResultatBaseSuppressionElementImpossible>();
    const TCardinalDynArray lignes = relations.RelationsDeAnnulation(ANumeroAnnulationCours);
    if (retirees == annulation.DomaineAnnulation) {
        for (const uint32_t r : lignes)
            relations.Supprimer(r);
        annulations.Supprimer(ANumeroAnnulationCours);
    } else {
        const TypeDomaine restantes = annulation.DomaineAnnulation - retirees;
        for (const uint32_t r : lignes) {
            TypeRelationAnnulationCoursRessource ligne = relations.ArticleExistant(r);
            ligne.DomaineRelation = ligne.DomaineRelation * restantes;
            relations.ModifierArticle(r, ligne);
        }
        annulation.DomaineAnnulation = restantes;
        annulations.ModifierArticle(ANumeroAnnulationCours, annulation);
    }
    transaction->Valider();
}

Ref<IResultat> TServiceAnnulationCours::SupprimerTableau(std::span<const uint32_t> ATableauAnnulations, const TypeDomaine& ADomaine,
                                                         TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    return ExecuterTableau(outilsservices::Tableau(ATableauAnnulations), AOption, TypeOperationTableau::Suppression, *FBaseXiZV->XiAnnulationCours,
                           [&](uint32_t N) { Supprimer(N, ADomaine); });
}

void TServiceAnnulationCours::RecenserProxies() {
    TBaseXiZV& b = *FBaseXiZV;
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceAnnulationCours>();
    outilsservices::DeclarerNumeros(info.get(), [&](const QString&, const QString& P) -> TXiClientServeur_* {
        if (P == u"ANumeroAnnulationCours" || P == u"ATableauAnnulations")
            return b.XiAnnulationCours;
        return P == u"ANumeroMotif" ? b.XiMotifAnnulation : nullptr;
    });
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

} // namespace zv
