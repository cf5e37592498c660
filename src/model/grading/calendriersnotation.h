#pragma once
// Grading calendars, their periods, and the promotions graded in each period with their own dates,
// closing, publication dates, coefficient and rounding.

#include "foundation/time/datetime.h"
#include "model/grading/xinotation.h"

#include <QtCore/QString>

namespace zv {

class TXiCopieUtilisateur;

struct TypeCalendrierNotation {
    uint32_t Ident = 0;
    QString Libelle;
    uint32_t Proprietaire = 0;
};
ZV_ARTICLE(TypeCalendrierNotation, ZV_CHAMP(Ident), ZV_CHAMP(Libelle), ZV_CHAMP(Proprietaire))

struct TypePeriodeNotation {
    uint32_t Ident = 0;
    QString Libelle;
    uint32_t NumeroCalendrierNotation = 0;
    TDateTime DateDebut;
    TDateTime DateFin;
    uint32_t Proprietaire = 0;
    uint32_t Couleur = 0;
    QString Abrev;
};
ZV_ARTICLE(TypePeriodeNotation, ZV_CHAMP(Ident), ZV_CHAMP(Libelle), ZV_CHAMP(NumeroCalendrierNotation),
           ZV_CHAMP(DateDebut), ZV_CHAMP(DateFin), ZV_CHAMP(Proprietaire), ZV_CHAMP(Couleur), ZV_CHAMP(Abrev))

struct TypeRelationRessourcePeriodeNotation {
    uint32_t Ident = 0;
    uint32_t NumeroRessource = 0;
    uint32_t NumeroPeriodeNotation = 0;
    uint32_t NumeroCalendrierNotation = 0; // 0: the period is given without a calendar
    TDateTime DateDebut;
    TDateTime DateFin;
    bool EstCloture = false;
    bool EstClotureAuto = false;
    TDateTime DatePublicationReleve;
    TDateTime DatePublicationBulletin; // 0: the period's end date
    TypeNote Coefficient = 0;
    TypeArrondiNote Arrondi = TypeArrondiNote::PasDArrondi;
};
ZV_ARTICLE(TypeRelationRessourcePeriodeNotation, ZV_CHAMP(Ident), ZV_CHAMP(NumeroRessource),
           ZV_CHAMP(NumeroPeriodeNotation), ZV_CHAMP(NumeroCalendrierNotation), ZV_CHAMP(DateDebut), ZV_CHAMP(DateFin),
           ZV_CHAMP(EstCloture), ZV_CHAMP(EstClotureAuto), ZV_CHAMP(DatePublicationReleve),
           ZV_CHAMP(DatePublicationBulletin), ZV_CHAMP(Coefficient), ZV_CHAMP(Arrondi))

class TXiCalendrierNotation : public TXiClientServeur<TypeCalendrierNotation> {
    ZV_CLASSE(TXiCalendrierNotation, TXiClientServeur<TypeCalendrierNotation>)
public:
    // ACopies: the user copies owning calendars; none leaves new calendars without owner.
    explicit TXiCalendrierNotation(TXiCopieUtilisateur* ACopies);
    void DeclarerReferences() override;
    void InitialiserArticle(TypeCalendrierNotation& AArticle) override;

    TCardinalDynArray CalendriersDeProprietaire(uint32_t ACopie) const {
        return NumerosDeCle(FIndexProprietaire, &TypeCalendrierNotation::Proprietaire, ACopie);
    }
    QString LibelleDeCalendrierNotation(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeCalendrierNotation::Libelle);
    }
    uint32_t ProprietaireDeCalendrierNotation(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeCalendrierNotation::Proprietaire);
    }
    uint32_t CalendrierDeLibelle(const QString& ALibelle) const {
        return NumeroDeCle(FIndexLibelle, &TypeCalendrierNotation::Libelle, ALibelle);
    }
    TXiCopieUtilisateur* Copies() const noexcept { return FCopies; }

private:
    TXiCopieUtilisateur* FCopies;
    TIndexComparaison_* FIndexLibelle;
    TIndexComparaison_* FIndexProprietaire;
};

class TXiPeriodeNotation : public TXiClientServeur<TypePeriodeNotation> {
    ZV_CLASSE(TXiPeriodeNotation, TXiClientServeur<TypePeriodeNotation>)
public:
    TXiPeriodeNotation(TXiCalendrierNotation* ACalendriers, TXiCopieUtilisateur* ACopies);
    void DeclarerReferences() override;
    // The connected user's copy as owner, grey.
    void InitialiserArticle(TypePeriodeNotation& AArticle) override;

    // Ordered by start date, then name.
    TCardinalDynArray PeriodesDeCalendrierNotation(uint32_t ACalendrier) const {
        return NumerosDeCle(FIndexCalendrier, &TypePeriodeNotation::NumeroCalendrierNotation, ACalendrier);
    }
    TCardinalDynArray PeriodesDeProprietaire(uint32_t ACopie) const {
        return NumerosDeCle(FIndexProprietaire, &TypePeriodeNotation::Proprietaire, ACopie);
    }
    uint32_t CalendrierNotationDePeriode(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypePeriodeNotation::NumeroCalendrierNotation);
    }
    uint32_t ProprietaireDePeriode(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypePeriodeNotation::Proprietaire);
    }
    QString LibelleDePeriode(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypePeriodeNotation::Libelle); }
    uint32_t PeriodeDeLibelle(const QString& ALibelle) const {
        return NumeroDeCle(FIndexLibelle, &TypePeriodeNotation::Libelle, ALibelle);
    }
    // The names in the given order, joined by ", ".
    QString LibellesDePeriodes(const TCardinalDynArray& APeriodes) const;
    TDateTime DateDebutDePeriode(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypePeriodeNotation::DateDebut);
    }
    TDateTime DateFinDePeriode(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypePeriodeNotation::DateFin); }
    // cCouleurAucune for a missing period.
    uint32_t CouleurDePeriode(uint32_t ANumero) const;
    TCardinalDynArray PeriodesDeCalendrierEnOrdreInverse(uint32_t ACalendrier) const;
    // The periods of its calendar placed before it; all of them when it is not found among them,
    // none without calendar.
    TCardinalDynArray PeriodesPrecedentes(uint32_t APeriode) const;
    // The periods whose owner's user copy belongs to group copy ACopieGroupe.
    TypeEnsembleCardinal PeriodesDeCopieGroupe(uint32_t ACopieGroupe) const;
    // "T2" for "Trimestre 2", "S1" to "S8" for the semesters; empty for any other name.
    static QString AbreviationParDefaut(const QString& ALibelle);

    TXiCalendrierNotation* XiCalendriers() const noexcept { return FCalendriers; }
    TXiCopieUtilisateur* XiCopies() const noexcept { return FCopies; }

private:
    TXiCalendrierNotation* FCalendriers;
    TXiCopieUtilisateur* FCopies;
    TIndexComparaison_* FIndexLibelle;
    TIndexComparaison_* FIndexCalendrier;
    TIndexComparaison_* FIndexProprietaire;
};

class TXiRelationRessourcePeriodeNotation : public TXiClientServeur<TypeRelationRessourcePeriodeNotation> {
    ZV_CLASSE(TXiRelationRessourcePeriodeNotation, TXiClientServeur<TypeRelationRessourcePeriodeNotation>)
public:
    TXiRelationRessourcePeriodeNotation(TXiCalendrierNotation* ACalendriers, const IRessourcesNotation* ARessources,
                                        TXiPeriodeNotation* APeriodes);
    void DeclarerReferences() override;
    // Not closed, closed automatically, coefficient 1.00, no rounding.
    void InitialiserArticle(TypeRelationRessourcePeriodeNotation& AArticle) override;

    uint32_t RelationDe(uint32_t ARessource, uint32_t APeriode) const;
    // Ordered by calendar.
    TCardinalDynArray RelationsDeRessource(uint32_t ARessource) const {
        return NumerosDeCle(FIndexRessourceCalendrier, &TypeRelationRessourcePeriodeNotation::NumeroRessource, ARessource);
    }
    TCardinalDynArray RelationsDePeriode(uint32_t APeriode) const {
        return NumerosDeCle(FIndexPeriode, &TypeRelationRessourcePeriodeNotation::NumeroPeriodeNotation, APeriode);
    }
    TCardinalDynArray RelationsDeCalendrier(uint32_t ACalendrier) const {
        return NumerosDeCle(FIndexCalendrier, &TypeRelationRessourcePeriodeNotation::NumeroCalendrierNotation, ACalendrier);
    }
    // Ascending period numbers.
    TCardinalDynArray PeriodesDeRessource(uint32_t ARessource) const;
    TCardinalDynArray RessourcesDePeriode(uint32_t APeriode) const {
        return ChampsDeNumeros(*this, RelationsDePeriode(APeriode), &TypeRelationRessourcePeriodeNotation::NumeroRessource);
    }
    TypeEnsembleCardinal RessourcesDeCalendrier(uint32_t ACalendrier) const {
        return EnsembleDeNumeros(ChampsDeNumeros(*this, RelationsDeCalendrier(ACalendrier),
                                                 &TypeRelationRessourcePeriodeNotation::NumeroRessource));
    }
    TypeEnsembleCardinal RessourcesAvecPeriodes() const;
    // The highest calendar of a promotion's relations; 0 for another kind of resource.
    uint32_t CalendrierNotationDePromotion(uint32_t ARessource) const;
    TypeEnsembleCardinal PeriodesDePromotionAvecCalendrier(uint32_t ARessource) const;
    TypeEnsembleCardinal PeriodesDePromotionSansCalendrier(uint32_t ARessource) const;
    // NoteIndefinie without relation.
    TypeNote CoefficientDePeriodePourRessource(uint32_t ARessource, uint32_t APeriode) const;
    TypeArrondiNote ArrondiPourRessource(uint32_t ARessource, uint32_t APeriode) const;
    // The relation's date, or the period's end date when it is 0; 0 without relation.
    TDateTime DatePublicationBulletinPourRessource(uint32_t ARessource, uint32_t APeriode) const;
    // The period first.
    bool EstClotureePourRessource(uint32_t APeriode, uint32_t ARessource) const;
    bool PeriodeOuverte(uint32_t APeriode) const;
    bool RessourceAPeriodeOuverte(uint32_t ARessource) const;

    TXiPeriodeNotation* XiPeriodes() const noexcept { return FPeriodes; }
    TXiCalendrierNotation* XiCalendriers() const noexcept { return FCalendriers; }
    const IRessourcesNotation* Ressources() const noexcept { return FRessources; }

private:
    const TypeRelationRessourcePeriodeNotation* Relation(uint32_t ARessource, uint32_t APeriode) const {
        return ArticleDeNumero(RelationDe(ARessource, APeriode), cAbsentNil);
    }
    TypeEnsembleCardinal PeriodesDePromotion(uint32_t ARessource, bool AAvecCalendrier) const;

    TXiCalendrierNotation* FCalendriers;
    const IRessourcesNotation* FRessources;
    TXiPeriodeNotation* FPeriodes;
    TIndexComparaison_* FIndexRessourcePeriode;
    TIndexComparaison_* FIndexRessourceCalendrier;
    TIndexComparaison_* FIndexCalendrier;
    TIndexComparaison_* FIndexPeriode;
};

} // namespace zv
