#include "model/calendars/calendriers.h"

#include "model/users/copiesutilisateurs.h"

namespace zv {

// ---- Calendars

TXiCalendrier::TXiCalendrier(TXiCopieUtilisateur* ACopies)
    : FCopies(ACopies), FIndexLibelle(CreerIndex(true, {QStringLiteral("Libelle")})),
      FIndexParDefaut(CreerIndex(false, {QStringLiteral("EstParDefaut")})),
      FIndexProprietaire(CreerIndex(false, {QStringLiteral("Proprietaire")})) {}

void TXiCalendrier::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("Proprietaire"), FCopies, true);
}

void TXiCalendrier::InitialiserArticle(TypeCalendrier& AArticle) {
    TXiClientServeur::InitialiserArticle(AArticle);
    AArticle.Proprietaire = FCopies ? FCopies->NumeroCopieUtilisateurCourant() : 0;
}

bool TXiCalendrier::EstSupprimable(uint32_t ANumero) {
    return ANumero != CalendrierParDefaut();
}

TCardinalDynArray TXiCalendrier::CalendriersDeCopieGroupe(uint32_t ANoCopieGroupe) const {
    if (!FCopies)
        return {};
    return NumerosDeCopieGroupe(*this, &TypeCalendrier::Proprietaire, *FCopies, ANoCopieGroupe);
}

// ---- Periods

TXiPeriode::TXiPeriode(TXiCalendrier* AXiCalendrier)
    : FXiCalendrier(AXiCalendrier),
      FIndexLibelle(CreerIndex(true, {QStringLiteral("NumeroCalendrier"), QStringLiteral("Libelle")})),
      FIndexOrdre(CreerIndex(true, {QStringLiteral("NumeroCalendrier"), QStringLiteral("Ordre")})) {}

void TXiPeriode::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroCalendrier"), FXiCalendrier, true);
}

void TXiPeriode::InitialiserArticle(TypePeriode& AArticle) {
    TXiClientServeur::InitialiserArticle(AArticle);
    AArticle.Couleur = cCouleurParDefaut;
}

uint32_t TXiPeriode::PeriodeDeCalendrierEtLibelle(uint32_t ANumeroCalendrier, const QString& ALibelle) const {
    TypePeriode cle;
    cle.NumeroCalendrier = ANumeroCalendrier;
    cle.Libelle = ALibelle;
    return FIndexLibelle->ChercherNumero(&cle, 2);
}

uint32_t TXiPeriode::PeriodeDeCalendrierEtOrdre(uint32_t ANumeroCalendrier, uint32_t AOrdre) const {
    TypePeriode cle;
    cle.NumeroCalendrier = ANumeroCalendrier;
    cle.Ordre = AOrdre;
    return FIndexOrdre->ChercherNumero(&cle, 2);
}

QString TXiPeriode::LibelleDePeriode(uint32_t ANumero, bool AAvecCalendrier) const {
    const TypePeriode* periode = ArticleDeNumero(ANumero, cAbsentNil);
    if (!periode)
        return QString();
    if (AAvecCalendrier && FXiCalendrier) {
        if (const TypeCalendrier* calendrier = FXiCalendrier->ArticleDeNumero(periode->NumeroCalendrier, cAbsentNil))
            return calendrier->Libelle + QStringLiteral(" > ") + periode->Libelle;
    }
    return periode->Libelle;
}

// ---- Public holidays

TXiJourFerie::TXiJourFerie() : FIndexDebut(CreerIndex(true, {QStringLiteral("DateDebut")})) {
    CreerIndex(false, {QStringLiteral("DateFin")});
}

bool TXiJourFerie::EstJourFerie(TDateTime ADate) const {
    // Ranges by first day: only those starting on or before ADate can hold it.
    const int32_t nombre = FIndexDebut->NbArticles();
    for (int32_t rang = 1; rang <= nombre; ++rang) {
        const TypeJourFerie* ferie = Donnees(FIndexDebut->NumeroDeRang(rang));
        if (ferie->DateDebut.Valeur > ADate.Valeur)
            break;
        if (ADate.Valeur <= ferie->DateFin.Valeur)
            return true;
    }
    return false;
}

int32_t TXiJourFerie::NombreJoursFeriesSurDomaine(TypeJourZV AJour, const TypeDomaine& ADomaine, TDateTime ALaDate,
                                                   TypeEnsembleJoursZV AJoursOuvres) const {
    if (!AJoursOuvres.Contient(AJour))
        return 0;
    const TDateTime jour = TJourZV::DateDuJourZVDeLaMemeSemaineQueDate(AJour, ALaDate);
    int32_t nombre = 0;
    for (uint32_t semaine = 1; semaine <= 52; ++semaine)
        if (ADomaine.Contient(semaine) && EstJourFerie(jour + 7.0 * (semaine - 1)))
            ++nombre;
    return nombre;
}

TypeEnsembleDateTime TXiJourFerie::JoursFeriesEntre(TDateTime ADebut, TDateTime AFin) const {
    TypeEnsembleDateTime jours;
    for (TDateTime jour = ADebut; jour.Valeur <= AFin.Valeur; jour += 1.0)
        if (EstJourFerie(jour))
            jours.Add(jour);
    return jours;
}

} // namespace zv
