#include "foundation/xml/documentxml.h"

#include "foundation/core/testsupport.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace zv;
using zv::test::MessageDe;

namespace documentxml_test {

namespace {

QStringList Textes(const QList<TNoeudXml>& ANoeuds) {
    QStringList textes;
    for (const TNoeudXml& n : ANoeuds)
        textes << n.Texte();
    return textes;
}

QStringList Valeurs(const QList<TNoeudXml>& ANoeuds) {
    QStringList valeurs;
    for (const TNoeudXml& n : ANoeuds)
        valeurs << n.Valeur();
    return valeurs;
}

QString Ecrire(const TDocumentXml& ADocument, const TOptionsEcritureXml& AOptions = {.Declaration = false}) {
    return QString::fromUtf8(ADocument.Sauver(AOptions));
}

} // namespace

TEST(DocumentXml, SelectionDunEnfantEtDesTextesDansLordreDuDocument) {
    TDocumentXml document;
    document.Charger(QStringLiteral("<Fichier><TypeVersion><Numero>12</Numero><Numero>0</Numero>"
                                    "<Autre>x</Autre><Numero>3</Numero></TypeVersion></Fichier>"));
    const TNoeudXml version = document.Racine().SelectionnerNoeud(QStringLiteral("TypeVersion"));
    ASSERT_TRUE(version.EstElement());
    const QList<TNoeudXml> numeros = version.SelectionnerNoeuds(QStringLiteral("Numero/text()"));
    EXPECT_EQ(Valeurs(numeros), QStringList({"12", "0", "3"}));
    EXPECT_EQ(numeros.first().Genre(), TGenreNoeudXml::Texte);
    EXPECT_EQ(numeros.first().Parent().Nom(), QStringLiteral("Numero"));
    EXPECT_EQ(version.Texte(), QStringLiteral("120x3"));
    // Nothing selected: a null node that answers empty values and selects nothing.
    const TNoeudXml absent = document.Racine().SelectionnerNoeud(QStringLiteral("Absent"));
    EXPECT_TRUE(absent.EstNul());
    EXPECT_TRUE(absent.Texte().isEmpty());
    EXPECT_TRUE(absent.SelectionnerNoeuds(QStringLiteral("*")).isEmpty());
}

TEST(DocumentXml, ConstructionEtSuppressionDelements) {
    TDocumentXml document;
    TNoeudXml racine = document.Noeud().AjouterElement(QStringLiteral("Fichier"));
    TNoeudXml ancienne = racine.AjouterElement(QStringLiteral("TypeVersion"));
    ancienne.AjouterElement(QStringLiteral("Numero")).AjouterTexte(QStringLiteral("1"));
    // Replacing the version: the first child selected by the path goes, a new one comes last.
    EXPECT_TRUE(racine.SupprimerEnfant(racine.SelectionnerNoeud(QStringLiteral("TypeVersion"))));
    TNoeudXml version = racine.AjouterElement(QStringLiteral("TypeVersion"));
    for (const char* n : {"12", "0", "3"})
        version.AjouterElement(QStringLiteral("Numero")).AjouterTexte(QString::fromLatin1(n));
    racine.AjouterElement(QStringLiteral("Premier"), version).SetAttribut(QStringLiteral("a"), QStringLiteral("<\"&'>"));
    racine.AjouterElement(QStringLiteral("Vide"));
    EXPECT_EQ(Ecrire(document), QStringLiteral("<Fichier><Premier a=\"&lt;&quot;&amp;'>\"/><TypeVersion><Numero>12</Numero>"
                                               "<Numero>0</Numero><Numero>3</Numero></TypeVersion><Vide/></Fichier>"));
    EXPECT_EQ(racine.PremierEnfant().Attribut(QStringLiteral("a")), QStringLiteral("<\"&'>"));
    EXPECT_TRUE(racine.PremierEnfant().SupprimerAttribut(QStringLiteral("a")));
    EXPECT_FALSE(racine.PremierEnfant().ExisteAttribut(QStringLiteral("a")));
    // Not a child of the root: nothing is removed.
    EXPECT_FALSE(racine.SupprimerEnfant(version.PremierEnfant()));
    EXPECT_EQ(version.NombreEnfants(), 3);
}

TEST(DocumentXml, AjoutsQueLarbreRefuse) {
    TDocumentXml document;
    TNoeudXml racine = document.Noeud().AjouterElement(QStringLiteral("a"));
    TNoeudXml texte = racine.AjouterTexte(QStringLiteral("t"));
    TNoeudXml b = racine.AjouterElement(QStringLiteral("b"));
    const auto refuse = [](const std::function<void()>& AAction) { return MessageDe<EErreurXml>(AAction); };
    EXPECT_EQ(refuse([&] { document.Noeud().AjouterElement(QStringLiteral("second")); }),
              QStringLiteral("Un document XML n'a qu'un seul élément racine"));
    EXPECT_EQ(refuse([&] { texte.AjouterElement(QStringLiteral("x")); }),
              QStringLiteral("Ce noeud XML ne peut pas être ajouté à cet endroit"));
    // AAvant must be a child of the parent.
    EXPECT_NE(refuse([&] { b.AjouterElement(QStringLiteral("x"), texte); }), QStringLiteral("(rien levé)"));
    // An element cannot go inside itself.
    EXPECT_NE(refuse([&] { b.AjouterNoeud(racine); }), QStringLiteral("(rien levé)"));
    EXPECT_NE(refuse([&] { document.Noeud().AjouterTexte(QStringLiteral("hors racine")); }), QStringLiteral("(rien levé)"));
    EXPECT_EQ(Ecrire(document), QStringLiteral("<a>t<b/></a>"));
}

TEST(DocumentXml, AjouterNoeudDeplaceDansLeDocumentEtCopieDepuisUnAutre) {
    TDocumentXml document;
    document.Charger(QStringLiteral("<a><b><c>1</c></b><d /></a>"));
    TNoeudXml d = document.Racine().SelectionnerNoeud(QStringLiteral("d"));
    const TNoeudXml c = document.Racine().SelectionnerNoeud(QStringLiteral("b/c"));
    EXPECT_EQ(d.AjouterNoeud(c), c);
    EXPECT_EQ(Ecrire(document), QStringLiteral("<a><b/><d><c>1</c></d></a>"));

    TDocumentXml autre;
    autre.Charger(QStringLiteral("<x><y z=\"1\">texte</y></x>"));
    const TNoeudXml copie = d.AjouterNoeud(autre.Racine().PremierEnfant(), d.PremierEnfant());
    EXPECT_NE(copie, autre.Racine().PremierEnfant());
    EXPECT_EQ(Ecrire(document), QStringLiteral("<a><b/><d><y z=\"1\">texte</y><c>1</c></d></a>"));
    EXPECT_EQ(Ecrire(autre), QStringLiteral("<x><y z=\"1\">texte</y></x>"));
}

TEST(DocumentXml, AttributsParXPathEtExpressionIncorrecte) {
    TDocumentXml document;
    document.Charger(QStringLiteral("<a metainfo=\"TPOINT\"><b n=\"1\"/><b n=\"2\"/></a>"));
    const QList<TNoeudXml> attributs = document.Racine().SelectionnerNoeuds(QStringLiteral("b/@n"));
    EXPECT_EQ(Valeurs(attributs), QStringList({"1", "2"}));
    EXPECT_EQ(attributs.first().Genre(), TGenreNoeudXml::Attribut);
    EXPECT_EQ(attributs.first().Nom(), QStringLiteral("n"));
    EXPECT_EQ(attributs.first().Parent().Nom(), QStringLiteral("b"));
    EXPECT_EQ(document.Racine().SelectionnerNoeud(QStringLiteral("@metainfo")).Texte(), QStringLiteral("TPOINT"));
    for (const char* xpath : {"b[", "count(b)", "//"})
        EXPECT_TRUE(MessageDe<EErreurXml>([&] { document.Racine().SelectionnerNoeuds(QString::fromLatin1(xpath)); })
                        .startsWith(QStringLiteral("Expression XPath incorrecte")))
            << xpath;
}

TEST(DocumentXml, UnDocumentMalFormeDonneLaPositionDeLaFaute) {
    struct Cas {
        const char* FXml;
        const char* FMessage;
    };
    const Cas cas[] = {
        {"<a>\n  <b></c>\n</a>", "Document XML mal formé, ligne 2, colonne 8 : balise fermante qui ne correspond pas à la balise ouvrante"},
        {"<a>\n<é x=1/></a>", "Document XML mal formé, ligne 2, colonne 6 : attribut incorrect"},
        {"", "Document XML mal formé, ligne 1, colonne 1 : aucun élément racine"},
        {"<a><!-- sans fin </a>", "Document XML mal formé, ligne 1, colonne 8 : commentaire incorrect"},
    };
    for (const Cas& c : cas) {
        TDocumentXml document;
        EXPECT_EQ(MessageDe<EErreurXml>([&] { document.Charger(QByteArray(c.FXml)); }), QString::fromUtf8(c.FMessage)) << c.FXml;
        EXPECT_TRUE(document.Racine().EstNul());
    }
}

TEST(DocumentXml, AucuneEntiteExterneNiDeclareeNestLue) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString secret = dossier.filePath(QStringLiteral("secret.txt"));
    {
        QFile f(secret);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("CONTENU-SECRET");
    }
    const QString url = QStringLiteral("file://") + secret;
    const QString documents[] = {
        QStringLiteral("<!DOCTYPE a [<!ENTITY x SYSTEM \"%1\">]><a>&x;</a>").arg(url),
        QStringLiteral("<!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><a>&x;</a>"),
        QStringLiteral("<!DOCTYPE a [<!ENTITY % p SYSTEM \"%1\"> %p;]><a>&x;</a>").arg(url),
        QStringLiteral("<!DOCTYPE a [<!ENTITY x \"interne\"><!ENTITY y \"&x;&x;&x;\">]><a>&y;</a>"),
        QStringLiteral("<!DOCTYPE a SYSTEM \"%1\"><a>&x;</a>").arg(url),
    };
    for (const QString& xml : documents) {
        TDocumentXml document;
        try {
            document.Charger(xml);
        } catch (const EErreurXml&) {
            continue; // refusing is fine too
        }
        const QString texte = document.Racine().Texte();
        EXPECT_FALSE(texte.contains(QStringLiteral("CONTENU-SECRET"))) << xml.toStdString();
        EXPECT_FALSE(texte.contains(QStringLiteral("root:"))) << xml.toStdString();
        EXPECT_FALSE(texte.contains(QStringLiteral("interne"))) << xml.toStdString();
        EXPECT_TRUE(texte == QStringLiteral("&x;") || texte == QStringLiteral("&y;")) << texte.toStdString();
    }
    TDocumentXml document;
    document.Charger(documents[1]);
    EXPECT_EQ(document.Racine().Texte(), QStringLiteral("&x;"));
}

TEST(DocumentXml, BlancsEtFinsDeLigneALaLecture) {
    const QByteArray xml = "<a>\r\n\t<b>  </b>\r\n\t<c>x\r\ny</c>\r\n</a>";
    TDocumentXml document;
    document.Charger(xml);
    EXPECT_EQ(document.Racine().NombreEnfants(), 2);
    EXPECT_TRUE(document.Racine().SelectionnerNoeud(QStringLiteral("b")).Texte().isEmpty());
    EXPECT_EQ(document.Racine().SelectionnerNoeud(QStringLiteral("c")).Texte(), QStringLiteral("x\ny"));

    document.Charger(xml, {.Blancs = TBlancsXml::SeulEnfant, .NormaliserFinsDeLigne = false});
    EXPECT_EQ(document.Racine().NombreEnfants(), 2);
    EXPECT_EQ(document.Racine().SelectionnerNoeud(QStringLiteral("b")).Texte(), QStringLiteral("  "));
    EXPECT_EQ(document.Racine().SelectionnerNoeud(QStringLiteral("c")).Texte(), QStringLiteral("x\r\ny"));

    // Everything kept: saved without indentation, the document comes back byte for byte.
    document.Charger(xml, {.Blancs = TBlancsXml::Garder, .NormaliserFinsDeLigne = false});
    EXPECT_EQ(document.Racine().NombreEnfants(), 5);
    EXPECT_EQ(document.Sauver({.Declaration = false}), xml);
}

TEST(DocumentXml, EcritureAvecOuSansIndentationEtDeclaration) {
    TDocumentXml document;
    document.Charger(QStringLiteral("<a><b><c>é</c></b></a>"));
    EXPECT_EQ(document.Sauver(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<a><b><c>\xC3\xA9</c></b></a>"));
    EXPECT_EQ(document.Sauver({.Indentation = TIndentationXml::Tabulations, .Declaration = false}),
              QByteArray("<a>\n\t<b>\n\t\t<c>\xC3\xA9</c>\n\t</b>\n</a>\n"));
    EXPECT_EQ(document.Sauver({.Indentation = TIndentationXml::Espaces, .NombreEspaces = 2}),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\n  <b>\n    <c>\xC3\xA9</c>\n  </b>\n</a>\n"));
}

TEST(DocumentXml, FichiersEtEncodages) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString nom = dossier.filePath(QStringLiteral("f.xml"));
    TDocumentXml document;
    document.Charger(QStringLiteral("<a>été</a>"));
    document.SauverFichier(nom);
    TDocumentXml relu;
    relu.ChargerFichier(nom);
    EXPECT_EQ(relu.Racine().Texte(), QStringLiteral("été"));
    EXPECT_EQ(MessageDe<EErreurXml>([&] { relu.ChargerFichier(dossier.filePath(QStringLiteral("absent.xml"))); }),
              QStringLiteral("Impossible de lire le fichier XML \"%1\"").arg(dossier.filePath(QStringLiteral("absent.xml"))));
    EXPECT_NE(MessageDe<EErreurXml>([&] { document.SauverFichier(dossier.filePath(QStringLiteral("absent/f.xml"))); }),
              QStringLiteral("(rien levé)"));

    // UTF-16 with its byte-order mark, either order; UTF-8 with its mark.
    const QString texte = QStringLiteral("<a>€</a>");
    QByteArray le("\xFF\xFE");
    QByteArray be("\xFE\xFF");
    for (const QChar c : texte) {
        le += char(c.unicode() & 0xFF);
        le += char(c.unicode() >> 8);
        be += char(c.unicode() >> 8);
        be += char(c.unicode() & 0xFF);
    }
    for (const QByteArray& octets : {le, be, QByteArray("\xEF\xBB\xBF<a>\xE2\x82\xAC</a>")}) {
        document.Charger(octets);
        EXPECT_EQ(document.Racine().Texte(), QStringLiteral("€"));
    }
}

// A declared prefix matches by namespace, whatever prefix the document uses; an undeclared one
// keeps its literal meaning; strings, axes and functions are left alone.
TEST(DocumentXml, SelectionAvecPrefixesDeclares) {
    TDocumentXml document;
    document.Charger(QStringLiteral(
        "<r xmlns:a=\"urn:un\" xmlns:b=\"urn:deux\">"
        "<a:e x=\"1\">un</a:e><b:e>deux</b:e><e xmlns=\"urn:un\" a:t=\"v\">trois</e><e>quatre</e>"
        "<s>p:e</s></r>"));
    const TNoeudXml r = document.Racine();
    const QList<TPrefixeXml> prefixes{{QStringLiteral("p"), QStringLiteral("urn:un")},
                                      {QStringLiteral("q"), QStringLiteral("urn:deux")}};
    EXPECT_EQ(Textes(r.SelectionnerNoeuds(QStringLiteral("//p:e"), prefixes)), (QStringList{"un", "trois"}));
    EXPECT_EQ(Textes(r.SelectionnerNoeuds(QStringLiteral("//q:e/text()"), prefixes)), QStringList{"deux"});
    EXPECT_EQ(Textes(r.SelectionnerNoeuds(QStringLiteral("child::p:*"), prefixes)), (QStringList{"un", "trois"}));
    EXPECT_EQ(Textes(r.SelectionnerNoeuds(QStringLiteral("//@p:t"), prefixes)), QStringList{"v"});
    EXPECT_EQ(Textes(r.SelectionnerNoeuds(QStringLiteral("//s[text()='p:e']"), prefixes)), QStringList{"p:e"});
    EXPECT_EQ(Textes(r.SelectionnerNoeuds(QStringLiteral("//a:e"), prefixes)), QStringList{"un"});
    EXPECT_EQ(r.SelectionnerNoeuds(QStringLiteral("//p:e"), {}).size(), 0);
}
} // namespace documentxml_test
