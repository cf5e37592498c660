#include "foundation/text/encodage.h"

#include <gtest/gtest.h>

using namespace zv;

namespace encodage_test {

TEST(Encodage, Utf8SansMarqueEtUtf16PetitBoutiste) {
    const QString texte = QStringLiteral("é€");
    EXPECT_EQ(TEncoding::UTF8()->GetBytes(texte), QByteArray("\xC3\xA9\xE2\x82\xAC"));
    EXPECT_EQ(TEncoding::UTF8()->GetString(QByteArray("\xC3\xA9\xE2\x82\xAC")), texte);
    EXPECT_EQ(TEncoding::Unicode()->GetBytes(texte), QByteArray("\xE9\x00\xAC\x20", 4));
    EXPECT_EQ(TEncoding::Unicode()->GetString(QByteArray("\xE9\x00\xAC\x20", 4)), texte);
    EXPECT_TRUE(TEncoding::UTF8()->GetBytes(QString()).isEmpty());
    // Malformed UTF-8 decodes without failing.
    EXPECT_EQ(TEncoding::UTF8()->GetString(QByteArray("a\xFF")).size(), 2);
}

TEST(Encodage, GrosBoutisteAnsiEtPreambules) {
    const QString texte = QStringLiteral("é€");
    EXPECT_EQ(TEncoding::BigEndianUnicode()->GetBytes(texte), QByteArray("\x00\xE9\x20\xAC", 4));
    EXPECT_EQ(TEncoding::BigEndianUnicode()->GetString(QByteArray("\x00\xE9\x20\xAC", 4)), texte);
    // Windows-1252: the euro sign is 0x80; a character outside the code page becomes "?".
    EXPECT_EQ(TEncoding::ANSI()->GetBytes(QStringLiteral("é€Ω")), QByteArray("\xE9\x80?"));
    EXPECT_EQ(TEncoding::ANSI()->GetString(QByteArray("\xE9\x80")), texte);
    EXPECT_EQ(TEncoding::UTF8()->GetPreamble(), QByteArray("\xEF\xBB\xBF"));
    EXPECT_EQ(TEncoding::Unicode()->GetPreamble(), QByteArray("\xFF\xFE"));
    EXPECT_EQ(TEncoding::BigEndianUnicode()->GetPreamble(), QByteArray("\xFE\xFF"));
    EXPECT_TRUE(TEncoding::ANSI()->GetPreamble().isEmpty());
}
} // namespace encodage_test
