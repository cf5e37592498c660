#include "model/messages/netsignatures.h"

#include "storage/sql/structuretable.h"
#include "stored/tables/colonnessql.h"

namespace zv {

void TNetSignature::NetVersArticle(const TypeNetSignatureCP& N, TypeSignatureCP& A, bool, Ref<IErreur>&) {
    A.Ident = N.Ident;
    A.OrigineCreation = N.OrigineCreation;
    A.Libelle = N.Libelle;
    A.Logo = N.Logo;
}

void TNetSignature::ArticleVersNet(const TypeSignatureCP& A, TypeNetSignatureCP& N, uint32_t, Ref<IErreur>&) {
    N.Ident = A.Ident;
    N.OrigineCreation = A.OrigineCreation;
    N.Libelle = A.Libelle;
    N.Logo = A.Logo;
}

bool TNetSignature::DeclarerStructure(const TTablesDeclarees&, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_SIGNATURE");
    AjouterIdent(AStructure);
    AjouterColonne<TStructureChampInteger>(AStructure, "ORIGINECREATION", false);
    AjouterChaine(AStructure, "LIBELLE", 255);
    return true;
}

void TNetSignature::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& s = *static_cast<const TypeNetSignatureCP*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", s.Ident);
    colonnessql::Remplir(AChamps, "ORIGINECREATION", int32_t(s.OrigineCreation));
    colonnessql::Remplir(AChamps, "LIBELLE", s.Libelle);
}

const TDeclarationNetXi& DeclarationNetSignature() {
    static const TDeclarationNetXi declaration{&TXiSignature::Classe(), QStringLiteral("SIGNATURE"), {11, 0, 0, 0},
                                               FabriqueNetXi<TNetSignature>, {}};
    return declaration;
}

} // namespace zv
