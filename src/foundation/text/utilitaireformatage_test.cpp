#include "foundation/text/utilitaireformatage.h"

#include <gtest/gtest.h>

using namespace zv;

namespace utilitaireformatage_test {

namespace {

TEST(UtilitaireFormatage, SontDifferents) {
    struct Cas {
        const char *ancien, *nouveau;
        bool differents;
    };
    const Cas cas[] = {
        {"Élève", "eleve", false}, {"  Paris ", "PARIS", false}, {"Paris", "Lyon", true},
        {"", "  ", false},         {"a", "", true},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(SontDifferents(QString::fromUtf8(c.ancien), QString::fromUtf8(c.nouveau)), c.differents)
            << c.ancien << " / " << c.nouveau;
}

TEST(UtilitaireFormatage, AjouterAvecSeparateur) {
    QString s;
    AjouterAvecSeparateur(s, QString(), QStringLiteral(", "));
    EXPECT_EQ(s, QString());
    AjouterAvecSeparateur(s, QStringLiteral("a"), QStringLiteral(", "));
    EXPECT_EQ(s, QStringLiteral("a"));
    AjouterAvecSeparateur(s, QStringLiteral("b"), QStringLiteral(", "));
    AjouterAvecSeparateur(s, QString(), QStringLiteral(", "));
    EXPECT_EQ(s, QStringLiteral("a, b"));
}

TEST(UtilitaireFormatage, StyleEnStylePolice) {
    using S = TFontStyle;
    const TFontStyles defaut{S::fsStrikeOut};
    const TFontStyles attendus[8] = {
        {},
        {S::fsItalic},
        {S::fsBold},
        {S::fsBold, S::fsItalic},
        {S::fsUnderline},
        {S::fsItalic, S::fsUnderline},
        {S::fsBold, S::fsUnderline},
        {S::fsBold, S::fsItalic, S::fsUnderline},
    };
    for (uint32_t style = 0; style < 8; ++style)
        EXPECT_EQ(StyleEnStylePolice(style, defaut), attendus[style]) << style;
    EXPECT_EQ(StyleEnStylePolice(9, defaut), defaut);
    EXPECT_EQ(StyleEnStylePolice(0xFFFFFFFFu, defaut), defaut);
}

} // namespace
} // namespace utilitaireformatage_test
