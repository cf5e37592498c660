#include "model/users/baseutilisateurs.h"

#include "foundation/text/format.h"
#include "foundation/text/comparaisonlocale.h"
#include "foundation/text/conversiontexte.h"

namespace zv {

namespace baseutilisateurs {

TypeModeIndexation DeclarerNomPublie(void*, const void* AArticle) {
    return static_cast<const TypeServeurDonnees*>(AArticle)->NomPublie.isEmpty() ? TypeModeIndexation::modeNonIndexe
                                                                                : TypeModeIndexation::modeUnique;
}

} // namespace baseutilisateurs

// ---- Groups

TXiGroupeUtilisateurs::TXiGroupeUtilisateurs(TXiQuillor* AXiQuillor)
    : FXiQuillor(AXiQuillor), FIndexNom(CreerIndex(true, {QStringLiteral("Nom")})) {
    CreerIndex(false, {QStringLiteral("Autorisations")});
    CreerIndex(false, {QStringLiteral("NumeroQuillor")});
    AjouterHook(CreerObjet<THookEtatTableUTI<TEtat>>(
        this, [this] { return TEtat{NumeroGroupeAdministration, FProteges}; },
        [this](const TEtat& AEtat) {
            NumeroGroupeAdministration = AEtat.FAdministration;
            FProteges = AEtat.FProteges;
        }));
}

void TXiGroupeUtilisateurs::DeclarerReferences() {
    DeclarerReference(QStringLiteral("NumeroQuillor"), FXiQuillor, true);
}

void TXiGroupeUtilisateurs::Vider() {
    TXiClientServeur::Vider();
    NumeroGroupeAdministration = 0;
    FProteges.clear();
}

bool TXiGroupeUtilisateurs::EstGroupeAdministrateur(uint32_t AGroupe) const {
    TypeGroupeUtilisateurs groupe;
    LireExistant(AGroupe, groupe);
    return groupe.Autorisations == TypeGenreAutorisation::GA_Admin;
}

// ---- Data servers

TXiServeurDonnees::TXiServeurDonnees()
    : FIndexGUID(CreerIndex(true, {QStringLiteral("GUID")})),
      FIndexNomSysteme(CreerIndex(true, {QStringLiteral("NomSysteme")})),
      FIndexNomPublie(CreerIndexDeclare({QStringLiteral("NomPublie")}, &baseutilisateurs::DeclarerNomPublie, nullptr)) {
    AjouterHook(CreerObjet<THookEtatTableUTI<uint32_t>>(this, [this] { return ServeurCourant; },
                                                         [this](const uint32_t& AServeur) {
                                                             if (ConserverServeurCourant)
                                                                 ServeurCourant = AServeur;
                                                         }));
}

void TXiServeurDonnees::Vider() {
    TXiClientServeur::Vider();
    ServeurCourant = 0;
}

uint32_t TXiServeurDonnees::ServeurParNomPublie(const QString& ANom) const {
    return ANom.isEmpty() ? 0 : NumeroDeCle(FIndexNomPublie, &TypeServeurDonnees::NomPublie, ANom);
}

// ---- Secondary servers

TXiServeurSecondaire::TXiServeurSecondaire(TXiServeurDonnees* AXiServeurs)
    : FXiServeurs(AXiServeurs), FIndexGUID(CreerIndex(true, {QStringLiteral("GUID")})),
      FIndexServeur(CreerIndex(true, {QStringLiteral("NumeroServeurDonnees"), QStringLiteral("Genre"),
                                      QStringLiteral("NomPublie")})) {}

void TXiServeurSecondaire::DeclarerReferences() {
    DeclarerReference(QStringLiteral("NumeroServeurDonnees"), FXiServeurs, false);
}

// ---- Users

TXiUtilisateur::TXiUtilisateur(TXiQuillor* AXiQuillor)
    : FXiQuillor(AXiQuillor), FIndexLogin(CreerIndex(true, {QStringLiteral("LoginUtilisateur")})),
      FIndexNomPrenom(CreerIndex(true, {QStringLiteral("Nom"), QStringLiteral("Prenom")})),
      FIndexCAS(CreerIndex(false, {QStringLiteral("IdentifiantCAS")})) {
    CreerIndex(false, {QStringLiteral("GenreUtilisateur")});
    CreerIndex(false, {QStringLiteral("NumeroQuillor")});
    AjouterHook(CreerObjet<THookEtatTableUTI<TEtat>>(
        this, [this] { return TEtat{NumeroSuperviseur, NumeroInvite, FProteges}; },
        [this](const TEtat& AEtat) {
            NumeroSuperviseur = AEtat.FSuperviseur;
            NumeroInvite = AEtat.FInvite;
            FProteges = AEtat.FProteges;
        }));
}

void TXiUtilisateur::DeclarerReferences() {
    DeclarerReference(QStringLiteral("NumeroQuillor"), FXiQuillor, true);
}

void TXiUtilisateur::Vider() {
    TXiClientServeur::Vider();
    NumeroSuperviseur = 0;
    NumeroInvite = 0;
    FProteges.clear();
}

uint32_t TXiUtilisateur::UtilisateurParLogin(const TypeLoginChiffre& ALogin) const {
    if (ALogin.FValeurChiffree.empty())
        return 0;
    const uint32_t numero = NumeroDeCle(FIndexLogin, &TypeUtilisateur::LoginUtilisateur, ALogin);
    if (numero == 0 || ALogin.FModeComparaison == (ocIgnorerCasse | ocIgnorerAccents))
        return numero;
    const TypeUtilisateur* utilisateur = ArticleDeNumero(numero, cAbsentNil);
    try {
        return TypeLoginChiffre::Comparer(utilisateur->LoginUtilisateur, ALogin) == 0 ? numero : 0;
    } catch (const Exception&) {
        return 0;
    }
}

QString TXiUtilisateur::CiviliteNomPrenom(uint32_t AUtilisateur) const {
    const TypeUtilisateur* utilisateur = ArticleDeNumero(AUtilisateur, cAbsentNil);
    if (!utilisateur)
        return {};
    if (utilisateur->Nom.isEmpty()) {
        try {
            return utilisateur->LoginUtilisateur.GetLoginEnClair();
        } catch (const Exception&) {
            return {};
        }
    }
    return Trim(Format(QStringLiteral("%s %s %s"), {utilisateur->Civilite, utilisateur->Nom, utilisateur->Prenom}));
}

bool TXiUtilisateur::EstAdministrateurPotentiel(uint32_t AUtilisateur) const {
    const TypeUtilisateur* utilisateur = ArticleDeNumero(AUtilisateur, cAbsentNil);
    return utilisateur && utilisateur->AdminPotentiel;
}

// ---- Assignments

TXiAffectationUtilisateur::TXiAffectationUtilisateur(TXiGroupeUtilisateurs* AXiGroupes,
                                                     TXiUtilisateur* AXiUtilisateurs, TXiServeurDonnees* AXiServeurs)
    : FXiGroupes(AXiGroupes), FXiUtilisateurs(AXiUtilisateurs), FXiServeurs(AXiServeurs),
      FIndexServeurUtilisateur(
          CreerIndex(true, {QStringLiteral("NumeroServeurDonnees"), QStringLiteral("NumeroUtilisateur")})),
      FIndexGroupe(CreerIndex(false, {QStringLiteral("NumeroGroupeUtilisateurs")})),
      FIndexUtilisateur(CreerIndex(false, {QStringLiteral("NumeroUtilisateur")})) {}

void TXiAffectationUtilisateur::DeclarerReferences() {
    DeclarerReference(QStringLiteral("NumeroGroupeUtilisateurs"), FXiGroupes, false);
    DeclarerReference(QStringLiteral("NumeroServeurDonnees"), FXiServeurs, false);
    DeclarerReference(QStringLiteral("NumeroUtilisateur"), FXiUtilisateurs, false);
}

uint32_t TXiAffectationUtilisateur::AffectationDeUtilisateurSurServeur(uint32_t AServeur, uint32_t AUtilisateur) const {
    TypeAffectationUtilisateur cle;
    cle.NumeroServeurDonnees = AServeur;
    cle.NumeroUtilisateur = AUtilisateur;
    return FIndexServeurUtilisateur->ChercherNumero(&cle, 2);
}

uint32_t TXiAffectationUtilisateur::GroupeDeUtilisateurSurServeur(uint32_t AUtilisateur, uint32_t AServeur) const {
    if (AUtilisateur != 0 && AUtilisateur == FXiUtilisateurs->NumeroSuperviseur)
        return FXiGroupes->NumeroGroupeAdministration;
    return ChampDeNumero(*this, AffectationDeUtilisateurSurServeur(AServeur, AUtilisateur),
                         &TypeAffectationUtilisateur::NumeroGroupeUtilisateurs);
}

const TypeGroupeUtilisateurs* TXiAffectationUtilisateur::GroupeDeLaPaire(uint32_t AUtilisateur, uint32_t AServeur) const {
    const uint32_t groupe = ChampDeNumero(*this, AffectationDeUtilisateurSurServeur(AServeur, AUtilisateur),
                                          &TypeAffectationUtilisateur::NumeroGroupeUtilisateurs);
    return FXiGroupes->ArticleDeNumero(groupe, cAbsentNil);
}

TypeGenreAutorisation TXiAffectationUtilisateur::AutorisationSurServeur(uint32_t AUtilisateur, uint32_t AServeur) const {
    if (!FXiUtilisateurs->ArticleDeNumero(AUtilisateur, cAbsentNil))
        return TypeGenreAutorisation::GA_Consult;
    const TypeGroupeUtilisateurs* groupe =
        AUtilisateur == FXiUtilisateurs->NumeroSuperviseur
            ? FXiGroupes->ArticleDeNumero(FXiGroupes->NumeroGroupeAdministration, cAbsentNil)
            : GroupeDeLaPaire(AUtilisateur, AServeur);
    return groupe ? groupe->Autorisations : TypeGenreAutorisation::GA_Consult;
}

bool TXiAffectationUtilisateur::EstAdministrateurSurServeur(uint32_t AUtilisateur, uint32_t AServeur) const {
    if (AUtilisateur == 0 || AUtilisateur == FXiUtilisateurs->NumeroInvite)
        return false;
    if (AUtilisateur == FXiUtilisateurs->NumeroSuperviseur)
        return true;
    const TypeGroupeUtilisateurs* groupe = GroupeDeLaPaire(AUtilisateur, AServeur);
    return groupe && groupe->Autorisations == TypeGenreAutorisation::GA_Admin;
}

bool TXiAffectationUtilisateur::EstAdministrateurSurUnServeur(uint32_t AUtilisateur) const {
    if (AUtilisateur != 0 && AUtilisateur == FXiUtilisateurs->NumeroSuperviseur)
        return true;
    TCardinalDynArray serveurs;
    FXiServeurs->ListeNumeros(serveurs);
    std::sort(serveurs.begin(), serveurs.end());
    for (uint32_t serveur : serveurs) {
        const TypeGroupeUtilisateurs* groupe =
            FXiGroupes->ArticleDeNumero(GroupeDeUtilisateurSurServeur(AUtilisateur, serveur), cAbsentNil);
        if (groupe && groupe->Autorisations == TypeGenreAutorisation::GA_Admin)
            return true;
    }
    return false;
}

bool TXiAffectationUtilisateur::PeutModifierSurServeur(uint32_t AUtilisateur, uint32_t AServeur) const {
    if (AUtilisateur != 0 && AUtilisateur == FXiUtilisateurs->NumeroSuperviseur)
        return true;
    const TypeGroupeUtilisateurs* groupe = GroupeDeLaPaire(AUtilisateur, AServeur);
    return groupe && groupe->Autorisations != TypeGenreAutorisation::GA_Consult;
}

bool TXiAffectationUtilisateur::AccesAuServeur(uint32_t AUtilisateur, uint32_t AServeur) const {
    const TypeUtilisateur* utilisateur = FXiUtilisateurs->ArticleDeNumero(AUtilisateur, cAbsentNil);
    if (!utilisateur || !FXiServeurs->ArticleDeNumero(AServeur, cAbsentNil))
        return false;
    if (TXiUtilisateur::EstSuperUtilisateur(*utilisateur) || AUtilisateur == FXiUtilisateurs->NumeroInvite)
        return true;
    return GroupeDeLaPaire(AUtilisateur, AServeur) != nullptr;
}

bool TXiAffectationUtilisateur::EstAffecte(uint32_t AUtilisateur) const {
    const TypeUtilisateur* utilisateur = FXiUtilisateurs->ArticleDeNumero(AUtilisateur, cAbsentNil);
    if (!utilisateur)
        return false;
    return TXiUtilisateur::EstSuperUtilisateur(*utilisateur) || !AffectationsDeUtilisateur(AUtilisateur).isEmpty();
}

// ---- The database

namespace baseutilisateurs {

void (*GEtapeRequetesVisuBaseUTI)(TBaseXiUTI& ABase) = nullptr;

} // namespace baseutilisateurs

void RecenserEtapeRequetesVisuBaseUTI(void (*AEtape)(TBaseXiUTI& ABase)) {
    baseutilisateurs::GEtapeRequetesVisuBaseUTI = AEtape;
}

void TBaseXiUTI::DeclarerRequetesVisu() {
    if (baseutilisateurs::GEtapeRequetesVisuBaseUTI)
        baseutilisateurs::GEtapeRequetesVisuBaseUTI(*this);
}

void TBaseXiUTI::DeclarerTables() {
    XiQuillor = AjouterTable(CreerObjet<TXiQuillor>());
    XiGroupeUtilisateurs = AjouterTable(CreerObjet<TXiGroupeUtilisateurs>(XiQuillor));
    XiServeurDonnees = AjouterTable(CreerObjet<TXiServeurDonnees>());
    XiServeurSecondaire = AjouterTable(CreerObjet<TXiServeurSecondaire>(XiServeurDonnees));
    XiUtilisateur = AjouterTable(CreerObjet<TXiUtilisateur>(XiQuillor));
    XiAffectationUtilisateur =
        AjouterTable(CreerObjet<TXiAffectationUtilisateur>(XiGroupeUtilisateurs, XiUtilisateur, XiServeurDonnees));
}

// ---- Refreshing from another copy

namespace baseutilisateurs {

// The tables of a users base in the order of a refresh.
template <class F>
void PourChaqueTableUTI(TBaseXiUTI& ABase, F AFaire) {
    AFaire(*ABase.XiQuillor);
    AFaire(*ABase.XiUtilisateur);
    AFaire(*ABase.XiGroupeUtilisateurs);
    AFaire(*ABase.XiServeurDonnees);
    AFaire(*ABase.XiServeurSecondaire);
    AFaire(*ABase.XiAffectationUtilisateur);
}

template <class T>
TCardinalDynArray NumerosTriesUTI(const TXiClientServeur<T>& AXi) {
    TCardinalDynArray numeros;
    AXi.ListeNumeros(numeros);
    std::sort(numeros.begin(), numeros.end());
    return numeros;
}

// A number of AAutre's table ASource, as the number of the record of the same Ident in ACible.
uint32_t TraduireNumeroUTI(TXiClientServeur_& ASource, TXiClientServeur_& ACible, uint32_t ANumero) {
    const uint32_t ident = ANumero == 0 ? 0 : ASource.IdentDepuisNumero(ANumero);
    return ident == 0 ? 0 : ACible.NumeroDepuisIdent(ident);
}

template <class T>
void FusionnerTableUTI(TXiClientServeur<T>& ACible, const TXiClientServeur<T>& ASource,
                       const std::function<void(T&)>& ATraduire) {
    int32_t dernierIdent = ACible.DernierIdent();
    for (uint32_t numero : NumerosTriesUTI(ASource)) {
        T article = *ASource.Donnees(numero);
        if (ATraduire)
            ATraduire(article);
        const uint32_t existant = ACible.NumeroDepuisIdent(article.Ident);
        if (existant != 0)
            ACible.EcrireArticleLocal(existant, article);
        else
            ACible.AjouterArticleLocal(article);
        dernierIdent = std::max<int32_t>(dernierIdent, int32_t(article.Ident));
    }
    ACible.SetDernierIdent(dernierIdent);
}

} // namespace baseutilisateurs

void TBaseXiUTI::MarquerNonSynchronises() {
    baseutilisateurs::PourChaqueTableUTI(*this, [](auto& AXi) {
        for (uint32_t numero : baseutilisateurs::NumerosTriesUTI(AXi)) {
            auto article = *AXi.Donnees(numero);
            article.Synchronise = false;
            AXi.EcrireArticleLocal(numero, article);
        }
    });
}

void TBaseXiUTI::FusionnerDepuis(TBaseXiUTI& AAutre) {
    using namespace baseutilisateurs;
    FusionnerTableUTI<TypeQuillor>(*XiQuillor, *AAutre.XiQuillor, {});
    FusionnerTableUTI<TypeUtilisateur>(*XiUtilisateur, *AAutre.XiUtilisateur, [&](TypeUtilisateur& A) {
        A.NumeroQuillor = TraduireNumeroUTI(*AAutre.XiQuillor, *XiQuillor, A.NumeroQuillor);
    });
    FusionnerTableUTI<TypeGroupeUtilisateurs>(*XiGroupeUtilisateurs, *AAutre.XiGroupeUtilisateurs, {});
    FusionnerServeursDepuis(AAutre);
    FusionnerTableUTI<TypeAffectationUtilisateur>(
        *XiAffectationUtilisateur, *AAutre.XiAffectationUtilisateur, [&](TypeAffectationUtilisateur& A) {
            A.NumeroGroupeUtilisateurs =
                TraduireNumeroUTI(*AAutre.XiGroupeUtilisateurs, *XiGroupeUtilisateurs, A.NumeroGroupeUtilisateurs);
            A.NumeroServeurDonnees =
                TraduireNumeroUTI(*AAutre.XiServeurDonnees, *XiServeurDonnees, A.NumeroServeurDonnees);
            A.NumeroUtilisateur = TraduireNumeroUTI(*AAutre.XiUtilisateur, *XiUtilisateur, A.NumeroUtilisateur);
        });
}

void TBaseXiUTI::FusionnerServeursDepuis(TBaseXiUTI& AAutre) {
    using namespace baseutilisateurs;
    FusionnerTableUTI<TypeServeurDonnees>(*XiServeurDonnees, *AAutre.XiServeurDonnees, {});
    FusionnerTableUTI<TypeServeurSecondaire>(*XiServeurSecondaire, *AAutre.XiServeurSecondaire,
                                             [&](TypeServeurSecondaire& A) {
                                                 A.NumeroServeurDonnees = TraduireNumeroUTI(
                                                     *AAutre.XiServeurDonnees, *XiServeurDonnees, A.NumeroServeurDonnees);
                                             });
}

void TBaseXiUTI::SupprimerNonSynchronises() {
    baseutilisateurs::PourChaqueTableUTI(*this, [](auto& AXi) {
        for (uint32_t numero : baseutilisateurs::NumerosTriesUTI(AXi))
            if (!AXi.Donnees(numero)->Synchronise)
                static_cast<TCustomXi&>(AXi).Supprimer(numero);
    });
}

// ---- The users table of the connection

namespace baseutilisateurs {

class TTableUtilisateursUTI : public TImplemente<TObjetInterfacable, ITableUtilisateurs> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TTableUtilisateursUTI(TBaseXiUTI* ABaseXi) : TImplemente(true), FBaseXi(ABaseXi) {}

    uint32_t NumeroDeLogin(const TypeLoginChiffre& ALogin) override {
        return FBaseXi->XiUtilisateur->UtilisateurParLogin(ALogin);
    }
    bool LireUtilisateur(uint32_t ANumero, TypeUtilisateurConnectable& AUtilisateur) override {
        AUtilisateur = {};
        const TypeUtilisateur* u = FBaseXi->XiUtilisateur->ArticleDeNumero(ANumero, cAbsentNil);
        if (!u)
            return false;
        AUtilisateur.Ident = u->Ident;
        AUtilisateur.GenreUtilisateur = u->GenreUtilisateur;
        AUtilisateur.Nom = u->Nom;
        AUtilisateur.Prenom = u->Prenom;
        AUtilisateur.LoginUtilisateur = u->LoginUtilisateur;
        AUtilisateur.MotDePasse = u->MotDePasse.FValeurChiffree;
        return true;
    }
    uint32_t NumeroDIdent(uint32_t AIdent) override { return FBaseXi->XiUtilisateur->NumeroDepuisIdent(AIdent); }
    uint32_t NumeroSuperUtilisateur() override { return FBaseXi->XiUtilisateur->NumeroSuperviseur; }
    bool EstAdministrateurSurServeur(uint32_t ANumero, uint32_t AServeur) override {
        return FBaseXi->XiAffectationUtilisateur->EstAdministrateurSurServeur(ANumero, AServeur);
    }
    bool AutorisationSurServeur(uint32_t ANumero, uint32_t AServeur, TypeGenreAutorisation& AAutorisation) override {
        TXiAffectationUtilisateur* affectations = FBaseXi->XiAffectationUtilisateur;
        AAutorisation = affectations->AutorisationSurServeur(ANumero, AServeur);
        return FBaseXi->XiGroupeUtilisateurs->ArticleDeNumero(
                   affectations->GroupeDeUtilisateurSurServeur(ANumero, AServeur), cAbsentNil) != nullptr;
    }
    bool ComparerMotDePasse(const TypeUtilisateurConnectable& AUtilisateur, const QString& AMotDePasse) override {
        QString clair;
        if (AUtilisateur.MotDePasse.empty())
            return Trim(AMotDePasse).isEmpty();
        if (!DechiffrerTexte(AUtilisateur.MotDePasse, clair))
            return false;
        return clair == Trim(AMotDePasse);
    }

private:
    TBaseXiUTI* FBaseXi;
};

} // namespace baseutilisateurs

Ref<ITableUtilisateurs> CreerTableUtilisateursUTI(TBaseXiUTI* ABaseXi) {
    return Creer<baseutilisateurs::TTableUtilisateursUTI>(ABaseXi);
}

} // namespace zv
