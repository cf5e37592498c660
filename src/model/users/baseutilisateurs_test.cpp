#include "model/users/baseutilisateurs.h"
#include "model/users/netbaseutilisateurs.h"

#include "foundation/text/comparaisonlocale.h"
#include "model/initialisation.h"
#include "records/tables/customxi.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace zv {
namespace baseutilisateurs_test {
namespace {

TypeLoginChiffre Login(const QString& AClair, uint32_t AMode) {
    TypeLoginChiffre login;
    login.SetLoginEnClair(AClair);
    login.FModeComparaison = AMode;
    return login;
}

QByteArray Octets(const QString& AChemin) {
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

uint32_t AjouterUtilisateur(TBaseXiUTI& AXi, const QString& ANom, const QString& ALogin, const QString& AMotDePasse = {},
                            uint32_t AModeLogin = ocIgnorerCasse) {
    TypeUtilisateur u;
    AXi.XiUtilisateur->InitialiserArticle(u);
    u.Nom = ANom;
    u.LoginUtilisateur = Login(ALogin, AModeLogin);
    u.MotDePasse = MotDePasseChiffreDepuisTexte(AMotDePasse);
    return AXi.XiUtilisateur->Ajouter(u);
}

struct TFichierProfils {
    TFichierProfils() { InitialiserModele(); }
    QString Chemin() const { return FDossier.path() + QStringLiteral("/Planning.profils"); }
    QTemporaryDir FDossier;
};

TEST(BaseUtilisateurs, UnFichierAbsentEstCreeAvecSesArticlesInitiaux) {
    TFichierProfils fichier;
    {
        TGestionBaseUtilisateurs gestion(fichier.Chemin());
        ASSERT_EQ(gestion.Ouvrir(true), 4) << gestion.Message().toStdString();
        TBaseXiUTI& xi = *gestion.BaseXi();
        EXPECT_EQ(xi.XiServeurDonnees->ServeurCourant, xi.XiServeurDonnees->ServeurParNomSysteme("MonoServeur"));
        EXPECT_NE(xi.XiServeurDonnees->ServeurCourant, 0u);
        EXPECT_EQ(xi.XiGroupeUtilisateurs->NbArticles(), 3);
        EXPECT_EQ(xi.XiUtilisateur->NbArticles(), 2);
        EXPECT_EQ(xi.XiAffectationUtilisateur->NbArticles(), 2);
        EXPECT_EQ(xi.XiUtilisateur->UtilisateurParLogin(Login("spr", 3)), xi.XiUtilisateur->NumeroSuperviseur);
        EXPECT_EQ(xi.XiUtilisateur->UtilisateurParLogin(Login("INV", 3)), xi.XiUtilisateur->NumeroInvite);
        // Built-in rows are protected; the current server cannot go.
        EXPECT_FALSE(xi.XiUtilisateur->EstSupprimable(xi.XiUtilisateur->NumeroSuperviseur));
        EXPECT_FALSE(xi.XiGroupeUtilisateurs->EstModifiable(xi.XiGroupeUtilisateurs->NumeroGroupeAdministration));
        EXPECT_FALSE(xi.XiServeurDonnees->EstSupprimable(xi.XiServeurDonnees->ServeurCourant));
    }
    const QByteArray octets = Octets(fichier.Chemin());
    ASSERT_GE(octets.size(), 4);
    EXPECT_EQ(uint8_t(octets[0]) | uint8_t(octets[1]) << 8, 341);
    EXPECT_EQ(octets[2], 1);
    EXPECT_EQ(octets[3], 5);
    struct stat etat {};
    ASSERT_EQ(::stat(QFile::encodeName(fichier.Chemin()).constData(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0007, 0u) << "others may not read the users file";
    // Logins and passwords are in the file only enciphered.
    EXPECT_FALSE(octets.contains("SPR"));

    // Read again: the same rows, not doubled.
    TGestionBaseUtilisateurs relu(fichier.Chemin());
    ASSERT_EQ(relu.Ouvrir(false), 1) << relu.Message().toStdString();
    EXPECT_EQ(relu.BaseXi()->XiGroupeUtilisateurs->NbArticles(), 3);
    EXPECT_EQ(relu.BaseXi()->XiUtilisateur->NbArticles(), 2);
    EXPECT_EQ(relu.BaseXi()->XiAffectationUtilisateur->NbArticles(), 2);
}

TEST(BaseUtilisateurs, ChaqueChangementEstEcritAussitot) {
    TFichierProfils fichier;
    TGestionBaseUtilisateurs gestion(fichier.Chemin());
    ASSERT_EQ(gestion.Ouvrir(false), 4);
    const QByteArray avant = Octets(fichier.Chemin());
    AjouterUtilisateur(*gestion.BaseXi(), "Durand", "durand", "secret");
    EXPECT_NE(Octets(fichier.Chemin()), avant);

    // Inside a transaction, once the outermost one is validated.
    const QByteArray unChangement = Octets(fichier.Chemin());
    {
        const Ref<ITransactionBase> externe = gestion.Base()->DebuterTransaction(false);
        const Ref<ITransactionBase> interne = gestion.Base()->DebuterTransaction(false);
        AjouterUtilisateur(*gestion.BaseXi(), "Petit", "petit");
        interne->Valider();
        EXPECT_EQ(Octets(fichier.Chemin()), unChangement);
        externe->Valider();
    }
    EXPECT_NE(Octets(fichier.Chemin()), unChangement);

    TGestionBaseUtilisateurs autre(fichier.Chemin());
    ASSERT_EQ(autre.Ouvrir(false), 1) << autre.Message().toStdString();
    const uint32_t durand = autre.BaseXi()->XiUtilisateur->UtilisateurParLogin(Login("DURAND", 3));
    ASSERT_NE(durand, 0u);
    EXPECT_NE(autre.BaseXi()->XiUtilisateur->UtilisateurParLogin(Login("petit", 3)), 0u);
    const Ref<ITableUtilisateurs> table = CreerTableUtilisateursUTI(autre.BaseXi());
    TypeUtilisateurConnectable u;
    ASSERT_TRUE(table->LireUtilisateur(durand, u));
    EXPECT_TRUE(table->ComparerMotDePasse(u, " secret "));
    EXPECT_FALSE(table->ComparerMotDePasse(u, "Secret"));
}

TEST(BaseUtilisateurs, UnFichierEnLectureSeuleSOuvreSansEcrire) {
    TFichierProfils fichier;
    {
        TGestionBaseUtilisateurs gestion(fichier.Chemin());
        ASSERT_EQ(gestion.Ouvrir(false), 4);
    }
    QFile::setPermissions(fichier.Chemin(), QFile::ReadOwner | QFile::ReadGroup);
    const QByteArray avant = Octets(fichier.Chemin());
    TGestionBaseUtilisateurs gestion(fichier.Chemin());
    ASSERT_EQ(gestion.Ouvrir(true), 1) << gestion.Message().toStdString();
    EXPECT_EQ(gestion.Base()->ModeOuvert(), TypeModeOuvertureFichier::GOF_LectureSeule);
    AjouterUtilisateur(*gestion.BaseXi(), "Martin", "martin");
    EXPECT_TRUE(gestion.EcrireSiPossible());
    EXPECT_EQ(Octets(fichier.Chemin()), avant);
}

TEST(BaseUtilisateurs, UnFichierIlliblesEstGardeDeCoteAvantDEnFaireUnNouveau) {
    TFichierProfils fichier;
    const QByteArray illisible("ceci n'est pas un fichier de profils");
    {
        QFile f(fichier.Chemin());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(illisible);
    }
    TGestionBaseUtilisateurs gestion(fichier.Chemin());
    ASSERT_EQ(gestion.Ouvrir(true), 2);
    EXPECT_TRUE(gestion.Message().startsWith("Lecture de la base utilisateurs Planning.profils impossible"))
        << gestion.Message().toStdString();
    ASSERT_FALSE(gestion.FichierConserve().isEmpty());
    EXPECT_EQ(Octets(gestion.FichierConserve()), illisible);
    EXPECT_EQ(gestion.BaseXi()->XiUtilisateur->NbArticles(), 2);
    EXPECT_NE(Octets(fichier.Chemin()), illisible);
}

TEST(BaseUtilisateurs, UnFichierDAutreProduitEstRefuse) {
    TFichierProfils fichier;
    {
        TGestionBaseUtilisateurs gestion(fichier.Chemin());
        ASSERT_EQ(gestion.Ouvrir(false), 4);
    }
    QByteArray octets = Octets(fichier.Chemin());
    octets[4] = 7; // the writer's application kind
    {
        QFile f(fichier.Chemin());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
    }
    TGestionBaseUtilisateurs gestion(fichier.Chemin());
    EXPECT_EQ(gestion.Ouvrir(false), 2);
    EXPECT_TRUE(gestion.Message().contains("Fichier profils avec mauvais nom de produit")) << gestion.Message().toStdString();
}

TEST(BaseUtilisateurs, LesLoginsSeComparentSansCasseNiAccents) {
    InitialiserModele();
    std::unique_ptr<TBaseXiUTI> xi = CreerBaseXi<TBaseXiUTI>(0, true);
    const uint32_t secretariat = AjouterUtilisateur(*xi, "Secrétariat", "secretariat", {}, ocAucune);
    try {
        AjouterUtilisateur(*xi, "Autre", "Secrétariat");
        ADD_FAILURE() << "a login differing only by case and accents was accepted";
    } catch (const Exception& e) {
        EXPECT_FALSE(e.Message().contains("tariat", Qt::CaseInsensitive)) << "the refusal shows the login";
    }
    EXPECT_EQ(xi->XiUtilisateur->NbArticles(), 1);
    EXPECT_EQ(xi->XiUtilisateur->UtilisateurParLogin(Login("SECRETARIAT", ocAucune)), 0u);
    EXPECT_EQ(xi->XiUtilisateur->UtilisateurParLogin(Login("SECRETARIAT", ocIgnorerCasse | ocIgnorerAccents)),
              secretariat);
    EXPECT_EQ(xi->XiUtilisateur->UtilisateurParLogin(Login("secretariat", ocAucune)), secretariat);
    // Without a name, the login stands for it.
    TypeUtilisateur u = *xi->XiUtilisateur->ArticleDeNumero(secretariat, cAbsentNil);
    u.Nom.clear();
    ASSERT_TRUE(xi->XiUtilisateur->ModifierArticle(secretariat, u));
    EXPECT_EQ(xi->XiUtilisateur->CiviliteNomPrenom(secretariat), "secretariat");
}

TEST(BaseUtilisateurs, DroitsSurUnServeur) {
    InitialiserModele();
    std::unique_ptr<TBaseXiUTI> xi = CreerBaseXi<TBaseXiUTI>(0, true);
    InstallerArticlesInitiauxUTI(*xi);
    TXiAffectationUtilisateur& affectations = *xi->XiAffectationUtilisateur;
    const uint32_t serveur = xi->XiServeurDonnees->ServeurCourant;
    const uint32_t invite = xi->XiUtilisateur->NumeroInvite;
    const uint32_t superviseur = xi->XiUtilisateur->NumeroSuperviseur;
    const uint32_t lecteur = AjouterUtilisateur(*xi, "Lecteur", "lecteur");
    const uint32_t isole = AjouterUtilisateur(*xi, "Isolé", "isole");
    TypeAffectationUtilisateur a;
    a.NumeroServeurDonnees = serveur;
    a.NumeroUtilisateur = lecteur;
    a.NumeroGroupeUtilisateurs = xi->XiGroupeUtilisateurs->GroupeParNom("consultation");
    affectations.Ajouter(a);

    // The guest sits in the administration group, and is still no administrator.
    EXPECT_EQ(affectations.GroupeDeUtilisateurSurServeur(invite, serveur), xi->XiGroupeUtilisateurs->NumeroGroupeAdministration);
    EXPECT_FALSE(affectations.EstAdministrateurSurServeur(invite, serveur));
    EXPECT_TRUE(affectations.AccesAuServeur(invite, serveur));
    EXPECT_TRUE(affectations.EstAdministrateurSurServeur(superviseur, serveur));
    EXPECT_EQ(affectations.AutorisationSurServeur(lecteur, serveur), TypeGenreAutorisation::GA_Consult);
    EXPECT_FALSE(affectations.PeutModifierSurServeur(lecteur, serveur));
    EXPECT_FALSE(affectations.AccesAuServeur(isole, serveur));
    EXPECT_EQ(affectations.AutorisationSurServeur(isole, serveur), TypeGenreAutorisation::GA_Consult);
    EXPECT_FALSE(affectations.EstAffecte(isole));

    const Ref<ITableUtilisateurs> table = CreerTableUtilisateursUTI(xi.get());
    EXPECT_FALSE(table->EstAdministrateurSurServeur(invite, serveur));
    TypeGenreAutorisation autorisation{};
    EXPECT_TRUE(table->AutorisationSurServeur(lecteur, serveur, autorisation));
    EXPECT_EQ(autorisation, TypeGenreAutorisation::GA_Consult);
    EXPECT_FALSE(table->AutorisationSurServeur(isole, serveur, autorisation));
    EXPECT_EQ(table->NumeroSuperUtilisateur(), superviseur);
    EXPECT_EQ(table->NumeroDeLogin(Login("Lecteur", 3)), lecteur);

    // A new group and a new user take their defaults.
    TypeGroupeUtilisateurs g;
    xi->XiGroupeUtilisateurs->InitialiserArticle(g);
    EXPECT_EQ(g.Autorisations, TypeGenreAutorisation::GA_Modif);
    EXPECT_EQ(g.DelaiDeconnexion, 7200u);
    TypeUtilisateur u;
    xi->XiUtilisateur->InitialiserArticle(u);
    EXPECT_EQ(u.GenreUtilisateur, TypeGenreUtilisateur::GU_Standard);
    EXPECT_TRUE(u.AdminPotentiel);
}

// ---- A users file written before 3.0.1

QString HexaAncien(const QString& ATexte, int ATaille) {
    std::vector<uint8_t> clair(size_t(ATaille - 4), 0);
    for (int i = 0; i < ATexte.size(); ++i) {
        clair[size_t(2 * i)] = uint8_t(ATexte[i].unicode());
        clair[size_t(2 * i + 1)] = uint8_t(ATexte[i].unicode() >> 8);
    }
    const uint8_t graine[4] = {0x12, 0x34, 0x56, 0x78};
    QByteArray octets(reinterpret_cast<const char*>(graine), 4);
    octets.resize(ATaille);
    Brouiller(clair.data(), octets.data() + 4, ATaille - 4, 4, graine);
    return QString::fromLatin1(octets.toHex().toUpper());
}

class TNetUtilisateurEcritAvant_3_0_1 : public TNetXiTrans {
public:
    TNetUtilisateurEcritAvant_3_0_1(TNetBase* ABase, std::vector<uint8_t> AVersion, const QString& ATag,
                                    TXiClientServeur_* ATable, TBaseXi* ABaseXi)
        : TNetXiTrans(static_cast<TNetBaseTrans*>(ABase), std::move(AVersion), ATag, ATable, ABaseXi,
                      TArticle<TypeNetUtilisateurAvant_3_0_1>::Classe()) {}
    void DeserialiserArticle(const void*, void*, bool, Ref<IErreur>&) override {}
    void SerialiserArticle(const void* AArticle, void* AArticleNet, uint32_t, Ref<IErreur>&) override {
        const auto& u = *static_cast<const TypeUtilisateur*>(AArticle);
        auto& n = *static_cast<TypeNetUtilisateurAvant_3_0_1*>(AArticleNet);
        n.Ident = u.Ident;
        n.GenreUtilisateur = uint32_t(u.GenreUtilisateur);
        n.NomUtilisateur = u.Nom;
        n.LoginUtilisateurHexa = HexaAncien(u.LoginUtilisateur.GetLoginEnClair(), 68);
        n.MotDePasseHexa = HexaAncien(TexteDepuisMotDePasseChiffre(u.MotDePasse), 28);
        n.AdminPotentiel = u.AdminPotentiel;
        n.Email = u.Email;
    }
};

class TNetBaseUTIAvant_3_0_1 : public TNetBaseUTI {
public:
    using TNetBaseUTI::TNetBaseUTI;
    TypeVersion GetVersionApplication() override { return TypeVersion::Create({3, 0, 0, 0}); }

protected:
    std::vector<const TDeclarationNetXi*> Declarations() const override {
        static const TDeclarationNetXi utilisateurs{&TXiUtilisateur::Classe(), QStringLiteral("Utilisateur"), {},
                                                    FabriqueNetXi<TNetUtilisateurEcritAvant_3_0_1>};
        return {&utilisateurs};
    }
};

TEST(BaseUtilisateurs, UnFichierAvant_3_0_1LitSesUtilisateursSansPrenom) {
    TFichierProfils fichier;
    {
        std::unique_ptr<TBaseXiUTI> xi = CreerBaseXi<TBaseXiUTI>(0, true);
        TNetBaseUTIAvant_3_0_1 base(xi.get());
        base.InitialiserBaseVide();
        TypeUtilisateur u;
        xi->XiUtilisateur->InitialiserArticle(u);
        u.Nom = "Ancien";
        u.Prenom = "perdu";
        u.LoginUtilisateur = Login("vieux", ocIgnorerCasse);
        u.MotDePasse = MotDePasseChiffreDepuisTexte("motdepasse");
        xi->XiUtilisateur->Ajouter(u);
        base.Creer(fichier.Chemin());
    }
    TGestionBaseUtilisateurs gestion(fichier.Chemin());
    ASSERT_EQ(gestion.Ouvrir(false), 1) << gestion.Message().toStdString();
    TXiUtilisateur& utilisateurs = *gestion.BaseXi()->XiUtilisateur;
    const uint32_t ancien = utilisateurs.UtilisateurParLogin(Login("VIEUX", 3));
    ASSERT_NE(ancien, 0u);
    const TypeUtilisateur& u = *utilisateurs.ArticleDeNumero(ancien, cAbsentNil);
    EXPECT_EQ(u.Nom, "Ancien");
    EXPECT_TRUE(u.Prenom.isEmpty());
    EXPECT_EQ(u.NumeroQuillor, 0u);
    EXPECT_EQ(TexteDepuisMotDePasseChiffre(u.MotDePasse), "motdepasse");
    // The built-in rows the old file lacked are there.
    EXPECT_NE(utilisateurs.NumeroSuperviseur, 0u);
}

} // namespace
} // namespace baseutilisateurs_test
} // namespace zv
