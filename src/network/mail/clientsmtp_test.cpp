#include "foundation/core/dictionnaireextensions.h"
#include "foundation/core/testsupport.h"
#include "foundation/process/messagesimple.h"
#include "foundation/invocation/attenteretourasynchrone.h"
#include "network/mail/clientsmtp.h"
#include "network/mail/sessiontls.h"
#include "network/mail/testsupportsmtp.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QJsonArray>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zv {
namespace clientsmtp_test {
namespace {

using TOptions = test::TServeurSmtpTest::TOptions;
using TMode = test::TServeurSmtpTest::TMode;

struct TTraceurMemoire : TTraceurSmtp {
    QStringList FLignes;
    void TracerChaine(const QString& AChaine) override { FLignes.append(AChaine); }
    QString Tout() const { return FLignes.join(QLatin1Char('|')); }
};

const QString cMessage = QStringLiteral("Subject: essai\r\nFrom: <secretariat@universite.test>\r\n\r\n"
                                        "Bonjour,\r\n.une ligne qui commence par un point\r\n..et deux\r\n.\r\nFin\r\n");

class ClientSmtp : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The event-driven socket needs an event loop.
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char nom[] = "network_tests";
            static char* argv[] = {nom, nullptr};
            GApplication = std::make_unique<QCoreApplication>(argc, argv);
        }
    }
    static void TearDownTestSuite() { GApplication.reset(); }
    void TearDown() override { DefinirReglagesTls({}); }

    static inline std::unique_ptr<QCoreApplication> GApplication;
};

TEST_F(ClientSmtp, StartTlsAuthLoginEtMessagesTelsQuEnvoyes) {
    const TOptions options{TMode::StartTls, {}, QStringLiteral("jean:mot de passe é"), false, false, false};
    test::TServeurSmtpTest serveur(options);
    TTraceurMemoire traceur;
    TClientSmtp client(serveur.Parametres(options), nullptr, &traceur);
    client.DebutSessionSmtp();
    EXPECT_EQ(client.SessionTLS().Etat(), TypeEtatSessionTLS::estInitialisee);
    client.Envoyer(cMessage, {QStringLiteral("a@ecole.test")});
    client.Envoyer(cMessage, {QStringLiteral("b@ecole.test"), QStringLiteral("c@ecole.test")});
    client.FinSessionSmtp();

    // Dot-stuffing undone by the server: what it stores is what was sent.
    EXPECT_EQ(serveur.Message(1), cMessage.toLatin1());
    EXPECT_EQ(serveur.Message(2), cMessage.toLatin1());
    EXPECT_EQ(serveur.Enveloppe(2)[QStringLiteral("rcpt_tos")].toArray().size(), 2);
    EXPECT_EQ(serveur.Commandes(),
              QStringList({"EHLO", "STARTTLS", "EHLO", "AUTH LOGIN OK", "MAIL", "MESSAGE 1", "RSET", "MAIL", "MESSAGE 2", "QUIT"}));

    // The login and password lines are masked; the rest of the dialogue is traced.
    const QString traces = traceur.Tout();
    EXPECT_TRUE(traces.contains(QStringLiteral(">> (identifiant masqué)")));
    EXPECT_TRUE(traces.contains(QStringLiteral(">> (mot de passe masqué)")));
    EXPECT_FALSE(traces.contains(QStringLiteral("amVhbg=="))); // "jean"
    EXPECT_FALSE(traces.contains(QString::fromLatin1(QByteArray("mot de passe \xe9").toBase64())));
    EXPECT_TRUE(traces.contains(QStringLiteral("(Négociation TLS)|")));
    EXPECT_TRUE(traces.contains(QStringLiteral("Info TLS : ")));
    EXPECT_TRUE(traces.contains(QStringLiteral(">> RSET\r\n")));
    // On the wire, every line starting with "." has one more.
    EXPECT_TRUE(traces.contains(QStringLiteral("\r\n..une ligne qui commence par un point\r\n...et deux\r\n..\r\nFin\r\n.\r\n")));
}

TEST_F(ClientSmtp, TlsImpliciteAvecAttenteEvenementielle) {
    const TOptions options{TMode::Implicite, {}, QStringLiteral("jean:secret"), false, false, false};
    test::TServeurSmtpTest serveur(options);
    Ref<IAttenteRetourAsynchrone> attente = CreerAttenteRetourAsynchrone();
    TClientSmtp client(serveur.Parametres(options), attente.get(), nullptr);
    client.DebutSessionSmtp();
    client.Envoyer(cMessage, {QStringLiteral("a@ecole.test")});
    client.FinSessionSmtp();
    EXPECT_EQ(serveur.Message(1), cMessage.toLatin1());
    EXPECT_EQ(serveur.Commandes(), QStringList({"EHLO", "AUTH LOGIN OK", "MAIL", "MESSAGE 1", "QUIT"}));
}

TEST_F(ClientSmtp, HeloAUnServeurSansEsmtp) {
    TOptions options;
    options.SansEsmtp = true;
    test::TServeurSmtpTest serveur(options);
    TClientSmtp client(serveur.Parametres(options), nullptr, nullptr);
    client.Tester();
    EXPECT_EQ(serveur.Commandes(), QStringList({"HELO", "MAIL", "QUIT"}));
}

TEST_F(ClientSmtp, IdentifiantJamaisEnClairSansStartTls) {
    TOptions options;
    options.Auth = QStringLiteral("jean:secret");
    test::TServeurSmtpTest serveur(options);
    TTraceurMemoire traceur;
    TClientSmtp client(serveur.Parametres(options), nullptr, &traceur);
    const QString message = test::MessageDe([&] { client.DebutSessionSmtp(); });
    EXPECT_TRUE(message.startsWith(QStringLiteral("Le serveur SMTP ne propose pas de connexion sécurisée (STARTTLS)")))
        << message.toStdString();
    client.FinSessionSmtp();
    EXPECT_EQ(serveur.Commandes(), QStringList({"EHLO", "QUIT"}));
    EXPECT_TRUE(traceur.Tout().contains(QStringLiteral("Exception : Le serveur SMTP ne propose pas")));

    // Asked for, the clear exchange goes ahead (and STARTTLS, when offered, is not used).
    TOptions avecTls = options;
    avecTls.Mode = TMode::StartTls;
    test::TServeurSmtpTest serveurTls(avecTls);
    TypeParametresSmtp parametres = serveurTls.Parametres(avecTls);
    parametres.IgnorerStartTls = true;
    TClientSmtp clientClair(parametres, nullptr, nullptr);
    clientClair.Tester();
    EXPECT_EQ(clientClair.SessionTLS().Etat(), TypeEtatSessionTLS::estNonInitialisee);
    EXPECT_EQ(serveurTls.Commandes(), QStringList({"EHLO", "AUTH LOGIN OK", "MAIL", "QUIT"}));
}

TEST_F(ClientSmtp, EchecsAnnonces) {
    TOptions options;
    options.Refuses = {QStringLiteral("refus@ecole.test")};
    test::TServeurSmtpTest serveur(options);
    TypeParametresSmtp parametres = serveur.Parametres(options);

    TypeParametresSmtp incomplets = parametres;
    incomplets.NomExpediteur.clear();
    EXPECT_EQ(test::MessageDe([&] { TClientSmtp(incomplets, nullptr, nullptr); }),
              QStringLiteral("Les paramètres d'envoi des e-mails sont incomplets."));

    TClientSmtp client(parametres, nullptr, nullptr);
    client.DebutSessionSmtp();
    EXPECT_EQ(test::MessageDe([&] { client.Envoyer(cMessage, {QStringLiteral("refus@ecole.test")}); }),
              QStringLiteral("Le courrier électronique n'a pas pu être délivré à refus@ecole.test.\r\n"
                             "Echec de l'échange SMTP. Message du serveur : 550 5.1.1 Destinataire refuse\r\n"));
    EXPECT_EQ(test::MessageDe([&] { client.Envoyer(cMessage, {QStringLiteral("a@ecole.test"), QStringLiteral("refus@ecole.test")}); }),
              QStringLiteral("Le courrier électronique n'a pas pu être délivré à :\r\n\ta@ecole.test\r\n\trefus@ecole.test\r\n"
                             "Echec de l'échange SMTP. Message du serveur : 550 5.1.1 Destinataire refuse\r\n"));
    EXPECT_EQ(test::MessageDe([&] { client.Envoyer(cMessage, {}); }),
              QStringLiteral("Impossible d'envoyer un courrier électronique sans destinataire."));
    EXPECT_NE(test::MessageDe([&] { client.Envoyer(cMessage, {QStringLiteral("a@x.test>\r\nRCPT TO: <b@x.test")}); }),
              QStringLiteral("(rien levé)"));
    // The session goes on after the failures.
    client.Envoyer(cMessage, {QStringLiteral("a@ecole.test")});
    client.FinSessionSmtp();
    EXPECT_EQ(serveur.Message(1), cMessage.toLatin1());
    EXPECT_EQ(serveur.Commandes(), QStringList({"EHLO", "MAIL", "RSET", "MAIL", "RSET", "MAIL", "RSET", "MAIL", "MESSAGE 1", "QUIT"}));
}

TEST_F(ClientSmtp, ConfirmationDesDestinatairesExternesDUnExpediteurInterne) {
    TOptions options;
    test::TServeurSmtpTest serveur(options);
    TypeParametresSmtp parametres = serveur.Parametres(options);
    parametres.AdresseExpediteur = QStringLiteral("assistance@zorvane.fr");
    QStringList questions;
    Ref<IPileGestionMessageSimple> pile = Creer<TPileGestionMessageSimple>(
        Creer<TGestionMessageSimpleCallback>(
            [&](const QString& AMessage, const QString& ATitre, uint8_t) {
                questions << ATitre;
                return AMessage.contains(QStringLiteral("garde@")) ? 6 : 2;
            },
            nullptr, false)
            .get());
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, pile.get());
    TClientSmtp client(parametres, nullptr, nullptr);
    client.DebutSessionSmtp();
    client.Envoyer(cMessage, {QStringLiteral("collegue@zorvane.com"), QStringLiteral("garde@ecole.test"),
                              QStringLiteral("refuse@ecole.test")});
    EXPECT_EQ(test::MessageDe([&] { client.Envoyer(cMessage, {QStringLiteral("refuse@ecole.test")}); }),
              QStringLiteral("Impossible d'envoyer un courrier électronique sans destinataire."));
    client.FinSessionSmtp();
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);

    EXPECT_EQ(questions, QStringList(3, QStringLiteral("Message interne : confirmation d'envoi d'un courrier électronique")));
    EXPECT_EQ(serveur.Enveloppe(1)[QStringLiteral("rcpt_tos")].toArray(),
              QJsonArray({QStringLiteral("collegue@zorvane.com"), QStringLiteral("garde@ecole.test")}));
    EXPECT_EQ(serveur.Commandes(), QStringList({"EHLO", "MAIL", "MESSAGE 1", "QUIT"}));
}

TEST_F(ClientSmtp, ServeurMuetEtServeurAbsent) {
    // A server that accepts the connection and never says a word.
    const int ecoute = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(ecoute, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)), 0);
    ASSERT_EQ(listen(ecoute, 4), 0);
    socklen_t taille = sizeof(adresse);
    getsockname(ecoute, reinterpret_cast<sockaddr*>(&adresse), &taille);

    TypeParametresSmtp parametres;
    parametres.Confirmes = true;
    parametres.NomServeur = QStringLiteral("127.0.0.1");
    parametres.PortTcpServeur = ntohs(adresse.sin_port);
    parametres.NomExpediteur = QStringLiteral("S");
    parametres.AdresseExpediteur = QStringLiteral("s@x.test");
    parametres.TimeOut = 200;
    for (const bool evenementiel : {false, true}) {
        Ref<IAttenteRetourAsynchrone> attente = evenementiel ? CreerAttenteRetourAsynchrone() : nullptr;
        TClientSmtp client(parametres, attente.get(), nullptr);
        EXPECT_EQ(test::MessageDe([&] { client.DebutSessionSmtp(); }),
                  QStringLiteral("Délai d'attente dépassé, le serveur SMTP n'a pas répondu."));
    }
    close(ecoute);

    // Nobody listens there any more.
    TClientSmtp client(parametres, nullptr, nullptr);
    EXPECT_TRUE(test::MessageDe([&] { client.DebutSessionSmtp(); }).startsWith(QStringLiteral("Erreur socket 111 : ")));
    Ref<IAttenteRetourAsynchrone> attente = CreerAttenteRetourAsynchrone();
    TClientSmtp clientEvenementiel(parametres, attente.get(), nullptr);
    EXPECT_EQ(test::MessageDe([&] { clientEvenementiel.DebutSessionSmtp(); }), QStringLiteral("Erreur socket asynchrone 111"));
}

} // namespace
} // namespace clientsmtp_test
} // namespace zv
