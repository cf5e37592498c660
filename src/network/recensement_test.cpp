#include "foundation/core/testsupportrecensement.h"
#include "network/initialisation.h"
#include "network/mail/envoicourriershtml.h"
#include "network/update/evenementssvcmaj.h"
#include "network/update/protocolesvcmaj.h"

namespace zv {
namespace recensement_test {
namespace {

TEST(Recensement, InitialiserReseauDeclareChaqueClasseCreeeParNom) {
    const std::vector<test::TClasseRecensee> classes = test::ClassesCreeesParNom();
    EXPECT_TRUE(test::ContientClasse(classes, TSvcMajErreurTypeMimeNonValide::Classe()));
    EXPECT_TRUE(test::ContientClasse(classes, TEvenementTelechargementLangue::Classe()));
    EXPECT_TRUE(test::ContientClasse(classes, TResultatEnvoiCourriersHtml::Classe()));
    test::VerifierRecensement(InitialiserReseau, classes);
}

} // namespace
} // namespace recensement_test
} // namespace zv
