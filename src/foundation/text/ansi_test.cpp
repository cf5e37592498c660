#include "foundation/text/ansi.h"

#include <gtest/gtest.h>

using namespace zv;

namespace ansi_test {

TEST(Ansi, Windows1252DansLesDeuxSens) {
    struct Cas {
        QByteArray Octets;
        QString Texte;
    };
    const Cas cas[] = {
        {QByteArray(), QString()},
        {QByteArray("caf\xE9"), QStringLiteral("café")},
        {QByteArray("\x80\x9C\xFF"), QStringLiteral("€œÿ")},
        {QByteArray("a\0b", 3), QStringLiteral("a\0b")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Octets.toHex().toStdString());
        EXPECT_EQ(AnsiVersTexte(c.Octets.constData(), c.Octets.size()), c.Texte);
        EXPECT_EQ(TexteVersAnsi(c.Texte), c.Octets);
    }
    // Characters outside the code page, a surrogate pair included, are one "?" each.
    EXPECT_EQ(TexteVersAnsi(QStringLiteral("Ā😀z")), QByteArray("??z"));
}
} // namespace ansi_test
