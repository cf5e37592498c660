#pragma once
// Relations between resources: the members of a grouping, the links that forbid two resources
// courses at the same time, the caretakers of a room, the coordinator of a promotion and the
// subjects of a resource. Each ordered pair is recorded once.

#include "foundation/containers/liste.h"
#include "model/tables/genresressource.h"
#include "model/tables/xizv.h"

#include <QtCore/QString>

namespace zv {

class TXiMatiere;
class TXiPersonnel_Base;
class TXiRessource;

// Resource 1 is chiefly a grouping and resource 2 one of its members. The base file keeps only the
// two numbers: kinds, codes and names are copies of the resources', and the two flags are working
// state of the open base.
struct TypeRelationRessources {
    uint32_t Ident = 0;
    bool EstExtrait = false;
    bool EstVisualisable = false;
    TypeGenreRessource GenreRessource1 = TypeGenreRessource::Professeur;
    uint32_t NumeroRessource1 = 0;
    QString CodeRessource1;
    QString NomRessource1;
    TypeGenreRessource GenreRessource2 = TypeGenreRessource::Professeur;
    uint32_t NumeroRessource2 = 0;
    QString CodeRessource2;
    QString NomRessource2;
};
ZV_ARTICLE(TypeRelationRessources, ZV_CHAMP(Ident), ZV_CHAMP(EstExtrait), ZV_CHAMP(EstVisualisable),
           ZV_CHAMP(GenreRessource1), ZV_CHAMP(NumeroRessource1), ZV_CHAMP(CodeRessource1), ZV_CHAMP(NomRessource1),
           ZV_CHAMP(GenreRessource2), ZV_CHAMP(NumeroRessource2), ZV_CHAMP(CodeRessource2), ZV_CHAMP(NomRessource2))

struct TypeLiensPartie {
    uint32_t Ident = 0;
    uint32_t NumeroRessource1 = 0;
    uint32_t NumeroRessource2 = 0;
};
ZV_ARTICLE(TypeLiensPartie, ZV_CHAMP(Ident), ZV_CHAMP(NumeroRessource1), ZV_CHAMP(NumeroRessource2))

struct TypeRelationLogisticienSalle {
    uint32_t Ident = 0;
    uint32_t NumeroLogisticien = 0; // a staff member
    uint32_t NumeroSalle = 0;
};
ZV_ARTICLE(TypeRelationLogisticienSalle, ZV_CHAMP(Ident), ZV_CHAMP(NumeroLogisticien), ZV_CHAMP(NumeroSalle))

struct TypeRelationCoordinateurPromotion {
    uint32_t Ident = 0;
    uint32_t NumeroCoordinateur = 0; // a teacher
    uint32_t NumeroPromotion = 0;
};
ZV_ARTICLE(TypeRelationCoordinateurPromotion, ZV_CHAMP(Ident), ZV_CHAMP(NumeroCoordinateur), ZV_CHAMP(NumeroPromotion))

struct TypeRelationRessourceMatiere {
    uint32_t Ident = 0;
    TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
    uint32_t NumeroRessource = 0;
    uint32_t NumeroMatiere = 0;
    uint32_t NumeroMatierePerso = 0; // the subject shown in its place for this resource; 0: none
};
ZV_ARTICLE(TypeRelationRessourceMatiere, ZV_CHAMP(Ident), ZV_CHAMP(GenreRessource), ZV_CHAMP(NumeroRessource),
           ZV_CHAMP(NumeroMatiere), ZV_CHAMP(NumeroMatierePerso))

class TXiRelationRessources : public TXiClientServeur<TypeRelationRessources> {
    ZV_CLASSE(TXiRelationRessources, TXiClientServeur<TypeRelationRessources>)
public:
    explicit TXiRelationRessources(TXiRessource* AXiRessource);
    void DeclarerReferences() override;
    // Extracted and shown.
    void InitialiserArticle(TypeRelationRessources& AArticle) override;

    uint32_t RelationDeRessources(TypeGenreRessource AGenre1, uint32_t ANumero1, TypeGenreRessource AGenre2,
                                  uint32_t ANumero2) const;
    // The kinds taken from the resource table.
    uint32_t RelationEntre(uint32_t ANumero1, uint32_t ANumero2) const;
    // On the container index (GenreRessource1, NumeroRessource1, GenreRessource2, NumeroRessource2):
    // the relations of the container, or of the container towards one kind, in index order.
    TCardinalDynArray RelationsDeConteneur(TypeGenreRessource AGenre1, uint32_t ANumero1) const;
    TCardinalDynArray RelationsDeConteneurVersGenre(TypeGenreRessource AGenre1, uint32_t ANumero1,
                                                    TypeGenreRessource AGenre2) const;
    // The relations of every container of the kind, in index order.
    TCardinalDynArray RelationsDeConteneursDeGenre(TypeGenreRessource AGenre1) const;
    // On the component index (GenreRessource2, NumeroRessource2, GenreRessource1, NumeroRessource1):
    // the relations of the component, or of the component within containers of one kind.
    TCardinalDynArray RelationsDeComposante(TypeGenreRessource AGenre2, uint32_t ANumero2) const;
    TCardinalDynArray RelationsDeComposanteDansGenre(TypeGenreRessource AGenre2, uint32_t ANumero2,
                                                     TypeGenreRessource AGenre1) const;
    TCardinalDynArray RelationsDeRessource1(uint32_t ANumero1) const {
        return NumerosDeCle(FIndexRessource1, &TypeRelationRessources::NumeroRessource1, ANumero1);
    }
    TCardinalDynArray RelationsParGenreRessource2(TypeGenreRessource AGenre2) const {
        return NumerosDeCle(FIndexGenre2, &TypeRelationRessources::GenreRessource2, AGenre2);
    }
    uint32_t Ressource1DeRelation(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeRelationRessources::NumeroRessource1);
    }
    uint32_t Ressource2DeRelation(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeRelationRessources::NumeroRessource2);
    }
    // The extended designation of the member of each existing relation whose member exists, in the
    // order of the set and without repeats.
    TRessourceExDynArray RessourcesEx2DeRelations(const TCardinalDynArray& ARelations) const;

private:
    TXiRessource* FXiRessource;
    TIndexComparaison_* FIndexRessources;
    TIndexComparaison_* FIndexGenre2;
    TIndexComparaison_* FIndexRessource1;
};

// Two resources that must not have simultaneous courses.
class TXiLiensPartie : public TXiClientServeur<TypeLiensPartie> {
    ZV_CLASSE(TXiLiensPartie, TXiClientServeur<TypeLiensPartie>)
public:
    explicit TXiLiensPartie(TXiRessource* AXiRessource);
    void DeclarerReferences() override;

    // The link recorded in that order; 0 when none.
    uint32_t LienDeRessources(uint32_t ANumero1, uint32_t ANumero2) const;
    // In either order.
    uint32_t LienEntreRessources(uint32_t ANumeroA, uint32_t ANumeroB) const {
        const uint32_t lien = LienDeRessources(ANumeroA, ANumeroB);
        return lien ? lien : LienDeRessources(ANumeroB, ANumeroA);
    }
    bool ExisteLien(uint32_t ANumeroA, uint32_t ANumeroB) const { return LienEntreRessources(ANumeroA, ANumeroB) != 0; }
    TCardinalDynArray LiensDeRessource1(uint32_t ANumero1) const {
        return NumerosDeCle(FIndex12, &TypeLiensPartie::NumeroRessource1, ANumero1);
    }
    // The links at either end, ascending, each once.
    TCardinalDynArray LiensDeRessource(uint32_t ANumero) const;
    // The other end of each link of the resource, ascending, each once.
    TCardinalDynArray RessourcesLiees(uint32_t ANumero) const;

private:
    TXiRessource* FXiRessource;
    TIndexComparaison_* FIndex12;
    TIndexComparaison_* FIndex21;
};

class TXiRelationLogisticienSalle : public TXiClientServeur<TypeRelationLogisticienSalle> {
    ZV_CLASSE(TXiRelationLogisticienSalle, TXiClientServeur<TypeRelationLogisticienSalle>)
public:
    TXiRelationLogisticienSalle(TXiPersonnel_Base* AXiPersonnel, TXiRessource* AXiRessource);
    void DeclarerReferences() override;

    uint32_t RelationDeLogisticienEtSalle(uint32_t ANumeroLogisticien, uint32_t ANumeroSalle) const;
    // Ascending.
    TypeListeCardinal SallesDeLogisticien(uint32_t ANumeroLogisticien) const;
    TypeListeCardinal LogisticiensDeSalle(uint32_t ANumeroSalle) const;

    TXiPersonnel_Base* XiPersonnel() const noexcept { return FXiPersonnel; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }

private:
    TXiPersonnel_Base* FXiPersonnel;
    TXiRessource* FXiRessource;
    TIndexComparaison_* FIndexLogisticien;
    TIndexComparaison_* FIndexSalle;
};

// A promotion has one coordinator at most.
class TXiRelationCoordinateurPromotion : public TXiClientServeur<TypeRelationCoordinateurPromotion> {
    ZV_CLASSE(TXiRelationCoordinateurPromotion, TXiClientServeur<TypeRelationCoordinateurPromotion>)
public:
    explicit TXiRelationCoordinateurPromotion(TXiRessource* AXiRessource);
    void DeclarerReferences() override;

    uint32_t RelationDePromotion(uint32_t ANumeroPromotion) const {
        return NumeroDeCle(FIndexPromotion, &TypeRelationCoordinateurPromotion::NumeroPromotion, ANumeroPromotion);
    }
    TCardinalDynArray RelationsDeCoordinateur(uint32_t ANumeroCoordinateur) const {
        return NumerosDeCle(FIndexCoordinateur, &TypeRelationCoordinateurPromotion::NumeroCoordinateur,
                            ANumeroCoordinateur);
    }
    uint32_t PromotionDeRelation(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeRelationCoordinateurPromotion::NumeroPromotion);
    }
    uint32_t CoordinateurDePromotion(uint32_t ANumeroPromotion) const {
        return ChampDeNumero(*this, RelationDePromotion(ANumeroPromotion),
                             &TypeRelationCoordinateurPromotion::NumeroCoordinateur);
    }
    // Ascending.
    TCardinalDynArray PromotionsDeCoordinateur(uint32_t ANumeroCoordinateur) const;

    TXiRessource* XiRessource() const noexcept { return FXiRessource; }

private:
    TXiRessource* FXiRessource;
    TIndexComparaison_* FIndexPromotion;
    TIndexComparaison_* FIndexCoordinateur;
};

class TXiRelationRessourceMatiere : public TXiClientServeur<TypeRelationRessourceMatiere> {
    ZV_CLASSE(TXiRelationRessourceMatiere, TXiClientServeur<TypeRelationRessourceMatiere>)
public:
    TXiRelationRessourceMatiere(TXiRessource* AXiRessource, TXiMatiere* AXiMatiere);
    void DeclarerReferences() override;

    uint32_t RelationDeRessourceEtMatiere(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                          uint32_t ANumeroMatiere) const;
    // By kind, then resource.
    TCardinalDynArray RelationsDeMatiere(uint32_t ANumeroMatiere) const {
        return NumerosDeCle(FIndexMatiere, &TypeRelationRessourceMatiere::NumeroMatiere, ANumeroMatiere);
    }
    TCardinalDynArray RelationsDeRessource(uint32_t ANumeroRessource) const {
        return NumerosDeCle(FIndexRessource, &TypeRelationRessourceMatiere::NumeroRessource, ANumeroRessource);
    }
    // In the order of RelationsDeRessource.
    TypeListeCardinal MatieresDeRessource(uint32_t ANumeroRessource) const;

private:
    TXiRessource* FXiRessource;
    TXiMatiere* FXiMatiere;
    TIndexComparaison_* FIndexRessourceMatiere;
    TIndexComparaison_* FIndexMatiere;
    TIndexComparaison_* FIndexRessource;
};

} // namespace zv
