#pragma once
// A font as the skins hand it to controls: a face, a size in points, styles and a colour.

#include "foundation/gui/dessincanvas.h"
#include "ui/skins/couleurs.h"

#include <QtGui/QFont>

namespace zv {

class TFont {
public:
    // The platform's default font: Tahoma, 8 points, regular, the window text colour.
    TFont();

    QString GetName() const { return FFont.family(); }
    void SetName(const QString& AName) { FFont.setFamily(AName); }
    int32_t GetSize() const { return FFont.pointSize(); }
    void SetSize(int32_t ASize) { FFont.setPointSize(ASize); }
    TFontStyles GetStyle() const;
    void SetStyle(TFontStyles AStyle);
    TColor GetColor() const noexcept { return FColor; }
    void SetColor(TColor AColor) noexcept { FColor = AColor; }

    void Assign(const TFont& ASource) { *this = ASource; }
    // The face, size and styles.
    const QFont& Police() const noexcept { return FFont; }

private:
    QFont FFont;
    TColor FColor = clWindowText;
};

// Arial 8 in black: the check boxes' and group boxes' font before a skin gives one.
TFont PoliceControleParDefaut();
// Takes the skin's font into APolice, each part only where it differs.
void ReprendrePoliceSkin(TFont& APolice, const TFont& ASkin);

} // namespace zv
