#pragma once
// The stored declarations of the teaching programmes, their items, their attachments to teaching
// services, and the web addresses of items. An item of a file below 12.0.0 has no delay (read as
// none, -1); a programme's "EstDeploye" is kept in no record, read past and written false.

#include "model/curricula/programmes.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"

namespace zv {

struct TypeNetProgramme {
    uint32_t Ident = 0;
    QString Nom;
    uint32_t IdentRessource = 0;
    bool EstDeploye = false;
};
ZV_ARTICLE(TypeNetProgramme, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(IdentRessource), ZV_CHAMP(EstDeploye))

struct TypeNetProgrammeContenu {
    uint32_t Ident = 0;
    uint32_t IdentProgramme = 0;
    QString Nom;
    QString Description;
    int32_t NbSeance = 0;
    int32_t NoOrdre = 0;
    int32_t Delai = 0;
};
ZV_ARTICLE(TypeNetProgrammeContenu, ZV_CHAMP(Ident), ZV_CHAMP(IdentProgramme), ZV_CHAMP(Nom), ZV_CHAMP(Description),
           ZV_CHAMP(NbSeance), ZV_CHAMP(NoOrdre), ZV_CHAMP(Delai))

struct TypeNetProgrammeContenuAvant12_0_0 {
    uint32_t Ident = 0;
    uint32_t IdentProgramme = 0;
    QString Nom;
    QString Description;
    int32_t NbSeance = 0;
    int32_t NoOrdre = 0;
};
ZV_ARTICLE(TypeNetProgrammeContenuAvant12_0_0, ZV_CHAMP(Ident), ZV_CHAMP(IdentProgramme), ZV_CHAMP(Nom),
           ZV_CHAMP(Description), ZV_CHAMP(NbSeance), ZV_CHAMP(NoOrdre))

struct TypeNetRelationProgrammeRessource {
    uint32_t Ident = 0;
    uint32_t IdentProgramme = 0;
    uint32_t IdentMatiere = 0;
    uint32_t IdentRessource = 0;
    uint32_t IdentRPR = 0; // copied as it stands
};
ZV_ARTICLE(TypeNetRelationProgrammeRessource, ZV_CHAMP(Ident), ZV_CHAMP(IdentProgramme), ZV_CHAMP(IdentMatiere),
           ZV_CHAMP(IdentRessource), ZV_CHAMP(IdentRPR))

struct TypeNetURL {
    uint32_t Ident = 0;
    QString Nom;
};
ZV_ARTICLE(TypeNetURL, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

struct TypeNetRelationURLProgrammeContenu {
    uint32_t Ident = 0;
    uint32_t IdentProgrammeContenu = 0;
    uint32_t IdentURL = 0;
};
ZV_ARTICLE(TypeNetRelationURLProgrammeContenu, ZV_CHAMP(Ident), ZV_CHAMP(IdentProgrammeContenu), ZV_CHAMP(IdentURL))

class TNetProgramme : public TNetXiZVType<TypeProgramme, TypeNetProgramme> {
    ZV_CLASSE(TNetProgramme, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetProgramme& AArticleNet, TypeProgramme& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeProgramme& AArticle, TypeNetProgramme& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

// Both layouts of an item; the older one sets the delay to none.
template <class TNet, class TBase>
class TNetProgrammeContenu_Base : public TBase {
public:
    using TBase::TBase;

protected:
    void NetVersArticle(const TNet& AArticleNet, TypeProgrammeContenu& AArticle, bool, Ref<IErreur>& AErreur) override;
};

class TNetProgrammeContenu
    : public TNetProgrammeContenu_Base<TypeNetProgrammeContenu,
                                       TNetXiZVType<TypeProgrammeContenu, TypeNetProgrammeContenu>> {
    ZV_CLASSE(TNetProgrammeContenu, TNetXiZV)
public:
    using TNetProgrammeContenu_Base::TNetProgrammeContenu_Base;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void ArticleVersNet(const TypeProgrammeContenu& AArticle, TypeNetProgrammeContenu& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TNetProgrammeContenuAvant12_0_0
    : public TNetProgrammeContenu_Base<TypeNetProgrammeContenuAvant12_0_0,
                                       TNetXiZVTypeAncien<TypeProgrammeContenu, TypeNetProgrammeContenuAvant12_0_0>> {
    ZV_CLASSE(TNetProgrammeContenuAvant12_0_0, TNetXiZV)
public:
    using TNetProgrammeContenu_Base::TNetProgrammeContenu_Base;
};

class TNetRelationProgrammeRessource
    : public TNetXiZVType<TypeRelationProgrammeRessource, TypeNetRelationProgrammeRessource> {
    ZV_CLASSE(TNetRelationProgrammeRessource, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetRelationProgrammeRessource& AArticleNet, TypeRelationProgrammeRessource& AArticle,
                        bool, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRelationProgrammeRessource& AArticle, TypeNetRelationProgrammeRessource& AArticleNet,
                        uint32_t, Ref<IErreur>& AErreur) override;
};

// Left out of the SQL export.
class TNetURL : public TNetXiZVType<TypeURL, TypeNetURL> {
    ZV_CLASSE(TNetURL, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;

protected:
    void NetVersArticle(const TypeNetURL& AArticleNet, TypeURL& AArticle, bool, Ref<IErreur>&) override;
    void ArticleVersNet(const TypeURL& AArticle, TypeNetURL& AArticleNet, uint32_t, Ref<IErreur>&) override;
};

class TNetRelationURLProgrammeContenu
    : public TNetXiZVType<TypeRelationURLProgrammeContenu, TypeNetRelationURLProgrammeContenu> {
    ZV_CLASSE(TNetRelationURLProgrammeContenu, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;

protected:
    void NetVersArticle(const TypeNetRelationURLProgrammeContenu& AArticleNet,
                        TypeRelationURLProgrammeContenu& AArticle, bool, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRelationURLProgrammeContenu& AArticle,
                        TypeNetRelationURLProgrammeContenu& AArticleNet, uint32_t, Ref<IErreur>& AErreur) override;
};

// The registrations, in the order the base declares them.
const TDeclarationNetXi& DeclarationNetProgramme();
const TDeclarationNetXi& DeclarationNetProgrammeContenu();
const TDeclarationNetXi& DeclarationNetRelationProgrammeRessource();
const TDeclarationNetXi& DeclarationNetURL();
const TDeclarationNetXi& DeclarationNetRelationURLProgrammeContenu();

} // namespace zv
