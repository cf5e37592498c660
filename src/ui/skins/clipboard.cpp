#include "ui/skins/clipboard.h"

#include <QtGui/QClipboard>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

namespace zv {

namespace {

QList<QWidget*> FenetresVisibles() {
    QList<QWidget*> fenetres;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->isMinimized())
            fenetres.append(w);
    return fenetres;
}

} // namespace

std::unique_ptr<TGraphic> TMVClipboard::CreateGraphicFromClipboard(TGraphicClass AClassGraphic) {
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull())
        return nullptr;
    std::unique_ptr<TGraphic> graphique = AClassGraphic->FCreer();
    graphique->SetImage(image);
    return graphique;
}

bool TMVClipboard::CopyGraphicToClipboard(const TGraphic* AGraphic) {
    if (!AGraphic || AGraphic->Empty())
        return false;
    try {
        QGuiApplication::clipboard()->setImage(AGraphic->ImageAffichee());
    } catch (...) {
        return false;
    }
    return true;
}

bool TMVClipboard::CaptureEcran(const QRect& ARect) {
    const QList<QWidget*> fenetres = FenetresVisibles();
    QRect zone = ARect;
    if (zone.width() == 0 || zone.height() == 0) {
        zone = QRect();
        for (const QWidget* w : fenetres)
            zone |= w->frameGeometry();
    }
    if (zone.isEmpty())
        return false;
    TBitmap capture(zone.width(), zone.height());
    {
        QPainter p(&capture.Pixels());
        // Back to front, as the windows were stacked when last activated.
        for (QWidget* w : fenetres) {
            const QRect cadre = w->frameGeometry();
            if (!cadre.intersects(zone))
                continue;
            const QPoint origine = w->mapToGlobal(QPoint(0, 0)) - zone.topLeft();
            p.drawPixmap(origine, w->grab());
        }
    }
    return CopyGraphicToClipboard(&capture);
}

bool TMVClipboard::CaptureEcranForm(QWidget* AForm) {
    if (!AForm || !AForm->isWindow())
        return false;
    return CaptureEcran(AForm->frameGeometry());
}

bool ChargerBouclierUAC(TBitmap& ABitmap) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    const int32_t taille = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
    const QIcon icone = QApplication::style()->standardIcon(QStyle::SP_VistaShield);
    if (icone.isNull())
        return false;
    const QPixmap pixmap = icone.pixmap(taille, taille);
    if (pixmap.isNull())
        return false;
    ABitmap.SetImage(pixmap.toImage());
    return true;
}

} // namespace zv
