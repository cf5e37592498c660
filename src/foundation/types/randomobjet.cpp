#include "foundation/types/randomobjet.h"

#include "foundation/errors/exception.h"

#include <QtCore/QRandomGenerator>

#include <algorithm>
#include <vector>

namespace zv {

uint32_t TRandomObjet::GetCardinal(uint32_t AMaxElement, std::span<const uint32_t> AInterdits) {
    std::vector<uint32_t> interdits;
    for (uint32_t v : AInterdits)
        if (v >= 1 && v <= AMaxElement)
            interdits.push_back(v);
    std::sort(interdits.begin(), interdits.end());
    interdits.erase(std::unique(interdits.begin(), interdits.end()), interdits.end());
    if (interdits.size() >= AMaxElement)
        throw ERangeError(QStringLiteral("Erreur de vérification d'étendue"));

    for (;;) {
        const uint32_t v = uint32_t(QRandomGenerator::global()->bounded(quint32(AMaxElement))) + 1;
        if (!std::binary_search(interdits.begin(), interdits.end(), v))
            return v;
    }
}

} // namespace zv
