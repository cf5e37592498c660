#pragma once
// A person's telephones (fixed line, mobile with its country code, office line, SMS consent) as
// one object, TTelephones, and the composite panels of the identity screens: the edit panel (one
// row of masked edits per kind, the SMS box on the mobile row) and the view panel (bold numbers
// formatted through the masks, an SMS button or context-menu entry, a double click asking to
// edit). The panels format but do not validate, and send nothing themselves.

#include "ui/controls/frames.h"
#include "ui/skins/notifyevent.h"

#include <QtCore/QMap>
#include <QtCore/QString>

#include <memory>

class QLabel;

namespace zv {

class TMVbsSkinMaskEdit;
class TMVSkinCheckBox;
class TMVFlatBoutonImage;
class TMVPopupMenu;
class TMVMenuItem;

enum class TypeGenreTelephone : uint8_t { TGTFixe, TGTPortable, TGTBureau };
// Bit n for the kind of value n; 7 is every kind.
using TypeGenresTelephones = uint8_t;
constexpr TypeGenresTelephones GenreTelephone(TypeGenreTelephone AGenre) { return uint8_t(1u << unsigned(AGenre)); }
constexpr TypeGenresTelephones TousGenresTelephones = 7;

struct TypeTelephone {
    QString numero;
    QString indicatif;
};

extern const char* const RS_MaskNumero;    // "!99 99 99 99 99 99;0;-"
extern const char* const RS_MaskIndicatif; // "!\+999;0;-;"

// The value (stored without literals) shown through a mask written the program's way: the value's
// characters fill the mask's input positions from the left, the literals stay, unfilled positions
// are blanks; the result is trimmed.
QString FormaterSelonMasque(const QString& AValeur, const QString& AMasque);
// The characters typed in a masked text (its displayed text), literals and blanks left out.
QString ValeurSansLitteraux(const QString& ATexteAffiche, const QString& AMasque);

class TTelephones {
public:
    QString FixeNumero() const { return FTel[0].numero; }
    void SetFixeNumero(const QString& A) { Changer(FTel[0].numero, A); }
    QString MobileNumero() const { return FTel[1].numero; }
    void SetMobileNumero(const QString& A) { Changer(FTel[1].numero, A); }
    QString MobileIndicatif() const { return FTel[1].indicatif; }
    void SetMobileIndicatif(const QString& A) { Changer(FTel[1].indicatif, A); }
    QString BureauNumero() const { return FTel[2].numero; }
    void SetBureauNumero(const QString& A) { Changer(FTel[2].numero, A); }
    bool AccepteSMS() const noexcept { return FAccepteSMS; }
    void SetAccepteSMS(bool A);

    QString GetNumeroDuGenre(TypeGenreTelephone AGenre) const { return FTel[int(AGenre)].numero; }
    QString GetIndicatifDuGenre(TypeGenreTelephone AGenre) const { return FTel[int(AGenre)].indicatif; }
    // Trimmed, without notification.
    void SetNumeroDuGenre(TypeGenreTelephone AGenre, const QString& A) { FTel[int(AGenre)].numero = A.trimmed(); }
    void SetIndicatifDuGenre(TypeGenreTelephone AGenre, const QString& A) { FTel[int(AGenre)].indicatif = A.trimmed(); }
    // The three trimmed numbers are empty (codes are not looked at).
    bool AucunTelephone() const;

    // Fired after a change through a property.
    TNotifyEvent SurModification;

private:
    void Changer(QString& AChamp, const QString& AValeur);
    TypeTelephone FTel[3];
    bool FAccepteSMS = false;
};

class TMVSkinPanelTelephone : public TMVCustomSkinPanel {
public:
    explicit TMVSkinPanelTelephone(QWidget* AParent);
    TypeGenreTelephone Genre = TypeGenreTelephone::TGTFixe;
    QString MaskNumero;
    QString MaskIndicatif;
    const QString& Libelle() const noexcept { return FLibelle; }
    void SetLibelle(const QString& A);
    const QString& Numero() const noexcept { return FNumero; }
    void SetNumero(const QString& A);
    const QString& Indicatif() const noexcept { return FIndicatif; }
    void SetIndicatif(const QString& A);
    bool AvecIndicatif() const noexcept { return FAvecIndicatif; }
    void SetAvecIndicatif(bool A);
    bool GestionSMS() const noexcept { return FGestionSMS; }
    void SetGestionSMS(bool A);
    bool MenuContextuel() const noexcept { return FMenuContextuel; }
    void SetMenuContextuel(bool A);
    bool AlignerSurIndicatif() const noexcept { return FAlignerSurIndicatif; }
    void SetAlignerSurIndicatif(bool A);
    virtual void Disposer() = 0;

protected:
    virtual void AfficherNumero() = 0;
    virtual void AfficherIndicatif() = 0;
    virtual void ActualiserSMS() {}
    QString FLibelle, FNumero, FIndicatif;
    bool FAvecIndicatif = true, FGestionSMS = false, FMenuContextuel = false, FAlignerSurIndicatif = false;
};

class TMVSkinPanelTelephoneEdition : public TMVSkinPanelTelephone {
public:
    explicit TMVSkinPanelTelephoneEdition(QWidget* AParent);
    bool AccepteSMS = false;
    bool Modifie = false;
    void SetLibelleSMS(const QString& A);
    void SetAccepteSMSSansEvenement(bool A);
    void SetNbCaracteresIndicatif(int A);
    TNotifyEvent SurAccepteSMSChanged, SurNumeroChanged, SurIndicatifChanged, SurValidation;
    void Disposer() override;
    void MettreAJourDisponibiliteSMS();
    TMVbsSkinMaskEdit* EditNumero() const noexcept { return FEditNumero; }
    TMVbsSkinMaskEdit* EditIndicatif() const noexcept { return FEditIndicatif; }
    TMVSkinCheckBox* CaseSMS() const noexcept { return FCaseSMS; }
    // The edits left, as when the focus goes elsewhere.
    void SortieNumero();
    void SortieIndicatif();

protected:
    void AfficherNumero() override;
    void AfficherIndicatif() override;
    void ActualiserSMS() override { Disposer(); }
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    void ClicSMS(QObject*);
    QLabel* FLabel;
    TMVbsSkinMaskEdit* FEditIndicatif;
    TMVbsSkinMaskEdit* FEditNumero;
    TMVSkinCheckBox* FCaseSMS;
    int FLargeurIndicatif = 0;
};

class TMVSkinPanelTelephoneVisualisation : public TMVSkinPanelTelephone {
public:
    explicit TMVSkinPanelTelephoneVisualisation(QWidget* AParent);
    ~TMVSkinPanelTelephoneVisualisation() override;
    QString SMSHint;
    QString EditionHint;
    QString HintMenuContextuel;
    TNotifyEvent SurEdition, SurSMSClic;
    void Disposer() override;
    void ActualiserSMS() override;
    QString TexteNumero() const;
    QString TexteIndicatif() const;
    TMVFlatBoutonImage* BoutonSMS() const noexcept { return FBouton; }
    TMVMenuItem* ItemSMS() const noexcept { return FItem; }
    QLabel* LabelNumero() const noexcept { return FNumeroLabel; }
    QLabel* LabelIndicatif() const noexcept { return FIndicatifLabel; }
    void ClicSMS();

protected:
    void AfficherNumero() override { Disposer(); }
    void AfficherIndicatif() override { Disposer(); }
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
    void contextMenuEvent(QContextMenuEvent* AEvent) override;

private:
    QLabel* FLabel;
    QLabel* FIndicatifLabel;
    QLabel* FNumeroLabel;
    QWidget* FEspace;
    TMVFlatBoutonImage* FBouton;
    std::unique_ptr<TMVPopupMenu> FMenu;
    TMVMenuItem* FItem = nullptr;
};

class TMVSkinPanelTelephones : public TMVCustomSkinPanel {
public:
    explicit TMVSkinPanelTelephones(QWidget* AParent);
    TTelephones& Telephones() noexcept { return FTelephones; }
    TypeGenresTelephones GenreTelephones() const noexcept { return FGenres; }
    void SetGenreTelephones(TypeGenresTelephones A);
    bool GestionSMS() const noexcept { return FGestionSMS; }
    void SetGestionSMS(bool A);
    void SetMaskEditTelNumero(const QString& A);
    void SetMaskEditTelIndicatif(const QString& A);
    void Vider();
    TMVSkinPanelTelephone* Ligne(TypeGenreTelephone AGenre) const { return FLignes.value(int(AGenre)); }
    virtual void AfficherTelephones();
    virtual void ActualiserVisibilite();
    // The no-phone label (view) or the title (edit).
    QLabel* Etiquette() const noexcept { return FEtiquette; }

protected:
    virtual void SurTelephonesModifies(QObject*) = 0;
    void Disposer();
    TTelephones FTelephones;
    QMap<int, TMVSkinPanelTelephone*> FLignes;
    TypeGenresTelephones FGenres = TousGenresTelephones;
    bool FGestionSMS = true;
    QString FMaskNumero, FMaskIndicatif;
    QLabel* FEtiquette = nullptr;
    QWidget* FEspace = nullptr;
    bool FVue = false;
};

class TMVSkinPanelTelephonesEdition : public TMVSkinPanelTelephones {
public:
    explicit TMVSkinPanelTelephonesEdition(QWidget* AParent = nullptr);
    bool Modifie() const;
    void AfficherTelephones() override;
    TMethode<void(TypeGenreTelephone, const QString&)> NumeroDuGenreChanged, IndicatifDuGenreChanged;
    TMethode<void(bool)> AccepteSMSChanged;
    TMVSkinPanelTelephoneEdition* LigneEdition(TypeGenreTelephone AGenre) const {
        return static_cast<TMVSkinPanelTelephoneEdition*>(Ligne(AGenre));
    }

protected:
    void SurTelephonesModifies(QObject*) override { AfficherTelephones(); }

private:
    void LigneNumero(QObject* ASender);
    void LigneIndicatif(QObject* ASender);
    void LigneSMS(QObject* ASender);
    void LigneValidation(QObject* ASender);
};

class TMVSkinPanelTelephonesVisualisation : public TMVSkinPanelTelephones {
public:
    explicit TMVSkinPanelTelephonesVisualisation(QWidget* AParent = nullptr);
    void AfficherTelephones() override;
    void ActualiserVisibilite() override;
    void SetMenuContextuel(bool A);
    int HauteurContenu() const;
    int LargeurContenu() const;
    TNotifyEvent SurEdition, SurSMSClic;
    TMVSkinPanelTelephoneVisualisation* LigneVue(TypeGenreTelephone AGenre) const {
        return static_cast<TMVSkinPanelTelephoneVisualisation*>(Ligne(AGenre));
    }

protected:
    void SurTelephonesModifies(QObject*) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    bool FMenuContextuel = false;
};

} // namespace zv
