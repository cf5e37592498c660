#include "model/users/netbaseutilisateurs.h"

#include "foundation/serialisation/flux.h"
#include "foundation/serialisation/testsupportoctets.h"
#include "foundation/text/comparaisonlocale.h"
#include "foundation/text/encodage.h"
#include "model/initialisation.h"
#include "model/users/copiesutilisateurs.h"
#include "records/formatters/binaryformatter.h"
#include "records/transactions/transactionportee.h"
#include "storage/units/codecarticle.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace zv {
namespace netbaseutilisateurs_test {
namespace {

TypeLoginChiffre Login(const QString& AClair) {
    TypeLoginChiffre login;
    login.SetLoginEnClair(AClair);
    login.FModeComparaison = ocIgnorerCasse | ocIgnorerAccents;
    return login;
}

uint32_t AjouterUtilisateur(TBaseXiUTI& AXi, const QString& ANom, const QString& ALogin) {
    TypeUtilisateur u;
    AXi.XiUtilisateur->InitialiserArticle(u);
    u.Nom = ANom;
    u.LoginUtilisateur = Login(ALogin);
    return AXi.XiUtilisateur->Ajouter(u);
}

uint32_t Affecter(TBaseXiUTI& AXi, uint32_t AServeur, uint32_t AUtilisateur, uint32_t AGroupe) {
    TypeAffectationUtilisateur a;
    a.NumeroServeurDonnees = AServeur;
    a.NumeroUtilisateur = AUtilisateur;
    a.NumeroGroupeUtilisateurs = AGroupe;
    return AXi.XiAffectationUtilisateur->Ajouter(a);
}

uint32_t Utilisateur(TBaseXiUTI& AXi, const QString& ALogin) {
    return AXi.XiUtilisateur->UtilisateurParLogin(Login(ALogin));
}

struct TDossierProfils {
    TDossierProfils() { InitialiserModele(); }
    QString Chemin(const QString& ANom = QStringLiteral("Planning.profils")) const {
        return FDossier.path() + QLatin1Char('/') + ANom;
    }
    QTemporaryDir FDossier;
};

// ---- The tables' own state follows a cancelled transaction

TEST(EtatTablesUTI, UneTransactionAnnuleeRendNumerosEtProtections) {
    TDossierProfils dossier;
    TGestionBaseUtilisateurs gestion(dossier.Chemin());
    ASSERT_EQ(gestion.Ouvrir(false), 4);
    TBaseXiUTI& xi = *gestion.BaseXi();
    const uint32_t superviseur = xi.XiUtilisateur->NumeroSuperviseur;
    const uint32_t administration = xi.XiGroupeUtilisateurs->NumeroGroupeAdministration;
    const uint32_t serveur = xi.XiServeurDonnees->ServeurCourant;
    uint32_t nouveau = 0;
    {
        TTransactionPortee transaction(*xi.XiUtilisateur);
        nouveau = AjouterUtilisateur(xi, "Nouveau", "nouveau");
        xi.XiUtilisateur->ProtegerUtilisateur(nouveau);
        xi.XiUtilisateur->NumeroSuperviseur = nouveau;
        EXPECT_FALSE(xi.XiUtilisateur->EstModifiable(nouveau));
    }
    EXPECT_EQ(xi.XiUtilisateur->NumeroSuperviseur, superviseur);
    EXPECT_TRUE(xi.XiUtilisateur->EstSupprimable(nouveau));
    EXPECT_FALSE(xi.XiUtilisateur->EstSupprimable(superviseur));
    {
        TTransactionPortee transaction(*xi.XiGroupeUtilisateurs);
        TypeGroupeUtilisateurs g;
        xi.XiGroupeUtilisateurs->InitialiserArticle(g);
        g.Nom = "Autre";
        const uint32_t groupe = xi.XiGroupeUtilisateurs->Ajouter(g);
        xi.XiGroupeUtilisateurs->NumeroGroupeAdministration = groupe;
        xi.XiGroupeUtilisateurs->ProtegerGroupe(groupe);
    }
    EXPECT_EQ(xi.XiGroupeUtilisateurs->NumeroGroupeAdministration, administration);
    // The current server comes back only when the table keeps it.
    for (bool conserver : {true, false}) {
        xi.XiServeurDonnees->ServeurCourant = serveur;
        xi.XiServeurDonnees->ConserverServeurCourant = conserver;
        {
            TTransactionPortee transaction(*xi.XiServeurDonnees);
            TypeServeurDonnees s;
            xi.XiServeurDonnees->InitialiserArticle(s);
            s.GUID = conserver ? "{A}" : "{B}";
            s.NomSysteme = s.GUID;
            xi.XiServeurDonnees->ServeurCourant = xi.XiServeurDonnees->Ajouter(s);
        }
        EXPECT_EQ(xi.XiServeurDonnees->ServeurCourant == serveur, conserver);
    }
}

// ---- Refreshing from the file

TEST(RafraichissementUTI, LaBaseRejointLeFichierEnGardantSesNumeros) {
    TDossierProfils dossier;
    TGestionBaseUtilisateurs gestion(dossier.Chemin());
    ASSERT_EQ(gestion.Ouvrir(false), 4);
    TBaseXiUTI& xi = *gestion.BaseXi();
    const uint32_t garde = AjouterUtilisateur(xi, "Garde", "garde");
    const uint32_t parti = AjouterUtilisateur(xi, "Parti", "parti");
    const uint32_t modification = xi.XiGroupeUtilisateurs->GroupeParNom("Modification");
    Affecter(xi, xi.XiServeurDonnees->ServeurCourant, parti, modification);

    // Another program changes the file: "Parti" goes, "Garde" is renamed, "Venu" comes with an
    // assignment.
    const QString autreChemin = dossier.Chemin("Autre.profils");
    ASSERT_TRUE(QFile::copy(dossier.Chemin(), autreChemin));
    uint32_t identVenu = 0;
    {
        TGestionBaseUtilisateurs autre(autreChemin);
        ASSERT_EQ(autre.Ouvrir(false), 1);
        TBaseXiUTI& a = *autre.BaseXi();
        a.XiAffectationUtilisateur->SupprimerListe(a.XiAffectationUtilisateur->AffectationsDeUtilisateur(
            Utilisateur(a, "parti")));
        a.XiUtilisateur->Supprimer(Utilisateur(a, "parti"));
        // Numbers differ in the other copy: its record 1 is gone.
        const uint32_t venu = AjouterUtilisateur(a, "Venu", "venu");
        identVenu = a.XiUtilisateur->IdentDepuisNumero(venu);
        Affecter(a, a.XiServeurDonnees->ServeurCourant, venu, a.XiGroupeUtilisateurs->GroupeParNom("Consultation"));
        TypeUtilisateur u = *a.XiUtilisateur->Donnees(Utilisateur(a, "garde"));
        u.Prenom = "Renommé";
        a.XiUtilisateur->ModifierArticle(Utilisateur(a, "garde"), u);
    }
    ASSERT_EQ(::rename(QFile::encodeName(autreChemin).constData(), QFile::encodeName(dossier.Chemin()).constData()), 0);

    gestion.Recharger();
    EXPECT_EQ(Utilisateur(xi, "garde"), garde);
    EXPECT_EQ(xi.XiUtilisateur->Donnees(garde)->Prenom, "Renommé");
    EXPECT_EQ(Utilisateur(xi, "parti"), 0u);
    const uint32_t venu = Utilisateur(xi, "venu");
    ASSERT_NE(venu, 0u);
    EXPECT_EQ(xi.XiUtilisateur->IdentDepuisNumero(venu), identVenu);
    EXPECT_EQ(xi.XiAffectationUtilisateur->GroupeDeUtilisateurSurServeur(venu, xi.XiServeurDonnees->ServeurCourant),
              xi.XiGroupeUtilisateurs->GroupeParNom("Consultation"));
    EXPECT_TRUE(xi.XiAffectationUtilisateur->AffectationsDeGroupe(modification).isEmpty());
    for (uint32_t numero : {garde, venu, xi.XiUtilisateur->NumeroSuperviseur})
        EXPECT_TRUE(xi.XiUtilisateur->Donnees(numero)->Synchronise);
    // A new user after the refresh does not take an identifier the file already gave.
    EXPECT_GT(xi.XiUtilisateur->IdentDepuisNumero(AjouterUtilisateur(xi, "Suivant", "suivant")), identVenu);
}

// ---- Replacing the users file

TEST(RemplacementUTI, UnFichierLisiblePrendLaPlaceDuFichierDesUtilisateurs) {
    TDossierProfils dossier;
    const QString remplacant = dossier.Chemin("Remplacant.profils");
    {
        TGestionBaseUtilisateurs autre(remplacant);
        ASSERT_EQ(autre.Ouvrir(false), 4);
        AjouterUtilisateur(*autre.BaseXi(), "Importé", "importe");
    }
    TGestionBaseUtilisateurs gestion(dossier.Chemin());
    ASSERT_EQ(gestion.Ouvrir(false), 4);
    AjouterUtilisateur(*gestion.BaseXi(), "Local", "local");

    EXPECT_TRUE(gestion.Remplacer(remplacant));
    EXPECT_NE(Utilisateur(*gestion.BaseXi(), "importe"), 0u);
    EXPECT_EQ(Utilisateur(*gestion.BaseXi(), "local"), 0u);
    EXPECT_TRUE(QFile::exists(remplacant));
    EXPECT_FALSE(QFile::exists(dossier.Chemin() + ".remplacement.profils"));
    struct stat etat {};
    ASSERT_EQ(::stat(QFile::encodeName(dossier.Chemin()).constData(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0660u);
    // The change after the replacement reaches the users file.
    AjouterUtilisateur(*gestion.BaseXi(), "Après", "apres");
    TGestionBaseUtilisateurs relu(dossier.Chemin());
    ASSERT_EQ(relu.Ouvrir(false), 1);
    EXPECT_NE(Utilisateur(*relu.BaseXi(), "apres"), 0u);
}

TEST(RemplacementUTI, UnFichierIllisibleLaisseLeFichierDesUtilisateurs) {
    TDossierProfils dossier;
    const QString illisible = dossier.Chemin("Illisible.profils");
    {
        QFile f(illisible);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("pas un fichier de profils");
    }
    TGestionBaseUtilisateurs gestion(dossier.Chemin());
    ASSERT_EQ(gestion.Ouvrir(false), 4);
    AjouterUtilisateur(*gestion.BaseXi(), "Local", "local");
    const QString avant = [&] {
        QFile f(dossier.Chemin());
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll().toHex()) : QString();
    }();
    try {
        gestion.Remplacer(illisible);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_FALSE(e.Message().isEmpty());
        EXPECT_FALSE(e.Message().contains("relecture"));
    }
    EXPECT_NE(Utilisateur(*gestion.BaseXi(), "local"), 0u);
    QFile f(dossier.Chemin());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(f.readAll().toHex()), avant);
}

// ---- The process's users base

TEST(GestionBaseUtilisateurs, LeGestionnaireRecenseDonneLesTablesCourantes) {
    TDossierProfils dossier;
    EXPECT_EQ(TableUtilisateursCourante(), nullptr);
    {
        TGestionBaseUtilisateurs gestion(dossier.Chemin());
        ASSERT_EQ(gestion.Ouvrir(false), 4);
        gestion.Recenser();
        EXPECT_EQ(BaseUtilisateursCourante(), gestion.BaseXi());
        EXPECT_EQ(TableUtilisateursCourante(), gestion.BaseXi()->XiUtilisateur);
        EXPECT_EQ(TableAffectationsUtilisateursCourante(), gestion.BaseXi()->XiAffectationUtilisateur);
        EXPECT_EQ(TableServeursSecondairesCourante(), gestion.BaseXi()->XiServeurSecondaire);

        // A copy's civility comes from the users base; a user gone from it leaves name and first
        // name, trimmed.
        TypeUtilisateur u;
        gestion.BaseXi()->XiUtilisateur->InitialiserArticle(u);
        u.Civilite = "Mme";
        u.Nom = "Martin";
        u.LoginUtilisateur = Login("martin");
        const uint32_t martin = gestion.BaseXi()->XiUtilisateur->Ajouter(u);
        TXiCopieUtilisateur copies([] { return 0u; });
        TypeCopieUtilisateur c;
        c.NoOriginal = martin;
        c.Nom = "Martin";
        c.Prenom = "Anne";
        const uint32_t copie = copies.Ajouter(c);
        c.NoOriginal = martin + 100;
        c.Nom = "Absent";
        const uint32_t orpheline = copies.Ajouter(c);
        c.Nom.clear();
        const uint32_t sansNom = copies.Ajouter(c);
        EXPECT_EQ(copies.CiviliteNomPrenom(copie), "Mme Martin Anne");
        EXPECT_EQ(copies.CiviliteNomPrenom(orpheline), "Absent Anne");
        EXPECT_EQ(copies.CiviliteNomPrenom(sansNom), "");
        EXPECT_EQ(copies.CiviliteNomPrenom(999), "");
    }
    EXPECT_EQ(GestionBaseUtilisateurs(), nullptr);
    EXPECT_EQ(TableUtilisateursCourante(), nullptr);
}

// ---- The rights service

TEST(InterventionsUTI, AdministrateurToutAccordeAncienCompleteRefuse) {
    const Ref<TInterventionsBaseUtilisateurs> interventions =
        Creer<TInterventionsBaseUtilisateurs>(std::array<uint32_t, 2>{3, 2});
    TypeGroupeUtilisateurs g;
    g.Droits = {std::vector<uint8_t>{0}, std::vector<uint8_t>{0, 1, 1, 0}};
    TypeGroupeUtilisateurs admin = g;
    interventions->InitialiserDroitsGroupeAdministrateur(admin);
    EXPECT_EQ(admin.Droits[0], (std::vector<uint8_t>{1, 1, 1}));
    EXPECT_EQ(admin.Droits[1], (std::vector<uint8_t>{1, 1, 1, 1}));
    interventions->AdapterDroitsGroupe(g);
    EXPECT_EQ(g.Droits[0], (std::vector<uint8_t>{0, 0, 0}));
    EXPECT_EQ(g.Droits[1], (std::vector<uint8_t>{0, 1, 1, 0}));
}

// ---- Files before version 4: server profiles

// The stored server profile, byte for byte.
TEST(ProfilsServeurAvant_4_0_0, DispositionStockee) {
    test::TOctets attendu;
    attendu.Cardinal(7)
        .Chaine("Salle Ä")
        .Chaine("8080")
        .Chaine("Base.zvn")
        .Chaine("hote")
        .Hex("0a000001") // 10.0.0.1 as the Cardinal 0x0100000A
        .Brut(QByteArray(40, '\x11'))
        .Brut(QByteArray(40, '\x22'))
        .Hex("0100");

    TypeNetProfilServeurAvant_4_0_0 profil;
    const TCodecArticle codec(TypeInfo<TypeNetProfilServeurAvant_4_0_0>());
    TMemoryStream flux(attendu.Octets);
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    codec.Lire(&profil, formateur);
    EXPECT_EQ(profil.Ident, 7u);
    EXPECT_EQ(profil.Nom, QStringLiteral("Salle Ä"));
    EXPECT_EQ(profil.PortTcpEcoute, "8080");
    EXPECT_EQ(profil.BaseAssociee, "Base.zvn");
    EXPECT_EQ(profil.PosteHote, "hote");
    EXPECT_EQ(profil.AdresseHote, 0x0100000Au);
    EXPECT_EQ(profil.Reserve2[39], 0x22);
    EXPECT_TRUE(profil.Iconifier);
    EXPECT_FALSE(profil.DemarrerEnService);
    EXPECT_EQ(flux.GetPosition(), flux.GetSize());
}

// Writes what a program before version 4 wrote: data servers as server profiles, groups with one
// rights array and a second for the other product.
class TNetProfilEcritAvant_4_0_0 : public TNetXiTrans {
public:
    TNetProfilEcritAvant_4_0_0(TNetBase* ABase, std::vector<uint8_t> AVersion, const QString& ATag,
                               TXiClientServeur_* ATable, TBaseXi* ABaseXi)
        : TNetXiTrans(static_cast<TNetBaseTrans*>(ABase), std::move(AVersion), ATag, ATable, ABaseXi,
                      TArticle<TypeNetProfilServeurAvant_4_0_0>::Classe()) {}
    void DeserialiserArticle(const void*, void*, bool, Ref<IErreur>&) override {}
    void SerialiserArticle(const void* AArticle, void* AArticleNet, uint32_t, Ref<IErreur>&) override {
        const auto& s = *static_cast<const TypeServeurDonnees*>(AArticle);
        auto& n = *static_cast<TypeNetProfilServeurAvant_4_0_0*>(AArticleNet);
        n.Ident = s.Ident;
        n.Nom = s.NomSysteme;
        n.PortTcpEcoute = s.ParametresPublication.PortTcpEcoute;
        n.PosteHote = s.ParametresPublication.NomMachineLocal;
    }
};

class TNetGroupeEcritAvant_4_0_0 : public TNetXiTrans {
public:
    TNetGroupeEcritAvant_4_0_0(TNetBase* ABase, std::vector<uint8_t> AVersion, const QString& ATag,
                               TXiClientServeur_* ATable, TBaseXi* ABaseXi)
        : TNetXiTrans(static_cast<TNetBaseTrans*>(ABase), std::move(AVersion), ATag, ATable, ABaseXi,
                      TArticle<TypeNetGroupeUtilisateursAvant_4_0_0>::Classe()) {}
    void DeserialiserArticle(const void*, void*, bool, Ref<IErreur>&) override {}
    void SerialiserArticle(const void* AArticle, void* AArticleNet, uint32_t, Ref<IErreur>&) override {
        const auto& g = *static_cast<const TypeGroupeUtilisateurs*>(AArticle);
        auto& n = *static_cast<TypeNetGroupeUtilisateursAvant_4_0_0*>(AArticleNet);
        n.Ident = g.Ident;
        n.Nom = g.Nom;
        n.Autorisations = uint32_t(g.Autorisations);
        n.Droits = g.Droits[0];
        n.DelaiDeconnexion = g.DelaiDeconnexion;
        n.DroitsQRX = g.Droits[1];
    }
};

// The assignment's layout did not change; its server was a profile's Ident.
class TNetAffectationEcriteAvant_4_0_0 : public TNetXiTrans {
public:
    TNetAffectationEcriteAvant_4_0_0(TNetBase* ABase, std::vector<uint8_t> AVersion, const QString& ATag,
                                     TXiClientServeur_* ATable, TBaseXi* ABaseXi)
        : TNetXiTrans(static_cast<TNetBaseTrans*>(ABase), std::move(AVersion), ATag, ATable, ABaseXi,
                      TArticle<TypeNetAffectationUtilisateur>::Classe()),
          FBaseXi(static_cast<TBaseXiUTI*>(ABaseXi)) {}
    void DeserialiserArticle(const void*, void*, bool, Ref<IErreur>&) override {}
    void SerialiserArticle(const void* AArticle, void* AArticleNet, uint32_t, Ref<IErreur>&) override {
        const auto& a = *static_cast<const TypeAffectationUtilisateur*>(AArticle);
        auto& n = *static_cast<TypeNetAffectationUtilisateur*>(AArticleNet);
        n.Ident = a.Ident;
        n.IdentServeurDonnees = FBaseXi->XiServeurDonnees->IdentDepuisNumero(a.NumeroServeurDonnees);
        n.IdentUtilisateur = FBaseXi->XiUtilisateur->IdentDepuisNumero(a.NumeroUtilisateur);
        n.IdentGroupeUtilisateurs = FBaseXi->XiGroupeUtilisateurs->IdentDepuisNumero(a.NumeroGroupeUtilisateurs);
    }

private:
    TBaseXiUTI* FBaseXi;
};

class TNetBaseUTIAvant_4_0_0 : public TNetBaseUTI {
public:
    using TNetBaseUTI::TNetBaseUTI;
    TypeVersion GetVersionApplication() override { return TypeVersion::Create({3, 5, 0, 0}); }

protected:
    std::vector<const TDeclarationNetXi*> Declarations() const override {
        static const TDeclarationNetXi profils{&TXiServeurDonnees::Classe(), QStringLiteral("ProfilServeur"), {},
                                               FabriqueNetXi<TNetProfilEcritAvant_4_0_0>};
        static const TDeclarationNetXi groupes{&TXiGroupeUtilisateurs::Classe(), QStringLiteral("GroupeUtilisateurs"),
                                               {}, FabriqueNetXi<TNetGroupeEcritAvant_4_0_0>};
        static const TDeclarationNetXi affectations{&TXiAffectationUtilisateur::Classe(),
                                                    QStringLiteral("AffectationUtilisateur"), {},
                                                    FabriqueNetXi<TNetAffectationEcriteAvant_4_0_0>};
        return {&profils, &DeclarationNetUtilisateur(), &groupes, &affectations};
    }
};

// Two profiles "Alpha" and "Beta", the user "dupont" in group "Saisie" on both.
void EcrireFichierAvant_4_0_0(const QString& AChemin) {
    std::unique_ptr<TBaseXiUTI> xi = CreerBaseXi<TBaseXiUTI>(0, false);
    TNetBaseUTIAvant_4_0_0 base(xi.get());
    base.InitialiserBaseVide();
    std::array<uint32_t, 2> serveurs{};
    for (int i = 0; i < 2; ++i) {
        TypeServeurDonnees s;
        xi->XiServeurDonnees->InitialiserArticle(s);
        s.NomSysteme = i == 0 ? "Alpha" : "Beta";
        s.GUID = s.NomSysteme;
        s.ParametresPublication.PortTcpEcoute = i == 0 ? "8080" : "8081";
        s.ParametresPublication.NomMachineLocal = "hote";
        serveurs[size_t(i)] = xi->XiServeurDonnees->Ajouter(s);
    }
    TypeGroupeUtilisateurs g;
    xi->XiGroupeUtilisateurs->InitialiserArticle(g);
    g.Nom = "Saisie";
    g.Droits = {std::vector<uint8_t>{1, 0}, std::vector<uint8_t>{1}};
    const uint32_t saisie = xi->XiGroupeUtilisateurs->Ajouter(g);
    g.Nom = "Direction";
    g.Autorisations = TypeGenreAutorisation::GA_Admin;
    xi->XiGroupeUtilisateurs->Ajouter(g);
    const uint32_t dupont = AjouterUtilisateur(*xi, "Dupont", "dupont");
    for (uint32_t serveur : serveurs)
        Affecter(*xi, serveur, dupont, saisie);
    base.Creer(AChemin);
}

TEST(ProfilsServeurAvant_4_0_0, ChaqueProfilDevientUnServeurEtSesAffectationsLeSuivent) {
    TDossierProfils dossier;
    EcrireFichierAvant_4_0_0(dossier.Chemin());
    const Ref<TInterventionsBaseUtilisateurs> interventions =
        Creer<TInterventionsBaseUtilisateurs>(std::array<uint32_t, 2>{4, 2});

    // Several servers: one per profile, named after it.
    {
        std::unique_ptr<TBaseXiUTI> xi = CreerBaseXi<TBaseXiUTI>(0, false);
        TNetBaseUTI base(xi.get());
        base.SetInterventions(interventions.get());
        base.InitialiserBaseVide();
        base.LireBaseDepuisFichiersParModes(dossier.Chemin(), {TypeModeOuvertureFichier::GOF_LectureSeule});
        TXiServeurDonnees& serveurs = *xi->XiServeurDonnees;
        ASSERT_EQ(serveurs.NbArticles(), 2);
        const uint32_t beta = serveurs.ServeurParNomPublie("Beta");
        ASSERT_NE(beta, 0u);
        const TypeServeurDonnees& s = *serveurs.Donnees(beta);
        EXPECT_EQ(s.NomSysteme, "Beta");
        EXPECT_EQ(s.ParametresPublication.PortTcpEcoute, "8081");
        EXPECT_EQ(s.ParametresPublication.NomMachineLocal, "hote");
        EXPECT_FALSE(s.GUID.isEmpty());
        const uint32_t dupont = Utilisateur(*xi, "dupont");
        EXPECT_EQ(xi->XiAffectationUtilisateur->GroupeDeUtilisateurSurServeur(dupont, beta),
                  xi->XiGroupeUtilisateurs->GroupeParNom("Saisie"));
        EXPECT_EQ(xi->XiAffectationUtilisateur->AffectationsDeUtilisateur(dupont).size(), 2);

        // Rights: the old arrays written by this program go to its client kind, completed to
        // today's list; an administrator group gets them all.
        const TypeGroupeUtilisateurs& saisie = *xi->XiGroupeUtilisateurs->Donnees(
            xi->XiGroupeUtilisateurs->GroupeParNom("Saisie"));
        EXPECT_EQ(saisie.Droits[0], (std::vector<uint8_t>{1, 0, 0, 0}));
        EXPECT_TRUE(saisie.ConnexionAutorisee[0]);
        EXPECT_FALSE(saisie.ConnexionAutorisee[1]);
        const TypeGroupeUtilisateurs& direction = *xi->XiGroupeUtilisateurs->Donnees(
            xi->XiGroupeUtilisateurs->GroupeParNom("Direction"));
        EXPECT_EQ(direction.Droits[0], (std::vector<uint8_t>{1, 1, 1, 1}));
        EXPECT_EQ(direction.Droits[1], (std::vector<uint8_t>{1, 1}));
        EXPECT_EQ(interventions->VersionStockee(), TypeVersion::Create({3, 5, 0, 0}));
    }

    // The standalone edition: the first profile becomes the single server, the second is dropped
    // with its assignment.
    TGestionBaseUtilisateurs gestion(dossier.Chemin());
    ASSERT_EQ(gestion.Ouvrir(false), 1) << gestion.Message().toStdString();
    TBaseXiUTI& xi = *gestion.BaseXi();
    ASSERT_EQ(xi.XiServeurDonnees->NbArticles(), 1);
    const uint32_t serveur = xi.XiServeurDonnees->ServeurParNomSysteme("MonoServeur");
    EXPECT_EQ(xi.XiServeurDonnees->ServeurCourant, serveur);
    const uint32_t dupont = Utilisateur(xi, "dupont");
    EXPECT_EQ(xi.XiAffectationUtilisateur->AffectationsDeUtilisateur(dupont).size(), 1);
    EXPECT_EQ(xi.XiAffectationUtilisateur->GroupeDeUtilisateurSurServeur(dupont, serveur),
              xi.XiGroupeUtilisateurs->GroupeParNom("Saisie"));
}

// ---- The users base through a stream

// A users file with "Alice" assigned to "Modification" on the current server, which runs.
void PreparerSource(TGestionBaseUtilisateurs& AGestion) {
    ASSERT_EQ(AGestion.Ouvrir(false), 4);
    TBaseXiUTI& xi = *AGestion.BaseXi();
    const uint32_t alice = AjouterUtilisateur(xi, "Alice", "alice");
    Affecter(xi, xi.XiServeurDonnees->ServeurCourant, alice, xi.XiGroupeUtilisateurs->GroupeParNom("Modification"));
    TypeServeurDonnees serveur = *xi.XiServeurDonnees->Donnees(xi.XiServeurDonnees->ServeurCourant);
    serveur.Etat = TypeEtatServeur::ES_EnService;
    xi.XiServeurDonnees->EcrireArticleLocal(xi.XiServeurDonnees->ServeurCourant, serveur);
}

QByteArray ContenuFichier(const QString& AChemin) {
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(FluxUTI, UneBaseEntiereFaitLAllerRetour) {
    TDossierProfils dossier;
    TGestionBaseUtilisateurs source(dossier.Chemin("Source.profils"));
    PreparerSource(source);
    TMemoryStream flux;
    source.EcrireDansFlux(&flux, false);
    EXPECT_FALSE(flux.Octets().contains("alice"));

    TGestionBaseUtilisateurs cible(dossier.Chemin());
    ASSERT_EQ(cible.Ouvrir(false), 4);
    TBaseXiUTI& xi = *cible.BaseXi();
    AjouterUtilisateur(xi, "Local", "local");
    flux.SetPosition(0);
    cible.LireDepuisFlux(&flux, true);
    EXPECT_EQ(flux.GetPosition(), flux.GetSize());

    TBaseXiUTI& s = *source.BaseXi();
    const uint32_t alice = Utilisateur(xi, "alice");
    ASSERT_NE(alice, 0u);
    EXPECT_EQ(xi.XiUtilisateur->IdentDepuisNumero(alice), s.XiUtilisateur->IdentDepuisNumero(Utilisateur(s, "alice")));
    EXPECT_EQ(xi.XiUtilisateur->Donnees(alice)->MotDePasse.FValeurChiffree,
              s.XiUtilisateur->Donnees(Utilisateur(s, "alice"))->MotDePasse.FValeurChiffree);
    EXPECT_EQ(Utilisateur(xi, "local"), 0u);
    const uint32_t serveur = xi.XiServeurDonnees->ServeurCourant;
    EXPECT_EQ(xi.XiAffectationUtilisateur->GroupeDeUtilisateurSurServeur(alice, serveur),
              xi.XiGroupeUtilisateurs->GroupeParNom("Modification"));
    EXPECT_EQ(xi.XiServeurDonnees->Donnees(serveur)->Etat, TypeEtatServeur::ES_EnService);
    // The users file follows.
    TGestionBaseUtilisateurs relu(dossier.Chemin());
    ASSERT_EQ(relu.Ouvrir(false), 1);
    EXPECT_NE(Utilisateur(*relu.BaseXi(), "alice"), 0u);
}

// A copy of the users base takes a partial stream of it: its users and their assignments come
// without the servers, which the copy knows; what the stream lacks stays.
TEST(FluxUTI, UnFluxPartielAjouteSesUtilisateursEtLeursAffectations) {
    TDossierProfils dossier;
    const QString cheminSource = dossier.Chemin("Source.profils");
    TGestionBaseUtilisateurs source(cheminSource);
    ASSERT_EQ(source.Ouvrir(false), 4);
    const uint32_t bobSource = AjouterUtilisateur(*source.BaseXi(), "Bob", "bob");
    ASSERT_TRUE(QFile::copy(cheminSource, dossier.Chemin()));
    source.BaseXi()->XiUtilisateur->Supprimer(bobSource);
    TBaseXiUTI& s = *source.BaseXi();
    const uint32_t aliceSource = AjouterUtilisateur(s, "Alice", "alice");
    Affecter(s, s.XiServeurDonnees->ServeurCourant, aliceSource, s.XiGroupeUtilisateurs->GroupeParNom("Modification"));
    TypeServeurDonnees enService = *s.XiServeurDonnees->Donnees(s.XiServeurDonnees->ServeurCourant);
    enService.Etat = TypeEtatServeur::ES_EnService;
    s.XiServeurDonnees->EcrireArticleLocal(s.XiServeurDonnees->ServeurCourant, enService);
    TMemoryStream flux;
    source.EcrireDansFlux(&flux, true);

    TGestionBaseUtilisateurs cible(dossier.Chemin());
    ASSERT_EQ(cible.Ouvrir(false), 1);
    TBaseXiUTI& xi = *cible.BaseXi();
    const uint32_t bob = Utilisateur(xi, "bob");
    ASSERT_NE(bob, 0u);
    flux.SetPosition(0);
    cible.LireDepuisFlux(&flux, false);
    EXPECT_EQ(Utilisateur(xi, "bob"), bob);
    const uint32_t alice = Utilisateur(xi, "alice");
    ASSERT_NE(alice, 0u);
    EXPECT_EQ(xi.XiUtilisateur->IdentDepuisNumero(alice), s.XiUtilisateur->IdentDepuisNumero(aliceSource));
    const uint32_t serveur = xi.XiServeurDonnees->ServeurCourant;
    EXPECT_EQ(xi.XiServeurDonnees->NbArticles(), 1);
    EXPECT_EQ(xi.XiAffectationUtilisateur->GroupeDeUtilisateurSurServeur(alice, serveur),
              xi.XiGroupeUtilisateurs->GroupeParNom("Modification"));
    EXPECT_EQ(xi.XiServeurDonnees->Donnees(serveur)->Etat, TypeEtatServeur::ES_EnService);
}

TEST(FluxUTI, UnFluxAbimeEstRefuseSansRienChanger) {
    TDossierProfils dossier;
    TGestionBaseUtilisateurs source(dossier.Chemin("Source.profils"));
    PreparerSource(source);
    TMemoryStream entier;
    source.EcrireDansFlux(&entier, false);
    const QByteArray octets = entier.Octets();
    const int32_t bloc = qFromLittleEndian<int32_t>(octets.constData()) + 4;
    struct TCas {
        const char* FNom;
        QByteArray FOctets;
        const char* FMessage;
    };
    QByteArray marque = octets;
    marque[bloc] = char(marque[bloc] ^ 0xFF);
    QByteArray nombre = octets;
    nombre[bloc + 4] = char(nombre[bloc + 4] + 1);
    const TCas cas[] = {
        {"vide", QByteArray(), ""},
        {"coupé dans la base", octets.left(bloc / 2), ""},
        {"pas une base", QByteArray("\x10\0\0\0pas une base du tout", 20), "Flux de base invalide"},
        {"marque", marque, "décalage"},
        {"nombre", nombre, "décalage entre nombre d'articles"},
        {"coupé dans les états", octets.left(octets.size() - 2), ""},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.FNom);
        TGestionBaseUtilisateurs cible(dossier.Chemin());
        ASSERT_GE(cible.Ouvrir(false), 1);
        TBaseXiUTI& xi = *cible.BaseXi();
        if (Utilisateur(xi, "local") == 0)
            AjouterUtilisateur(xi, "Local", "local");
        const int32_t utilisateurs = xi.XiUtilisateur->NbArticles();
        const QByteArray fichier = ContenuFichier(dossier.Chemin());
        TMemoryStream flux(c.FOctets);
        try {
            cible.LireDepuisFlux(&flux, true);
            ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith("Lecture du flux de la base utilisateurs impossible")) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.FMessage))) << e.Message().toStdString();
            EXPECT_FALSE(e.Message().contains("alice"));
        }
        EXPECT_EQ(xi.XiUtilisateur->NbArticles(), utilisateurs);
        EXPECT_NE(Utilisateur(xi, "local"), 0u);
        EXPECT_EQ(Utilisateur(xi, "alice"), 0u);
        EXPECT_EQ(ContenuFichier(dossier.Chemin()), fichier);
    }
}

} // namespace
} // namespace netbaseutilisateurs_test
} // namespace zv
