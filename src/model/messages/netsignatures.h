#pragma once
// The stored signatures printed on documents.

#include "model/documents/entetes.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"

namespace zv {

struct TypeNetSignatureCP {
    uint32_t Ident = 0;
    TypeOrigineCreationEntete OrigineCreation = TypeOrigineCreationEntete::OCE_Utilisateur;
    QString Libelle;
    std::vector<uint8_t> Logo;
};
ZV_ARTICLE(TypeNetSignatureCP, ZV_CHAMP(Ident), ZV_CHAMP(OrigineCreation), ZV_CHAMP(Libelle), ZV_CHAMP(Logo))

// The picture is not exported.
class TNetSignature : public TNetXiZVType<TypeSignatureCP, TypeNetSignatureCP> {
    ZV_CLASSE(TNetSignature, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetSignatureCP& AArticleNet, TypeSignatureCP& AArticle, bool, Ref<IErreur>&) override;
    void ArticleVersNet(const TypeSignatureCP& AArticle, TypeNetSignatureCP& AArticleNet, uint32_t,
                        Ref<IErreur>&) override;
};

const TDeclarationNetXi& DeclarationNetSignature();

} // namespace zv
