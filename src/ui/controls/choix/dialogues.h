#pragma once
// The small modal windows that ask for one number or one line of text: the numeric entry window
// (its value panel opens the in-place integer entry, by itself on the first activation), the text
// window (masked or not, with a maximum length) and the text behind a check box.

#include "ui/controls/formarrondie.h"

#include <QtCore/QString>

class QLabel;
class QLineEdit;

namespace zv {

class TMVbsSkinButton;
class TMVbsSkinMaskEdit;
class TMVbsSkinPanelEdit;
class TMVSkinCheckBox;

class TFicheFenetreSaisie : public TMVSkinFormArrondie {
public:
    explicit TFicheFenetreSaisie(QWidget* AParent = nullptr);

    QString Titre;
    int Valeur = 0;
    QString Libelle;
    bool AccepteNegatif = false;
    int Min = 0;
    int Max = 0;
    bool Indetermine = false;
    bool PremiereActivation = true;

    // Shows the window; AValeur receives Valeur whatever the outcome; answers the modal result.
    static int Executer(const QString& ATitre, const QString& ALibelle, int& AValeur, bool AIndetermine,
                        bool AAccepteNegatif, int AMin, int AMax);
    void MettreAJour();
    // The click on the value panel: the in-place entry over it.
    void PanelApportClick();
    QString TexteApport() const;
    TMVbsSkinPanelEdit* PanelApport() const noexcept { return FApport; }
    TMVbsSkinButton* BtnValider() const noexcept { return FValider; }
    TMVbsSkinButton* BtnAnnuler() const noexcept { return FAnnuler; }
    QLabel* LabelAffecter() const noexcept { return FLabel; }

protected:
    bool event(QEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    QWidget* FClient;
    QLabel* FLabel;
    TMVbsSkinPanelEdit* FApport;
    TMVbsSkinButton* FValider;
    TMVbsSkinButton* FAnnuler;
};

class TFicheTexteSkin : public TMVSkinFormArrondie {
public:
    explicit TFicheTexteSkin(QWidget* AParent = nullptr);
    // True with OK, ATexte then trimmed of spaces and control characters.
    static bool SaisirTexte(const QString& ATitre, int ALongueurMax, const QString& ALibelle, bool AMasque,
                            QString& ATexte);
    TMVbsSkinMaskEdit* EditTexte() const noexcept { return FEdit; }
    QLabel* LabelAffecter() const noexcept { return FLabel; }
    TMVbsSkinButton* BtnValider() const noexcept { return FValider; }
    void Preparer(const QString& ATitre, int ALongueurMax, const QString& ALibelle, bool AMasque, const QString& ATexte);

protected:
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    QWidget* FClient;
    QLabel* FLabel;
    TMVbsSkinMaskEdit* FEdit;
    TMVbsSkinButton* FValider;
    TMVbsSkinButton* FAnnule;
};

class TFicheSaisieTexteSimple : public TMVSkinFormArrondie {
public:
    explicit TFicheSaisieTexteSimple(QWidget* AParent = nullptr);
    void SetLibelle(const QString& A);
    bool Active() const;
    // Without the check box's click handler.
    void SetActive(bool A);
    QString Texte() const;
    // Without the text's change handler.
    void SetTexte(const QString& A);
    void SetTitre(const QString& A) { SetCaption(A); }
    void MettreAJourEtat();
    TMVSkinCheckBox* CaseActive() const noexcept { return FCase; }
    QLineEdit* EditTexte() const noexcept { return FTexte; }
    TMVbsSkinButton* BtnValider() const noexcept { return FValider; }

protected:
    void showEvent(QShowEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    QWidget* FClient;
    TMVSkinCheckBox* FCase;
    QLineEdit* FTexte;
    TMVbsSkinButton* FValider;
    TMVbsSkinButton* FAnnule;
    bool FSansEvenement = false;
};

} // namespace zv
