#include "foundation/time/jours.h"

#include "foundation/time/calendrier.h"

namespace zv {

namespace {

// The week of the last first date asked: its days Monday to Sunday. Empty until first filled, so
// that a first date of 0.0 is computed like any other.
struct TCacheSemaine {
    bool Rempli = false;
    TDateTime PremiereDate;
    TDateTime Dates[7];
};

TCacheSemaine GCacheSemaine;

} // namespace

TypeJourZV TJourZV::JourZVDuJourDeDate(TDateTime ALaDate) {
    // 1 = Sunday becomes 7; Monday to Saturday become 1 to 6.
    const int j = DayOfWeek(ALaDate) - 1;
    return JourZV(j == 0 ? 7 : j);
}

int TJourZV::IJourZVEnIJourOuvreDesLibrairies(int IJourZV) {
    return IJourZV - 1;
}

TDateTime TJourZV::DateDuJourZVDeLaMemeSemaineQueDate(TypeJourZV AJourZV, TDateTime ALaDate) {
    return TMethodesCalendrier::DateDuJourDeLaMemeSemaineQueDate(uint32_t(Ord(AJourZV)), ALaDate);
}

TDateTime TJourZV::DateDuJourZVEtDeLaSemaineNumero(TDateTime APremiereDate, TypeJourZV AJourZV, int ANoSemaine) {
    if (AJourZV < TypeJourZV::ZV_Lundi || AJourZV > TypeJourZV::ZV_Dimanche)
        return DateDuJourZVDeLaMemeSemaineQueDate(AJourZV, APremiereDate) + 7.0 * (ANoSemaine - 1);
    TCacheSemaine& cache = GCacheSemaine;
    if (!cache.Rempli || cache.PremiereDate != APremiereDate) {
        for (int j = 1; j <= 7; ++j)
            cache.Dates[j - 1] = DateDuJourZVDeLaMemeSemaineQueDate(JourZV(j), APremiereDate);
        cache.PremiereDate = APremiereDate;
        cache.Rempli = true;
    }
    return cache.Dates[Ord(AJourZV) - 1] + 7.0 * (ANoSemaine - 1);
}

QString TJourZV::JourToStr(TypeJourZV AJourZV, bool ANomLong, bool AUpperCase, bool A1ereLettreUpperCase) {
    const uint32_t plateforme = AJourZV == TypeJourZV::ZV_Dimanche ? 1 : uint32_t(Ord(AJourZV)) + 1;
    QString s = TMethodesCalendrier::JourPlateformeToStr(plateforme, ANomLong);
    if (AUpperCase)
        s = s.toUpper();
    else if (A1ereLettreUpperCase && !s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

uint32_t TJourZV::CompterJours(TypeEnsembleJoursZV ASetJours) {
    uint32_t n = 0;
    for (int j = 1; j <= 7; ++j)
        if (ASetJours.Contient(JourZV(j)))
            ++n;
    return n;
}

TypeJourZV TJourZV::ChercherLePremierJour(TypeEnsembleJoursZV ASetJours) {
    for (int j = 1; j <= 7; ++j)
        if (ASetJours.Contient(JourZV(j)))
            return JourZV(j);
    return TypeJourZV::ZV_Lundi;
}

TypeJourZV TJourZV::ChercherLeDernierJour(TypeEnsembleJoursZV ASetJours) {
    for (int j = 7; j >= 1; --j)
        if (ASetJours.Contient(JourZV(j)))
            return JourZV(j);
    return TypeJourZV::ZV_Lundi;
}

uint32_t TJourZV::EnsembleJoursZVEnCardinal(TypeEnsembleJoursZV AValeur) {
    return AValeur.Octet;
}

TypeEnsembleJoursZV TJourZV::CardinalEnEnsembleJoursZV(uint32_t AValeur) {
    return TypeEnsembleJoursZV(uint8_t(AValeur & 0xFF));
}

void TJours::SetValeur(TypeEnsembleJoursZV AValeur) {
    if (AValeur != FValeur)
        FValeur = AValeur;
}

int TJours::Count() const {
    return int(TJourZV::CompterJours(FValeur));
}

TypeJourZV TJours::RecupererLePremierJour() const {
    return TJourZV::ChercherLePremierJour(FValeur);
}

TypeJourZV TJours::RecupererLeDernierJour() const {
    return TJourZV::ChercherLeDernierJour(FValeur);
}

bool TJours::Contient(TDateTime ADate) const {
    return FValeur.Contient(TJourZV::JourZVDuJourDeDate(ADate));
}

bool TJours::Contient(TypeJourZV AJourZV) const {
    return FValeur.Contient(AJourZV);
}

QString TJours::JoursEnChaine() const {
    QString s;
    for (int j = 1; j <= 7; ++j) {
        if (!FValeur.Contient(JourZV(j)))
            continue;
        if (!s.isEmpty())
            s += QStringLiteral(", ");
        s += TJourZV::JourToStr(JourZV(j), true, false, false);
    }
    return s;
}

TJoursOuvres::TJoursOuvres() {
    SetValeur({TypeJourZV::ZV_Lundi, TypeJourZV::ZV_Mardi, TypeJourZV::ZV_Mercredi, TypeJourZV::ZV_Jeudi,
               TypeJourZV::ZV_Vendredi, TypeJourZV::ZV_Samedi});
}

TypeJourZV TJoursOuvres::IJourDansLaGrilleEnIJourZV(int AJourDansLaGrille) const {
    int rang = 0;
    for (int j = 1; j <= 7; ++j) {
        if (!FValeur.Contient(JourZV(j)))
            continue;
        if (rang == AJourDansLaGrille)
            return JourZV(j);
        ++rang;
    }
    return TypeJourZV::ZV_Lundi;
}

int TJoursOuvres::IJourZVEnIJourDansLaGrille(TypeJourZV AJourZV, TypeJourZV A1erJourDeGrille) const {
    int colonne = Ord(AJourZV) - Ord(A1erJourDeGrille);
    for (int j = Ord(A1erJourDeGrille); j < Ord(AJourZV); ++j)
        if (!FValeur.Contient(JourZV(j)))
            --colonne;
    return colonne;
}

} // namespace zv
