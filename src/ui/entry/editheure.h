#pragma once
// A time-of-day edit: hours, a separator and minutes in an input mask, typed over. A keystroke that
// would give an invalid time is dropped silently; 3 to 9 typed as the first hour digit gives 23.

#include "foundation/text/formatsettings.h"
#include "foundation/time/datetime.h"

#include <QtWidgets/QLineEdit>

#include <cstdint>

namespace zv {

class TMVEditHeure : public QLineEdit {
public:
    // The separator of the process's time settings.
    explicit TMVEditHeure(QWidget* AParent = nullptr);

    QChar GetSeparateur() const noexcept { return FSeparateur; }
    void SetSeparateur(QChar ASeparateur);
    // Hours (one optional and one required digit), the separator, two minute digits; the text kept.
    void AppliquerMasque();
    const QString& TexteVide() const noexcept { return FTexteVide; }
    // Two-digit hours and minutes of AHeure.
    void SetHeure(TDateTime AHeure);
    // The time typed as a fraction of a day, shown again; blanks count as zeros.
    TDateTime GetHeure();
    // Nothing typed (the blank mask).
    bool EstVide() const;
    // Characters 1-2 and 4-5 of the text, blanks as zeros; false when they are no numbers.
    bool LireHeuresMinutes(int32_t& AHeures, int32_t& AMinutes) const;
    static bool HeureValide(int32_t AHeures, int32_t AMinutes) noexcept {
        return AHeures >= 0 && AHeures <= 23 && AMinutes >= 0 && AMinutes <= 59;
    }

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    static bool LireHeuresMinutesDe(const QString& ATexte, int32_t& AHeures, int32_t& AMinutes);

    TFormatSettings FParametresFormat;
    QChar FSeparateur;
    QString FTexteVide;
};

} // namespace zv
