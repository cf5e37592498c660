#pragma once
// The stored declaration of the sub-families, and the apprentice-centre sub-families a base gets.

#include "model/families/familles.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"

namespace zv {

struct TypeNetSousFamille {
    uint32_t Ident = 0;
    uint32_t IdentFamille = 0;
    QString Nom;
};
ZV_ARTICLE(TypeNetSousFamille, ZV_CHAMP(Ident), ZV_CHAMP(IdentFamille), ZV_CHAMP(Nom))

class TNetSousFamille : public TNetXiZVType<TypeSousFamille, TypeNetSousFamille> {
    ZV_CLASSE(TNetSousFamille, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetSousFamille& AArticleNet, TypeSousFamille& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeSousFamille& AArticle, TypeNetSousFamille& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

// After the families.
const TDeclarationNetXi& DeclarationNetSousFamille();

} // namespace zv
