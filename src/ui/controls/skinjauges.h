#pragma once
// The skinned scroll bar, gauges, slider, panels, list view and scroll box. The gauge draws its bar
// in its own colour (MVCouleur) over the skin's light shade; a disabled scroll bar shows a plain
// track, without arrows or thumb; the gauge with labels frames a gauge between its minimum and its
// maximum; the edit panel tells in-place editors where their field goes.

#include "ui/controls/skinedits.h"
#include "ui/entry/controlefacadeedition.h"
#include "ui/skins/couleurs.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>
#include <QtWidgets/QTreeWidget>

class QLabel;

namespace zv {

class TMVbsSkinScrollBar : public TMVbsSkinStock<QScrollBar> {
public:
    explicit TMVbsSkinScrollBar(QWidget* AParent = nullptr);

protected:
    void paintEvent(QPaintEvent* AEvent) override;
};

class TMVbsSkinGauge : public TMVbsSkinStock<QProgressBar> {
public:
    explicit TMVbsSkinGauge(QWidget* AParent = nullptr);

    int32_t GetMinValue() const { return minimum(); }
    void SetMinValue(int32_t AValeur) { setMinimum(AValeur); }
    int32_t GetMaxValue() const { return maximum(); }
    void SetMaxValue(int32_t AValeur) { setMaximum(AValeur); }
    int32_t GetValue() const { return value(); }
    void SetValue(int32_t AValeur) { setValue(AValeur); }
    QString GetProgressText() const { return FProgressText; }
    void SetProgressText(const QString& ATexte);
    // The bounds and the value at once: a maximum below the minimum becomes the minimum, the value
    // is brought within them.
    void DefinirBornes(int32_t AMin, int32_t AMax, int32_t AValue);
    TColor GetMVCouleur() const noexcept { return FMVCouleur; }
    void SetMVCouleur(TColor AValeur);

protected:
    void InitialiserSkinData(TMVbsSkinData* ASkinData) override;
    void paintEvent(QPaintEvent* AEvent) override;

private:
    TColor FMVCouleur = 0x33FF33;
    QString FProgressText;
};

class TMVbsSkinGaugeLabels;

// A label of the gauge with labels.
class TInfosLibelle {
public:
    TInfosLibelle(TMVbsSkinGaugeLabels* AParent, QLabel* ALabel) : FParent(AParent), FLabel(ALabel) {}

    bool GetAutomatique() const noexcept { return FAutomatique; }
    void SetAutomatique(bool AValeur) noexcept { FAutomatique = AValeur; }
    bool GetAutosize() const noexcept { return FAutosize; }
    // True: the label as wide as its text.
    void SetAutosize(bool AValeur);
    QString GetCaption() const;
    // With Autosize, the label as wide as the text + 10.
    void SetCaption(const QString& ACaption);
    int32_t GetWidth() const;
    // Ignored with Autosize.
    void SetWidth(int32_t AValeur);
    bool GetVisible() const;
    void SetVisible(bool AValeur);
    Qt::Alignment GetAlignment() const;
    void SetAlignment(Qt::Alignment AValeur);
    QLabel* Label() const noexcept { return FLabel; }

private:
    TMVbsSkinGaugeLabels* FParent;
    QLabel* FLabel;
    bool FAutomatique = true;
    bool FAutosize = false;
};

class TMVbsSkinGaugeLabels : public TControleSkinne<QWidget> {
public:
    explicit TMVbsSkinGaugeLabels(QWidget* AParent = nullptr);
    ~TMVbsSkinGaugeLabels() override;

    TMVbsSkinGauge* Gauge() const noexcept { return FGauge; }
    TInfosLibelle& LibelleMin() noexcept { return *FLibelleMin; }
    TInfosLibelle& LibelleMax() noexcept { return *FLibelleMax; }
    bool GetProgressTextAutomatique() const noexcept { return FProgressTextAutomatique; }
    void SetProgressTextAutomatique(bool AValeur) noexcept { FProgressTextAutomatique = AValeur; }
    // -1 without gauge.
    int32_t GetMinValue() const;
    void SetMinValue(int32_t AValeur);
    int32_t GetMaxValue() const;
    void SetMaxValue(int32_t AValeur);
    int32_t GetValue() const;
    void SetValue(int32_t AValeur);
    // The labels at both ends, the gauge between them.
    void Disposer();

protected:
    void InitialiserSkinData(TMVbsSkinData* ASkinData) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    TMVbsSkinGauge* FGauge = nullptr;
    QLabel* FLabelMin = nullptr;
    QLabel* FLabelMax = nullptr;
    std::unique_ptr<TInfosLibelle> FLibelleMin;
    std::unique_ptr<TInfosLibelle> FLibelleMax;
    bool FProgressTextAutomatique = true;
};

// A slider on the colour set's light shade.
class TMVbsSkinSlider : public TMVbsSkinStock<QSlider> {
public:
    explicit TMVbsSkinSlider(QWidget* AParent = nullptr) : TMVbsSkinStock(AParent) { setOrientation(Qt::Horizontal); }

protected:
    void InitialiserSkinData(TMVbsSkinData* ASkinData) override;
};

class TMVbsSkinPanel : public TMVbsSkinStock<QFrame> {
public:
    explicit TMVbsSkinPanel(QWidget* AParent = nullptr) : TMVbsSkinStock(AParent) { setAutoFillBackground(true); }
};

// The host panel of in-place fields: they lie inside its client area, 2 pixels from its sides and 1
// from its top and bottom.
class TMVbsSkinPanelEdit : public TMVbsSkinPanel, public IControleFacadeEdition {
public:
    explicit TMVbsSkinPanelEdit(QWidget* AParent = nullptr);
    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }
    QRect RectangleEdition(int32_t AMode) override;
};

class TMVbsSkinListView : public TMVbsSkinStock<QTreeWidget> {
public:
    explicit TMVbsSkinListView(QWidget* AParent = nullptr) : TMVbsSkinStock(AParent) { setRootIsDecorated(false); }
};

enum class TBevelKind : uint8_t { bkNone, bkTile, bkSoft, bkFlat };
enum class TBevelCut : uint8_t { bvNone, bvLowered, bvRaised, bvSpace };

// A scroll box on the colour set's light shade, framed by its bevel.
class TMVbsSkinScrollBox : public TControleSkinne<QScrollArea> {
public:
    explicit TMVbsSkinScrollBox(QWidget* AParent = nullptr);

    TBevelKind GetBevelKind() const noexcept { return FBevelKind; }
    void SetBevelKind(TBevelKind AValeur);
    TBevelCut GetBevelInner() const noexcept { return FBevelInner; }
    void SetBevelInner(TBevelCut AValeur) { FBevelInner = AValeur; }
    TBevelCut GetBevelOuter() const noexcept { return FBevelOuter; }
    void SetBevelOuter(TBevelCut AValeur);
    int32_t GetBevelWidth() const noexcept { return FBevelWidth; }
    void SetBevelWidth(int32_t AValeur);

protected:
    void InitialiserSkinData(TMVbsSkinData* ASkinData) override;

private:
    void AppliquerBiseau();

    TBevelKind FBevelKind = TBevelKind::bkNone;
    TBevelCut FBevelInner = TBevelCut::bvRaised;
    TBevelCut FBevelOuter = TBevelCut::bvLowered;
    int32_t FBevelWidth = 1;
};

} // namespace zv
