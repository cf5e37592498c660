#pragma once
// Text drawing in a rectangle with the flags of the original platform's text drawing routine
// (same values), over QPainter.

#include <cstdint>

class QPainter;
class QRect;
class QString;

namespace zv {

using TypeFormatTexte = uint32_t;

constexpr TypeFormatTexte DT_LEFT = 0x0;
constexpr TypeFormatTexte DT_CENTER = 0x1;
constexpr TypeFormatTexte DT_RIGHT = 0x2;
constexpr TypeFormatTexte DT_VCENTER = 0x4;     // single line only
constexpr TypeFormatTexte DT_BOTTOM = 0x8;      // single line only
constexpr TypeFormatTexte DT_WORDBREAK = 0x10;
constexpr TypeFormatTexte DT_SINGLELINE = 0x20;
constexpr TypeFormatTexte DT_EXPANDTABS = 0x40; // tab stops every 8 characters
constexpr TypeFormatTexte DT_CALCRECT = 0x400;
constexpr TypeFormatTexte DT_NOPREFIX = 0x800; // "&" is always drawn as itself
constexpr TypeFormatTexte DT_WORD_ELLIPSIS = 0x40000;

// Draws ATexte in ARect with the painter's font, the pen's colour for the text and, unless the
// brush is Qt::NoBrush, the brush's colour behind each line; nothing is drawn outside ARect.
// Lines break at line feeds (not with DT_SINGLELINE) and, with DT_WORDBREAK, between words to fit
// the width; with DT_WORD_ELLIPSIS a line too wide ends with "…".
// With DT_CALCRECT nothing is drawn: ARect keeps its top-left corner and takes the size the text
// needs (the widest line, and every line's height).
// Answers the height of the text. The painter's state is left as it was.
int32_t DessinerTexteFormate(QPainter& ACanvas, const QString& ATexte, QRect& ARect, TypeFormatTexte AFormat);

} // namespace zv
