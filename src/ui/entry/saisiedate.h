#pragma once
// The in-place date field: the date field with its drop-down calendar run as an in-place entry.
// Picking a day in the drop-down validates at once (Return); erasing the whole date with Delete or
// Backspace ends the entry with no date, unless the entry is cancelled when empty. The date comes
// back without its time of day.

#include "ui/controls/editdate.h"
#include "ui/entry/saisies.h"

namespace zv {

class TChampsSkinSaisieDate : public TChampsSaisie<TMVbsSkinDateEdit> {
public:
    explicit TChampsSkinSaisieDate(QWidget* AOwner);

    bool EstVide() override { return TMVbsSkinDateEdit::EstVide(); }
    bool DateEffacee() const noexcept { return FDateEffacee; }
    // Lies 2 pixels inside the rectangle's sides and 1 below its top, at the field's own height.
    void Positionner(const QRect& ARect, bool AInvalider) override;
    // Before the entry: the date, the drop-down button, the empty-field rule and the keys that
    // validate; a pick in the drop-down validates.
    void Preparer(TDateTime ADate, bool AAnnulerSiVide, bool AAvecBouton, TypeFonctionToucheValidation AFonction);

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;

private:
    void SurFermeture(QObject*);

    bool FDateEffacee = false;
};

// The date typed or picked over ARect of AParent. ADateMin and ADateMax bound it when above 0.
// True with ADate the day entered (0 when erased, ADateEffacee then true); false when cancelled,
// failed or left unchanged by a click elsewhere.
bool SaisirDateSurPlaceAvecEffacement(QWidget* AParent, const QRect& ARect, TypeModeAffichageMois AModeAffichageMois,
                                      TDateTime ADateMin, TDateTime ADateMax, bool AAnnulerSiVide, bool AAvecBouton,
                                      TypeFonctionToucheValidation AFonction, TypeToucheDeValidation& ATouche,
                                      TDateTime& ADate, bool& ADateEffacee);
bool SaisirDateSurPlace(QWidget* AParent, const QRect& ARect, TypeModeAffichageMois AModeAffichageMois,
                        TDateTime ADateMin, TDateTime ADateMax, bool AAnnulerSiVide, bool AAvecBouton,
                        TypeFonctionToucheValidation AFonction, TypeToucheDeValidation& ATouche, TDateTime& ADate);

} // namespace zv
