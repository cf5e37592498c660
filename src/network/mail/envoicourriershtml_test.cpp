#include "foundation/core/testsupport.h"
#include "foundation/errors/erreur.h"
#include "network/mail/envoicourriershtml.h"
#include "network/mail/testsupportsmtp.h"
#include "network/utilities/utilitairesreseau.h"

#include <QtCore/QJsonArray>
#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

namespace zv {
namespace envoicourriershtml_test {
namespace {

using TOptions = test::TServeurSmtpTest::TOptions;
using TMode = test::TServeurSmtpTest::TMode;
using TD = TCourrierHtml::TypeDestinataire;

class EnvoiCourriersHtml : public ::testing::Test {
protected:
    void TearDown() override { DefinirReglagesTls({}); }

    static TCourrierHtml* Ajouter(TEnvoiCourriersHtml& AEnvoi, const QString& AAdresse) {
        TCourrierHtml* courrier = AEnvoi.AjouterCourrierHtml();
        courrier->AjouterDestinataire(AAdresse, TD::Direct);
        courrier->SetTitre(QStringLiteral("Relevé de notes"));
        courrier->SetContenuHtml(TCourrierHtml::DebutHTML(QStringLiteral("Relevé")) + QStringLiteral("<p>Bonjour</p>\r\n.\r\n") +
                                 TCourrierHtml::FinHTML());
        return courrier;
    }
};

TEST_F(EnvoiCourriersHtml, UnCourrierSurTroisRefuse) {
    const TOptions options{TMode::StartTls, {QStringLiteral("refus@ecole.test")}, QStringLiteral("jean:secret"), false, false, false};
    test::TServeurSmtpTest serveur(options);
    TEnvoiCourriersHtml envoi(QStringLiteral("Zorvane Campus"), QStringLiteral("Zorvane Campus 2027"));
    Ajouter(envoi, QStringLiteral("a@ecole.test"));
    Ajouter(envoi, QStringLiteral("\"Refusé\" <refus@ecole.test>"));
    Ajouter(envoi, QStringLiteral("c@ecole.test"));
    const QString suffixe = QStringLiteral(".Zorvane_Campus@") + NomDnsCompletPoste();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(envoi.CourrierHtml(i)->Identifiant().endsWith(QString::number(i) + suffixe));
        EXPECT_EQ(envoi.CourrierHtml(i)->Identifiant().size(), 14 + 1 + suffixe.size());
    }

    const Ref<IResultat> resultat = envoi.EnvoyerTout(serveur.Parametres(options), nullptr, nullptr);
    EXPECT_TRUE(resultat->EstErreur());
    EXPECT_EQ(resultat->GetMessage(), QStringLiteral("2 courriers électroniques sur 3 ont été envoyés avec succès.\r\n"
                                                     "Un courrier électronique sur 3 n'a pas pu être envoyé.\r\n"
                                                     "Le destinataire concerné est refus@ecole.test."));
    ASSERT_EQ(resultat->NombreResultats(), 1);
    EXPECT_TRUE(resultat->GetResultats()[0]->GetMessage().startsWith(
        QStringLiteral("Le courrier électronique n'a pas pu être délivré à refus@ecole.test.\r\nEchec de l'échange SMTP.")));
    EXPECT_EQ(envoi.NombreCourriersHtml(), 0);
    EXPECT_EQ(serveur.Commandes(), QStringList({"EHLO", "STARTTLS", "EHLO", "AUTH LOGIN OK", "MAIL", "MESSAGE 1", "RSET",
                                                "MAIL", "RSET", "MAIL", "MESSAGE 2", "QUIT"}));

    const QJsonObject premier = test::AnalyserCourrierPython(serveur.Message(1));
    EXPECT_EQ(premier[QStringLiteral("to")].toArray()[0].toString(), QStringLiteral("a@ecole.test"));
    EXPECT_TRUE(premier[QStringLiteral("payload")].toString().contains(QStringLiteral("<p>Bonjour</p>\r\n.\r\n")));
    EXPECT_TRUE(serveur.Message(2).contains("\r\nX-Mailer: Zorvane Campus 2027\r\n"));
    EXPECT_TRUE(QString::fromLatin1(serveur.Message(2)).contains(QRegularExpression(
        QStringLiteral("\r\nDate: (Mon|Tue|Wed|Thu|Fri|Sat|Sun), \\d\\d \\w\\w\\w \\d{4} \\d\\d:\\d\\d:\\d\\d [+-]\\d{4}\r\n"))));
}

TEST_F(EnvoiCourriersHtml, CopieDeSauvegardeApresChaqueCourrier) {
    const TOptions options{TMode::Implicite, {}, {}, false, false, false};
    test::TServeurSmtpTest serveur(options);
    TypeParametresSmtp parametres = serveur.Parametres(options);
    parametres.ConserverUneCopie = true;
    parametres.AdresseDesCopies = QStringLiteral("archives@universite.test");
    TEnvoiCourriersHtml envoi(QStringLiteral("Zorvane"), QStringLiteral("Zorvane 2027"));
    Ajouter(envoi, QStringLiteral("a@ecole.test"));
    const QString identifiant = envoi.CourrierHtml(0)->Identifiant();

    const Ref<IResultat> resultat = envoi.EnvoyerTout(parametres, nullptr, nullptr);
    EXPECT_FALSE(resultat->EstErreur());
    EXPECT_EQ(resultat->GetMessage(), QStringLiteral("Le courrier électronique a été envoyé avec succès."));
    EXPECT_TRUE(serveur.Message(1).contains(("\r\nMessage-ID: <" + identifiant + ">\r\n").toLatin1()));
    EXPECT_TRUE(serveur.Message(2).contains(("\r\nMessage-ID: <Copy" + identifiant + ">\r\n").toLatin1()));
    EXPECT_EQ(serveur.Enveloppe(2)[QStringLiteral("rcpt_tos")].toArray()[0].toString(), QStringLiteral("archives@universite.test"));
}

TEST_F(EnvoiCourriersHtml, LotVideEtServeurInjoignable) {
    TEnvoiCourriersHtml envoi(QStringLiteral("Zorvane"), QStringLiteral("Zorvane 2027"));
    TypeParametresSmtp parametres;
    parametres.Confirmes = true;
    parametres.NomServeur = QStringLiteral("127.0.0.1");
    parametres.PortTcpServeur = 1; // nothing listens there
    parametres.NomExpediteur = QStringLiteral("S");
    parametres.AdresseExpediteur = QStringLiteral("s@x.test");

    Ref<IResultat> resultat = envoi.EnvoyerTout(parametres, nullptr, nullptr);
    EXPECT_TRUE(resultat->EstErreur());
    EXPECT_EQ(resultat->GetMessage(), QStringLiteral("Il n'y a aucun courrier électronique à envoyer."));
    EXPECT_EQ(resultat->NombreResultats(), 0);

    Ajouter(envoi, QStringLiteral("a@ecole.test"));
    resultat = envoi.EnvoyerTout(parametres, nullptr, nullptr);
    EXPECT_TRUE(resultat->EstErreur());
    EXPECT_TRUE(resultat->GetMessage().startsWith(QStringLiteral("Erreur socket 111 : "))) << resultat->GetMessage().toStdString();
    ASSERT_EQ(resultat->NombreResultats(), 1);
    const Ref<IResultat> lot = resultat->GetResultats()[0];
    EXPECT_FALSE(lot->EstErreur());
    EXPECT_EQ(lot->GetMessage(), QStringLiteral("Aucun courrier électronique n'a été envoyé"));
    EXPECT_EQ(envoi.NombreCourriersHtml(), 0);
}

TEST_F(EnvoiCourriersHtml, MessagesDuResultat) {
    struct TCas {
        int Envoyes;
        QStringList Echecs;
        const char* Attendu;
    };
    const TCas cas[] = {
        {1, {}, "Le courrier électronique a été envoyé avec succès."},
        {4, {}, "Les 4 courriers électroniques ont été envoyés avec succès."},
        {1, {"a@x", "b@x"}, "Un courrier électronique sur 3 a été envoyé avec succès.\r\n"
                            "2 courriers électroniques sur 3 n'ont pas pu être envoyés.\r\n"
                            "Les destinataires concernés sont :\r\n\ta@x\r\n\tb@x"},
        {0, {"a@x"}, "Le courrier électronique n'a pas pu être envoyé.\r\nLe destinataire concerné est a@x."},
        {0, {"b@x", "a@x"}, "Aucun courrier électronique sur 2 n'a pu être envoyé.\r\n"
                            "Les destinataires concernés sont :\r\n\ta@x\r\n\tb@x"},
    };
    for (const TCas& c : cas) {
        Ref<TResultatEnvoiCourriersHtml> resultat = Creer<TResultatEnvoiCourriersHtml>(true);
        for (int i = 0; i < c.Envoyes; ++i)
            resultat->AjouterEnvoye();
        for (const QString& echec : c.Echecs)
            resultat->AjouterEchec(QStringLiteral("erreur"), {echec});
        EXPECT_EQ(resultat->GetMessage(), QString::fromUtf8(c.Attendu));
        EXPECT_EQ(resultat->EstErreur(), !c.Echecs.isEmpty());
    }
}

TEST_F(EnvoiCourriersHtml, ParametresIncomplets) {
    TypeParametresSmtp complets;
    complets.Confirmes = true;
    complets.NomServeur = QStringLiteral("smtp.x.test");
    complets.PortTcpServeur = 25;
    complets.NomExpediteur = QStringLiteral("S");
    complets.AdresseExpediteur = QStringLiteral("s@x.test");
    EXPECT_FALSE(complets.SontIncomplets());
    const std::function<void(TypeParametresSmtp&)> manques[] = {
        [](TypeParametresSmtp& p) { p.Confirmes = false; },
        [](TypeParametresSmtp& p) { p.NomServeur.clear(); },
        [](TypeParametresSmtp& p) { p.PortTcpServeur = 0; },
        [](TypeParametresSmtp& p) { p.NomExpediteur.clear(); },
        [](TypeParametresSmtp& p) { p.AdresseExpediteur.clear(); },
        [](TypeParametresSmtp& p) { p.ConserverUneCopie = true; },
        [](TypeParametresSmtp& p) {
            p.AvecAuthentification = true;
            p.Identifiant.SetLoginEnClair(QStringLiteral("jean"));
        },
        [](TypeParametresSmtp& p) {
            p.AvecAuthentification = true;
            p.MotDePasse = MotDePasseChiffreDepuisTexte(QStringLiteral("secret"));
        },
    };
    for (const auto& manque : manques) {
        TypeParametresSmtp parametres = complets;
        manque(parametres);
        EXPECT_TRUE(parametres.SontIncomplets());
    }
    complets.AvecAuthentification = true;
    complets.Identifiant.SetLoginEnClair(QStringLiteral("jean"));
    complets.MotDePasse = MotDePasseChiffreDepuisTexte(QStringLiteral("secret"));
    EXPECT_FALSE(complets.SontIncomplets());
}

} // namespace
} // namespace envoicourriershtml_test
} // namespace zv
