#include "ui/skins/dessin.h"

#include "ui/skins/graphiques.h"
#include "ui/skins/police.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

namespace zv {

int32_t TMVRetaillageObjet::LargeurTexteSelonPolice(const TFont& AFont, const QString& ATexte) {
    if (ATexte.isEmpty())
        return 0;
    return QFontMetrics(AFont.Police()).horizontalAdvance(ATexte);
}

int32_t TMVRetaillageObjet::HauteurTexteSelonPolice(const TFont& AFont, const QString& ATexte) {
    (void)ATexte;
    return QFontMetrics(AFont.Police()).height();
}

void RectangleEcranControle(const QWidget* AControl, QRect& ARect) {
    ARect = AControl->geometry();
    if (const QWidget* parent = AControl->parentWidget())
        ARect = QRect(parent->mapToGlobal(ARect.topLeft()), ARect.size());
}

void TMVDessinerObjet::DoTrans(QPainter& ACanvas, const QWidget* AControl, bool APaint) {
    const QWidget* parent = AControl->parentWidget();
    if (!parent)
        return;
    ACanvas.save();
    ACanvas.translate(-AControl->x(), -AControl->y());
    ACanvas.setClipRect(parent->rect(), Qt::IntersectClip);
    ACanvas.fillRect(parent->rect(), parent->palette().brush(parent->backgroundRole()));
    if (APaint) {
        // The parent paints into an image of its own: its other children are left out.
        QImage image(parent->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        const_cast<QWidget*>(parent)->render(&image, QPoint(), QRegion(parent->rect()), QWidget::RenderFlags());
        ACanvas.drawImage(0, 0, image);
    }
    ACanvas.restore();
}

void TMVDessinerObjet::DrawGradient(QPainter& ACanvas, const QRect& ARect, bool AHorizontal,
                                    const QList<TColor>& AColors) {
    const int32_t n = static_cast<int32_t>(AColors.size());
    if (n < 2)
        return;
    const int32_t w = ARect.width();
    const int32_t h = ARect.height();
    const int32_t etendue = AHorizontal ? w : h;
    // Vertex i lies at round(extent / (n - 1) * i) along the gradient.
    QList<int32_t> positions;
    for (int32_t i = 0; i < n; ++i)
        positions.append(static_cast<int32_t>(std::nearbyint(static_cast<double>(etendue) / (n - 1) * i)));
    ACanvas.save();
    ACanvas.setPen(Qt::NoPen);
    for (int32_t i = 0; i + 1 < n; ++i) {
        const TypeCouleurRGB c1 = TUtilitairesCouleur::GetRGB(AColors.at(i));
        const TypeCouleurRGB c2 = TUtilitairesCouleur::GetRGB(AColors.at(i + 1));
        const int32_t debut = positions.at(i);
        const int32_t fin = positions.at(i + 1);
        const int32_t largeur = fin - debut;
        for (int32_t k = 0; k < largeur; ++k) {
            // 16-bit channels interpolated, then their high byte.
            const auto canal = [&](uint8_t A, uint8_t B) {
                const int32_t a = A << 8;
                const int32_t b = B << 8;
                return (a + (b - a) * k / largeur) >> 8;
            };
            const QColor couleur(canal(c1.Rouge, c2.Rouge), canal(c1.Vert, c2.Vert), canal(c1.Bleu, c2.Bleu));
            if (AHorizontal)
                ACanvas.fillRect(QRect(debut + k, 0, 1, h), couleur);
            else
                ACanvas.fillRect(QRect(0, debut + k, w, 1), couleur);
        }
    }
    ACanvas.restore();
}

void TMVDessinerObjet::DessinerHachures(TBitmap& ABitmap, const QRect& ARect, int32_t AEspacement,
                                        int32_t AEpaisseur, TColor ACouleur) {
    ABitmap.PixelFormat32();
    QImage& image = ABitmap.Pixels();
    const TypeCouleurRGB c = TUtilitairesCouleur::GetRGB(ACouleur);
    const QRgb pixel = qRgb(c.Rouge, c.Vert, c.Bleu);
    const QRect dedans = ARect.intersected(image.rect());
    const auto peindre = [&](int32_t x, int32_t y) {
        if (dedans.contains(x, y))
            image.setPixel(x, y, pixel);
    };
    const int32_t gauche = ARect.left();
    const int32_t droite = ARect.left() + ARect.width(); // exclusive
    for (int32_t y = ARect.top(); y < ARect.top() + ARect.height(); ++y) {
        const int32_t n = (y - ARect.top() + 1) % (AEspacement + 1);
        for (int32_t x = gauche; x < gauche + n && x < droite; ++x)
            peindre(x, y);
        bool enTrou = true;
        int32_t compte = 0;
        for (int32_t x = gauche + n; x < droite; ++x) {
            ++compte;
            if (!enTrou)
                peindre(x, y);
            if (compte == (enTrou ? AEpaisseur : AEspacement)) {
                enTrou = !enTrou;
                compte = 0;
            }
        }
    }
}

void TMVEcrireTexte::AfficherChaineDansCanvas(QPainter& ACanvas, const QRect& ARect, const QString& AText,
                                              TypeFormatTexte AFormat) {
    QRect r = ARect;
    TypeFormatTexte format = AFormat;
    if ((format & DT_CENTER) && ACanvas.fontMetrics().horizontalAdvance(AText) + 4 > r.width() + 1) {
        r.adjust(3, 0, -3, 0);
        format &= ~DT_CENTER;
    }
    if (!(format & DT_WORDBREAK))
        format |= DT_SINGLELINE;
    format |= DT_NOPREFIX;
    const QBrush pinceau = ACanvas.brush();
    ACanvas.setBrush(Qt::NoBrush);
    DessinerTexteFormate(ACanvas, AText, r, format);
    ACanvas.setBrush(pinceau);
}

QString TMVEcrireTexte::DoublerEperluette(const QString& ACaption) {
    QString s = ACaption;
    return s.replace(u'&', QStringLiteral("&&"));
}

bool TMVEcrireTexte::Truncate(QString& AChaine, const QPainter* ACanvas, int32_t ATaille,
                              const QString& AStrAAjouterSiDepassement) {
    if (AChaine.isEmpty() || !ACanvas)
        return false;
    const QFontMetrics mesure = ACanvas->fontMetrics();
    if (mesure.horizontalAdvance(AChaine) <= ATaille)
        return false;
    QString garde;
    QString dernier = AChaine;
    QString candidat = AChaine;
    QString premiere = AChaine;
    QString seconde;
    while (garde != dernier) {
        QString morceau;
        if (mesure.horizontalAdvance(candidat) <= ATaille) {
            garde += premiere;
            morceau = seconde;
        } else {
            morceau = premiere;
        }
        const qsizetype moitie = morceau.size() / 2;
        premiere = morceau.left(moitie);
        seconde = morceau.mid(moitie);
        dernier = garde + premiere;
        candidat = dernier + AStrAAjouterSiDepassement;
    }
    if (garde.isEmpty())
        return false;
    AChaine = candidat;
    return true;
}

QString TMVEcrireTexte::TruncateLines(const QString& AChaine, const QPainter* ACanvas, int32_t ATaille,
                                      int32_t ANbrLignes, const QString& AStrAAjouterSiDepassement) {
    if (!ACanvas)
        return AChaine;
    const QFontMetrics mesure = ACanvas->fontMetrics();
    const QStringList mots = AChaine.split(u' ');
    QList<int32_t> largeurs;
    for (const QString& m : mots)
        largeurs.append(mesure.horizontalAdvance(m));
    const int32_t espace = mesure.horizontalAdvance(u' ');
    QStringList lignes;
    qsizetype i = 0;
    while (i < mots.size() && lignes.size() < ANbrLignes) {
        QString ligne = mots.at(i);
        int32_t largeur = largeurs.at(i);
        ++i;
        bool seulMot = true;
        while (i < mots.size() && largeur + espace + largeurs.at(i) <= ATaille) {
            ligne += u' ' + mots.at(i);
            largeur += espace + largeurs.at(i);
            ++i;
            seulMot = false;
        }
        if (seulMot && largeur > ATaille && Truncate(ligne, ACanvas, ATaille, AStrAAjouterSiDepassement))
            largeur = mesure.horizontalAdvance(ligne);
        if (lignes.size() == ANbrLignes - 1 && i < mots.size() && largeur + espace < ATaille) {
            QString suivant = mots.at(i);
            if (Truncate(suivant, ACanvas, ATaille - largeur - espace, AStrAAjouterSiDepassement))
                ligne += u' ' + suivant;
            else
                ligne += AStrAAjouterSiDepassement;
        }
        lignes.append(ligne);
    }
    return lignes.join(u' ');
}

} // namespace zv
