#include "foundation/core/testsupportrecensement.h"
#include "records/database/gestiondonneesannexesbasexi.h"
#include "records/database/resultatoperationtableau.h"
#include "records/initialisation.h"

namespace zv {
namespace recensement_test {
namespace {

TEST(Recensement, InitialiserEnregistrementsDeclareChaqueClasseCreeeParNom) {
    const std::vector<test::TClasseRecensee> classes = test::ClassesCreeesParNom();
    EXPECT_TRUE(test::ContientClasse(classes, TResultatOperationTableau::Classe()));
    EXPECT_TRUE(test::ContientClasse(classes, TGestionDonneesAnnexesBaseXi::Classe()));
    test::VerifierRecensement(InitialiserEnregistrements, classes);
}

} // namespace
} // namespace recensement_test
} // namespace zv
