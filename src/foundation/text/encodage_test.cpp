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
    // Malformed UTF-8 decodes without failing, a sequence cut at the end included.
    EXPECT_EQ(TEncoding::UTF8()->GetString(QByteArray("a\xFF")).size(), 2);
    EXPECT_EQ(TEncoding::UTF8()->GetString(QByteArray("a\xC3")), QStringLiteral("a\uFFFD"));
}

TEST(Encodage, UneMarqueEnTeteResteUnCaractere) {
    // The bytes of a string: U+FEFF in front is the string's own (the preamble of a file is the
    // reader's business).
    const QString texte = QStringLiteral("\uFEFFa");
    for (const TEncoding* encodage : {TEncoding::UTF8(), TEncoding::Unicode(), TEncoding::BigEndianUnicode()}) {
        EXPECT_EQ(encodage->GetString(encodage->GetBytes(texte)), texte) << encodage->Nom().toStdString();
        EXPECT_EQ(encodage->GetString(encodage->GetPreamble()), QStringLiteral("\uFEFF")) << encodage->Nom().toStdString();
    }
    EXPECT_EQ(TEncoding::UTF8()->GetString(QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF")), QStringLiteral("\uFEFF\uFEFF"));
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
