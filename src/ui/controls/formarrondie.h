#pragma once
// Skinned windows: a frameless top-level widget whose title panel lies at (4, 4), 4 pixels inside
// its left, top and right edges; the client area is the contents margins (the border width on each
// side, the title height + 4 more on top). The window moves by dragging its title and, when
// Resizeable, resizes by its edges: through the window system when it allows it, by itself
// otherwise. Escape closes it.

#include "foundation/core/objetinterfacable.h"
#include "foundation/process/servicesapplication.h"
#include "ui/controls/arrondi.h"
#include "ui/controls/paneltitre.h"
#include "ui/skins/notifyevent.h"
#include "ui/skins/skinnable.h"

#include <QtWidgets/QWidget>

namespace zv {

class TGraphic;

// The zones of a window under the mouse.
enum class TZoneFenetre : uint8_t {
    HTCLIENT = 1, HTLEFT = 10, HTRIGHT = 11, HTTOP = 12, HTBOTTOM = 15, HTBOTTOMRIGHT = 17, HTBORDER = 18, HTOBJECT = 19
};

class TMVCustomFormArrondie : public QWidget, public TControleArrondissable {
public:
    // The window takes the title panel given (a plain title panel when none).
    explicit TMVCustomFormArrondie(QWidget* AParent = nullptr, TMVCustomPanelTitre* APanelTitre = nullptr);
    ~TMVCustomFormArrondie() override;

    TMVCustomPanelTitre* PanelTitre() const noexcept { return FPanelTitre; }
    bool GetAvecTitre() const noexcept { return FAvecTitre; }
    // Keeps the client height: the window shrinks or grows by the title band.
    void SetAvecTitre(bool AValeur);
    bool GetResizeable() const noexcept { return FResizeable; }
    void SetResizeable(bool AValeur) { FResizeable = AValeur; }
    TColor GetColor() const noexcept { return FCouleur; }
    void SetColor(TColor AColor);
    int32_t GetBorderWidth() const noexcept { return FBorderWidth; }
    // At least the frame width + 0.3 of the radius of the rounding settings.
    void SetBorderWidth(int32_t AValeur);
    int32_t ClientHeight() const;
    void SetClientHeight(int32_t AValeur);
    // The client area in window coordinates.
    QRect RectangleClient() const;

    bool GetAide() const { return FPanelTitre->GetBoutonAide(); }
    void SetAide(bool A) { FPanelTitre->SetBoutonAide(A); }
    bool GetFermer() const { return FPanelTitre->GetBoutonFermer(); }
    void SetFermer(bool A) { FPanelTitre->SetBoutonFermer(A); }
    bool GetConfiguration() const { return FPanelTitre->GetBoutonConfiguration(); }
    void SetConfiguration(bool A) { FPanelTitre->SetBoutonConfiguration(A); }
    bool GetMaximiser() const { return FPanelTitre->GetBoutonMaximiser(); }
    void SetMaximiser(bool A) { FPanelTitre->SetBoutonMaximiser(A); }
    bool GetDblClickTitreMaximiser() const { return static_cast<bool>(FPanelTitre->OnDblClick); }
    void SetDblClickTitreMaximiser(bool AValeur);
    QString Caption() const { return FPanelTitre->Caption(); }
    void SetCaption(const QString& ACaption);
    void SetImage(const TGraphic* AImage) { FPanelTitre->SetImage(AImage); }
    const QString& IdentifiantAide() const noexcept { return FIdentifiantAide; }
    // The help button's hint becomes the tip's title when the help-tips service knows the key.
    void SetIdentifiantAide(const QString& AIdentifiant);

    TMVFlatBoutonImage* AjouterBoutonPerso(int32_t AIndice, const QString& ANom);
    void SupprimerBoutonPerso(const QString& ANom);
    // Shown as an application-modal window; returns once it is closed.
    void AfficherModal();
    // The title band is laid out and painted again (after a change made to the title panel).
    void DemanderRedessinTitre();
    // Scales the window by AMultiplicateur / ADiviseur: its size and limits, its children's
    // positions, sizes and limits (those placed by a layout follow it) and every font.
    void ChangerEchelle(int32_t AMultiplicateur, int32_t ADiviseur);

    // The zone at a point in window coordinates.
    TZoneFenetre ZoneEn(const QPoint& APoint) const;

    TNotifyEvent OnBoutonAideTitreClick, OnBoutonMaximiserTitreClick, OnBoutonFermerTitreClick,
        OnBoutonConfigutationTitreClick;

protected:

    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseMoveEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;

    // Shrinks a window larger than its screen's work area to fit.
    void AjusterAEcran();

private:
    void PlacerTitre();
    void AppliquerMarges();
    void SurHauteurTitre(QObject* ASender, int32_t AAncienne, int32_t ANouvelle);
    void ClicAide(QObject*);
    void ClicFermer(QObject*);
    void ClicMaximiser(QObject*);
    void ClicConfiguration(QObject*);
    bool CommencerDeplacement(QWidget* ASource, const QPoint& AGlobal, TZoneFenetre AZone);
    void Deplacer(const QPoint& AGlobal);

    TMVCustomPanelTitre* FPanelTitre = nullptr;
    bool FAvecTitre = true;
    bool FResizeable = false;
    int32_t FBorderWidth = 4;
    QString FIdentifiantAide;
    QRegion FRegion;
    TColor FCouleur;
    bool FEnPlacement = false;
    bool FDejaMontree = false;
    // Own moving or resizing, where the window system does not do it.
    TZoneFenetre FZoneGlissee = TZoneFenetre::HTCLIENT;
    QPoint FDepartGlobal;
    QRect FDepartGeometrie;
};

// A skinned window: CouleurLight inside a CouleurFoncee frame; its title follows the activation.
class TMVSkinFormArrondie : public TMVCustomFormArrondie, public TControleSkinnable {
public:
    explicit TMVSkinFormArrondie(QWidget* AParent = nullptr, const QString& ACaption = {},
                                 TMVbsSkinData* ASkinData = nullptr, const TGraphic* AImage = nullptr);
    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

    TMVSkinPanelTitreDlg* PanelTitreDlg() const { return static_cast<TMVSkinPanelTitreDlg*>(PanelTitre()); }
    TEventInitSkinData OnPostInitSkinData;

protected:
    bool event(QEvent* AEvent) override;

private:
    void AppliquerSkin(TMVbsSkinData* ASkinData);
};

// The base of the main windows: a plain window (not rounded) that is an application service
// (running it runs Executer) and lets no keyboard shortcut fire during an in-place entry, from an
// edit field or while it is hidden: the key then goes to the focused control.
class TMVFenetrePrincipaleCommune : public QWidget, public IServiceMaravel {
public:
    explicit TMVFenetrePrincipaleCommune(QWidget* AParent = nullptr);
    ~TMVFenetrePrincipaleCommune() override;
    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

    bool GetServiceActif() override { return FServiceActif; }
    void SetServiceActif(bool AValeur) override { FServiceActif = AValeur; }
    // Runs Executer; True.
    bool Invoquer() override;
    // True, the service becoming busy, only when it is not.
    bool Entrer() override;
    void Sortir() override;
    // Whether a shortcut may fire now.
    bool EstRaccourciPermis() const;

protected:
    virtual void Executer() = 0;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    bool FServiceActif = false;
    int32_t FOccupation = 0;
};

// The first top-level window (other than a frame) named ANom, case ignored; none when absent.
QWidget* TrouverFicheGlobale(const QString& ANom);

} // namespace zv
