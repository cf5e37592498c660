#include "records/formatters/xmlformateur.h"

#include "foundation/core/testsupport.h"

#include <QtCore/QVariant>

#include <gtest/gtest.h>

using namespace zv;
using zv::test::MessageDe;

namespace xmlformateur_test {

namespace {

// A settings file as the program keeps it: tabs, CR LF, blanks kept.
TDocumentXml& Charger(TDocumentXml& ADocument, const QByteArray& AXml) {
    ADocument.Charger(AXml, {.Blancs = TBlancsXml::Garder, .NormaliserFinsDeLigne = false});
    return ADocument;
}

QByteArray Ecrire(const TDocumentXml& ADocument) {
    return ADocument.Sauver({.Declaration = false});
}

} // namespace

TEST(XMLUtils, LectureDeValeurs) {
    TDocumentXml document;
    document.Charger(QStringLiteral("<P a=\"1\"><N>12</N><B>TRUE</B><F>non</F><T>x<i>y</i>z</T><V></V><R>1.5</R></P>"));
    const TNoeudXml p = document.Racine();
    EXPECT_EQ(SelectionnerNoeuds(p, QStringLiteral("*")).size(), 6);
    EXPECT_EQ(SelectionnerNoeud(p, QStringLiteral("N")).Nom(), QStringLiteral("N"));
    EXPECT_TRUE(ExisteNoeud(p, QStringLiteral("N")));
    EXPECT_FALSE(ExisteNoeud(p, QStringLiteral("Absent")));
    EXPECT_EQ(LireTexteNoeud(p, QStringLiteral("N/text()")), QStringLiteral("12"));
    EXPECT_EQ(LireTexteNoeud(p, QStringLiteral("@a")), QStringLiteral("1"));
    EXPECT_TRUE(LireTexteNoeud(p, QStringLiteral("N")).isEmpty()); // an element has no value of its own
    EXPECT_EQ(TexteNoeud(SelectionnerNoeud(p, QStringLiteral("T"))), QStringLiteral("x"));
    EXPECT_EQ(LireValeurNoeud(p, QStringLiteral("T"), QStringLiteral("d")), QStringLiteral("xyz"));
    EXPECT_EQ(LireValeurNoeud(p, QStringLiteral("Absent"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(LireEntierNoeud(p, QStringLiteral("N"), -1), 12);
    EXPECT_EQ(LireEntierNoeud(p, QStringLiteral("R"), -1), -1);
    EXPECT_EQ(LireEntierNoeud(p, QStringLiteral("Absent"), -1), -1);
    EXPECT_TRUE(LireBooleenNoeud(p, QStringLiteral("B"), false));
    EXPECT_FALSE(LireBooleenNoeud(p, QStringLiteral("F"), true));
    EXPECT_TRUE(LireBooleenNoeud(p, QStringLiteral("V"), true));
    EXPECT_TRUE(LireBooleenNoeud(p, QStringLiteral("Absent"), true));
    EXPECT_EQ(LireAttribut(p, QStringLiteral("a")), QStringLiteral("1"));
    EXPECT_TRUE(LireAttribut(p, QStringLiteral("b")).isEmpty());
}

TEST(XMLUtils, EcritureDeValeurs) {
    TDocumentXml document;
    TNoeudXml p = document.Noeud().AjouterElement(QStringLiteral("P"));
    AjouterNoeud(p, QStringLiteral("Vide"), QString());
    AjouterNoeud(p, QStringLiteral("T"), QStringLiteral("a<b"));
    AjouterNoeudBooleen(p, QStringLiteral("B"), false);
    AjouterNoeudEntier(p, QStringLiteral("E"), -5);
    AjouterNoeudCardinal(p, QStringLiteral("C"), 4294967295u);
    EcrireAttribut(p, QStringLiteral("r"), 0.5);
    EcrireAttribut(p, QStringLiteral("b"), true);
    EcrireAttribut(p, QStringLiteral("n"), 12);
    EcrireAttribut(p, QStringLiteral("s"), QStringLiteral("x"));
    EcrireAttribut(p, QStringLiteral("x"), QStringLiteral("à retirer"));
    EcrireAttribut(p, QStringLiteral("x"), QVariant());
    EXPECT_EQ(QString::fromUtf8(Ecrire(document)),
              QStringLiteral("<P r=\"0.5\" b=\"True\" n=\"12\" s=\"x\"><Vide/><T>a&lt;b</T><B>false</B><E>-5</E><C>4294967295</C></P>"));
}

TEST(XMLFormateur, AjouterElementGardeLaMiseEnPage) {
    TDocumentXml document;
    Charger(document, "<Parametres><Vide/></Parametres>");
    TNoeudXml racine = document.Racine();
    EXPECT_EQ(TXMLFormateur::Indentation(racine), 0);
    TNoeudXml vide = racine.PremierEnfant();
    EXPECT_EQ(TXMLFormateur::Indentation(vide), 1);
    // A first child, then one more at the end, then one before it.
    TNoeudXml a = TXMLFormateur::AjouterElement(vide, QStringLiteral("A"));
    EXPECT_EQ(TXMLFormateur::Indentation(a), 2);
    TNoeudXml c = TXMLFormateur::AjouterElement(vide, QStringLiteral("C"));
    TXMLFormateur::AjouterElement(vide, QStringLiteral("B"), c);
    EXPECT_EQ(Ecrire(document), QByteArray("<Parametres><Vide>\r\n\t\t<A/>\r\n\t\t<B/>\r\n\t\t<C/>\r\n\t</Vide></Parametres>"));
    // By position among the children, text nodes included: text, A, text, B, text, C, text.
    TXMLFormateur::AjouterElement(vide, QStringLiteral("AB"), qsizetype(3));
    TXMLFormateur::AjouterElement(vide, QStringLiteral("Fin"), qsizetype(-1));
    TDocumentXml source;
    source.Charger(QStringLiteral("<Copie n=\"1\"><X/></Copie>"));
    TXMLFormateur::AjouterElement(vide, source.Racine(), qsizetype(100));
    EXPECT_EQ(Ecrire(document), QByteArray("<Parametres><Vide>\r\n\t\t<A/>\r\n\t\t<AB/>\r\n\t\t<B/>\r\n\t\t<C/>\r\n\t\t<Fin/>"
                                           "\r\n\t\t<Copie n=\"1\"><X/></Copie>\r\n\t</Vide></Parametres>"));
    EXPECT_EQ(Ecrire(source), QByteArray("<Copie n=\"1\"><X/></Copie>"));
    // Before a node that is not a child: refused, nothing changed.
    const QByteArray avant = Ecrire(document);
    EXPECT_NE(MessageDe<EErreurXml>([&] { TXMLFormateur::AjouterElement(racine, QStringLiteral("Z"), a); }),
              QStringLiteral("(rien levé)"));
    EXPECT_EQ(Ecrire(document), avant);
}

TEST(XMLFormateur, SupprimerElement) {
    struct Cas {
        const char* FAvant;
        const char* FChemin;
        const char* FApres;
    };
    const Cas cas[] = {
        // The only child: the parent's closing tag on its own line at the parent's indentation.
        {"<R>\r\n\t<P>\r\n\t\t<A/>\r\n\t</P>\r\n</R>", "P/A", "<R>\r\n\t<P>\r\n\t</P>\r\n</R>"},
        {"<R>\r\n\t<A/>\r\n\t<B/>\r\n\t<C/>\r\n</R>", "B", "<R>\r\n\t<A/>\r\n\t<C/>\r\n</R>"},
        {"<R>\r\n\t<A/>\r\n\t<B/>\r\n</R>", "B", "<R>\r\n\t<A/>\r\n</R>"},
        // The last child without blanks after it.
        {"<R>\r\n\t<A/>\r\n\t<B/></R>", "B", "<R>\r\n\t<A/>\r\n</R>"},
        // A comment just before the element goes with it.
        {"<R>\r\n\t<A/>\r\n\t<!-- B -->\r\n\t<B/>\r\n\t<!-- C -->\r\n\t<C/>\r\n</R>", "B",
         "<R>\r\n\t<A/>\r\n\t<!-- C -->\r\n\t<C/>\r\n</R>"},
        // The last element: its comment stays (only a comment or nothing after it takes it along).
        {"<R>\r\n\t<A/>\r\n\t<!-- B -->\r\n\t<B/></R>", "B", "<R>\r\n\t<A/>\r\n\t<!-- B -->\r\n</R>"},
        {"<R>\r\n\t<A/>\r\n\t<!-- B --><B/>\r\n</R>", "B", "<R>\r\n\t<A/>\r\n\t<!-- B -->\r\n</R>"},
        // A first element followed by a comment: the comment goes too.
        {"<R><A/>\r\n\t<!-- fin -->\r\n\t<C/></R>", "A", "<R>\r\n\t<C/></R>"},
    };
    for (const Cas& c : cas) {
        TDocumentXml document;
        Charger(document, c.FAvant);
        TXMLFormateur::SupprimerElement(document.Racine().SelectionnerNoeud(QString::fromLatin1(c.FChemin)));
        EXPECT_EQ(Ecrire(document), QByteArray(c.FApres)) << c.FAvant;
    }
}

TEST(XMLFormateur, AjoutsEtSuppressionsNaccumulentPasDeBlancs) {
    const QByteArray xml = "<R>\r\n\t<A/>\r\n\t<B/>\r\n</R>";
    TDocumentXml document;
    Charger(document, xml);
    for (int i = 0; i < 3; ++i) {
        TXMLFormateur::SupprimerElement(TXMLFormateur::AjouterElement(document.Racine(), QStringLiteral("X")));
        TXMLFormateur::SupprimerElement(TXMLFormateur::AjouterElement(document.Racine(), QStringLiteral("Y"), qsizetype(1)));
    }
    EXPECT_EQ(Ecrire(document), xml);
}
} // namespace xmlformateur_test
