#include "ui/skins/police.h"

namespace zv {

TFont::TFont() : FFont(QStringLiteral("Tahoma"), 8) {}

TFontStyles TFont::GetStyle() const {
    TFontStyles s;
    if (FFont.bold())
        s |= TFontStyle::fsBold;
    if (FFont.italic())
        s |= TFontStyle::fsItalic;
    if (FFont.underline())
        s |= TFontStyle::fsUnderline;
    if (FFont.strikeOut())
        s |= TFontStyle::fsStrikeOut;
    return s;
}

void TFont::SetStyle(TFontStyles AStyle) {
    FFont.setBold(AStyle.testFlag(TFontStyle::fsBold));
    FFont.setItalic(AStyle.testFlag(TFontStyle::fsItalic));
    FFont.setUnderline(AStyle.testFlag(TFontStyle::fsUnderline));
    FFont.setStrikeOut(AStyle.testFlag(TFontStyle::fsStrikeOut));
}

} // namespace zv
