#include "foundation/core/initialisation.h"
#include "foundation/core/testsupportrecensement.h"
#include "foundation/errors/resultat.h"

namespace zv {
namespace recensement_test {
namespace {

TEST(Recensement, InitialiserFondationDeclareChaqueClasseCreeeParNom) {
    const std::vector<test::TClasseRecensee> classes = test::ClassesCreeesParNom();
    EXPECT_TRUE(test::ContientClasse(classes, TResultat::Classe()));
    test::VerifierRecensement(InitialiserFondation, classes);
}

} // namespace
} // namespace recensement_test
} // namespace zv
