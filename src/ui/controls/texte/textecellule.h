#pragma once
// Writing texts in list cells and rectangles (with margins, centred with an embossed look when
// disabled, rotated), and hatching a rectangle with alternating diagonal lines. The canvas is the
// painter; its brush fills, its pen writes; flags are the text-format flags of formattexte.h.

#include "foundation/gui/formattexte.h"
#include "ui/skins/couleurs.h"

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QFont>

#include <cstdint>

class QPainter;

namespace zv {

// Fills ARect with the brush, then EcrireTexteCellule.
void DessinerTexteCellule(QPainter& ACanvas, const QRect& ARect, int AMargeHorizontale, int AMargeHaut,
                          const QString& ATexte, uint16_t AFlags);
// The rectangle less the margins (left and right, top), then EcrireTexteRectangle.
void EcrireTexteCellule(QPainter& ACanvas, const QRect& ARect, int AMargeHorizontale, int AMargeHaut,
                        const QString& ATexte, uint32_t AFlags);
// A centred text wider than the rectangle is written left-aligned 3 pixels inside (still centred
// with word breaks); one line unless DT_WORDBREAK; "&" always as itself; transparent background.
void EcrireTexteRectangle(QPainter& ACanvas, const QRect& ARect, const QString& ATexte, uint32_t AFlags);
// Fills ARect, then writes the text word-wrapped and centred both ways; disabled, embossed.
void DessinerTexteCentreRelief(QPainter& ACanvas, const QRect& ARect, const QString& ATexte, bool AEnabled);
// The font turned by AAngle degrees (counter-clockwise), as a font and its angle.
struct TPoliceInclinee {
    QFont Police;
    int Angle = 0;
};
TPoliceInclinee CreerPoliceInclinee(const QFont& AFont, int AAngle);
// At most 255 characters written from (left + ADx, bottom − ADy), turned by AAngle, clipped to ARect.
void EcrireTexteIncline(QPainter& ACanvas, const QRect& ARect, int ADx, int ADy, int AAngle, const QString& ATexte);
// Parallel lines rising from bottom left to top right every APas pixels, alternately in the two
// colours, starting with the pen's colour.
void DessinerHachuresDiagonales(QPainter& ACanvas, const QRect& ARect, int APas, TColor ACouleur1, TColor ACouleur2);

} // namespace zv
