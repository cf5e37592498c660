#include "model/users/netacces.h"

#include "model/users/baseutilisateurs.h"
#include "model/users/gestionbaseutilisateurs.h"
#include "model/users/servicesautorisationprofesseur.h"
#include "records/database/assocpargenrevaleuretable.h"
#include "records/database/basexi.h"
#include "records/tables/gestionnairearticlesinitiaux.h"
#include "stored/tables/colonnessql.h"

namespace zv {

namespace netacces {

// The number of the users-base record of identifier AIdent while its name is still the copy's;
// 0 otherwise, without error. A replayed modification does not compare the names.
template <class TXiSource, class TCopie>
uint32_t SourceDeCopie(TXiSource* ASources, uint32_t AIdent, const TCopie& ACopie, bool AModification) {
    if (!ASources || AIdent == 0)
        return 0;
    const uint32_t numero = ASources->NumeroDepuisIdent(AIdent);
    if (numero == 0 || AModification)
        return numero;
    const auto* source = ASources->Donnees(numero);
    if (source->Nom != ACopie.Nom)
        return 0;
    if constexpr (requires { ACopie.Prenom; }) {
        if (source->Prenom != ACopie.Prenom)
            return 0;
    }
    return numero;
}

template <class TXiSource>
uint32_t IdentDeSource(TXiSource* ASources, uint32_t ANumero) {
    return ASources && ANumero != 0 ? ASources->IdentDepuisNumero(ANumero) : 0;
}

template <class TNet>
void LireCopieUtilisateur(TXiCopieUtilisateur& AXi, TXiCopieGroupeUtilisateur* AGroupes, const TNet& AArticleNet,
                          TypeCopieUtilisateur& AArticle, bool AModification, Ref<IErreur>& AErreur) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Nom = AArticleNet.Nom;
    if constexpr (requires { AArticleNet.Prenom; })
        AArticle.Prenom = AArticleNet.Prenom;
    else
        AArticle.Prenom.clear();
    AArticle.NoOriginal =
        SourceDeCopie(TableUtilisateursCourante(), AArticleNet.IdentOriginal, AArticle, AModification);
    AArticle.NoCopieGroupe = IdentVersNumero(AGroupes, AArticleNet.IdentCopieGroupe, false, &AXi, AErreur, true, 0);
}

TXiCopieGroupeUtilisateur* TableGroupes(TBaseXi* ABaseXi) {
    return static_cast<TXiCopieGroupeUtilisateur*>(ABaseXi->GetTableFromType(&TXiCopieGroupeUtilisateur::Classe()));
}

// The predefined profile: found by its origin; a user profile named "Profil 1" becomes it; none
// is created in a base opened read only. A refusal of the service is dropped.
class TGestionnaireArticlesInitiauxAutorisationProfesseur : public TGestionnaireArticlesInitiaux {
    ZV_CLASSE(TGestionnaireArticlesInitiauxAutorisationProfesseur, TGestionnaireArticlesInitiaux)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TGestionnaireArticlesInitiauxAutorisationProfesseur(TXiAutorisationProfesseur* AXi) : FXi(AXi) {}
    void CreerArticlesObligatoires(bool ALectureSeule) override {
        const TypeAutorisationProfesseur profil = ProfilPredefiniParDefaut(*FXi);
        if (FXi->ProfilPredefini() != 0 || ALectureSeule)
            return;
        const Ref<IServiceAutorisationProfesseur> service = CreerServiceAutorisationProfesseur(FXi);
        try {
            if (const uint32_t existant = FXi->ProfilParLibelle(profil.Libelle)) {
                TypeAutorisationProfesseur modele = FXi->ArticleExistant(existant);
                modele.OrigineCreation = TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1;
                service->ModifierSurModele(existant, modele);
            } else {
                uint32_t numero = 0;
                service->CreerSurModele(profil, numero);
            }
        } catch (const Exception&) {
        }
    }

private:
    TXiAutorisationProfesseur* FXi;
};

Ref<IGestionnaireArticlesInitiaux> CreerGestionnaireAutorisationProfesseur(TBaseXi* ABaseXi) {
    return Creer<TGestionnaireArticlesInitiauxAutorisationProfesseur>(
        static_cast<TXiAutorisationProfesseur*>(ABaseXi->GetTableFromType(&TXiAutorisationProfesseur::Classe())));
}

} // namespace netacces

TypeAutorisationProfesseur ProfilPredefiniParDefaut(TXiAutorisationProfesseur& AXi) {
    TypeAutorisationProfesseur profil;
    AXi.InitialiserArticle(profil);
    profil.OrigineCreation = TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1;
    profil.Libelle = QStringLiteral("Profil 1");
    return profil;
}

// ---- Profiles

void TNetAutorisationProfesseur::NetVersArticle(const TypeNetAutorisationProfesseur& AArticleNet,
                                                TypeAutorisationProfesseur& AArticle, bool, Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.OrigineCreation = AArticleNet.OrigineCreation;
    AArticle.Libelle = AArticleNet.Libelle;
    AArticle.Autorisations = AArticleNet.Autorisations;
}

void TNetAutorisationProfesseur::ArticleVersNet(const TypeAutorisationProfesseur& AArticle,
                                                TypeNetAutorisationProfesseur& AArticleNet, uint32_t, Ref<IErreur>&) {
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.OrigineCreation = AArticle.OrigineCreation;
    AArticleNet.Libelle = AArticle.Libelle;
    AArticleNet.Autorisations = AArticle.Autorisations;
}

void TNetAutorisationProfesseurAvant12_0_1::NetVersArticle(const TypeNetAutorisationProfesseurAvant12_0_1& AArticleNet,
                                                           TypeAutorisationProfesseur& AArticle, bool, Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.OrigineCreation = AArticleNet.OrigineCreation;
    AArticle.Libelle = AArticleNet.Libelle;
    AArticle.Autorisations = ConvertirModeAutorisationProfesseur(AArticleNet.Autorisations);
}

bool TNetAutorisationProfesseur::DeclarerStructure(const TTablesDeclarees&, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_AUTORISATIONPROFESSEUR");
    AjouterIdent(AStructure);
    AjouterChaine(AStructure, "ORIGINECREATION", 255);
    AjouterChaine(AStructure, "LIBELLE", 50, true);
    AjouterChaine(AStructure, "AUTORISATIONS", 255);
    return true;
}

void TNetAutorisationProfesseur::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using colonnessql::Remplir;
    const auto& a = *static_cast<const TypeNetAutorisationProfesseur*>(AArticleNet);
    Remplir(AChamps, "IDENT", a.Ident);
    Remplir(AChamps, "ORIGINECREATION", LibelleOrigineCreationAutorisationProfesseur(a.OrigineCreation));
    Remplir(AChamps, "LIBELLE", a.Libelle);
    // The rights are not exported.
    Remplir(AChamps, "AUTORISATIONS", QString());
}

// ---- Logins

TXiClientServeur_* TNetAuthentifiant::TableIndividus(uint8_t AGenreConnexion) const {
    TTablesParGenre tables;
    if (!BaseXi() || !BaseXi()->AssocGenres() ||
        !BaseXi()->AssocGenres()->Tables(TypeInfo<TypeGenreConnexion>(), tables))
        return nullptr;
    return AGenreConnexion < tables.size() ? tables[AGenreConnexion] : nullptr;
}

void TNetAuthentifiant::NetVersArticle(const TypeNetAuthentifiant& AArticleNet, TypeAuthentifiant& AArticle, bool,
                                       Ref<IErreur>& AErreur) {
    AArticle.Ident = AArticleNet.Ident;
    if (AArticleNet.GenreConnexion <= uint8_t(TypeGenreConnexion::GConnex_Responsable)) {
        AArticle.GenreConnexion = TypeGenreConnexion(AArticleNet.GenreConnexion);
        AArticle.NumeroIndividu =
            IdentVersNumero(TableIndividus(AArticleNet.GenreConnexion), AArticleNet.IdentIndividu, true, Xi(), AErreur);
    } else {
        // The record keeps a kind it can hold; its individual is none.
        AArticle.GenreConnexion = TypeGenreConnexion::GConnex_Eleve;
        AArticle.NumeroIndividu = 0;
        AjouterErreurDeserialisation(AErreur, QStringLiteral("Le genre connexion n'est pas pris en charge"));
    }
    AArticle.GenreAuthentifiant = AArticleNet.GenreAuthentifiant;
    AArticle.Login = AArticleNet.Login;
    AArticle.MotDePasse = AArticleNet.MotDePasse;
    AArticle.MD5MotDePasse = AArticleNet.MD5MotDePasse;
    AArticle.MasquerMDP = AArticleNet.MasquerMDP;
    AArticle.GenreModifMDP = AArticleNet.GenreModifMDP;
    AArticle.DateModifMDP = AArticleNet.DateModifMDP;
}

void TNetAuthentifiant::ArticleVersNet(const TypeAuthentifiant& AArticle, TypeNetAuthentifiant& AArticleNet, uint32_t,
                                       Ref<IErreur>& AErreur) {
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.GenreConnexion = uint8_t(AArticle.GenreConnexion);
    if (AArticle.GenreConnexion <= TypeGenreConnexion::GConnex_Responsable) {
        AArticleNet.IdentIndividu =
            NumeroVersIdent(TableIndividus(AArticleNet.GenreConnexion), AArticle.NumeroIndividu, true, Xi(), AErreur);
    } else {
        AArticleNet.IdentIndividu = 0;
        AjouterErreurSerialisation(AErreur, QStringLiteral("Le genre connexion n'est pas pris en charge"));
    }
    AArticleNet.GenreAuthentifiant = AArticle.GenreAuthentifiant;
    AArticleNet.Login = AArticle.Login;
    AArticleNet.MotDePasse = AArticle.MotDePasse;
    AArticleNet.MD5MotDePasse = AArticle.MD5MotDePasse;
    AArticleNet.MasquerMDP = AArticle.MasquerMDP;
    AArticleNet.GenreModifMDP = AArticle.GenreModifMDP;
    AArticleNet.DateModifMDP = AArticle.DateModifMDP;
}

// ---- Copies of groups and users

void TNetCopieGroupeUtilisateur::NetVersArticle(const TypeNetCopieGroupeUtilisateur& AArticleNet,
                                                TypeCopieGroupeUtilisateur& AArticle, bool AModification,
                                                Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Nom = AArticleNet.Nom;
    AArticle.NoOriginal =
        netacces::SourceDeCopie(TableGroupesUtilisateursCourante(), AArticleNet.IdentOriginal, AArticle, AModification);
}

void TNetCopieGroupeUtilisateur::ArticleVersNet(const TypeCopieGroupeUtilisateur& AArticle,
                                                TypeNetCopieGroupeUtilisateur& AArticleNet, uint32_t, Ref<IErreur>&) {
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentOriginal = netacces::IdentDeSource(TableGroupesUtilisateursCourante(), AArticle.NoOriginal);
    AArticleNet.Nom = AArticle.Nom;
}

bool TNetCopieGroupeUtilisateur::DeclarerStructure(const TTablesDeclarees&, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_CopieGroupeUtilisateur");
    AjouterIdent(AStructure);
    auto* nom = AjouterChaine(AStructure, "NOM", 80);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_CopieGroupeUtilisateur"), {nom}, true});
    return true;
}

void TNetCopieGroupeUtilisateur::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using colonnessql::Remplir;
    const auto& g = *static_cast<const TypeNetCopieGroupeUtilisateur*>(AArticleNet);
    Remplir(AChamps, "IDENT", g.Ident);
    Remplir(AChamps, "NOM", g.Nom);
}

void TNetCopieUtilisateur::NetVersArticle(const TypeNetCopieUtilisateur& AArticleNet, TypeCopieUtilisateur& AArticle,
                                          bool AModification, Ref<IErreur>& AErreur) {
    netacces::LireCopieUtilisateur(*static_cast<TXiCopieUtilisateur*>(Table()), netacces::TableGroupes(BaseXi()),
                                   AArticleNet, AArticle, AModification, AErreur);
}

void TNetCopieUtilisateurAvant10_0_0::NetVersArticle(const TypeNetCopieUtilisateurAvant10_0_0& AArticleNet,
                                                     TypeCopieUtilisateur& AArticle, bool AModification,
                                                     Ref<IErreur>& AErreur) {
    netacces::LireCopieUtilisateur(*static_cast<TXiCopieUtilisateur*>(Table()), netacces::TableGroupes(BaseXi()),
                                   AArticleNet, AArticle, AModification, AErreur);
}

void TNetCopieUtilisateur::ArticleVersNet(const TypeCopieUtilisateur& AArticle, TypeNetCopieUtilisateur& AArticleNet,
                                          uint32_t, Ref<IErreur>& AErreur) {
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentOriginal = netacces::IdentDeSource(TableUtilisateursCourante(), AArticle.NoOriginal);
    AArticleNet.Nom = AArticle.Nom;
    AArticleNet.Prenom = AArticle.Prenom;
    AArticleNet.IdentCopieGroupe =
        NumeroVersIdent(netacces::TableGroupes(BaseXi()), AArticle.NoCopieGroupe, false, Table(), AErreur);
}

bool TNetCopieUtilisateur::DeclarerStructure(const TTablesDeclarees&, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_COPIEUTILISATEUR");
    AjouterIdent(AStructure);
    auto* nom = AjouterChaine(AStructure, "NOM", 80);
    AjouterChaine(AStructure, "PRENOM", 80);
    AjouterColonne<TStructureChampReference>(AStructure, "IDENTCOPIEGROUPEUTILISATEUR", false);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_COPIEUTILISATEUR"), {nom}, false});
    return true;
}

void TNetCopieUtilisateur::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using colonnessql::Remplir;
    const auto& u = *static_cast<const TypeNetCopieUtilisateur*>(AArticleNet);
    Remplir(AChamps, "IDENT", u.Ident);
    Remplir(AChamps, "NOM", u.Nom);
    Remplir(AChamps, "PRENOM", u.Prenom);
    Remplir(AChamps, "IDENTCOPIEGROUPEUTILISATEUR", u.IdentCopieGroupe);
}

// ---- Registrations

const TDeclarationNetXi& DeclarationNetAutorisationProfesseur() {
    static const TDeclarationNetXi declaration{&TXiAutorisationProfesseur::Classe(),
                                               QStringLiteral("AUTORISATIONPROFESSEUR"),
                                               {12, 0, 0, 0},
                                               FabriqueNetXi<TNetAutorisationProfesseur>,
                                               {{{12, 0, 1}, FabriqueNetXi<TNetAutorisationProfesseurAvant12_0_1>}},
                                               netacces::CreerGestionnaireAutorisationProfesseur};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetAuthentifiant() {
    static const TDeclarationNetXi declaration{
        &TXiAuthentifiant::Classe(), QStringLiteral("AUTHENTIFIANT"), {11, 0, 0, 0}, FabriqueNetXi<TNetAuthentifiant>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetCopieGroupeUtilisateur() {
    static const TDeclarationNetXi declaration{&TXiCopieGroupeUtilisateur::Classe(),
                                               QStringLiteral("CopieGroupeUtilisateur"),
                                               {8, 0, 0, 0},
                                               FabriqueNetXi<TNetCopieGroupeUtilisateur>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetCopieUtilisateur() {
    static const TDeclarationNetXi declaration{&TXiCopieUtilisateur::Classe(),
                                               QStringLiteral("COPIEUTILISATEUR"),
                                               {8, 0, 0, 0},
                                               FabriqueNetXi<TNetCopieUtilisateur>,
                                               {{{10, 0, 0}, FabriqueNetXi<TNetCopieUtilisateurAvant10_0_0>}}};
    return declaration;
}

} // namespace zv
