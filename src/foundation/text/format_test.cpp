#include "foundation/text/format.h"

#include "foundation/errors/exception.h"
#include "foundation/text/formatsettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace zv;

namespace format_test {

namespace {

const TFormatSettings& Francais() {
    static const TFormatSettings s;
    return s;
}

const TFormatSettings& Americain() {
    static const TFormatSettings s = [] {
        TFormatSettings r;
        r.DecimalSeparator = QLatin1Char('.');
        r.ThousandSeparator = QLatin1Char(',');
        r.CurrencyString = QStringLiteral("$");
        r.CurrencyFormat = 0;
        r.NegCurrFormat = 0;
        return r;
    }();
    return s;
}

struct Cas {
    const char* format;
    std::vector<TVarRec> arguments;
    const char* attendu; // none: the format is refused
    const TFormatSettings* settings = &Francais();
};

} // namespace

TEST(Format, Table) {
    // U+00A0 groups thousands in the French settings.
    const void* pointeur = reinterpret_cast<const void*>(uintptr_t(0x1234));
    const double infini = std::numeric_limits<double>::infinity();
    const Cas cas[] = {
        // text and "%%"
        {"sans argument", {}, "sans argument"},
        {"100%% %s", {"sûr"}, "100% sûr"},
        // integers
        {"%d", {42}, "42"},
        {"%d", {-42}, "-42"},
        {"%5d|%-5d|", {42, 42}, "   42|42   |"},
        {"%05d", {12}, "   12"}, // no zero flag: width 5
        {"%3d", {12345}, "12345"},
        {"%.5d", {-12}, "-00012"},
        {"%d", {std::numeric_limits<long long>::min()}, "-9223372036854775808"},
        {"%d", {18446744073709551615ull}, "18446744073709551615"},
        {"%u", {-1}, "4294967295"},
        {"%u", {-5000000000ll}, "18446744068709551616"},
        {"%.4u", {7u}, "0007"},
        {"%x", {255}, "FF"},
        {"%.8x", {5}, "00000005"},
        {"%x", {-1}, "FFFFFFFF"},
        {"%x", {-5000000000ll}, "FFFFFFFED5FA0E00"},
        {"%4x|", {171}, "  AB|"},
        {"%D %U %X", {-3, 3u, 254}, "-3 3 FE"},
        // strings and pointers
        {"%s", {"abc"}, "abc"},
        {"%.2s", {"abcd"}, "ab"},
        {"%5s|%-5s|", {"abc", "abc"}, "  abc|abc  |"},
        {"%5.1s|", {"abc"}, "    a|"},
        {"%S%s", {QChar(u'é'), QString()}, "é"},
        {"%p", {pointeur}, "0000000000001234"},
        // reals: fixed, scientific, general
        {"%f", {1234.5}, "1234,50"},
        {"%F", {1.0}, "1,00"},
        {"%.0f", {2.5}, "3"},
        {"%.2f", {0.125}, "0,13"},   // halves away from zero
        {"%.2f", {2.675}, "2,67"},   // 2.67499999... in binary
        {"%8.3f|", {-3.14159}, "  -3,142|"},
        {"%e", {1234.5}, "1,23450000000000E+003"},
        {"%.3E", {-0.000123456}, "-1,23E-004"},
        {"%e", {0.0}, "0,00000000000000E+000"},
        {"%g", {1234.5}, "1234,5"},
        {"%g", {100.0}, "100"},
        {"%g", {0.0001}, "0,0001"},
        {"%g", {0.00001}, "1E-005"},
        {"%g", {1e20}, "1E020"},
        {"%.3g", {1234.5}, "1,23E003"},
        {"%g", {0.0}, "0"},
        {"%g %g", {infini, -infini}, "INF -INF"},
        {"%n", {1234567.891}, "1\u00A0234\u00A0567,89"},
        {"%.0n", {999.5}, "1\u00A0000"},
        {"%n", {-1234.5}, "-1\u00A0234,50"},
        {"%m", {1234.5}, "1\u00A0234,50 €"},
        {"%m", {-1234.5}, "-1\u00A0234,50 €"},
        {"%.0M", {3.0}, "3 €"},
        // other settings
        {"%n|%f|%e", {1234567.5, 1.5, 1.5}, "1,234,567.50|1.50|1.50000000000000E+000", &Americain()},
        {"%m|%m", {1234.5, -1234.5}, "$1,234.50|($1,234.50)", &Americain()},
        // argument indexes and "*"
        {"%1:s %0:s", {"a", "b"}, "b a"},
        {"%1:s %s %0:s %s", {"a", "b", "c"}, "b c a b"},
        {"%1:-4d|", {1, 2}, "2   |"},
        {"%0:.8x", {255}, "000000FF"},
        {"%*d", {5, 42}, "   42"},
        {"%-*.*f|", {7, 1, 3.14159}, "3,1    |"},
        {"%.*s", {2, "abcd"}, "ab"},
        {"%*d|%.*s|", {-3, 42, -1, "abcd"}, "42|abcd|"}, // negative: no width, no precision
        {"%*:s", {1, "a", "b"}, "a"},
        // refused
        {"%d", {"x"}, nullptr},
        {"%d", {1.5}, nullptr},
        {"%s", {1}, nullptr},
        {"%f", {1}, nullptr},
        {"%e", {1u}, nullptr},
        {"%x", {1.0}, nullptr},
        {"%p", {1}, nullptr},
        {"%s", {pointeur}, nullptr},
        {"%d", {}, nullptr},
        {"%s %s", {"a"}, nullptr},
        {"%2:d", {1, 2}, nullptr},
        {"%:d", {1}, nullptr},
        {"%y", {1}, nullptr},
        {"abc%", {}, nullptr},
        {"%5", {1}, nullptr},
        {"%*d", {"5", 1}, nullptr},
        {"%.*f", {1.0, 1.0}, nullptr},
        {"%99999999d", {1}, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.format);
        const QString format = QString::fromUtf8(c.format);
        if (c.attendu) {
            EXPECT_EQ(Format(format, c.arguments, *c.settings), QString::fromUtf8(c.attendu));
            continue;
        }
        try {
            Format(format, c.arguments, *c.settings);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Le format '%1' est incorrect ou incompatible avec l'argument").arg(format));
        }
    }
}

TEST(Format, MonnaieNegative) {
    // Each form of a negative amount, with the currency before or after it.
    const char* const formes[] = {"($1.00)", "-$1.00", "$-1.00", "$1.00-", "(1.00$)", "-1.00$", "1.00-$", "1.00$-",
                                  "-1.00 $", "-$ 1.00", "1.00 $-", "$ 1.00-", "$ -1.00", "1.00- $", "($ 1.00)", "(1.00 $)"};
    TFormatSettings s = Americain();
    for (uint8_t i = 0; i < 16; ++i) {
        s.NegCurrFormat = i;
        EXPECT_EQ(Format(QStringLiteral("%m"), {-1.0}, s), QString::fromLatin1(formes[i])) << int(i);
    }
    const char* const positifs[] = {"$1.00", "1.00$", "$ 1.00", "1.00 $"};
    for (uint8_t i = 0; i < 4; ++i) {
        s.CurrencyFormat = i;
        EXPECT_EQ(Format(QStringLiteral("%m"), {1.0}, s), QString::fromLatin1(positifs[i])) << int(i);
    }
    s.CurrencyDecimals = 0;
    s.ThousandSeparator = QChar();
    EXPECT_EQ(Format(QStringLiteral("%m"), {1234.5}, s), QStringLiteral("1235 $"));
}

TEST(Format, ReglagesDuProcessus) {
    TFormatSettings& s = FormatSettings();
    EXPECT_EQ(Format(QStringLiteral("%.1f"), {1.5}), QStringLiteral("1,5"));
    const TFormatSettings avant = s;
    s.DecimalSeparator = QLatin1Char('.');
    const QString texte = Format(QStringLiteral("%.1f"), {1.5});
    s = avant;
    EXPECT_EQ(texte, QStringLiteral("1.5"));
}
} // namespace format_test
