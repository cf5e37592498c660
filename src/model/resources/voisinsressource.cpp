#include "model/resources/voisinsressource.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zv {

double CoefficientDeStatut(const TypeQuotitesStatut& AStatut) {
    if (AStatut.T1 <= 0)
        return 0;
    return double(int64_t(AStatut.Quotite) - AStatut.T1 - AStatut.T3 - AStatut.T2Forfait) / AStatut.T1;
}

int32_t T2DeT1(const TypeQuotitesStatut& AStatut, int32_t ADuree) {
    // The default rounding mode rounds halves to even.
    const double t2 = std::nearbyint(CoefficientDeStatut(AStatut) * ADuree);
    return int32_t(std::clamp(t2, double(INT32_MIN), double(INT32_MAX)));
}

} // namespace zv
