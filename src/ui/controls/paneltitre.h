#pragma once
// Title panels: the coloured band carrying a caption, a small picture on the left and picture
// buttons on the right (18 pixels wide on a 26-pixel pitch from the right edge), which lays itself
// out when its size or content changes and grows to two lines when the caption does not fit.

#include "ui/controls/arrondi.h"
#include "ui/controls/flatboutonimage.h"
#include "ui/controls/groupbox.h"
#include "ui/controls/hints.h"
#include "ui/skins/notifyevent.h"
#include "ui/skins/police.h"
#include "ui/skins/skinnable.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QLabel;

namespace zv {

class TGraphic;

// The help-tips service registered at start-up.
class IMonsieurFiche : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{DA2A1438-2E27-402D-9781-EA0A61FE00FE}");
    virtual void AfficherAide(const QString& AIdentifiant) = 0;
    virtual void TitreAide(const QString& AIdentifiant, QString& ATitre) = 0;
};

// A label drawing its caption left and top aligned, broken at words, with an ellipsis on the last
// word that does not fit.
class TEllipsisLabel : public QWidget {
public:
    explicit TEllipsisLabel(QWidget* AParent = nullptr);
    const QString& Caption() const noexcept { return FCaption; }
    void SetCaption(const QString& ACaption);
    bool GetWordWrap() const noexcept { return FWordWrap; }
    void SetWordWrap(bool AValue) { FWordWrap = AValue; }
    // The caption's width on one line.
    int32_t LargeurTexte() const;
    // With AutoSize: one line at its text width, or, wrapping, the height of the caption broken
    // within the current width.
    void AjusterTaille();

protected:
    void paintEvent(QPaintEvent* AEvent) override;

private:
    QString FCaption;
    bool FWordWrap = true;
};

enum class TBoutonTitre : uint8_t {
    btPleinEcran, btMaximiser, btRestaurer, btConfiguration, btAide, btContact, btPhoto, btPunaise,
    btAssistant, btFermer, btBasculeCours
};
enum class TAlignementVertical : uint8_t { taAlignTop, taVerticalCenter, taAlignBottom };
enum class TAlignement : uint8_t { taLeftJustify, taRightJustify, taCenter };
// Sender, old height, new height.
using TChangementHauteurTitreEvent = TMethode<void(QObject*, int32_t, int32_t)>;

// Hovering a button shows its hint in a balloon after the hint pause, for 2.5 seconds at most.
class TMVCustomPanelTitre : public TMVCustomPanelArrondi, public ITransmetteurActivable {
public:
    explicit TMVCustomPanelTitre(QWidget* AParent = nullptr);
    ~TMVCustomPanelTitre() override;
    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

    // Enabled, handed down to the descendants.
    void SetEnabled(bool AValeur);
    TNotifyEvent GetSurActivation() override { return FTransmetteur.GetSurActivationB(); }
    void SetSurActivation(const TNotifyEvent& AEvent) override { FTransmetteur.SetSurActivationB(AEvent); }
    void MAJActivationDesDescandants(bool AValeur) override { FTransmetteur.MAJActivationDesDescandants(AValeur); }
    void SetEnabledTransmis(bool AValeur) override { SetEnabled(AValeur); }

    bool GetBouton(TBoutonTitre ABouton) const { return Bouton(ABouton) != nullptr; }
    // Creates or frees a predefined button, then lays out; a button whose picture cannot be
    // loaded stays absent.
    void SetBouton(TBoutonTitre ABouton, bool AValeur);
    TMVFlatBoutonImage* Bouton(TBoutonTitre ABouton) const { return FBoutons[static_cast<size_t>(ABouton)].get(); }
    bool GetBoutonFermer() const { return GetBouton(TBoutonTitre::btFermer); }
    void SetBoutonFermer(bool A) { SetBouton(TBoutonTitre::btFermer, A); }
    bool GetBoutonAide() const { return GetBouton(TBoutonTitre::btAide); }
    void SetBoutonAide(bool A) { SetBouton(TBoutonTitre::btAide, A); }
    bool GetBoutonConfiguration() const { return GetBouton(TBoutonTitre::btConfiguration); }
    void SetBoutonConfiguration(bool A) { SetBouton(TBoutonTitre::btConfiguration, A); }
    bool GetBoutonPleinEcran() const { return GetBouton(TBoutonTitre::btPleinEcran); }
    void SetBoutonPleinEcran(bool A) { SetBouton(TBoutonTitre::btPleinEcran, A); }
    bool GetBoutonContact() const { return GetBouton(TBoutonTitre::btContact); }
    void SetBoutonContact(bool A) { SetBouton(TBoutonTitre::btContact, A); }
    bool GetBoutonPhoto() const { return GetBouton(TBoutonTitre::btPhoto); }
    void SetBoutonPhoto(bool A) { SetBouton(TBoutonTitre::btPhoto, A); }
    bool GetBoutonAssistant() const { return GetBouton(TBoutonTitre::btAssistant); }
    void SetBoutonAssistant(bool A) { SetBouton(TBoutonTitre::btAssistant, A); }
    bool GetBoutonPunaise() const { return GetBouton(TBoutonTitre::btPunaise); }
    void SetBoutonPunaise(bool A) { SetBouton(TBoutonTitre::btPunaise, A); }
    // Both the maximise and the restore buttons.
    bool GetBoutonMaximiser() const;
    void SetBoutonMaximiser(bool AValeur);
    // The maximise button is shown when AMaximisable, the restore button otherwise.
    void SetEtatMaximiser(bool AMaximisable);

    bool GetBoutonConfigurationEnabled() const;
    void SetBoutonConfigurationEnabled(bool AValeur);
    // Hints (shown when not empty) and states of the other buttons; nothing without the button.
    void SetHintBoutonConfiguration(const QString& AHint) { SetHint(TBoutonTitre::btConfiguration, AHint); }
    void SetHintBoutonPunaise(const QString& AHint) { SetHint(TBoutonTitre::btPunaise, AHint); }
    void SetHintBoutonContact(const QString& AHint) { SetHint(TBoutonTitre::btContact, AHint); }
    void SetHintBoutonPhoto(const QString& AHint) { SetHint(TBoutonTitre::btPhoto, AHint); }
    void SetBoutonContactEnabled(bool AValeur);
    void SetBoutonPhotoEnabled(bool AValeur);
    bool GetBoutonContactEnfonce() const { return Enfonce(TBoutonTitre::btContact); }
    bool GetBoutonPunaiseEnfonce() const { return Enfonce(TBoutonTitre::btPunaise); }
    bool GetBoutonPhotoEnfonce() const { return Enfonce(TBoutonTitre::btPhoto); }
    void SetBoutonContactEnfonce(bool AValeur) { SetEnfonce(TBoutonTitre::btContact, AValeur); }
    void SetBoutonPunaiseEnfonce(bool AValeur) { SetEnfonce(TBoutonTitre::btPunaise, AValeur); }
    void SetBoutonPhotoEnfonce(bool AValeur) { SetEnfonce(TBoutonTitre::btPhoto, AValeur); }
    // The help key: the help button shows its tip through the help-tips service, whose title
    // becomes the button's hint.
    const QString& IdentifiantAide() const noexcept { return FIdentifiantAide; }
    void SetIdentifiantAide(const QString& AIdentifiant);
    const QString& HintBoutonAide() const noexcept { return FHintBoutonAide; }
    void SetHintBoutonAide(const QString& AHint);

    // The course toggle: down while the selection's courses are hidden.
    bool GetBasculeCours() const noexcept { return FBasculeCours; }
    void SetBasculeCours(bool AValeur);
    bool GetAfficherCoursSelection() const noexcept { return FAfficherCoursSelection; }
    void SetAfficherCoursSelection(bool AValeur);

    QString Caption() const;
    void SetCaption(const QString& ACaption);
    TEllipsisLabel* Label() const noexcept { return FLabel; }
    void SetImage(const TGraphic* AImage);
    bool AvecImage() const noexcept { return FImage != nullptr; }
    QLabel* ControleImage() const noexcept { return FImage.get(); }
    // The colour shown transparent in the title picture (magenta at first).
    TColor GetImageTransparentColor() const noexcept { return FImageTransparentColor; }
    void SetImageTransparentColor(TColor AValeur);
    // The label's alignment, kept for callers: the caption is painted left and top aligned.
    TAlignement GetAlignment() const noexcept { return FAlignment; }
    void SetAlignment(TAlignement AValeur) { FAlignment = AValeur; }

    bool GetVertAutoSize() const noexcept { return FVertAutoSize; }
    void SetVertAutoSize(bool AValeur);
    TAlignementVertical GetVerticalAlignment() const noexcept { return FVerticalAlignment; }
    void SetVerticalAlignment(TAlignementVertical AValeur);
    bool GetDegrade() const noexcept { return FDegrade; }
    void SetDegrade(bool AValeur);
    TColor GetCouleurDebutDegrade() const noexcept { return FCouleurDebutDegrade; }
    void SetCouleurDebutDegrade(TColor AValeur);
    TColor GetCouleurFinDegrade() const noexcept { return FCouleurFinDegrade; }
    void SetCouleurFinDegrade(TColor AValeur);
    const TFont& Police() const noexcept { return FPolice; }
    void SetPolice(const TFont& APolice);

    // Inserted at AIndice, appended when AIndice is negative or past the end; the caller sets its
    // picture and click handler.
    TMVFlatBoutonImage* AjouterBoutonPerso(int32_t AIndice, const QString& ANom);
    void SupprimerBoutonPerso(const QString& ANom);
    TMVFlatBoutonImage* GetBoutonPerso(const QString& ANom) const;
    bool ExisteBoutonPerso(const QString& ANom) const { return GetBoutonPerso(ANom) != nullptr; }

    int32_t LargeurTitre() const;
    // The left of the leftmost button - 8 (the width - 8 without buttons).
    int32_t LimiteDroiteTitre() const;
    QWidget* ControleEn(int32_t X, int32_t Y) const;
    void Disposer();

    // Hover tracking at a point of the panel: True when a flat button was left or entered.
    bool SurvolerEn(int32_t X, int32_t Y);
    QWidget* ControleSurvole() const { return FSurvole.data(); }
    // The hint shown, none when hidden.
    THintWindow* HintCourant() const noexcept { return FHint.get(); }
    THintWindowClass GetClasseHint() const noexcept { return FClasseHint; }
    TMVHintProprietes& HintProprietes() noexcept { return FHintProprietes; }
    const QTimer& MinuterieAffichageHint() const noexcept { return FMinuterieAffichage; }
    const QTimer& MinuterieMasquageHint() const noexcept { return FMinuterieMasquage; }

    // Free for callers.
    QObject* Information = nullptr;

    TNotifyEvent OnFermerClick, OnMaximiserClick, OnAideClick, OnConfigurationClick, OnPleinEcranClick,
        OnPunaiseClick, OnContactClick, OnPhotoClick, OnAssistantClick, OnBasculeCoursClick, OnDblClick;
    TChangementHauteurTitreEvent SurHauteurChange;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
    bool event(QEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
    // The picture of a button by name; the skinned panel prefers the skin's picture.
    virtual void ChargerImage(TMVFlatBoutonImage* ABouton, const QString& ANom);
    void RechargerImages();

private:
    int32_t IndexPerso(const QString& ANom) const;
    // The panel's events fire only while their button exists.
    void ClicBouton(QObject* ASender);
    void SetHint(TBoutonTitre ABouton, const QString& AHint);
    bool Enfonce(TBoutonTitre ABouton) const;
    void SetEnfonce(TBoutonTitre ABouton, bool AValeur);
    void SuivreBouton(QWidget* ABouton);
    void ConstruireImage();
    void AfficherHint();
    void MasquerHint();
    void OublierSurvole();

    TMVTransmetteurActivation FTransmetteur;

    std::array<std::unique_ptr<TMVFlatBoutonImage>, 11> FBoutons;
    std::vector<std::pair<QString, std::unique_ptr<TMVFlatBoutonImage>>> FBoutonsPerso;
    TEllipsisLabel* FLabel;
    std::unique_ptr<QLabel> FImage;
    TFont FPolice;
    bool FVertAutoSize = true;
    bool FBasculeCours = false;
    bool FAfficherCoursSelection = true;
    bool FRetourLigne = true;
    bool FEnDisposition = false;
    TAlignementVertical FVerticalAlignment = TAlignementVertical::taAlignTop;
    bool FDegrade = true;
    TColor FCouleurDebutDegrade = 0x0000FF;
    TColor FCouleurFinDegrade = 0x008000;
    TColor FImageTransparentColor = 0xFF00FF;
    QImage FImageSource;
    TAlignement FAlignment = TAlignement::taLeftJustify;
    QString FIdentifiantAide;
    QString FHintBoutonAide;
    QPointer<QWidget> FSurvole;
    QPointer<QWidget> FSousSouris;
    QPoint FPositionSouris;
    THintWindowClass FClasseHint;
    QTimer FMinuterieAffichage;
    QTimer FMinuterieMasquage;
    std::unique_ptr<THintWindow> FHint;
    TMVHintProprietes FHintProprietes;
};

using TMVPanelTitre = TMVCustomPanelTitre;

enum class EnumTypeTitre : uint8_t { TT_Principal, TT_Secondaire };

// The title of a screen: main titles in skin font 3 on a CouleurFoncee to CouleurMoyen1 gradient,
// secondary ones in skin font 5 on plain CouleurMoyen1.
class TMVSkinPanelTitre : public TMVCustomPanelTitre, public TControleSkinnable {
public:
    explicit TMVSkinPanelTitre(QWidget* AParent = nullptr);
    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

    EnumTypeTitre GetTypeTitre() const noexcept { return FTypeTitre; }
    void SetTypeTitre(EnumTypeTitre AValeur);

protected:
    bool event(QEvent* AEvent) override;
    void ChargerImage(TMVFlatBoutonImage* ABouton, const QString& ANom) override;

private:
    void AppliquerSkin(TMVbsSkinData* ASkinData);
    EnumTypeTitre FTypeTitre = EnumTypeTitre::TT_Principal;
};

// The title of a window: skin font 3 on CouleurFoncee when its window is active, skin font 6 in
// CouleurLight on CouleurMoyen1 otherwise; no gradient.
class TMVSkinPanelTitreDlg : public TMVCustomPanelTitre, public TControleSkinnable {
public:
    explicit TMVSkinPanelTitreDlg(QWidget* AParent = nullptr);
    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

    bool GetActive() const noexcept { return FActive; }
    void SetActive(bool AValeur);

protected:
    bool event(QEvent* AEvent) override;
    void ChargerImage(TMVFlatBoutonImage* ABouton, const QString& ANom) override;

private:
    void AppliquerSkin(TMVbsSkinData* ASkinData);
    bool FActive = true;
};

} // namespace zv
