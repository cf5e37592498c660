#include "foundation/process/curseursnommes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zv;

namespace curseursnommes_test {

namespace {

TEST(CurseursNommes, ChaqueCurseurEstInstalleSousSonNumero) {
    std::vector<std::pair<int, QString>> installes;
    ChargerCurseursNommes([&](int ANumero, const QString& ARessource) { installes.emplace_back(ANumero, ARessource); });
    ASSERT_EQ(installes.size(), 37u);
    for (size_t i = 0; i < installes.size(); ++i)
        EXPECT_EQ(installes[i].first, int(i) + 1);
    EXPECT_EQ(installes[0].second, QStringLiteral("CurseurDoubleClic"));
    EXPECT_EQ(installes[1].second, QStringLiteral("CurseurClicDroit"));
    EXPECT_EQ(installes[23].second, QStringLiteral("CurseurCliclong"));
    EXPECT_EQ(installes[32].second, QStringLiteral("CurseurCtrl+Clic"));
    EXPECT_EQ(installes[36].second, QStringLiteral("CurseurDevoirCloture"));
    EXPECT_EQ(CurseursNommes().size(), 37u);
    ChargerCurseursNommes(nullptr); // no installer: nothing to do
}

} // namespace
} // namespace curseursnommes_test
