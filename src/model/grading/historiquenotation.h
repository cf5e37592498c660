#pragma once
// The frozen grading of earlier years: calendars, periods, students and promotions, services and
// modules, students' memberships of promotions and their averages, and the links between them.
// A student or promotion is named by a kind and a number (TypeGenreTableHistorique): a record of
// the current tables or a frozen copy in the history's own.

#include "model/grading/xinotation.h"
#include "foundation/time/datetime.h"

#include <QtCore/QString>

namespace zv {

class TParametresNotation;

enum class TypeGenreTableHistorique : uint8_t { TH_Eleve, TH_EleveHistorique, TH_Promo, TH_PromoHistorique };
ZV_ENUMERATION(TypeGenreTableHistorique, TH_Eleve, TH_PromoHistorique)

struct TypeCalendrierNotationHistorique {
    uint32_t Ident = 0;
    int32_t Annee = 0;
    QString Libelle;
};
ZV_ARTICLE(TypeCalendrierNotationHistorique, ZV_CHAMP(Ident), ZV_CHAMP(Annee), ZV_CHAMP(Libelle))

struct TypeEleveHistorique {
    uint32_t Ident = 0;
    QString Nom;
    QString NomJF;
    QString Prenom;
    TDateTime DateNaissance;
    QString NumeroNational;
};
ZV_ARTICLE(TypeEleveHistorique, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(NomJF), ZV_CHAMP(Prenom),
           ZV_CHAMP(DateNaissance), ZV_CHAMP(NumeroNational))

struct TypeRessourceHistorique {
    uint32_t Ident = 0;
    TypeGenreRessource Genre = TypeGenreRessource::Professeur;
    QString Code;
    QString Nom;
    QString Prenom;
    bool ECTSAttributionParModule = false;
    bool ECTSAvecRattrapage = false;
    TypeNote ECTSNoteSeuilRattrapage = 0;
};
ZV_ARTICLE(TypeRessourceHistorique, ZV_CHAMP(Ident), ZV_CHAMP(Genre), ZV_CHAMP(Code), ZV_CHAMP(Nom), ZV_CHAMP(Prenom),
           ZV_CHAMP(ECTSAttributionParModule), ZV_CHAMP(ECTSAvecRattrapage), ZV_CHAMP(ECTSNoteSeuilRattrapage))

struct TypeServiceNotationHistorique {
    uint32_t Ident = 0;
    QString LibelleMatiere;
    bool Facultatif = false;
    TypeNote Coefficient = 0;
    TypeNote MoyenneEliminatoireECTS = 0;
    int32_t NombrePointsECTS = 0;
    TypeNote MoyenneSeuilECTS = 0;
};
ZV_ARTICLE(TypeServiceNotationHistorique, ZV_CHAMP(Ident), ZV_CHAMP(LibelleMatiere), ZV_CHAMP(Facultatif),
           ZV_CHAMP(Coefficient), ZV_CHAMP(MoyenneEliminatoireECTS), ZV_CHAMP(NombrePointsECTS),
           ZV_CHAMP(MoyenneSeuilECTS))

struct TypeModuleNotationHistorique {
    uint32_t Ident = 0;
    int32_t Annee = 0;
    QString Libelle;
    TypeGenreTableHistorique GenreRessourceHistorique = TypeGenreTableHistorique::TH_Eleve;
    uint32_t NumeroRessource = 0;
    TypeNote Coefficient = 0;
    uint32_t Ordre = 0;
    int32_t NombrePointsECTS = 0;
    TypeNote MoyenneSeuilECTS = 0;
};
ZV_ARTICLE(TypeModuleNotationHistorique, ZV_CHAMP(Ident), ZV_CHAMP(Annee), ZV_CHAMP(Libelle),
           ZV_CHAMP(GenreRessourceHistorique), ZV_CHAMP(NumeroRessource), ZV_CHAMP(Coefficient), ZV_CHAMP(Ordre),
           ZV_CHAMP(NombrePointsECTS), ZV_CHAMP(MoyenneSeuilECTS))

struct TypePeriodeNotationHistorique {
    uint32_t Ident = 0;
    int32_t Annee = 0;
    QString Libelle;
    uint32_t NumeroCalendrierNotationHistorique = 0;
    TDateTime DateDebut;
};
ZV_ARTICLE(TypePeriodeNotationHistorique, ZV_CHAMP(Ident), ZV_CHAMP(Annee), ZV_CHAMP(Libelle),
           ZV_CHAMP(NumeroCalendrierNotationHistorique), ZV_CHAMP(DateDebut))

struct TypeRelationHistoriqueRessourceEleve {
    uint32_t Ident = 0;
    int32_t Annee = 0;
    TypeGenreTableHistorique GenreRessourceHistorique = TypeGenreTableHistorique::TH_Eleve;
    uint32_t NumeroRessource = 0;
    TypeGenreTableHistorique GenreEleveHistorique = TypeGenreTableHistorique::TH_Eleve;
    uint32_t NumeroEleve = 0;
};
ZV_ARTICLE(TypeRelationHistoriqueRessourceEleve, ZV_CHAMP(Ident), ZV_CHAMP(Annee), ZV_CHAMP(GenreRessourceHistorique),
           ZV_CHAMP(NumeroRessource), ZV_CHAMP(GenreEleveHistorique), ZV_CHAMP(NumeroEleve))

struct TypeMoyenneHistorique {
    uint32_t Ident = 0;
    int32_t Annee = 0;
    TypeNote Moyenne = 0;
    uint32_t NumeroServiceNotationHistorique = 0;
    uint32_t NumeroPeriodeNotationHistorique = 0;
    uint32_t NumeroRelationHistoriqueRessourceEleve = 0;
};
ZV_ARTICLE(TypeMoyenneHistorique, ZV_CHAMP(Ident), ZV_CHAMP(Annee), ZV_CHAMP(Moyenne),
           ZV_CHAMP(NumeroServiceNotationHistorique), ZV_CHAMP(NumeroPeriodeNotationHistorique),
           ZV_CHAMP(NumeroRelationHistoriqueRessourceEleve))

struct TypeRelationHistoriquePeriodeNotationModuleNotation {
    uint32_t Ident = 0;
    int32_t Annee = 0;
    uint32_t NumeroModuleNotationHistorique = 0;
    uint32_t NumeroPeriodeNotationHistorique = 0;
    uint32_t NumeroCalendrierNotationHistorique = 0;
    TypeArrondiNote ArrondiEleve = TypeArrondiNote::PasDArrondi;
    TypeArrondiNote ArrondiGeneral = TypeArrondiNote::PasDArrondi;
};
ZV_ARTICLE(TypeRelationHistoriquePeriodeNotationModuleNotation, ZV_CHAMP(Ident), ZV_CHAMP(Annee),
           ZV_CHAMP(NumeroModuleNotationHistorique), ZV_CHAMP(NumeroPeriodeNotationHistorique),
           ZV_CHAMP(NumeroCalendrierNotationHistorique), ZV_CHAMP(ArrondiEleve), ZV_CHAMP(ArrondiGeneral))

struct TypeRelationHistoriquePeriodeNotationServiceNotation {
    uint32_t Ident = 0;
    uint32_t NumeroServiceNotationHistorique = 0;
    uint32_t NumeroPeriodeNotationHistorique = 0;
    uint32_t NumeroCalendrierNotationHistorique = 0;
};
ZV_ARTICLE(TypeRelationHistoriquePeriodeNotationServiceNotation, ZV_CHAMP(Ident),
           ZV_CHAMP(NumeroServiceNotationHistorique), ZV_CHAMP(NumeroPeriodeNotationHistorique),
           ZV_CHAMP(NumeroCalendrierNotationHistorique))

struct TypeRelationHistoriqueRessourcePeriodeNotation {
    uint32_t Ident = 0;
    TypeGenreTableHistorique GenreRessourceHistorique = TypeGenreTableHistorique::TH_Eleve;
    uint32_t NumeroRessource = 0;
    uint32_t NumeroPeriodeNotationHistorique = 0;
    uint32_t NumeroCalendrierNotationHistorique = 0;
    TypeNote Coefficient = 0;
    TypeArrondiNote Arrondi = TypeArrondiNote::PasDArrondi;
};
ZV_ARTICLE(TypeRelationHistoriqueRessourcePeriodeNotation, ZV_CHAMP(Ident), ZV_CHAMP(GenreRessourceHistorique),
           ZV_CHAMP(NumeroRessource), ZV_CHAMP(NumeroPeriodeNotationHistorique),
           ZV_CHAMP(NumeroCalendrierNotationHistorique), ZV_CHAMP(Coefficient), ZV_CHAMP(Arrondi))

struct TypeRelationHistoriqueServiceNotationModuleNotation {
    uint32_t Ident = 0;
    uint32_t NumeroServiceNotationHistorique = 0;
    uint32_t NumeroModuleNotationHistorique = 0;
    uint32_t Ordre = 0;
};
ZV_ARTICLE(TypeRelationHistoriqueServiceNotationModuleNotation, ZV_CHAMP(Ident),
           ZV_CHAMP(NumeroServiceNotationHistorique), ZV_CHAMP(NumeroModuleNotationHistorique), ZV_CHAMP(Ordre))

class TXiCalendrierNotationHistorique : public TXiClientServeur<TypeCalendrierNotationHistorique> {
    ZV_CLASSE(TXiCalendrierNotationHistorique, TXiClientServeur<TypeCalendrierNotationHistorique>)
public:
    TXiCalendrierNotationHistorique();
    // By name.
    TCardinalDynArray CalendriersDeAnnee(int32_t AAnnee) const {
        return NumerosDeCle(FIndexAnneeLibelle, &TypeCalendrierNotationHistorique::Annee, AAnnee);
    }

private:
    TIndexComparaison_* FIndexAnneeLibelle;
};

class TXiEleveHistorique : public TXiClientServeur<TypeEleveHistorique> {
    ZV_CLASSE(TXiEleveHistorique, TXiClientServeur<TypeEleveHistorique>)
public:
    TXiEleveHistorique();
};

class TXiRessourceHistorique : public TXiClientServeur<TypeRessourceHistorique> {
    ZV_CLASSE(TXiRessourceHistorique, TXiClientServeur<TypeRessourceHistorique>)
public:
    TXiRessourceHistorique();
    // Classe for a missing resource.
    TypeGenreRessource GenreDeRessourceHistorique(uint32_t ANumero) const;
    bool ECTSAttributionParModuleDeRessource(uint32_t ANumero) const;
    bool ECTSAvecRattrapageDeRessource(uint32_t ANumero) const;
    // NoteIndefinie for a missing resource.
    TypeNote ECTSNoteSeuilRattrapageDeRessource(uint32_t ANumero) const;
    QString NomDeRessourceHistorique(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeRessourceHistorique::Nom);
    }
    // By name, first name, code.
    TCardinalDynArray RessourcesHistoriquesDeGenre(TypeGenreRessource AGenre) const {
        return NumerosDeCle(FIndexGenre, &TypeRessourceHistorique::Genre, AGenre);
    }

private:
    TIndexComparaison_* FIndexGenre;
};

class TXiServiceNotationHistorique : public TXiClientServeur<TypeServiceNotationHistorique> {
    ZV_CLASSE(TXiServiceNotationHistorique, TXiClientServeur<TypeServiceNotationHistorique>)
public:
    TXiServiceNotationHistorique();
    // 256 for a missing service.
    TypeNote CoefficientDeService(uint32_t ANumero) const;
    bool EstFacultatif(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeServiceNotationHistorique::Facultatif);
    }
    // NoteIndefinie for a missing service.
    TypeNote MoyenneEliminatoireECTSDeService(uint32_t ANumero) const;
    int32_t NombrePointsECTSDeService(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeServiceNotationHistorique::NombrePointsECTS);
    }
    // NoteIndefinie for a missing service.
    TypeNote MoyenneSeuilECTSDeService(uint32_t ANumero) const;
    QString LibelleMatiereDeService(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeServiceNotationHistorique::LibelleMatiere);
    }

private:
    TIndexComparaison_* FIndexLibelle;
};

class TXiModuleNotationHistorique : public TXiClientServeur<TypeModuleNotationHistorique> {
    ZV_CLASSE(TXiModuleNotationHistorique, TXiClientServeur<TypeModuleNotationHistorique>)
public:
    // The resources are reached through the kind association of the database.
    TXiModuleNotationHistorique();
    void DeclarerReferences() override;

    TCardinalDynArray ModulesDeRessource(uint32_t ARessource, TypeGenreTableHistorique AGenre) const;
    TCardinalDynArray ModulesDeAnnee(int32_t AAnnee) const {
        return NumerosDeCle(FIndexAnneeLibelle, &TypeModuleNotationHistorique::Annee, AAnnee);
    }
    // By name.
    TCardinalDynArray ModulesDeRessourcePourAnnee(int32_t AAnnee, uint32_t ARessource,
                                                  TypeGenreTableHistorique AGenre) const;
    int32_t AnneeDeModule(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeModuleNotationHistorique::Annee); }
    // 256 for a missing module.
    TypeNote CoefficientDeModule(uint32_t ANumero) const;
    int32_t NombrePointsECTSDeModule(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeModuleNotationHistorique::NombrePointsECTS);
    }
    TypeNote MoyenneSeuilECTSDeModule(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeModuleNotationHistorique::MoyenneSeuilECTS);
    }

private:
    TIndexComparaison_* FIndexAnneeOrdre;
    TIndexComparaison_* FIndexAnneeLibelle;
    TIndexComparaison_* FIndexRessource;
};

class TXiPeriodeNotationHistorique : public TXiClientServeur<TypePeriodeNotationHistorique> {
    ZV_CLASSE(TXiPeriodeNotationHistorique, TXiClientServeur<TypePeriodeNotationHistorique>)
public:
    explicit TXiPeriodeNotationHistorique(TXiCalendrierNotationHistorique* ACalendriers);
    void DeclarerReferences() override;

    // By start date, then name.
    TCardinalDynArray PeriodesDeCalendrier(uint32_t ACalendrier) const {
        return NumerosDeCle(FIndexCalendrier, &TypePeriodeNotationHistorique::NumeroCalendrierNotationHistorique, ACalendrier);
    }
    int32_t AnneeDePeriode(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypePeriodeNotationHistorique::Annee); }
    uint32_t CalendrierDePeriode(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypePeriodeNotationHistorique::NumeroCalendrierNotationHistorique);
    }
    TXiCalendrierNotationHistorique* XiCalendriers() const noexcept { return FCalendriers; }

private:
    TXiCalendrierNotationHistorique* FCalendriers;
    TIndexComparaison_* FIndexAnneeLibelle;
    TIndexComparaison_* FIndexCalendrier;
};

class TXiRelationHistoriqueRessourceEleve : public TXiClientServeur<TypeRelationHistoriqueRessourceEleve> {
    ZV_CLASSE(TXiRelationHistoriqueRessourceEleve, TXiClientServeur<TypeRelationHistoriqueRessourceEleve>)
public:
    // The students and resources are reached through the kind association of the database.
    TXiRelationHistoriqueRessourceEleve();
    void DeclarerReferences() override;

    uint32_t RelationDe(int32_t AAnnee, TypeGenreTableHistorique AGenrePromo, uint32_t APromo,
                        TypeGenreTableHistorique AGenreEleve, uint32_t AEleve) const;
    TCardinalDynArray RelationsDeEleve(uint32_t AEleve, TypeGenreTableHistorique AGenre) const;
    TCardinalDynArray RelationsDeRessource(uint32_t APromo, TypeGenreTableHistorique AGenre) const;
    TCardinalDynArray RelationsDeAnnee(int32_t AAnnee) const {
        return NumerosDeCle(FIndexUnique, &TypeRelationHistoriqueRessourceEleve::Annee, AAnnee);
    }
    TCardinalDynArray RelationsDeRessourcePourAnnee(int32_t AAnnee, uint32_t APromo, TypeGenreTableHistorique AGenre) const;
    int32_t AnneeDeRelation(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeRelationHistoriqueRessourceEleve::Annee);
    }
    TypeEnsembleInteger AnneesDeEleve(uint32_t AEleve, TypeGenreTableHistorique AGenre) const;
    TypeEnsembleInteger AnneesDeRessource(uint32_t APromo, TypeGenreTableHistorique AGenre) const;
    TypeEnsembleCardinal RessourcesDeEleve(int32_t AAnnee, uint32_t AEleve, TypeGenreTableHistorique AGenreEleve,
                                           TypeGenreTableHistorique AGenrePromo) const;
    TypeEnsembleCardinal ElevesDeRessource(int32_t AAnnee, uint32_t APromo, TypeGenreTableHistorique AGenrePromo,
                                           TypeGenreTableHistorique AGenreEleve) const;

private:
    TypeEnsembleInteger Annees(const TCardinalDynArray& ARelations) const;

    TIndexComparaison_* FIndexUnique;
    TIndexComparaison_* FIndexEleve;
    TIndexComparaison_* FIndexRessource;
};

class TXiMoyenneHistorique : public TXiClientServeur<TypeMoyenneHistorique> {
    ZV_CLASSE(TXiMoyenneHistorique, TXiClientServeur<TypeMoyenneHistorique>)
public:
    TXiMoyenneHistorique(TXiPeriodeNotationHistorique* APeriodes, TXiRelationHistoriqueRessourceEleve* ARelations,
                         TXiServiceNotationHistorique* AServices);
    void DeclarerReferences() override;

    uint32_t MoyenneDe(int32_t AAnnee, uint32_t AService, uint32_t APeriode, uint32_t ARelation) const;
    TCardinalDynArray MoyennesDePeriode(uint32_t APeriode) const {
        return NumerosDeCle(FIndexPeriode, &TypeMoyenneHistorique::NumeroPeriodeNotationHistorique, APeriode);
    }
    TCardinalDynArray MoyennesDeRelation(uint32_t ARelation) const {
        return NumerosDeCle(FIndexRelation, &TypeMoyenneHistorique::NumeroRelationHistoriqueRessourceEleve, ARelation);
    }
    TCardinalDynArray MoyennesDeService(uint32_t AService) const {
        return NumerosDeCle(FIndexService, &TypeMoyenneHistorique::NumeroServiceNotationHistorique, AService);
    }
    TCardinalDynArray MoyennesDeAnnee(int32_t AAnnee) const {
        return NumerosDeCle(FIndexUnique, &TypeMoyenneHistorique::Annee, AAnnee);
    }
    // NoteIndefinie when there is no such average.
    TypeNote ValeurMoyenne(int32_t AAnnee, uint32_t AService, uint32_t APeriode, uint32_t ARelation) const;
    TypeNote ValeurMoyenneDeEleve(int32_t AAnnee, uint32_t AService, uint32_t APeriode, uint32_t AEleve,
                                  TypeGenreTableHistorique AGenreEleve, uint32_t APromo,
                                  TypeGenreTableHistorique AGenrePromo) const;
    TXiPeriodeNotationHistorique* XiPeriodes() const noexcept { return FPeriodes; }
    TXiRelationHistoriqueRessourceEleve* XiRelations() const noexcept { return FRelations; }
    TXiServiceNotationHistorique* XiServices() const noexcept { return FServices; }

private:
    TXiPeriodeNotationHistorique* FPeriodes;
    TXiRelationHistoriqueRessourceEleve* FRelations;
    TXiServiceNotationHistorique* FServices;
    TIndexComparaison_* FIndexUnique;
    TIndexComparaison_* FIndexPeriode;
    TIndexComparaison_* FIndexRelation;
    TIndexComparaison_* FIndexService;
};

class TXiRelationHistoriquePeriodeNotationModuleNotation
    : public TXiClientServeur<TypeRelationHistoriquePeriodeNotationModuleNotation> {
    ZV_CLASSE(TXiRelationHistoriquePeriodeNotationModuleNotation,
              TXiClientServeur<TypeRelationHistoriquePeriodeNotationModuleNotation>)
public:
    TXiRelationHistoriquePeriodeNotationModuleNotation(TXiCalendrierNotationHistorique* ACalendriers,
                                                       TXiModuleNotationHistorique* AModules,
                                                       TXiPeriodeNotationHistorique* APeriodes);
    void DeclarerReferences() override;

    uint32_t RelationDe(uint32_t APeriode, uint32_t AModule) const;
    TCardinalDynArray RelationsDeModule(uint32_t AModule) const {
        return NumerosDeCle(FIndexModule, &TypeRelationHistoriquePeriodeNotationModuleNotation::NumeroModuleNotationHistorique,
                            AModule);
    }
    // By module.
    TCardinalDynArray RelationsDePeriode(uint32_t APeriode) const {
        return NumerosDeCle(FIndexUnique, &TypeRelationHistoriquePeriodeNotationModuleNotation::NumeroPeriodeNotationHistorique,
                            APeriode);
    }
    TypeArrondiNote ArrondiGeneralDe(uint32_t APeriode, uint32_t AModule) const;
    TXiCalendrierNotationHistorique* XiCalendriers() const noexcept { return FCalendriers; }
    TXiModuleNotationHistorique* XiModules() const noexcept { return FModules; }
    TXiPeriodeNotationHistorique* XiPeriodes() const noexcept { return FPeriodes; }

private:
    TXiCalendrierNotationHistorique* FCalendriers;
    TXiModuleNotationHistorique* FModules;
    TXiPeriodeNotationHistorique* FPeriodes;
    TIndexComparaison_* FIndexUnique;
    TIndexComparaison_* FIndexCalendrier;
    TIndexComparaison_* FIndexModule;
};

class TXiRelationHistoriquePeriodeNotationServiceNotation
    : public TXiClientServeur<TypeRelationHistoriquePeriodeNotationServiceNotation> {
    ZV_CLASSE(TXiRelationHistoriquePeriodeNotationServiceNotation,
              TXiClientServeur<TypeRelationHistoriquePeriodeNotationServiceNotation>)
public:
    TXiRelationHistoriquePeriodeNotationServiceNotation(TXiCalendrierNotationHistorique* ACalendriers,
                                                        TXiPeriodeNotationHistorique* APeriodes,
                                                        TXiServiceNotationHistorique* AServices);
    void DeclarerReferences() override;

    uint32_t RelationDe(uint32_t APeriode, uint32_t AService) const;
    // By service.
    TCardinalDynArray RelationsDePeriode(uint32_t APeriode) const {
        return NumerosDeCle(FIndexUnique, &TypeRelationHistoriquePeriodeNotationServiceNotation::NumeroPeriodeNotationHistorique,
                            APeriode);
    }
    TCardinalDynArray RelationsDeService(uint32_t AService) const {
        return NumerosDeCle(FIndexService,
                            &TypeRelationHistoriquePeriodeNotationServiceNotation::NumeroServiceNotationHistorique, AService);
    }
    TCardinalDynArray PeriodesDeService(uint32_t AService) const {
        return ChampsDeNumeros(*this, RelationsDeService(AService),
                               &TypeRelationHistoriquePeriodeNotationServiceNotation::NumeroPeriodeNotationHistorique);
    }
    TXiCalendrierNotationHistorique* XiCalendriers() const noexcept { return FCalendriers; }
    TXiPeriodeNotationHistorique* XiPeriodes() const noexcept { return FPeriodes; }
    TXiServiceNotationHistorique* XiServices() const noexcept { return FServices; }

private:
    TXiCalendrierNotationHistorique* FCalendriers;
    TXiPeriodeNotationHistorique* FPeriodes;
    TXiServiceNotationHistorique* FServices;
    TIndexComparaison_* FIndexUnique;
    TIndexComparaison_* FIndexCalendrier;
    TIndexComparaison_* FIndexService;
};

class TXiRelationHistoriqueRessourcePeriodeNotation
    : public TXiClientServeur<TypeRelationHistoriqueRessourcePeriodeNotation> {
    ZV_CLASSE(TXiRelationHistoriqueRessourcePeriodeNotation,
              TXiClientServeur<TypeRelationHistoriqueRessourcePeriodeNotation>)
public:
    TXiRelationHistoriqueRessourcePeriodeNotation(TXiCalendrierNotationHistorique* ACalendriers,
                                                  TXiPeriodeNotationHistorique* APeriodes,
                                                  const IRessourcesNotation* ARessources,
                                                  TXiRessourceHistorique* ARessourcesHistoriques);
    void DeclarerReferences() override;

    uint32_t RelationDe(TypeGenreTableHistorique AGenre, uint32_t APromo, uint32_t APeriode) const;
    TCardinalDynArray RelationsDePeriode(uint32_t APeriode) const {
        return NumerosDeCle(FIndexPeriode, &TypeRelationHistoriqueRessourcePeriodeNotation::NumeroPeriodeNotationHistorique,
                            APeriode);
    }
    // By period.
    TCardinalDynArray RelationsDeRessource(uint32_t APromo, TypeGenreTableHistorique AGenre) const;
    TypeArrondiNote ArrondiDe(uint32_t APromo, TypeGenreTableHistorique AGenre, uint32_t APeriode) const;
    // 256 without relation.
    TypeNote CoefficientDe(uint32_t APromo, TypeGenreTableHistorique AGenre, uint32_t APeriode) const;
    // Empty unless the promotion is a class.
    TypeEnsembleCardinal PeriodesDeRessource(uint32_t APromo, TypeGenreTableHistorique AGenre) const;
    TypeEnsembleCardinal PeriodesDeRessourcePourAnnee(int32_t AAnnee, uint32_t APromo,
                                                      TypeGenreTableHistorique AGenre) const;
    TXiCalendrierNotationHistorique* XiCalendriers() const noexcept { return FCalendriers; }
    TXiPeriodeNotationHistorique* XiPeriodes() const noexcept { return FPeriodes; }

private:
    TXiCalendrierNotationHistorique* FCalendriers;
    TXiPeriodeNotationHistorique* FPeriodes;
    const IRessourcesNotation* FRessources;
    TXiRessourceHistorique* FRessourcesHistoriques;
    TIndexComparaison_* FIndexUnique;
    TIndexComparaison_* FIndexRessourceCalendrier;
    TIndexComparaison_* FIndexCalendrier;
    TIndexComparaison_* FIndexPeriode;
};

class TXiRelationHistoriqueServiceNotationModuleNotation
    : public TXiClientServeur<TypeRelationHistoriqueServiceNotationModuleNotation> {
    ZV_CLASSE(TXiRelationHistoriqueServiceNotationModuleNotation,
              TXiClientServeur<TypeRelationHistoriqueServiceNotationModuleNotation>)
public:
    TXiRelationHistoriqueServiceNotationModuleNotation(TXiModuleNotationHistorique* AModules,
                                                       TXiServiceNotationHistorique* AServices);
    void DeclarerReferences() override;

    uint32_t RelationDe(uint32_t AService, uint32_t AModule) const;
    // By position.
    TCardinalDynArray RelationsDeModule(uint32_t AModule) const {
        return NumerosDeCle(FIndexModuleOrdre, &TypeRelationHistoriqueServiceNotationModuleNotation::NumeroModuleNotationHistorique,
                            AModule);
    }
    // By module.
    TCardinalDynArray RelationsDeService(uint32_t AService) const {
        return NumerosDeCle(FIndexServiceModule,
                            &TypeRelationHistoriqueServiceNotationModuleNotation::NumeroServiceNotationHistorique, AService);
    }
    TCardinalDynArray ModulesDeService(uint32_t AService) const {
        return ChampsDeNumeros(*this, RelationsDeService(AService),
                               &TypeRelationHistoriqueServiceNotationModuleNotation::NumeroModuleNotationHistorique);
    }
    TCardinalDynArray ServicesDeModule(uint32_t AModule) const {
        return ChampsDeNumeros(*this, RelationsDeModule(AModule),
                               &TypeRelationHistoriqueServiceNotationModuleNotation::NumeroServiceNotationHistorique);
    }
    // 0xFFFFFFFF when the service is not in the module.
    uint32_t OrdreDe(uint32_t AModule, uint32_t AService) const;
    TXiModuleNotationHistorique* XiModules() const noexcept { return FModules; }
    TXiServiceNotationHistorique* XiServices() const noexcept { return FServices; }

private:
    TXiModuleNotationHistorique* FModules;
    TXiServiceNotationHistorique* FServices;
    TIndexComparaison_* FIndexModuleOrdre;
    TIndexComparaison_* FIndexServiceModule;
};

} // namespace zv
