#include "network/update/clientsvcmaj.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/process/lignedecommande.h"
#include "foundation/process/messagesimple.h"
#include "foundation/xml/documentxml.h"
#include "network/update/testsupportsvcmaj.h"

#include <QtCore/QFile>

#include <gtest/gtest.h>

namespace zv {
namespace clientsvcmaj_test {
namespace {

class ClientSvcMaj : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitialiserReseau(); }
    void SetUp() override {
        test::ApplicationCanal();
        OublierFinApplication();
        TLigneDeCommande::Initialiser({QStringLiteral("zorvane")});
        FInterface = Creer<test::TInterfaceUtilisateurSvcMajEssai>();
        DefinirInterfaceUtilisateurSvcMaj(FInterface.get());
        FPile = Creer<TPileGestionMessageSimple>(Creer<TGestionMessageSimpleCallback>(
                                                      [this](const QString& AMessage, const QString&, uint8_t AGenre) {
                                                          FMessages << QString::number(AGenre) + QLatin1Char(' ') + AMessage;
                                                          return FReponses.isEmpty() ? 7 : FReponses.takeFirst();
                                                      },
                                                      nullptr, false)
                                                      .get());
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, FPile.get());
    }
    void TearDown() override {
        if (FBas)
            FBas->Arreter();
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        DefinirInterfaceUtilisateurSvcMaj(nullptr);
        OublierFinApplication();
    }
    // The fake service with AOptions, and a main client connected to it; AReglages the settings file.
    void Connecter(const QStringList& AOptions, const QByteArray& AReglages = {}) {
        ASSERT_TRUE(FService.Demarrer(AOptions));
        const QString fichier = FService.Dossier().filePath(QStringLiteral("config.xcfg"));
        if (!AReglages.isEmpty()) {
            QFile f(fichier);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(AReglages);
        }
        FBas = Creer<TClientBasNiveauSvcMajGraphiqueAvecBase>(
            Creer<test::TInformationApplicationMonoposte>().get(), false, ParametresDefautClientSvcMajMonoposte(),
            Creer<TPersistanceParametresApplicatif>(fichier, nullptr).get());
        FClient = Creer<TClientSvcMajGraphiquePrincipal>(FBas.get(), false, false, false);
        FClient->Demarrer();
        ASSERT_TRUE(FClient->EstConnecte());
    }
    QString Sortie() { return FService.Lignes().join(QLatin1Char('\n')); }

    test::TFauxServiceSvcMaj FService;
    Ref<test::TInterfaceUtilisateurSvcMajEssai> FInterface;
    Ref<IPileGestionMessageSimple> FPile;
    QStringList FMessages;
    QList<int32_t> FReponses; // the user's answers, in order (then No)
    Ref<TClientBasNiveauSvcMaj> FBas;
    Ref<TClientSvcMajGraphiquePrincipal> FClient;
};

const QString QuestionTelecharger = QStringLiteral("1 Voulez-vous télécharger et installer une version plus récente ?");
const QString QuestionInstaller = QStringLiteral("1 Une version plus récente est disponible. Voulez-vous l'installer ?");

TEST_F(ClientSvcMaj, AuLancementSansMajDemarrageRienNEstMontre) {
    Connecter({QStringLiteral("derniere=13.0")},
              "<ROOT><TypeParamClientSvcMajV1 MajAutomatique=\"-1\" MajHeureFixe=\"0\" MajDerniereVersion=\"-1\" HeureMaj=\"0\" "
              "MajDemarrage=\"0\"/></ROOT>");
    EXPECT_FALSE(FClient->VerifierMiseAJourAuLancement(true));
    EXPECT_TRUE(FService.Attendre(QStringLiteral("ChercherDerniereVersionEx 0"))); // not forced
    EXPECT_EQ(FClient->GetVersionDisponible(), TypeVersion::Create({13, 0}));
    EXPECT_TRUE(FMessages.isEmpty()) << FMessages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ClientSvcMaj, AuLancementSansServiceRienNEstMontre) {
    FBas = Creer<TClientBasNiveauSvcMajGraphiqueAvecBase>(
        Creer<test::TInformationApplicationMonoposte>().get(), false, ParametresDefautClientSvcMajMonoposte(),
        Creer<TPersistanceParametresApplicatif>(FService.Dossier().filePath(QStringLiteral("config.xcfg")), nullptr).get());
    FClient = Creer<TClientSvcMajGraphiquePrincipal>(FBas.get(), false, false, false);
    FClient->Demarrer();
    EXPECT_FALSE(FClient->VerifierMiseAJourAuLancement(true));
    FClient->RechercherMiseAJour();
    EXPECT_TRUE(FMessages.isEmpty());
}

TEST_F(ClientSvcMaj, RechercheManuelle) {
    struct TCas {
        const char* FNom;
        QStringList FOptions;
        QList<int32_t> FReponses;
        QStringList FMessages;
        const char* FAbsent; // a call the service must not see
    };
    const TCas cas[] = {
        {"déjà la dernière version", {QStringLiteral("derniere=12.0.2.7")}, {},
         {QStringLiteral("3 Vous disposez déjà de la dernière version.")}, "VersionDisponible"},
        {"version déjà téléchargée, refusée", {QStringLiteral("derniere=13.0"), QStringLiteral("disponible=1")}, {7},
         {QuestionInstaller}, "TelechargerVersion"},
        {"deux instances, la seconde question refusée", {QStringLiteral("derniere=13.0"), QStringLiteral("autres=1")}, {6, 7},
         {QuestionTelecharger,
          QStringLiteral("1 ZORVANE est lancé plusieurs fois. Acceptez-vous l'arrêt des autres processus pour mise à jour ?")},
         "InstallerVersion"},
        {"erreur du service", {QStringLiteral("derniere=13.0"), QStringLiteral("erreur=place")}, {6},
         {QuestionTelecharger,
          QStringLiteral("3 Le téléchargement a été annulé. La place disponible sur le lecteur C: est insuffisante (12 Mo "
                         "restants).")},
         "InstallerVersion"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.FNom);
        FMessages.clear();
        FReponses = c.FReponses;
        test::TFauxServiceSvcMaj service;
        ASSERT_TRUE(service.Demarrer(c.FOptions));
        FBas = Creer<TClientBasNiveauSvcMajGraphiqueAvecBase>(
            Creer<test::TInformationApplicationMonoposte>().get(), false, ParametresDefautClientSvcMajMonoposte(),
            Creer<TPersistanceParametresApplicatif>(service.Dossier().filePath(QStringLiteral("config.xcfg")), nullptr).get());
        FClient = Creer<TClientSvcMajGraphiquePrincipal>(FBas.get(), false, false, false);
        FClient->Demarrer();
        ASSERT_TRUE(FClient->EstConnecte());
        FClient->RechercherMiseAJour();
        EXPECT_EQ(FMessages, c.FMessages);
        FBas->Arreter();
        EXPECT_TRUE(service.Attendre(QStringLiteral("Deconnexion")));
        EXPECT_FALSE(service.Lignes().join(QLatin1Char('\n')).contains(QString::fromLatin1(c.FAbsent)));
    }
}

TEST_F(ClientSvcMaj, UnProxyQuiRepondUnePageLaMontre) {
    FReponses = {6};
    Connecter({QStringLiteral("derniere=13.0"), QStringLiteral("erreur=mime")});
    FClient->RechercherMiseAJour();
    EXPECT_EQ(FInterface->FPages,
              QStringList{QStringLiteral("Mise à jour impossible|Un proxy empêche la mise à jour automatique d'Maravel de "
                                         "fonctionner correctement.|<html>proxy</html>|Le Type Mime n'est pas valide : "
                                         "text/html ")});
}

TEST_F(ClientSvcMaj, AuLancementLInstallationArreteLeProgramme) {
    FReponses = {6};
    Connecter({QStringLiteral("derniere=13.0"), QStringLiteral("arret=1")});
    EXPECT_TRUE(FClient->VerifierMiseAJourAuLancement(true));
    EXPECT_TRUE(FService.Attendre(QStringLiteral("ArretPourMaj 1"))) << Sortie().toStdString();
    EXPECT_TRUE(FService.Lignes().contains(QStringLiteral("TelechargerVersion 13.0")));
    EXPECT_TRUE(FService.Lignes().contains(QStringLiteral("InstallerVersion 13.0")));
}

TEST_F(ClientSvcMaj, LeJournalDuService) {
    Connecter({});
    std::unique_ptr<TDocumentXml> document;
    FClient->ChargerJournal({QStringLiteral("A"), QStringLiteral("B")}, 2, document);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->Racine().Nom(), QStringLiteral("ROOT"));
    EXPECT_TRUE(FService.Attendre(QStringLiteral("GetJournal A,B 2")));
}

TEST_F(ClientSvcMaj, LeClientPrincipalEstRecenseSousSesDeuxInterfaces) {
    const Ref<IClientSvcMajPrincipal> principal = RecenserClientSvcMajMonoposte(
        Creer<test::TInformationApplicationMonoposte>().get(),
        Creer<TPersistanceParametresApplicatif>(FService.Dossier().filePath(QStringLiteral("config.xcfg")), nullptr).get());
    Ref<IClientSvcMaj> client;
    Ref<IClientSvcMajPrincipal> trouve;
    EXPECT_TRUE(TSingletonDictionnaireExtensions::TryGet(client));
    EXPECT_TRUE(TSingletonDictionnaireExtensions::TryGet(trouve));
    EXPECT_EQ(trouve.get(), principal.get());
    EXPECT_FALSE(client->EstConnecte());
    RetirerClientSvcMaj();
    EXPECT_FALSE(TSingletonDictionnaireExtensions::TryGet(client));
    EXPECT_FALSE(TSingletonDictionnaireExtensions::TryGet(trouve));
}

} // namespace
} // namespace clientsvcmaj_test
} // namespace zv
