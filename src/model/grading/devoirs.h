#pragma once
// What is entered during a grading period: the assignments of a service and the resources and
// periods they count for, the students' grades, the appreciations, the jury decisions and each
// student's result record in a promotion and period.

#include "model/grading/modulesnotation.h"

namespace zv {

struct TypeDevoir {
    uint32_t Ident = 0;
    uint32_t NumeroServiceNotation = 0;
    TDateTime DateDevoir;
    TypeNote Coefficient = 0;
    bool Verrouille = false;
    bool Facultatif = false;
    bool Bonus = false;
    QString Commentaire;
    TypeNote Bareme = 0;
    bool RamenerSur20 = false;
    TDateTime DatePublication;
    uint32_t NumeroGenreNotation = 0;
};
ZV_ARTICLE(TypeDevoir, ZV_CHAMP(Ident), ZV_CHAMP(NumeroServiceNotation), ZV_CHAMP(DateDevoir), ZV_CHAMP(Coefficient),
           ZV_CHAMP(Verrouille), ZV_CHAMP(Facultatif), ZV_CHAMP(Bonus), ZV_CHAMP(Commentaire), ZV_CHAMP(Bareme),
           ZV_CHAMP(RamenerSur20), ZV_CHAMP(DatePublication), ZV_CHAMP(NumeroGenreNotation))

struct TypeRelationDevoirRessourcePeriodeNotation {
    uint32_t Ident = 0;
    uint32_t NumeroDevoir = 0;
    uint32_t NumeroRessource = 0;
    uint32_t NumeroPeriodeNotation = 0;
    uint32_t NumeroCalendrierNotation = 0;
};
ZV_ARTICLE(TypeRelationDevoirRessourcePeriodeNotation, ZV_CHAMP(Ident), ZV_CHAMP(NumeroDevoir),
           ZV_CHAMP(NumeroRessource), ZV_CHAMP(NumeroPeriodeNotation), ZV_CHAMP(NumeroCalendrierNotation))

struct TypeNoteDEleve {
    uint32_t Ident = 0;
    TypeNote Note = 0;
    uint32_t NumeroEleve = 0;
    uint32_t NumeroDevoir = 0;
};
ZV_ARTICLE(TypeNoteDEleve, ZV_CHAMP(Ident), ZV_CHAMP(Note), ZV_CHAMP(NumeroEleve), ZV_CHAMP(NumeroDevoir))

struct TypeAppreciation {
    uint32_t Ident = 0;
    uint32_t NumeroEleve = 0;
    uint32_t NumeroRelationPeriodeNotationServiceNotation = 0;
    QString Intitule;
};
ZV_ARTICLE(TypeAppreciation, ZV_CHAMP(Ident), ZV_CHAMP(NumeroEleve),
           ZV_CHAMP(NumeroRelationPeriodeNotationServiceNotation), ZV_CHAMP(Intitule))

struct TypeDecision {
    uint32_t Ident = 0;
    QString Libelle;
};
ZV_ARTICLE(TypeDecision, ZV_CHAMP(Ident), ZV_CHAMP(Libelle))

struct TypeRelationEleveRessourcePeriodeNotation {
    uint32_t Ident = 0;
    uint32_t NumeroEleve = 0;
    uint32_t NumeroRessource = 0;
    uint32_t NumeroPeriodeNotation = 0;
    uint32_t NumeroDecision = 0;
    QString ObservationGenerale;
    TypeNote Correction = 0; // 0: no correction
};
ZV_ARTICLE(TypeRelationEleveRessourcePeriodeNotation, ZV_CHAMP(Ident), ZV_CHAMP(NumeroEleve), ZV_CHAMP(NumeroRessource),
           ZV_CHAMP(NumeroPeriodeNotation), ZV_CHAMP(NumeroDecision), ZV_CHAMP(ObservationGenerale),
           ZV_CHAMP(Correction))

class TXiDevoir : public TXiClientServeur<TypeDevoir> {
    ZV_CLASSE(TXiDevoir, TXiClientServeur<TypeDevoir>)
public:
    TXiDevoir(TXiGenreNotation* AGenres, TXiServiceNotation* AServices);
    void DeclarerReferences() override;

    // Ordered by date.
    TCardinalDynArray DevoirsDeService(uint32_t AService) const {
        return NumerosDeCle(FIndexServiceDate, &TypeDevoir::NumeroServiceNotation, AService);
    }
    TCardinalDynArray DevoirsDeGenre(uint32_t AGenre) const {
        return NumerosDeCle(FIndexGenre, &TypeDevoir::NumeroGenreNotation, AGenre);
    }
    TypeEnsembleCardinal DevoirsDeServiceEtGenre(uint32_t AService, uint32_t AGenre) const {
        return EnsembleDeNumeros(DevoirsDeService(AService)) * EnsembleDeNumeros(DevoirsDeGenre(AGenre));
    }
    uint32_t ServiceDeDevoir(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeDevoir::NumeroServiceNotation); }
    uint32_t GenreDeDevoir(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeDevoir::NumeroGenreNotation); }
    TDateTime DateDeDevoir(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeDevoir::DateDevoir); }
    // NoteIndefinie for a missing assignment.
    TypeNote BaremeDeDevoir(uint32_t ANumero) const;
    // The colour of its kind; white for a missing assignment.
    uint32_t CouleurDeDevoir(uint32_t ANumero) const;
    bool EstVerrouille(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeDevoir::Verrouille); }
    bool UnDevoirVerrouille(const TypeEnsembleCardinal& ADevoirs) const;
    bool UnDevoirNonVerrouille(const TypeEnsembleCardinal& ADevoirs) const;
    // From midnight of its publication day on; false for a missing assignment.
    bool EstPublie(uint32_t ANumero) const;

    TXiGenreNotation* XiGenres() const noexcept { return FGenres; }
    TXiServiceNotation* XiServices() const noexcept { return FServices; }

private:
    TXiGenreNotation* FGenres;
    TXiServiceNotation* FServices;
    TIndexComparaison_* FIndexServiceDate;
    TIndexComparaison_* FIndexDate;
    TIndexComparaison_* FIndexGenre;
};

class TXiRelationDevoirRessourcePeriodeNotation : public TXiClientServeur<TypeRelationDevoirRessourcePeriodeNotation> {
    ZV_CLASSE(TXiRelationDevoirRessourcePeriodeNotation, TXiClientServeur<TypeRelationDevoirRessourcePeriodeNotation>)
public:
    TXiRelationDevoirRessourcePeriodeNotation(TXiCalendrierNotation* ACalendriers, const IRessourcesNotation* ARessources,
                                              TXiPeriodeNotation* APeriodes, TXiDevoir* ADevoirs);
    void DeclarerReferences() override;

    uint32_t RelationDe(uint32_t ADevoir, uint32_t ARessource, uint32_t APeriode) const;
    // Ordered by resource, then period.
    TCardinalDynArray RelationsDeDevoir(uint32_t ADevoir) const {
        return NumerosDeCle(FIndexDevoir, &TypeRelationDevoirRessourcePeriodeNotation::NumeroDevoir, ADevoir);
    }
    TCardinalDynArray RelationsDePeriode(uint32_t APeriode) const {
        return NumerosDeCle(FIndexPeriode, &TypeRelationDevoirRessourcePeriodeNotation::NumeroPeriodeNotation, APeriode);
    }
    TypeEnsembleCardinal PeriodesDeDevoir(uint32_t ADevoir) const {
        return EnsembleDeNumeros(ChampsDeNumeros(*this, RelationsDeDevoir(ADevoir),
                                                 &TypeRelationDevoirRessourcePeriodeNotation::NumeroPeriodeNotation));
    }
    TypeEnsembleCardinal RessourcesDeDevoir(uint32_t ADevoir) const {
        return EnsembleDeNumeros(ChampsDeNumeros(*this, RelationsDeDevoir(ADevoir),
                                                 &TypeRelationDevoirRessourcePeriodeNotation::NumeroRessource));
    }
    TypeEnsembleCardinal PeriodesDeDevoirPourRessource(uint32_t ARessource, uint32_t ADevoir) const;
    TypeEnsembleCardinal RessourcesDeDevoirDansPeriode(uint32_t APeriode, uint32_t ADevoir) const;
    TypeEnsembleCardinal DevoirsDePeriode(uint32_t APeriode, bool APubliesSeulement) const;
    TypeEnsembleCardinal DevoirsDeRessourceDansPeriode(uint32_t ARessource, uint32_t APeriode,
                                                       bool APubliesSeulement) const;
    TypeEnsembleCardinal DevoirsDeRessourcesDansPeriodes(const TCardinalDynArray& ARessources,
                                                         const TCardinalDynArray& APeriodes, bool APubliesSeulement) const;

    TXiPeriodeNotation* XiPeriodes() const noexcept { return FPeriodes; }
    TXiDevoir* XiDevoirs() const noexcept { return FDevoirs; }
    const IRessourcesNotation* Ressources() const noexcept { return FRessources; }

private:
    void AjouterDevoir(TypeEnsembleCardinal& ADevoirs, uint32_t ARelation, bool APubliesSeulement) const;

    TXiCalendrierNotation* FCalendriers;
    const IRessourcesNotation* FRessources;
    TXiPeriodeNotation* FPeriodes;
    TXiDevoir* FDevoirs;
    TIndexComparaison_* FIndexDevoir;
    TIndexComparaison_* FIndexRessourcePeriode;
    TIndexComparaison_* FIndexCalendrier;
    TIndexComparaison_* FIndexPeriode;
};

class TXiNoteDEleve : public TXiClientServeur<TypeNoteDEleve> {
    ZV_CLASSE(TXiNoteDEleve, TXiClientServeur<TypeNoteDEleve>)
public:
    // AEleves: the student table.
    TXiNoteDEleve(TXiDevoir* ADevoirs, TXiClientServeur_* AEleves);
    void DeclarerReferences() override;

    uint32_t NoteDeDevoirEtEleve(uint32_t ADevoir, uint32_t AEleve) const;
    // NoteIndefinie when the student has no grade record in the assignment.
    TypeNote NoteDEleveAuDevoir(uint32_t ADevoir, uint32_t AEleve) const;
    // Ordered by student.
    TCardinalDynArray NotesDeDevoir(uint32_t ADevoir) const {
        return NumerosDeCle(FIndexDevoirEleve, &TypeNoteDEleve::NumeroDevoir, ADevoir);
    }
    // Ordered by assignment.
    TCardinalDynArray NotesDEleve(uint32_t AEleve) const {
        return NumerosDeCle(FIndexEleveDevoir, &TypeNoteDEleve::NumeroEleve, AEleve);
    }
    TCardinalDynArray ElevesDeDevoir(uint32_t ADevoir) const {
        return ChampsDeNumeros(*this, NotesDeDevoir(ADevoir), &TypeNoteDEleve::NumeroEleve);
    }
    TCardinalDynArray DevoirsDEleve(uint32_t AEleve) const {
        return ChampsDeNumeros(*this, NotesDEleve(AEleve), &TypeNoteDEleve::NumeroDevoir);
    }
    TXiDevoir* XiDevoirs() const noexcept { return FDevoirs; }
    TXiClientServeur_* XiEleves() const noexcept { return FEleves; }

private:
    TXiDevoir* FDevoirs;
    TXiClientServeur_* FEleves;
    TIndexComparaison_* FIndexDevoirEleve;
    TIndexComparaison_* FIndexEleveDevoir;
};

class TXiAppreciation : public TXiClientServeur<TypeAppreciation> {
    ZV_CLASSE(TXiAppreciation, TXiClientServeur<TypeAppreciation>)
public:
    TXiAppreciation(TXiClientServeur_* AEleves, TXiRelationPeriodeNotationServiceNotation* APeriodesServices);
    void DeclarerReferences() override;

    uint32_t AppreciationDe(uint32_t AEleve, uint32_t ARelationPeriodeService) const;
    TCardinalDynArray AppreciationsDEleve(uint32_t AEleve) const {
        return NumerosDeCle(FIndexEleveRelation, &TypeAppreciation::NumeroEleve, AEleve);
    }
    TCardinalDynArray AppreciationsDeRelation(uint32_t ARelationPeriodeService) const {
        return NumerosDeCle(FIndexRelation, &TypeAppreciation::NumeroRelationPeriodeNotationServiceNotation,
                            ARelationPeriodeService);
    }
    TXiClientServeur_* XiEleves() const noexcept { return FEleves; }
    TXiRelationPeriodeNotationServiceNotation* XiPeriodesServices() const noexcept { return FPeriodesServices; }

private:
    TXiClientServeur_* FEleves;
    TXiRelationPeriodeNotationServiceNotation* FPeriodesServices;
    TIndexComparaison_* FIndexEleveRelation;
    TIndexComparaison_* FIndexRelation;
};

class TXiDecision : public TXiClientServeur<TypeDecision> {
    ZV_CLASSE(TXiDecision, TXiClientServeur<TypeDecision>)
public:
    TXiDecision();
    // The decision with exactly that name.
    uint32_t DecisionDeLibelle(const QString& ALibelle) const;
    QString LibelleDeDecision(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeDecision::Libelle); }

private:
    TIndexComparaison_* FIndexLibelle;
};

class TXiRelationEleveRessourcePeriodeNotation : public TXiClientServeur<TypeRelationEleveRessourcePeriodeNotation> {
    ZV_CLASSE(TXiRelationEleveRessourcePeriodeNotation, TXiClientServeur<TypeRelationEleveRessourcePeriodeNotation>)
public:
    TXiRelationEleveRessourcePeriodeNotation(TXiDecision* ADecisions, const IRessourcesNotation* ARessources,
                                             TXiPeriodeNotation* APeriodes, TXiClientServeur_* AEleves);
    void DeclarerReferences() override;

    uint32_t RelationDe(uint32_t AEleve, uint32_t ARessource, uint32_t APeriode) const;
    TCardinalDynArray RelationsDEleve(uint32_t AEleve) const {
        return NumerosDeCle(FIndexEleveRessourcePeriode, &TypeRelationEleveRessourcePeriodeNotation::NumeroEleve, AEleve);
    }
    TCardinalDynArray RelationsDePeriode(uint32_t APeriode) const {
        return NumerosDeCle(FIndexPeriode, &TypeRelationEleveRessourcePeriodeNotation::NumeroPeriodeNotation, APeriode);
    }
    TCardinalDynArray RelationsDeRessource(uint32_t ARessource) const {
        return NumerosDeCle(FIndexRessource, &TypeRelationEleveRessourcePeriodeNotation::NumeroRessource, ARessource);
    }
    QString ObservationGeneraleDeRelation(uint32_t ARelation) const {
        return ChampDeNumero(*this, ARelation, &TypeRelationEleveRessourcePeriodeNotation::ObservationGenerale);
    }
    uint32_t DecisionDeRelation(uint32_t ARelation) const {
        return ChampDeNumero(*this, ARelation, &TypeRelationEleveRessourcePeriodeNotation::NumeroDecision);
    }
    uint32_t PeriodeDeRelation(uint32_t ARelation) const {
        return ChampDeNumero(*this, ARelation, &TypeRelationEleveRessourcePeriodeNotation::NumeroPeriodeNotation);
    }
    // NoteIndefinie for a missing record or no correction.
    TypeNote CorrectionDeRelation(uint32_t ARelation) const;
    TXiDecision* XiDecisions() const noexcept { return FDecisions; }
    const IRessourcesNotation* Ressources() const noexcept { return FRessources; }
    TXiPeriodeNotation* XiPeriodes() const noexcept { return FPeriodes; }
    TXiClientServeur_* XiEleves() const noexcept { return FEleves; }

private:
    TXiDecision* FDecisions;
    const IRessourcesNotation* FRessources;
    TXiPeriodeNotation* FPeriodes;
    TXiClientServeur_* FEleves;
    TIndexComparaison_* FIndexEleveRessourcePeriode;
    TIndexComparaison_* FIndexDecision;
    TIndexComparaison_* FIndexPeriode;
    TIndexComparaison_* FIndexRessource;
};

} // namespace zv
