#include "model/documents/netmaquettes.h"

#include "model/documents/servicesdocuments.h"
#include "model/documents/sqldocuments.h"
#include "records/database/basexi.h"
#include "records/tables/gestionnairearticlesinitiaux.h"

namespace zv {

namespace netmaquettes {

TypeOptionEnteteEtablissementPourReleveEtBulletin OptionEnteteDe(uint32_t AValeur) {
    const auto option = uint8_t(AValeur);
    return option <= uint8_t(TypeOptionEnteteEtablissementPourReleveEtBulletin::TOEERB_EnteteSaisi)
               ? TypeOptionEnteteEtablissementPourReleveEtBulletin(option)
               : TypeOptionEnteteEtablissementPourReleveEtBulletin::TOEERB_EnteteDefiniDansParametre;
}

// The fields every layout and every stored form share, references translated (optional, strict).
template <class TNet, class T, class TXi>
void VersMemoire(const TNet& N, T& A, TXi* AXi, Ref<IErreur>& AErreur) {
    A.Ident = N.Ident;
    A.Libelle = N.Libelle;
    A.EstParDefaut = N.EstParDefaut;
    A.Titre = N.Titre;
    A.OptionEnteteEtablissement = OptionEnteteDe(N.OptionEnteteEtablissement);
    A.NomEntete = N.NomEntete;
    A.NumeroEntete = IdentVersNumero(AXi->XiEntete(), N.IdentEntete, false, AXi, AErreur);
    A.OptionsAffichageEleve = N.OptionsAffichageEleve;
    A.OptionsAffichageDestinataire = N.OptionsAffichageDestinataire;
    A.OptionsAffichageMentionParticuliere = N.OptionsAffichageMentionParticuliere;
    A.LibelleMention = N.LibelleMention;
    A.OptionsAffichageQuelsServices = N.OptionsAffichageQuelsServices;
    A.OptionsAffichageQuelsSousServices = N.OptionsAffichageQuelsSousServices;
    A.OptionsAffichageVieScolaire = N.OptionsAffichageVieScolaire;
    A.AvecSignataire = N.AvecSignataire;
    A.NomSignataire = N.NomSignataire;
    A.NumeroSignature = IdentVersNumero(AXi->XiSignature(), N.IdentSignature, false, AXi, AErreur);
}

template <class T, class TNet, class TXi>
void VersStocke(const T& A, TNet& N, TXi* AXi, Ref<IErreur>& AErreur) {
    N.Ident = A.Ident;
    N.Libelle = A.Libelle;
    N.EstParDefaut = A.EstParDefaut;
    N.Titre = A.Titre;
    N.OptionEnteteEtablissement = uint32_t(A.OptionEnteteEtablissement);
    N.NomEntete = A.NomEntete;
    N.IdentEntete = NumeroVersIdent(AXi->XiEntete(), A.NumeroEntete, false, AXi, AErreur);
    N.OptionsAffichageEleve = A.OptionsAffichageEleve;
    N.OptionsAffichageDestinataire = A.OptionsAffichageDestinataire;
    N.OptionsAffichageMentionParticuliere = A.OptionsAffichageMentionParticuliere;
    N.LibelleMention = A.LibelleMention;
    N.OptionsAffichageQuelsServices = A.OptionsAffichageQuelsServices;
    N.OptionsAffichageQuelsSousServices = A.OptionsAffichageQuelsSousServices;
    N.OptionsAffichageVieScolaire = A.OptionsAffichageVieScolaire;
    N.AvecSignataire = A.AvecSignataire;
    N.NomSignataire = A.NomSignataire;
    N.IdentSignature = NumeroVersIdent(AXi->XiSignature(), A.NumeroSignature, false, AXi, AErreur);
}

// The thirteen older options keep their ordinals; the old coefficients option also shows the
// coefficients of services, sub-services and kinds. AAppreciations: the appraisals were always
// shown in files below 11.0.2.
TypeEnsembleOptionServiceEtMoyennePourBulletin OptionsServiceDepuisAvant12_0_0(
    const TypeEnsembleOptionServiceEtMoyennePourBulletinAvant12_0_0& AAnciennes, bool AAppreciations) {
    using S = TypeOptionsServiceEtMoyennePourBulletin;
    auto options = CardinalVersEnsembleOptions<TypeEnsembleOptionServiceEtMoyennePourBulletin>(
        EnsembleOptionsVersCardinal(AAnciennes));
    if (AAppreciations)
        options.Inclure(S::TOSMB_AfficherAppreciations);
    if (options.Contient(S::TOSMB_AfficherCoefficientsModules)) {
        options.Inclure(S::TOSMB_AfficherCoefficientsServices);
        options.Inclure(S::TOSMB_AfficherCoefficientsSousServices);
        options.Inclure(S::TOSMB_AfficherCoefficientsGenre);
    }
    return options;
}

constexpr TypeEnsembleOptionAppreciationPourBulletin cToutesAppreciations{
    TypeOptionsAppreciationPourBulletin::TOAB_AfficherObservationGenerale,
    TypeOptionsAppreciationPourBulletin::TOAB_AfficherDecision};

// The SQL columns both layouts share up to the particular mention.
void DeclarerDebut(TStructureTable& AStructure, const TTablesDeclarees& ATablesDeclarees, const char* AFkEntete) {
    using namespace sqldocuments;
    AjouterIdent(AStructure);
    auto* libelle = AjouterChaine(AStructure, "LIBELLE", 255, true);
    sqldocuments::Colonne<TStructureChampBoolean>(AStructure, QStringLiteral("ESTPARDEFAUT"));
    AjouterChaine(AStructure, "TITRE", 255);
    sqldocuments::Colonne<TStructureChampInteger>(AStructure, QStringLiteral("OPTIONENTETEETAB"));
    AjouterChaine(AStructure, "NOMENTETE", 255);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTENTETE", AFkEntete, &TXiEntete::Classe());
    sqldocuments::Colonne<TStructureChampCardinal>(AStructure, QStringLiteral("OptionsEleve"));
    sqldocuments::Colonne<TStructureChampCardinal>(AStructure, QStringLiteral("OptionsDestinataire"));
    sqldocuments::Colonne<TStructureChampCardinal>(AStructure, QStringLiteral("OptionsMentionParticuliere"));
    AjouterChaine(AStructure, "LIBELLEMENTION", 255);
    AStructure.AjouterIndex({QStringLiteral("IX_") + AStructure.FNomTable, {libelle}, true});
}

void DeclarerFin(TStructureTable& AStructure, const TTablesDeclarees& ATablesDeclarees, const char* AFkSignature) {
    using namespace sqldocuments;
    sqldocuments::Colonne<TStructureChampBoolean>(AStructure, QStringLiteral("AVECSIGNATAIRE"));
    AjouterChaine(AStructure, "NOMSIGNATAIRE", 255);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTSIGNATURE", AFkSignature, &TXiSignature::Classe());
}

template <class TNet>
void RemplirDebut(TDictionnaireStructureChamp& AChamps, const TNet& N) {
    using sqldocuments::Remplir;
    Remplir(AChamps, "IDENT", N.Ident);
    Remplir(AChamps, "LIBELLE", N.Libelle);
    Remplir(AChamps, "ESTPARDEFAUT", N.EstParDefaut);
    Remplir(AChamps, "TITRE", N.Titre);
    Remplir(AChamps, "OPTIONENTETEETAB", int32_t(N.OptionEnteteEtablissement));
    Remplir(AChamps, "NOMENTETE", N.NomEntete);
    Remplir(AChamps, "IDENTENTETE", N.IdentEntete);
    Remplir(AChamps, "OptionsEleve", EnsembleOptionsVersCardinal(N.OptionsAffichageEleve));
    Remplir(AChamps, "OptionsDestinataire", EnsembleOptionsVersCardinal(N.OptionsAffichageDestinataire));
    Remplir(AChamps, "OptionsMentionParticuliere", EnsembleOptionsVersCardinal(N.OptionsAffichageMentionParticuliere));
    Remplir(AChamps, "LIBELLEMENTION", N.LibelleMention);
    Remplir(AChamps, "OptionsQuelsServices", EnsembleOptionsVersCardinal(N.OptionsAffichageQuelsServices));
    Remplir(AChamps, "OptionsQuelsSousServices", EnsembleOptionsVersCardinal(N.OptionsAffichageQuelsSousServices));
    Remplir(AChamps, "OptionsVieScolaire", EnsembleOptionsVersCardinal(N.OptionsAffichageVieScolaire));
    Remplir(AChamps, "AVECSIGNATAIRE", N.AvecSignataire);
    Remplir(AChamps, "NOMSIGNATAIRE", N.NomSignataire);
    Remplir(AChamps, "IDENTSIGNATURE", N.IdentSignature);
}

// The default layout: "Standard" created and marked when no layout is the default. A failure leaves
// the table without one; the next run tries again.
template <class TXi, class TService>
class TGestionnaireArticlesInitiauxMaquette : public TGestionnaireArticlesInitiaux {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TGestionnaireArticlesInitiauxMaquette(TXi* AXi, Ref<TService> AService) : FXi(AXi), FService(std::move(AService)) {}
    void CreerArticlesObligatoires(bool) override {
        if (FXi->MaquetteParDefaut() != 0)
            return;
        try {
            FService->ModifierEstParDefaut(FService->Creer(LibelleMaquetteStandard()));
        } catch (const Exception&) {
        }
    }

private:
    TXi* FXi;
    Ref<TService> FService;
};

class TGestionnaireArticlesInitiauxMaquetteBulletin
    : public TGestionnaireArticlesInitiauxMaquette<TXiMaquetteBulletin, IServiceMaquette> {
    ZV_CLASSE(TGestionnaireArticlesInitiauxMaquetteBulletin, TGestionnaireArticlesInitiaux)
public:
    explicit TGestionnaireArticlesInitiauxMaquetteBulletin(TXiMaquetteBulletin* AXi)
        : TGestionnaireArticlesInitiauxMaquette(AXi, CreerServiceMaquetteBulletin(AXi)) {}
};

class TGestionnaireArticlesInitiauxMaquetteReleve
    : public TGestionnaireArticlesInitiauxMaquette<TXiMaquetteReleve, IServiceMaquette> {
    ZV_CLASSE(TGestionnaireArticlesInitiauxMaquetteReleve, TGestionnaireArticlesInitiaux)
public:
    explicit TGestionnaireArticlesInitiauxMaquetteReleve(TXiMaquetteReleve* AXi)
        : TGestionnaireArticlesInitiauxMaquette(AXi, CreerServiceMaquetteReleve(AXi)) {}
};

template <class TGestionnaire, class TXi>
Ref<IGestionnaireArticlesInitiaux> CreerGestionnaireMaquette(TBaseXi* ABaseXi) {
    return Creer<TGestionnaire>(static_cast<TXi*>(ABaseXi->GetTableFromType(&TXi::Classe())));
}

} // namespace netmaquettes

void TNetMaquetteBulletin::NetVersArticle(const TypeNetMaquetteBulletin& N, TypeMaquetteBulletin& A, bool,
                                          Ref<IErreur>& AErreur) {
    netmaquettes::VersMemoire(N, A, static_cast<TXiMaquetteBulletin*>(Table()), AErreur);
    A.LibelleAppreciation = N.LibelleAppreciation;
    A.OptionsAffichageServiceEtMoyenne = N.OptionsAffichageServiceEtMoyenne;
    A.LibelleCorrection = N.LibelleCorrection;
    A.LibelleMoyenneCorrigee = N.LibelleMoyenneCorrigee;
    A.OptionsAffichageAppreciation = N.OptionsAffichageAppreciation;
}

void TNetMaquetteBulletin::ArticleVersNet(const TypeMaquetteBulletin& A, TypeNetMaquetteBulletin& N, uint32_t,
                                          Ref<IErreur>& AErreur) {
    netmaquettes::VersStocke(A, N, static_cast<TXiMaquetteBulletin*>(Table()), AErreur);
    N.LibelleAppreciation = A.LibelleAppreciation;
    N.OptionsAffichageServiceEtMoyenne = A.OptionsAffichageServiceEtMoyenne;
    N.LibelleCorrection = A.LibelleCorrection;
    N.LibelleMoyenneCorrigee = A.LibelleMoyenneCorrigee;
    N.OptionsAffichageAppreciation = A.OptionsAffichageAppreciation;
}

void TNetMaquetteBulletinAvant12_0_0::NetVersArticle(const TypeNetMaquetteBulletinAvant12_0_0& N,
                                                     TypeMaquetteBulletin& A, bool, Ref<IErreur>& AErreur) {
    netmaquettes::VersMemoire(N, A, static_cast<TXiMaquetteBulletin*>(Table()), AErreur);
    A.LibelleAppreciation = N.LibelleAppreciation;
    A.OptionsAffichageServiceEtMoyenne =
        netmaquettes::OptionsServiceDepuisAvant12_0_0(N.OptionsAffichageServiceEtMoyenne, false);
    A.OptionsAffichageAppreciation = netmaquettes::cToutesAppreciations;
    A.LibelleCorrection.clear();
    A.LibelleMoyenneCorrigee.clear();
}

void TNetMaquetteBulletinAvant11_0_2::NetVersArticle(const TypeNetMaquetteBulletinAvant11_0_2& N,
                                                     TypeMaquetteBulletin& A, bool, Ref<IErreur>& AErreur) {
    netmaquettes::VersMemoire(N, A, static_cast<TXiMaquetteBulletin*>(Table()), AErreur);
    A.LibelleAppreciation = QStringLiteral("Appréciations");
    A.OptionsAffichageServiceEtMoyenne =
        netmaquettes::OptionsServiceDepuisAvant12_0_0(N.OptionsAffichageServiceEtMoyenne, true);
    A.OptionsAffichageAppreciation = netmaquettes::cToutesAppreciations;
    A.LibelleCorrection.clear();
    A.LibelleMoyenneCorrigee.clear();
}

bool TNetMaquetteBulletin::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace sqldocuments;
    AStructure.FNomTable = QStringLiteral("ZVN_MAQUETTEBULLETIN");
    netmaquettes::DeclarerDebut(AStructure, ATablesDeclarees, "FK_MBULLETINENTETE");
    AjouterChaine(AStructure, "LIBELLEAPPRECIATION", 255);
    sqldocuments::Colonne<TStructureChampCardinal>(AStructure, QStringLiteral("OptionsServiceEtMoyenne"));
    AjouterChaine(AStructure, "LIBELLECorrection", 255);
    AjouterChaine(AStructure, "LIBELLEMoyenneCorrigee", 255);
    sqldocuments::Colonne<TStructureChampCardinal>(AStructure, QStringLiteral("OptionsQuelsServices"));
    sqldocuments::Colonne<TStructureChampCardinal>(AStructure, QStringLiteral("OptionsQuelsSousServices"));
    sqldocuments::Colonne<TStructureChampCardinal>(AStructure, QStringLiteral("OptionsVieScolaire"));
    sqldocuments::Colonne<TStructureChampCardinal>(AStructure, QStringLiteral("OptionsAppreciation"));
    netmaquettes::DeclarerFin(AStructure, ATablesDeclarees, "FK_MBULLETINSIGNATURE");
    return true;
}

void TNetMaquetteBulletin::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using sqldocuments::Remplir;
    const auto& m = *static_cast<const TypeNetMaquetteBulletin*>(AArticleNet);
    netmaquettes::RemplirDebut(AChamps, m);
    Remplir(AChamps, "LIBELLEAPPRECIATION", m.LibelleAppreciation);
    Remplir(AChamps, "OptionsServiceEtMoyenne", EnsembleOptionsVersCardinal(m.OptionsAffichageServiceEtMoyenne));
    Remplir(AChamps, "LIBELLECorrection", m.LibelleCorrection);
    Remplir(AChamps, "LIBELLEMoyenneCorrigee", m.LibelleMoyenneCorrigee);
    Remplir(AChamps, "OptionsAppreciation", EnsembleOptionsVersCardinal(m.OptionsAffichageAppreciation));
}

void TNetMaquetteReleve::NetVersArticle(const TypeNetMaquetteReleve& N, TypeMaquetteReleve& A, bool,
                                        Ref<IErreur>& AErreur) {
    netmaquettes::VersMemoire(N, A, static_cast<TXiMaquetteReleve*>(Table()), AErreur);
    A.OptionsAffichageDevoirs = N.OptionsAffichageDevoirs;
}

void TNetMaquetteReleve::ArticleVersNet(const TypeMaquetteReleve& A, TypeNetMaquetteReleve& N, uint32_t,
                                        Ref<IErreur>& AErreur) {
    netmaquettes::VersStocke(A, N, static_cast<TXiMaquetteReleve*>(Table()), AErreur);
    N.OptionsAffichageDevoirs = A.OptionsAffichageDevoirs;
}

bool TNetMaquetteReleve::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace sqldocuments;
    AStructure.FNomTable = QStringLiteral("ZVN_MAQUETTERELEVE");
    netmaquettes::DeclarerDebut(AStructure, ATablesDeclarees, "FK_MRELEVEENTETE");
    sqldocuments::Colonne<TStructureChampCardinal>(AStructure, QStringLiteral("OptionsAffichageDevoirs"));
    sqldocuments::Colonne<TStructureChampCardinal>(AStructure, QStringLiteral("OptionsQuelsServices"));
    sqldocuments::Colonne<TStructureChampCardinal>(AStructure, QStringLiteral("OptionsQuelsSousServices"));
    sqldocuments::Colonne<TStructureChampCardinal>(AStructure, QStringLiteral("OptionsVieScolaire"));
    netmaquettes::DeclarerFin(AStructure, ATablesDeclarees, "FK_MRELEVESIGNATURE");
    return true;
}

void TNetMaquetteReleve::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& m = *static_cast<const TypeNetMaquetteReleve*>(AArticleNet);
    netmaquettes::RemplirDebut(AChamps, m);
    sqldocuments::Remplir(AChamps, "OptionsAffichageDevoirs", EnsembleOptionsVersCardinal(m.OptionsAffichageDevoirs));
}

const TDeclarationNetXi& DeclarationNetMaquetteBulletin() {
    static const TDeclarationNetXi declaration{
        &TXiMaquetteBulletin::Classe(), QStringLiteral("MAQUETTEBULLETIN"), {11, 0, 0, 0},
        FabriqueNetXi<TNetMaquetteBulletin>,
        {{{11, 0, 2}, FabriqueNetXi<TNetMaquetteBulletinAvant11_0_2>},
         {{12, 0, 0}, FabriqueNetXi<TNetMaquetteBulletinAvant12_0_0>}},
        netmaquettes::CreerGestionnaireMaquette<netmaquettes::TGestionnaireArticlesInitiauxMaquetteBulletin,
                                                TXiMaquetteBulletin>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetMaquetteReleve() {
    static const TDeclarationNetXi declaration{
        &TXiMaquetteReleve::Classe(), QStringLiteral("MAQUETTERELEVE"), {11, 0, 0, 0},
        FabriqueNetXi<TNetMaquetteReleve>, {},
        netmaquettes::CreerGestionnaireMaquette<netmaquettes::TGestionnaireArticlesInitiauxMaquetteReleve,
                                                TXiMaquetteReleve>};
    return declaration;
}

} // namespace zv
