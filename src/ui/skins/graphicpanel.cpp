#include "ui/skins/graphicpanel.h"

#include <QtGui/QPainter>

namespace zv {

TGraphicPanel::TGraphicPanel(QWidget* AParent) : QFrame(AParent) {
    setAutoFillBackground(true);
}

void TGraphicPanel::paintEvent(QPaintEvent* AEvent) {
    QFrame::paintEvent(AEvent);
    QPainter p(this);
    FCanvas = &p;
    // No exception leaves a paint event: the owner's drawing is left unfinished.
    try {
        PeindreGraphique();
    } catch (...) {
    }
    FCanvas = nullptr;
}

void TGraphicPanel::PeindreGraphique() {
    if (FOnPaint)
        FOnPaint(this);
}

} // namespace zv
