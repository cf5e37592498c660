#include "foundation/conversiontexte.h"

#include "foundation/exception.h"
#include "foundation/testsupport.h"

#include <gtest/gtest.h>

using namespace zv;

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

} // namespace
