#include "foundation/core/testsupportrecensement.h"
#include "model/initialisation.h"
#include "model/parameters/parametretype.h"

namespace zv {
namespace recensement_test {
namespace {

TEST(Recensement, InitialiserModeleDeclareChaqueClasseCreeeParNom) {
    const std::vector<test::TClasseRecensee> classes = test::ClassesCreeesParNom();
    EXPECT_TRUE(test::ContientClasse(classes, TParametreIntegerArray::Classe()));
    test::VerifierRecensement(InitialiserModele, classes);
}

} // namespace
} // namespace recensement_test
} // namespace zv
