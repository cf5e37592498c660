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

TFont PoliceControleParDefaut() {
    TFont police;
    police.SetName(QStringLiteral("Arial"));
    police.SetSize(8);
    police.SetStyle({});
    police.SetColor(clBlack);
    return police;
}

void ReprendrePoliceSkin(TFont& APolice, const TFont& ASkin) {
    if (APolice.GetName() != ASkin.GetName())
        APolice.SetName(ASkin.GetName());
    if (APolice.GetSize() != ASkin.GetSize())
        APolice.SetSize(ASkin.GetSize());
    if (APolice.GetColor() != ASkin.GetColor())
        APolice.SetColor(ASkin.GetColor());
    if (APolice.GetStyle() != ASkin.GetStyle())
        APolice.SetStyle(ASkin.GetStyle());
}

} // namespace zv
