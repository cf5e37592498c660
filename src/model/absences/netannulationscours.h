#pragma once
// The stored declarations of the cancelled courses (today's layout and those of files before 12,
// 11 and 10.0.1), of the resources of each cancellation and of the cancellation reasons, with the
// rule that exactly one reason is the default. A cancellation read while the base changes its time
// grid moves to the new grid; files of 11.0.x below 11.0.5 get the components of a cancelled group
// as resources of the cancellation too.

#include "foundation/containers/ensemble.h"
#include "model/absences/annulationscours.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"
#include "storage/units/convertisseurs.h"

#include <QtCore/QHash>

namespace zv {

class TNetBase;

struct TypeNetAnnulationCours {
    uint32_t Ident = 0;
    uint32_t IdentCours = 0;
    TypeDomaine DomaineAnnulation;
    int32_t Place = 0;
    int32_t Duree = 0;
    uint32_t IdentMatiere = 0;
    uint32_t IdentTypologie = 0;
    uint32_t IdentSite = 0;
    uint32_t IdentPonderationAvantApport = 0;
    uint32_t IdentPonderationApresApport = 0;
    uint32_t IdentPonderationT2 = 0;
    uint32_t IdentMotifAnnulation = 0;
    TDateTime DateAnnulation;
    TypeGenreModifiant GenreModifiant = TypeGenreModifiant::dmUtilisateur;
    uint32_t IdentModifiant = 0;
};
ZV_ARTICLE(TypeNetAnnulationCours, ZV_CHAMP(Ident), ZV_CHAMP(IdentCours), ZV_CHAMP(DomaineAnnulation), ZV_CHAMP(Place),
           ZV_CHAMP(Duree), ZV_CHAMP(IdentMatiere), ZV_CHAMP(IdentTypologie), ZV_CHAMP(IdentSite),
           ZV_CHAMP(IdentPonderationAvantApport), ZV_CHAMP(IdentPonderationApresApport), ZV_CHAMP(IdentPonderationT2),
           ZV_CHAMP(IdentMotifAnnulation), ZV_CHAMP(DateAnnulation), ZV_CHAMP(GenreModifiant), ZV_CHAMP(IdentModifiant))

// Files 11: one weighting for before and after contribution.
struct TypeNetAnnulationCoursAvant12_0_0 {
    uint32_t Ident = 0;
    uint32_t IdentCours = 0;
    TypeDomaine DomaineAnnulation;
    int32_t Place = 0;
    int32_t Duree = 0;
    uint32_t IdentMatiere = 0;
    uint32_t IdentTypologie = 0;
    uint32_t IdentSite = 0;
    uint32_t IdentPonderation = 0;
    uint32_t IdentPonderationT2 = 0;
    uint32_t IdentMotifAnnulation = 0;
    TDateTime DateAnnulation;
    TypeGenreModifiant GenreModifiant = TypeGenreModifiant::dmUtilisateur;
    uint32_t IdentModifiant = 0;
};
ZV_ARTICLE(TypeNetAnnulationCoursAvant12_0_0, ZV_CHAMP(Ident), ZV_CHAMP(IdentCours), ZV_CHAMP(DomaineAnnulation),
           ZV_CHAMP(Place), ZV_CHAMP(Duree), ZV_CHAMP(IdentMatiere), ZV_CHAMP(IdentTypologie), ZV_CHAMP(IdentSite),
           ZV_CHAMP(IdentPonderation), ZV_CHAMP(IdentPonderationT2), ZV_CHAMP(IdentMotifAnnulation),
           ZV_CHAMP(DateAnnulation), ZV_CHAMP(GenreModifiant), ZV_CHAMP(IdentModifiant))

// Files 10.0.1 to 11: no weighting T2.
struct TypeNetAnnulationCoursAvant11_0_0 {
    uint32_t Ident = 0;
    uint32_t IdentCours = 0;
    TypeDomaine DomaineAnnulation;
    int32_t Place = 0;
    int32_t Duree = 0;
    uint32_t IdentMatiere = 0;
    uint32_t IdentTypologie = 0;
    uint32_t IdentSite = 0;
    uint32_t IdentPonderation = 0;
    uint32_t IdentMotifAnnulation = 0;
    TDateTime DateAnnulation;
    TypeGenreModifiant GenreModifiant = TypeGenreModifiant::dmUtilisateur;
    uint32_t IdentModifiant = 0;
};
ZV_ARTICLE(TypeNetAnnulationCoursAvant11_0_0, ZV_CHAMP(Ident), ZV_CHAMP(IdentCours), ZV_CHAMP(DomaineAnnulation),
           ZV_CHAMP(Place), ZV_CHAMP(Duree), ZV_CHAMP(IdentMatiere), ZV_CHAMP(IdentTypologie), ZV_CHAMP(IdentSite),
           ZV_CHAMP(IdentPonderation), ZV_CHAMP(IdentMotifAnnulation), ZV_CHAMP(DateAnnulation),
           ZV_CHAMP(GenreModifiant), ZV_CHAMP(IdentModifiant))

// Files 10.0.0: no course either.
struct TypeNetAnnulationCoursAvant10_0_1 {
    uint32_t Ident = 0;
    TypeDomaine DomaineAnnulation;
    int32_t Place = 0;
    int32_t Duree = 0;
    uint32_t IdentMatiere = 0;
    uint32_t IdentTypologie = 0;
    uint32_t IdentSite = 0;
    uint32_t IdentPonderation = 0;
    uint32_t IdentMotifAnnulation = 0;
    TDateTime DateAnnulation;
    TypeGenreModifiant GenreModifiant = TypeGenreModifiant::dmUtilisateur;
    uint32_t IdentModifiant = 0;
};
ZV_ARTICLE(TypeNetAnnulationCoursAvant10_0_1, ZV_CHAMP(Ident), ZV_CHAMP(DomaineAnnulation), ZV_CHAMP(Place),
           ZV_CHAMP(Duree), ZV_CHAMP(IdentMatiere), ZV_CHAMP(IdentTypologie), ZV_CHAMP(IdentSite),
           ZV_CHAMP(IdentPonderation), ZV_CHAMP(IdentMotifAnnulation), ZV_CHAMP(DateAnnulation),
           ZV_CHAMP(GenreModifiant), ZV_CHAMP(IdentModifiant))

struct TypeNetRelationAnnulationCoursRessource {
    uint32_t Ident = 0;
    uint32_t IdentAnnulationCours = 0;
    uint32_t IdentRessource = 0;
    int32_t NumeroOrdre = 0;
    TypeDomaine DomaineRelation;
};
ZV_ARTICLE(TypeNetRelationAnnulationCoursRessource, ZV_CHAMP(Ident), ZV_CHAMP(IdentAnnulationCours),
           ZV_CHAMP(IdentRessource), ZV_CHAMP(NumeroOrdre), ZV_CHAMP(DomaineRelation))

// Files before 12: no order.
struct TypeNetRelationAnnulationCoursRessourceAvant12_0_0 {
    uint32_t Ident = 0;
    uint32_t IdentAnnulationCours = 0;
    uint32_t IdentRessource = 0;
    TypeDomaine DomaineRelation;
};
ZV_ARTICLE(TypeNetRelationAnnulationCoursRessourceAvant12_0_0, ZV_CHAMP(Ident), ZV_CHAMP(IdentAnnulationCours),
           ZV_CHAMP(IdentRessource), ZV_CHAMP(DomaineRelation))

struct TypeNetMotifAnnulation {
    uint32_t Ident = 0;
    QString Libelle;
    bool EstDefaut = false;
    QString LibelleProf;
    QString LibellePublic;
    QString LibelleSalle;
    QString CodeProf;
    QString CodePublic;
    QString CodeSalle;
};
ZV_ARTICLE(TypeNetMotifAnnulation, ZV_CHAMP(Ident), ZV_CHAMP(Libelle), ZV_CHAMP(EstDefaut), ZV_CHAMP(LibelleProf),
           ZV_CHAMP(LibellePublic), ZV_CHAMP(LibelleSalle), ZV_CHAMP(CodeProf), ZV_CHAMP(CodePublic),
           ZV_CHAMP(CodeSalle))

struct TypeNetMotifAnnulationAvant12_0_0 {
    uint32_t Ident = 0;
    QString Libelle;
    bool EstDefaut = false;
};
ZV_ARTICLE(TypeNetMotifAnnulationAvant12_0_0, ZV_CHAMP(Ident), ZV_CHAMP(Libelle), ZV_CHAMP(EstDefaut))

// ---- Stored tables

template <class TNet>
class TNetAnnulationCours_Base : public TNetXiZVType<TypeAnnulationCours, TNet> {
public:
    using TNetXiZVType<TypeAnnulationCours, TNet>::TNetXiZVType;

protected:
    void NetVersArticle(const TNet& AArticleNet, TypeAnnulationCours& AArticle, bool, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeAnnulationCours& AArticle, TNet& AArticleNet, uint32_t, Ref<IErreur>& AErreur) override;
};

class TNetAnnulationCours : public TNetAnnulationCours_Base<TypeNetAnnulationCours> {
    ZV_CLASSE(TNetAnnulationCours, TNetXiZV)
public:
    using TNetAnnulationCours_Base::TNetAnnulationCours_Base;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;
};

class TNetAnnulationCoursAvant12_0_0 : public TNetAnnulationCours_Base<TypeNetAnnulationCoursAvant12_0_0> {
    ZV_CLASSE(TNetAnnulationCoursAvant12_0_0, TNetXiZV)
public:
    using TNetAnnulationCours_Base::TNetAnnulationCours_Base;
};

class TNetAnnulationCoursAvant11_0_0 : public TNetAnnulationCours_Base<TypeNetAnnulationCoursAvant11_0_0> {
    ZV_CLASSE(TNetAnnulationCoursAvant11_0_0, TNetXiZV)
public:
    using TNetAnnulationCours_Base::TNetAnnulationCours_Base;
};

class TNetAnnulationCoursAvant10_0_1 : public TNetAnnulationCours_Base<TypeNetAnnulationCoursAvant10_0_1> {
    ZV_CLASSE(TNetAnnulationCoursAvant10_0_1, TNetXiZV)
public:
    using TNetAnnulationCours_Base::TNetAnnulationCours_Base;
};

class TNetRelationAnnulationCoursRessource
    : public TNetXiZVType<TypeRelationAnnulationCoursRessource, TypeNetRelationAnnulationCoursRessource> {
    ZV_CLASSE(TNetRelationAnnulationCoursRessource, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetRelationAnnulationCoursRessource& AArticleNet,
                        TypeRelationAnnulationCoursRessource& AArticle, bool, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRelationAnnulationCoursRessource& AArticle,
                        TypeNetRelationAnnulationCoursRessource& AArticleNet, uint32_t, Ref<IErreur>& AErreur) override;
};

// The order is the count of the relations already read for the same cancellation and resource,
// plus one (the rows of the block converted so far count too); below 10.0.1 the weeks are cut to
// those of the cancellation.
class TNetRelationAnnulationCoursRessourceAvant12_0_0
    : public TNetXiZVTypeAncien<TypeRelationAnnulationCoursRessource, TypeNetRelationAnnulationCoursRessourceAvant12_0_0> {
    ZV_CLASSE(TNetRelationAnnulationCoursRessourceAvant12_0_0, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

protected:
    void NetVersArticle(const TypeNetRelationAnnulationCoursRessourceAvant12_0_0& AArticleNet,
                        TypeRelationAnnulationCoursRessource& AArticle, bool, Ref<IErreur>& AErreur) override;

private:
    QHash<QPair<uint32_t, uint32_t>, int32_t> FOrdres;
};

class TNetMotifAnnulation : public TNetXiZVType<TypeMotifAnnulation, TypeNetMotifAnnulation> {
    ZV_CLASSE(TNetMotifAnnulation, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetMotifAnnulation& AArticleNet, TypeMotifAnnulation& AArticle, bool,
                        Ref<IErreur>&) override;
    void ArticleVersNet(const TypeMotifAnnulation& AArticle, TypeNetMotifAnnulation& AArticleNet, uint32_t,
                        Ref<IErreur>&) override;
};

// Labels "ANNULÉ" and codes "ANN." in the language in use.
class TNetMotifAnnulationAvant12_0_0 : public TNetXiZVTypeAncien<TypeMotifAnnulation, TypeNetMotifAnnulationAvant12_0_0> {
    ZV_CLASSE(TNetMotifAnnulationAvant12_0_0, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

protected:
    void NetVersArticle(const TypeNetMotifAnnulationAvant12_0_0& AArticleNet, TypeMotifAnnulation& AArticle, bool,
                        Ref<IErreur>&) override;
};

// ---- Groups of files below 11.0.5

// The resources that compose groups: their classes, TD and option groups. The resource queries give
// it; the cancellations read from older files need it to spread a group's cancellation.
class IRessourcesComposantes : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{13C5CF62-9669-4796-8B5E-4AF3B8F7CF8B}");
    virtual TypeEnsembleCardinal RessourcesComposantes(const TCardinalDynArray& AGroupes) = 0;
};

// Each component of a group whose cancellation was recorded for the group alone gets the group's
// weeks of that cancellation, added to a relation it already has or in a new one.
class TAnnulationCoursSansComposantesDesGroupes : public TImplemente<TObjetInterfacable, IConvertisseurPostTable> {
    ZV_CLASSE(TAnnulationCoursSansComposantesDesGroupes, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TAnnulationCoursSansComposantesDesGroupes(TXiRelationAnnulationCoursRessource* AXi, IRessourcesComposantes* AComposantes)
        : TImplemente(true), FXi(AXi), FComposantes(AComposantes) {}

    Ref<IErreur> ExecuterPostTable(TClassXiCS) override;

private:
    TXiRelationAnnulationCoursRessource* FXi;
    Ref<IRessourcesComposantes> FComposantes;
};

inline const QString cNomConvertisseurAnnulationsGroupes = QStringLiteral("AnnulationCoursSansComposantesDesGroupes");

const TDeclarationNetXi& DeclarationNetMotifAnnulation();
const TDeclarationNetXi& DeclarationNetAnnulationCours();
const TDeclarationNetXi& DeclarationNetRelationAnnulationCoursRessource();
// The relations' table and, for a file below 11.0.5 read with converters, the spreading of the
// groups' cancellations to their components (AComposantes).
TNetXi* InstancierNetRelationAnnulationCoursRessource(TNetBase* ABase, IRessourcesComposantes* AComposantes);

} // namespace zv
