#pragma once
// How stock widgets take the skin: one style over Fusion for the whole program, and a palette made
// from a colour set's eight shades, set on a skinned widget and inherited by the widgets inside it.

#include "ui/skins/jeuxcouleurs.h"

#include <QtGui/QColor>
#include <QtGui/QPalette>
#include <QtWidgets/QProxyStyle>

namespace zv {

QColor VersQColor(TColor AColor);
TColor DepuisQColor(const QColor& AColor);

// The palette of a colour set: window and buttons in the light shades, frames in the middle ones,
// selection in the dark one, texts black (white on the selection).
QPalette PaletteJeuCouleurs(const TJeuxCouleurs& AJeu);

// Fusion, with the default colour set's palette and the hatched square of a check box in its third
// state.
class TStyleSkin : public QProxyStyle {
public:
    TStyleSkin();
    QPalette standardPalette() const override;
    void drawPrimitive(PrimitiveElement AElement, const QStyleOption* AOption, QPainter* APainter,
                       const QWidget* AWidget = nullptr) const override;
    // A line edit's password character is its ProprieteCaractereMotDePasse when it has one.
    int styleHint(StyleHint AHint, const QStyleOption* AOption = nullptr, const QWidget* AWidget = nullptr,
                  QStyleHintReturn* AReturnData = nullptr) const override;
};

// The dynamic property of a line edit giving the character its password is shown with.
inline constexpr const char* ProprieteCaractereMotDePasse = "CaractereMotDePasse";

// Makes TStyleSkin the application's style (the application takes it over).
void InstallerStyleSkin();

} // namespace zv
