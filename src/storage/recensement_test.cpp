#include "foundation/core/testsupportrecensement.h"
#include "storage/basefile/commandes.h"
#include "storage/initialisation.h"

namespace zv {
namespace recensement_test {
namespace {

TEST(Recensement, InitialiserStockageDeclareChaqueClasseCreeeParNom) {
    const std::vector<test::TClasseRecensee> classes = test::ClassesCreeesParNom();
    EXPECT_TRUE(test::ContientClasse(classes, TCommandeModificationArticleElementaire::Classe()));
    test::VerifierRecensement(InitialiserStockage, classes);
}

} // namespace
} // namespace recensement_test
} // namespace zv
