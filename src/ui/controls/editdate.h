#pragma once
// The date field: a masked line in the locale's short date format with a button that drops a
// month calendar down. A keystroke that would give an impossible date, or complete a forbidden
// one (before MinDate, after MaxDate, on a forbidden weekday or date), is refused. Dates are the
// program's date-times (0 = none).

#include "ui/controls/calendriermois.h"
#include "ui/controls/skinedits.h"

class QToolButton;

namespace zv {

class TMVbsSkinDateEdit : public TMVbsSkinStock<QLineEdit>, public IGestionCalendrier {
public:
    explicit TMVbsSkinDateEdit(QWidget* AParent = nullptr);
    ~TMVbsSkinDateEdit() override;

    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

    // The date typed; 0 while it is incomplete or not a date.
    TDateTime GetDate() const;
    // 0 empties the field; OnDateChange fires when the date changes.
    void SetDate(TDateTime ADate);
    void SetDateSansEvenement(TDateTime ADate);
    bool EstVide() const;
    const QString& TexteVide() const noexcept { return FTexteVide; }

    TDateTime GetMinDate() const noexcept { return FMinDate; }
    void SetMinDate(TDateTime AValeur);
    TDateTime GetMaxDate() const noexcept { return FMaxDate; }
    void SetMaxDate(TDateTime AValeur);
    TbsDaysOfWeeks GetJoursInterdits() const noexcept { return FJoursInterdits; }
    void SetJoursInterdits(TbsDaysOfWeeks AValeur);
    void SetModeAffichageMois(TypeModeAffichageMois AValeur);
    bool EstDateInterdite(TDateTime ADate) const;
    // The text a keystroke would give is acceptable.
    bool EstTexteValide(const QString& S) const;

    TMVbsSkinPopupMonthCalendar* Calendrier() const noexcept { return FCalendrier; }
    // The drop-down button.
    bool GetButtonMode() const noexcept { return FButtonMode; }
    void SetButtonMode(bool AValeur);
    void DeroulerCalendrier();
    bool CalendrierAffiche() const;

    // IGestionCalendrier
    void AjouterDateInterdite(TDateTime ADate) override { FCalendrier->AjouterDateInterdite(ADate); }
    void AjouterPeriodeInterdite(TDateTime ADebut, TDateTime AFin) override {
        FCalendrier->AjouterPeriodeInterdite(ADebut, AFin);
    }
    void AjouterDatesInterdites(std::span<const TDateTime> ADates, int32_t AHigh) override {
        FCalendrier->AjouterDatesInterdites(ADates, AHigh);
    }
    void DefinirDateMin(TDateTime ADate) override { SetMinDate(ADate); }
    void DefinirDateMax(TDateTime ADate) override { SetMaxDate(ADate); }
    void DefinirModeAffichageMois(TypeModeAffichageMois AMode) override { SetModeAffichageMois(AMode); }
    void AjouterJourInterdit(uint8_t AJour) override;

    TNotifyEvent OnDateChange;
    // The drop-down calendar closed on a picked day.
    TNotifyEvent OnCloseUp;

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void SurJourChoisi(QObject*);
    void NotifierSiChange();

    TMVbsSkinPopupMonthCalendar* FCalendrier = nullptr;
    QToolButton* FBouton = nullptr;
    TbsDaysOfWeeks FJoursInterdits = 0;
    TDateTime FMinDate;
    TDateTime FMaxDate;
    QString FTexteVide;
    TDateTime FDerniereDate;
    bool FButtonMode = true;
};

} // namespace zv
