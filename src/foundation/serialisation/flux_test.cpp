#include "foundation/errors/exception.h"
#include "foundation/serialisation/flux.h"

#include <gtest/gtest.h>

using namespace zv;

namespace flux_test {

TEST(MemoryStream, LitEcritEtSeDeplace) {
    TMemoryStream flux;
    EXPECT_EQ(flux.Write("abcdef", 6), 6);
    EXPECT_EQ(flux.GetPosition(), 6);
    flux.SetPosition(2);
    char tampon[8] = {};
    EXPECT_EQ(flux.Read(tampon, 8), 4); // only what is left
    EXPECT_STREQ(tampon, "cdef");
    EXPECT_EQ(flux.Read(tampon, 1), 0);

    // A write past the end leaves zeros in the gap.
    flux.Seek(2, TSeekOrigin::soEnd);
    flux.Write("x", 1);
    EXPECT_EQ(flux.Octets(), QByteArray("abcdef\0\0x", 9));
    EXPECT_EQ(flux.Seek(-100, TSeekOrigin::soCurrent), 0);

    flux.SetPosition(5);
    flux.SetSize(3);
    EXPECT_EQ(flux.GetPosition(), 3);
    EXPECT_EQ(flux.Octets(), QByteArray("abc"));
    flux.Clear();
    EXPECT_EQ(flux.GetSize(), 0);
}

TEST(MemoryStream, CopyFromEntierOuPartiel) {
    TMemoryStream source(QByteArray("0123456789"));
    source.SetPosition(7);
    TMemoryStream cible;
    // Count 0: the whole source from its beginning, whatever its position.
    EXPECT_EQ(cible.CopyFrom(&source, 0), 10);
    EXPECT_EQ(cible.Octets(), QByteArray("0123456789"));

    source.SetPosition(4);
    EXPECT_EQ(cible.CopyFrom(&source, 3), 3);
    EXPECT_EQ(cible.Octets(), QByteArray("0123456789456"));
    EXPECT_EQ(source.GetPosition(), 7);

    // Fewer bytes than asked: the platform's read error.
    try {
        cible.CopyFrom(&source, 4);
        FAIL();
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur de lecture du flux"));
    }
}
} // namespace flux_test
