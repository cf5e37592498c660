#pragma once
// Calendars, their periods and the public holidays. A calendar groups named periods (each a set of
// weeks, ranked in its calendar); one calendar is the default. A holiday range runs from its first
// to its last day, both included.

#include "foundation/containers/ensemble.h"
#include "foundation/domains/domaine.h"
#include "foundation/time/datetime.h"
#include "foundation/time/ensembledatetime.h"
#include "foundation/time/jours.h"
#include "model/tables/xizv.h"

#include <QtCore/QString>

namespace zv {

class TXiCopieUtilisateur;

struct TypeCalendrier {
    uint32_t Ident = 0;
    QString Libelle;
    bool EstParDefaut = false;
    uint32_t Proprietaire = 0; // a user copy; 0: none
};
ZV_ARTICLE(TypeCalendrier, ZV_CHAMP(Ident), ZV_CHAMP(Libelle), ZV_CHAMP(EstParDefaut), ZV_CHAMP(Proprietaire))

struct TypePeriode {
    uint32_t Ident = 0;
    QString Libelle;
    uint32_t NumeroCalendrier = 0;
    TypeDomaine Domaine;
    uint32_t Ordre = 0;
    uint32_t Couleur = 0; // red in the low byte
};
ZV_ARTICLE(TypePeriode, ZV_CHAMP(Ident), ZV_CHAMP(Libelle), ZV_CHAMP(NumeroCalendrier), ZV_CHAMP(Domaine),
           ZV_CHAMP(Ordre), ZV_CHAMP(Couleur))

struct TypeJourFerie {
    uint32_t Ident = 0;
    TDateTime DateDebut;
    TDateTime DateFin; // included
};
ZV_ARTICLE(TypeJourFerie, ZV_CHAMP(Ident), ZV_CHAMP(DateDebut), ZV_CHAMP(DateFin))

class TXiCalendrier : public TXiClientServeur<TypeCalendrier> {
    ZV_CLASSE(TXiCalendrier, TXiClientServeur<TypeCalendrier>)
public:
    // ACopies: the user copies that own calendars; a new calendar belongs to the connected user's.
    explicit TXiCalendrier(TXiCopieUtilisateur* ACopies);
    void DeclarerReferences() override;
    void InitialiserArticle(TypeCalendrier& AArticle) override;
    // The default calendar may not be deleted.
    bool EstSupprimable(uint32_t ANumero) override;

    uint32_t CalendrierDeLibelle(const QString& ALibelle) const {
        return NumeroDeCle(FIndexLibelle, &TypeCalendrier::Libelle, ALibelle);
    }
    TCardinalDynArray CalendriersDeProprietaire(uint32_t ANumeroCopie) const {
        return NumerosDeCle(FIndexProprietaire, &TypeCalendrier::Proprietaire, ANumeroCopie);
    }
    uint32_t CalendrierParDefaut() const { return NumeroDeCle(FIndexParDefaut, &TypeCalendrier::EstParDefaut, true); }
    QString LibelleDeCalendrier(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeCalendrier::Libelle);
    }
    // Ascending; a calendar owned by nobody is in no group.
    TCardinalDynArray CalendriersDeCopieGroupe(uint32_t ANoCopieGroupe) const;

    TXiCopieUtilisateur* XiCopies() const noexcept { return FCopies; }

private:
    TXiCopieUtilisateur* FCopies;
    TIndexComparaison_* FIndexLibelle;
    TIndexComparaison_* FIndexParDefaut;
    TIndexComparaison_* FIndexProprietaire;
};

class TXiPeriode : public TXiClientServeur<TypePeriode> {
    ZV_CLASSE(TXiPeriode, TXiClientServeur<TypePeriode>)
public:
    static constexpr uint32_t cCouleurParDefaut = 0x808080;

    explicit TXiPeriode(TXiCalendrier* AXiCalendrier);
    void DeclarerReferences() override;
    void InitialiserArticle(TypePeriode& AArticle) override;
    // A period still referred to may not be deleted.
    bool EstSupprimable(uint32_t ANumero) override { return !EstReference(ANumero); }

    uint32_t PeriodeDeCalendrierEtLibelle(uint32_t ANumeroCalendrier, const QString& ALibelle) const;
    uint32_t PeriodeDeCalendrierEtOrdre(uint32_t ANumeroCalendrier, uint32_t AOrdre) const;
    // By rank.
    TCardinalDynArray PeriodesDeCalendrier(uint32_t ANumeroCalendrier) const {
        return NumerosDeCle(FIndexOrdre, &TypePeriode::NumeroCalendrier, ANumeroCalendrier);
    }
    // "<calendar> > <period>" with AAvecCalendrier when the calendar exists, the period's name
    // otherwise; empty for an absent period.
    QString LibelleDePeriode(uint32_t ANumero, bool AAvecCalendrier) const;
    uint32_t CalendrierDePeriode(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypePeriode::NumeroCalendrier);
    }
    uint32_t OrdreDePeriode(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypePeriode::Ordre); }

    TXiCalendrier* XiCalendrier() const noexcept { return FXiCalendrier; }

private:
    TXiCalendrier* FXiCalendrier;
    TIndexComparaison_* FIndexLibelle;
    TIndexComparaison_* FIndexOrdre;
};

class TXiJourFerie : public TXiClientServeur<TypeJourFerie> {
    ZV_CLASSE(TXiJourFerie, TXiClientServeur<TypeJourFerie>)
public:
    TXiJourFerie();

    // Whether some range holds ADate, compared as numbers: a time of day after the midnight of
    // the last day lies outside.
    bool EstJourFerie(TDateTime ADate) const;
    // 0 when AJour is not a working day; otherwise the weeks n of ADomaine for which day AJour of
    // the week of ALaDate, n - 1 weeks later, is a holiday.
    int32_t NombreJoursFeriesSurDomaine(TypeJourZV AJour, const TypeDomaine& ADomaine, TDateTime ALaDate,
                                        TypeEnsembleJoursZV AJoursOuvres) const;
    // Every day ADebut + k, up to AFin, that is a holiday.
    TypeEnsembleDateTime JoursFeriesEntre(TDateTime ADebut, TDateTime AFin) const;

private:
    TIndexComparaison_* FIndexDebut;
};

} // namespace zv
