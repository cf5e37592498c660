#pragma once
// Pronounceable pseudo-words for generated test data.

#include "foundation/core/classefinalisable.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

class TRandomMot : public TClasseNonInstanciable {
public:
    // A word of at most ALongueurMax characters when ALongueurMax > 0 (one letter for 1), built
    // to a target length drawn around 9.6 that stays below ALongueurMax (when above 1) and above
    // ALongueurMin (when not 0). Raises ERangeError when no target length meets both bounds.
    static QString GetMot(int32_t ALongueurMax, int32_t ALongueurMin);
};

} // namespace zv
