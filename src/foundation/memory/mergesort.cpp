#include "foundation/memory/mergesort.h"

#include "foundation/errors/exception.h"

namespace zv {

void VerifierIntervalle(int64_t ALongueur, int32_t ADe, int32_t AVers) {
    if (ADe > AVers)
        throw Exception(QStringLiteral("fromIndex > toIndex"));
    if (ADe < 0)
        throw Exception(QStringLiteral("fromIndex < 0"));
    if (AVers > ALongueur)
        throw Exception(QStringLiteral("toIndex > arrayLen"));
}

int32_t LongueurRunMinimale(int32_t ANombre) {
    int32_t r = 0;
    while (ANombre >= 32) {
        r |= ANombre & 1;
        ANombre >>= 1;
    }
    return ANombre + r;
}

namespace detail {
void LeverComparaisonIncoherente() {
    throw Exception(QStringLiteral("Comparison method violates its general contract!"));
}
} // namespace detail

} // namespace zv
