#include "model/statuses/statutsprofesseur.h"

#include <cmath>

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

double TXiStatutProfesseur::Coefficient(uint32_t ANumero) const {
    if (ANumero == 0)
        return 0;
    const TypeStatutProfesseur& statut = ArticleExistant(ANumero);
    if (statut.T1 <= 0)
        return 0;
    return double(statut.Quotite - statut.T1 - statut.T3 - statut.T2Forfait) / statut.T1;
}

int32_t TXiStatutProfesseur::T2DeT1(uint32_t ANumero, int32_t ADuree) const {
    return int32_t(std::nearbyint(Coefficient(ANumero) * ADuree));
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
