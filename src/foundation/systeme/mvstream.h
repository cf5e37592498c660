#pragma once
// Reading from a stream a block whose size is checked.

#include "foundation/core/classefinalisable.h"

#include <cstdint>

namespace zv {

class TStream;
struct TTypeInfo;

class TMVStream : public TClasseNonInstanciable {
public:
    // Reads one block: a 4-byte little-endian length L, then L bytes. When L equals ATaille the
    // bytes go into ABuffer; otherwise they are skipped and the result is false. With ATypeInfo,
    // the result is also false when ABuffer does not hold a valid value of that type: an
    // enumeration must hold one of its values, a set only members of its range; other types are
    // always valid. A block longer than what the stream holds raises EReadError ("Erreur de
    // lecture du flux"), like any read past the end.
    static bool LireDansStream(TStream* AStream, void* ABuffer, int32_t ATaille, const TTypeInfo* ATypeInfo = nullptr);
};

} // namespace zv
