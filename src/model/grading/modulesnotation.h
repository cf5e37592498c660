#pragma once
// Grading modules of a promotion, the services placed in them, the settings of a service and of a
// module in each grading period, and the students' bonuses.

#include "model/grading/calendriersnotation.h"
#include "model/grading/servicesnotation.h"

namespace zv {

struct TypeModuleNotation {
    uint32_t Ident = 0;
    QString Libelle;
    uint32_t NumeroRessource = 0;
    TypeNote Coefficient = 0;
    uint32_t Ordre = 0;
    int32_t NombrePointsECTS = 0;
    TypeNote MoyenneSeuilECTS = 0;
};
ZV_ARTICLE(TypeModuleNotation, ZV_CHAMP(Ident), ZV_CHAMP(Libelle), ZV_CHAMP(NumeroRessource), ZV_CHAMP(Coefficient),
           ZV_CHAMP(Ordre), ZV_CHAMP(NombrePointsECTS), ZV_CHAMP(MoyenneSeuilECTS))

struct TypeRelationServiceNotationModuleNotation {
    uint32_t Ident = 0;
    uint32_t NumeroServiceNotation = 0;
    uint32_t NumeroModuleNotation = 0;
    uint32_t NumeroServicePere = 0; // 0: the top level of the module
    uint32_t Ordre = 0;
};
ZV_ARTICLE(TypeRelationServiceNotationModuleNotation, ZV_CHAMP(Ident), ZV_CHAMP(NumeroServiceNotation),
           ZV_CHAMP(NumeroModuleNotation), ZV_CHAMP(NumeroServicePere), ZV_CHAMP(Ordre))

struct TypeRelationPeriodeNotationServiceNotation {
    uint32_t Ident = 0;
    uint32_t NumeroServiceNotation = 0;
    uint32_t NumeroPeriodeNotation = 0;
    uint32_t NumeroCalendrierNotation = 0;
    bool PeriodeActive = false;
    bool MoyenneParSousMatiere = false;
    bool AvecBonus = false;
    TypeNote CoefficientService = 0;
    TypeNote CoefficientNoteBasse = 0;
    TypeNote CoefficientNoteHaute = 0;
    TypeArrondiNote Arrondi = TypeArrondiNote::PasDArrondi;
    TypeArrondiNote ArrondiMoyClasseGroupe = TypeArrondiNote::PasDArrondi;
};
ZV_ARTICLE(TypeRelationPeriodeNotationServiceNotation, ZV_CHAMP(Ident), ZV_CHAMP(NumeroServiceNotation),
           ZV_CHAMP(NumeroPeriodeNotation), ZV_CHAMP(NumeroCalendrierNotation), ZV_CHAMP(PeriodeActive),
           ZV_CHAMP(MoyenneParSousMatiere), ZV_CHAMP(AvecBonus), ZV_CHAMP(CoefficientService),
           ZV_CHAMP(CoefficientNoteBasse), ZV_CHAMP(CoefficientNoteHaute), ZV_CHAMP(Arrondi),
           ZV_CHAMP(ArrondiMoyClasseGroupe))

struct TypeRelationPeriodeNotationModuleNotation {
    uint32_t Ident = 0;
    uint32_t NumeroModuleNotation = 0;
    uint32_t NumeroPeriodeNotation = 0;
    uint32_t NumeroCalendrierNotation = 0;
    TypeArrondiNote ArrondiEleve = TypeArrondiNote::PasDArrondi;
    TypeArrondiNote ArrondiGeneral = TypeArrondiNote::PasDArrondi;
};
ZV_ARTICLE(TypeRelationPeriodeNotationModuleNotation, ZV_CHAMP(Ident), ZV_CHAMP(NumeroModuleNotation),
           ZV_CHAMP(NumeroPeriodeNotation), ZV_CHAMP(NumeroCalendrierNotation), ZV_CHAMP(ArrondiEleve),
           ZV_CHAMP(ArrondiGeneral))

struct TypeRelationEleveServiceNotation {
    uint32_t Ident = 0;
    uint32_t NumeroEleve = 0;
    uint32_t NumeroRelationPeriodeNotationService = 0;
    TypeNote Bonus = 0;
};
ZV_ARTICLE(TypeRelationEleveServiceNotation, ZV_CHAMP(Ident), ZV_CHAMP(NumeroEleve),
           ZV_CHAMP(NumeroRelationPeriodeNotationService), ZV_CHAMP(Bonus))

class TXiModuleNotation : public TXiClientServeur<TypeModuleNotation> {
    ZV_CLASSE(TXiModuleNotation, TXiClientServeur<TypeModuleNotation>)
public:
    TXiModuleNotation(const TParametresNotation* AParametres, const IRessourcesNotation* ARessources);
    void DeclarerReferences() override;
    // Coefficient 1.00, credits earned from half the scale.
    void InitialiserArticle(TypeModuleNotation& AArticle) override;

    // The module of that resource with exactly that name.
    uint32_t ModuleDeRessourceEtLibelle(uint32_t ARessource, const QString& ALibelle) const;
    // Ordered by name.
    TCardinalDynArray ModulesNotationDeRessource(uint32_t ARessource) const {
        return NumerosDeCle(FIndexRessourceLibelle, &TypeModuleNotation::NumeroRessource, ARessource);
    }
    QString LibelleDeModule(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeModuleNotation::Libelle); }
    uint32_t RessourceDeModuleNotation(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeModuleNotation::NumeroRessource);
    }
    uint32_t OrdreDeModule(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeModuleNotation::Ordre); }
    int32_t NombrePointsECTSDeModule(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeModuleNotation::NombrePointsECTS);
    }
    TypeNote MoyenneSeuilECTSDeModule(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeModuleNotation::MoyenneSeuilECTS);
    }
    // 256 for a missing module.
    TypeNote CoefficientDeModule(uint32_t ANumero) const;

    const IRessourcesNotation* Ressources() const noexcept { return FRessources; }

private:
    const TParametresNotation* FParametres;
    const IRessourcesNotation* FRessources;
    TIndexComparaison_* FIndexRessourceOrdre;
    TIndexComparaison_* FIndexRessourceLibelle;
};

class TXiRelationServiceNotationModuleNotation : public TXiClientServeur<TypeRelationServiceNotationModuleNotation> {
    ZV_CLASSE(TXiRelationServiceNotationModuleNotation, TXiClientServeur<TypeRelationServiceNotationModuleNotation>)
public:
    TXiRelationServiceNotationModuleNotation(TXiModuleNotation* AModules, TXiServiceNotation* AServices);
    void DeclarerReferences() override;

    uint32_t RelationAPosition(uint32_t AModule, uint32_t APere, uint32_t AOrdre) const;
    uint32_t RelationDe(uint32_t AService, uint32_t AModule) const;
    // Ordered by parent, then position.
    TCardinalDynArray RelationsDeModule(uint32_t AModule) const {
        return NumerosDeCle(FIndexPosition, &TypeRelationServiceNotationModuleNotation::NumeroModuleNotation, AModule);
    }
    TCardinalDynArray RelationsDeService(uint32_t AService) const {
        return NumerosDeCle(FIndexServiceModule, &TypeRelationServiceNotationModuleNotation::NumeroServiceNotation, AService);
    }
    // Ascending.
    TCardinalDynArray ModulesDeService(uint32_t AService) const {
        return ChampsDeNumeros(*this, RelationsDeService(AService), &TypeRelationServiceNotationModuleNotation::NumeroModuleNotation);
    }
    TCardinalDynArray ServicesDeModule(uint32_t AModule) const {
        return ChampsDeNumeros(*this, RelationsDeModule(AModule), &TypeRelationServiceNotationModuleNotation::NumeroServiceNotation);
    }
    // Under APere (0: the top level), by position.
    TCardinalDynArray RelationsDeModuleEtPere(uint32_t AModule, uint32_t APere) const;
    TCardinalDynArray ServicesDeModuleEtPere(uint32_t AModule, uint32_t APere) const {
        return ChampsDeNumeros(*this, RelationsDeModuleEtPere(AModule, APere),
                               &TypeRelationServiceNotationModuleNotation::NumeroServiceNotation);
    }
    uint32_t OrdreDansModule(uint32_t AModule, uint32_t AService) const {
        return ChampDeNumero(*this, RelationDe(AService, AModule), &TypeRelationServiceNotationModuleNotation::Ordre);
    }
    TXiModuleNotation* XiModules() const noexcept { return FModules; }
    TXiServiceNotation* XiServices() const noexcept { return FServices; }

private:
    TXiModuleNotation* FModules;
    TXiServiceNotation* FServices;
    TIndexComparaison_* FIndexPosition;
    TIndexComparaison_* FIndexServiceModule;
    TIndexComparaison_* FIndexPere;
};

class TXiRelationPeriodeNotationServiceNotation : public TXiClientServeur<TypeRelationPeriodeNotationServiceNotation> {
    ZV_CLASSE(TXiRelationPeriodeNotationServiceNotation, TXiClientServeur<TypeRelationPeriodeNotationServiceNotation>)
public:
    TXiRelationPeriodeNotationServiceNotation(TXiCalendrierNotation* ACalendriers, TXiServiceNotation* AServices,
                                              TXiPeriodeNotation* APeriodes);
    void DeclarerReferences() override;
    // Not active, averaged by sub-subject, no bonus, coefficients 1.00, no rounding.
    void InitialiserArticle(TypeRelationPeriodeNotationServiceNotation& AArticle) override;

    uint32_t RelationDe(uint32_t APeriode, uint32_t AService) const;
    TCardinalDynArray RelationsDePeriode(uint32_t APeriode) const {
        return NumerosDeCle(FIndexPeriodeService, &TypeRelationPeriodeNotationServiceNotation::NumeroPeriodeNotation, APeriode);
    }
    TCardinalDynArray RelationsDeCalendrier(uint32_t ACalendrier) const {
        return NumerosDeCle(FIndexCalendrier, &TypeRelationPeriodeNotationServiceNotation::NumeroCalendrierNotation, ACalendrier);
    }
    TCardinalDynArray RelationsDeService(uint32_t AService) const {
        return NumerosDeCle(FIndexServicePeriode, &TypeRelationPeriodeNotationServiceNotation::NumeroServiceNotation, AService);
    }
    // Ascending.
    TCardinalDynArray ServicesDePeriode(uint32_t APeriode) const {
        return ChampsDeNumeros(*this, RelationsDePeriode(APeriode), &TypeRelationPeriodeNotationServiceNotation::NumeroServiceNotation);
    }
    TCardinalDynArray PeriodesDeService(uint32_t AService) const {
        return ChampsDeNumeros(*this, RelationsDeService(AService), &TypeRelationPeriodeNotationServiceNotation::NumeroPeriodeNotation);
    }
    TypeEnsembleCardinal ServicesDeCalendrier(uint32_t ACalendrier) const {
        return EnsembleDeNumeros(ChampsDeNumeros(*this, RelationsDeCalendrier(ACalendrier),
                                                 &TypeRelationPeriodeNotationServiceNotation::NumeroServiceNotation));
    }
    TypeEnsembleCardinal PeriodesActivesDeService(uint32_t AService) const;
    bool PeriodeActivePourService(uint32_t APeriode, uint32_t AService) const;
    bool EstPeriodeActive(uint32_t APeriode, uint32_t AService) const { return PeriodeActivePourService(APeriode, AService); }
    // False without relation.
    bool SansMoyenneParSousMatiere(uint32_t APeriode, uint32_t AService) const;
    // 256 without relation.
    TypeNote CoefficientServiceDansPeriode(uint32_t APeriode, uint32_t AService) const;
    TypeArrondiNote ArrondiMoyClasseGroupePourService(uint32_t APeriode, uint32_t AService) const;
    bool AvecBonusDeRelation(uint32_t ARelation) const {
        return ChampDeNumero(*this, ARelation, &TypeRelationPeriodeNotationServiceNotation::AvecBonus);
    }
    uint32_t PeriodeDeRelation(uint32_t ARelation) const {
        return ChampDeNumero(*this, ARelation, &TypeRelationPeriodeNotationServiceNotation::NumeroPeriodeNotation);
    }
    uint32_t ServiceDeRelation(uint32_t ARelation) const {
        return ChampDeNumero(*this, ARelation, &TypeRelationPeriodeNotationServiceNotation::NumeroServiceNotation);
    }
    TXiPeriodeNotation* XiPeriodes() const noexcept { return FPeriodes; }
    TXiServiceNotation* XiServices() const noexcept { return FServices; }

private:
    const TypeRelationPeriodeNotationServiceNotation* Relation(uint32_t APeriode, uint32_t AService) const {
        return ArticleDeNumero(RelationDe(APeriode, AService), cAbsentNil);
    }

    TXiCalendrierNotation* FCalendriers;
    TXiServiceNotation* FServices;
    TXiPeriodeNotation* FPeriodes;
    TIndexComparaison_* FIndexPeriodeService;
    TIndexComparaison_* FIndexServicePeriode;
    TIndexComparaison_* FIndexActive;
    TIndexComparaison_* FIndexCalendrier;
};

class TXiRelationPeriodeNotationModuleNotation : public TXiClientServeur<TypeRelationPeriodeNotationModuleNotation> {
    ZV_CLASSE(TXiRelationPeriodeNotationModuleNotation, TXiClientServeur<TypeRelationPeriodeNotationModuleNotation>)
public:
    TXiRelationPeriodeNotationModuleNotation(TXiCalendrierNotation* ACalendriers, TXiPeriodeNotation* APeriodes,
                                             TXiModuleNotation* AModules);
    void DeclarerReferences() override;

    uint32_t RelationDe(uint32_t APeriode, uint32_t AModule) const;
    TCardinalDynArray RelationsDeCalendrier(uint32_t ACalendrier) const {
        return NumerosDeCle(FIndexCalendrier, &TypeRelationPeriodeNotationModuleNotation::NumeroCalendrierNotation, ACalendrier);
    }
    TCardinalDynArray RelationsDeModule(uint32_t AModule) const {
        return NumerosDeCle(FIndexModule, &TypeRelationPeriodeNotationModuleNotation::NumeroModuleNotation, AModule);
    }
    // Ascending.
    TCardinalDynArray ModulesDePeriode(uint32_t APeriode) const;
    TCardinalDynArray PeriodesDeModule(uint32_t AModule) const {
        return ChampsDeNumeros(*this, RelationsDeModule(AModule), &TypeRelationPeriodeNotationModuleNotation::NumeroPeriodeNotation);
    }
    TypeEnsembleCardinal ModulesDeCalendrier(uint32_t ACalendrier) const {
        return EnsembleDeNumeros(ChampsDeNumeros(*this, RelationsDeCalendrier(ACalendrier),
                                                 &TypeRelationPeriodeNotationModuleNotation::NumeroModuleNotation));
    }
    // The module first.
    TypeArrondiNote ArrondiElevePourModule(uint32_t AModule, uint32_t APeriode) const;
    TypeArrondiNote ArrondiGeneralPourModule(uint32_t AModule, uint32_t APeriode) const;
    TXiPeriodeNotation* XiPeriodes() const noexcept { return FPeriodes; }
    TXiModuleNotation* XiModules() const noexcept { return FModules; }

private:
    TXiCalendrierNotation* FCalendriers;
    TXiPeriodeNotation* FPeriodes;
    TXiModuleNotation* FModules;
    TIndexComparaison_* FIndexPeriodeModule;
    TIndexComparaison_* FIndexCalendrier;
    TIndexComparaison_* FIndexModule;
};

class TXiRelationEleveServiceNotation : public TXiClientServeur<TypeRelationEleveServiceNotation> {
    ZV_CLASSE(TXiRelationEleveServiceNotation, TXiClientServeur<TypeRelationEleveServiceNotation>)
public:
    // AEleves: the student table.
    TXiRelationEleveServiceNotation(TXiClientServeur_* AEleves, TXiRelationPeriodeNotationServiceNotation* APeriodesServices);
    void DeclarerReferences() override;

    uint32_t RelationDe(uint32_t AEleve, uint32_t ARelationPeriodeService) const;
    TCardinalDynArray RelationsDEleve(uint32_t AEleve) const {
        return NumerosDeCle(FIndexEleve, &TypeRelationEleveServiceNotation::NumeroEleve, AEleve);
    }
    TCardinalDynArray RelationsDeRelationPeriodeService(uint32_t ARelationPeriodeService) const {
        return NumerosDeCle(FIndexRelation, &TypeRelationEleveServiceNotation::NumeroRelationPeriodeNotationService,
                            ARelationPeriodeService);
    }
    TypeNote BonusDeRelation(uint32_t ARelation) const {
        return ChampDeNumero(*this, ARelation, &TypeRelationEleveServiceNotation::Bonus);
    }
    // The student's bonus in the service-period relation of that period and service; 0.
    TypeNote BonusDEleve(uint32_t AEleve, uint32_t APeriode, uint32_t AService) const {
        return BonusDeRelation(RelationDe(AEleve, FPeriodesServices->RelationDe(APeriode, AService)));
    }
    TXiClientServeur_* XiEleves() const noexcept { return FEleves; }
    TXiRelationPeriodeNotationServiceNotation* XiPeriodesServices() const noexcept { return FPeriodesServices; }

private:
    TXiClientServeur_* FEleves;
    TXiRelationPeriodeNotationServiceNotation* FPeriodesServices;
    TIndexComparaison_* FIndexEleve;
    TIndexComparaison_* FIndexRelation;
};

} // namespace zv
