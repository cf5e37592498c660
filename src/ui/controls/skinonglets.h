#pragma once
// The skinned page control (tabs with pages), its pages and the tab control (tabs without pages).
// In the program's look (MVMode) tabs are flat coloured blocks separated by a gap of MVRayonCourbure
// pixels, the selected one dark and, when the control has the focus, framed by dots; the page area
// is filled with the background shade inside a rounded border. Without MVMode the style draws them.

#include "ui/controls/arrondi.h"
#include "ui/skins/couleurs.h"
#include "ui/skins/skinnable.h"

#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>

#include <functional>

namespace zv {

// How one tab is drawn.
struct TAspectOnglet {
    TColor Fond = 0;
    TColor Texte = 0;
    bool Gras = false;
    bool Pointille = false;
};

// The colours of a tabbed control, from its skin data's colour set.
struct TCouleursOnglets {
    TColor CouleurFond = clBtnFace;
    TColor CouleurOnglet = clBtnFace;
    TColor CouleurOngletSurvol = 0xD2BDB6;
    TColor CouleurOngletSelectionne = 0xD2BDB6;
    TColor CouleurOngletSelectionneFocus = 0xB59385;
    TColor CouleurTexteDesactiveSelectionne = 0x808080;
    TColor CouleurTexteDesactive = 0x808080;
    TColor CouleurTexteSurvol = 0x000000;
    TColor CouleurTexteSelectionne = 0x000000;
    bool AvecSkin = false;
};

// The tab row of both controls, drawn by its owner's rules.
class TBarreOnglets : public QTabBar {
public:
    explicit TBarreOnglets(QWidget* AParent, const TCouleursOnglets* ACouleurs, const int32_t* ARayon,
                           const bool* AMVMode);
    // The tab under the mouse; -1 for none.
    int32_t OngletSurvole() const noexcept { return FOngletSurvole; }
    void SetOngletSurvole(int32_t AIndice);
    // The page of the tab is enabled (always, without pages).
    std::function<bool(int32_t)> PageActive;
    // Whether the owning control has the focus.
    std::function<bool()> AFocus;
    TAspectOnglet AspectOnglet(int32_t AIndice) const;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void mouseMoveEvent(QMouseEvent* AEvent) override;
    void leaveEvent(QEvent* AEvent) override;

private:
    const TCouleursOnglets* FCouleurs;
    const int32_t* FRayon;
    const bool* FMVMode;
    int32_t FOngletSurvole = -1;
};

class TMVbsSkinPageControl;

// A page: it fills itself with the page control's background.
class TMVbsSkinTabSheet : public QWidget {
public:
    explicit TMVbsSkinTabSheet(TMVbsSkinPageControl* APageControl);
    int32_t GetBorderWidth() const noexcept { return FBorderWidth; }
    // At least the page control's frame width + 0.3 of its radius (halves to even).
    void SetBorderWidth(int32_t AValeur);

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    TMVbsSkinPageControl* FPageControl;
    int32_t FBorderWidth = 0;
};

class TMVbsSkinPageControl : public TControleSkinne<QTabWidget>, public TControleArrondissable {
public:
    explicit TMVbsSkinPageControl(QWidget* AParent = nullptr);
    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

    TMVbsSkinTabSheet* AjouterPage(const QString& ACaption);
    int32_t GetTabIndex() const { return currentIndex(); }
    // The hot tab is forgotten and the control repainted.
    void SetTabIndex(int32_t AIndice);
    bool GetMVMode() const noexcept { return FMVMode; }
    void SetMVMode(bool AValeur);
    int32_t GetMVRayonCourbure() const noexcept { return FMVRayonCourbure; }
    void SetMVRayonCourbure(int32_t AValeur);
    // After a form was read: the radius is 2 whatever the form said.
    void Loaded() { SetMVRayonCourbure(2); }
    const TCouleursOnglets& Couleurs() const noexcept { return FCouleurs; }
    TColor Color() const { return FCouleurs.CouleurFond; }
    TBarreOnglets* Barre() const noexcept { return FBarre; }

    virtual void InitialiserSkinData(TMVbsSkinData* ASkinData) override;

protected:
    void paintEvent(QPaintEvent* AEvent) override;

private:
    TBarreOnglets* FBarre = nullptr;
    TCouleursOnglets FCouleurs;
    bool FMVMode = true;
    int32_t FMVRayonCourbure = 2;
};

class TMVbsSkinTabControl : public TControleSkinne<QWidget>, public TControleArrondissable {
public:
    explicit TMVbsSkinTabControl(QWidget* AParent = nullptr);
    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

    int32_t AjouterOnglet(const QString& ACaption) { return FBarre->addTab(ACaption); }
    int32_t GetTabIndex() const { return FBarre->currentIndex(); }
    void SetTabIndex(int32_t AIndice);
    bool GetMVMode() const noexcept { return FMVMode; }
    void SetMVMode(bool AValeur);
    int32_t GetMVRayonCourbure() const noexcept { return FMVRayonCourbure; }
    void SetMVRayonCourbure(int32_t AValeur);
    void Loaded() { SetMVRayonCourbure(2); }
    const TCouleursOnglets& Couleurs() const noexcept { return FCouleurs; }
    TBarreOnglets* Barre() const noexcept { return FBarre; }

protected:
    void InitialiserSkinData(TMVbsSkinData* ASkinData) override;
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    TBarreOnglets* FBarre = nullptr;
    TCouleursOnglets FCouleurs;
    bool FMVMode = true;
    int32_t FMVRayonCourbure = 7;
};

} // namespace zv
