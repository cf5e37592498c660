#include "foundation/text/conversiontexte.h"

#include "foundation/text/encodage.h"
#include "foundation/errors/exception.h"
#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

using namespace zv;

namespace conversiontexte_test {

namespace {

TEST(ConversionTexte, TrimEnleveToutJusquAEspace) {
    EXPECT_EQ(Trim(u"  a b \t\r\n"), QStringLiteral("a b"));
    EXPECT_EQ(Trim(QString(QChar(1)).append(QStringLiteral("x\x20"))), QStringLiteral("x"));
    EXPECT_EQ(Trim(u"\u00A0x\u00A0"), QStringLiteral("\u00A0x\u00A0")); // a no-break space stays
    EXPECT_EQ(Trim(u"   "), QString());
}

TEST(ConversionTexte, StrToInt) {
    struct Cas {
        const char* texte;
        bool lu;
        int32_t valeur;
    };
    const Cas cas[] = {
        {"42", true, 42},          {"  -7", true, -7},       {"+3", true, 3},           {"$FF", true, 255},
        {"0x10", true, 16},        {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
        {"$FFFFFFFF", true, -1},   {"2147483648", false, 0}, {"", false, 0},            {"7 ", false, 0},
        {"1.5", false, 0},         {"-", false, 0},          {"0x", false, 0},
    };
    for (const Cas& c : cas) {
        int32_t v = 0;
        EXPECT_EQ(TryStrToInt(QString::fromUtf8(c.texte), v), c.lu) << c.texte;
        if (c.lu) {
            EXPECT_EQ(v, c.valeur) << c.texte;
        }
    }
    EXPECT_EQ(test::MessageDe<EConvertError>([] { StrToInt(u"7x"); }),
              QStringLiteral("'7x' n'est pas une valeur entière correcte"));
}

TEST(ChainesSimples, BlancsEtCompletion) {
    EXPECT_EQ(CompleterAvecBlancs(QStringLiteral("abc"), 5), QStringLiteral("abc  "));
    EXPECT_EQ(CompleterAvecBlancs(QStringLiteral("abc"), 2), QStringLiteral("abc"));
    EXPECT_EQ(CompleterAvecBlancs(QString(), -1), QString());

    struct Cas {
        const char* Texte;
        const char* Gauche;
        int NGauche;
        const char* Droite;
        int NDroite;
    };
    const Cas cas[] = {
        {"\tx  ", "x  ", 1, "\tx", 2},
        {"x", "x", 0, "x", 0},
        {" \t ", "", 3, "", 3},
        {"\r\nx\n", "\r\nx\n", 0, "\r\nx\n", 0}, // only spaces and tabs are blanks
        {"", "", 0, "", 0},
    };
    for (const Cas& c : cas) {
        QString gauche = QString::fromLatin1(c.Texte);
        QString droite = gauche;
        EXPECT_EQ(SupprimerBlancsAGauche(gauche), c.NGauche) << c.Texte;
        EXPECT_EQ(gauche, QLatin1String(c.Gauche));
        EXPECT_EQ(SupprimerBlancsADroite(droite), c.NDroite) << c.Texte;
        EXPECT_EQ(droite, QLatin1String(c.Droite));
    }
    QString texte = QStringLiteral("\tx  ");
    EXPECT_EQ(SupprimerBlancs(texte), 3);
    EXPECT_EQ(texte, QStringLiteral("x"));
}

TEST(ChainesSimples, Caracteres) {
    QString texte = QStringLiteral("a-b_c-A");
    SupprimerCaracteres(texte, u"-a");
    EXPECT_EQ(texte, QStringLiteral("b_cA"));
    texte = QStringLiteral("a.b,c");
    RemplacerCaracteres(texte, u".,", QStringLiteral("::"));
    EXPECT_EQ(texte, QStringLiteral("a::b::c"));
    // Characters in their order: the "a"s that replacing "x" brought in are replaced too.
    texte = QStringLiteral("xa");
    RemplacerCaracteres(texte, u"xa", QStringLiteral("ab"));
    EXPECT_EQ(texte, QStringLiteral("abbab"));

    EXPECT_TRUE(CaracteresEgauxSansCasse(u'q', u'Q'));
    EXPECT_FALSE(CaracteresEgauxSansCasse(u'é', u'É')); // ASCII letters only
    EXPECT_FALSE(CaracteresEgauxSansCasse(u'@', u'`'));
    EXPECT_TRUE(EstChiffre(u'0') && EstChiffre(u'9'));
    EXPECT_FALSE(EstChiffre(u'a') || EstChiffre(u'\u0663'));
    EXPECT_TRUE(CaractereDans(u'b', u"abc"));
    EXPECT_FALSE(CaractereDans(u'B', u"abc"));
    EXPECT_EQ(PremiereLettreMajuscule(QStringLiteral("élève")), QStringLiteral("Élève"));
    EXPECT_EQ(PremiereLettreMajuscule(QString()), QString());
    EXPECT_EQ(OuiNon(true), QStringLiteral("Oui"));
    EXPECT_EQ(OuiNon(false), QStringLiteral("Non"));
}

TEST(ChainesSimples, Extraire) {
    struct Cas {
        const char* Texte;
        const char* Separateur;
        const char* Tete;
        const char* Reste;
    };
    const Cas cas[] = {
        {"a=b=c", "=", "a", "b=c"}, {"abc", "=", "abc", ""},   {"", "=", "", ""},
        {"=b", "=", "", "b"},       {"a=", "=", "a", ""},      {"a::b::c", "::", "a", "b::c"},
        {"a:b", "::", "a:b", ""},   {"abc", "", "abc", ""},
    };
    for (const Cas& c : cas) {
        QString texte = QString::fromLatin1(c.Texte);
        QString tete = QStringLiteral("?");
        ExtraireJusquALaChaine(texte, QString::fromLatin1(c.Separateur), tete);
        EXPECT_EQ(tete, QLatin1String(c.Tete)) << c.Texte << " " << c.Separateur;
        EXPECT_EQ(texte, QLatin1String(c.Reste)) << c.Texte << " " << c.Separateur;
    }
    QString texte = QStringLiteral("a=b=c");
    QString tete;
    ExtraireJusquAuCaractere(texte, u'=', tete);
    EXPECT_EQ(tete, QStringLiteral("a"));
    EXPECT_EQ(texte, QStringLiteral("b=c"));
}

TEST(ChainesSimples, JoindreEtDecouper) {
    struct Cas {
        QStringList Valeurs;
        const char* Texte;
    };
    const Cas cas[] = {
        {{QStringLiteral("a;b"), QStringLiteral("c")}, "a\\;b;c;"},
        {{}, ""},
        {{QString()}, ";"},
        {{QStringLiteral("\\"), QString(), QStringLiteral(";\\;")}, "\\\\;;\\;\\\\\\;;"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(JoindreAvecEchappement(c.Valeurs, u';', u'\\'), QLatin1String(c.Texte));
        EXPECT_EQ(DecouperAvecEchappement(QString::fromLatin1(c.Texte), u';', u'\\'), c.Valeurs) << c.Texte;
    }
    for (const char* tronque : {"a;b", "a\\", "a\\;", "x"})
        EXPECT_EQ(test::MessageDe([&] { DecouperAvecEchappement(QString::fromLatin1(tronque), u';', u'\\'); }),
                  QStringLiteral("Chaîne de caractères tronquée"))
            << tronque;
}

TEST(ChainesSimples, Comparaisons) {
    EXPECT_EQ(ComparerSansCasseNiAccents(QStringLiteral("Élève"), QStringLiteral("eleve")), 0);
    EXPECT_EQ(ComparerChaines(QStringLiteral("Élève"), QStringLiteral("eleve"), 1), 1);
    EXPECT_EQ(ComparerChaines(QStringLiteral("abc"), QStringLiteral("ABD"), 1), -1);
}

TEST(ChainesSimples, Encodages) {
    const TEncoding* encodage = nullptr;
    struct Cas {
        QByteArray Octets;
        const TEncoding* Attendu;
        int Marque;
    };
    const Cas cas[] = {
        {QByteArray("\xEF\xBB\xBFx"), TEncoding::UTF8(), 3},
        {QByteArray("\xFF\xFEx\0", 4), TEncoding::Unicode(), 2},
        {QByteArray("\xFE\xFF\0x", 4), TEncoding::BigEndianUnicode(), 2},
        {QByteArray("\xEF\xBB"), TEncoding::ANSI(), 0},
        {QByteArray(), TEncoding::ANSI(), 0},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(DetecterEncodage(c.Octets, encodage, TEncoding::ANSI()), c.Marque);
        EXPECT_EQ(encodage, c.Attendu);
    }
    LibererEncodage(encodage); // a shared encoding is left alone
    EXPECT_EQ(encodage, nullptr);

    EXPECT_EQ(ConvertirParEncodage(QStringLiteral("Zoé ﬁ € ✓"), EncodageASCII()), QStringLiteral("Zoe fi ? ?"));
    EXPECT_EQ(ConvertirParEncodage(QStringLiteral("Zoé € ő ✓"), TEncoding::ANSI()), QStringLiteral("Zoé € o ?"));
    EXPECT_EQ(ConvertirParEncodage(QStringLiteral("Zoé ✓"), TEncoding::UTF8()), QStringLiteral("Zoé ✓"));
    EXPECT_TRUE(ContientNonAscii(u"abcé"));
    EXPECT_FALSE(ContientNonAscii(u"abc~\x7F"));
}

TEST(ChainesSimples, NomFichierEtNormalisation) {
    EXPECT_EQ(NomFichierAscii(QStringLiteral("é /x")), QStringLiteral("e_x"));
    EXPECT_EQ(NomFichierAscii(QStringLiteral("a?*,\"~/\\<>:|b c✓")), QStringLiteral("ab_c"));
    EXPECT_EQ(NormaliserTexte(QStringLiteral("Élève DUPONT"), 1), QStringLiteral("élève dupont"));
    EXPECT_EQ(NormaliserTexte(QStringLiteral("Élève DUPONT"), 3), QStringLiteral("eleve dupont"));
    EXPECT_EQ(NormaliserTexte(QStringLiteral("Élève"), 2), QStringLiteral("Élève"));
}

} // namespace
} // namespace conversiontexte_test
