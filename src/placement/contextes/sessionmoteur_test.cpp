#include "placement/contextes/sessionmoteur.h"

#include "queries/testsupportrequetes.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(SessionMoteur, UneParBaseCreeeAuPremierUsage) {
    test::TBaseRequetesEssai a, b;
    TSessionMoteur& sessionA = SessionMoteur(a.Xi());
    EXPECT_EQ(&SessionMoteur(a.Xi()), &sessionA);
    EXPECT_EQ(sessionA.CoefsValPlace, TSessionMoteur::CoefsParDefaut());
    sessionA.CoefsValPlace[0] = 99;
    sessionA.TracerPoseCours = true;
    TSessionMoteur& sessionB = SessionMoteur(b.Xi());
    EXPECT_NE(&sessionB, &sessionA);
    EXPECT_EQ(sessionB.CoefsValPlace, TSessionMoteur::CoefsParDefaut());
    EXPECT_FALSE(sessionB.TracerPoseCours);
}

} // namespace
} // namespace zv
