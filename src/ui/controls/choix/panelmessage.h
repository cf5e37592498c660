#pragma once
// The message panel with options: a white panel of a requested width holding a bold title, a
// wrapped message and up to ten check boxes, radio buttons (some with a date) or a combo box; the
// caller shows it inside a message box. TConfirmation records the user's answers.

#include "foundation/time/datetime.h"
#include "ui/controls/frames.h"
#include "ui/skins/notifyevent.h"

#include <QtCore/QStringList>

#include <array>

class QLabel;
class QScrollBar;

namespace zv {

class TMVSkinCheckBox;
class TMVSkinRadioButton;
class TMVbsSkinDateEdit;
class TMVbsSkinComboBox;

struct TypeTexteEventCheckedPourCheckBox {
    QString Texte;
    TNotifyEvent Event;
    bool Checked = false;
};

struct TypeTexteEventCheckedPourCheckBoxAvecComboDate {
    QString Texte;
    TNotifyEvent Event;
    bool Checked = false;
    bool AvecComboDate = false;
    TDateTime Date, MinDate, MaxDate;
    TNotifyEvent EventComboDate;
};

class TFichePanelQRXMessage : public TMVFrame {
public:
    explicit TFichePanelQRXMessage(QWidget* AParent = nullptr);

    QWidget* CreerPanelQRXMessageAvecCheckBox(const QString& ATitre, const QString& AMessage, int ALargeur,
                                              int AHauteurMin, int AHauteurMax, bool AEnBas, bool AAvecRadioBoutons,
                                              const QList<TypeTexteEventCheckedPourCheckBox>& AItems);
    QWidget* CreerPanelQRXMessageAvecCheckBoxEtComboBox(const QString& ATitre, const QString& AMessage, int ALargeur,
                                                        int AHauteurMin, int AHauteurMax, bool AAvecListe,
                                                        bool AAvecComboBox, bool AEnBas, bool AAvecRadioBoutons,
                                                        const QList<TypeTexteEventCheckedPourCheckBox>& AItems,
                                                        const QStringList& AItemsCombo, int AIndiceCombo,
                                                        const QString& ALibelleCombo, const TNotifyEvent& AOnClickCombo);
    QWidget* CreerPanelQRXMessageAvecCheckBoxEtComboDateAssocie(
        const QString& ATitre, const QString& AMessage, int ALargeur, int AHauteurMin, int AHauteurMax, bool AAvecListe,
        bool AEnBas, const QList<TypeTexteEventCheckedPourCheckBoxAvecComboDate>& AItems);
    QWidget* CreerPanelQRXMessageAvecComboBox(const QString& ATitre, const QString& AMessage, int ALargeur,
                                              int AHauteurMin, int AHauteurMax, const QStringList& AItemsCombo,
                                              int AIndiceCombo, const TNotifyEvent& AOnClickCombo);

    QWidget* ConteneurPanel() const noexcept { return FConteneur; }
    QWidget* PanelTexte() const noexcept { return FPanelTexte; }
    QWidget* PanelOptions() const noexcept { return FPanelOptions; }
    QWidget* PanelComboBox() const noexcept { return FPanelCombo; }
    QScrollBar* ScrollBarPanel() const noexcept { return FBarre; }
    QLabel* Titre() const noexcept { return FTitre; }
    TMVSkinCheckBox* CheckBox(int I) const { return FCases[size_t(I - 1)]; }
    TMVSkinRadioButton* RadioBouton(int I) const { return FRadios[size_t(I - 1)]; }
    TMVbsSkinDateEdit* DateAssociee(int I) const { return FDates[size_t(I - 1)]; }
    QLabel* LibelleOption(int I) const { return FLibelles[size_t(I - 1)]; }
    TMVbsSkinComboBox* ComboBox() const noexcept { return FCombo; }
    QLabel* LabelComboBox() const noexcept { return FLabelCombo; }

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    void DisposerTexte(const QString& ATitre, const QString& AMessage, int ALargeur);
    void ListeCases(const QList<TypeTexteEventCheckedPourCheckBox>& AItems, int ALargeur, bool ARadio);
    void ListeDates(const QList<TypeTexteEventCheckedPourCheckBoxAvecComboDate>& AItems, int ALargeur);
    void InitialiserComboBox(const QStringList& AItems, int AIndice, const QString& ALibelle, const TNotifyEvent& AOnClick);
    void Hauteur(int AContenu, int AHauteurMin, int AHauteurMax);
    QLabel* Libelle(int I, const QString& ATexte, int AGauche, int AHaut, int ALargeur);

    QWidget* FConteneur;
    QWidget* FPanelTexteEtBarre;
    QScrollBar* FBarre;
    QWidget* FPanelTexte;
    QLabel* FTitre;
    QLabel* FMessage;
    QWidget* FPanelOptions;
    QWidget* FPanelCombo;
    QLabel* FLabelCombo;
    std::array<TMVSkinCheckBox*, 10> FCases{};
    std::array<TMVSkinRadioButton*, 10> FRadios{};
    std::array<TMVbsSkinDateEdit*, 10> FDates{};
    std::array<QLabel*, 10> FLibelles{};
    TMVbsSkinComboBox* FCombo = nullptr;
};

// The answers of the options 1 to 10 (index 0 to 9), shared by every confirmation.
extern std::array<bool, 10> ReponsesConfirmation;

class TConfirmation : public TFichePanelQRXMessage {
public:
    using TFichePanelQRXMessage::TFichePanelQRXMessage;
    int IndiceComboBox = -1;
    TDateTime DateChoisie;
    void SurClicCheckBox(QObject* ASender);
    void SurClicRadioBouton(QObject* ASender);
    void SurChangementComboBox(QObject* ASender);
    void SurChangementDate(QObject* ASender);
};

} // namespace zv
