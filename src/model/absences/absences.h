#pragma once
// Student absences, their reasons, and the roll calls taken for a course in a week. An absence is
// a span of the time grid, both ends included, from (SemaineDebut, PlaceDebut) to (SemaineFin,
// PlaceFin); the span look-ups start their walk at the asked start on an index of absence ends, so
// absences that end earlier are never read.

#include "foundation/containers/ensemble.h"
#include "model/tables/xizv.h"
#include "model/users/copiesutilisateurs.h"

#include <QtCore/QString>

namespace zv {

class TXiCours;
class TXiEleve;

// The author reference of absences, cancellations and courses: a user copy (dmUtilisateur) or a
// resource (dmRessource), by the database's association of kinds.
void DeclarerReferenceModifiant(TXiClientServeur_& ATable, const QString& ANomChampNumero,
                                const QString& ANomChampGenre, bool ANullAutorise);

// ---- Reasons

struct TypeMotifAbsence {
    uint32_t Ident = 0;
    int32_t Couleur = 0; // red in the low byte, then green, then blue
    QString Libelle;
    bool EstJustifie = false;
    bool EstParDefaut = false;
    uint32_t LettreTypeEleve = 0;
    uint32_t LettreTypeResponsable = 0;
    uint32_t SMSTypeEleve = 0;
    uint32_t SMSTypeResponsable = 0;
};
ZV_ARTICLE(TypeMotifAbsence, ZV_CHAMP(Ident), ZV_CHAMP(Couleur), ZV_CHAMP(Libelle), ZV_CHAMP(EstJustifie),
           ZV_CHAMP(EstParDefaut), ZV_CHAMP(LettreTypeEleve), ZV_CHAMP(LettreTypeResponsable), ZV_CHAMP(SMSTypeEleve),
           ZV_CHAMP(SMSTypeResponsable))

// The letter and SMS template tables the reasons and absences refer to; a table not given declares
// no reference.
struct TTablesModelesAbsence {
    TXiClientServeur_* XiLettreType = nullptr;
    TXiClientServeur_* XiSMSType = nullptr;
};

class TXiMotifAbsence : public TXiListeReference<TypeMotifAbsence> {
    ZV_CLASSE(TXiMotifAbsence, TXiListeReference<TypeMotifAbsence>)
public:
    static constexpr int32_t cCouleurNouveauMotif = 0x80FF80;
    static constexpr int32_t cCouleurMotifAbsent = 0x800080;

    explicit TXiMotifAbsence(const TTablesModelesAbsence& AModeles);
    void DeclarerReferences() override;
    // Light green, justified, not the default.
    void InitialiserArticle(TypeMotifAbsence& AArticle) override;

    // The two reason names the program knows, in the language in use.
    static QString LibelleJustifie();
    static QString LibelleInjustifie();

    uint32_t MotifAbsenceDeLibelle(const QString& ALibelle) const {
        return NumeroDeCle(FIndexLibelle, &TypeMotifAbsence::Libelle, ALibelle);
    }
    uint32_t MotifAbsenceParDefaut() const { return NumeroDeCle(FIndexParDefaut, &TypeMotifAbsence::EstParDefaut, true); }
    uint32_t MotifAbsenceJustifie() const { return MotifAbsenceDeLibelle(LibelleJustifie()); }
    uint32_t MotifAbsenceInjustifie() const { return MotifAbsenceDeLibelle(LibelleInjustifie()); }
    QString LibelleDeMotifAbsence(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeMotifAbsence::Libelle); }
    // Purple for an absent reason.
    int32_t CouleurDeMotifAbsence(uint32_t ANumero) const;
    bool MotifAbsenceEstJustifie(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeMotifAbsence::EstJustifie);
    }

    const TTablesModelesAbsence& Modeles() const noexcept { return FModeles; }

private:
    TTablesModelesAbsence FModeles;
    TIndexComparaison_* FIndexLibelle;
    TIndexComparaison_* FIndexParDefaut;
    TIndexComparaison_* FIndexLettreEleve;
    TIndexComparaison_* FIndexLettreResponsable;
    TIndexComparaison_* FIndexSMSEleve;
    TIndexComparaison_* FIndexSMSResponsable;
};

// ---- Absences

struct TypeAbsenceEleve {
    uint32_t Ident = 0;
    uint32_t SemaineDebut = 0;
    int32_t PlaceDebut = 0;
    uint32_t SemaineFin = 0;
    int32_t PlaceFin = 0;
    uint32_t NumeroEleve = 0;
    bool Reglee = false;
    uint32_t NumeroMotifAbsence = 0;
    uint32_t NumeroLettreTypeEleve = 0;
    uint32_t NumeroLettreTypeResponsable = 0;
    uint32_t NumeroLettreTypeTuteur = 0;
    uint32_t NumeroLettreTypeMaitreDeStage = 0;
    uint32_t NumeroLettreTypeResponsableDeStage = 0;
    uint32_t NumeroSMSTypeEleve = 0;
    uint32_t NumeroSMSTypeResponsable = 0;
    int32_t CompteurLettresEnvoyees = 0;
    int32_t CompteurSMSEnvoyes = 0;
    TypeModifiant Modifiant;
};
ZV_ARTICLE(TypeAbsenceEleve, ZV_CHAMP(Ident), ZV_CHAMP(SemaineDebut), ZV_CHAMP(PlaceDebut), ZV_CHAMP(SemaineFin),
           ZV_CHAMP(PlaceFin), ZV_CHAMP(NumeroEleve), ZV_CHAMP(Reglee), ZV_CHAMP(NumeroMotifAbsence),
           ZV_CHAMP(NumeroLettreTypeEleve), ZV_CHAMP(NumeroLettreTypeResponsable), ZV_CHAMP(NumeroLettreTypeTuteur),
           ZV_CHAMP(NumeroLettreTypeMaitreDeStage), ZV_CHAMP(NumeroLettreTypeResponsableDeStage),
           ZV_CHAMP(NumeroSMSTypeEleve), ZV_CHAMP(NumeroSMSTypeResponsable), ZV_CHAMP(CompteurLettresEnvoyees),
           ZV_CHAMP(CompteurSMSEnvoyes), ZV_CHAMP(Modifiant))

class TXiAbsenceEleve : public TXiClientServeur<TypeAbsenceEleve> {
    ZV_CLASSE(TXiAbsenceEleve, TXiClientServeur<TypeAbsenceEleve>)
public:
    TXiAbsenceEleve(TXiEleve* AXiEleve, TXiMotifAbsence* AXiMotif, const TTablesModelesAbsence& AModeles);
    void DeclarerReferences() override;

    // The record in place; nil for no record.
    static bool EstNil(const TypeAbsenceEleve* AArticle) noexcept { return AArticle == nullptr; }
    // Whether the absence covers a position of the span (SD, PD)-(SF, PF), both ends included.
    static bool Rencontre(const TypeAbsenceEleve& AAbsence, uint32_t ASemaineDebut, int32_t APlaceDebut,
                          uint32_t ASemaineFin, int32_t APlaceFin);

    // Ordered by their end.
    // Every absence by its start.
    TIndexComparaison_* IndexDebut() const noexcept { return FIndexDebut; }
    TCardinalDynArray AbsencesDeEleve(uint32_t AEleve) const {
        return NumerosDeCle(FIndexEleveFin, &TypeAbsenceEleve::NumeroEleve, AEleve);
    }
    // The absences of AEleve meeting the span, settled ones with AAvecReglees and the others with
    // AAvecNonReglees, ordered by their end.
    TCardinalDynArray AbsencesDeEleveSurIntervalle(uint32_t AEleve, uint32_t ASemaineDebut, int32_t APlaceDebut,
                                                   uint32_t ASemaineFin, int32_t APlaceFin, bool AAvecReglees,
                                                   bool AAvecNonReglees) const;
    // Every student's absences meeting the span, ordered by their end.
    TCardinalDynArray AbsencesSurIntervalle(uint32_t ASemaineDebut, int32_t APlaceDebut, uint32_t ASemaineFin,
                                            int32_t APlaceFin) const;
    TCardinalDynArray AbsencesDeLettreTypeEleve(uint32_t ALettre) const {
        return NumerosDeCle(FIndexLettreEleve, &TypeAbsenceEleve::NumeroLettreTypeEleve, ALettre);
    }
    TCardinalDynArray AbsencesDeLettreTypeResponsable(uint32_t ALettre) const {
        return NumerosDeCle(FIndexLettreResponsable, &TypeAbsenceEleve::NumeroLettreTypeResponsable, ALettre);
    }
    TCardinalDynArray AbsencesDeSMSTypeEleve(uint32_t ASMS) const {
        return NumerosDeCle(FIndexSMSEleve, &TypeAbsenceEleve::NumeroSMSTypeEleve, ASMS);
    }
    TCardinalDynArray AbsencesDeSMSTypeResponsable(uint32_t ASMS) const {
        return NumerosDeCle(FIndexSMSResponsable, &TypeAbsenceEleve::NumeroSMSTypeResponsable, ASMS);
    }
    // The student's and the guardian's letters only.
    bool LettreTypeUtiliseeParAbsences(uint32_t ALettre) const {
        return !AbsencesDeLettreTypeEleve(ALettre).isEmpty() || !AbsencesDeLettreTypeResponsable(ALettre).isEmpty();
    }
    bool SMSTypeUtiliseParAbsences(uint32_t ASMS) const {
        return !AbsencesDeSMSTypeEleve(ASMS).isEmpty() || !AbsencesDeSMSTypeResponsable(ASMS).isEmpty();
    }

    TXiEleve* XiEleve() const noexcept { return FXiEleve; }
    TXiMotifAbsence* XiMotif() const noexcept { return FXiMotif; }
    const TTablesModelesAbsence& Modeles() const noexcept { return FModeles; }

private:
    TXiEleve* FXiEleve;
    TXiMotifAbsence* FXiMotif;
    TTablesModelesAbsence FModeles;
    TIndexComparaison_* FIndexEleveFin;
    TIndexComparaison_* FIndexDebut;
    TIndexComparaison_* FIndexFin;
    TIndexComparaison_* FIndexModifiant;
    TIndexComparaison_* FIndexLettreEleve;
    TIndexComparaison_* FIndexLettreMaitreDeStage;
    TIndexComparaison_* FIndexLettreResponsable;
    TIndexComparaison_* FIndexLettreResponsableDeStage;
    TIndexComparaison_* FIndexLettreTuteur;
    TIndexComparaison_* FIndexMotif;
    TIndexComparaison_* FIndexSMSEleve;
    TIndexComparaison_* FIndexSMSResponsable;
};

// ---- Roll calls

struct TypeAppel {
    uint32_t Ident = 0;
    uint32_t NumeroCours = 0;
    uint32_t Semaine = 0;
};
ZV_ARTICLE(TypeAppel, ZV_CHAMP(Ident), ZV_CHAMP(NumeroCours), ZV_CHAMP(Semaine))

class TXiAppel : public TXiClientServeur<TypeAppel> {
    ZV_CLASSE(TXiAppel, TXiClientServeur<TypeAppel>)
public:
    explicit TXiAppel(TXiCours* AXiCours);
    void DeclarerReferences() override;

    // 0 when the roll call of that week was not taken.
    uint32_t AppelDeCoursEtSemaine(uint32_t ACours, uint32_t ASemaine) const;
    // Ascending by week.
    TCardinalDynArray AppelsDeCours(uint32_t ACours) const {
        return NumerosDeCle(FIndexCoursSemaine, &TypeAppel::NumeroCours, ACours);
    }

    TXiCours* XiCours() const noexcept { return FXiCours; }

private:
    TXiCours* FXiCours;
    TIndexComparaison_* FIndexCoursSemaine;
};

} // namespace zv
