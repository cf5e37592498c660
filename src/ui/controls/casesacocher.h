#pragma once
// The program's own check boxes and radio buttons: they draw themselves completely (box or circle,
// mark, caption, focus rectangle), size themselves to their caption and take their colours from a
// colour set. The click semantics are the program's, not Qt's buttons': SetChecked and SetState
// fire OnClick (SetState even when the state does not change), the "SansClic" setters do not, and
// a click moves a check box to its next state through SetState. Checking a radio button unchecks
// the radio buttons of the same GroupeIndex under the same parent, and only it fires OnClick.

#include "ui/skins/notifyevent.h"
#include "ui/skins/police.h"
#include "ui/skins/skinnable.h"

#include <QtWidgets/QWidget>

#include <cstdint>

namespace zv {

class TBitmap;
struct TJeuxCouleurs;

enum class TCheckBoxState : uint8_t { cbUnchecked, cbChecked, cbGrayed };

class TMVCustomCBRB : public QWidget {
public:
    explicit TMVCustomCBRB(QWidget* AParent = nullptr);

    bool GetChecked() const noexcept { return FChecked; }
    // Nothing when AValue is the current one and the box is not greyed; otherwise the state, then
    // NotifierChangement (OnClick).
    void SetChecked(bool AValue);
    void SetCheckedSansClic(bool AValue);
    TCheckBoxState GetState() const noexcept { return FState; }
    // Always notifies, even for the current state.
    void SetState(TCheckBoxState AValue);
    void SetStateSansClic(TCheckBoxState AValue);
    bool GetAllowGrayed() const noexcept { return FAllowGrayed; }
    void SetAllowGrayed(bool AValue) noexcept { FAllowGrayed = AValue; }
    bool GetAutoSize() const noexcept { return FAutoSize; }
    void SetAutoSize(bool AValue);
    bool GetWordWrap() const noexcept { return FWordWrap; }
    void SetWordWrap(bool AValue);
    bool GetTransparent() const noexcept { return FTransparent; }
    void SetTransparent(bool AValue);
    const QString& Caption() const noexcept { return FCaption; }
    void SetCaption(const QString& ACaption);
    const TFont& Font() const noexcept { return FPolice; }
    void SetFont(const TFont& AFont);
    // The background: the parent's while ParentColor is set.
    TColor GetColor() const noexcept { return FColor; }
    void SetColor(TColor AColor);
    bool GetParentColor() const noexcept { return FParentColor; }
    void SetParentColor(bool AValue);
    bool GetTabStop() const noexcept { return FTabStop; }
    void SetTabStop(bool AValue);
    TColor CouleurCoche() const noexcept { return FCouleurCoche; }
    void SetCouleurCoche(TColor AValue);
    TColor CouleurEnfonce() const noexcept { return FCouleurEnfonce; }
    void SetCouleurEnfonce(TColor AValue);
    TColor CouleurCadre() const noexcept { return FCouleurCadre; }
    TColor CouleurCase() const noexcept { return FCouleurCase; }
    TColor CouleurDesactive() const noexcept { return FCouleurDesactive; }
    TNotifyEvent GetOnClick() const noexcept { return FOnClick; }
    void SetOnClick(const TNotifyEvent& AEvent) noexcept { FOnClick = AEvent; }
    // The handler of the control's own click (none as a rule: OnClick fires from the state change).
    TNotifyEvent GetOnClickControle() const noexcept { return FOnClickControle; }
    void SetOnClickControle(const TNotifyEvent& AEvent) noexcept { FOnClickControle = AEvent; }
    // While set (a form being read), changes do not notify and do not resize.
    bool GetChargement() const noexcept { return FChargement; }
    void SetChargement(bool AValue) noexcept { FChargement = AValue; }
    // The end of the reading: resizes once.
    void Loaded();

    // What a click does: Basculer, then the control's own click handler.
    void Click();
    // Sizes the control to its caption when AutoSize is on.
    virtual void Resize() = 0;
    // The size the caption needs.
    virtual QSize TailleNecessaire() const = 0;

protected:
    virtual bool FocusVisible() const { return FTabStop && hasFocus(); }
    virtual void NotifierChangement() = 0;
    virtual void Basculer() = 0;
    virtual bool CliquerAuClavier() const = 0;

    bool event(QEvent* AEvent) override;
    void keyReleaseEvent(QKeyEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void focusInEvent(QFocusEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;
    virtual void Dessiner(QPainter& ACanvas, TBitmap& AImage) = 0;

    // The height of "W" in the control's font.
    int32_t HauteurLigne() const;
    // The caption's size: wrapped within ADisponible (its width then) when FWordWrap, else on one
    // line; at least HauteurLigne high.
    QSize TailleLegende(int32_t ADisponible) const;
    TColor CouleurFond() const;
    bool DroiteAGauche() const;
    void NotifierClic() { Notifier(FOnClick, this); }
    // The skinned variants' colours and font: the set's light colour as background (unless the
    // parent's is kept), its dark one for the mark, with ACouleurEnfonce its middle one for the
    // pressed box, and the skin's font when APoliceSkin is given.
    void ReprendreSkin(const TJeuxCouleurs& AJeu, bool ACouleurEnfonce, const TFont* APoliceSkin);

    bool FAutoSize = true;
    bool FWordWrap = false;
    bool FChecked = false;
    bool FAllowGrayed = false;
    TCheckBoxState FState = TCheckBoxState::cbUnchecked;
    TNotifyEvent FOnClick;
    TNotifyEvent FOnClickControle;
    TColor FCouleurCoche;
    TColor FCouleurCadre;
    TColor FCouleurCase = clWhite;
    TColor FCouleurDesactive;
    TColor FCouleurEnfonce;
    bool FEnConstruction = true;
    bool FTransparent = false;
    bool FSourisEnfoncee = false;
    bool FChargement = false;
    bool FParentColor = true;
    bool FTabStop = true;
    int FRaccourci = 0;
    TColor FColor;
    QString FCaption;
    TFont FPolice;
};

class TMVCustomCheckBox : public TMVCustomCBRB {
public:
    explicit TMVCustomCheckBox(QWidget* AParent = nullptr);

    int32_t HauteurCase() const noexcept { return FHauteurCase; }
    int32_t LargeurCase() const noexcept { return FLargeurCase; }
    void Resize() override;
    QSize TailleNecessaire() const override;
    // Unchecked to greyed (AllowGrayed) or checked, checked to unchecked, greyed to checked.
    void EtatSuivant();
    // Draws the box on ACanvas as it paints itself (the check-box group box paints it in its band).
    void DessinerSur(QPainter& ACanvas);

protected:
    void NotifierChangement() override;
    void Basculer() override;
    bool CliquerAuClavier() const override { return true; }
    void Dessiner(QPainter& ACanvas, TBitmap& AImage) override;

private:
    int32_t FHauteurCase = 11;
    int32_t FLargeurCase = 11;
    int32_t FHauteurCoche = 7;
    int32_t FLargeurCoche = 7;
    bool FEnDessin = false;
};

class TMVCustomRadioButton : public TMVCustomCBRB {
public:
    explicit TMVCustomRadioButton(QWidget* AParent = nullptr);

    int32_t GetGroupeIndex() const noexcept { return FGroupeIndex; }
    void SetGroupeIndex(int32_t AValue) noexcept { FGroupeIndex = AValue; }
    void Resize() override;
    QSize TailleNecessaire() const override;

protected:
    void NotifierChangement() override;
    void Basculer() override;
    bool CliquerAuClavier() const override { return false; }
    void Dessiner(QPainter& ACanvas, TBitmap& AImage) override;
    void focusInEvent(QFocusEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;
    // Unchecks the radio buttons of the same group under the same parent, out of the tab order.
    void DecocherFreres();

private:
    int32_t FGroupeIndex = 0;
    int32_t FDiametreCercle = 11;
    int32_t FDiametrePoint = 5;
};

class TMVSkinCheckBox : public TControleSkinne<TMVCustomCheckBox> {
public:
    explicit TMVSkinCheckBox(QWidget* AParent = nullptr);

private:
    void InitSkinData(TMVbsSkinData* ASkinData);
};

class TMVSkinRadioButton : public TControleSkinne<TMVCustomRadioButton> {
public:
    explicit TMVSkinRadioButton(QWidget* AParent = nullptr);

private:
    void InitSkinData(TMVbsSkinData* ASkinData);
};

// Option screens fill their controls without running the handlers of a user's change.
// SetChecked with OnClick taken off (the other buttons of the group are unchecked).
void CocherRadioSansClic(TMVSkinRadioButton* ARadio, bool ACoche);
// SetState (cbChecked or cbUnchecked) with OnClick taken off.
void CocherCaseSansClic(TMVCustomCBRB* ACase, bool ACoche);
// The state is cbChecked (a greyed box is not).
bool CaseEstCochee(const TMVSkinCheckBox* ACase);

} // namespace zv
