#include "model/panels/netpanneaux.h"

#include "model/resources/ressources.h"
#include "model/users/copiesutilisateurs.h"

namespace zv {

void TNetPanneauLumineux::NetVersArticle(const TypeNetPanneauLumineux& AArticleNet, TypePanneauLumineux& AArticle, bool,
                                         Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiPanneauLumineux*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Nom = AArticleNet.Nom;
    AArticle.NombreHeureAffiche = AArticleNet.NombreHeureAffiche;
    AArticle.IntervalleDefilement = AArticleNet.IntervalleDefilement;
    AArticle.NaturedesCours = AArticleNet.NaturedesCours;
    AArticle.Proprietaire = IdentVersNumero(xi->XiCopieUtilisateur(), AArticleNet.IdentProprietaire, false, xi, AErreur);
    AArticle.NomEtablissement = AArticleNet.NomEtablissement;
    AArticle.NomPage = AArticleNet.NomPage;
    AArticle.Theme = AArticleNet.Theme;
    AArticle.JeuxPolice = AArticleNet.JeuxPolice;
    AArticle.CoefPolice = AArticleNet.CoefPolice;
    AArticle.MemoAffiche = AArticleNet.MemoAffiche;
    AArticle.EstPublie = AArticleNet.EstPublie;
}

void TNetPanneauLumineux::ArticleVersNet(const TypePanneauLumineux& AArticle, TypeNetPanneauLumineux& AArticleNet,
                                         uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiPanneauLumineux*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Nom = AArticle.Nom;
    AArticleNet.NombreHeureAffiche = AArticle.NombreHeureAffiche;
    AArticleNet.IntervalleDefilement = AArticle.IntervalleDefilement;
    AArticleNet.NaturedesCours = AArticle.NaturedesCours;
    AArticleNet.IdentProprietaire = NumeroVersIdent(xi->XiCopieUtilisateur(), AArticle.Proprietaire, false, xi, AErreur);
    AArticleNet.NomEtablissement = AArticle.NomEtablissement;
    AArticleNet.NomPage = AArticle.NomPage;
    AArticleNet.Theme = AArticle.Theme;
    AArticleNet.JeuxPolice = AArticle.JeuxPolice;
    AArticleNet.CoefPolice = AArticle.CoefPolice;
    AArticleNet.MemoAffiche = AArticle.MemoAffiche;
    AArticleNet.EstPublie = AArticle.EstPublie;
}

void TNetInfoAfficheePanneauLumineux::NetVersArticle(const TypeNetInfoAfficheePanneauLumineux& AArticleNet,
                                                     TypeInfoAfficheePanneauLumineux& AArticle, bool,
                                                     Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiInfoAfficheePanneauLumineux*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroPanneauLumineux = IdentVersNumero(xi->XiPanneau(), AArticleNet.IdentPanneauLumineux, true, xi, AErreur);
    AArticle.GenreAffiche = AArticleNet.GenreAffiche;
    AArticle.OrdreNiveau1 = AArticleNet.OrdreNiveau1;
    AArticle.OrdreNiveau2 = AArticleNet.OrdreNiveau2;
    AArticle.Visible = AArticleNet.Visible;
}

void TNetInfoAfficheePanneauLumineux::ArticleVersNet(const TypeInfoAfficheePanneauLumineux& AArticle,
                                                     TypeNetInfoAfficheePanneauLumineux& AArticleNet, uint32_t,
                                                     Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiInfoAfficheePanneauLumineux*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentPanneauLumineux = NumeroVersIdent(xi->XiPanneau(), AArticle.NumeroPanneauLumineux, true, xi, AErreur);
    AArticleNet.GenreAffiche = AArticle.GenreAffiche;
    AArticleNet.OrdreNiveau1 = AArticle.OrdreNiveau1;
    AArticleNet.OrdreNiveau2 = AArticle.OrdreNiveau2;
    AArticleNet.Visible = AArticle.Visible;
}

void TNetPanneauLumineuxRessource::NetVersArticle(const TypeNetRelationPanneauLumineuxRessource& AArticleNet,
                                                  TypeRelationPanneauLumineuxRessource& AArticle, bool,
                                                  Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationPanneauLumineuxRessource*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroRessource = IdentVersNumero(xi->XiRessource(), AArticleNet.IdentRessource, true, xi, AErreur);
    AArticle.NumeroPanneauLumineux = IdentVersNumero(xi->XiPanneau(), AArticleNet.IdentPanneauLumineux, true, xi, AErreur);
}

void TNetPanneauLumineuxRessource::ArticleVersNet(const TypeRelationPanneauLumineuxRessource& AArticle,
                                                  TypeNetRelationPanneauLumineuxRessource& AArticleNet, uint32_t,
                                                  Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationPanneauLumineuxRessource*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentRessource = NumeroVersIdent(xi->XiRessource(), AArticle.NumeroRessource, true, xi, AErreur);
    AArticleNet.IdentPanneauLumineux = NumeroVersIdent(xi->XiPanneau(), AArticle.NumeroPanneauLumineux, true, xi, AErreur);
}

const TDeclarationNetXi& DeclarationNetPanneauLumineux() {
    static const TDeclarationNetXi declaration{&TXiPanneauLumineux::Classe(), QStringLiteral("PANNEAULUMINEUX"),
                                               {11, 0, 0, 0}, FabriqueNetXi<TNetPanneauLumineux>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetInfoAfficheePanneauLumineux() {
    static const TDeclarationNetXi declaration{&TXiInfoAfficheePanneauLumineux::Classe(),
                                               QStringLiteral("INFOAFFICHEEPANNEAULUMINEUX"), {11, 0, 0, 0},
                                               FabriqueNetXi<TNetInfoAfficheePanneauLumineux>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetPanneauLumineuxRessource() {
    static const TDeclarationNetXi declaration{&TXiRelationPanneauLumineuxRessource::Classe(),
                                               QStringLiteral("PANNEAULUMINEUXRESSOURCE"), {11, 0, 0, 0},
                                               FabriqueNetXi<TNetPanneauLumineuxRessource>};
    return declaration;
}

} // namespace zv
