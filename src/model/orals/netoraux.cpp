#include "model/orals/netoraux.h"

#include "model/courses/cours.h"
#include "model/people/eleves.h"

namespace zv {

namespace netoraux {

// Until the letter templates are stored beside the orals, an oral names none.
uint32_t LettreVersNumero(const TXiOral* AXi, uint32_t AIdent, Ref<IErreur>& AErreur) {
    return AXi->XiLettresTypes() ? IdentVersNumero(AXi->XiLettresTypes(), AIdent, false, AXi, AErreur) : 0;
}

uint32_t LettreVersIdent(const TXiOral* AXi, uint32_t ANumero, Ref<IErreur>& AErreur) {
    return AXi->XiLettresTypes() ? NumeroVersIdent(AXi->XiLettresTypes(), ANumero, false, AXi, AErreur) : 0;
}

} // namespace netoraux

void TNetOral::NetVersArticle(const TypeNetOral& AArticleNet, TypeOral& AArticle, bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiOral*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroCours = IdentVersNumero(xi->XiCours(), AArticleNet.IdentCours, false, xi, AErreur);
    AArticle.DureeOralParEleve = AArticleNet.DureeOralParEleve;
    AArticle.Repartition = AArticleNet.Repartition;
    AArticle.EstPublie = AArticleNet.EstPublie;
    AArticle.NumeroLettreType = netoraux::LettreVersNumero(xi, AArticleNet.IdentLettreType, AErreur);
}

void TNetOral::ArticleVersNet(const TypeOral& AArticle, TypeNetOral& AArticleNet, uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiOral*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentCours = NumeroVersIdent(xi->XiCours(), AArticle.NumeroCours, false, xi, AErreur);
    AArticleNet.IdentLettreType = netoraux::LettreVersIdent(xi, AArticle.NumeroLettreType, AErreur);
    AArticleNet.DureeOralParEleve = AArticle.DureeOralParEleve;
    AArticleNet.Repartition = AArticle.Repartition;
    AArticleNet.EstPublie = AArticle.EstPublie;
}

void TNetRelationOralEleve::NetVersArticle(const TypeNetRelationOralEleve& AArticleNet, TypeRelationOralEleve& AArticle,
                                           bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationOralEleve*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroOral = IdentVersNumero(xi->XiOral(), AArticleNet.IdentOral, false, xi, AErreur);
    AArticle.NumeroEleve = IdentVersNumero(xi->XiEleve(), AArticleNet.IdentEleve, true, xi, AErreur);
    AArticle.NumeroOrdreOral = AArticleNet.NumeroOrdreOral;
}

void TNetRelationOralEleve::ArticleVersNet(const TypeRelationOralEleve& AArticle, TypeNetRelationOralEleve& AArticleNet,
                                           uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationOralEleve*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentOral = NumeroVersIdent(xi->XiOral(), AArticle.NumeroOral, false, xi, AErreur);
    AArticleNet.IdentEleve = NumeroVersIdent(xi->XiEleve(), AArticle.NumeroEleve, true, xi, AErreur);
    AArticleNet.NumeroOrdreOral = AArticle.NumeroOrdreOral;
}

const TDeclarationNetXi& DeclarationNetOral() {
    static const TDeclarationNetXi declaration{&TXiOral::Classe(), QStringLiteral("ORAL"), {12, 0, 0, 0},
                                               FabriqueNetXi<TNetOral>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationOralEleve() {
    static const TDeclarationNetXi declaration{&TXiRelationOralEleve::Classe(), QStringLiteral("RELATIONORALELEVE"),
                                               {12, 0, 0, 0}, FabriqueNetXi<TNetRelationOralEleve>};
    return declaration;
}

} // namespace zv
