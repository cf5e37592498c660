#pragma once
// The stored weightings: fractions since 10.0.0, a value in 36000ths before; the unit weighting
// every base holds and the twelve a new base starts with, created through the weighting service.

#include "model/subjects/matieres.h"
#include "records/tables/gestionnairearticlesinitiaux.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"

namespace zv {

class IServicePonderation : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{9A41E7C2-5D08-4B3F-86E1-2C7F0A94D3B5}");
    // Raises when the table refuses it.
    virtual void CreerPonderation(int32_t ANumerateur, int32_t ADenominateur, uint32_t& ANumeroCree) = 0;
};

// The least of the service: a checked creation in a transaction of the table.
Ref<IServicePonderation> CreerServicePonderation(TXiPonderation* AXi);

struct TypeNetPonderation {
    uint32_t Ident = 0;
    int32_t Numerateur = 0;
    int32_t Denominateur = 0;
};
ZV_ARTICLE(TypeNetPonderation, ZV_CHAMP(Ident), ZV_CHAMP(Numerateur), ZV_CHAMP(Denominateur))

struct TypeNetPonderationAvant10_0_0 {
    uint32_t Ident = 0;
    uint32_t Valeur = 0; // in 36000ths
};
ZV_ARTICLE(TypeNetPonderationAvant10_0_0, ZV_CHAMP(Ident), ZV_CHAMP(Valeur))

// Both divided by their greatest common divisor; 0/36000 gives 0/1.
void ReduireFraction(int32_t& ANumerateur, int32_t& ADenominateur);

class TNetPonderation : public TNetXiZVType<TypePonderation, TypeNetPonderation> {
    ZV_CLASSE(TNetPonderation, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetPonderation& AArticleNet, TypePonderation& AArticle, bool, Ref<IErreur>&) override;
    void ArticleVersNet(const TypePonderation& AArticle, TypeNetPonderation& AArticleNet, uint32_t,
                        Ref<IErreur>&) override;
};

class TNetPonderationAvant10_0_0 : public TNetXiZVTypeAncien<TypePonderation, TypeNetPonderationAvant10_0_0> {
    ZV_CLASSE(TNetPonderationAvant10_0_0, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

protected:
    void NetVersArticle(const TypeNetPonderationAvant10_0_0& AArticleNet, TypePonderation& AArticle, bool,
                        Ref<IErreur>&) override;
};

// The unit weighting 60/60 (or any weighting of value 1) on every run, and the twelve initial
// weightings in a table that was empty.
class TGestionnaireArticlesInitiauxPonderation : public TGestionnaireArticlesInitiaux {
    ZV_CLASSE(TGestionnaireArticlesInitiauxPonderation, TGestionnaireArticlesInitiaux)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TGestionnaireArticlesInitiauxPonderation(TXiPonderation* AXi) : FXi(AXi) {}
    void PreparerArticlesInitiaux(bool) override;
    void CreerArticlesObligatoires(bool ALectureSeule) override;
    void CreerArticlesParDefaut(int32_t ANbArticles) override;

private:
    // The weighting of value ANumerateur / ADenominateur, created unless ALectureSeule; 0 when none.
    uint32_t AssurerPonderation(bool ALectureSeule, int32_t ANumerateur, int32_t ADenominateur);

    TXiPonderation* FXi;
    int32_t FNombreAvant = 0;
};

const TDeclarationNetXi& DeclarationNetPonderation();

} // namespace zv
