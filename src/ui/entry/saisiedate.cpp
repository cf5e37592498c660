#include "ui/entry/saisiedate.h"

#include <cmath>

namespace zv {

namespace {

TDateTime JourSeul(TDateTime ADate) {
    return TDateTime(std::trunc(ADate.Valeur));
}

} // namespace

TChampsSkinSaisieDate::TChampsSkinSaisieDate(QWidget* AOwner) : TChampsSaisie(AOwner) {}

void TChampsSkinSaisieDate::Preparer(TDateTime ADate, bool AAnnulerSiVide, bool AAvecBouton,
                                     TypeFonctionToucheValidation AFonction) {
    MVSkinInformations()->InitSiNecessaire();
    SetDateSansEvenement(JourSeul(ADate));
    SetButtonMode(AAvecBouton);
    OnCloseUp = Lier<&TChampsSkinSaisieDate::SurFermeture>(this);
    SetAnnulerSiVide(AAnnulerSiVide);
    SetFonctionToucheValidation(AFonction ? AFonction : &ToucheValidationRetour);
}

void TChampsSkinSaisieDate::Positionner(const QRect& ARect, bool AInvalider) {
    if (ARect.isEmpty()) {
        hide();
        return;
    }
    const bool etaitVisible = isVisible();
    setGeometry(ARect.left() + 2, ARect.top() + 1, ARect.width() - 4, height());
    show();
    if (AInvalider || !etaitVisible)
        update();
    setFocus(Qt::OtherFocusReason);
}

void TChampsSkinSaisieDate::keyPressEvent(QKeyEvent* AEvent) {
    Garder([&] {
        const int touche = AEvent->key();
        const bool toutSelectionne = hasSelectedText() && selectionStart() == 0 &&
                                     selectedText().length() == displayText().length();
        // Erasing the whole date ends the entry at once.
        if ((touche == Qt::Key_Delete || touche == Qt::Key_Backspace) && !FAnnulerSiVide && toutSelectionne) {
            SetDate(TDateTime());
            FToucheDeValidation = TypeToucheDeValidation::tvRetour;
            FDateEffacee = true;
            TSingletonGestionSaisies::SetEtatSaisie(TEtatSaisie::esValidationParClavier);
            AEvent->accept();
            return;
        }
        TChampsSaisie::keyPressEvent(AEvent);
        if (TSingletonGestionSaisies::EtatSaisie() == TEtatSaisie::esValidationParClavier && !FAnnulerSiVide &&
            TMVbsSkinDateEdit::EstVide()) {
            SetDate(TDateTime());
            FDateEffacee = true;
        }
    });
}

void TChampsSkinSaisieDate::focusOutEvent(QFocusEvent* AEvent) {
    // While the calendar is dropped down the focus is there, and the entry goes on.
    if (CalendrierAffiche()) {
        QLineEdit::focusOutEvent(AEvent);
        return;
    }
    TChampsSaisie::focusOutEvent(AEvent);
}

void TChampsSkinSaisieDate::SurFermeture(QObject*) {
    FToucheDeValidation = TypeToucheDeValidation::tvRetour;
    TSingletonGestionSaisies::SetEtatSaisie(TEtatSaisie::esValidationParClavier);
}

bool SaisirDateSurPlaceAvecEffacement(QWidget* AParent, const QRect& ARect, TypeModeAffichageMois AModeAffichageMois,
                                      TDateTime ADateMin, TDateTime ADateMax, bool AAnnulerSiVide, bool AAvecBouton,
                                      TypeFonctionToucheValidation AFonction, TypeToucheDeValidation& ATouche,
                                      TDateTime& ADate, bool& ADateEffacee) {
    ADateEffacee = false;
    detail::TCadreSaisie cadre(AParent);
    auto* champ = cadre.Creer<TChampsSkinSaisieDate>(AParent);
    champ->setFont(AParent->font());
    if (ADateMin.Valeur > 0)
        champ->SetMinDate(ADateMin);
    if (ADateMax.Valeur > 0)
        champ->SetMaxDate(ADateMax);
    champ->SetModeAffichageMois(AModeAffichageMois);
    champ->Preparer(ADate, AAnnulerSiVide, AAvecBouton, AFonction);
    cadre.Executer(champ, [&] { champ->Placer(ARect); }, {});
    const TEtatSaisie etat = TSingletonGestionSaisies::EtatSaisie();
    const TDateTime date = JourSeul(champ->GetDate());
    // A click elsewhere or a forced exit: nothing to write back when empty (if asked) or unchanged.
    if (etat == TEtatSaisie::esValidationParClickAilleurs || etat == TEtatSaisie::esValidationParSortirSiEnSaisie) {
        if ((AAnnulerSiVide && champ->TMVbsSkinDateEdit::EstVide()) || date == JourSeul(ADate))
            TSingletonGestionSaisies::SetEtatSaisie(TEtatSaisie::esAnnulation);
    }
    ATouche = champ->ToucheDeValidation();
    ADateEffacee = champ->DateEffacee();
    const TEtatSaisie fin = TSingletonGestionSaisies::EtatSaisie();
    if (fin == TEtatSaisie::esAnnulation || fin == TEtatSaisie::esError)
        return false;
    ADate = date;
    return true;
}

bool SaisirDateSurPlace(QWidget* AParent, const QRect& ARect, TypeModeAffichageMois AModeAffichageMois,
                        TDateTime ADateMin, TDateTime ADateMax, bool AAnnulerSiVide, bool AAvecBouton,
                        TypeFonctionToucheValidation AFonction, TypeToucheDeValidation& ATouche, TDateTime& ADate) {
    bool effacee = false;
    return SaisirDateSurPlaceAvecEffacement(AParent, ARect, AModeAffichageMois, ADateMin, ADateMax, AAnnulerSiVide,
                                            AAvecBouton, AFonction, ATouche, ADate, effacee);
}

} // namespace zv
