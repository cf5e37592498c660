#pragma once
// Teacher statuses, with their annual service split into T1, T2 and T3 (minutes), and the hourly
// costs teachers are paid at. The statuses created with a new base are protected: they may be
// neither changed nor deleted.

#include "foundation/containers/ensemble.h"
#include "foundation/domains/domaine.h"
#include "model/tables/xizv.h"

#include <QtCore/QString>

namespace zv {

struct TypeStatutProfesseur {
    uint32_t Ident = 0;
    QString Nom;
    int32_t Quotite = 0;
    int32_t T1 = 0;
    int32_t T2Forfait = 0;
    int32_t T3 = 0;
    bool Defaut = false;
    int32_t QuotiteHebdomadaire = 0;
    int32_t MaxT1ParSemaine = 0;
    int32_t MaxT1ParCycle = 0;
    TypeDomaine DomaineApplication;
};
ZV_ARTICLE(TypeStatutProfesseur, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(Quotite), ZV_CHAMP(T1),
           ZV_CHAMP(T2Forfait), ZV_CHAMP(T3), ZV_CHAMP(Defaut), ZV_CHAMP(QuotiteHebdomadaire),
           ZV_CHAMP(MaxT1ParSemaine), ZV_CHAMP(MaxT1ParCycle), ZV_CHAMP(DomaineApplication))

struct TypeCoutHoraire {
    uint32_t Ident = 0;
    double Valeur = 0;
};
ZV_ARTICLE(TypeCoutHoraire, ZV_CHAMP(Ident), ZV_CHAMP(Valeur))

// The durations of a teacher status, in minutes.
struct TypeQuotitesStatut {
    int32_t Quotite = 0;
    int32_t T1 = 0;
    int32_t T2Forfait = 0;
    int32_t T3 = 0;
    int32_t MaxT1ParSemaine = 0;
    int32_t MaxT1ParCycle = 0;
};
TypeQuotitesStatut QuotitesDeStatut(const TypeStatutProfesseur& AStatut);

// (Quotite - T1 - T3 - T2Forfait) / T1; 0 when T1 is 0 or less.
double CoefficientDeStatut(const TypeQuotitesStatut& AStatut);
// The T2 time of a status for a T1 time of ADuree: the coefficient times ADuree, rounded to the
// nearest integer, a half to the even neighbour.
int32_t T2DeT1(const TypeQuotitesStatut& AStatut, int32_t ADuree);

class TXiStatutProfesseur : public TXiClientServeur<TypeStatutProfesseur> {
    ZV_CLASSE(TXiStatutProfesseur, TXiClientServeur<TypeStatutProfesseur>)
public:
    static constexpr int32_t cQuotiteHebdomadaireParDefaut = 2100; // 35 hours

    TXiStatutProfesseur();
    // 2100 minutes a week, weeks 1 to 41.
    void InitialiserArticle(TypeStatutProfesseur& AArticle) override;
    bool EstModifiable(uint32_t ANumero) override { return !FProteges.Contains(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !FProteges.Contains(ANumero); }
    void Vider() override;

    void ProtegerStatut(uint32_t ANumero) { FProteges.Add(ANumero); }
    uint32_t StatutParDefaut() const {
        return NumeroDeCle(FIndexDefaut, &TypeStatutProfesseur::Defaut, true);
    }
    uint32_t StatutDeNom(const QString& ANom) const { return NumeroDeCle(FIndexNom, &TypeStatutProfesseur::Nom, ANom); }
    // (Quotite - T1 - T3 - T2Forfait) / T1, 0 when T1 is not above 0 and for number 0; raises
    // EExceptionArticleInexistant for an absent status.
    double Coefficient(uint32_t ANumero) const;
    // Coefficient x ADuree, a half rounded to the even neighbour.
    int32_t T2DeT1(uint32_t ANumero, int32_t ADuree) const;
    // Quotite - T1 - T3 - T2Forfait; 0 for an absent status.
    int32_t T2Variable(uint32_t ANumero) const;
    // The first status, by number, whose coefficient x 10000 is nearest AValeur and nearer than
    // AValeur itself; 0 when none.
    uint32_t StatutDeCoefficient(double AValeur) const;

private:
    TIndexComparaison_* FIndexNom;
    TIndexComparaison_* FIndexDefaut;
    TypeEnsembleCardinal FProteges;
};

class TXiCoutHoraire : public TXiClientServeur<TypeCoutHoraire> {
    ZV_CLASSE(TXiCoutHoraire, TXiClientServeur<TypeCoutHoraire>)
public:
    TXiCoutHoraire();
    // A cost still referred to may not be deleted.
    bool EstSupprimable(uint32_t ANumero) override { return !EstReference(ANumero); }
    uint32_t CoutDeValeur(double AValeur) const { return NumeroDeCle(FIndexValeur, &TypeCoutHoraire::Valeur, AValeur); }

private:
    TIndexComparaison_* FIndexValeur;
};

} // namespace zv
