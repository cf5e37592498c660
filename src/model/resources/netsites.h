#pragma once
// The stored declarations of the sites and of the travel times: stored records, the older site
// layout, the conversions and the rows a base always has.

#include "foundation/types/chainecourte.h"
#include "model/resources/sites.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"

namespace zv {

struct TypeNetSite {
    uint32_t Ident = 0;
    QString Nom;
    uint32_t Couleur = 0;
    bool EstParDefaut = false;
};
ZV_ARTICLE(TypeNetSite, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(Couleur), ZV_CHAMP(EstParDefaut))

struct TypeNetSiteAvant11_0_0 {
    uint32_t Ident = 0;
    TypeChaineCourte30 Nom;
    uint32_t Couleur = 0;
    bool EstParDefaut = false;
};
ZV_ARTICLE(TypeNetSiteAvant11_0_0, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(Couleur), ZV_CHAMP(EstParDefaut))

struct TypeNetTrajetSite {
    uint32_t Ident = 0;
    uint32_t IdentSiteA = 0;
    uint32_t IdentSiteB = 0;
    int32_t DureeTrajet = 0;
};
ZV_ARTICLE(TypeNetTrajetSite, ZV_CHAMP(Ident), ZV_CHAMP(IdentSiteA), ZV_CHAMP(IdentSiteB), ZV_CHAMP(DureeTrajet))

class TNetSite : public TNetXiZVType<TypeSite, TypeNetSite> {
    ZV_CLASSE(TNetSite, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetSite& AArticleNet, TypeSite& AArticle, bool, Ref<IErreur>&) override;
    void ArticleVersNet(const TypeSite& AArticle, TypeNetSite& AArticleNet, uint32_t, Ref<IErreur>&) override;
};

class TNetSiteAvant11_0_0 : public TNetXiZVTypeAncien<TypeSite, TypeNetSiteAvant11_0_0> {
    ZV_CLASSE(TNetSiteAvant11_0_0, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

protected:
    // A stored length above 30 raises.
    void NetVersArticle(const TypeNetSiteAvant11_0_0& AArticleNet, TypeSite& AArticle, bool, Ref<IErreur>&) override;
};

class TNetTrajetSite : public TNetXiZVType<TypeTrajetSite, TypeNetTrajetSite> {
    ZV_CLASSE(TNetTrajetSite, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetTrajetSite& AArticleNet, TypeTrajetSite& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeTrajetSite& AArticle, TypeNetTrajetSite& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

// In the order the base declares them: the sites before the travel times.
const TDeclarationNetXi& DeclarationNetSite();
const TDeclarationNetXi& DeclarationNetTrajetSite();

} // namespace zv
