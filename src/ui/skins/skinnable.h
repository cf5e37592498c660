#pragma once
// Skinnable controls. Every skinned control, panel and window owns a skin handler that holds the
// skin data it draws with and the control's own method that applies it; the control answers
// ISkinnable by handing each operation to its handler, so that the skin manager, a parent or a
// screen can give it a skin data without knowing its class. A skin data given to a control reaches
// every skinnable child that has none, also through plain containers; a control made without one
// takes its nearest skinned parent's when it is parented or shown.
//
//     class TMonPanneau : public QWidget, public TControleSkinnable {
//         TMonPanneau(QWidget* AParent) : QWidget(AParent), TControleSkinnable(this) {
//             MVSkinInformations()->SetOnInitialiseSkinData(Lier<&TMonPanneau::InitSkinData>(this));
//         }
//         bool event(QEvent* AEvent) override { TraiterEvenementSkin(AEvent); return QWidget::event(AEvent); }
//     };

#include "foundation/core/interface.h"
#include "foundation/invocation/methode.h"

#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

#include <type_traits>

namespace zv {

class TMVbsSkinData;

using TEventInitSkinData = TMethode<void(TMVbsSkinData* ASkinData)>;

class ISkinnable : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{ADFAF31E-B697-40A4-917B-A68180A263C9}");
    virtual TMVbsSkinData* GetMVSkinData() = 0;
    virtual void SetMVSkinData(TMVbsSkinData* ASkinData) = 0;
    virtual bool IsInitialized() = 0;
    virtual TEventInitSkinData GetOnInitialiseSkinData() = 0;
    virtual void SetOnInitialiseSkinData(const TEventInitSkinData& AEventInitSkinData) = 0;
    virtual bool GetUseSkinFont() = 0;
    virtual void SetUseSkinFont(bool AUseSkinFont) = 0;
    virtual void ResetSkinData(bool ATraiteControleFils) = 0;
};

// The skin handler of the program's own controls: it stores the skin data (not owned: the skin
// manager owns them).
class TMVCustomSkinnable {
public:
    explicit TMVCustomSkinnable(QWidget* AControl) : FControl(AControl) {}

    TMVbsSkinData* GetMVSkinData() const noexcept { return FMVSkinData; }
    // Nothing for the stored one; otherwise stores it, hands it to the children, then (when it is
    // one) runs the control's handler.
    void SetMVSkinData(TMVbsSkinData* ASkinData);
    TEventInitSkinData GetOnInitialiseSkinData() const noexcept { return FOnInitialiseSkinData; }
    void SetOnInitialiseSkinData(const TEventInitSkinData& AEvent) noexcept { FOnInitialiseSkinData = AEvent; }
    // False for no handler.
    static bool IsInitialized(const TMVCustomSkinnable* AHandler) noexcept {
        return AHandler && AHandler->FMVSkinData;
    }
    bool IsInitialized() const noexcept { return IsInitialized(this); }
    // The nearest initialised skinnable parent's skin data, given to the control; False for none.
    bool Init();
    void InitSiNecessaire() {
        if (!IsInitialized())
            Init();
    }
    bool GetUseSkinFont() const noexcept { return FUseSkinFont; }
    void SetUseSkinFont(bool AUseSkinFont) noexcept { FUseSkinFont = AUseSkinFont; }
    // With ATraiteControleFils the children are reset too; otherwise only the control forgets it.
    void ResetSkinData(bool ATraiteControleFils);
    // Runs the control's handler again with its skin data (its colours changed).
    void Reappliquer();

private:
    TMVbsSkinData* FMVSkinData = nullptr;
    TEventInitSkinData FOnInitialiseSkinData;
    bool FUseSkinFont = true;
    QWidget* FControl;
};

// The ISkinnable side of a skinned widget: the handler and the delegation. The widget owns it (Qt
// frees the widget), so it counts no references.
class TControleSkinnable : public ISkinnable {
public:
    explicit TControleSkinnable(QWidget* AControl) : FSkinInformations(AControl) {}
    virtual ~TControleSkinnable() = default;

    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

    TMVbsSkinData* GetMVSkinData() override { return FSkinInformations.GetMVSkinData(); }
    void SetMVSkinData(TMVbsSkinData* ASkinData) override { FSkinInformations.SetMVSkinData(ASkinData); }
    bool IsInitialized() override { return FSkinInformations.IsInitialized(); }
    TEventInitSkinData GetOnInitialiseSkinData() override { return FSkinInformations.GetOnInitialiseSkinData(); }
    void SetOnInitialiseSkinData(const TEventInitSkinData& AEvent) override {
        FSkinInformations.SetOnInitialiseSkinData(AEvent);
    }
    bool GetUseSkinFont() override { return FSkinInformations.GetUseSkinFont(); }
    void SetUseSkinFont(bool AUseSkinFont) override { FSkinInformations.SetUseSkinFont(AUseSkinFont); }
    void ResetSkinData(bool ATraiteControleFils) override { FSkinInformations.ResetSkinData(ATraiteControleFils); }

    TMVCustomSkinnable* MVSkinInformations() noexcept { return &FSkinInformations; }

protected:
    // For the widget's event(): takes the parent's skin data when parented or shown, and applies
    // its skin data again when its colours changed.
    void TraiterEvenementSkin(QEvent* AEvent);

private:
    TMVCustomSkinnable FSkinInformations;
};

// A skinned variant of the control TBase: TBase's interfaces (when it has some) before the skin's,
// the skin's events taken before TBase's. A control without skin data takes its nearest skinned
// parent's when it is parented, shown or first painted; the skin data then runs InitialiserSkinData
// (unless the control set a handler of its own).
template <class TBase>
class TControleSkinne : public TBase, public TControleSkinnable {
public:
    explicit TControleSkinne(QWidget* AParent) : TBase(AParent), TControleSkinnable(this) {
        MVSkinInformations()->SetOnInitialiseSkinData(Lier<&TControleSkinne::InitialiserSkinData>(this));
    }

    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override {
        if constexpr (std::is_base_of_v<IInterface, TBase>) {
            if (TBase::QueryInterface(AIID, AObjet) == S_OK)
                return S_OK;
        }
        return TControleSkinnable::QueryInterface(AIID, AObjet);
    }
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

protected:
    // The control's look from ASkinData: nothing by default.
    virtual void InitialiserSkinData(TMVbsSkinData* ASkinData) { (void)ASkinData; }

    bool event(QEvent* AEvent) override {
        TraiterEvenementSkin(AEvent);
        return TBase::event(AEvent);
    }
};

class TOutilSkinnable {
public:
    TOutilSkinnable() = delete;
    // The control's own skin data when it is skinnable and initialised, else its parent's.
    static bool ChercherSkinData(QWidget* AControl, TMVbsSkinData*& ASkinData);
    // The first initialised skinnable parent's skin data up the parent chain; False for none.
    static bool ChercherSkinDataParent(QWidget* AControl, TMVbsSkinData*& ASkinData);
    // Hands ASkinData to every skinnable child without one (every one for none), through plain
    // containers; a child with its own skin data keeps it.
    static void PropagerSkinData(QWidget* AControl, TMVbsSkinData* ASkinData);
};

// The skinnable interface of a widget; none for a plain widget.
ISkinnable* Skinnable(QObject* AObjet);

// The event a skinnable widget receives when the colours of its skin data changed.
QEvent::Type EvenementChangementSkin();
// Tells every widget drawn with ASkinData that its colours changed: the skinnable ones apply it
// again, and every widget beneath them is repainted.
void NotifierChangementSkinData(TMVbsSkinData* ASkinData);
// Widgets still holding ASkinData forget it (it is being freed).
void OublierSkinData(TMVbsSkinData* ASkinData);

} // namespace zv
