#include "foundation/gui/formattexte.h"

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>

namespace zv {

namespace {

QString DevelopperTabulations(const QString& ALigne) {
    QString r;
    for (QChar c : ALigne) {
        if (c == u'\t')
            r += QString(8 - r.size() % 8, u' ');
        else
            r += c;
    }
    return r;
}

// Greedy breaking between words; a word wider than the width stays alone on its line.
QStringList Couper(const QString& ALigne, int ALargeur, const QFontMetrics& AMesure) {
    QStringList lignes;
    QString courante;
    const QStringList mots = ALigne.split(u' ');
    for (const QString& mot : mots) {
        const QString essai = courante.isEmpty() ? mot : courante + u' ' + mot;
        if (!courante.isEmpty() && AMesure.horizontalAdvance(essai) > ALargeur) {
            lignes.append(courante);
            courante = mot;
        } else {
            courante = essai;
        }
    }
    lignes.append(courante);
    return lignes;
}

QStringList Lignes(const QString& ATexte, const QRect& ARect, TypeFormatTexte AFormat, const QFontMetrics& AMesure) {
    QString texte = ATexte;
    if (AFormat & DT_SINGLELINE) {
        texte.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        texte.replace(u'\r', u' ');
        texte.replace(u'\n', u' ');
        if (AFormat & DT_EXPANDTABS)
            texte = DevelopperTabulations(texte);
        return {texte};
    }
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texte.replace(u'\r', u'\n');
    QStringList lignes;
    for (QString ligne : texte.split(u'\n')) {
        if (AFormat & DT_EXPANDTABS)
            ligne = DevelopperTabulations(ligne);
        if (AFormat & DT_WORDBREAK)
            lignes += Couper(ligne, ARect.width(), AMesure);
        else
            lignes.append(ligne);
    }
    return lignes;
}

} // namespace

int32_t DessinerTexteFormate(QPainter& ACanvas, const QString& ATexte, QRect& ARect, TypeFormatTexte AFormat) {
    const QFontMetrics mesure(ACanvas.font());
    const QStringList lignes = Lignes(ATexte, ARect, AFormat, mesure);
    const int hauteurLigne = mesure.height();
    const int hauteur = hauteurLigne * int(lignes.size());

    if (AFormat & DT_CALCRECT) {
        int largeur = 0;
        for (const QString& l : lignes)
            largeur = std::max(largeur, mesure.horizontalAdvance(l));
        ARect.setSize(QSize(largeur, hauteur));
        return hauteur;
    }

    ACanvas.save();
    ACanvas.setClipRect(ARect, Qt::IntersectClip);
    const QColor fond = ACanvas.brush().color();
    const bool opaque = ACanvas.brush().style() != Qt::NoBrush;
    int y = ARect.top();
    if (AFormat & DT_SINGLELINE) {
        if (AFormat & DT_BOTTOM)
            y = ARect.top() + ARect.height() - hauteurLigne;
        else if (AFormat & DT_VCENTER)
            y = ARect.top() + (ARect.height() - hauteurLigne) / 2;
    }
    for (QString ligne : lignes) {
        int largeur = mesure.horizontalAdvance(ligne);
        if ((AFormat & DT_WORD_ELLIPSIS) && largeur > ARect.width()) {
            ligne = mesure.elidedText(ligne, Qt::ElideRight, ARect.width());
            largeur = mesure.horizontalAdvance(ligne);
        }
        int x = ARect.left();
        if (AFormat & DT_RIGHT)
            x = ARect.left() + ARect.width() - largeur;
        else if (AFormat & DT_CENTER)
            x = ARect.left() + (ARect.width() - largeur) / 2;
        if (opaque)
            ACanvas.fillRect(QRect(x, y, largeur, hauteurLigne), fond);
        ACanvas.drawText(QPoint(x, y + mesure.ascent()), ligne);
        y += hauteurLigne;
    }
    ACanvas.restore();
    return hauteur;
}

} // namespace zv
