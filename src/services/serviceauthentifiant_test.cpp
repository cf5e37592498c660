// Credentials: the right of the owner's kind, fingerprints cleared with every password change and
// the password fields kept as received; teacher profiles: the default one protected, its teachers
// taken back when a profile goes, reserved to administrators of the data server.

#include "services/serviceauthentifiant.h"

#include "foundation/core/testsupport.h"
#include "model/people/authentifiants.h"
#include "model/people/personnel.h"
#include "model/people/responsables.h"
#include "model/users/autorisationprofesseur.h"
#include "services/serviceeleve.h"
#include "services/testsupportservices.h"

#include <gtest/gtest.h>

#include <cstring>

namespace zv {
namespace serviceauthentifiant_test {
namespace {

using test::MessageDe;
using GC = TypeGenreConnexion;
constexpr auto Continuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

class ServiceAuthentifiant : public ::testing::Test {
protected:
    void SetUp() override {
        FUtilisateurs.FConnecte->ConnecterSuperUtilisateur();
        CreerService<TServiceAuthentifiant>(&FBase.FProxies, nullptr, &Xi());
        CreerService<TServiceAutorisationProfesseur>(&FBase.FProxies, nullptr, &Xi());
        FComptes = FBase.FProxies.GetService<IServiceAuthentifiant>();
        FProfils = FBase.FProxies.GetService<IServiceAutorisationProfesseur>();
    }
    TBaseXiZV& Xi() { return FBase.Xi(); }
    static TypeLoginChiffre Login(const QString& AClair) {
        TypeLoginChiffre login;
        login.SetLoginEnClair(AClair);
        return login;
    }
    // A person of the kind, and his credential.
    uint32_t Individu(GC AGenre) {
        switch (AGenre) {
        case GC::GConnex_Eleve:
            return FBase.AjouterEleve(QStringLiteral("Martin"));
        case GC::GConnex_Professeur:
            return FBase.AjouterRessource(TypeGenreRessource::Professeur, QStringLiteral("P%1").arg(++FNoms));
        case GC::GConnex_Salle:
            return FBase.AjouterRessource(TypeGenreRessource::Salle, QStringLiteral("S%1").arg(++FNoms));
        case GC::GConnex_Personnel: {
            TypePersonnel personnel;
            Xi().XiPersonnel->InitialiserArticle(personnel);
            personnel.Nom = QStringLiteral("Durand");
            return Xi().XiPersonnel->Ajouter(personnel);
        }
        default: {
            TypeResponsable responsable;
            Xi().XiResponsable->InitialiserArticle(responsable);
            responsable.Nom = QStringLiteral("Bernard");
            return Xi().XiResponsable->Ajouter(responsable);
        }
        }
    }
    uint32_t Compte(GC AGenre, const QString& ALogin) {
        uint32_t numero = 0;
        FComptes->Creer(Individu(AGenre), AGenre, TypeGenreAuthentifiant::GAut_Net, Login(ALogin), MotDePasseChiffreDepuisTexte(QStringLiteral("secret-1")),
                        numero);
        return numero;
    }
    // A fingerprint as a former change may have left it.
    void Empreinte(uint32_t ACompte) {
        TypeAuthentifiant compte = Xi().XiAuthentifiant->ArticleExistant(ACompte);
        std::memset(&compte.MD5MotDePasse, 0xAB, sizeof compte.MD5MotDePasse);
        Xi().XiAuthentifiant->ModifierArticle(ACompte, compte);
    }
    uint32_t Profil(const QString& ALibelle, TypeOrigineCreationAutorisationProfesseur AOrigine) {
        TypeAutorisationProfesseur profil;
        Xi().XiAutorisationProfesseur->InitialiserArticle(profil);
        profil.Libelle = ALibelle;
        profil.OrigineCreation = AOrigine;
        return Xi().XiAutorisationProfesseur->Ajouter(profil);
    }

    test::TUtilisateursEssai FUtilisateurs;
    test::TBaseServicesEssai FBase;
    Ref<IServiceAuthentifiant> FComptes;
    Ref<IServiceAutorisationProfesseur> FProfils;
    int32_t FNoms = 0;
};

TEST_F(ServiceAuthentifiant, EveryPasswordChangeClearsTheFingerprintAndKeepsTheEncipheredForm) {
    const uint32_t c = Compte(GC::GConnex_Eleve, QStringLiteral("martin"));
    const TypeAuthentifiant cree = Xi().XiAuthentifiant->ArticleExistant(c);
    EXPECT_EQ(cree.MD5MotDePasse, TypeEmpreinteMD5{});
    EXPECT_EQ(TexteDepuisMotDePasseChiffre(cree.MotDePasse), QStringLiteral("secret-1"));

    TypeAuthentifiant avant = cree;
    avant.MasquerMDP = true;
    avant.GenreModifMDP = TypeModificationMotDePasse::TMMDP_Utilisateur;
    avant.DateModifMDP = TDateTime(45000.5);
    Xi().XiAuthentifiant->ModifierArticle(c, avant);
    Empreinte(c);
    const TypeMotDePasseChiffre nouveau = MotDePasseChiffreDepuisTexte(QStringLiteral("secret-2"));
    FComptes->ModifierMotDePasse(c, nouveau, false);
    TypeAuthentifiant apres = Xi().XiAuthentifiant->ArticleExistant(c);
    EXPECT_EQ(apres.MD5MotDePasse, TypeEmpreinteMD5{});
    EXPECT_EQ(apres.MotDePasse.FValeurChiffree, nouveau.FValeurChiffree); // stored as received
    EXPECT_FALSE(apres.MasquerMDP);
    EXPECT_EQ(apres.DateModifMDP.Valeur, 45000.5);

    Empreinte(c);
    FComptes->ModifierMasquerMotDePasse(c, true);
    const uint32_t autre = FBase.AjouterEleve(QStringLiteral("Dupont"));
    FComptes->Modifier(c, autre, GC::GConnex_Eleve, TypeGenreAuthentifiant::GAut_Net, Login(QStringLiteral("dupont")), nouveau, true);
    apres = Xi().XiAuthentifiant->ArticleExistant(c);
    EXPECT_EQ(apres.MD5MotDePasse, TypeEmpreinteMD5{});
    EXPECT_EQ(apres.NumeroIndividu, autre);
    EXPECT_EQ(apres.Login.GetLoginEnClair(), QStringLiteral("dupont"));
    EXPECT_TRUE(apres.MasquerMDP);
    EXPECT_EQ(apres.GenreModifMDP, TypeModificationMotDePasse::TMMDP_Utilisateur);
    EXPECT_EQ(apres.DateModifMDP.Valeur, 45000.5);
    FComptes->ModifierDateModifMDP(c, TDateTime(45001));
    EXPECT_EQ(Xi().XiAuthentifiant->ArticleExistant(c).DateModifMDP.Valeur, 45001.0);

    EXPECT_FALSE(FComptes->SupprimerTableau(std::vector<uint32_t>{c}, Continuer));
    EXPECT_FALSE(Xi().XiAuthentifiant->Existe(c));
}

TEST_F(ServiceAuthentifiant, ACredentialNeedsTheModificationRightOfItsOwnersKind) {
    const uint32_t eleve = Compte(GC::GConnex_Eleve, QStringLiteral("e"));
    const uint32_t professeur = Compte(GC::GConnex_Professeur, QStringLiteral("p"));
    const uint32_t personnel = Compte(GC::GConnex_Personnel, QStringLiteral("s"));
    const uint32_t responsable = Compte(GC::GConnex_Responsable, QStringLiteral("r"));
    // Right 26 only: students' credentials.
    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Scolarité"), TypeGenreAutorisation::GA_Modif, {26}));
    const TypeLoginChiffre login = Login(QStringLiteral("nouveau"));
    FComptes->ModifierLogin(eleve, login);
    EXPECT_EQ(Xi().XiAuthentifiant->ArticleExistant(eleve).Login.GetLoginEnClair(), QStringLiteral("nouveau"));
    for (const uint32_t refuse : {professeur, personnel, responsable}) {
        EXPECT_EQ(MessageDe([&] { FComptes->ModifierLogin(refuse, login); }), QStringLiteral("Droits insuffisants"));
        EXPECT_NE(Xi().XiAuthentifiant->ArticleExistant(refuse).Login.GetLoginEnClair(), QStringLiteral("nouveau"));
    }
    EXPECT_EQ(MessageDe([&] { Compte(GC::GConnex_Salle, QStringLiteral("x")); }), QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(MessageDe([&] { FComptes->Supprimer(professeur); }), QStringLiteral("Droits insuffisants"));
    // Moving a student's credential to a teacher needs the teachers' right too.
    EXPECT_EQ(MessageDe([&] {
                  FComptes->Modifier(eleve, Individu(GC::GConnex_Professeur), GC::GConnex_Professeur, TypeGenreAuthentifiant::GAut_Net, login, TypeMotDePasseChiffre(), false);
              }),
              QStringLiteral("Droits insuffisants"));
    // Creating a person's credential with the kind's creation right.
    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Création"), TypeGenreAutorisation::GA_Modif, {15}));
    EXPECT_NE(Compte(GC::GConnex_Professeur, QStringLiteral("p2")), 0u);
    // The refusal names no login.
    EXPECT_FALSE(MessageDe([&] { FComptes->ModifierLogin(eleve, login); }).contains(QStringLiteral("nouveau")));
}

TEST_F(ServiceAuthentifiant, TheDefaultProfileStaysAndTakesTheTeachersOfADeletedOne) {
    const uint32_t defaut = Profil(QStringLiteral("Standard"), TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1);
    const uint32_t vacataires = Profil(QStringLiteral("Vacataires"), TypeOrigineCreationAutorisationProfesseur::OCAPr_Utilisateur);
    const QString refus = QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut");
    EXPECT_EQ(MessageDe([&] { FProfils->ModifierLibelle(defaut, QStringLiteral("Autre")); }), refus);
    EXPECT_EQ(MessageDe([&] { FProfils->Supprimer(defaut); }), refus);
    TypeAutorisationProfesseur modele = Xi().XiAutorisationProfesseur->ArticleExistant(defaut);
    modele.Libelle = QStringLiteral("Standard 2");
    FProfils->ModifierSurModele(defaut, modele);
    EXPECT_EQ(Xi().XiAutorisationProfesseur->LibelleDeProfil(defaut), QStringLiteral("Standard 2"));

    const uint32_t prof = FBase.AjouterRessource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
    TypeRessource ressource = Xi().XiRessource->ArticleExistant(prof);
    ressource.NumeroAutorisation = vacataires;
    Xi().XiRessource->ModifierArticle(prof, ressource);
    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Modif"), TypeGenreAutorisation::GA_Modif, {17}));
    EXPECT_EQ(MessageDe([&] { FProfils->Supprimer(vacataires); }), QStringLiteral("Droits insuffisants"));
    FUtilisateurs.FConnecte->ConnecterSuperUtilisateur();
    FProfils->Supprimer(vacataires);
    EXPECT_FALSE(Xi().XiAutorisationProfesseur->Existe(vacataires));
    EXPECT_EQ(Xi().XiRessource->ArticleExistant(prof).NumeroAutorisation, defaut);
}

TEST_F(ServiceAuthentifiant, TheStudentServiceChangesAccountsThroughIt) {
    CreerService<TServiceEleve>(&FBase.FProxies, nullptr, &Xi());
    const Ref<IServiceEleve> eleves = FBase.FProxies.GetService<IServiceEleve>();
    uint32_t eleve = 0;
    eleves->Creer(QStringLiteral("Martin"), QStringLiteral("Anne"), TDateTime(), false, eleve);
    const uint32_t compte = Xi().XiAuthentifiant->AuthentifiantDeIndividu(eleve, TypeGenreAuthentifiant::GAut_Net, GC::GConnex_Eleve);
    ASSERT_NE(compte, 0u);
    EXPECT_EQ(Xi().XiAuthentifiant->ArticleExistant(compte).MD5MotDePasse, TypeEmpreinteMD5{});

    Empreinte(compte);
    TypeAuthentifiant stocke = Xi().XiAuthentifiant->ArticleExistant(compte);
    stocke.GenreModifMDP = TypeModificationMotDePasse::TMMDP_Utilisateur;
    Xi().XiAuthentifiant->ModifierArticle(compte, stocke);
    eleves->ModifierMotDePasse(eleve, MotDePasseChiffreDepuisTexte(QStringLiteral("nouveau-mot-1")), true);
    stocke = Xi().XiAuthentifiant->ArticleExistant(compte);
    EXPECT_EQ(TexteDepuisMotDePasseChiffre(stocke.MotDePasse), QStringLiteral("nouveau-mot-1"));
    EXPECT_EQ(stocke.MD5MotDePasse, TypeEmpreinteMD5{});
    EXPECT_EQ(stocke.GenreModifMDP, TypeModificationMotDePasse::TMMDP_Initialisation);
    EXPECT_TRUE(stocke.MasquerMDP);
    EXPECT_GT(stocke.DateModifMDP.Valeur, 0.0);

    eleves->ModifierIdentifiantConnexion(eleve, Login(QStringLiteral("anne.martin")));
    EXPECT_EQ(Xi().XiAuthentifiant->ArticleExistant(compte).Login.GetLoginEnClair(), QStringLiteral("anne.martin"));
}

} // namespace
} // namespace serviceauthentifiant_test
} // namespace zv
