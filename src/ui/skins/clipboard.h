#pragma once
// Pictures and the clipboard, the screen capture of the assistance mail, and the shield picture
// shown beside commands that need administrator rights.

#include "ui/skins/graphiques.h"

#include <QtCore/QRect>

#include <memory>

class QWidget;

namespace zv {

class TMVClipboard {
public:
    TMVClipboard() = delete;

    // A new picture of AClassGraphic from the clipboard's picture; none when it holds none.
    static std::unique_ptr<TGraphic> CreateGraphicFromClipboard(TGraphicClass AClassGraphic);
    // False for none or an empty picture.
    static bool CopyGraphicToClipboard(const TGraphic* AGraphic);
    // Puts on the clipboard what the program's own windows show in ARect (screen coordinates);
    // the rest of the screen is left blank, so that nothing of other programs is copied. An empty
    // rectangle takes the rectangle around the program's visible windows. False when nothing can
    // be copied.
    static bool CaptureEcran(const QRect& ARect);
    // The window with its frame; False for none.
    static bool CaptureEcranForm(QWidget* AForm);
};

// The shield picture at the small icon size; False, ABitmap unchanged, when the platform has none.
bool ChargerBouclierUAC(TBitmap& ABitmap);

} // namespace zv
