#pragma once
// The tests service: runs the consistency check over the whole base from outside
// (verificationcoherence.h). Reserved to administrators of the base's data server.

#include "model/courses/interfacestests.h"
#include "services/servicebase.h"

namespace zv {

class TServiceTests : public TImplemente<TServiceZV, IServiceTests> {
    ZV_CLASSE(TServiceTests, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    // AResult: a cause was found; ATableauCoursRepares: the courses found faulty that still exist.
    void VerifierBase(TypeGenreVerification AGenreVerification, TCardinalDynArray& ATableauCoursRepares,
                      bool& AResult) override;

protected:
    void RecenserProxies() override;
};

// Gives the base's local proxies the tests service (a step of the service layer's).
void RecenserServiceTests(TListeProxiesServicesInvocables* AProxies, TBaseXiZV* ABaseXi);

} // namespace zv
