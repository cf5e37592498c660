#pragma once
// A panel whose owner paints on it after the panel has painted itself.

#include "ui/skins/notifyevent.h"

#include <QtWidgets/QFrame>

class QPainter;

namespace zv {

class TGraphicPanel;

class TGraphicPanel : public QFrame {
public:
    explicit TGraphicPanel(QWidget* AParent = nullptr);

    TNotifyEvent GetOnPaint() const noexcept { return FOnPaint; }
    void SetOnPaint(const TNotifyEvent& AOnPaint) noexcept { FOnPaint = AOnPaint; }
    // The painter of the panel while it paints; none otherwise.
    QPainter* Canvas() const noexcept { return FCanvas; }

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    // Calls OnPaint with the panel; descendants draw their own content here.
    virtual void PeindreGraphique();

private:
    TNotifyEvent FOnPaint;
    QPainter* FCanvas = nullptr;
};

} // namespace zv
