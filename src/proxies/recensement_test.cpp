#include "foundation/core/testsupportrecensement.h"
#include "proxies/initialisation.h"
#include "proxies/proxygeneriqueserviceinvocable.h"

namespace zv {
namespace recensement_test {
namespace {

TEST(Recensement, InitialiserProxiesDeclareChaqueClasseCreeeParNom) {
    const std::vector<test::TClasseRecensee> classes = test::ClassesCreeesParNom();
    EXPECT_TRUE(test::ContientClasse(classes, TProxyGeneriqueServiceInvocable::Classe()));
    test::VerifierRecensement(InitialiserProxies, classes);
}

} // namespace
} // namespace recensement_test
} // namespace zv
