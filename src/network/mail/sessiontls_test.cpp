#include "foundation/core/testsupport.h"
#include "foundation/crypto/certificat.h"
#include "foundation/crypto/magasincertificats.h"
#include "network/mail/sessiontls.h"
#include "network/mail/testsupportsmtp.h"

#include <gtest/gtest.h>


namespace zv {
namespace sessiontls_test {
namespace {

using Echange = TypeEtatEchangeTLS;
using TOptions = test::TServeurSmtpTest::TOptions;
using TMode = test::TServeurSmtpTest::TMode;

using TConnexion = test::TConnexionBrute;

struct TEnregistrement {
    uint8_t Type;
    qsizetype Fin; // offset after the record
};

// The complete TLS records at the start of AOctets.
QList<TEnregistrement> Enregistrements(const QByteArray& AOctets) {
    QList<TEnregistrement> resultat;
    for (qsizetype p = 0; p + 5 <= AOctets.size();) {
        const qsizetype fin = p + 5 + (uint8_t(AOctets[p + 3]) << 8 | uint8_t(AOctets[p + 4]));
        if (fin > AOctets.size())
            break;
        resultat.append({uint8_t(AOctets[p]), fin});
        p = fin;
    }
    return resultat;
}

int NombreDuType(const QList<TEnregistrement>& AEnregistrements, uint8_t AType) {
    int n = 0;
    for (const TEnregistrement& e : AEnregistrements)
        n += e.Type == AType;
    return n;
}

class SessionTLS : public ::testing::Test {
protected:
    // TLS 1.2 keeps every record after the handshake an application record.
    void Demarrer(bool ATls12) {
        TOptions options;
        options.Mode = TMode::Implicite;
        options.Tls12 = ATls12;
        FServeur = std::make_unique<test::TServeurSmtpTest>(options);
        DefinirReglagesTls({FServeur->Autorite()});
        FConnexion = std::make_unique<TConnexion>(FServeur->Port());
    }
    void TearDown() override { DefinirReglagesTls({}); }

    // Receives until APret says the bytes gathered are enough, then hands them in one piece.
    void RecevoirJusqua(const std::function<bool(const QByteArray&)>& APret) {
        while (!APret(FRecus)) {
            const QByteArray octets = FConnexion->Recevoir();
            if (octets.isEmpty())
                break;
            FRecus += octets;
        }
    }
    // Hands over the complete records gathered, in one call.
    void Transmettre(qsizetype ATaille = -1) {
        const QList<TEnregistrement> complets = Enregistrements(FRecus);
        const qsizetype taille = ATaille >= 0 ? ATaille : (complets.isEmpty() ? 0 : complets.last().Fin);
        FSession.TraiterDonneesChiffreesRecues(FRecus.left(taille));
        FRecus.remove(0, taille);
    }
    // Runs the handshake; the server's last flight is handed over with the greeting that follows it.
    void Handshake() {
        FSession.Initialiser(QStringLiteral("127.0.0.1"));
        while (FSession.Etat() == TypeEtatSessionTLS::estInitEnCours) {
            if (FSession.EtatEchange() == Echange::eetPreteAEnvoyer) {
                FConnexion->Envoyer(FSession.DonneesChiffreesAEnvoyer());
                continue;
            }
            ASSERT_EQ(FSession.EtatEchange(), Echange::eetAttenteDonnees);
            RecevoirJusqua([](const QByteArray& AOctets) {
                const auto recs = Enregistrements(AOctets);
                // Once the server changes its cipher, wait for the greeting behind its last message.
                return !recs.isEmpty() && (NombreDuType(recs, 20) == 0 || NombreDuType(recs, 23) > 0);
            });
            Transmettre();
        }
    }
    void EnvoyerTexte(const QByteArray& ATexte) { FConnexion->Envoyer(FSession.ChiffrerDonnees(ATexte)); }
    void RecevoirEnregistrements(int ANombre) {
        RecevoirJusqua([ANombre](const QByteArray& AOctets) { return NombreDuType(Enregistrements(AOctets), 23) >= ANombre; });
    }

    std::unique_ptr<test::TServeurSmtpTest> FServeur;
    std::unique_ptr<TConnexion> FConnexion;
    TSessionTLSClient FSession;
    QByteArray FRecus;
};

TEST_F(SessionTLS, DonneesJusteApresLeHandshake) {
    Demarrer(true);
    Handshake();
    // The greeting came with the handshake's last bytes: decrypted at once.
    EXPECT_EQ(FSession.Etat(), TypeEtatSessionTLS::estInitialisee);
    ASSERT_EQ(FSession.EtatEchange(), Echange::eetDonneesRecues);
    EXPECT_TRUE(FSession.DonneesRecuesDechiffrees().startsWith("220 serveur.test ESMTP"));
    EXPECT_EQ(FSession.EtatEchange(), Echange::eetHorsEchange);
    EXPECT_TRUE(FSession.InfoTLS().startsWith(QStringLiteral("SP_PROT_TLS1_2_CLIENT / "))) << FSession.InfoTLS().toStdString();
}

TEST_F(SessionTLS, DeuxEnregistrementsPuisUnEnregistrementCoupe) {
    Demarrer(true);
    Handshake();
    FSession.DonneesRecuesDechiffrees();

    EnvoyerTexte("NOOP\r\nNOOP\r\n");
    RecevoirEnregistrements(2);
    Transmettre();
    ASSERT_EQ(FSession.EtatEchange(), Echange::eetDonneesRecues);
    EXPECT_EQ(FSession.DonneesRecuesDechiffrees(), QByteArray("250 OK\r\n250 OK\r\n"));

    EnvoyerTexte("NOOP\r\n");
    RecevoirEnregistrements(1);
    Transmettre(7);
    EXPECT_EQ(FSession.EtatEchange(), Echange::eetAttenteDonnees);
    Transmettre(FRecus.size());
    ASSERT_EQ(FSession.EtatEchange(), Echange::eetDonneesRecues);
    EXPECT_EQ(FSession.DonneesRecuesDechiffrees(), QByteArray("250 OK\r\n"));
}

TEST_F(SessionTLS, DonneesPlusLonguesQuUnEnregistrementEtFermetureParLeServeur) {
    Demarrer(false);
    Handshake();
    EXPECT_EQ(FSession.Etat(), TypeEtatSessionTLS::estInitialisee);
    EXPECT_TRUE(FSession.InfoTLS().startsWith(QStringLiteral("Protocole inconnu : $00002000 / ")));
    const auto reponse = [this] {
        QByteArray texte;
        FSession.UnMessageDoitArriver();
        while (!texte.endsWith("\r\n") && FSession.Etat() == TypeEtatSessionTLS::estInitialisee) {
            const QByteArray octets = FConnexion->Recevoir();
            if (octets.isEmpty())
                break;
            FSession.TraiterDonneesChiffreesRecues(octets);
            if (FSession.EtatEchange() == Echange::eetDonneesRecues)
                texte += FSession.DonneesRecuesDechiffrees();
        }
        return texte;
    };
    if (FSession.EtatEchange() != Echange::eetDonneesRecues)
        EXPECT_TRUE(reponse().startsWith("220"));
    else
        FSession.DonneesRecuesDechiffrees();

    EnvoyerTexte("EHLO client\r\n");
    QByteArray ehlo;
    for (int i = 0; i < 20 && !ehlo.contains("250 "); ++i)
        ehlo += reponse();
    EXPECT_TRUE(ehlo.contains("250 "));
    EnvoyerTexte("MAIL FROM: <a@x.test>\r\nRCPT TO: <b@x.test>\r\nDATA\r\n");
    QByteArray texte;
    for (int i = 0; i < 20 && !texte.contains("354"); ++i)
        texte += reponse();
    ASSERT_TRUE(texte.contains("354"));
    QByteArray corps = "Subject: long\r\n\r\n";
    while (corps.size() < 40000)
        corps += QByteArray(70, char('a' + corps.size() % 26)) + "\r\n";
    const QByteArray chiffre = FSession.ChiffrerDonnees(corps + ".\r\n");
    EXPECT_GE(NombreDuType(Enregistrements(chiffre), 23), 3);
    EXPECT_EQ(Enregistrements(chiffre).last().Fin, chiffre.size());
    FConnexion->Envoyer(chiffre);
    EXPECT_TRUE(reponse().startsWith("250"));
    EXPECT_EQ(FServeur->Message(1), corps);

    // QUIT: the server answers, then closes with a close-notify that ends the session quietly.
    EnvoyerTexte("QUIT\r\n");
    EXPECT_TRUE(reponse().startsWith("221"));
    while (FSession.Etat() == TypeEtatSessionTLS::estInitialisee) {
        const QByteArray octets = FConnexion->Recevoir();
        ASSERT_FALSE(octets.isEmpty()) << "connexion fermée sans close-notify";
        FSession.TraiterDonneesChiffreesRecues(octets);
    }
    EXPECT_EQ(FSession.Etat(), TypeEtatSessionTLS::estFinalisee);
    EXPECT_EQ(FSession.EtatEchange(), Echange::eetHorsEchange);
}

TEST_F(SessionTLS, CertificatDuServeurVerifie) {
    Demarrer(false);
    DefinirReglagesTls({}); // the test authority is not trusted any more
    const QString message = test::MessageDe([this] { Handshake(); });
    EXPECT_TRUE(message.startsWith(QStringLiteral("Impossible de sécuriser l'échange avec TLS (0x"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("self-signed"))) << message.toStdString();
}

// openssl s_server (answering each line reversed) asking for a client certificate from the test
// authority (AExige: refusing a client without one), and the user's "MY" store holding, or not, a
// certificate it issued.
class CertificatClient : public SessionTLS {
protected:
    void SetUp() override {
        const QString d = FDossier.path();
        test::Executer(QStringLiteral("openssl"), {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", d + "/ca.key", "-out",
                                                   d + "/ca.pem", "-days", "2", "-subj", "/CN=Autorite de test"});
        test::Executer(QStringLiteral("openssl"), {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", d + "/client.key", "-out",
                                                   d + "/client.csr", "-subj", "/CN=poste-client"});
        QFile extensions(d + "/ext.cnf");
        extensions.open(QIODevice::WriteOnly);
        extensions.write("extendedKeyUsage=clientAuth\n");
        extensions.close();
        test::Executer(QStringLiteral("openssl"), {"x509", "-req", "-in", d + "/client.csr", "-CA", d + "/ca.pem", "-CAkey",
                                                   d + "/ca.key", "-CAcreateserial", "-out", d + "/client.pem", "-days", "2",
                                                   "-extfile", d + "/ext.cnf"});
        FCertificatServeur = std::make_unique<test::TCertificatTest>(d);
        QDir().mkpath(d + "/magasins/MY");
        QDir().mkpath(d + "/cles");
        DefinirDossierMagasinsSysteme(false, d + "/magasins");
        DefinirDossierClesPrivees(d + "/cles");
        DefinirReglagesTls({FCertificatServeur->Certificat});
    }
    void TearDown() override {
        if (FServeurOpenSsl.state() != QProcess::NotRunning) {
            FServeurOpenSsl.kill();
            FServeurOpenSsl.waitForFinished(-1);
        }
        SessionTLS::TearDown();
    }

    void MettreCertificatClientDansMY() {
        QFile pem(FDossier.path() + "/client.pem");
        pem.open(QIODevice::ReadOnly);
        Ref<ICertificat> certificat = CreerCertificat();
        certificat->Deserialiser(pem.readAll());
        Ref<ICertificat> nouveau;
        OuvrirMagasinSysteme(QStringLiteral("MY"), false)->Ajouter(certificat.get(), QString(), nouveau);
        QFile::copy(FDossier.path() + "/client.key", FDossier.path() + "/cles/client.key");
    }

    void DemarrerServeurOpenSsl(bool AExige) {
        // A free port: taken from the system, then left for the server.
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in adresse{};
        adresse.sin_family = AF_INET;
        adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse));
        socklen_t taille = sizeof(adresse);
        getsockname(s, reinterpret_cast<sockaddr*>(&adresse), &taille);
        close(s);
        const uint16_t port = ntohs(adresse.sin_port);
        FServeurOpenSsl.setProcessChannelMode(QProcess::MergedChannels);
        FServeurOpenSsl.start(QStringLiteral("openssl"),
                              {"s_server", "-accept", QStringLiteral("127.0.0.1:%1").arg(port), "-cert",
                               FCertificatServeur->Certificat, "-key", FCertificatServeur->Cle, "-CAfile",
                               FDossier.path() + "/ca.pem", AExige ? "-Verify" : "-verify", "1", "-naccept", "1", "-rev"});
        ASSERT_TRUE(FServeurOpenSsl.waitForStarted(-1)) << "openssl est absent : installez-le (scripts/install-deps)";
        while (!FSortieServeur.contains("ACCEPT")) {
            ASSERT_TRUE(FServeurOpenSsl.waitForReadyRead(30000)) << FSortieServeur.toStdString();
            FSortieServeur += FServeurOpenSsl.readAll();
        }
        FConnexion = std::make_unique<TConnexion>(port);
    }
    // What the server printed, once it holds ATexte (or after a long while).

    QTemporaryDir FDossier;
    std::unique_ptr<test::TCertificatTest> FCertificatServeur;
    QProcess FServeurOpenSsl;
    QByteArray FSortieServeur;
};

TEST_F(CertificatClient, TrouveDansLeMagasinParAutoriteEtUsage) {
    MettreCertificatClientDansMY();
    DemarrerServeurOpenSsl(true);
    Handshake();
    EXPECT_EQ(FSession.Etat(), TypeEtatSessionTLS::estInitialisee);
    // The server insists on a certificate: it answers only when it got one.
    EnvoyerTexte("bonjour\n");
    QByteArray reponse;
    FSession.UnMessageDoitArriver();
    for (int i = 0; i < 20 && !reponse.contains("ruojnob"); ++i) {
        const QByteArray octets = FConnexion->Recevoir();
        ASSERT_FALSE(octets.isEmpty());
        FSession.TraiterDonneesChiffreesRecues(octets);
        if (FSession.EtatEchange() == Echange::eetDonneesRecues)
            reponse += FSession.DonneesRecuesDechiffrees();
    }
    EXPECT_TRUE(reponse.contains("ruojnob")) << reponse.toStdString();
}

TEST_F(CertificatClient, AucunCertificatConvenable) {
    // Asked without insisting: the handshake goes on without a certificate.
    DemarrerServeurOpenSsl(false);
    Handshake();
    EXPECT_EQ(FSession.Etat(), TypeEtatSessionTLS::estInitialisee);
}

TEST_F(CertificatClient, LeServeurInsisteSansCertificat) {
    DemarrerServeurOpenSsl(true);
    const QString message = test::MessageDe([this] {
        Handshake();
        // Under TLS 1.3 the refusal follows the handshake.
        for (int i = 0; i < 10 && FSession.Etat() == TypeEtatSessionTLS::estInitialisee; ++i) {
            FSession.UnMessageDoitArriver();
            const QByteArray octets = FConnexion->Recevoir();
            if (octets.isEmpty())
                break;
            FSession.TraiterDonneesChiffreesRecues(octets);
        }
    });
    EXPECT_EQ(message, QStringLiteral("Impossible de trouver un certificat client pour poursuivre l'échange TLS - "
                                      "Autorité de certification : CN=Autorite de test"));
}

} // namespace
} // namespace sessiontls_test
} // namespace zv
