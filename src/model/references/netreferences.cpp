#include "model/references/netreferences.h"

#include "model/parameters/parametresconfiguration.h"
#include "model/references/servicesreference.h"
#include "records/database/basexi.h"
#include "records/tables/gestionnairearticlesinitiaux.h"
#include "storage/sql/structuretable.h"
#include "stored/tables/colonnessql.h"

namespace zv {

// ---- Conversions

void TNetCiviliteAvant10_0_2::NetVersArticle(const TypeNetCiviliteAvant10_0_2& AArticleNet, TypeCivilite& AArticle,
                                             bool, Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Nom = ChaineCourteVersTexte(AArticleNet.Nom);
}

void TNetGenreEtablissementAvant11_0_0::NetVersArticle(const TypeNetGenreEtablissementAvant11_0_0& AArticleNet,
                                                       TypeGenreEtablissement& AArticle, bool, Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Libelle = ChaineCourteVersTexte(AArticleNet.Libelle);
}

void TNetModaliteAdmissionAvant11_0_0::NetVersArticle(const TypeNetModaliteAdmissionAvant11_0_0& AArticleNet,
                                                      TypeModaliteAdmission& AArticle, bool, Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Libelle = ChaineCourteVersTexte(AArticleNet.Libelle);
}

void TNetPays::NetVersArticle(const TypeNetPays& AArticleNet, TypePays& AArticle, bool, Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Code = AArticleNet.Code;
    AArticle.Nom = AArticleNet.Nom;
    AArticle.Nationalite = AArticleNet.Nationalite;
}

void TNetPays::ArticleVersNet(const TypePays& AArticle, TypeNetPays& AArticleNet, uint32_t, Ref<IErreur>&) {
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Code = AArticle.Code;
    AArticleNet.Nom = AArticle.Nom;
    AArticleNet.Nationalite = AArticle.Nationalite;
}

void TNetLieu::NetVersArticle(const TypeNetLieu& AArticleNet, TypeLieu& AArticle, bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiLieu*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroPays = IdentVersNumero(xi->XiPays(), AArticleNet.IdentPays, false, xi, AErreur);
    AArticle.Libelle = AArticleNet.Libelle;
}

void TNetLieu::ArticleVersNet(const TypeLieu& AArticle, TypeNetLieu& AArticleNet, uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiLieu*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentPays = NumeroVersIdent(xi->XiPays(), AArticle.NumeroPays, false, xi, AErreur);
    AArticleNet.Libelle = AArticle.Libelle;
}

void TNetEtablissement::NetVersArticle(const TypeNetEtablissement& AArticleNet, TypeEtablissement& AArticle, bool,
                                       Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiEtablissement*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Nom = AArticleNet.Nom;
    AArticle.RangEtablissement = AArticleNet.RangEtablissement;
    AArticle.Adresse = AArticleNet.Adresse;
    AArticle.NumeroGenreEtablissement =
        IdentVersNumero(xi->XiGenres(), AArticleNet.IdentGenreEtablissement, false, xi, AErreur);
    AArticle.NumeroRNE = AArticleNet.NumeroRNE;
    AArticle.CP = AArticleNet.CP;
    AArticle.Ville = AArticleNet.Ville;
    AArticle.TelSecretariat = AArticleNet.TelSecretariat;
    AArticle.Fax = AArticleNet.Fax;
    AArticle.Sensible = AArticleNet.Sensible;
    AArticle.OrigineConstruction = TypeOrigineConstruction(uint8_t(AArticleNet.OrigineConstruction));
    AArticle.CheminExportationTirosco = AArticleNet.CheminExportationTirosco;
    AArticle.NumeroHebergement = AArticleNet.NumeroHebergement;
}

void TNetEtablissement::ArticleVersNet(const TypeEtablissement& AArticle, TypeNetEtablissement& AArticleNet, uint32_t,
                                       Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiEtablissement*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Nom = AArticle.Nom;
    AArticleNet.RangEtablissement = AArticle.RangEtablissement;
    AArticleNet.Adresse = AArticle.Adresse;
    AArticleNet.IdentGenreEtablissement =
        NumeroVersIdent(xi->XiGenres(), AArticle.NumeroGenreEtablissement, false, xi, AErreur);
    AArticleNet.NumeroRNE = AArticle.NumeroRNE;
    AArticleNet.CP = AArticle.CP;
    AArticleNet.Ville = AArticle.Ville;
    AArticleNet.TelSecretariat = AArticle.TelSecretariat;
    AArticleNet.Fax = AArticle.Fax;
    AArticleNet.Sensible = AArticle.Sensible;
    AArticleNet.OrigineConstruction = uint32_t(AArticle.OrigineConstruction);
    AArticleNet.CheminExportationTirosco = AArticle.CheminExportationTirosco;
    AArticleNet.NumeroHebergement = AArticle.NumeroHebergement;
}

// ---- SQL shapes



bool TNetPays::DeclarerStructure(const TTablesDeclarees&, TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_PAYS");
    colonnessql::AjouterIdent(AStructure);
    colonnessql::AjouterChaine(AStructure, "CODE", 3, true);
    auto* nom = colonnessql::AjouterChaine(AStructure, "NOM", 30, true);
    auto* nationalite = colonnessql::AjouterChaine(AStructure, "NATIONALITE", 30, true);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_PAYS_NOM"), {nom}, true});
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_PAYS_NATIONALITE"), {nationalite}, true});
    return true;
}

void TNetPays::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& pays = *static_cast<const TypeNetPays*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", pays.Ident);
    colonnessql::Remplir(AChamps, "CODE", pays.Code);
    colonnessql::Remplir(AChamps, "NOM", pays.Nom);
    colonnessql::Remplir(AChamps, "NATIONALITE", pays.Nationalite);
}

bool TNetLieu::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_LIEU");
    colonnessql::AjouterIdent(AStructure);
    auto* libelle = colonnessql::AjouterChaine(AStructure, "LIBELLE", 30, true);
    colonnessql::AjouterReference(AStructure, ATablesDeclarees, "IDENTPAYS", "FK_LIEUPAYS", TXiPays::Classe());
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_LIEU"), {libelle}, true});
    return true;
}

void TNetLieu::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& lieu = *static_cast<const TypeNetLieu*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", lieu.Ident);
    colonnessql::Remplir(AChamps, "LIBELLE", lieu.Libelle);
    colonnessql::Remplir(AChamps, "IDENTPAYS", lieu.IdentPays);
}

bool TNetEtablissement::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_ETABLISSEMENT");
    colonnessql::AjouterIdent(AStructure);
    colonnessql::AjouterChaine(AStructure, "NOM", 255);
    colonnessql::AjouterChaine(AStructure, "RANGETABLISSEMENT", 50);
    colonnessql::AjouterChaine(AStructure, "ADRESSE", 255);
    colonnessql::AjouterReference(AStructure, ATablesDeclarees, "IDENTGENREETABLISSEMENT", "FK_ETABLISSEMENTGENREETABL",
                     TXiGenreEtablissement::Classe());
    auto* rne = colonnessql::AjouterChaine(AStructure, "NUMERORNE", 8);
    colonnessql::AjouterChaine(AStructure, "CP", 8);
    colonnessql::AjouterChaine(AStructure, "VILLE", 30);
    colonnessql::AjouterChaine(AStructure, "TELSECRETARIAT", 20);
    colonnessql::AjouterChaine(AStructure, "FAX", 20);
    AStructure.AjouterChamp(std::make_unique<TStructureChampBoolean>(QStringLiteral("SENSIBLE")));
    colonnessql::AjouterChaine(AStructure, "ORIGINECONSTRUCTION", 50);
    colonnessql::AjouterChaine(AStructure, "CHEMINEXPORTATIONTIROSCO", 255);
    colonnessql::AjouterChaine(AStructure, "NUMEROHEBERGEMENT", 255);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_NUMERORNE"), {rne}, true});
    return true;
}

void TNetEtablissement::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& e = *static_cast<const TypeNetEtablissement*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", e.Ident);
    colonnessql::Remplir(AChamps, "NOM", e.Nom);
    colonnessql::Remplir(AChamps, "RANGETABLISSEMENT", TexteRangEtablissement(e.RangEtablissement));
    colonnessql::Remplir(AChamps, "ADRESSE", e.Adresse);
    colonnessql::Remplir(AChamps, "IDENTGENREETABLISSEMENT", e.IdentGenreEtablissement);
    colonnessql::Remplir(AChamps, "NUMERORNE", e.NumeroRNE);
    colonnessql::Remplir(AChamps, "CP", e.CP);
    colonnessql::Remplir(AChamps, "VILLE", e.Ville);
    colonnessql::Remplir(AChamps, "TELSECRETARIAT", e.TelSecretariat);
    colonnessql::Remplir(AChamps, "FAX", e.Fax);
    colonnessql::Remplir(AChamps, "SENSIBLE", e.Sensible);
    colonnessql::Remplir(AChamps, "ORIGINECONSTRUCTION",
            TexteOrigineConstruction(TypeOrigineConstruction(uint8_t(e.OrigineConstruction))));
    colonnessql::Remplir(AChamps, "CHEMINEXPORTATIONTIROSCO", e.CheminExportationTirosco);
    colonnessql::Remplir(AChamps, "NUMEROHEBERGEMENT", e.NumeroHebergement);
}

// ---- Initial records

namespace netreferences {

class TGestionnaireArticlesInitiauxCivilite : public TGestionnaireArticlesInitiaux {
    ZV_CLASSE(TGestionnaireArticlesInitiauxCivilite, TGestionnaireArticlesInitiaux)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TGestionnaireArticlesInitiauxCivilite(TXiCivilite* AXi) : FXi(AXi) {}
    void CreerArticlesParDefaut(int32_t ANbArticles) override {
        if (ANbArticles != 0)
            return;
        const Ref<IServiceCivilite> service = CreerServiceCivilite(FXi);
        for (const char* nom : {"M.", "Mlle", "Mme"}) {
            if (FXi->CiviliteDeNom(QString::fromUtf8(nom)) != 0)
                continue;
            try {
                uint32_t numero = 0;
                service->Creer(QString::fromUtf8(nom), numero);
            } catch (const Exception&) {
            }
        }
    }

private:
    TXiCivilite* FXi;
};

class TGestionnaireArticlesInitiauxGenreEtablissement : public TGestionnaireArticlesInitiaux {
    ZV_CLASSE(TGestionnaireArticlesInitiauxGenreEtablissement, TGestionnaireArticlesInitiaux)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TGestionnaireArticlesInitiauxGenreEtablissement(TXiGenreEtablissement* AXi) : FXi(AXi) {}
    void CreerArticlesParDefaut(int32_t ANbArticles) override {
        if (ANbArticles != 0)
            return;
        const Ref<IServiceGenreEtablissement> service = CreerServiceGenreEtablissement(FXi);
        for (const char* libelle : {"Centre de formation", "Université", "Lycée"}) {
            if (FXi->GenreDeLibelle(QString::fromUtf8(libelle)) != 0)
                continue;
            try {
                uint32_t numero = 0;
                service->Creer(QString::fromUtf8(libelle), numero);
            } catch (const Exception&) {
            }
        }
    }

private:
    TXiGenreEtablissement* FXi;
};

class TGestionnaireArticlesInitiauxEtablissement : public TGestionnaireArticlesInitiaux {
    ZV_CLASSE(TGestionnaireArticlesInitiauxEtablissement, TGestionnaireArticlesInitiaux)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // AConfiguration: the base's configuration block, whose establishment name the main
    // establishment takes when it is set; none is allowed.
    TGestionnaireArticlesInitiauxEtablissement(TXiEtablissement* AXi, const TParametresConfiguration* AConfiguration)
        : FXi(AXi), FConfiguration(AConfiguration) {}
    void CreerArticlesObligatoires(bool ALectureSeule) override {
        uint32_t numero = FXi->ChercherEtablissementPrincipal();
        if (numero == 0 && !ALectureSeule) {
            TypeEtablissement etablissement;
            FXi->InitialiserArticle(etablissement);
            const QString nom = FConfiguration ? FConfiguration->GetNomEtablissementSPR() : QString();
            etablissement.Nom = nom.isEmpty() ? TXiEtablissement::NomParDefaut() : nom;
            etablissement.NumeroGenreEtablissement = 0;
            etablissement.Sensible = false;
            etablissement.OrigineConstruction = TypeOrigineConstruction::OC_NouvelleBase;
            numero = FXi->Ajouter(etablissement);
        }
        FXi->SetNumeroEtablissementPrincipal(numero);
    }

private:
    TXiEtablissement* FXi;
    const TParametresConfiguration* FConfiguration;
};

template <class TXi>
TXi* TableDe(TBaseXi* ABaseXi) {
    return static_cast<TXi*>(ABaseXi->GetTableFromType(&TXi::Classe()));
}

template <class TGestionnaire, class TXi>
Ref<IGestionnaireArticlesInitiaux> CreerGestionnaire(TBaseXi* ABaseXi) {
    return Creer<TGestionnaire>(TableDe<TXi>(ABaseXi));
}

Ref<IGestionnaireArticlesInitiaux> CreerGestionnaireEtablissement(TBaseXi* ABaseXi) {
    const TParametresConfiguration* configuration = nullptr;
    for (int32_t i = 0; i < ABaseXi->NbParametresBase() && !configuration; ++i) {
        TParametresBase* parametres = ABaseXi->GetParametresBaseFromIndex(i);
        if (parametres->InheritsFrom(TParametresConfiguration::Classe()))
            configuration = static_cast<const TParametresConfiguration*>(parametres);
    }
    return Creer<TGestionnaireArticlesInitiauxEtablissement>(TableDe<TXiEtablissement>(ABaseXi), configuration);
}

} // namespace netreferences


const TDeclarationNetXi& DeclarationNetCivilite() {
    static const TDeclarationNetXi declaration{
        &TXiCivilite::Classe(), QStringLiteral("CIVILITE"), {}, FabriqueNetXi<TNetCivilite>,
        {{{10, 0, 2}, FabriqueNetXi<TNetCiviliteAvant10_0_2>}},
        netreferences::CreerGestionnaire<netreferences::TGestionnaireArticlesInitiauxCivilite, TXiCivilite>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetProfession() {
    static const TDeclarationNetXi declaration{&TXiProfession::Classe(), QStringLiteral("PON"), {8, 0, 0, 0},
                                               FabriqueNetXi<TNetProfession>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetPays() {
    static const TDeclarationNetXi declaration{&TXiPays::Classe(), QStringLiteral("PAYS"), {}, FabriqueNetXi<TNetPays>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetProvince() {
    static const TDeclarationNetXi declaration{&TXiProvince::Classe(), QStringLiteral("PROVINCE"), {8, 0, 5, 0},
                                               FabriqueNetXi<TNetProvince>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetLieu() {
    static const TDeclarationNetXi declaration{&TXiLieu::Classe(), QStringLiteral("LIEU"), {}, FabriqueNetXi<TNetLieu>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetGenreEtablissement() {
    static const TDeclarationNetXi declaration{
        &TXiGenreEtablissement::Classe(), QStringLiteral("GENREETABLISSEMENT"), {7, 0, 0, 0},
        FabriqueNetXi<TNetGenreEtablissement>, {{{11, 0, 0}, FabriqueNetXi<TNetGenreEtablissementAvant11_0_0>}},
        netreferences::CreerGestionnaire<netreferences::TGestionnaireArticlesInitiauxGenreEtablissement,
                                         TXiGenreEtablissement>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetEtablissement() {
    static const TDeclarationNetXi declaration{
        &TXiEtablissement::Classe(), QStringLiteral("ETABLISSEMENT"), {7, 0, 0, 0}, FabriqueNetXi<TNetEtablissement>, {},
        netreferences::CreerGestionnaireEtablissement};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetModaliteAdmission() {
    static const TDeclarationNetXi declaration{
        &TXiModaliteAdmission::Classe(), QStringLiteral("MODALITEADMISSION"), {4, 0, 6, 0},
        FabriqueNetXi<TNetModaliteAdmission>, {{{11, 0, 0}, FabriqueNetXi<TNetModaliteAdmissionAvant11_0_0>}}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetAssurance() {
    static const TDeclarationNetXi declaration{&TXiAssurance::Classe(), QStringLiteral("ASSURANCE"), {12, 0, 0, 0},
                                               FabriqueNetXi<TNetAssurance>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetMutuelle() {
    static const TDeclarationNetXi declaration{&TXiMutuelle::Classe(), QStringLiteral("MUTUELLE"), {12, 0, 0, 0},
                                               FabriqueNetXi<TNetMutuelle>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetMotifCotisation() {
    static const TDeclarationNetXi declaration{&TXiMotifCotisation::Classe(), QStringLiteral("MOTIFCOTISATION"),
                                               {12, 0, 0, 0}, FabriqueNetXi<TNetMotifCotisation>};
    return declaration;
}

} // namespace zv
