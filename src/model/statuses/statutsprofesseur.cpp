#include "model/statuses/statutsprofesseur.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zv {

TXiStatutProfesseur::TXiStatutProfesseur()
    : FIndexNom(CreerIndex(true, {QStringLiteral("Nom")})), FIndexDefaut(CreerIndex(false, {QStringLiteral("Defaut")})) {}

void TXiStatutProfesseur::InitialiserArticle(TypeStatutProfesseur& AArticle) {
    TXiClientServeur::InitialiserArticle(AArticle);
    AArticle.QuotiteHebdomadaire = cQuotiteHebdomadaireParDefaut;
    AArticle.MaxT1ParSemaine = 0;
    AArticle.MaxT1ParCycle = 0;
    AArticle.DomaineApplication.AjouterIntervalle(1, 41);
}

void TXiStatutProfesseur::Vider() {
    TXiClientServeur::Vider();
    FProteges.Clear();
}

TypeQuotitesStatut QuotitesDeStatut(const TypeStatutProfesseur& AStatut) {
    return {AStatut.Quotite, AStatut.T1, AStatut.T2Forfait, AStatut.T3, AStatut.MaxT1ParSemaine, AStatut.MaxT1ParCycle};
}

double CoefficientDeStatut(const TypeQuotitesStatut& AStatut) {
    if (AStatut.T1 <= 0)
        return 0;
    return double(int64_t(AStatut.Quotite) - AStatut.T1 - AStatut.T3 - AStatut.T2Forfait) / AStatut.T1;
}

int32_t T2DeT1(const TypeQuotitesStatut& AStatut, int32_t ADuree) {
    // The default rounding mode rounds halves to even.
    const double t2 = std::nearbyint(CoefficientDeStatut(AStatut) * ADuree);
    return int32_t(std::clamp(t2, double(INT32_MIN), double(INT32_MAX)));
}

double TXiStatutProfesseur::Coefficient(uint32_t ANumero) const {
    return ANumero == 0 ? 0 : CoefficientDeStatut(QuotitesDeStatut(ArticleExistant(ANumero)));
}

int32_t TXiStatutProfesseur::T2DeT1(uint32_t ANumero, int32_t ADuree) const {
    return ANumero == 0 ? 0 : zv::T2DeT1(QuotitesDeStatut(ArticleExistant(ANumero)), ADuree);
}

int32_t TXiStatutProfesseur::T2Variable(uint32_t ANumero) const {
    const TypeStatutProfesseur* statut = ArticleDeNumero(ANumero, cAbsentNil);
    return statut ? statut->Quotite - statut->T1 - statut->T3 - statut->T2Forfait : 0;
}

uint32_t TXiStatutProfesseur::StatutDeCoefficient(double AValeur) const {
    TCardinalDynArray numeros;
    ListeNumeros(numeros);
    std::sort(numeros.begin(), numeros.end());
    double meilleur = AValeur;
    uint32_t resultat = 0;
    for (uint32_t numero : std::as_const(numeros)) {
        const double distance = std::fabs(Coefficient(numero) * 10000 - AValeur);
        if (distance < meilleur) {
            resultat = numero;
            meilleur = distance;
            if (distance == 0)
                return numero;
        }
    }
    return resultat;
}

TXiCoutHoraire::TXiCoutHoraire() : FIndexValeur(CreerIndex(true, {QStringLiteral("Valeur")})) {}

} // namespace zv
