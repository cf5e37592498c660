#pragma once
// Stateless routines that draw texts, small symbols and pictures on a canvas inside a given box,
// and report the box they used. Boxes are QRects: (X, Y) to (X + width, Y + height) exclusive.

#include "foundation/gui/formattexte.h"

#include <QtCore/QFlags>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtGui/QColor>

#include <cstdint>

class QImage;
class QPainter;
class QString;

namespace zv {

struct TypeEtatCanvas {
    QColor FCouleurCrayon;
    QColor FCouleurPinceau;
    Qt::BrushStyle FStylePinceau = Qt::SolidPattern;
    Qt::PenStyle FStyleCrayon = Qt::SolidLine;
};

enum class TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)

enum class TypeAlignementTexte : uint8_t {
    Gauche = 0,
    Droite = 1,
    Centre = 2,
    DroiteContreX = 3, // right-aligned against X: the box lies to its left
};

enum class TypeGenreSymbole : uint8_t { Carre = 0, Cercle = 1, Barre = 2, Ligne = 3, Fleche = 4 };

// Placement of a picture in its box along one direction.
enum class TypeAlignementGraphique : uint8_t {
    Debut = 0, // left, or top
    Fin = 1,   // right, or bottom
    Centre = 2,
};

// The canvas's rectangle or ellipse operation: the outline with the pen inside the box, the
// inside with the brush.
using TypeFormeCanvas = void (*)(QPainter& ACanvas, const QRect& ARect);
void RectangleCanvas(QPainter& ACanvas, const QRect& ARect);
void EllipseCanvas(QPainter& ACanvas, const QRect& ARect);

// Left, right or centred; single line with word ellipsis, or expanded tabs, word breaks and word
// ellipsis.
TypeFormatTexte FormatDessinTexte(TypeAlignementTexte AAlignement, bool AUneLigne);

void SauverEtatCanvas(const QPainter& ACanvas, TypeEtatCanvas& AEtat);
void RestaurerEtatCanvas(QPainter& ACanvas, const TypeEtatCanvas& AEtat);

// The size of the text "M" in the canvas's font.
void TailleTexteM(const QPainter& ACanvas, QSize& ATaille);

// Sets the font's styles and measures ATexte from (X, Y): ALargeur wide (the text's width when 0),
// then as the text needs with word breaks; at least the height of "M".
void MesurerTexte(QPainter& ACanvas, int32_t X, int32_t Y, QRect& ARect, bool AUneLigne, TFontStyles AStyle,
                  TypeAlignementTexte AAlignement, const QString& ATexte, int32_t ALargeur);

// Draws ATexte in the box it measures, no larger than ALargeurMax x AHauteurMax (0: no maximum);
// with AUneLigne only its first line. ARect := the box.
void DessinerTexte(QPainter& ACanvas, int32_t X, int32_t Y, QRect& ARect, bool AUneLigne, TFontStyles AStyle,
                   TypeAlignementTexte AAlignement, const QString& ATexte, int32_t AHauteurMax, int32_t ALargeurMax);
void DessinerTexteDansRect(QPainter& ACanvas, int32_t X, int32_t Y, QRect& ARect, bool AUneLigne, TFontStyles AStyle,
                           TypeAlignementTexte AAlignement, const QString& ATexte, int32_t ALargeurMax);

// With a solid pen of ACouleurTrait and a solid brush of ACouleurFond (left so on the canvas),
// AForme in the box (X, Y, ALargeur, AHauteur). ARect := the box.
void DessinerForme(QPainter& ACanvas, int32_t X, int32_t Y, QRect& ARect, const QColor& ACouleurFond,
                   const QColor& ACouleurTrait, TypeFormeCanvas AForme, int32_t AHauteur, int32_t ALargeur);

// A square, circle, bar (2 high), line (1 high) or right arrow of size ATaille; the canvas's pen
// and brush are left as they were. ARect := its box, empty for an unknown kind.
void DessinerSymbole(QPainter& ACanvas, int32_t X, int32_t Y, QRect& ARect, const QColor& ACouleurFond,
                     const QColor& ACouleurTrait, TypeGenreSymbole AGenre, int32_t ATaille);

// Draws AGraphique fitted in ARect with its proportions, placed as asked; at its natural size when
// it fits, stretched otherwise. ARectDessin := the placed box, empty when nothing is drawn (no or
// empty picture, box under 1 pixel).
void DessinerGraphique(QPainter& ACanvas, const QRect& ARect, const QImage* AGraphique, QRect& ARectDessin,
                       TypeAlignementGraphique AAlignementVertical, TypeAlignementGraphique AAlignementHorizontal);

} // namespace zv
