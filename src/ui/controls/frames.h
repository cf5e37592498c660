#pragma once
// Frames and skin panels: the bases of screen parts placed in windows and panels. A frame has no
// name (several of one class may live in one window) and 320 x 240 until its builder sizes it; a
// skin frame or panel takes its parent's skin data when parented or shown.

#include "ui/controls/groupbox.h"
#include "ui/skins/notifyevent.h"
#include "ui/skins/skinnable.h"

#include <QtWidgets/QWidget>

namespace zv {

class TMVCustomFrame : public QWidget {
public:
    explicit TMVCustomFrame(QWidget* AParent = nullptr);
};

using TMVFrame = TMVCustomFrame;

class TMVSkinFrame : public TMVFrame, public TControleSkinnable {
public:
    // With a skin data, the frame is skinned before Initialiser builds its content.
    explicit TMVSkinFrame(QWidget* AParent = nullptr, TMVbsSkinData* ASkinData = nullptr);
    ~TMVSkinFrame() override;
    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override { return TControleSkinnable::QueryInterface(AIID, AObjet); }
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

    TColor GetColor() const noexcept { return FCouleur; }

    TNotifyEvent OnCreate, OnDestroy, OnShowingChanged;
    TEventInitSkinData OnPostInitSkinData;

protected:
    // Builds the content; runs once, from the constructor (so a descendant's override runs from
    // its own constructor through Construire).
    virtual void Initialiser() {}
    // For descendants: runs Initialiser and then OnCreate.
    void Construire();
    bool event(QEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;

private:
    void AppliquerSkin(TMVbsSkinData* ASkinData);
    TColor FCouleur;
};

// A panel with a skin handler, an activation transmitter (used when GestionActivation is set) and
// resize and paint notifications.
class TMVCustomSkinPanel : public QWidget, public TControleSkinnable, public ITransmetteurActivable {
public:
    explicit TMVCustomSkinPanel(QWidget* AParent = nullptr);
    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

    TColor GetColor() const noexcept { return FCouleur; }
    void SetColor(TColor AColor);
    bool GetGestionActivation() const noexcept { return FGestionActivation; }
    void SetGestionActivation(bool AValeur) { FGestionActivation = AValeur; }
    void SetEnabled(bool AValeur);

    TNotifyEvent GetSurActivation() override { return FTransmetteur.GetSurActivationB(); }
    void SetSurActivation(const TNotifyEvent& AEvent) override { FTransmetteur.SetSurActivationB(AEvent); }
    void MAJActivationDesDescandants(bool AValeur) override { FTransmetteur.MAJActivationDesDescandants(AValeur); }
    void SetEnabledTransmis(bool AValeur) override { SetEnabled(AValeur); }

    TNotifyEvent OnPreResize, OnPostResize, OnPaint, OnShowingChanged;
    TEventInitSkinData OnPostInitSkinData;

protected:
    virtual void AppliquerSkin(TMVbsSkinData* ASkinData);
    // Around each resize: fire OnPreResize and OnPostResize.
    virtual void NotifierAvantRetaillage() { Notifier(OnPreResize, this); }
    virtual void NotifierApresRetaillage() { Notifier(OnPostResize, this); }
    bool event(QEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;

private:
    TMVTransmetteurActivation FTransmetteur;
    bool FGestionActivation = false;
    TColor FCouleur;
};

using TMVSkinPanel = TMVCustomSkinPanel;

// A skin panel that shows, when Transparent (at first), what its parent paints behind it.
class TMVSkinPanelTransparent : public TMVSkinPanel {
public:
    explicit TMVSkinPanelTransparent(QWidget* AParent = nullptr);
    bool GetTransparent() const noexcept { return FTransparent; }
    void SetTransparent(bool AValeur);

protected:
    void paintEvent(QPaintEvent* AEvent) override;

private:
    bool FTransparent = true;
};

} // namespace zv
