#include "services/servicemodulenotation.h"

#include "model/base/basexizv.h"
#include "model/grading/calendriersnotation.h"
#include "model/grading/modulesnotation.h"
#include "model/parameters/note.h"
#include "model/resources/ressources.h"
#include "proxies/proxyserviceinvocable.h"
#include "queries/resources/requetesressources.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "records/transactions/transactionportee.h"
#include "services/droitsfonctionnels.h"
#include "services/outilsservices.h"
#include "services/resultatsbasezv.h"

#include <algorithm>

namespace zv {

namespace servicemodulenotation {

constexpr uint32_t COrdreParque = 0xFFFFFFFF;
constexpr int32_t CPointsECTSMaxi = 500;
constexpr auto Continuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;
constexpr auto Annuler = TypeOptionOperationTableau::OOT_AnnulerSiErreur;

void EcrireOrdre(TXiModuleNotation& AModules, uint32_t AModule, uint32_t AOrdre) {
    TypeModuleNotation module = AModules.ArticleExistant(AModule);
    module.Ordre = AOrdre;
    AModules.ModifierArticle(AModule, module);
}

} // namespace servicemodulenotation

using namespace servicemodulenotation;

TCardinalDynArray TServiceModuleNotation::ModulesOrdonnes(uint32_t APromotion) const {
    const TXiModuleNotation& modules = *FBaseXiZV->XiModuleNotation;
    TCardinalDynArray liste = modules.ModulesNotationDeRessource(APromotion);
    std::sort(liste.begin(), liste.end(), [&](uint32_t A, uint32_t B) { return modules.OrdreDeModule(A) < modules.OrdreDeModule(B); });
    return liste;
}

void TServiceModuleNotation::Creer(const QString& ALibelle, uint32_t ANumeroRessource, uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    ANumeroCree = 0;
    VerifierUtilisateurModification();
    TBaseXiZV& b = *FBaseXiZV;
    const TypeGenreRessource genre = b.XiRessource->ArticleExistant(ANumeroRessource).Genre;
    if (genre != TypeGenreRessource::Classe && genre != TypeGenreRessource::TD && genre != TypeGenreRessource::Option)
        outilsservices::Refuser<TResultatBaseModificationImpossible>();
    if (ALibelle.isEmpty())
        outilsservices::Refuser<TResultatBaseCreationImpossible>();
    TXiModuleNotation& modules = *b.XiModuleNotation;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(modules);
    TypeModuleNotation module;
    modules.InitialiserArticle(module);
    module.Libelle = ALibelle;
    module.NumeroRessource = b.RequetesRessources->RessourceMere(ANumeroRessource);
    module.Ordre = static_cast<uint32_t>(modules.ModulesNotationDeRessource(module.NumeroRessource).size());
    const uint32_t numero = modules.Ajouter(module);
    const TCardinalDynArray periodes = b.XiRelationRessourcePeriodeNotation->PeriodesDeRessource(ANumeroRessource);
    const uint32_t un[] = {numero};
    AjouterPeriodesNotation(un, outilsservices::Etendue(periodes), Continuer);
    transaction->Valider();
    ANumeroCree = numero;
}

void TServiceModuleNotation::ModifierLibelle(uint32_t ANumeroModuleNotation, const QString& ALibelle) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierDroit(DroitModifierServicesNotation());
    TXiModuleNotation& modules = *FBaseXiZV->XiModuleNotation;
    TypeModuleNotation module = modules.ArticleExistant(ANumeroModuleNotation);
    module.Libelle = ALibelle;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(modules);
    modules.ModifierArticle(ANumeroModuleNotation, module);
    transaction->Valider();
}

template <class FChangement>
Ref<IResultat> TServiceModuleNotation::ModifierTableau(std::span<const uint32_t> AModules, TypeOptionOperationTableau AOption,
                                                       FChangement AChangement) {
    TXiModuleNotation& modules = *FBaseXiZV->XiModuleNotation;
    return ExecuterTableau(outilsservices::Tableau(AModules), AOption, TypeOperationTableau::Modification, modules, [&](uint32_t N) {
        TypeModuleNotation module = modules.ArticleExistant(N);
        AChangement(module);
        const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(modules);
        modules.ModifierArticle(N, module);
        transaction->Valider();
    });
}

Ref<IResultat> TServiceModuleNotation::ModifierCoefficient(std::span<const uint32_t> ANumerosModulesNotation, uint16_t ACoefficient,
                                                           TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierDroit(DroitModifierParametresMoyennes());
    return ModifierTableau(ANumerosModulesNotation, AOption, [&](TypeModuleNotation& M) { M.Coefficient = ACoefficient; });
}

void TServiceModuleNotation::Deplacer(uint32_t ANumeroModuleNotation, uint32_t AOrdre) {
    TXiModuleNotation& modules = *FBaseXiZV->XiModuleNotation;
    const TypeModuleNotation module = modules.ArticleExistant(ANumeroModuleNotation);
    const TCardinalDynArray liste = ModulesOrdonnes(module.NumeroRessource);
    if (AOrdre >= static_cast<uint32_t>(liste.size()))
        outilsservices::Refuser<TResultatBaseModificationImpossible>();
    const uint32_t ancien = module.Ordre;
    if (AOrdre == ancien)
        return;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(modules);
    const uint32_t parque = liste[AOrdre];
    EcrireOrdre(modules, parque, COrdreParque);
    EcrireOrdre(modules, ANumeroModuleNotation, AOrdre);
    if (AOrdre > ancien) {
        for (uint32_t p = ancien + 1; p < AOrdre; ++p)
            EcrireOrdre(modules, liste[p], p - 1);
        EcrireOrdre(modules, parque, AOrdre - 1);
    } else {
        for (uint32_t p = ancien - 1; p > AOrdre; --p)
            EcrireOrdre(modules, liste[p], p + 1);
        EcrireOrdre(modules, parque, AOrdre + 1);
    }
    transaction->Valider();
}

void TServiceModuleNotation::ModifierOrdre(uint32_t ANumeroModuleNotation, uint32_t AOrdre) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierModificationAutorisee(*FBaseXiZV->XiModuleNotation, ANumeroModuleNotation);
    VerifierDroit(DroitModifierServicesNotation());
    Deplacer(ANumeroModuleNotation, AOrdre);
}

Ref<IResultat> TServiceModuleNotation::AjouterPeriodesNotation(std::span<const uint32_t> ANumerosModulesNotation,
                                                               std::span<const uint32_t> ANumerosPeriodesNotation,
                                                               TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    TBaseXiZV& b = *FBaseXiZV;
    TXiRelationPeriodeNotationModuleNotation& liens = *b.XiRelationPeriodeNotationModuleNotation;
    return ExecuterTableau(outilsservices::Tableau(ANumerosModulesNotation), AOption, TypeOperationTableau::Creation, *b.XiModuleNotation,
                           [&](uint32_t M) {
                               if (M != 0)
                                   b.XiModuleNotation->ArticleExistant(M);
                               for (const uint32_t p : ANumerosPeriodesNotation) {
                                   if (p != 0)
                                       b.XiPeriodeNotation->ArticleExistant(p);
                                   if (liens.RelationDe(p, M) != 0)
                                       continue;
                                   TypeRelationPeriodeNotationModuleNotation lien;
                                   liens.InitialiserArticle(lien);
                                   lien.NumeroModuleNotation = M;
                                   lien.NumeroPeriodeNotation = p;
                                   const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(liens);
                                   liens.Ajouter(lien);
                                   transaction->Valider();
                               }
                           });
}

Ref<IResultat> TServiceModuleNotation::EnleverPeriodesNotation(std::span<const uint32_t> ANumerosModulesNotation,
                                                               std::span<const uint32_t> ANumerosPeriodesNotation,
                                                               TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    TBaseXiZV& b = *FBaseXiZV;
    TXiRelationPeriodeNotationModuleNotation& liens = *b.XiRelationPeriodeNotationModuleNotation;
    return ExecuterTableau(outilsservices::Tableau(ANumerosModulesNotation), AOption, TypeOperationTableau::Suppression, *b.XiModuleNotation,
                           [&](uint32_t M) {
                               for (const uint32_t p : ANumerosPeriodesNotation) {
                                   const uint32_t lien = liens.RelationDe(p, M);
                                   VerifierSuppressionAutorisee(liens, lien);
                                   const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(liens);
                                   liens.Supprimer(lien);
                                   transaction->Valider();
                               }
                           });
}

Ref<IResultat> TServiceModuleNotation::ModifierArrondi(std::span<const uint32_t> AModules, uint32_t APeriode, TypeArrondiNote AArrondi, bool AEleve,
                                                       TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierDroit(DroitModifierParametresMoyennes());
    TBaseXiZV& b = *FBaseXiZV;
    TXiRelationPeriodeNotationModuleNotation& liens = *b.XiRelationPeriodeNotationModuleNotation;
    return ExecuterTableau(outilsservices::Tableau(AModules), AOption, TypeOperationTableau::Modification, *b.XiModuleNotation, [&](uint32_t M) {
        b.XiModuleNotation->ArticleExistant(M);
        b.XiPeriodeNotation->ArticleExistant(APeriode);
        const uint32_t numero = liens.RelationDe(APeriode, M);
        TypeRelationPeriodeNotationModuleNotation lien = liens.ArticleExistant(numero);
        (AEleve ? lien.ArrondiEleve : lien.ArrondiGeneral) = AArrondi;
        const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(liens);
        liens.ModifierArticle(numero, lien);
        transaction->Valider();
    });
}

Ref<IResultat> TServiceModuleNotation::ModifierArrondiEleveDePeriodeNotation(std::span<const uint32_t> ANumerosModulesNotation,
                                                                             uint32_t ANumeroPeriodeNotation, TypeArrondiNote AArrondi,
                                                                             TypeOptionOperationTableau AOption) {
    return ModifierArrondi(ANumerosModulesNotation, ANumeroPeriodeNotation, AArrondi, true, AOption);
}

Ref<IResultat> TServiceModuleNotation::ModifierArrondiGeneralDePeriodeNotation(std::span<const uint32_t> ANumerosModulesNotation,
                                                                               uint32_t ANumeroPeriodeNotation, TypeArrondiNote AArrondi,
                                                                               TypeOptionOperationTableau AOption) {
    return ModifierArrondi(ANumerosModulesNotation, ANumeroPeriodeNotation, AArrondi, false, AOption);
}

Ref<IResultat> TServiceModuleNotation::ModifierNombrePointECTS(std::span<const uint32_t> ANumerosModulesNotation, int32_t ANombrePointECTS,
                                                               TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierDroit(DroitModifierServicesNotation());
    return ModifierTableau(ANumerosModulesNotation, AOption, [&](TypeModuleNotation& M) {
        if (ANombrePointECTS > CPointsECTSMaxi)
            outilsservices::Refuser<TResultatBaseModificationImpossible>();
        M.NombrePointsECTS = ANombrePointECTS;
    });
}

Ref<IResultat> TServiceModuleNotation::ModifierMoyenneSeuilECTS(std::span<const uint32_t> ANumerosModulesNotation, uint16_t AMoyenneSeuilECTS,
                                                                TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierDroit(DroitModifierServicesNotation());
    return ModifierTableau(ANumerosModulesNotation, AOption, [&](TypeModuleNotation& M) {
        if (EstNoteReservee(AMoyenneSeuilECTS) && AMoyenneSeuilECTS != NoteReservee(-2))
            outilsservices::Refuser<TResultatBaseModificationImpossible>();
        M.MoyenneSeuilECTS = AMoyenneSeuilECTS;
    });
}

void TServiceModuleNotation::SupprimerUnModule(uint32_t ANumeroModuleNotation) {
    TBaseXiZV& b = *FBaseXiZV;
    VerifierDroit(DroitModifierServicesNotation());
    VerifierSuppressionAutorisee(*b.XiModuleNotation, ANumeroModuleNotation);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*b.XiModuleNotation);
    const uint32_t promotion = b.XiModuleNotation->RessourceDeModuleNotation(ANumeroModuleNotation);
    Deplacer(ANumeroModuleNotation, static_cast<uint32_t>(ModulesOrdonnes(promotion).size()) - 1);
    const TCardinalDynArray services = b.XiRelationServiceNotationModuleNotation->ServicesDeModuleEtPere(ANumeroModuleNotation, 0);
    // Without the grading-service service the placements keep the module, whose deletion the table
    // then refuses: nothing is lost.
    if (!services.isEmpty() && FListe->ProxyRecense(IServiceServiceNotation::IID))
        FListe->GetService<IServiceServiceNotation>()->Supprimer(outilsservices::Etendue(services), Annuler);
    const TCardinalDynArray periodes = b.XiRelationPeriodeNotationModuleNotation->PeriodesDeModule(ANumeroModuleNotation);
    const uint32_t un[] = {ANumeroModuleNotation};
    EnleverPeriodesNotation(un, outilsservices::Etendue(periodes), Annuler);
    if (b.XiModuleNotation->Existe(ANumeroModuleNotation))
        b.XiModuleNotation->Supprimer(ANumeroModuleNotation);
    transaction->Valider();
}

Ref<IResultat> TServiceModuleNotation::Supprimer(std::span<const uint32_t> ATableauModulesNotation, TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    return ExecuterTableau(outilsservices::Tableau(ATableauModulesNotation), AOption, TypeOperationTableau::Suppression,
                           *FBaseXiZV->XiModuleNotation, [&](uint32_t N) { SupprimerUnModule(N); });
}

void TServiceModuleNotation::RecenserProxies() {
    TBaseXiZV& b = *FBaseXiZV;
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceModuleNotation>();
    outilsservices::DeclarerNumeros(info.get(), [&](const QString&, const QString& P) -> TXiClientServeur_* {
        if (P == u"ANumeroRessource")
            return b.XiRessource;
        if (P == u"ANumerosPeriodesNotation" || P == u"ANumeroPeriodeNotation")
            return b.XiPeriodeNotation;
        if (P == u"ANumeroCree" || P == u"ANumeroModuleNotation" || P == u"ANumerosModulesNotation" || P == u"ATableauModulesNotation")
            return b.XiModuleNotation;
        return nullptr;
    });
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

} // namespace zv
