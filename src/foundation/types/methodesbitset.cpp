#include "foundation/types/methodesbitset.h"

#include "foundation/errors/exception.h"

namespace zv {

void TMethodesBitSet::IncludeBit(uint16_t ABit, std::span<BitSet> AEnsemble) {
    const size_t mot = ABit / 32u;
    if (mot >= AEnsemble.size())
        throw ERangeError(QStringLiteral("Erreur de vérification d'étendue"));
    AEnsemble[mot] |= BitSet(1) << (ABit % 32u);
}

bool TMethodesBitSet::BitIsIncluded(uint16_t ABit, std::span<const BitSet> AEnsemble) noexcept {
    const size_t mot = ABit / 32u;
    return mot < AEnsemble.size() && (AEnsemble[mot] >> (ABit % 32u) & 1u) != 0;
}

} // namespace zv
