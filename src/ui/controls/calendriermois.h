#pragma once
// The month calendar: a rounded title band with a month combo and a year field over a grid of six
// weeks; the selected day sits in a filled hand-drawn ring, today in an open one. Dates before
// DateMin, after DateMax, on a forbidden weekday or among the forbidden dates can be neither
// clicked nor made the date. Dates are the program's date-times (0 = none, so no limit).

#include "foundation/time/ensembledatetime.h"
#include "ui/controls/arrondi.h"
#include "ui/skins/jeuxcouleurs.h"
#include "ui/skins/notifyevent.h"
#include "ui/skins/skinnable.h"

#include <QtWidgets/QWidget>

#include <span>
#include <vector>

class QImage;
class QPainter;

namespace zv {

class TMVbsSkinComboBox;
class TMVbsSkinSpinEdit;

enum class TbsDaysOfWeek : uint8_t { Sun, Mon, Tue, Wed, Thu, Fri, Sat };
// A set of weekdays: bit n for the day of value n.
using TbsDaysOfWeeks = uint8_t;
constexpr TbsDaysOfWeeks Jour(TbsDaysOfWeek AJour) {
    return static_cast<TbsDaysOfWeeks>(1u << static_cast<uint8_t>(AJour));
}
// The weekday of ADate (Sun = 0).
TbsDaysOfWeek JourDeLaSemaine(TDateTime ADate);

enum class TypeModeAffichageMois : uint8_t { MAM_AnneeCivile = 0, MAM_TousEntreMinEtMax = 1 };

class IGestionCalendrier : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{8ED1C7BE-EA83-47CD-B60F-952B7C235967}");
    virtual void AjouterDateInterdite(TDateTime ADate) = 0;
    // Every day from ADebut to AFin (none when AFin is before ADebut).
    virtual void AjouterPeriodeInterdite(TDateTime ADebut, TDateTime AFin) = 0;
    // The entries 0 to AHigh.
    virtual void AjouterDatesInterdites(std::span<const TDateTime> ADates, int32_t AHigh) = 0;
    virtual void DefinirDateMin(TDateTime ADate) = 0;
    virtual void DefinirDateMax(TDateTime ADate) = 0;
    virtual void DefinirModeAffichageMois(TypeModeAffichageMois AMode) = 0;
    // Values above 7 are ignored.
    virtual void AjouterJourInterdit(uint8_t AJour) = 0;
};

class TMVbsSkinMonthCalendar : public TControleSkinne<QWidget>, public IGestionCalendrier {
public:
    explicit TMVbsSkinMonthCalendar(QWidget* AParent = nullptr);
    ~TMVbsSkinMonthCalendar() override;

    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

    TDateTime GetDate() const noexcept { return FDate; }
    // Brought within DateMin and DateMax; the band follows.
    virtual void SetDate(TDateTime ADate);
    TDateTime GetDateMin() const noexcept { return FDateMin; }
    // A limit after the date moves the date to it.
    void SetDateMin(TDateTime AValeur);
    TDateTime GetDateMax() const noexcept { return FDateMax; }
    void SetDateMax(TDateTime AValeur);
    TbsDaysOfWeeks GetJoursInterdits() const noexcept { return FJoursInterdits; }
    void SetJoursInterdits(TbsDaysOfWeeks AValeur);
    const TypeEnsembleDateTime& DatesInterdites() const noexcept { return FDatesInterdites; }
    TypeModeAffichageMois GetModeAffichageMois() const noexcept { return FModeAffichageMois; }
    void SetModeAffichageMois(TypeModeAffichageMois AValeur);
    TbsDaysOfWeek GetFirstDayOfWeek() const noexcept { return FFirstDayOfWeek; }
    void SetFirstDayOfWeek(TbsDaysOfWeek AValeur);
    bool GetBoldDays() const noexcept { return FBoldDays; }
    void SetBoldDays(bool AValeur);
    bool GetTodayDefault() const noexcept { return FTodayDefault; }
    void SetTodayDefault(bool AValeur) noexcept { FTodayDefault = AValeur; }
    // The frame of the panel: one pixel on each side.
    bool GetAvecCadre() const noexcept { return FAvecCadre; }
    void SetAvecCadre(bool AValeur);

    bool EstDateInterdite(TDateTime ADate) const;
    // The date of the day cell under a point; 0 for none.
    TDateTime DateSousPoint(int32_t X, int32_t Y) const;
    // Moves the date by years and months, the day kept within the new month's days.
    void DecalerMois(int32_t AAnnees, int32_t AMois);

    TMVbsSkinComboBox* ComboMois() const noexcept { return FComboMois; }
    TMVbsSkinSpinEdit* EditAnnee() const noexcept { return FEditAnnee; }
    TMVCustomPanelArrondi* Bandeau() const noexcept { return FBandeau; }
    // The first days of the months the combo offers.
    const std::vector<TDateTime>& ListeMois() const noexcept { return FListeMois; }
    bool AfficheTousLesMois() const;
    // The centre of the cell showing the day ADate in the displayed month's grid; (-1, -1) when it
    // is not shown.
    QPoint CentreDeCase(TDateTime ADate) const;

    // IGestionCalendrier
    void AjouterDateInterdite(TDateTime ADate) override;
    void AjouterPeriodeInterdite(TDateTime ADebut, TDateTime AFin) override;
    void AjouterDatesInterdites(std::span<const TDateTime> ADates, int32_t AHigh) override;
    void DefinirDateMin(TDateTime ADate) override { SetDateMin(ADate); }
    void DefinirDateMax(TDateTime ADate) override { SetDateMax(ADate); }
    void DefinirModeAffichageMois(TypeModeAffichageMois AMode) override { SetModeAffichageMois(AMode); }
    void AjouterJourInterdit(uint8_t AJour) override;

    // A day picked with the mouse.
    TNotifyEvent OnNumberClick;
    // The month or the year changed from the band.
    TNotifyEvent OnClick;

protected:
    void InitialiserSkinData(TMVbsSkinData* ASkinData) override;
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    // The grid on the control's picture.
    void DessinerCalendrier(QImage& AImage);
    const TJeuxCouleurs& Couleurs() const noexcept { return FCouleurs; }

private:
    struct TGeometrie {
        QRect Reference;
        int32_t LargeurColonne = 0, HauteurLigne = 0, YLigne = 0, Y0 = 0;
    };
    TGeometrie Geometrie() const;
    QRect RectangleReference() const;
    // Day number of the first cell.
    int32_t DecalagePremierJour() const;
    TDateTime PremierDuMois() const;
    TDateTime DateDeCase(int32_t ALigne, int32_t AColonne) const;
    void DisposerBandeau();
    bool RemplirListeMois(TDateTime ADate);
    int32_t IndiceMoisDansListe(int32_t AAnnee, int32_t AMois) const;
    void ActualiserBandeau();
    void SurChangementMois(QObject*);
    void SurChangementAnnee(QObject*);
    void DessinerCercle(QImage& AImage, QPainter& ACanvas, int32_t X, int32_t Y, bool AFerme);

    TMVCustomPanelArrondi* FBandeau = nullptr;
    TMVbsSkinComboBox* FComboMois = nullptr;
    TMVbsSkinSpinEdit* FEditAnnee = nullptr;
    TJeuxCouleurs FCouleurs;
    TColor FColor = clBtnFace;
    TbsDaysOfWeeks FJoursInterdits = 0;
    TDateTime FDate;
    TDateTime FDateMin;
    TDateTime FDateMax;
    TypeEnsembleDateTime FDatesInterdites;
    std::vector<TDateTime> FListeMois;
    TypeModeAffichageMois FModeAffichageMois = TypeModeAffichageMois::MAM_AnneeCivile;
    TbsDaysOfWeek FFirstDayOfWeek = TbsDaysOfWeek::Mon;
    bool FBoldDays = false;
    bool FTodayDefault = true;
    bool FAvecCadre = true;
    bool FEnActualisation = false;
};

// The calendar a date field drops down: a pop-up window with a rounded frame, which does not take
// the activation from the field.
class TMVbsSkinPopupMonthCalendar : public TMVbsSkinMonthCalendar, public TControleArrondissable {
public:
    explicit TMVbsSkinPopupMonthCalendar(QWidget* AParent = nullptr);
    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

protected:
    void InitialiserSkinData(TMVbsSkinData* ASkinData) override;
    void paintEvent(QPaintEvent* AEvent) override;
};

} // namespace zv
