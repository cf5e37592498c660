#include "records/formatters/entitessgml.h"

#include "foundation/text/encodage.h"
#include "foundation/errors/exception.h"
#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

using namespace zv;
using zv::test::MessageDe;

namespace entitessgml_test {

TEST(EntitesSgml, EntiteDuCaractereSelonLaTable) {
    const TEntitesSgml sgml;
    const TEntitesXml xml;
    const TEntitesHtml& html = TEntitesHtmlParDefaut::Instance();
    EXPECT_EQ(&html, &TEntitesHtmlParDefaut::Instance());
    EXPECT_EQ(sgml.EntiteDuCaractere(u'é'), QStringLiteral("&#233;"));
    EXPECT_EQ(html.EntiteDuCaractere(u'é'), QStringLiteral("&eacute;"));
    EXPECT_EQ(html.EntiteDuCaractere(u'€'), QStringLiteral("&euro;"));
    EXPECT_EQ(html.EntiteDuCaractere(u'&'), QStringLiteral("&amp;"));
    EXPECT_EQ(xml.EntiteDuCaractere(u'\''), QStringLiteral("&apos;"));
    EXPECT_EQ(html.EntiteDuCaractere(u'\''), QStringLiteral("&#39;"));
    // Every Latin-1 character from 160 up has its name.
    for (char16_t c = 160; c <= 255; ++c)
        EXPECT_FALSE(html.EntiteDuCaractere(c).startsWith(QStringLiteral("&#"))) << int(c);
    uint32_t code = 0;
    EXPECT_TRUE(html.CodeDeEntite(QStringLiteral("&Omega;"), code));
    EXPECT_EQ(code, 937u);
    EXPECT_FALSE(html.CodeDeEntite(QStringLiteral("&omega"), code));
    EXPECT_FALSE(html.CodeDeEntite(QStringLiteral("&OMEGA;"), code));
}

TEST(EntitesSgml, SetValRemplaceDansLesDeuxSens) {
    TEntitesSgml table;
    table.SetVal(233, QStringLiteral("&eacute;"));
    table.SetVal(233, QStringLiteral("&e;"));
    uint32_t code = 0;
    EXPECT_FALSE(table.CodeDeEntite(QStringLiteral("&eacute;"), code));
    EXPECT_TRUE(table.CodeDeEntite(QStringLiteral("&e;"), code));
    EXPECT_EQ(table.EntiteDuCaractere(233), QStringLiteral("&e;"));
}

TEST(EntitesSgml, NomsEtCodes) {
    const TEntitesSgml sgml;
    const TEntitesHtml& html = TEntitesHtmlParDefaut::Instance();
    EXPECT_EQ(html.RemplacerNomsEntitesParCodes(QStringLiteral("a&eacute;b&#65;&lt;")), QStringLiteral("a&#233;b&#65;&#60;"));
    EXPECT_EQ(MessageDe<EConvertError>([&] { sgml.RemplacerNomsEntitesParCodes(QStringLiteral("&eacute;")); }),
              QStringLiteral("L'entité '&eacute;' est inconnue"));
    EXPECT_EQ(html.RemplacerCodesEntitesParNoms(QStringLiteral("&#233;&#1234;x")), QStringLiteral("&eacute;&#1234;x"));

    struct Cas {
        QString FTexte;
        QString FMessage;
    };
    const Cas erreurs[] = {
        {QStringLiteral("a&amp;b&c"), QStringLiteral("Une entité n'est pas terminée dans la chaîne 'a&amp;b&c' à la position 8")},
        {QStringLiteral("&#70000;"), QStringLiteral("L'entité '&#70000;' est invalide, chaîne '&#70000;', position 1")},
        {QStringLiteral("x&#12a;"), QStringLiteral("L'entité '&#12a;' est invalide, chaîne 'x&#12a;', position 2")},
        {QStringLiteral("&#;"), QStringLiteral("L'entité '&#;' est invalide, chaîne '&#;', position 1")},
    };
    for (const Cas& c : erreurs) {
        EXPECT_EQ(MessageDe<EConvertError>([&] { html.RemplacerNomsEntitesParCodes(c.FTexte); }), c.FMessage);
        EXPECT_EQ(MessageDe<EConvertError>([&] { html.RemplacerCodesEntitesParNoms(c.FTexte); }),
                  c.FTexte == QStringLiteral("a&amp;b&c") ? QStringLiteral("(rien levé)") : c.FMessage);
    }
}

TEST(EntitesSgml, TexteDepuisEntites) {
    const TEntitesHtml& html = TEntitesHtmlParDefaut::Instance();
    EXPECT_EQ(TexteDepuisEntitesSgml(QStringLiteral("&lt;b&gt; &#233;t&eacute; &amp; &#65;"), html, true),
              QStringLiteral("&lt;b&gt; été &amp; &#65;"));
    EXPECT_EQ(TexteDepuisEntitesSgml(QStringLiteral("&lt;b&gt; &#233;t&eacute; &amp; &#65;"), html, false),
              QStringLiteral("<b> été & A"));
    // A decoded "&" does not start a new entity.
    EXPECT_EQ(TexteDepuisEntitesSgml(QStringLiteral("&amp;eacute;"), html, false), QStringLiteral("&eacute;"));
}

TEST(EntitesSgml, EncoderEntitesNonRepresentables) {
    const TEntitesSgml sgml;
    const TEntitesHtml& html = TEntitesHtmlParDefaut::Instance();
    const QString texte = QStringLiteral("été Ω Ω ≤ €") + QString::fromUcs4(U"\U0001F600");
    EXPECT_EQ(EncoderEntitesNonRepresentables(texte, TEncoding::ANSI(), html),
              QStringLiteral("été &Omega; &Omega; &le; €&#128512;"));
    EXPECT_EQ(EncoderEntitesNonRepresentables(texte, nullptr, sgml), QStringLiteral("été &#937; &#937; &#8804; €&#128512;"));
    EXPECT_EQ(EncoderEntitesNonRepresentables(texte, TEncoding::UTF8(), html), texte);
}

TEST(EntitesSgml, EchappementEtRetoursLigne) {
    EXPECT_EQ(EchapperCaracteresXml(QStringLiteral("<a href=\"x\">&'</a>"), false), QStringLiteral("&lt;a href=\"x\"&gt;&amp;'&lt;/a&gt;"));
    EXPECT_EQ(EchapperCaracteresXml(QStringLiteral("\"'"), true), QStringLiteral("&quot;'"));
    EXPECT_EQ(RetoursLigneEnBr(QStringLiteral("a\r\nb\nc")), QStringLiteral("a<br>\r\nb\nc"));
    const QString melange = QStringLiteral("a\r\nb\rc\nd\n\re");
    EXPECT_EQ(AjusterRetoursLigneDefaut(melange), QStringLiteral("a\r\nb\r\nc\r\nd\r\n\r\ne"));
    EXPECT_EQ(AjusterRetoursLigne(melange, TTextLineBreakStyle::tlbsLF), QStringLiteral("a\nb\nc\nd\n\ne"));
}

TEST(EntitesSgml, CouperLignes) {
    struct Cas {
        QString FTexte;
        int FLargeur;
        QString FAttendu;
    };
    const Cas cas[] = {
        {QStringLiteral("0123456789012345678901234"), 10, QStringLiteral("0123456789|0123456789|01234")},
        {QStringLiteral("court"), 10, QStringLiteral("court")},
        {QStringLiteral("un deux trois quatre"), 10, QStringLiteral("un deux |trois |quatre")},
        // Existing separators are kept and each line is cut apart.
        {QStringLiteral("abc|un deux trois quatre"), 10, QStringLiteral("abc|un deux |trois |quatre")},
        {QStringLiteral("abcdef"), 0, QStringLiteral("a|b|c|d|e|f")},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(CouperLignes(c.FTexte, QStringLiteral("|"), c.FLargeur), c.FAttendu) << c.FTexte.toStdString();
    EXPECT_EQ(CouperLignesDefaut(QStringLiteral("abcdefghij"), 4), QStringLiteral("abcd\r\nefgh\r\nij"));
    EXPECT_EQ(CouperLignesStyle(QStringLiteral("abcdefghij"), 4, TTextLineBreakStyle::tlbsLF), QStringLiteral("abcd\nefgh\nij"));
    // A long text costs no recursion.
    EXPECT_EQ(CouperLignes(QString(200000, u'x'), QStringLiteral("\n"), 1).size(), 399999);
}
} // namespace entitessgml_test
