#pragma once
// What courses are linked to: the resources taking part in a course (on some weeks), the children
// of a parent course, the students of a promotion, grouping or part (between two dates), and the
// places where a course is wished or available.

#include "foundation/domains/ensemblecardinaldomaine.h"
#include "foundation/time/datetime.h"
#include "model/courses/cours.h"

namespace zv {

class TXiEleve;

struct TypeRelationCours {
    uint32_t Ident = 0;
    uint32_t NumeroRessource = 0;
    uint32_t NumeroCours = 0;
    int32_t NumeroOrdre = 0; // among the relations of the same course and resource, from 1
    TypeDomaine DomaineRelation;
    TypePersistance Persistance = TypePersistance::epBase;
};
ZV_ARTICLE(TypeRelationCours, ZV_CHAMP(Ident), ZV_CHAMP(NumeroRessource), ZV_CHAMP(NumeroCours),
           ZV_CHAMP(NumeroOrdre), ZV_CHAMP(DomaineRelation), ZV_CHAMP(Persistance))

struct TypeRelationParenteCours {
    uint32_t Ident = 0;
    uint32_t NumeroCoursPere = 0;
    uint32_t NumeroCoursFils = 0;
};
ZV_ARTICLE(TypeRelationParenteCours, ZV_CHAMP(Ident), ZV_CHAMP(NumeroCoursPere), ZV_CHAMP(NumeroCoursFils))

// Dates 0 are open: since always, for ever.
struct TypeRelationRessourceEleve {
    uint32_t Ident = 0;
    TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
    uint32_t NumeroRessource = 0;
    uint32_t NumeroEleve = 0;
    TDateTime DateEntree;
    TDateTime DateSortie;
};
ZV_ARTICLE(TypeRelationRessourceEleve, ZV_CHAMP(Ident), ZV_CHAMP(GenreRessource), ZV_CHAMP(NumeroRessource),
           ZV_CHAMP(NumeroEleve), ZV_CHAMP(DateEntree), ZV_CHAMP(DateSortie))

enum class TypeGenreDisponibilite : uint8_t { GRVoeu, GRDisponibilite };
ZV_ENUMERATION_NOMS(TypeGenreDisponibilite, GRVoeu, GRDisponibilite)
// A value out of range leaves ATexte as it was.
void IdentifiantDeGenreDisponibilite(TypeGenreDisponibilite AGenre, QString& ATexte);

struct TypeDisponibiliteCours {
    uint32_t Ident = 0;
    TypeGenreDisponibilite Genre = TypeGenreDisponibilite::GRVoeu;
    uint32_t NumeroCours = 0;
    int32_t PlaceDebut = 0;
    int32_t PlaceFin = 0;
    TypeDomaine DomaineDisponibilite;
    TypePersistance Persistance = TypePersistance::epBase;
};
ZV_ARTICLE(TypeDisponibiliteCours, ZV_CHAMP(Ident), ZV_CHAMP(Genre), ZV_CHAMP(NumeroCours), ZV_CHAMP(PlaceDebut),
           ZV_CHAMP(PlaceFin), ZV_CHAMP(DomaineDisponibilite), ZV_CHAMP(Persistance))


class TXiRelationCours : public TXiClientServeur<TypeRelationCours> {
    ZV_CLASSE(TXiRelationCours, TXiClientServeur<TypeRelationCours>)
public:
    TXiRelationCours(TXiCours* AXiCours, TXiRessource* AXiRessource);
    void DeclarerReferences() override;
    void InitialiserArticle(TypeRelationCours& AArticle) override;

    // 0 when none.
    uint32_t RelationDeCoursRessourceOrdre(uint32_t ACours, uint32_t ARessource, int32_t AOrdre) const;
    // In (resource, order) order.
    TCardinalDynArray RelationsDeCours(uint32_t ACours) const {
        return NumerosDeCle(FIndexCoursRessourceOrdre, &TypeRelationCours::NumeroCours, ACours);
    }
    // In course order.
    TCardinalDynArray RelationsDeRessource(uint32_t ARessource) const {
        return NumerosDeCle(FIndexRessourceCours, &TypeRelationCours::NumeroRessource, ARessource);
    }
    TCardinalDynArray RelationsDeCoursEtRessource(uint32_t ACours, uint32_t ARessource) const;
    int32_t NombreRelationsDeCours(uint32_t ACours) const;
    int32_t NombreRelationsDeCoursEtRessource(uint32_t ACours, uint32_t ARessource) const;
    // The relation when exactly one links them; 0 otherwise.
    uint32_t RelationUniqueDeCoursEtRessource(uint32_t ACours, uint32_t ARessource) const;
    TypeEnsembleCardinal RelationsDeCoursParGenre(uint32_t ACours, TypeGenreRessource AGenre) const;
    TypeEnsembleCardinal RelationsDeCoursEtRessourceSurDomaine(uint32_t ACours, uint32_t ARessource,
                                                               const TypeDomaine& ADomaine) const;
    // In (resource, order) order.
    TypeListeCardinal RelationsDeCoursParGenresSurDomaine(uint32_t ACours, const TypeGenresRessource& AGenres,
                                                          const TypeDomaine& ADomaine) const;
    // In course order.
    TCardinalDynArray RelationsDeRessourceSurDomaine(uint32_t ARessource, const TypeDomaine& ADomaine) const;
    TCardinalDynArray RelationsActivesDeRessource(uint32_t ARessource) const {
        return RelationsDeRessourceSurDomaine(ARessource, TypeDomaine::Complet());
    }
    // The courses of the resource's relations, in course order, parents left out; a course linked
    // twice comes twice.
    TypeListeCardinal CoursNonPeresDeRessource(uint32_t ARessource) const;
    TypeDomaine DomaineDeRessourceDansCours(uint32_t ACours, uint32_t ARessource) const;
    TypeEnsembleCardinalDomaine DomainesDesRelationsDeCoursEtRessource(uint32_t ACours, uint32_t ARessource) const;

    TXiCours* XiCours() const noexcept { return FXiCours; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TIndexComparaison_* IndexRessourceCours() const noexcept { return FIndexRessourceCours; }

private:
    TXiCours* FXiCours;
    TXiRessource* FXiRessource;
    TIndexComparaison_* FIndexRessourceCours;
    TIndexComparaison_* FIndexCoursRessourceOrdre;
};

class TXiRelationParenteCours : public TXiClientServeur<TypeRelationParenteCours> {
    ZV_CLASSE(TXiRelationParenteCours, TXiClientServeur<TypeRelationParenteCours>)
public:
    explicit TXiRelationParenteCours(TXiCours* AXiCours);
    void DeclarerReferences() override;

    // In child-number order.
    TCardinalDynArray CoursFils(uint32_t APere) const;
    // 0 when none.
    uint32_t CoursPere(uint32_t AFils) const;
    // The records naming the course as parent, in (parent, child) order; as child.
    TCardinalDynArray RelationsDePere(uint32_t APere) const {
        return NumerosDeCle(FIndexPereFils, &TypeRelationParenteCours::NumeroCoursPere, APere);
    }
    TCardinalDynArray RelationsDeFils(uint32_t AFils) const {
        return NumerosDeCle(FIndexFils, &TypeRelationParenteCours::NumeroCoursFils, AFils);
    }
    // The weeks taken by the other children of the course's parent: each placed or fixed one's
    // DomaineCours. Empty for a parent or superposable course. Raises EExceptionArticleInexistant
    // for a number that names no course.
    TypeDomaine DomaineDesCoursFreres(uint32_t ACours) const;

    TXiCours* XiCours() const noexcept { return FXiCours; }

private:
    TXiCours* FXiCours;
    TIndexComparaison_* FIndexPereFils;
    TIndexComparaison_* FIndexFils;
};

// Dates are compared as stored; 0 is an open bound.
bool AppartenanceContientDate(const TypeRelationRessourceEleve& ARelation, TDateTime ADate);
bool AppartenanceRencontrePeriode(const TypeRelationRessourceEleve& ARelation, TDateTime ADebut, TDateTime AFin);

class TXiRelationRessourceEleve : public TXiClientServeur<TypeRelationRessourceEleve> {
    ZV_CLASSE(TXiRelationRessourceEleve, TXiClientServeur<TypeRelationRessourceEleve>)
public:
    TXiRelationRessourceEleve(TXiEleve* AXiEleve, TXiRessource* AXiRessource);
    void DeclarerReferences() override;
    void InitialiserArticle(TypeRelationRessourceEleve& AArticle) override;

    TCardinalDynArray RelationsDeEleve(uint32_t AEleve) const {
        return NumerosDeCle(FIndexEleveRessource, &TypeRelationRessourceEleve::NumeroEleve, AEleve);
    }
    TCardinalDynArray RelationsDeRessource(uint32_t ARessource) const {
        return NumerosDeCle(FIndexRessource, &TypeRelationRessourceEleve::NumeroRessource, ARessource);
    }
    TCardinalDynArray RelationsDeEleveDansRessource(uint32_t AEleve, uint32_t ARessource) const;
    TypeEnsembleCardinal ElevesDeRessource(uint32_t ARessource) const;
    // In relation order, each once.
    TypeListeCardinal RessourcesDeEleve(uint32_t AEleve) const;
    TypeListeCardinal RessourcesDeEleveParGenres(uint32_t AEleve, const TypeGenresRessource& AGenres) const;
    TypeEnsembleCardinal ClassesDeEleve(uint32_t AEleve) const { return RessourcesDeGenre(AEleve, TypeGenreRessource::Classe); }
    TypeEnsembleCardinal TDsDeEleve(uint32_t AEleve) const { return RessourcesDeGenre(AEleve, TypeGenreRessource::TD); }
    TypeEnsembleCardinal OptionsDeEleve(uint32_t AEleve) const { return RessourcesDeGenre(AEleve, TypeGenreRessource::Option); }
    // Memberships not ended at ADate (future ones included).
    TypeEnsembleCardinal RessourcesDeEleveNonSortiesA(uint32_t AEleve, TDateTime ADate) const;
    TypeEnsembleCardinal RessourcesDeEleveSurPeriode(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const;
    TypeEnsembleCardinal RelationsDeEleveDansRessourceSurPeriode(uint32_t AEleve, uint32_t ARessource, TDateTime ADebut,
                                                                 TDateTime AFin) const;
    // The first relation whose membership contains ADate; 0 when none.
    uint32_t RelationALaDate(uint32_t AEleve, uint32_t ARessource, TDateTime ADate) const;
    // The relation entered after ADate the earliest (the first of equal dates); 0 when none.
    uint32_t RelationSuivante(uint32_t AEleve, uint32_t ARessource, TDateTime ADate) const;
    // Of the membership containing ADate, the last found; false and 0 when none.
    bool DateEntreeALaDate(uint32_t AEleve, uint32_t ARessource, TDateTime ADate, TDateTime& ADateEntree) const;
    // 0 when none or open.
    TDateTime DateSortieALaDate(uint32_t AEleve, uint32_t ARessource, TDateTime ADate) const;
    // The greatest entry date, from 0; whether the student has a relation in the resource.
    bool DateEntreeMaximale(uint32_t AEleve, uint32_t ARessource, TDateTime& ADateEntree) const;
    // The greatest exit date, from 0 (an open exit counts 0).
    TDateTime DateSortieMaximale(uint32_t AEleve, uint32_t ARessource) const;

private:
    TypeEnsembleCardinal RessourcesDeGenre(uint32_t AEleve, TypeGenreRessource AGenre) const;

    TXiEleve* FXiEleve;
    TXiRessource* FXiRessource;
    TIndexComparaison_* FIndexGenreRessourceEleve;
    TIndexComparaison_* FIndexEleveGenreRessource;
    TIndexComparaison_* FIndexEleveRessource;
    TIndexComparaison_* FIndexGenreEleve;
    TIndexComparaison_* FIndexRessource;
};

class TXiDisponibiliteCours : public TXiClientServeur<TypeDisponibiliteCours> {
    ZV_CLASSE(TXiDisponibiliteCours, TXiClientServeur<TypeDisponibiliteCours>)
public:
    explicit TXiDisponibiliteCours(TXiCours* AXiCours);
    void DeclarerReferences() override;
    void InitialiserArticle(TypeDisponibiliteCours& AArticle) override;

    TCardinalDynArray DisponibilitesDeCours(uint32_t ACours) const {
        return NumerosDeCle(FIndexCoursGenre, &TypeDisponibiliteCours::NumeroCours, ACours);
    }
    TCardinalDynArray DisponibilitesDeCoursParGenre(uint32_t ACours, TypeGenreDisponibilite AGenre) const;

private:
    TXiCours* FXiCours;
    TIndexComparaison_* FIndexCours;
    TIndexComparaison_* FIndexCoursGenre;
};

} // namespace zv
