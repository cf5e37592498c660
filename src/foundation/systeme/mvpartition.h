#pragma once
// Volumes holding the program's paths.

#include "foundation/core/classefinalisable.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

class TMVPartition : public TClasseNonInstanciable {
public:
    // The serial number of the volume holding APartionName when it is a local disk (the first 32
    // bits of its file system's UUID, platform/volumes.h); 0 for an empty name, a network volume,
    // a path that does not exist or a volume without UUID.
    static uint32_t GetVolumeInformation(const QString& APartionName);
    // False for an empty name; otherwise true for anything but a local disk (a network volume, or
    // a path that does not exist).
    static bool EstDisqueDistant(const QString& APartionName);
};

} // namespace zv
