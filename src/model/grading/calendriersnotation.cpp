#include "model/grading/calendriersnotation.h"

#include "model/users/copiesutilisateurs.h"

#include <algorithm>

namespace zv {

// ---- Calendars

TXiCalendrierNotation::TXiCalendrierNotation(TXiCopieUtilisateur* ACopies)
    : FCopies(ACopies), FIndexLibelle(CreerIndex(true, {QStringLiteral("Libelle")})),
      FIndexProprietaire(CreerIndex(false, {QStringLiteral("Proprietaire")})) {}

void TXiCalendrierNotation::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    if (FCopies)
        DeclarerReference(QStringLiteral("Proprietaire"), FCopies, true);
}

void TXiCalendrierNotation::InitialiserArticle(TypeCalendrierNotation& AArticle) {
    TXiClientServeur::InitialiserArticle(AArticle);
    if (FCopies)
        AArticle.Proprietaire = FCopies->NumeroCopieUtilisateurCourant();
}

// ---- Periods

TXiPeriodeNotation::TXiPeriodeNotation(TXiCalendrierNotation* ACalendriers, TXiCopieUtilisateur* ACopies)
    : FCalendriers(ACalendriers), FCopies(ACopies), FIndexLibelle(CreerIndex(true, {QStringLiteral("Libelle")})),
      FIndexCalendrier(CreerIndex(false, {QStringLiteral("NumeroCalendrierNotation"), QStringLiteral("DateDebut"),
                                          QStringLiteral("Libelle")})),
      FIndexProprietaire(CreerIndex(false, {QStringLiteral("Proprietaire")})) {}

void TXiPeriodeNotation::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroCalendrierNotation"), FCalendriers, true);
    if (FCopies)
        DeclarerReference(QStringLiteral("Proprietaire"), FCopies, true);
}

void TXiPeriodeNotation::InitialiserArticle(TypePeriodeNotation& AArticle) {
    TXiClientServeur::InitialiserArticle(AArticle);
    if (FCopies)
        AArticle.Proprietaire = FCopies->NumeroCopieUtilisateurCourant();
    AArticle.Couleur = 0x808080;
}

QString TXiPeriodeNotation::LibellesDePeriodes(const TCardinalDynArray& APeriodes) const {
    QString texte;
    for (uint32_t periode : APeriodes) {
        if (!texte.isEmpty())
            texte += QStringLiteral(", ");
        texte += LibelleDePeriode(periode);
    }
    return texte;
}

uint32_t TXiPeriodeNotation::CouleurDePeriode(uint32_t ANumero) const {
    const TypePeriodeNotation* periode = ArticleDeNumero(ANumero, cAbsentNil);
    return periode ? periode->Couleur : cCouleurAucune;
}

TCardinalDynArray TXiPeriodeNotation::PeriodesDeCalendrierEnOrdreInverse(uint32_t ACalendrier) const {
    TCardinalDynArray periodes = PeriodesDeCalendrierNotation(ACalendrier);
    std::reverse(periodes.begin(), periodes.end());
    return periodes;
}

TCardinalDynArray TXiPeriodeNotation::PeriodesPrecedentes(uint32_t APeriode) const {
    const uint32_t calendrier = CalendrierNotationDePeriode(APeriode);
    if (calendrier == 0)
        return {};
    TCardinalDynArray periodes = PeriodesDeCalendrierNotation(calendrier);
    const qsizetype position = periodes.indexOf(APeriode);
    if (position >= 0)
        periodes.resize(position);
    return periodes;
}

TypeEnsembleCardinal TXiPeriodeNotation::PeriodesDeCopieGroupe(uint32_t ACopieGroupe) const {
    if (!FCopies)
        return {};
    return EnsembleDeNumeros(NumerosDeCopieGroupe(*this, &TypePeriodeNotation::Proprietaire, *FCopies, ACopieGroupe));
}

QString TXiPeriodeNotation::AbreviationParDefaut(const QString& ALibelle) {
    for (int i = 1; i <= 8; ++i)
        if (ALibelle == QStringLiteral("Semestre %1").arg(i))
            return QStringLiteral("S%1").arg(i);
    for (int i = 1; i <= 3; ++i)
        if (ALibelle == QStringLiteral("Trimestre %1").arg(i))
            return QStringLiteral("T%1").arg(i);
    return QString();
}

// ---- Resources in a period

TXiRelationRessourcePeriodeNotation::TXiRelationRessourcePeriodeNotation(TXiCalendrierNotation* ACalendriers,
                                                                         const IRessourcesNotation* ARessources,
                                                                         TXiPeriodeNotation* APeriodes)
    : FCalendriers(ACalendriers), FRessources(ARessources), FPeriodes(APeriodes),
      FIndexRessourcePeriode(
          CreerIndex(true, {QStringLiteral("NumeroRessource"), QStringLiteral("NumeroPeriodeNotation")})),
      FIndexRessourceCalendrier(
          CreerIndex(false, {QStringLiteral("NumeroRessource"), QStringLiteral("NumeroCalendrierNotation")})),
      FIndexCalendrier(CreerIndex(false, {QStringLiteral("NumeroCalendrierNotation")})),
      FIndexPeriode(CreerIndex(false, {QStringLiteral("NumeroPeriodeNotation")})) {}

void TXiRelationRessourcePeriodeNotation::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroCalendrierNotation"), FCalendriers, true);
    DeclarerReference(QStringLiteral("NumeroPeriodeNotation"), FPeriodes, false);
    DeclarerReference(QStringLiteral("NumeroRessource"), FRessources->XiRessources(), true);
}

void TXiRelationRessourcePeriodeNotation::InitialiserArticle(TypeRelationRessourcePeriodeNotation& AArticle) {
    TXiClientServeur::InitialiserArticle(AArticle);
    AArticle.EstCloture = false;
    AArticle.EstClotureAuto = true;
    AArticle.Coefficient = 256;
    AArticle.Arrondi = TypeArrondiNote::PasDArrondi;
}

uint32_t TXiRelationRessourcePeriodeNotation::RelationDe(uint32_t ARessource, uint32_t APeriode) const {
    TypeRelationRessourcePeriodeNotation cle;
    cle.NumeroRessource = ARessource;
    cle.NumeroPeriodeNotation = APeriode;
    return NumeroDeCles(FIndexRessourcePeriode, cle, 2);
}

TCardinalDynArray TXiRelationRessourcePeriodeNotation::PeriodesDeRessource(uint32_t ARessource) const {
    return ChampsDeNumeros(*this,
                           NumerosDeCle(FIndexRessourcePeriode, &TypeRelationRessourcePeriodeNotation::NumeroRessource,
                                        ARessource),
                           &TypeRelationRessourcePeriodeNotation::NumeroPeriodeNotation);
}

TypeEnsembleCardinal TXiRelationRessourcePeriodeNotation::RessourcesAvecPeriodes() const {
    TCardinalDynArray relations;
    ListeNumeros(relations);
    return EnsembleDeNumeros(ChampsDeNumeros(*this, relations, &TypeRelationRessourcePeriodeNotation::NumeroRessource));
}

uint32_t TXiRelationRessourcePeriodeNotation::CalendrierNotationDePromotion(uint32_t ARessource) const {
    if (!EstPromotion(FRessources, ARessource))
        return 0;
    uint32_t calendrier = 0;
    for (uint32_t relation : RelationsDeRessource(ARessource))
        if (const uint32_t c = Donnees(relation)->NumeroCalendrierNotation; c != 0)
            calendrier = c;
    return calendrier;
}

TypeEnsembleCardinal TXiRelationRessourcePeriodeNotation::PeriodesDePromotion(uint32_t ARessource,
                                                                              bool AAvecCalendrier) const {
    TypeEnsembleCardinal periodes;
    if (!EstPromotion(FRessources, ARessource))
        return periodes;
    for (uint32_t relation : RelationsDeRessource(ARessource)) {
        const TypeRelationRessourcePeriodeNotation* r = Donnees(relation);
        if ((r->NumeroCalendrierNotation != 0) == AAvecCalendrier)
            periodes.Add(r->NumeroPeriodeNotation);
    }
    return periodes;
}

TypeEnsembleCardinal TXiRelationRessourcePeriodeNotation::PeriodesDePromotionAvecCalendrier(uint32_t ARessource) const {
    return PeriodesDePromotion(ARessource, true);
}

TypeEnsembleCardinal TXiRelationRessourcePeriodeNotation::PeriodesDePromotionSansCalendrier(uint32_t ARessource) const {
    return PeriodesDePromotion(ARessource, false);
}

TypeNote TXiRelationRessourcePeriodeNotation::CoefficientDePeriodePourRessource(uint32_t ARessource,
                                                                                uint32_t APeriode) const {
    const auto* relation = Relation(ARessource, APeriode);
    return relation ? relation->Coefficient : NoteIndefinie;
}

TypeArrondiNote TXiRelationRessourcePeriodeNotation::ArrondiPourRessource(uint32_t ARessource, uint32_t APeriode) const {
    const auto* relation = Relation(ARessource, APeriode);
    return relation ? relation->Arrondi : TypeArrondiNote::PasDArrondi;
}

TDateTime TXiRelationRessourcePeriodeNotation::DatePublicationBulletinPourRessource(uint32_t ARessource,
                                                                                    uint32_t APeriode) const {
    const auto* relation = Relation(ARessource, APeriode);
    if (!relation)
        return TDateTime();
    if (relation->DatePublicationBulletin.Valeur != 0)
        return relation->DatePublicationBulletin;
    return FPeriodes->DateFinDePeriode(APeriode);
}

bool TXiRelationRessourcePeriodeNotation::EstClotureePourRessource(uint32_t APeriode, uint32_t ARessource) const {
    const auto* relation = Relation(ARessource, APeriode);
    return relation && relation->EstCloture;
}

bool TXiRelationRessourcePeriodeNotation::PeriodeOuverte(uint32_t APeriode) const {
    for (uint32_t relation : RelationsDePeriode(APeriode))
        if (!Donnees(relation)->EstCloture)
            return true;
    return false;
}

bool TXiRelationRessourcePeriodeNotation::RessourceAPeriodeOuverte(uint32_t ARessource) const {
    for (uint32_t relation : RelationsDeRessource(ARessource))
        if (!Donnees(relation)->EstCloture)
            return true;
    return false;
}

} // namespace zv
