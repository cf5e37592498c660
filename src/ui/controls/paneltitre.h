#pragma once
// Title panels: the coloured band carrying a caption, a small picture on the left and picture
// buttons on the right (18 pixels wide on a 26-pixel pitch from the right edge), which lays itself
// out when its size or content changes and grows to two lines when the caption does not fit.

#include "ui/controls/arrondi.h"
#include "ui/controls/flatboutonimage.h"
#include "ui/skins/notifyevent.h"
#include "ui/skins/police.h"
#include "ui/skins/skinnable.h"

#include <QtWidgets/QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QLabel;

namespace zv {

class TGraphic;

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
// Sender, old height, new height.
using TChangementHauteurTitreEvent = TMethode<void(QObject*, int32_t, int32_t)>;

class TMVCustomPanelTitre : public TMVCustomPanelArrondi {
public:
    explicit TMVCustomPanelTitre(QWidget* AParent = nullptr);
    ~TMVCustomPanelTitre() override;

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
    // Both the maximise and the restore buttons.
    bool GetBoutonMaximiser() const;
    void SetBoutonMaximiser(bool AValeur);
    // The maximise button is shown when AMaximisable, the restore button otherwise.
    void SetEtatMaximiser(bool AMaximisable);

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

    int32_t LargeurTitre() const;
    QWidget* ControleEn(int32_t X, int32_t Y) const;
    void Disposer();

    TNotifyEvent OnFermerClick, OnMaximiserClick, OnAideClick, OnConfigurationClick, OnPleinEcranClick,
        OnPunaiseClick, OnContactClick, OnPhotoClick, OnAssistantClick, OnBasculeCoursClick, OnDblClick;
    TChangementHauteurTitreEvent SurHauteurChange;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
    // The picture of a button by name; the skinned panel prefers the skin's picture.
    virtual void ChargerImage(TMVFlatBoutonImage* ABouton, const QString& ANom);
    void RechargerImages();

private:
    int32_t IndexPerso(const QString& ANom) const;
    // The panel's events fire only while their button exists.
    void ClicBouton(QObject* ASender);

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
