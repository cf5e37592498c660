#include "foundation/gui/dessincanvas.h"

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>

#include <algorithm>
#include <cmath>

namespace zv {

void RectangleCanvas(QPainter& ACanvas, const QRect& ARect) {
    if (ARect.width() <= 0 || ARect.height() <= 0)
        return;
    const QPen crayon = ACanvas.pen();
    const int epaisseur = crayon.style() == Qt::NoPen ? 0 : std::max(crayon.width(), 1);
    if (ACanvas.brush().style() != Qt::NoBrush)
        ACanvas.fillRect(ARect.adjusted(epaisseur, epaisseur, -epaisseur, -epaisseur), ACanvas.brush());
    if (epaisseur > 0) {
        const QColor c = crayon.color();
        const int e = std::min({epaisseur, ARect.width(), ARect.height()});
        ACanvas.fillRect(QRect(ARect.left(), ARect.top(), ARect.width(), e), c);
        ACanvas.fillRect(QRect(ARect.left(), ARect.bottom() - e + 1, ARect.width(), e), c);
        ACanvas.fillRect(QRect(ARect.left(), ARect.top(), e, ARect.height()), c);
        ACanvas.fillRect(QRect(ARect.right() - e + 1, ARect.top(), e, ARect.height()), c);
    }
}

void EllipseCanvas(QPainter& ACanvas, const QRect& ARect) {
    if (ARect.width() <= 0 || ARect.height() <= 0)
        return;
    // A 1-pixel pen is centred on the outline: half a pixel in keeps it inside the box.
    ACanvas.drawEllipse(QRectF(ARect).adjusted(0.5, 0.5, -0.5, -0.5));
}

TypeFormatTexte FormatDessinTexte(TypeAlignementTexte AAlignement, bool AUneLigne) {
    TypeFormatTexte f;
    switch (AAlignement) {
    case TypeAlignementTexte::Droite:
    case TypeAlignementTexte::DroiteContreX:
        f = DT_RIGHT;
        break;
    case TypeAlignementTexte::Centre:
        f = DT_CENTER;
        break;
    default:
        f = DT_LEFT;
    }
    return f | (AUneLigne ? DT_SINGLELINE | DT_WORD_ELLIPSIS : DT_EXPANDTABS | DT_WORDBREAK | DT_WORD_ELLIPSIS);
}

void SauverEtatCanvas(const QPainter& ACanvas, TypeEtatCanvas& AEtat) {
    AEtat.FCouleurCrayon = ACanvas.pen().color();
    AEtat.FStyleCrayon = ACanvas.pen().style();
    AEtat.FCouleurPinceau = ACanvas.brush().color();
    AEtat.FStylePinceau = ACanvas.brush().style();
}

void RestaurerEtatCanvas(QPainter& ACanvas, const TypeEtatCanvas& AEtat) {
    QPen crayon = ACanvas.pen();
    crayon.setColor(AEtat.FCouleurCrayon);
    crayon.setStyle(AEtat.FStyleCrayon);
    ACanvas.setPen(crayon);
    ACanvas.setBrush(QBrush(AEtat.FCouleurPinceau, AEtat.FStylePinceau));
}

void TailleTexteM(const QPainter& ACanvas, QSize& ATaille) {
    const QFontMetrics mesure(ACanvas.font());
    ATaille = QSize(mesure.horizontalAdvance(QStringLiteral("M")), mesure.height());
}

void MesurerTexte(QPainter& ACanvas, int32_t X, int32_t Y, QRect& ARect, bool AUneLigne, TFontStyles AStyle,
                  TypeAlignementTexte AAlignement, const QString& ATexte, int32_t ALargeur) {
    QFont police = ACanvas.font();
    police.setBold(AStyle.testFlag(TFontStyle::fsBold));
    police.setItalic(AStyle.testFlag(TFontStyle::fsItalic));
    police.setUnderline(AStyle.testFlag(TFontStyle::fsUnderline));
    police.setStrikeOut(AStyle.testFlag(TFontStyle::fsStrikeOut));
    ACanvas.setFont(police);

    // An italic text leans past its advance: a blank keeps its last letter inside.
    const QString texte = AStyle.testFlag(TFontStyle::fsItalic) ? ATexte + u' ' : ATexte;
    int32_t largeur = ALargeur;
    if (largeur <= 0) {
        const QFontMetrics mesure(police);
        largeur = 0;
        const QStringList lignes = QString(texte).replace(u'\r', u'\n').split(u'\n');
        for (const QString& l : lignes)
            largeur = std::max(largeur, int32_t(mesure.horizontalAdvance(l)));
    }
    QSize m;
    TailleTexteM(ACanvas, m);
    ARect = QRect(X, Y, largeur, m.height());
    DessinerTexteFormate(ACanvas, texte, ARect, FormatDessinTexte(AAlignement, AUneLigne) | DT_CALCRECT);
}

void DessinerTexte(QPainter& ACanvas, int32_t X, int32_t Y, QRect& ARect, bool AUneLigne, TFontStyles AStyle,
                   TypeAlignementTexte AAlignement, const QString& ATexte, int32_t AHauteurMax, int32_t ALargeurMax) {
    QRect mesure;
    MesurerTexte(ACanvas, X, Y, mesure, AUneLigne, AStyle, AAlignement, ATexte, ALargeurMax);
    const int32_t largeur = ALargeurMax <= 0 || ALargeurMax > mesure.width() ? mesure.width() : ALargeurMax;
    const int32_t hauteur = AHauteurMax <= 0 || AHauteurMax > mesure.height() ? mesure.height() : AHauteurMax;
    ARect = AAlignement == TypeAlignementTexte::DroiteContreX ? QRect(X - largeur, Y, largeur, hauteur)
                                                             : QRect(X, Y, largeur, hauteur);
    QString texte = ATexte;
    if (AUneLigne) {
        const auto fin = std::find_if(texte.cbegin(), texte.cend(), [](QChar c) { return c == u'\r' || c == u'\n'; });
        texte.truncate(fin - texte.cbegin());
    }
    QRect boite = ARect;
    DessinerTexteFormate(ACanvas, texte, boite, FormatDessinTexte(AAlignement, AUneLigne));
}

void DessinerTexteDansRect(QPainter& ACanvas, int32_t X, int32_t Y, QRect& ARect, bool AUneLigne, TFontStyles AStyle,
                           TypeAlignementTexte AAlignement, const QString& ATexte, int32_t ALargeurMax) {
    DessinerTexte(ACanvas, X, Y, ARect, AUneLigne, AStyle, AAlignement, ATexte, 0, ALargeurMax);
}

void DessinerForme(QPainter& ACanvas, int32_t X, int32_t Y, QRect& ARect, const QColor& ACouleurFond,
                   const QColor& ACouleurTrait, TypeFormeCanvas AForme, int32_t AHauteur, int32_t ALargeur) {
    QPen crayon = ACanvas.pen();
    crayon.setColor(ACouleurTrait);
    crayon.setStyle(Qt::SolidLine);
    ACanvas.setPen(crayon);
    ACanvas.setBrush(QBrush(ACouleurFond, Qt::SolidPattern));
    ARect = QRect(X, Y, ALargeur, AHauteur);
    if (AForme)
        AForme(ACanvas, ARect);
}

void DessinerSymbole(QPainter& ACanvas, int32_t X, int32_t Y, QRect& ARect, const QColor& ACouleurFond,
                     const QColor& ACouleurTrait, TypeGenreSymbole AGenre, int32_t ATaille) {
    TypeEtatCanvas etat;
    SauverEtatCanvas(ACanvas, etat);
    switch (AGenre) {
    case TypeGenreSymbole::Carre:
        DessinerForme(ACanvas, X, Y, ARect, ACouleurFond, ACouleurTrait, RectangleCanvas, ATaille, ATaille);
        break;
    case TypeGenreSymbole::Cercle:
        DessinerForme(ACanvas, X, Y, ARect, ACouleurFond, ACouleurTrait, EllipseCanvas, ATaille, ATaille);
        break;
    case TypeGenreSymbole::Barre:
        DessinerForme(ACanvas, X, Y, ARect, ACouleurFond, ACouleurTrait, RectangleCanvas, 2, ATaille);
        break;
    case TypeGenreSymbole::Ligne:
        DessinerForme(ACanvas, X, Y, ARect, ACouleurTrait, ACouleurTrait, RectangleCanvas, 1, ATaille);
        break;
    case TypeGenreSymbole::Fleche: {
        const int32_t s = ATaille % 2 == 0 ? ATaille + 1 : ATaille;
        const int32_t h = s / 2, t = s / 3;
        QPen crayon = ACanvas.pen();
        crayon.setColor(ACouleurTrait);
        crayon.setStyle(Qt::SolidLine);
        ACanvas.setPen(crayon);
        ACanvas.setBrush(QBrush(ACouleurFond, Qt::SolidPattern));
        const QPolygon fleche({QPoint(X, Y + t), QPoint(X + h, Y + t), QPoint(X + h, Y),
                               QPoint(X + s, Y + h + 1), QPoint(X + h, Y + s + 1),
                               QPoint(X + h, Y + s - t + 1), QPoint(X, Y + s - t + 1)});
        ACanvas.drawPolygon(fleche);
        ARect = QRect(X, Y, s, s);
        break;
    }
    default:
        ARect = QRect();
    }
    RestaurerEtatCanvas(ACanvas, etat);
}

void DessinerGraphique(QPainter& ACanvas, const QRect& ARect, const QImage* AGraphique, QRect& ARectDessin,
                       TypeAlignementGraphique AAlignementVertical, TypeAlignementGraphique AAlignementHorizontal) {
    ARectDessin = QRect();
    if (!AGraphique || AGraphique->isNull() || AGraphique->width() < 1 || AGraphique->height() < 1
        || ARect.width() < 1 || ARect.height() < 1)
        return;
    const int32_t largeurImage = AGraphique->width(), hauteurImage = AGraphique->height();
    const int32_t W = ARect.width(), H = ARect.height();
    int32_t w = largeurImage, h = hauteurImage;
    // Rounded to the nearest, halves to even.
    if (w > W) {
        w = W;
        h = int32_t(std::nearbyint(double(hauteurImage) * W / largeurImage));
    }
    if (h > H) {
        h = H;
        w = int32_t(std::nearbyint(double(largeurImage) * H / hauteurImage));
    }
    auto placer = [](TypeAlignementGraphique AAlignement, int32_t ADebut, int32_t ATotal, int32_t ATaille,
                     int32_t& APosition, int32_t& ALongueur) {
        switch (AAlignement) {
        case TypeAlignementGraphique::Fin:
            APosition = ADebut + ATotal - ATaille;
            ALongueur = ATaille;
            break;
        case TypeAlignementGraphique::Centre: {
            // The same margin on each side: one pixel more than the picture when the rest is odd.
            const int32_t marge = (ATotal - ATaille) / 2;
            APosition = ADebut + marge;
            ALongueur = ATotal - 2 * marge;
            break;
        }
        default:
            APosition = ADebut;
            ALongueur = ATaille;
        }
    };
    int32_t x, y, largeur, hauteur;
    placer(AAlignementHorizontal, ARect.left(), W, w, x, largeur);
    placer(AAlignementVertical, ARect.top(), H, h, y, hauteur);
    ARectDessin = QRect(x, y, largeur, hauteur);
    if (largeur >= largeurImage && hauteur >= hauteurImage)
        ACanvas.drawImage(QPoint(x, y), *AGraphique);
    else
        ACanvas.drawImage(ARectDessin, *AGraphique);
}

} // namespace zv
