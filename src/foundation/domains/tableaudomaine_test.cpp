#include "foundation/domains/tableaudomaine.h"

#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

namespace zv {
namespace tableaudomaine_test {
namespace {

TEST(TableauDomaine, LongueurFixeEtPositionsVerifiees) {
    TTableauDomaine t(3);
    EXPECT_EQ(t.GetCount(), 3u);
    for (uint32_t i = 0; i < 3; ++i)
        EXPECT_EQ(t.GetDomaine(i), TypeDomaine());
    t.SetDomaine(2, {5, 6});
    EXPECT_EQ(t.GetDomaine(2), (TypeDomaine{5, 6}));
    t.Initialiser({1});
    for (uint32_t i = 0; i < 3; ++i)
        EXPECT_EQ(t.GetDomaine(i), TypeDomaine{1});

    // A position outside the table is refused, and nothing changes.
    for (const uint32_t hors : {3u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(hors);
        EXPECT_EQ(test::MessageDe<ERangeError>([&] { t.GetDomaine(hors); }), QStringLiteral("Erreur de vérification d'étendue"));
        EXPECT_THROW(t.SetDomaine(hors, {9}), ERangeError);
    }
    EXPECT_EQ(t.GetCount(), 3u);

    TTableauDomaine vide(0);
    EXPECT_EQ(vide.GetCount(), 0u);
    vide.Initialiser({1});
    EXPECT_THROW(vide.GetDomaine(0), ERangeError);
}

} // namespace
} // namespace tableaudomaine_test
} // namespace zv
