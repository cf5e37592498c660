#pragma once
// The push button of every window. It draws itself (normal, hot, down and disabled looks, in the
// skin's colours once a skin data reaches it), handles keyboard and mouse itself, and answers
// Return as its window's default button and Escape as its cancel button on any window of the
// program: it watches the keys that reach its window unused. Buttons of one GroupIndex toggle;
// with the graphical charter a button widens to its caption and a group of buttons of one
// GroupeAlignementIndex stays packed against one side.

#include "ui/controls/resultatmodal.h"
#include "ui/skins/couleurs.h"
#include "ui/skins/notifyevent.h"
#include "ui/skins/skinnable.h"

#include <QtCore/QPointer>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <vector>

class QPainter;

namespace zv {

class TAction;
class TImageList;

enum class TbsButtonLayout : uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum class TLeftRight : uint8_t { taLeftJustify, taRightJustify };

struct TDispositionBouton {
    QPoint Glyphe;
    QPoint Texte;
};

// Where the glyph and the caption go in ARect (AMarge -1 centres both together).
TDispositionBouton CalculerDispositionBouton(TbsButtonLayout ALayout, const QRect& ARect, int32_t ALargeurGlyphe,
                                             int32_t AHauteurGlyphe, int32_t ALargeurTexte, int32_t AHauteurTexte,
                                             int32_t AMarge, int32_t AEspacement);
// The glyph cell (1-based, of ANbCellules side by side) and the caption, pressed 1 pixel right and
// down when APresse.
void DessinerContenuBouton(QPainter& ACanvas, const QRect& ARect, int32_t AMarge, bool APresse, int32_t ACellule,
                           int32_t ANbCellules, const QPixmap& AGlyphe, const QString& ACaption,
                           TbsButtonLayout ALayout, int32_t AEspacement);
// Every other pixel of the rectangle's outline (right and bottom coordinates on it), clockwise
// from the top-left corner, starting with a dot or a gap.
void DessinerRectanglePointille(QPainter& ACanvas, const QRect& ARect, TColor ACouleur, bool ACommencerParPoint);

class TMVbsSkinButton : public TControleSkinne<QWidget> {
public:
    explicit TMVbsSkinButton(QWidget* AParent = nullptr, const QString& ACaption = {});

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& ACaption);

    bool GetDown() const noexcept { return FDown; }
    // Down in a group without AllowAllUp raises the other buttons of the group.
    void SetDown(bool AValeur);
    int32_t GetGroupIndex() const noexcept { return FGroupIndex; }
    // A group takes the button out of the tab order (CanFocused False).
    void SetGroupIndex(int32_t AValeur);
    bool GetAllowAllUp() const noexcept { return FAllowAllUp; }
    void SetAllowAllUp(bool AValeur) noexcept { FAllowAllUp = AValeur; }
    bool GetCanFocused() const noexcept { return FCanFocused; }
    void SetCanFocused(bool AValeur);
    bool GetDefault() const noexcept { return FDefault; }
    void SetDefault(bool AValeur) { FDefault = AValeur; }
    bool GetCancel() const noexcept { return FCancel; }
    void SetCancel(bool AValeur) { FCancel = AValeur; }
    TModalResult GetModalResult() const noexcept { return FModalResult; }
    void SetModalResult(TModalResult AValeur) noexcept { FModalResult = AValeur; }
    // The button answers Return: the focused button of the window, else the default one.
    bool EstActif() const;

    const QPixmap& Glyph() const noexcept { return FGlyph; }
    void SetGlyph(const QPixmap& AGlyph);
    int32_t GetNumGlyphs() const noexcept { return FNumGlyphs; }
    void SetNumGlyphs(int32_t AValeur);
    void SetLayout(TbsButtonLayout AValeur);
    void SetMargin(int32_t AValeur);
    void SetSpacing(int32_t AValeur);
    // The glyph cell shown (1-based).
    int32_t IndiceGlyphe(bool ADown, bool AHot) const;

    bool GetCharteGraphique() const noexcept { return FCharteGraphique; }
    void SetCharteGraphique(bool AValeur);
    TLeftRight GetGroupeAlignement() const noexcept { return FGroupeAlignement; }
    void SetGroupeAlignement(TLeftRight AValeur);
    int32_t GetGroupeAlignementIndex() const noexcept { return FGroupeAlignementIndex; }
    void SetGroupeAlignementIndex(int32_t AValeur);
    // The width the charter gives a caption of ANbCaracteres characters measuring ALargeur pixels.
    static int32_t LargeurCharte(int32_t ANbCaracteres, int32_t ALargeurTexte);
    int32_t LargeurCharte() const;
    void AppliquerCharte();
    // The buttons of the alignment group under the same parent, by Left.
    std::vector<TMVbsSkinButton*> BoutonsDuGroupe() const;
    void AlignerGroupe();

    // The action the button runs (not owned): its caption and state are taken, and its picture
    // from AImages when the button has no glyph.
    TAction* GetAction() const noexcept { return FAction; }
    void SetAction(TAction* AAction, const TImageList* AImages = nullptr);

    // The click: the window's modal result (when the button can take the focus), then OnClick or
    // the action.
    virtual void Cliquer();

    TNotifyEvent OnClick;

protected:
    void InitialiserSkinData(TMVbsSkinData* ASkinData) override;
    bool event(QEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void keyReleaseEvent(QKeyEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void enterEvent(QEnterEvent* AEvent) override;
    void leaveEvent(QEvent* AEvent) override;
    void focusInEvent(QFocusEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void SuivreFenetre();
    void RelacherGroupe();
    bool FocusVisible() const { return hasFocus() && FCanFocused; }
    bool PeutPrendreFocus() const { return isVisible() && isEnabled(); }

    QString FCaption;
    bool FAllowAllUp = false;
    bool FEnfonceAuDepart = false;
    bool FDefault = false;
    bool FCancel = false;
    TModalResult FModalResult = mrNone;
    bool FCanFocused = true;
    bool FDown = false;
    bool FSourisDessus = false;
    bool FSourisEnfoncee = false;
    int32_t FGroupIndex = 0;
    QPixmap FGlyph;
    int32_t FNumGlyphs = 1;
    int32_t FMargin = -1;
    int32_t FSpacing = 0;
    TbsButtonLayout FLayout = TbsButtonLayout::blGlyphLeft;
    bool FCharteGraphique = true;
    TLeftRight FGroupeAlignement = TLeftRight::taRightJustify;
    int32_t FGroupeAlignementIndex = -1;
    QPointer<QWidget> FFenetre;
    TAction* FAction = nullptr;
    // The shortcut of the caption's accelerator (Alt+letter); 0 for none.
    int FRaccourci = 0;
};

} // namespace zv
