#include "foundation/core/testsupport.h"
#include "foundation/serialisation/flux.h"
#include "foundation/time/datetime.h"
#include "network/mail/courrierhtml.h"
#include "network/mail/testsupportsmtp.h"

#include <QtCore/QJsonArray>

#include <gtest/gtest.h>

namespace zv {
namespace courrierhtml_test {
namespace {

using TD = TCourrierHtml::TypeDestinataire;

TypeParametresSmtp Parametres() {
    TypeParametresSmtp parametres;
    parametres.NomExpediteur = QStringLiteral("Hélène Dupré");
    parametres.AdresseExpediteur = QStringLiteral("helene@universite.test");
    return parametres;
}

QStringList Lignes(const QString& ATexte) {
    return ATexte.split(QStringLiteral("\r\n"));
}

QString Entete(const QJsonObject& ACourrier, const QString& ANom) {
    for (const QJsonValue& entete : ACourrier[QStringLiteral("headers")].toArray())
        if (entete[0].toString().compare(ANom, Qt::CaseInsensitive) == 0)
            return entete[1].toString();
    return QStringLiteral("(absent)");
}

TEST(CourrierHtml, CourrierSimpleEstUnePartieHtml) {
    TCourrierHtml courrier(QStringLiteral("Sep1"));
    courrier.AjouterDestinataire(TCourrierHtml::FormerAdresseEMail(QStringLiteral("Jean"), QStringLiteral("Martin"),
                                                                   QStringLiteral("jean@ecole.test")),
                                 TD::Direct);
    courrier.AjouterDestinataire(QStringLiteral("cache@ecole.test"), TD::EnCopieCachee);
    courrier.SetTitre(QStringLiteral("Emploi du temps"));
    courrier.SetContenuHtml(TCourrierHtml::DebutHTML(QStringLiteral("Été <1>")) + QStringLiteral("<p>Réunion à 10 h</p>") +
                            TCourrierHtml::FinHTML());
    courrier.Finaliser(QStringLiteral("Tue, 03 Mar 2026 14:05:09 +0100"));
    const QString texte = courrier.EntetesEtContenu(Parametres());

    EXPECT_TRUE(texte.startsWith(QStringLiteral(
        "MIME-Version: 1.0\r\nContent-Type: text/html;\r\n\tcharset=\"us-ascii\"\r\nContent-Transfer-Encoding: 7bit\r\n")));
    EXPECT_TRUE(texte.contains(QStringLiteral("\r\nSubject: Emploi du temps\r\n"))); // ASCII stays plain
    EXPECT_FALSE(texte.contains(QStringLiteral("cache@"))); // blind copies never in the headers
    for (const QChar c : texte)
        ASSERT_LT(c.unicode(), 128);

    const QJsonObject analyse = test::AnalyserCourrierPython(texte.toLatin1());
    EXPECT_EQ(analyse[QStringLiteral("type")].toString(), QStringLiteral("text/html"));
    EXPECT_TRUE(analyse[QStringLiteral("defects")].toArray().isEmpty());
    // The quotes travel inside the encoded word, so a reader shows them.
    EXPECT_EQ(analyse[QStringLiteral("from_name")].toString(), QStringLiteral("\"Hélène Dupré\""));
    EXPECT_EQ(analyse[QStringLiteral("to")].toArray().size(), 1);
    const QString html = analyse[QStringLiteral("payload")].toString();
    EXPECT_TRUE(html.contains(QStringLiteral("<title>&Eacute;t&eacute; &lt;1&gt;</title>")));
    EXPECT_TRUE(html.contains(QStringLiteral("R&eacute;union &agrave; 10 h")));
    EXPECT_EQ(courrier.ContenuHtml().contains(QStringLiteral("Réunion à 10 h")), true);
    EXPECT_EQ(courrier.AdressesDestinataires(), QStringList({QStringLiteral("cache@ecole.test"), QStringLiteral("jean@ecole.test")}));
}

TEST(CourrierHtml, MotsEncodes) {
    struct TCas {
        const char* Ligne;
        const char* Attendu;
    };
    const TCas cas[] = {
        // Two accented words around a short plain one: one encoded word over the three.
        {"Subject: Réunion de été", "Subject: =?utf-8?Q?R=C3=A9union=20de=20=C3=A9t=C3=A9?=\r\n"},
        {"Subject: Bilan annuel", "Subject: Bilan annuel\r\n"},
        // Far apart, the words are encoded apart.
        {"Subject: é aaaa bbbb cccc dddd eeee é",
         "Subject: =?utf-8?Q?=C3=A9?= aaaa bbbb cccc dddd eeee =?utf-8?Q?=C3=A9?=\r\n"},
        // The quotes of an accented name go into its encoded word.
        {"From: \"Hélène Dupré\" <h@u.test>", "From: =?utf-8?Q?=22H=C3=A9l=C3=A8ne=20Dupr=C3=A9=22?= <h@u.test>\r\n"},
        {"Content-Type: multipart/mixed; boundary=\"S\"", "Content-Type: multipart/mixed;\r\n\tboundary=\"S\"\r\n"},
        {"X-A: a ; b; c", "X-A: a ; b;\r\n\tc\r\n"},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(TObjetMime::EncoderLigneEntete(QString::fromUtf8(c.Ligne)), QString::fromUtf8(c.Attendu)) << c.Ligne;

    TCourrierHtml courrier(QStringLiteral("S"));
    courrier.SetTitre(QStringLiteral("Réunion de été"));
    courrier.AjouterDestinataire(QStringLiteral("a@x.test"), TD::Direct);
    const QJsonObject analyse = test::AnalyserCourrierPython(courrier.EntetesEtContenu(Parametres()).toLatin1());
    EXPECT_EQ(Entete(analyse, QStringLiteral("Subject")), QStringLiteral("Réunion de été"));
    EXPECT_EQ(Entete(analyse, QStringLiteral("From")), QStringLiteral("\"Hélène Dupré\" <helene@universite.test>"));
}

TEST(CourrierHtml, MultipartPiecesJointesEtDestinataires) {
    TCourrierHtml courrier(QStringLiteral("NouvelleSection0"));
    courrier.AjouterDestinataire(QStringList{QStringLiteral("a@x.test"), QStringLiteral("\"Bé\" <b@x.test>"),
                                             QStringLiteral("c@x.test")},
                                 TD::Direct);
    courrier.AjouterDestinataire(QStringLiteral("d@x.test"), TD::EnCopie);
    courrier.SetContenuHtml(QStringLiteral("<html><body>x</body></html>"));
    QByteArray octets;
    for (int i = 0; i < 1000; ++i)
        octets += char(i * 7);
    TMemoryStream pdf(octets);
    courrier.AjouterPieceJointe(&pdf, QStringLiteral("bilan.2024.pdf"));
    TMemoryStream texteJoint(QByteArray("abc"));
    courrier.AjouterPieceJointe(&texteJoint, QStringLiteral("Compte rendu été.txt"));
    courrier.AjouterPieceJointe(nullptr, QStringLiteral("vide"));
    courrier.Finaliser(QStringLiteral("Tue, 03 Mar 2026 14:05:09 +0100"));
    const QString texte = courrier.EntetesEtContenu(Parametres());
    const QStringList lignes = Lignes(texte);

    EXPECT_EQ(lignes[0], QStringLiteral("MIME-Version: 1.0"));
    EXPECT_EQ(lignes[1], QStringLiteral("Content-Type: multipart/mixed;"));
    EXPECT_EQ(lignes[2], QStringLiteral("\tboundary=\"NouvelleSection0\""));
    const qsizetype to = lignes.indexOf(QStringLiteral("TO: a@x.test,"));
    ASSERT_GE(to, 0);
    EXPECT_EQ(lignes[to + 1], QStringLiteral("\t=?utf-8?Q?=22B=C3=A9=22?= <b@x.test>,"));
    EXPECT_EQ(lignes[to + 2], QStringLiteral("\tc@x.test"));
    EXPECT_EQ(lignes[to + 3], QStringLiteral("CC: d@x.test"));

    const QJsonObject analyse = test::AnalyserCourrierPython(texte.toLatin1());
    EXPECT_TRUE(analyse[QStringLiteral("defects")].toArray().isEmpty());
    EXPECT_EQ(analyse[QStringLiteral("type")].toString(), QStringLiteral("multipart/mixed"));
    EXPECT_EQ(analyse[QStringLiteral("to")].toArray().size(), 3);
    const QJsonArray parties = analyse[QStringLiteral("parts")].toArray();
    ASSERT_EQ(parties.size(), 4);
    EXPECT_EQ(parties[0][QStringLiteral("type")].toString(), QStringLiteral("text/html")); // the body reduced away
    // The media type from the text after the last ".".
    EXPECT_EQ(parties[1][QStringLiteral("type")].toString(), QStringLiteral("application/pdf"));
    EXPECT_EQ(parties[1][QStringLiteral("filename")].toString(), QStringLiteral("bilan.2024.pdf"));
    EXPECT_EQ(parties[1][QStringLiteral("payload")].toString().toLatin1(), octets);
    EXPECT_EQ(parties[2][QStringLiteral("type")].toString(), QStringLiteral("text/plain"));
    EXPECT_EQ(parties[2][QStringLiteral("filename")].toString(), QStringLiteral("Compte_rendu_ete.txt"));
    EXPECT_EQ(parties[2][QStringLiteral("payload")].toString(), QStringLiteral("abc"));
    EXPECT_EQ(parties[3][QStringLiteral("type")].toString(), QStringLiteral("application/octet-stream"));
    EXPECT_EQ(parties[3][QStringLiteral("payload")].toString(), QString());
    EXPECT_EQ(TCourrierHtml::ExtraireExtension(QStringLiteral("sans")), QString());
}

TEST(CourrierHtml, ImagesEtCopieDeSauvegarde) {
    TCourrierImagesHtml courrier(QStringLiteral("7"));
    courrier.SetTitre(QStringLiteral("Planches"));
    courrier.SetIntroductionHtml(QStringLiteral("<p>Voici</p>\r\n"));
    TMemoryStream image(QByteArray("\x89PNG"));
    courrier.AjouterImageCorpsEMail(&image, QStringLiteral("image/png"), QStringLiteral("img1"), QStringLiteral("Salle"),
                                    QStringLiteral("Salle B"), true);
    courrier.AjouterDestinataire(QStringLiteral("a@x.test"), TD::Direct);
    courrier.AjouterDestinataire(QStringLiteral("b@x.test"), TD::EnCopieCachee);
    courrier.SetIdentifiant(QStringLiteral("20260303140509.0.Zorvane@poste"));
    courrier.Finaliser(QStringLiteral("Tue, 03 Mar 2026 14:05:09 +0100"));
    EXPECT_TRUE(courrier.ContenuHtml().contains(
        QStringLiteral("    <div>\r\n      <img src=\"cid:img1\"\r\n           alt=\"Salle\"\r\n           width=\"100%\">\r\n"
                       "      <span>Salle B</span>\r\n    </div>\r\n  </body>")));

    const QJsonObject analyse = test::AnalyserCourrierPython(courrier.EntetesEtContenu(Parametres()).toLatin1());
    EXPECT_EQ(analyse[QStringLiteral("type")].toString(), QStringLiteral("multipart/related"));
    EXPECT_EQ(analyse[QStringLiteral("params")][QStringLiteral("boundary")].toString(), QStringLiteral("CorpsEMail7_Corps"));
    const QJsonArray parties = analyse[QStringLiteral("parts")].toArray();
    ASSERT_EQ(parties.size(), 2);
    EXPECT_EQ(parties[1][QStringLiteral("payload")].toString().toLatin1(), QByteArray("\x89PNG"));

    courrier.CreerCopieDeSauvegarde(QStringLiteral("archive@x.test; copie@x.test"));
    EXPECT_EQ(courrier.Identifiant(), QStringLiteral("Copy20260303140509.0.Zorvane@poste"));
    EXPECT_EQ(courrier.AdressesDestinataires(), QStringList({QStringLiteral("archive@x.test"), QStringLiteral("copie@x.test")}));
    const QString html = courrier.ContenuHtml();
    const qsizetype resume = html.indexOf(QStringLiteral("<body>") + QString(80, QLatin1Char('=')) +
                                          QStringLiteral("<br>\r\nMail envoyé le "));
    EXPECT_GE(resume, 0);
    EXPECT_TRUE(html.contains(QStringLiteral("<br>\r\nA: a@x.test<br>\r\nCc: <br>\r\nCci: b@x.test<br>\r\n")));
}

TEST(CourrierHtml, DateRfc822) {
    const TDateTime date = EncodeDate(2026, 3, 3) + EncodeTime(14, 5, 9, 0).Valeur;
    EXPECT_EQ(TCourrierHtml::FormaterDateRfc822(date, -60), QStringLiteral("Tue, 03 Mar 2026 14:05:09 +0100"));
    EXPECT_EQ(TCourrierHtml::FormaterDateRfc822(date, 300), QStringLiteral("Tue, 03 Mar 2026 14:05:09 -0500"));
    EXPECT_EQ(TCourrierHtml::FormaterDateRfc822(date, 0), QStringLiteral("Tue, 03 Mar 2026 14:05:09 +0000"));
    EXPECT_EQ(TCourrierHtml::FormaterDateRfc822(date, -330), QStringLiteral("Tue, 03 Mar 2026 14:05:09 +0530"));
}

TEST(CourrierHtml, FinDeLigneRefusee) {
    TCourrierHtml courrier(QStringLiteral("S"));
    const QString injection = QStringLiteral("x@y.test\r\nBcc: victime@z.test");
    EXPECT_EQ(test::MessageDe([&] { courrier.AjouterDestinataire(injection, TD::Direct); }),
              QStringLiteral("Un retour à la ligne est interdit dans une adresse électronique : « x@y.test\\r\\nBcc: "
                             "victime@z.test »."));
    EXPECT_NE(test::MessageDe([&] { courrier.SetTitre(QStringLiteral("Objet\nBcc: v@z.test")); }), QStringLiteral("(rien levé)"));
    EXPECT_NE(test::MessageDe([&] { courrier.AjouterEntetePersonnalise(QStringLiteral("X-A: 1\r\nX-B: 2")); }),
              QStringLiteral("(rien levé)"));
    EXPECT_NE(test::MessageDe([&] { TCourrierHtml::FormerAdresseEMail(QStringLiteral("Jean\r"), QString(), QStringLiteral("j@x.test")); }),
              QStringLiteral("(rien levé)"));
    TypeParametresSmtp parametres = Parametres();
    parametres.NomExpediteur = QStringLiteral("Nom\nBcc: v@z.test");
    EXPECT_NE(test::MessageDe([&] { courrier.EntetesEtContenu(parametres); }), QStringLiteral("(rien levé)"));
    EXPECT_EQ(courrier.Destinataires(TD::Direct).Count(), 0);
}

} // namespace
} // namespace courrierhtml_test
} // namespace zv
