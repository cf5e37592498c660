#include "foundation/text/comparaisonlocale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

using namespace zv;

namespace comparaisonlocale_test {

TEST(ComparaisonLocale, OptionsEnFrancais) {
    struct Cas {
        const char* A;
        const char* B;
        uint32_t Options;
        int Attendu;
    };
    const Cas cas[] = {
        {"a", "B", ocAucune, -1},
        {"b", "A", ocAucune, 1},
        {"a", "A", ocAucune, -1},
        {"a", "A", ocIgnorerCasse, 0},
        {"é", "e", ocAucune, 1},
        {"é", "e", ocIgnorerCasse, 1},
        {"é", "e", ocIgnorerAccents, 0},
        {"É", "e", ocIgnorerAccents, 1},
        {"É", "e", ocIgnorerCasse, 1},
        {"É", "e", ocIgnorerCasse | ocIgnorerAccents, 0},
        {"Œuvre", "oeuvre", ocIgnorerCasse, 1},
        {"", "", ocAucune, 0},
        {"", "a", ocAucune, -1},
        {"a", "", ocIgnorerCasse, 1},
        {"", "-", ocTriChaines, -1},
        // punctuation is ignored unless ocTriChaines
        {"a-c", "ab", ocAucune, 1},
        {"a-c", "ab", ocTriChaines, -1},
        {"A-c", "ab", ocIgnorerCasse, 1},
        {"A-c", "ab", ocIgnorerCasse | ocTriChaines, -1},
        {"co-op", "coop", ocAucune, -1},
        {"co-op", "Coop", ocIgnorerCasse, -1},
        {"l'a", "la", ocIgnorerCasse | ocIgnorerAccents, -1},
        {"1", "a", ocAucune, -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QStringLiteral("%1 / %2 / %3").arg(QString::fromUtf8(c.A), QString::fromUtf8(c.B)).arg(c.Options).toStdString());
        EXPECT_EQ(ComparerChainesLocale(QString::fromUtf8(c.A), QString::fromUtf8(c.B), c.Options), c.Attendu);
        EXPECT_EQ(ComparerChainesLocale(QString::fromUtf8(c.B), QString::fromUtf8(c.A), c.Options), -c.Attendu);
    }
}

TEST(ComparaisonLocale, OrdreFrancaisDesAccents) {
    std::vector<QString> mots{QStringLiteral("côté"), QStringLiteral("coté"), QStringLiteral("cote"),
                              QStringLiteral("côte")};
    std::sort(mots.begin(), mots.end(),
              [](const QString& a, const QString& b) { return ComparerChainesLocale(a, b) < 0; });
    EXPECT_EQ(mots, (std::vector<QString>{QStringLiteral("cote"), QStringLiteral("côte"), QStringLiteral("coté"),
                                          QStringLiteral("côté")}));
}

TEST(ComparaisonLocale, ChangementDeLocale) {
    ASSERT_EQ(LocaleComparaison(), QStringLiteral("fr_FR"));
    // Swedish sorts "ö" after "z", French with "o".
    EXPECT_EQ(ComparerChainesLocale(QStringLiteral("ö"), QStringLiteral("z")), -1);
    SetLocaleComparaison(QStringLiteral("sv_SE"));
    EXPECT_EQ(LocaleComparaison(), QStringLiteral("sv_SE"));
    EXPECT_EQ(ComparerChainesLocale(QStringLiteral("ö"), QStringLiteral("z")), 1);
    SetLocaleComparaison(QStringLiteral("fr_FR"));
    EXPECT_EQ(ComparerChainesLocale(QStringLiteral("ö"), QStringLiteral("z")), -1);
}

TEST(ComparaisonLocale, LecteursConcurrents) {
    std::vector<std::thread> lecteurs;
    std::vector<int> fautes(4, 0);
    for (int t = 0; t < 4; ++t)
        lecteurs.emplace_back([t, &fautes] {
            for (int i = 0; i < 200; ++i)
                if (ComparerChainesLocale(QStringLiteral("côte"), QStringLiteral("COTE"), uint32_t(i % 8)) == 0 &&
                    !(i % 8 & ocIgnorerAccents))
                    ++fautes[size_t(t)];
        });
    for (std::thread& l : lecteurs)
        l.join();
    EXPECT_EQ(fautes, std::vector<int>(4, 0));
}
int SigneOctets(const QByteArray& A, const QByteArray& B) {
    const int c = std::memcmp(A.constData(), B.constData(), size_t(std::min(A.size(), B.size())));
    if (c != 0)
        return c < 0 ? -1 : 1;
    return A.size() < B.size() ? -1 : A.size() > B.size() ? 1 : 0;
}

// Sort keys compared byte by byte order exactly as the comparison, and so do their 8-byte prefixes
// whenever they differ: accents (French order of the last accent), case, ligatures, punctuation
// that only decides last, empty texts and long common beginnings.
TEST(ComparaisonLocale, ClesDeTriOrdonnentCommeLaComparaison) {
    const QString longDebut = QStringLiteral("Établissement régional d'enseignement ");
    const QStringList textes = {QString(), QStringLiteral(" "), QStringLiteral("a"), QStringLiteral("A"),
                                QStringLiteral("à"), QStringLiteral("cote"), QStringLiteral("côte"), QStringLiteral("coté"),
                                QStringLiteral("côté"), QStringLiteral("Côté"), QStringLiteral("coop"), QStringLiteral("co-op"),
                                QStringLiteral("Co-op"), QStringLiteral("oeuvre"), QStringLiteral("œuvre"), QStringLiteral("Œuvre"),
                                QStringLiteral("æ"), QStringLiteral("ae"), QStringLiteral("ß"), QStringLiteral("ss"),
                                QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("É"), QStringLiteral("e"),
                                longDebut + QStringLiteral("Nord"), longDebut + QStringLiteral("nord"),
                                longDebut + QStringLiteral("Nörd"), longDebut + QStringLiteral("Sud"), longDebut,
                                QStringLiteral("Zoé"), QStringLiteral("zoe"), QStringLiteral("l'été"), QStringLiteral("lete")};
    for (const uint32_t options : {uint32_t(ocIgnorerCasse), uint32_t(ocAucune), uint32_t(ocIgnorerCasse | ocIgnorerAccents),
                                   uint32_t(ocTriChaines)}) {
        for (const QString& a : textes) {
            const QByteArray cleA = CleTriLocale(a, options);
            ASSERT_FALSE(cleA.isEmpty());
            const QByteArray prefixeA = CleTriLocale(a, options, 8);
            EXPECT_EQ(prefixeA, cleA.left(8));
            for (const QString& b : textes) {
                const int attendu = ComparerChainesLocale(a, b, options);
                EXPECT_EQ(SigneOctets(cleA, CleTriLocale(b, options)), attendu) << options << ' ' << a.toStdString() << " / " << b.toStdString();
                const int prefixe = SigneOctets(prefixeA, CleTriLocale(b, options, 8));
                if (prefixe != 0) {
                    EXPECT_EQ(prefixe, attendu) << options << ' ' << a.toStdString() << " / " << b.toStdString();
                }
            }
        }
    }
}

} // namespace comparaisonlocale_test
