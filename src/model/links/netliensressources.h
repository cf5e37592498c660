#pragma once
// The stored declarations of the coordinators of promotions and of the rooms of the caretakers.

#include "model/links/liensressources.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"

namespace zv {

struct TypeNetRelationCoordinateurPromotion {
    uint32_t Ident = 0;
    uint32_t IdentCoordinateur = 0;
    uint32_t IdentPromotion = 0;
};
ZV_ARTICLE(TypeNetRelationCoordinateurPromotion, ZV_CHAMP(Ident), ZV_CHAMP(IdentCoordinateur), ZV_CHAMP(IdentPromotion))

struct TypeNetRelationLogisticienSalle {
    uint32_t Ident = 0;
    uint32_t IdentLogisticien = 0;
    uint32_t IdentSalle = 0;
};
ZV_ARTICLE(TypeNetRelationLogisticienSalle, ZV_CHAMP(Ident), ZV_CHAMP(IdentLogisticien), ZV_CHAMP(IdentSalle))

// Not described to the SQL export.
class TNetRelationCoordinateurPromotion
    : public TNetXiZVType<TypeRelationCoordinateurPromotion, TypeNetRelationCoordinateurPromotion> {
    ZV_CLASSE(TNetRelationCoordinateurPromotion, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;

protected:
    void NetVersArticle(const TypeNetRelationCoordinateurPromotion& AArticleNet,
                        TypeRelationCoordinateurPromotion& AArticle, bool, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRelationCoordinateurPromotion& AArticle,
                        TypeNetRelationCoordinateurPromotion& AArticleNet, uint32_t, Ref<IErreur>& AErreur) override;
};

class TNetRelationLogisticienSalle
    : public TNetXiZVType<TypeRelationLogisticienSalle, TypeNetRelationLogisticienSalle> {
    ZV_CLASSE(TNetRelationLogisticienSalle, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetRelationLogisticienSalle& AArticleNet, TypeRelationLogisticienSalle& AArticle,
                        bool, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRelationLogisticienSalle& AArticle, TypeNetRelationLogisticienSalle& AArticleNet,
                        uint32_t, Ref<IErreur>& AErreur) override;
};

// After the resources and the staff.
const TDeclarationNetXi& DeclarationNetRelationCoordinateurPromotion();
const TDeclarationNetXi& DeclarationNetRelationLogisticienSalle();

} // namespace zv
