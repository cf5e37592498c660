#include "foundation/text/randommot.h"

#include "foundation/errors/exception.h"

#include <gtest/gtest.h>

namespace zv {
namespace randommot_test {
namespace {

bool EstMinuscule(QChar c) {
    return c >= u'a' && c <= u'z';
}

bool EstConsonne(QChar c) {
    return QStringLiteral("bcdfghjklmnpqrstvwxyz").contains(c);
}

TEST(RandomMot, UneLettrePourLongueurMaxUn) {
    for (int i = 0; i < 200; ++i) {
        const QString m = TRandomMot::GetMot(1, 0);
        ASSERT_EQ(m.size(), 1);
        EXPECT_TRUE(EstMinuscule(m[0])) << m.toStdString();
    }
}

TEST(RandomMot, LongueursBornees) {
    struct Cas {
        int32_t max, min;
        qsizetype au_plus, au_moins;
    };
    // Words end on a vowel fragment once longer than the target, which lies below max and above min.
    const Cas cas[] = {{6, 0, 6, 2}, {2, 0, 2, 2}, {0, 0, 1000, 2}, {-1, 0, 1000, 2},
                       {12, 8, 12, 10}, {0, 20, 1000, 22}};
    for (const Cas& c : cas) {
        for (int i = 0; i < 300; ++i) {
            const QString m = TRandomMot::GetMot(c.max, c.min);
            EXPECT_LE(m.size(), c.au_plus) << c.max << "/" << c.min << " " << m.toStdString();
            EXPECT_GE(m.size(), c.au_moins) << c.max << "/" << c.min << " " << m.toStdString();
            for (QChar ch : m)
                ASSERT_TRUE(EstMinuscule(ch)) << m.toStdString();
        }
    }
}

TEST(RandomMot, FragmentsAlternesSansConsonneDoubleeAuDebut) {
    bool commenceParH = false, doublee = false;
    for (int i = 0; i < 3000; ++i) {
        const QString m = TRandomMot::GetMot(0, 0);
        ASSERT_GE(m.size(), 2);
        EXPECT_FALSE(m[0] == m[1] && EstConsonne(m[0])) << m.toStdString();
        // An h only at the start: never drawn again once the word has begun ("ch" aside).
        for (qsizetype k = 1; k < m.size(); ++k) {
            if (m[k] == u'h') {
                EXPECT_EQ(m[k - 1], u'c') << m.toStdString();
            }
        }
        // Vowel and consonant fragments alternate: at most an "n" ending a vowel fragment and a
        // two-letter consonant fragment in a row.
        int suite = 0;
        for (QChar ch : m) {
            suite = EstConsonne(ch) ? suite + 1 : 0;
            EXPECT_LE(suite, 3) << m.toStdString();
        }
        commenceParH = commenceParH || m[0] == u'h';
        for (qsizetype k = 1; k + 1 < m.size(); ++k)
            doublee = doublee || (m[k] == m[k + 1] && QStringLiteral("cfgprst").contains(m[k]));
    }
    EXPECT_TRUE(commenceParH);
    EXPECT_TRUE(doublee);
}

TEST(RandomMot, BornesIncompatiblesOuLointaines) {
    // No target length below 2 and above 1.
    EXPECT_THROW(TRandomMot::GetMot(2, 1), ERangeError);
    EXPECT_THROW(TRandomMot::GetMot(5, 10), ERangeError);
    // Far in the tail of the length distribution: still a word, and long enough.
    const QString m = TRandomMot::GetMot(0, 200);
    EXPECT_GT(m.size(), 200);
}

} // namespace
} // namespace randommot_test
} // namespace zv
