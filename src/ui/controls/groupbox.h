#pragma once
// The program's group box: a caption band and a rounded frame drawn around the client area (the
// contents margins), and the hand-down of its Enabled state to every control inside it (the
// activation transmitter). A variant puts a check box in the caption band, to switch a whole group
// of settings on and off. Skinned variants take their colours and font from the skin.

#include "ui/controls/arrondi.h"
#include "ui/controls/casesacocher.h"
#include "ui/skins/notifyevent.h"

#include <QtWidgets/QWidget>

#include <initializer_list>

namespace zv {

class ITransmetteurActivable : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{FA3FC292-502A-49F1-B424-7FA518C6347D}");
    virtual TNotifyEvent GetSurActivation() = 0;
    virtual void SetSurActivation(const TNotifyEvent& AEvent) = 0;
    virtual void MAJActivationDesDescandants(bool AActivation) = 0;
    // The control's own Enabled setter, which passes the state on to its descendants itself
    // (a transmitter above calls it instead of setting the flag alone).
    virtual void SetEnabledTransmis(bool AActivation) = 0;
};

class TMVTransmetteurActivation {
public:
    explicit TMVTransmetteurActivation(QWidget* AParent) : FParent(AParent) {}
    ~TMVTransmetteurActivation() { FParent = nullptr; }

    TNotifyEvent GetSurActivationB() const noexcept { return FSurActivation; }
    void SetSurActivationB(const TNotifyEvent& AEvent) noexcept { FSurActivation = AEvent; }
    // Every descendant takes AActivation; then, on activation only, SurActivation fires.
    void MAJActivationDesDescandants(bool AActivation);
    // The children of AControl take AActivation, except the ignored ones; the tree is walked
    // through children that are no transmitters (a transmitter passes the state on itself).
    static void TransmettreActivation(QWidget* AControl, bool AActivation,
                                      std::initializer_list<QWidget*> AControlsAIgnorer = {});

private:
    TNotifyEvent FSurActivation;
    QWidget* FParent;
};

class TMVCustomGroupBox : public QWidget, public ITransmetteurActivable, public TControleArrondissable {
public:
    explicit TMVCustomGroupBox(QWidget* AParent = nullptr);

    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

    TNotifyEvent GetSurActivation() override { return FTransmetteur.GetSurActivationB(); }
    void SetSurActivation(const TNotifyEvent& AEvent) override { FTransmetteur.SetSurActivationB(AEvent); }
    void MAJActivationDesDescandants(bool AActivation) override {
        FTransmetteur.MAJActivationDesDescandants(AActivation);
    }
    void SetEnabledTransmis(bool AActivation) override { SetEnabled(AActivation); }

    // The widget's state, then, with GestionActivation, its descendants'.
    void SetEnabled(bool AValue);
    bool GetGestionActivation() const noexcept { return FGestionActivation; }
    void SetGestionActivation(bool AValue) noexcept { FGestionActivation = AValue; }
    int32_t GetBorderWidth() const noexcept { return FBorderWidth; }
    // At least the border frame's width and 0.3 times the radius (rounded to even).
    void SetBorderWidth(int32_t AValue);
    virtual QString Caption() const { return FCaption; }
    virtual void SetCaption(const QString& ACaption);
    TColor GetColor() const noexcept { return FColor; }
    void SetColor(TColor AColor);
    TColor CouleurLegendeDesactivee() const noexcept { return FCouleurLegendeDesactivee; }
    const TFont& Font() const noexcept { return FPolice; }
    void SetFont(const TFont& AFont);
    // The height of the caption band.
    virtual int32_t HauteurBandeau() const;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void AjusterMarges();
    TColor CouleurFond() const;

    QRegion FRegionCadre;
    TMVTransmetteurActivation FTransmetteur;
    bool FGestionActivation = true;
    TColor FCouleurLegendeDesactivee;
    int32_t FBorderWidth = 0;
    QString FCaption;
    TColor FColor = clBtnFace;
    bool FParentColor = true;
    TFont FPolice;
};

class TMVSkinGroupBox : public TControleSkinne<TMVCustomGroupBox> {
public:
    explicit TMVSkinGroupBox(QWidget* AParent = nullptr);

private:
    void InitSkinData(TMVbsSkinData* ASkinData);
};

class TMVCustomCheckBoxGroupBox : public TMVCustomGroupBox {
public:
    explicit TMVCustomCheckBoxGroupBox(QWidget* AParent = nullptr);

    QString Caption() const override { return FCaseACocher->Caption(); }
    void SetCaption(const QString& ACaption) override;
    bool GetCBChecked() const { return FCaseACocher->GetChecked(); }
    void SetCBChecked(bool AValue) { FCaseACocher->SetChecked(AValue); }
    void SetCBCheckedSansClic(bool AValue);
    TCheckBoxState GetCBState() const { return FCaseACocher->GetState(); }
    void SetCBState(TCheckBoxState AValue) { FCaseACocher->SetState(AValue); }
    bool GetCBAllowGrayed() const { return FCaseACocher->GetAllowGrayed(); }
    void SetCBAllowGrayed(bool AValue) { FCaseACocher->SetAllowGrayed(AValue); }
    void SetCBCouleurCoche(TColor AValue) { FCaseACocher->SetCouleurCoche(AValue); }
    void SetCBCouleurEnfonce(TColor AValue) { FCaseACocher->SetCouleurEnfonce(AValue); }
    TNotifyEvent GetOnCBClick() const { return FCaseACocher->GetOnClick(); }
    void SetOnCBClick(const TNotifyEvent& AEvent) { FCaseACocher->SetOnClick(AEvent); }
    int32_t HauteurCase() const { return FCaseACocher->HauteurCase(); }
    int32_t HauteurBandeau() const override;
    TMVCustomCheckBox* CaseACocher() const noexcept { return FCaseACocher; }

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    void Disposer();

    TMVCustomCheckBox* FCaseACocher;
};

class TMVSkinCheckBoxGroupBox : public TControleSkinne<TMVCustomCheckBoxGroupBox> {
public:
    explicit TMVSkinCheckBoxGroupBox(QWidget* AParent = nullptr);

private:
    void InitSkinData(TMVbsSkinData* ASkinData);
};

} // namespace zv
