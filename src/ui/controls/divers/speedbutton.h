#pragma once
// The speed button of the letter editor's tool bar: a graphic button with a glyph strip of up to
// four images (up, disabled, down, exclusive), groups of exclusive buttons, a flat look framed
// when hovered, the bitmap button's Default, Cancel and ModalResult, two bevels and a single
// border, a background per state and separate alignments and margins for glyph and caption.

#include "ui/controls/resultatmodal.h"
#include "ui/skins/couleurs.h"
#include "ui/skins/notifyevent.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <array>

namespace zv {

enum class TQrXButtonLayout : uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom, blGlyphCenter };
enum class TQrXButtonAlign : uint8_t { baLeft, baRight, baTop, baBottom, baCenter };
enum class TQrXButtonState : uint8_t { bsUp, bsDisabled, bsDown, bsExclusive };

class TQrxSpeedButton : public QWidget {
public:
    explicit TQrxSpeedButton(QWidget* AParent = nullptr);
    ~TQrxSpeedButton() override;
    // Live buttons.
    static int Nombre();

    bool AllowAllUp() const noexcept { return FAllowAllUp; }
    void SetAllowAllUp(bool A);
    int GroupIndex() const noexcept { return FGroupIndex; }
    void SetGroupIndex(int A);
    bool Down() const noexcept { return FDown; }
    void SetDown(bool A);
    bool Flat = false;
    bool Transparent = true;
    const QPixmap& Glyph() const noexcept { return FGlyph; }
    // The strip; NumGlyphs follows when the width is a multiple of the height (1 beyond 4).
    void SetGlyph(const QPixmap& A);
    int NumGlyphs() const noexcept { return FNumGlyphs; }
    void SetNumGlyphs(int A) { FNumGlyphs = std::clamp(A, 1, 4); update(); }
    TColor GlyphTransparentColor = 0x008080;
    TQrXButtonLayout Layout = TQrXButtonLayout::blGlyphLeft;
    TQrXButtonAlign GlyphAlign = TQrXButtonAlign::baCenter, CaptionAlign = TQrXButtonAlign::baCenter;
    Qt::Alignment CaptionAlignment = Qt::AlignLeft;
    // Margins below -1 are refused.
    void SetMarges(int ACaptionH, int ACaptionV, int AGlyphH, int AGlyphV);
    int Spacing = 4;
    bool WordWrap = false;
    bool WithFontDisabled = true;
    bool BorderSingle = true;
    int BevelOuterWidth = 1, BevelInnerWidth = 0;
    TColor BevelOuterLightColor = clBtnHighlight, BevelInnerLightColor = clBtnHighlight;
    TColor BevelOuterShadowColor = clBtnShadow, BevelInnerShadowColor = clBtnShadow;
    std::array<TColor, 4> CouleursEtats{clBtnFace, clBtnFace, clBtnFace, clBtnFace};
    bool Default = false;
    bool Cancel = false;
    TModalResult ModalResult = mrNone;
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& A);

    TQrXButtonState Etat() const noexcept { return FEtat; }
    bool SourisDedans() const noexcept { return FSourisDedans; }
    // The frame drawn last: 0 none, 1 raised, 2 sunken.
    int Cadre() const noexcept { return FCadre; }
    // The glyph image of a state (built on first use).
    QPixmap ImageEtat(TQrXButtonState AEtat) const;
    void Click();

    TNotifyEvent OnClick, OnDblClick;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseMoveEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
    void enterEvent(QEnterEvent* AEvent) override;
    void leaveEvent(QEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;

private:
    // Another button of the group went down.
    void BoutonPresse(TQrxSpeedButton* AAutre);
    void NotifierGroupe();

    bool FAllowAllUp = false;
    int FGroupIndex = 0;
    bool FDown = false;
    QPixmap FGlyph;
    int FNumGlyphs = 1;
    int FCaptionHMargin = -1, FCaptionVMargin = -1, FGlyphHMargin = -1, FGlyphVMargin = -1;
    QString FCaption;
    TQrXButtonState FEtat = TQrXButtonState::bsUp;
    bool FGlisse = false;
    bool FSourisDedans = false;
    int FCadre = 0;
    QWidget* FFenetreFiltree = nullptr;
};

} // namespace zv
