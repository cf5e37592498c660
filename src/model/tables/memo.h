#pragma once
// How lists and documents show a memo field of several lines.

#include <QtCore/QString>

#include <cstdint>

namespace zv {

// AMode 0 keeps the text; 1 puts ASeparateur in place of every line break; 2 keeps what comes
// before the first line break and sets ACoupe when there is one; 3 keeps line ALigne (from 0),
// empty beyond the last. Line breaks are CR LF, LF or CR.
QString ExtraireMemo(const QString& AMemo, uint8_t AMode, const QString& ASeparateur, int32_t ALigne, bool& ACoupe);

} // namespace zv
