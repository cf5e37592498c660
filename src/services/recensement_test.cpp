#include "foundation/core/testsupportrecensement.h"
#include "services/exceptionsservices.h"
#include "services/initialisation.h"
#include "services/resultatsbasezv.h"
#include "services/serialisateursarticle.h"

namespace zv {
namespace recensement_test {
namespace {

TEST(Recensement, InitialiserServicesDeclareChaqueClasseCreeeParNom) {
    const std::vector<test::TClasseRecensee> classes = test::ClassesCreeesParNom();
    EXPECT_TRUE(test::ContientClasse(classes, TResultatBaseContexteIncorrect::Classe()));
    EXPECT_TRUE(test::ContientClasse(classes, EAmenagementDomaineFerie::Classe()));
    EXPECT_TRUE(test::ContientClasse(classes, TSerialisateurNumeroEtGenreArticle::Classe()));
    test::VerifierRecensement(InitialiserServices, classes);
}

} // namespace
} // namespace recensement_test
} // namespace zv
