#pragma once
// Small drawing and text operations of the controls that draw themselves: measuring a text in a
// font, a control's rectangle on the screen, the parent's background behind a control, gradients,
// a diagonal hatch, a string in a rectangle, doubled ampersands, and a text cut to a width.

#include "foundation/gui/formattexte.h"
#include "ui/skins/couleurs.h"

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QString>

#include <cstdint>

class QPainter;
class QWidget;

namespace zv {

class TBitmap;
class TFont;

class TMVRetaillageObjet {
public:
    TMVRetaillageObjet() = delete;
    // ATexte's width (height) in AFont at the screen's resolution.
    static int32_t LargeurTexteSelonPolice(const TFont& AFont, const QString& ATexte);
    static int32_t HauteurTexteSelonPolice(const TFont& AFont, const QString& ATexte);
};

// The control's rectangle in screen coordinates; its bounds rectangle when it has no parent.
void RectangleEcranControle(const QWidget* AControl, QRect& ARect);

class TMVDessinerObjet {
public:
    TMVDessinerObjet() = delete;

    // Paints, behind AControl, what its parent shows there: the parent's background, and with
    // APaint the parent's own painting (not its other children). Nothing without a parent.
    static void DoTrans(QPainter& ACanvas, const QWidget* AControl, bool APaint);

    // A gradient through AColors (at least two, plain RGB), evenly spaced, left to right
    // (AHorizontal) or top to bottom. Only ARect's size counts: the gradient starts at the
    // canvas's origin (0, 0).
    static void DrawGradient(QPainter& ACanvas, const QRect& ARect, bool AHorizontal, const QList<TColor>& AColors);

    // A diagonal hatch in ARect (at non-negative coordinates): on each row, painted runs of
    // AEspacement pixels separated by gaps of AEpaisseur pixels, shifted one pixel right per row.
    static void DessinerHachures(TBitmap& ABitmap, const QRect& ARect, int32_t AEspacement, int32_t AEpaisseur,
                                 TColor ACouleur);
};

class TMVEcrireTexte {
public:
    TMVEcrireTexte() = delete;

    // Draws AText in ARect with AFormat (DT_ flags), on a transparent background, one line unless
    // DT_WORDBREAK, ampersands shown as they are. A centred text wider than the rectangle is drawn
    // left-aligned 3 pixels inside.
    static void AfficherChaineDansCanvas(QPainter& ACanvas, const QRect& ARect, const QString& AText,
                                         TypeFormatTexte AFormat);
    static QString DoublerEperluette(const QString& ACaption);
    // Cuts AChaine to its longest prefix that, followed by the suffix, fits in ATaille pixels of
    // the canvas's font. False, AChaine unchanged, when it already fits or not one character fits.
    static bool Truncate(QString& AChaine, const QPainter* ACanvas, int32_t ATaille,
                         const QString& AStrAAjouterSiDepassement);
    // Fills at most ANbrLignes lines of ATaille pixels word by word; a single word too wide for its
    // line is cut with the suffix, and words left after the last line are marked by a cut word or
    // the suffix when room remains. The lines joined by spaces.
    static QString TruncateLines(const QString& AChaine, const QPainter* ACanvas, int32_t ATaille,
                                 int32_t ANbrLignes, const QString& AStrAAjouterSiDepassement);
};

} // namespace zv
