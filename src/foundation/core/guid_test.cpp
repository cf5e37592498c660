#include "foundation/core/guid.h"

#include <gtest/gtest.h>

using namespace zv;

namespace guid_test {

TEST(Guid, TexteAllerRetour) {
    struct Cas {
        const char* texte;
        const char* canonique; // none when the text is not a GUID
    };
    const Cas cas[] = {
        {"{9F05F894-1D75-4419-9290-49726A62FAA8}", "{9F05F894-1D75-4419-9290-49726A62FAA8}"},
        {"{9f05f894-1d75-4419-9290-49726a62faa8}", "{9F05F894-1D75-4419-9290-49726A62FAA8}"},
        {"{00000000-0000-0000-C000-000000000046}", "{00000000-0000-0000-C000-000000000046}"},
        {"{00000001-0002-0003-0405-060708090A0B}", "{00000001-0002-0003-0405-060708090A0B}"},
        {"", nullptr},
        {"9F05F894-1D75-4419-9290-49726A62FAA8", nullptr},
        {"{9F05F894-1D75-4419-9290-49726A62FAA}", nullptr},
        {"{9F05F894-1D75-4419-9290-49726A62FAA8} ", nullptr},
        {"{9F05F894-1D75-4419-9290-49726A62FAAG}", nullptr},
        {"{9F05F894+1D75-4419-9290-49726A62FAA8}", nullptr},
        {"{9F05F894-1D75-4419-9290-49726A62FA\u00E98}", nullptr},
        {"{9F05F894-1D75-4419-9290-49726A62FA\u20AC8}", nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        const TGUID avant = Guid("{11111111-2222-3333-4444-555555555555}");
        TGUID g = avant;
        const bool lu = StringToGUID(QString::fromUtf8(c.texte), g);
        EXPECT_EQ(lu, c.canonique != nullptr);
        if (!c.canonique) {
            EXPECT_EQ(g, avant);
            continue;
        }
        EXPECT_EQ(GUIDToString(g), QString::fromLatin1(c.canonique));
        EXPECT_EQ(g, Guid(c.canonique));
    }
    constexpr TGUID g = Guid("{00000001-0002-0003-0405-060708090A0B}");
    static_assert(g.D1 == 1 && g.D2 == 2 && g.D3 == 3 && g.D4[0] == 4 && g.D4[7] == 0x0B);
}
} // namespace guid_test
