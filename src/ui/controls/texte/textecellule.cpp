#include "ui/controls/texte/textecellule.h"

#include "ui/skins/styleskin.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

namespace zv {

namespace {

// The Windows rectangle (right and bottom exclusive) of a QRect, and back.
struct TRectW {
    int L, T, R, B;
};
TRectW VersW(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
QRect DeW(const TRectW& r) { return QRect(r.L, r.T, r.R - r.L, r.B - r.T); }

} // namespace

void DessinerTexteCellule(QPainter& ACanvas, const QRect& ARect, int AMargeHorizontale, int AMargeHaut,
                          const QString& ATexte, uint16_t AFlags) {
    ACanvas.fillRect(ARect, ACanvas.brush());
    EcrireTexteCellule(ACanvas, ARect, AMargeHorizontale, AMargeHaut, ATexte, AFlags);
}

void EcrireTexteCellule(QPainter& ACanvas, const QRect& ARect, int AMargeHorizontale, int AMargeHaut,
                        const QString& ATexte, uint32_t AFlags) {
    TRectW r = VersW(ARect);
    r.L += AMargeHorizontale;
    r.T += AMargeHaut;
    r.R -= AMargeHorizontale;
    EcrireTexteRectangle(ACanvas, DeW(r), ATexte, AFlags);
}

void EcrireTexteRectangle(QPainter& ACanvas, const QRect& ARect, const QString& ATexte, uint32_t AFlags) {
    const QBrush brosse = ACanvas.brush();
    ACanvas.setBrush(Qt::NoBrush);
    TRectW r = VersW(ARect);
    if ((AFlags & DT_CENTER) && r.R - r.L + 1 < ACanvas.fontMetrics().horizontalAdvance(ATexte) + 4) {
        r.L += 3;
        r.R -= 3;
        if (!(AFlags & DT_WORDBREAK))
            AFlags &= ~DT_CENTER;
    }
    AFlags |= DT_NOPREFIX;
    if (!(AFlags & DT_WORDBREAK))
        AFlags |= DT_SINGLELINE;
    QRect q = DeW(r);
    DessinerTexteFormate(ACanvas, ATexte, q, AFlags);
    ACanvas.setBrush(brosse);
}

void DessinerTexteCentreRelief(QPainter& ACanvas, const QRect& ARect, const QString& ATexte, bool AEnabled) {
    ACanvas.fillRect(ARect, ACanvas.brush());
    if (ATexte.isEmpty())
        return;
    QRect mesure(ARect.left(), ARect.top(), ARect.width(), ARect.height());
    DessinerTexteFormate(ACanvas, ATexte, mesure, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
    const int c = ARect.width() - mesure.width() - 4;
    const int v = ARect.height() - mesure.height();
    const int e = AEnabled ? 1 : 0;
    TRectW r = VersW(ARect);
    if (c > 0) {
        r.L += (c - e) / 2;
        r.R -= (c - e) / 2;
    }
    if (v > 0) {
        r.T += (v - e) / 2;
        r.B -= (v - e) / 2;
    }
    const QBrush brosse = ACanvas.brush();
    const QPen plume = ACanvas.pen();
    ACanvas.setBrush(Qt::NoBrush);
    QRect q = DeW(r);
    if (AEnabled) {
        DessinerTexteFormate(ACanvas, ATexte, q, DT_CENTER | DT_WORDBREAK);
    } else {
        QRect decale = q.translated(1, 1);
        ACanvas.setPen(VersQColor(clBtnHighlight));
        DessinerTexteFormate(ACanvas, ATexte, decale, DT_CENTER | DT_WORDBREAK);
        ACanvas.setPen(VersQColor(clBtnShadow));
        DessinerTexteFormate(ACanvas, ATexte, q, DT_CENTER | DT_WORDBREAK);
    }
    ACanvas.setPen(plume);
    ACanvas.setBrush(brosse);
}

TPoliceInclinee CreerPoliceInclinee(const QFont& AFont, int AAngle) {
    TPoliceInclinee p;
    p.Police = AFont;
    p.Police.setWeight(AFont.bold() ? QFont::Bold : QFont::Normal);
    p.Angle = AAngle;
    return p;
}

void EcrireTexteIncline(QPainter& ACanvas, const QRect& ARect, int ADx, int ADy, int AAngle, const QString& ATexte) {
    const TPoliceInclinee police = CreerPoliceInclinee(ACanvas.font(), AAngle);
    ACanvas.save();
    ACanvas.setBrush(Qt::NoBrush);
    ACanvas.setClipRect(ARect);
    ACanvas.setFont(police.Police);
    ACanvas.translate(ARect.left() + ADx, ARect.top() + ARect.height() - ADy);
    ACanvas.rotate(-police.Angle);
    // The reference point is the text's top-left corner.
    ACanvas.drawText(QPoint(0, ACanvas.fontMetrics().ascent()), ATexte.left(255));
    ACanvas.restore();
}

void DessinerHachuresDiagonales(QPainter& ACanvas, const QRect& ARect, int APas, TColor ACouleur1, TColor ACouleur2) {
    if (APas <= 0)
        return;
    const TRectW r = VersW(ARect);
    const int H = r.B - r.T;
    const QColor c1 = VersQColor(ACouleur1);
    const QColor c2 = VersQColor(ACouleur2);
    QPen plume = ACanvas.pen();
    for (int x = r.L; x < r.R + H; x += APas) {
        const QPoint debut = x <= r.R ? QPoint(x - 1, r.T) : QPoint(r.R - 1, r.T + x - r.R);
        const QPoint fin = x <= r.L + H ? QPoint(r.L - 1, r.T + x - r.L) : QPoint(x - H - 1, r.B);
        ACanvas.setPen(plume);
        ACanvas.drawLine(debut, fin);
        plume.setColor(plume.color() == c2 ? c1 : c2);
    }
    ACanvas.setPen(plume);
}

} // namespace zv
