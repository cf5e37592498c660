#include "services/serviceappel.h"

#include "model/base/basexizv.h"
#include "model/courses/cours.h"
#include "model/grading/calendriersnotation.h"
#include "model/grading/devoirs.h"
#include "model/grading/modulesnotation.h"
#include "model/grading/servicesnotation.h"
#include "model/people/eleves.h"
#include "proxies/proxyserviceinvocable.h"
#include "queries/resources/requetesressources.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "records/transactions/transactionportee.h"
#include "services/droitsfonctionnels.h"
#include "services/serialisateursarticle.h"
#include "storage/errors/resultatsbase.h"

namespace zv {

namespace serviceappel {

TCardinalDynArray TableauAppels(std::span<const uint32_t> ANumeros) { return TCardinalDynArray(ANumeros.begin(), ANumeros.end()); }

// Binds the record-number parameters named in ATables to their tables, array elements included.
void DeclarerNumeros(IInfoServiceInvocable* AInfo, const std::function<TXiClientServeur_*(const QString&, const QString&)>& ATable) {
    for (int32_t m = 3; m < AInfo->GetNombreMethodes(); ++m) {
        TInfoMethodeServiceInvocable* methode = AInfo->GetInfoMethodeDIndice(m);
        for (int32_t k = 0; k < methode->GetNombreParametres(); ++k) {
            const QString parametre = methode->GetIEmeInfoParametre(k)->FNom;
            if (TXiClientServeur_* table = ATable(methode->FNom, parametre))
                DeclarerParametreNumeroArticle(
                    AInfo, methode->FNom, parametre.startsWith(u"ATableau") ? parametre + QStringLiteral(".Elements") : parametre, table);
        }
    }
}

} // namespace serviceappel

// ---- Roll calls

void TServiceAppel::CreerSurModele(const TypeAppel& AAppel, uint32_t& ANumeroCree) {
    VerifierDroit(DroitGererAbsences());
    TCustomXi::VerifierArticleExiste(FBaseXiZV->XiCours, AAppel.NumeroCours, false);
    TypeAppel appel = AAppel;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FBaseXiZV->XiAppel);
    ANumeroCree = FBaseXiZV->XiAppel->AjouterArticle(&appel);
    transaction->Valider();
}

void TServiceAppel::Creer(uint32_t ANumeroCours, uint32_t ASemaine, uint32_t& ANumeroCree) {
    VerifierDroit(DroitGererAbsences());
    TCustomXi::VerifierArticleExiste(FBaseXiZV->XiCours, ANumeroCours, false);
    TypeAppel appel;
    FBaseXiZV->XiAppel->InitialiserArticle(appel);
    appel.NumeroCours = ANumeroCours;
    appel.Semaine = ASemaine;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FBaseXiZV->XiAppel);
    ANumeroCree = FBaseXiZV->XiAppel->AjouterArticle(&appel);
    transaction->Valider();
}

void TServiceAppel::Supprimer(uint32_t ANumeroAppel) {
    VerifierSuppressionAutorisee(*FBaseXiZV->XiAppel, ANumeroAppel);
    VerifierDroit(DroitGererAbsences());
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FBaseXiZV->XiAppel);
    FBaseXiZV->XiAppel->Supprimer(ANumeroAppel);
    transaction->Valider();
}

Ref<IResultat> TServiceAppel::SupprimerTableau(std::span<const uint32_t> ATableauAppels, TypeOptionOperationTableau AOption) {
    return ExecuterTableau(serviceappel::TableauAppels(ATableauAppels), AOption, TypeOperationTableau::Suppression,
                           *FBaseXiZV->XiAppel, [&](uint32_t N) { Supprimer(N); });
}

void TServiceAppel::RecenserProxies() {
    TBaseXiZV& b = *FBaseXiZV;
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceAppel>();
    serviceappel::DeclarerNumeros(info.get(), [&](const QString&, const QString& P) -> TXiClientServeur_* {
        if (P == u"ANumeroCree" || P == u"ANumeroAppel" || P == u"ATableauAppels")
            return b.XiAppel;
        return P == u"ANumeroCours" ? b.XiCours : nullptr;
    });
    DeclarerParametreArticle(info.get(), QStringLiteral("CreerSurModele"), QStringLiteral("AAppel"), b.XiAppel);
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

// ---- Appraisals

void TServiceAppreciation::VerifierCloture(uint32_t ALien) const {
    TBaseXiZV& b = *FBaseXiZV;
    const TypeRelationPeriodeNotationServiceNotation* lien = b.XiRelationPeriodeNotationServiceNotation->Donnees(ALien);
    if (!lien)
        return;
    for (const uint32_t ressource : b.XiRelationRessourceServiceNotation->RessourcesDeService(lien->NumeroServiceNotation))
        if (b.XiRelationRessourcePeriodeNotation->EstClotureePourRessource(
                lien->NumeroPeriodeNotation, b.RequetesRessources->RessourceMere(ressource)))
            ::zv::Creer<TResultatBaseModificationElementImpossible>(true)->CreerException()->Raise();
}

void TServiceAppreciation::Creer(uint32_t ANumeroEleve, uint32_t ANumeroRelationPeriodeNotationServiceNotation,
                                 const QString& AIntitule, uint32_t& ANumeroCree) {
    VerifierDroit(DroitSaisirAppreciations());
    VerifierCloture(ANumeroRelationPeriodeNotationServiceNotation);
    TypeAppreciation appreciation;
    FBaseXiZV->XiAppreciation->InitialiserArticle(appreciation);
    appreciation.NumeroEleve = ANumeroEleve;
    appreciation.NumeroRelationPeriodeNotationServiceNotation = ANumeroRelationPeriodeNotationServiceNotation;
    appreciation.Intitule = AIntitule;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FBaseXiZV->XiAppreciation);
    ANumeroCree = FBaseXiZV->XiAppreciation->AjouterArticle(&appreciation);
    transaction->Valider();
}

void TServiceAppreciation::ModifierIntitule(uint32_t ANumeroAppreciation, const QString& AIntitule) {
    VerifierDroit(DroitSaisirAppreciations());
    VerifierModificationAutorisee(*FBaseXiZV->XiAppreciation, ANumeroAppreciation);
    TypeAppreciation appreciation = FBaseXiZV->XiAppreciation->ArticleExistant(ANumeroAppreciation);
    VerifierCloture(appreciation.NumeroRelationPeriodeNotationServiceNotation);
    appreciation.Intitule = AIntitule;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FBaseXiZV->XiAppreciation);
    FBaseXiZV->XiAppreciation->ModifierArticle(ANumeroAppreciation, &appreciation);
    transaction->Valider();
}

void TServiceAppreciation::Supprimer(uint32_t ANumeroAppreciation, bool AAvecVerifCloture) {
    VerifierDroit(DroitSaisirAppreciations());
    const TypeAppreciation appreciation = FBaseXiZV->XiAppreciation->ArticleExistant(ANumeroAppreciation);
    if (AAvecVerifCloture)
        VerifierCloture(appreciation.NumeroRelationPeriodeNotationServiceNotation);
    VerifierSuppressionAutorisee(*FBaseXiZV->XiAppreciation, ANumeroAppreciation);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FBaseXiZV->XiAppreciation);
    FBaseXiZV->XiAppreciation->Supprimer(ANumeroAppreciation);
    transaction->Valider();
}

Ref<IResultat> TServiceAppreciation::SupprimerTableau(std::span<const uint32_t> ATableauAppels, TypeOptionOperationTableau AOption) {
    return ExecuterTableau(serviceappel::TableauAppels(ATableauAppels), AOption, TypeOperationTableau::Suppression,
                           *FBaseXiZV->XiAppreciation, [&](uint32_t N) { Supprimer(N, true); });
}

void TServiceAppreciation::RecenserProxies() {
    TBaseXiZV& b = *FBaseXiZV;
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceAppreciation>();
    serviceappel::DeclarerNumeros(info.get(), [&](const QString&, const QString& P) -> TXiClientServeur_* {
        if (P == u"ANumeroEleve")
            return b.XiEleve;
        if (P == u"ANumeroRelationPeriodeNotationServiceNotation")
            return b.XiRelationPeriodeNotationServiceNotation;
        if (P == u"ANumeroCree" || P == u"ANumeroAppreciation" || P == u"ATableauAppels")
            return b.XiAppreciation;
        return nullptr;
    });
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

void RecenserServiceAppel(TListeProxiesServicesInvocables* AProxies, TBaseXiZV* ABaseXiZV) {
    CreerService<TServiceAppel>(AProxies, nullptr, ABaseXiZV);
}

void RecenserServiceAppreciation(TListeProxiesServicesInvocables* AProxies, TBaseXiZV* ABaseXiZV) {
    CreerService<TServiceAppreciation>(AProxies, nullptr, ABaseXiZV);
}

} // namespace zv
