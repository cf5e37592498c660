#include "model/references/netreferences.h"

#include "model/parameters/parametresconfiguration.h"
#include "model/references/servicesreference.h"
#include "records/database/basexi.h"
#include "records/tables/gestionnairearticlesinitiaux.h"
#include "storage/sql/structuretable.h"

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

namespace netreferences {

TStructureChampCardinal* AjouterIdent(TStructureTable& AStructure) {
    auto* ident = AStructure.AjouterChamp(std::make_unique<TStructureChampCardinal>(QStringLiteral("IDENT")));
    ident->FNullInterdit = true;
    AStructure.SetContraintePK({QStringLiteral("PK_") + AStructure.FNomTable, {ident}});
    return ident;
}

TStructureChampChaine* AjouterChaine(TStructureTable& AStructure, const char* ANom, int32_t ATaille,
                                     bool ANullInterdit = false) {
    auto* champ = AStructure.AjouterChamp(std::make_unique<TStructureChampChaine>(QString::fromLatin1(ANom), ATaille));
    champ->FNullInterdit = ANullInterdit;
    return champ;
}

// A reference column and its foreign key to the table declared for AClasseCible.
void AjouterReference(TStructureTable& AStructure, const TTablesDeclarees& ATablesDeclarees, const char* ANom,
                      const char* ANomContrainte, const TClasse& AClasseCible) {
    auto* champ = AStructure.AjouterChamp(std::make_unique<TStructureChampReference>(QString::fromLatin1(ANom)));
    TStructureTable* cible = nullptr;
    if (TStructureChamp* identCible = ChampIdentDeclare(ATablesDeclarees, AClasseCible, cible))
        AStructure.AjouterContrainteFK({QString::fromLatin1(ANomContrainte), champ, cible, identCible});
}

void Remplir(TDictionnaireStructureChamp& AChamps, const char* ANom, const auto& AValeur) {
    AChamps.GetItem(QString::fromLatin1(ANom))->SetValeur(AValeur);
}

} // namespace netreferences


bool TNetPays::DeclarerStructure(const TTablesDeclarees&, TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_PAYS");
    netreferences::AjouterIdent(AStructure);
    netreferences::AjouterChaine(AStructure, "CODE", 3, true);
    auto* nom = netreferences::AjouterChaine(AStructure, "NOM", 30, true);
    auto* nationalite = netreferences::AjouterChaine(AStructure, "NATIONALITE", 30, true);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_PAYS_NOM"), {nom}, true});
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_PAYS_NATIONALITE"), {nationalite}, true});
    return true;
}

void TNetPays::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& pays = *static_cast<const TypeNetPays*>(AArticleNet);
    netreferences::Remplir(AChamps, "IDENT", pays.Ident);
    netreferences::Remplir(AChamps, "CODE", pays.Code);
    netreferences::Remplir(AChamps, "NOM", pays.Nom);
    netreferences::Remplir(AChamps, "NATIONALITE", pays.Nationalite);
}

bool TNetLieu::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_LIEU");
    netreferences::AjouterIdent(AStructure);
    auto* libelle = netreferences::AjouterChaine(AStructure, "LIBELLE", 30, true);
    netreferences::AjouterReference(AStructure, ATablesDeclarees, "IDENTPAYS", "FK_LIEUPAYS", TXiPays::Classe());
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_LIEU"), {libelle}, true});
    return true;
}

void TNetLieu::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& lieu = *static_cast<const TypeNetLieu*>(AArticleNet);
    netreferences::Remplir(AChamps, "IDENT", lieu.Ident);
    netreferences::Remplir(AChamps, "LIBELLE", lieu.Libelle);
    netreferences::Remplir(AChamps, "IDENTPAYS", lieu.IdentPays);
}

bool TNetEtablissement::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_ETABLISSEMENT");
    netreferences::AjouterIdent(AStructure);
    netreferences::AjouterChaine(AStructure, "NOM", 255);
    netreferences::AjouterChaine(AStructure, "RANGETABLISSEMENT", 50);
    netreferences::AjouterChaine(AStructure, "ADRESSE", 255);
    netreferences::AjouterReference(AStructure, ATablesDeclarees, "IDENTGENREETABLISSEMENT", "FK_ETABLISSEMENTGENREETABL",
                     TXiGenreEtablissement::Classe());
    auto* rne = netreferences::AjouterChaine(AStructure, "NUMERORNE", 8);
    netreferences::AjouterChaine(AStructure, "CP", 8);
    netreferences::AjouterChaine(AStructure, "VILLE", 30);
    netreferences::AjouterChaine(AStructure, "TELSECRETARIAT", 20);
    netreferences::AjouterChaine(AStructure, "FAX", 20);
    AStructure.AjouterChamp(std::make_unique<TStructureChampBoolean>(QStringLiteral("SENSIBLE")));
    netreferences::AjouterChaine(AStructure, "ORIGINECONSTRUCTION", 50);
    netreferences::AjouterChaine(AStructure, "CHEMINEXPORTATIONTIROSCO", 255);
    netreferences::AjouterChaine(AStructure, "NUMEROHEBERGEMENT", 255);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_NUMERORNE"), {rne}, true});
    return true;
}

void TNetEtablissement::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& e = *static_cast<const TypeNetEtablissement*>(AArticleNet);
    netreferences::Remplir(AChamps, "IDENT", e.Ident);
    netreferences::Remplir(AChamps, "NOM", e.Nom);
    netreferences::Remplir(AChamps, "RANGETABLISSEMENT", TexteRangEtablissement(e.RangEtablissement));
    netreferences::Remplir(AChamps, "ADRESSE", e.Adresse);
    netreferences::Remplir(AChamps, "IDENTGENREETABLISSEMENT", e.IdentGenreEtablissement);
    netreferences::Remplir(AChamps, "NUMERORNE", e.NumeroRNE);
    netreferences::Remplir(AChamps, "CP", e.CP);
    netreferences::Remplir(AChamps, "VILLE", e.Ville);
    netreferences::Remplir(AChamps, "TELSECRETARIAT", e.TelSecretariat);
    netreferences::Remplir(AChamps, "FAX", e.Fax);
    netreferences::Remplir(AChamps, "SENSIBLE", e.Sensible);
    netreferences::Remplir(AChamps, "ORIGINECONSTRUCTION",
            TexteOrigineConstruction(TypeOrigineConstruction(uint8_t(e.OrigineConstruction))));
    netreferences::Remplir(AChamps, "CHEMINEXPORTATIONTIROSCO", e.CheminExportationTirosco);
    netreferences::Remplir(AChamps, "NUMEROHEBERGEMENT", e.NumeroHebergement);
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
                service->Creer(QString::fromUtf8(nom));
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
                service->Creer(QString::fromUtf8(libelle));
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
