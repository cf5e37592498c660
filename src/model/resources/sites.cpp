#include "model/resources/sites.h"

#include <algorithm>

namespace zv {

TXiSite::TXiSite()
    : FIndexNom(CreerIndex(true, {QStringLiteral("Nom")})),
      FIndexParDefaut(CreerIndex(false, {QStringLiteral("EstParDefaut")})) {}

void TXiSite::InitialiserArticle(TypeSite& AArticle) {
    TXiClientServeur::InitialiserArticle(AArticle);
    AArticle.Couleur = cCouleurBoutonSysteme;
    AArticle.EstParDefaut = false;
}

bool TXiSite::EstSupprimable(uint32_t ANumero) {
    return !EstSiteParDefaut(ANumero);
}

bool TXiSite::EstSiteParDefaut(uint32_t ANumero) const {
    const TypeSite* site = Donnees(ANumero);
    return site && site->EstParDefaut;
}

uint32_t TXiSite::SiteParDefaut(uint8_t AUsage) const {
    if (AUsage == usCours)
        return 0;
    return NumeroDeCle(FIndexParDefaut, &TypeSite::EstParDefaut, true);
}

uint32_t TXiSite::CouleurDeSite(uint32_t ANumero) const {
    const TypeSite* site = Donnees(ANumero);
    return site ? site->Couleur : cCouleurBoutonSysteme;
}

TXiTrajetSite::TXiTrajetSite(TXiSite* AXiSite)
    : FXiSite(AXiSite),
      FIndexAB(CreerIndex(true, {QStringLiteral("NumeroSiteA"), QStringLiteral("NumeroSiteB")})) {
    CreerIndex(false, {QStringLiteral("NumeroSiteB"), QStringLiteral("NumeroSiteA")});
}

void TXiTrajetSite::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroSiteA"), FXiSite, false);
    DeclarerReference(QStringLiteral("NumeroSiteB"), FXiSite, false);
}

TCardinalDynArray TXiTrajetSite::TrajetsDeSite(uint32_t ANumeroSite) const {
    TCardinalDynArray numeros;
    ListeNumeros(numeros);
    std::sort(numeros.begin(), numeros.end());
    TCardinalDynArray resultat;
    for (uint32_t numero : numeros) {
        const TypeTrajetSite* trajet = Donnees(numero);
        if (trajet->NumeroSiteA == ANumeroSite || trajet->NumeroSiteB == ANumeroSite)
            resultat.append(numero);
    }
    return resultat;
}

uint32_t TXiTrajetSite::TrajetDePaire(uint32_t ANumeroSiteA, uint32_t ANumeroSiteB) const {
    TypeTrajetSite cle;
    cle.NumeroSiteA = ANumeroSiteA;
    cle.NumeroSiteB = ANumeroSiteB;
    return FIndexAB->ChercherNumero(&cle, 2);
}

} // namespace zv
