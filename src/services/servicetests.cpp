#include "services/servicetests.h"

#include "foundation/invocation/infoserviceinvocable.h"
#include "model/base/basexizv.h"
#include "model/courses/cours.h"
#include "services/serialisateursarticle.h"
#include "services/verificationcoherence.h"

namespace zv {

void TServiceTests::RecenserProxies() {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceTests>();
    DeclarerParametreNumeroArticle(info.get(), QStringLiteral("VerifierBase"), QStringLiteral("ATableauCoursRepares"),
                                   FBaseXiZV->XiCours);
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

void TServiceTests::VerifierBase(TypeGenreVerification AGenreVerification, TCardinalDynArray& ATableauCoursRepares,
                                 bool& AResult) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    ATableauCoursRepares.clear();
    AResult = false;
    VerifierAdministrateurServeur();
    const bool correction = AGenreVerification == TypeGenreVerification::AvecReparation;
    const bool toutVerifier = AGenreVerification != TypeGenreVerification::AvecArret;
    AResult = VerifierBaseComplete(*FBaseXiZV, correction, toutVerifier, ATableauCoursRepares);
}

void RecenserServiceTests(TListeProxiesServicesInvocables* AProxies, TBaseXiZV* ABaseXi) {
    CreerService<TServiceTests>(AProxies, nullptr, ABaseXi);
}

} // namespace zv
