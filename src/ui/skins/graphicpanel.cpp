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
    try {
        PeindreGraphique();
    } catch (...) {
        FCanvas = nullptr;
        throw;
    }
    FCanvas = nullptr;
}

void TGraphicPanel::PeindreGraphique() {
    if (FOnPaint)
        FOnPaint(this);
}

} // namespace zv
