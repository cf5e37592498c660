#include "foundation/core/testsupportrecensement.h"
#include "model/parameters/parametretype.h"

namespace zv {
namespace recensementparametres_test {

TEST(RecensementParametres, InitialiserParametresTypesDeclareChaqueClasseCreeeParNom) {
    const std::vector<test::TClasseRecensee> classes = test::ClassesCreeesParNom();
    EXPECT_TRUE(test::ContientClasse(classes, TParametreIntegerArray::Classe()));
    test::VerifierRecensement(InitialiserParametresTypes, classes);
}

} // namespace recensementparametres_test
} // namespace zv
