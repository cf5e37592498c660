#pragma once
// The date choice window: a small skinned window with a month calendar and, by its type, a button
// for no date and one for the immediate marker (types 0 and 1), a choice between the ticked and the
// selected rows (type 2) or two comment lines (type 3).

#include "ui/controls/calendriermois.h"
#include "ui/controls/formarrondie.h"

#include <functional>

class QLabel;

namespace zv {

class TMVbsSkinButton;
class TMVSkinGroupBox;
class TMVSkinRadioButton;
class TMVCustomSkinPanel;

// May that date be chosen.
using TVerificateurDate = std::function<bool(TDateTime ADate)>;

class TFicheEditionDate : public TMVSkinFormArrondie {
public:
    explicit TFicheEditionDate(QWidget* AParent = nullptr);

    TMVbsSkinButton* BoutonAucune() const noexcept { return FBoutonAucune; }
    TMVbsSkinButton* BoutonImmediate() const noexcept { return FBoutonImmediate; }
    TMVbsSkinMonthCalendar* Calendrier() const noexcept { return FCalendrier; }
    TMVbsSkinButton* BtnOk() const noexcept { return FBtnOk; }
    TMVbsSkinButton* BtnCancel() const noexcept { return FBtnCancel; }
    TMVSkinGroupBox* PanelCoche() const noexcept { return FPanelCoche; }
    TMVCustomSkinPanel* PanelCommentaire() const noexcept { return FPanelCommentaire; }
    TMVSkinRadioButton* RBClassesSelectionnees() const noexcept { return FRBClassesSelectionnees; }
    TDateTime DateChoisie() const noexcept { return FDateChoisie; }
    uint8_t ChoixLignes() const noexcept { return FChoixLignes; }

    void Configurer(uint8_t ATypeFiche, uint8_t AChoixLignes, const QString& ATitre, const QString& ACommentaire1,
                    const QString& ACommentaire2);
    // Beside AZone (screen coordinates) when it is not empty, else left of APoint when it is not
    // (0, 0), else centred on the screen.
    void Placer(const QRect& AZone, const QPoint& APoint);
    void Initialiser(TypeModeAffichageMois AModeAffichageMois, const TVerificateurDate& AVerificateur, TDateTime ADate,
                     TDateTime ADateMin, TDateTime ADateMax);

private:
    void BoutonAucuneClick(QObject*);
    void BoutonImmediateClick(QObject*);
    void CalendrierNumberClick(QObject*);
    void BtnOkClick(QObject*);
    // The client size, the window following.
    void SetTailleClient(int32_t ALargeur, int32_t AHauteur);

    QWidget* FClient = nullptr;
    TMVbsSkinButton* FBoutonAucune = nullptr;
    TMVbsSkinButton* FBoutonImmediate = nullptr;
    TMVbsSkinMonthCalendar* FCalendrier = nullptr;
    TMVbsSkinButton* FBtnOk = nullptr;
    TMVbsSkinButton* FBtnCancel = nullptr;
    TMVCustomSkinPanel* FPanelCommentaire = nullptr;
    QLabel* FLabelCommentaire1 = nullptr;
    QLabel* FLabelCommentaire2 = nullptr;
    TMVSkinGroupBox* FPanelCoche = nullptr;
    TMVSkinRadioButton* FRBToutesLesClasses = nullptr;
    TMVSkinRadioButton* FRBClassesSelectionnees = nullptr;
    uint8_t FChoixLignes = 0;
    TDateTime FDateChoisie;
    uint8_t FTypeFiche = 0;
    TVerificateurDate FVerificateur;
};

// The date chosen in the window: 0 for "Aucune date", 1.0 for "Immédiate". True when the user
// accepted (ADate and AChoixLignes then written), false and the arguments unchanged otherwise.
bool ChoisirDate(uint8_t ATypeFiche, TDateTime& ADate, uint8_t& AChoixLignes, TypeModeAffichageMois AModeAffichageMois,
                 const QRect& AZone, const QPoint& APoint, const QString& ATitre, TDateTime ADateMin,
                 TDateTime ADateMax, const QString& ACommentaire1, const QString& ACommentaire2,
                 const TVerificateurDate& AVerificateur);
bool ChoisirDateSimple(uint8_t ATypeFiche, TDateTime& ADate, TypeModeAffichageMois AModeAffichageMois,
                       const QRect& AZone, const QPoint& APoint, const QString& ATitre, TDateTime ADateMin,
                       TDateTime ADateMax, const TVerificateurDate& AVerificateur);

} // namespace zv
