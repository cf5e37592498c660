#pragma once
// Grading services (a subject as graded, with its report-card options and credits), their tree of
// sub-services, their resources, the kinds of grading and the kinds allowed in each service.

#include "model/grading/xinotation.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zv {

class TParametresNotation;

// The subject table as the grading services see it. The subject table answers it once it exists.
class IMatieresNotation {
public:
    virtual TXiClientServeur_* XiMatieres() const = 0;
    // Empty for a missing subject.
    virtual QString LibelleDeMatiere(uint32_t ANumero) const = 0;

protected:
    ~IMatieresNotation() = default;
};

struct TypeOptionsAffichageServicesPourBulletin {
    bool AfficherSousServices = false;
    bool AfficherMoyennesSousServices = false;
    bool AfficherMoyenneMatiere = false;
    bool AppreciationParSousService = false;
    bool AfficherProfService = false;
    bool AfficherProfsSousServices = false;
    bool AfficherMatieresSousServices = false;

    void Init(bool AValeur) {
        AfficherSousServices = AfficherMoyennesSousServices = AfficherMoyenneMatiere = AppreciationParSousService =
            AfficherProfService = AfficherProfsSousServices = AfficherMatieresSousServices = AValeur;
    }
    friend bool operator==(const TypeOptionsAffichageServicesPourBulletin&,
                           const TypeOptionsAffichageServicesPourBulletin&) = default;
};
ZV_ARTICLE(TypeOptionsAffichageServicesPourBulletin, ZV_CHAMP(AfficherSousServices),
           ZV_CHAMP(AfficherMoyennesSousServices), ZV_CHAMP(AfficherMoyenneMatiere),
           ZV_CHAMP(AppreciationParSousService), ZV_CHAMP(AfficherProfService), ZV_CHAMP(AfficherProfsSousServices),
           ZV_CHAMP(AfficherMatieresSousServices))

// How the automatic generation of grading services treats the TD and option groups of a course.
enum class TypeOptionGenerationServicesNotation : uint8_t {
    TOGSN_CreerServiceTD, TOGSN_CreerSousServiceTD, TOGSN_NePasCreerServiceTD
};
ZV_ENUMERATION_NOMS(TypeOptionGenerationServicesNotation, TOGSN_CreerServiceTD, TOGSN_CreerSousServiceTD,
                    TOGSN_NePasCreerServiceTD)

struct TypeServiceNotation {
    uint32_t Ident = 0;
    uint32_t NumeroMatiere = 0;
    bool Facultatif = false;
    bool AvecParamParDefaut = false;
    TypeOptionsAffichageServicesPourBulletin OptionsBulletin;
    TypeNote MoyenneEliminatoireECTS = 0;
    int32_t NombrePointsECTS = 0;
    TypeNote MoyenneSeuilECTS = 0;
};
ZV_ARTICLE(TypeServiceNotation, ZV_CHAMP(Ident), ZV_CHAMP(NumeroMatiere), ZV_CHAMP(Facultatif),
           ZV_CHAMP(AvecParamParDefaut), ZV_CHAMP(OptionsBulletin), ZV_CHAMP(MoyenneEliminatoireECTS),
           ZV_CHAMP(NombrePointsECTS), ZV_CHAMP(MoyenneSeuilECTS))

struct TypeRelationServicesNotation {
    uint32_t Ident = 0;
    uint32_t NumeroFils = 0;
    uint32_t NumeroPere = 0;
};
ZV_ARTICLE(TypeRelationServicesNotation, ZV_CHAMP(Ident), ZV_CHAMP(NumeroFils), ZV_CHAMP(NumeroPere))

struct TypeRelationRessourceServiceNotation {
    uint32_t Ident = 0;
    uint32_t NumeroServiceNotation = 0;
    uint32_t NumeroRessource = 0;
};
ZV_ARTICLE(TypeRelationRessourceServiceNotation, ZV_CHAMP(Ident), ZV_CHAMP(NumeroServiceNotation),
           ZV_CHAMP(NumeroRessource))

struct TypeGenreNotation {
    uint32_t Ident = 0;
    QString Libelle;
    QString Abreviation;
    uint32_t Couleur = 0;
};
ZV_ARTICLE(TypeGenreNotation, ZV_CHAMP(Ident), ZV_CHAMP(Libelle), ZV_CHAMP(Abreviation), ZV_CHAMP(Couleur))

struct TypeRelationServiceNotationGenreNotation {
    uint32_t Ident = 0;
    uint32_t NumeroServiceNotation = 0;
    uint32_t NumeroGenreNotation = 0;
    TypeNote Coefficient = 0;
    bool Defaut = false;
};
ZV_ARTICLE(TypeRelationServiceNotationGenreNotation, ZV_CHAMP(Ident), ZV_CHAMP(NumeroServiceNotation),
           ZV_CHAMP(NumeroGenreNotation), ZV_CHAMP(Coefficient), ZV_CHAMP(Defaut))

// Half the base's grading scale as a grade (10.00 for a scale of 20); 0 without parameters.
TypeNote MoitieDuBareme(const TParametresNotation* AParametres);

class TXiServiceNotation : public TXiClientServeur<TypeServiceNotation> {
    ZV_CLASSE(TXiServiceNotation, TXiClientServeur<TypeServiceNotation>)
public:
    TXiServiceNotation(const TParametresNotation* AParametres, const IMatieresNotation* AMatieres);
    void DeclarerReferences() override;
    // Default parameters, every option but the appreciation per sub-service, no eliminating
    // average, the credits earned from half the scale.
    void InitialiserArticle(TypeServiceNotation& AArticle) override;

    TCardinalDynArray ServicesDeMatiere(uint32_t AMatiere) const {
        return NumerosDeCle(FIndexMatiere, &TypeServiceNotation::NumeroMatiere, AMatiere);
    }
    // The name of its subject.
    QString LibelleDeService(uint32_t ANumero) const;
    uint32_t MatiereDeService(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeServiceNotation::NumeroMatiere); }
    bool EstFacultatif(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeServiceNotation::Facultatif); }
    int32_t NombrePointsECTSDeService(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeServiceNotation::NombrePointsECTS);
    }
    TypeNote MoyenneSeuilECTSDeService(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeServiceNotation::MoyenneSeuilECTS);
    }
    // NoteIndefinie for a missing service.
    TypeNote MoyenneEliminatoireECTSDeService(uint32_t ANumero) const;

    const TParametresNotation* Parametres() const noexcept { return FParametres; }
    const IMatieresNotation* Matieres() const noexcept { return FMatieres; }

private:
    const TParametresNotation* FParametres;
    const IMatieresNotation* FMatieres;
    TIndexComparaison_* FIndexMatiere;
};

class TXiRelationServicesNotation : public TXiClientServeur<TypeRelationServicesNotation> {
    ZV_CLASSE(TXiRelationServicesNotation, TXiClientServeur<TypeRelationServicesNotation>)
public:
    explicit TXiRelationServicesNotation(TXiServiceNotation* AServices);
    void DeclarerReferences() override;

    uint32_t RelationDeFils(uint32_t AFils) const {
        return NumeroDeCle(FIndexFils, &TypeRelationServicesNotation::NumeroFils, AFils);
    }
    // 0 for a service that is no sub-service.
    uint32_t ServicePere(uint32_t AService) const {
        return ChampDeNumero(*this, RelationDeFils(AService), &TypeRelationServicesNotation::NumeroPere);
    }
    TCardinalDynArray RelationsDePere(uint32_t APere) const {
        return NumerosDeCle(FIndexPereFils, &TypeRelationServicesNotation::NumeroPere, APere);
    }
    // Ascending.
    TCardinalDynArray SousServices(uint32_t APere) const {
        return ChampsDeNumeros(*this, RelationsDePere(APere), &TypeRelationServicesNotation::NumeroFils);
    }
    uint32_t RelationDePereEtFils(uint32_t APere, uint32_t AFils) const;
    TXiServiceNotation* XiServices() const noexcept { return FServices; }

private:
    TXiServiceNotation* FServices;
    TIndexComparaison_* FIndexFils;
    TIndexComparaison_* FIndexPereFils;
};

class TXiRelationRessourceServiceNotation : public TXiClientServeur<TypeRelationRessourceServiceNotation> {
    ZV_CLASSE(TXiRelationRessourceServiceNotation, TXiClientServeur<TypeRelationRessourceServiceNotation>)
public:
    TXiRelationRessourceServiceNotation(const IRessourcesNotation* ARessources, TXiServiceNotation* AServices);
    void DeclarerReferences() override;

    uint32_t RelationDe(uint32_t ARessource, uint32_t AService) const;
    TCardinalDynArray RelationsDeRessource(uint32_t ARessource) const {
        return NumerosDeCle(FIndexRessource, &TypeRelationRessourceServiceNotation::NumeroRessource, ARessource);
    }
    TCardinalDynArray RelationsDeService(uint32_t AService) const {
        return NumerosDeCle(FIndexService, &TypeRelationRessourceServiceNotation::NumeroServiceNotation, AService);
    }
    // Ascending.
    TCardinalDynArray ServicesDeRessource(uint32_t ARessource) const;
    TCardinalDynArray RessourcesDeService(uint32_t AService) const {
        return ChampsDeNumeros(*this, RelationsDeService(AService), &TypeRelationRessourceServiceNotation::NumeroRessource);
    }
    TypeEnsembleCardinal RessourcesDeServiceParGenres(uint32_t AService, const QList<TypeGenreRessource>& AGenres) const;
    TXiServiceNotation* XiServices() const noexcept { return FServices; }
    const IRessourcesNotation* Ressources() const noexcept { return FRessources; }

private:
    const IRessourcesNotation* FRessources;
    TXiServiceNotation* FServices;
    TIndexComparaison_* FIndexRessourceService;
    TIndexComparaison_* FIndexService;
    TIndexComparaison_* FIndexRessource;
};

class TXiGenreNotation : public TXiClientServeur<TypeGenreNotation> {
    ZV_CLASSE(TXiGenreNotation, TXiClientServeur<TypeGenreNotation>)
public:
    TXiGenreNotation();

    // The kind with exactly that name.
    uint32_t GenreDeLibelle(const QString& ALibelle) const;
    QString LibelleDeGenre(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeGenreNotation::Libelle); }
    QString AbreviationDeGenre(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeGenreNotation::Abreviation);
    }
    // cCouleurAucune for a missing kind.
    uint32_t CouleurDeGenre(uint32_t ANumero) const;
    // The abbreviations joined by "-", one holding a blank, a double quote or a hyphen quoted.
    QString AbreviationsDeGenres(const TCardinalDynArray& AGenres) const;
    // The kinds in ascending number: the first is the one older bases give every service.
    TCardinalDynArray GenresOrdonnes() const;

private:
    TIndexComparaison_* FIndexLibelle;
};

class TXiRelationServiceNotationGenreNotation : public TXiClientServeur<TypeRelationServiceNotationGenreNotation> {
    ZV_CLASSE(TXiRelationServiceNotationGenreNotation, TXiClientServeur<TypeRelationServiceNotationGenreNotation>)
public:
    TXiRelationServiceNotationGenreNotation(TXiGenreNotation* AGenres, TXiServiceNotation* AServices);
    void DeclarerReferences() override;

    uint32_t RelationDe(uint32_t AService, uint32_t AGenre) const;
    TCardinalDynArray RelationsDeService(uint32_t AService) const {
        return NumerosDeCle(FIndexServiceGenre, &TypeRelationServiceNotationGenreNotation::NumeroServiceNotation, AService);
    }
    // Ascending.
    TCardinalDynArray GenresNotationDeService(uint32_t AService) const {
        return ChampsDeNumeros(*this, RelationsDeService(AService), &TypeRelationServiceNotationGenreNotation::NumeroGenreNotation);
    }
    bool EstDefautDeRelation(uint32_t ARelation) const {
        return ChampDeNumero(*this, ARelation, &TypeRelationServiceNotationGenreNotation::Defaut);
    }
    bool EstGenreParDefaut(uint32_t AService, uint32_t AGenre) const {
        return EstDefautDeRelation(RelationDe(AService, AGenre));
    }
    // 256 without relation.
    TypeNote CoefficientDeGenrePourService(uint32_t AService, uint32_t AGenre) const;
    // The highest-numbered kind marked default, else the lowest-numbered kind; 0 without kind.
    uint32_t GenreParDefautDeService(uint32_t AService) const;
    // The first service's default kind when every service has it, otherwise 0.
    uint32_t GenreParDefautCommun(const TCardinalDynArray& AServices) const;
    // The names of the kinds every service has, in ascending kind number.
    QStringList LibellesGenresCommuns(const TCardinalDynArray& AServices) const;

    TXiGenreNotation* XiGenres() const noexcept { return FGenres; }
    TXiServiceNotation* XiServices() const noexcept { return FServices; }

private:
    TXiGenreNotation* FGenres;
    TXiServiceNotation* FServices;
    TIndexComparaison_* FIndexServiceGenre;
    TIndexComparaison_* FIndexGenre;
};

} // namespace zv
