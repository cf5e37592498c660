#include "model/resources/netsites.h"

#include "records/database/basexi.h"
#include "records/tables/gestionnairearticlesinitiaux.h"
#include "storage/sql/structuretable.h"
#include "stored/tables/colonnessql.h"

namespace zv {

void TNetSite::NetVersArticle(const TypeNetSite& AArticleNet, TypeSite& AArticle, bool, Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Nom = AArticleNet.Nom;
    AArticle.Couleur = AArticleNet.Couleur;
    AArticle.EstParDefaut = AArticleNet.EstParDefaut;
}

void TNetSite::ArticleVersNet(const TypeSite& AArticle, TypeNetSite& AArticleNet, uint32_t, Ref<IErreur>&) {
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Nom = AArticle.Nom;
    AArticleNet.Couleur = AArticle.Couleur;
    AArticleNet.EstParDefaut = AArticle.EstParDefaut;
}

void TNetSiteAvant11_0_0::NetVersArticle(const TypeNetSiteAvant11_0_0& AArticleNet, TypeSite& AArticle, bool,
                                         Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Nom = ChaineCourteVersTexte(AArticleNet.Nom);
    AArticle.Couleur = AArticleNet.Couleur;
    AArticle.EstParDefaut = AArticleNet.EstParDefaut;
}

void TNetTrajetSite::NetVersArticle(const TypeNetTrajetSite& AArticleNet, TypeTrajetSite& AArticle, bool,
                                    Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiTrajetSite*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroSiteA = IdentVersNumero(xi->XiSite(), AArticleNet.IdentSiteA, true, xi, AErreur);
    AArticle.NumeroSiteB = IdentVersNumero(xi->XiSite(), AArticleNet.IdentSiteB, true, xi, AErreur);
    AArticle.DureeTrajet = AArticleNet.DureeTrajet;
}

void TNetTrajetSite::ArticleVersNet(const TypeTrajetSite& AArticle, TypeNetTrajetSite& AArticleNet, uint32_t,
                                    Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiTrajetSite*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentSiteA = NumeroVersIdent(xi->XiSite(), AArticle.NumeroSiteA, true, xi, AErreur);
    AArticleNet.IdentSiteB = NumeroVersIdent(xi->XiSite(), AArticle.NumeroSiteB, true, xi, AErreur);
    AArticleNet.DureeTrajet = AArticle.DureeTrajet;
}

bool TNetSite::DeclarerStructure(const TTablesDeclarees&, TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_SITE");
    colonnessql::AjouterIdent(AStructure);
    auto* nom = colonnessql::AjouterChaine(AStructure, "NOM", 30, true);
    AStructure.AjouterChamp(std::make_unique<TStructureChampCouleur>(QStringLiteral("COULEUR")));
    AStructure.AjouterChamp(std::make_unique<TStructureChampBoolean>(QStringLiteral("PARDEFAUT")));
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_SITE"), {nom}, true});
    return true;
}

void TNetSite::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& site = *static_cast<const TypeNetSite*>(AArticleNet);
    AChamps.GetItem(QStringLiteral("IDENT"))->SetValeur(site.Ident);
    AChamps.GetItem(QStringLiteral("NOM"))->SetValeur(site.Nom);
    AChamps.GetItem(QStringLiteral("COULEUR"))->SetValeur(int32_t(site.Couleur));
    AChamps.GetItem(QStringLiteral("PARDEFAUT"))->SetValeur(site.EstParDefaut);
}

bool TNetTrajetSite::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_TRAJETSITE");
    colonnessql::AjouterIdent(AStructure);
    auto* a = colonnessql::AjouterReference(AStructure, ATablesDeclarees, "IDENTSITEA", "FK_TRAJETSITESITEA", TXiSite::Classe(), true);
    auto* b = colonnessql::AjouterReference(AStructure, ATablesDeclarees, "IDENTSITEB", "FK_TRAJETSITESITEB", TXiSite::Classe(), true);
    AStructure.AjouterChamp(std::make_unique<TStructureChampInteger>(QStringLiteral("DUREETRAJET")));
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_TRAJETSITE"), {a, b}, true});
    return true;
}

void TNetTrajetSite::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& trajet = *static_cast<const TypeNetTrajetSite*>(AArticleNet);
    AChamps.GetItem(QStringLiteral("IDENT"))->SetValeur(trajet.Ident);
    AChamps.GetItem(QStringLiteral("IDENTSITEA"))->SetValeur(trajet.IdentSiteA);
    AChamps.GetItem(QStringLiteral("IDENTSITEB"))->SetValeur(trajet.IdentSiteB);
    AChamps.GetItem(QStringLiteral("DUREETRAJET"))->SetValeur(trajet.DureeTrajet);
}

// ---- Initial records

namespace netsites {

// A base always has a default site.
class TGestionnaireArticlesInitiauxSite : public TGestionnaireArticlesInitiaux {
    ZV_CLASSE(TGestionnaireArticlesInitiauxSite, TGestionnaireArticlesInitiaux)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TGestionnaireArticlesInitiauxSite(TXiSite* AXi) : FXi(AXi) {}
    void CreerArticlesObligatoires(bool ASansArticlesParDefaut) override {
        if (ASansArticlesParDefaut || FXi->SiteParDefaut(usSalle) != 0)
            return;
        TypeSite site;
        FXi->InitialiserArticle(site);
        site.Nom = QStringLiteral("Principal");
        site.Couleur = cCouleurBoutonSysteme;
        site.EstParDefaut = true;
        FXi->Ajouter(site);
    }

private:
    TXiSite* FXi;
};

// A travel record from the default site to every other one and back.
class TGestionnaireArticlesInitiauxTrajetSite : public TGestionnaireArticlesInitiaux {
    ZV_CLASSE(TGestionnaireArticlesInitiauxTrajetSite, TGestionnaireArticlesInitiaux)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TGestionnaireArticlesInitiauxTrajetSite(TXiTrajetSite* AXi) : FXi(AXi) {}
    void CreerArticlesObligatoires(bool ASansArticlesParDefaut) override {
        if (ASansArticlesParDefaut)
            return;
        TXiSite& sites = *FXi->XiSite();
        const uint32_t defaut = sites.SiteParDefaut(usSalle);
        if (defaut == 0)
            return;
        TCardinalDynArray numeros;
        sites.ListeNumeros(numeros);
        std::sort(numeros.begin(), numeros.end());
        for (uint32_t site : numeros) {
            if (site == defaut)
                continue;
            Ajouter(defaut, site);
            Ajouter(site, defaut);
        }
    }

private:
    void Ajouter(uint32_t AA, uint32_t AB) {
        if (FXi->TrajetDePaire(AA, AB) != 0)
            return;
        TypeTrajetSite trajet;
        FXi->InitialiserArticle(trajet);
        trajet.NumeroSiteA = AA;
        trajet.NumeroSiteB = AB;
        trajet.DureeTrajet = 0;
        FXi->Ajouter(trajet);
    }

    TXiTrajetSite* FXi;
};

template <class TGestionnaire, class TXi>
Ref<IGestionnaireArticlesInitiaux> CreerGestionnaireSite(TBaseXi* ABaseXi) {
    return Creer<TGestionnaire>(static_cast<TXi*>(ABaseXi->GetTableFromType(&TXi::Classe())));
}

} // namespace netsites

const TDeclarationNetXi& DeclarationNetSite() {
    static const TDeclarationNetXi declaration{
        &TXiSite::Classe(), QStringLiteral("SITE"), {5, 0, 0, 0}, FabriqueNetXi<TNetSite>,
        {{{11, 0, 0}, FabriqueNetXi<TNetSiteAvant11_0_0>}},
        netsites::CreerGestionnaireSite<netsites::TGestionnaireArticlesInitiauxSite, TXiSite>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetTrajetSite() {
    static const TDeclarationNetXi declaration{
        &TXiTrajetSite::Classe(), QStringLiteral("TRAJETSITE"), {5, 0, 0, 0}, FabriqueNetXi<TNetTrajetSite>, {},
        netsites::CreerGestionnaireSite<netsites::TGestionnaireArticlesInitiauxTrajetSite, TXiTrajetSite>};
    return declaration;
}

} // namespace zv
