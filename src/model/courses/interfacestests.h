#pragma once
// The tests service's interface: the consistency check of a whole base run from outside.
// VerifierBase runs the check in the given mode and answers whether a fault was found, with the
// collected courses that still exist; it needs an administrator of the base's data server.

#include "foundation/arrays/dynarray.h"
#include "foundation/invocation/serviceinvocable.h"

#include <cstdint>

namespace zv {

// AvecReparation: repair and report every fault; AvecExtraction: report every fault, repair
// nothing; AvecArret: stop at the first fault, repair nothing.
enum class TypeGenreVerification : uint8_t { AvecReparation, AvecExtraction, AvecArret };
ZV_ENUMERATION_NOMS(TypeGenreVerification, AvecReparation, AvecExtraction, AvecArret)

class IServiceTests : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{4E61E2BC-F3EF-4C46-87E9-9D8B879C024E}");
    virtual void VerifierBase(TypeGenreVerification AGenreVerification, TCardinalDynArray& ATableauCoursRepares,
                              bool& AResult) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceTests,
    ZV_METHODE(VerifierBase, "AGenreVerification", Sortant("ATableauCoursRepares"), Sortant("AResult")))

class TRelaisServiceTests : public TRelaisServiceInvocable<IServiceTests> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void VerifierBase(TypeGenreVerification AGenreVerification, TCardinalDynArray& ATableauCoursRepares,
                      bool& AResult) override {
        Relayer<0>(AGenreVerification, ATableauCoursRepares, AResult);
    }
};

// Declares the interface invocable with its relay (InitialiserModele calls it).
void DeclarerServiceTests();

} // namespace zv
