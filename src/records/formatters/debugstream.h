#pragma once
// TDebugStream: texts gathered for the inspection blocks, each written as a 32-bit length followed
// by its UTF-8 bytes. A block is the marker $DEADBEEF, the length of the entries, then the entries
// (all little-endian).

#include "foundation/serialisation/flux.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>

namespace zv {

// An inspection block; null when none could be made.
using TBlocDebug = QByteArray;

class TDebugStream : public TMemoryStream {
    ZV_CLASSE(TDebugStream, TMemoryStream)
public:
    static constexpr uint32_t Marqueur = 0xDEADBEEFu;

    // One entry; an empty text is a zero length and no byte.
    void AjouterChaine(const QString& AChaine);
    // The entries written so far, as a block.
    TBlocDebug Bloc() const;
};

} // namespace zv
