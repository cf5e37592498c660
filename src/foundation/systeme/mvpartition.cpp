#include "foundation/systeme/mvpartition.h"

#include "platform/volumes.h"

namespace zv {

uint32_t TMVPartition::GetVolumeInformation(const QString& APartionName) {
    if (APartionName.isEmpty() || !EstVolumeLocal(APartionName))
        return 0;
    return NumeroSerieVolume(APartionName);
}

bool TMVPartition::EstDisqueDistant(const QString& APartionName) {
    return !APartionName.isEmpty() && !EstVolumeLocal(APartionName);
}

} // namespace zv
