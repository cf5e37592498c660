#pragma once
// The stored declarations of the partitions of a promotion and the links between parts, of the
// time slots wished or unavailable for a course or a resource (dropped when a change of the time
// grid leaves them no place), and of the links that hang on resources: their subjects, their
// partitions and the links between two resources.

#include "model/courses/relationscours.h"
#include "model/grading/historiquenotation.h"
#include "model/links/disponibilites.h"
#include "model/links/liensressources.h"
#include "model/links/partitions.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"

namespace zv {

struct TypeNetPartition {
    uint32_t Ident = 0;
    QString Nom;
    uint32_t IdentClasse = 0;
    uint32_t CouleurParties = 0; // TColor
};
ZV_ARTICLE(TypeNetPartition, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(IdentClasse), ZV_CHAMP(CouleurParties))

struct TypeNetLiensPartie {
    uint32_t Ident = 0;
    uint32_t IdentRessource1 = 0;
    uint32_t IdentRessource2 = 0;
};
ZV_ARTICLE(TypeNetLiensPartie, ZV_CHAMP(Ident), ZV_CHAMP(IdentRessource1), ZV_CHAMP(IdentRessource2))

struct TypeNetLiensPartieAvant10_0_0 {
    uint32_t Ident = 0;
    uint32_t IdentRessource1 = 0;
    uint32_t IdentRessource2 = 0;
    bool Obligatoire = false; // dropped
};
ZV_ARTICLE(TypeNetLiensPartieAvant10_0_0, ZV_CHAMP(Ident), ZV_CHAMP(IdentRessource1), ZV_CHAMP(IdentRessource2),
           ZV_CHAMP(Obligatoire))

// The slots of courses and of resources alike.
struct TypeNetDisponibilite {
    uint32_t Ident = 0;
    int32_t IdentArticle = 0;
    TypeGenreDisponibilite Genre = TypeGenreDisponibilite::GRVoeu;
    int32_t PlaceDebut = 0;
    int32_t PlaceFin = 0;
    TypeDomaine DomaineDisponibilite;
};
ZV_ARTICLE(TypeNetDisponibilite, ZV_CHAMP(Ident), ZV_CHAMP(IdentArticle), ZV_CHAMP(Genre), ZV_CHAMP(PlaceDebut),
           ZV_CHAMP(PlaceFin), ZV_CHAMP(DomaineDisponibilite))

struct TypeNetRelationRessourceMatiere {
    uint32_t Ident = 0;
    TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
    uint32_t IdentRessource = 0;
    uint32_t IdentMatiere = 0;
    uint32_t IdentMatierePerso = 0;
};
ZV_ARTICLE(TypeNetRelationRessourceMatiere, ZV_CHAMP(Ident), ZV_CHAMP(GenreRessource), ZV_CHAMP(IdentRessource),
           ZV_CHAMP(IdentMatiere), ZV_CHAMP(IdentMatierePerso))

struct TypeNetRelationRessourcePartition {
    uint32_t Ident = 0;
    uint32_t IdentRessource = 0;
    uint32_t IdentPartition = 0;
};
ZV_ARTICLE(TypeNetRelationRessourcePartition, ZV_CHAMP(Ident), ZV_CHAMP(IdentRessource), ZV_CHAMP(IdentPartition))

struct TypeNetRessourceHistorique {
    uint32_t Ident = 0;
    TypeGenreRessource Genre = TypeGenreRessource::Professeur;
    QString Code;
    QString Nom;
    QString Prenom;
    bool ECTSAttributionParModule = false;
    bool ECTSAvecRattrapage = false;
    TypeNote ECTSNoteSeuilRattrapage = 0;
};
ZV_ARTICLE(TypeNetRessourceHistorique, ZV_CHAMP(Ident), ZV_CHAMP(Genre), ZV_CHAMP(Code), ZV_CHAMP(Nom),
           ZV_CHAMP(Prenom), ZV_CHAMP(ECTSAttributionParModule), ZV_CHAMP(ECTSAvecRattrapage),
           ZV_CHAMP(ECTSNoteSeuilRattrapage))

using TypeNetRelationRessources = TypeNetLiensPartie;
using TypeNetRelationRessourcesAvant10_0_0 = TypeNetLiensPartieAvant10_0_0;

class TNetPartition : public TNetXiZVType<TypePartition, TypeNetPartition> {
    ZV_CLASSE(TNetPartition, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetPartition& AArticleNet, TypePartition& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypePartition& AArticle, TypeNetPartition& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TNetLiensPartie : public TNetXiZVType<TypeLiensPartie, TypeNetLiensPartie> {
    ZV_CLASSE(TNetLiensPartie, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetLiensPartie& AArticleNet, TypeLiensPartie& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeLiensPartie& AArticle, TypeNetLiensPartie& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TNetLiensPartieAvant10_0_0 : public TNetXiZVTypeAncien<TypeLiensPartie, TypeNetLiensPartieAvant10_0_0> {
    ZV_CLASSE(TNetLiensPartieAvant10_0_0, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

protected:
    void NetVersArticle(const TypeNetLiensPartieAvant10_0_0& AArticleNet, TypeLiensPartie& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
};

// While the base converts its time grid, a slot whose places have no counterpart in the new grid
// is dropped without error.
class TNetDisponibiliteCours : public TNetXiZVType<TypeDisponibiliteCours, TypeNetDisponibilite> {
    ZV_CLASSE(TNetDisponibiliteCours, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetDisponibilite& AArticleNet, TypeDisponibiliteCours& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeDisponibiliteCours& AArticle, TypeNetDisponibilite& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TNetDisponibiliteRessource : public TNetXiZVType<TypeDisponibiliteRessource, TypeNetDisponibilite> {
    ZV_CLASSE(TNetDisponibiliteRessource, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetDisponibilite& AArticleNet, TypeDisponibiliteRessource& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeDisponibiliteRessource& AArticle, TypeNetDisponibilite& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TNetRelationRessourceMatiere
    : public TNetXiZVType<TypeRelationRessourceMatiere, TypeNetRelationRessourceMatiere> {
    ZV_CLASSE(TNetRelationRessourceMatiere, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetRelationRessourceMatiere& AArticleNet, TypeRelationRessourceMatiere& AArticle,
                        bool, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRelationRessourceMatiere& AArticle, TypeNetRelationRessourceMatiere& AArticleNet,
                        uint32_t, Ref<IErreur>& AErreur) override;
};

class TNetRelationRessourcePartition
    : public TNetXiZVType<TypeRelationRessourcePartition, TypeNetRelationRessourcePartition> {
    ZV_CLASSE(TNetRelationRessourcePartition, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetRelationRessourcePartition& AArticleNet, TypeRelationRessourcePartition& AArticle,
                        bool, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRelationRessourcePartition& AArticle, TypeNetRelationRessourcePartition& AArticleNet,
                        uint32_t, Ref<IErreur>& AErreur) override;
};

// Reading also copies the kind, code and name of each resource beside its number; an unknown
// resource reads 0 with an error and empty copies.
class TNetRelationRessources : public TNetXiZVType<TypeRelationRessources, TypeNetRelationRessources> {
    ZV_CLASSE(TNetRelationRessources, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetRelationRessources& AArticleNet, TypeRelationRessources& AArticle,
                        bool AModification, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRelationRessources& AArticle, TypeNetRelationRessources& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TNetRelationRessourcesAvant10_0_0
    : public TNetXiZVTypeAncien<TypeRelationRessources, TypeNetRelationRessourcesAvant10_0_0> {
    ZV_CLASSE(TNetRelationRessourcesAvant10_0_0, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

protected:
    void NetVersArticle(const TypeNetRelationRessourcesAvant10_0_0& AArticleNet, TypeRelationRessources& AArticle,
                        bool AModification, Ref<IErreur>& AErreur) override;
};

// The frozen copies of resources kept for the grading history: every field copied, no SQL shape.
class TNetRessourceHistorique : public TNetXiZVType<TypeRessourceHistorique, TypeNetRessourceHistorique> {
    ZV_CLASSE(TNetRessourceHistorique, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;

protected:
    void NetVersArticle(const TypeNetRessourceHistorique& AArticleNet, TypeRessourceHistorique& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRessourceHistorique& AArticle, TypeNetRessourceHistorique& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

// After the resources, the subjects and the courses.
const TDeclarationNetXi& DeclarationNetPartition();
const TDeclarationNetXi& DeclarationNetLiensPartie();
const TDeclarationNetXi& DeclarationNetDisponibiliteCours();
const TDeclarationNetXi& DeclarationNetDisponibiliteRessource();
const TDeclarationNetXi& DeclarationNetRelationRessourceMatiere();
const TDeclarationNetXi& DeclarationNetRelationRessourcePartition();
const TDeclarationNetXi& DeclarationNetRelationRessources();
const TDeclarationNetXi& DeclarationNetRessourceHistorique();

} // namespace zv
