#pragma once
// The address panels of the identity and internship screens: the edit panel (up to ten lines, a
// postcode, and city, department, country and province combo boxes filled by the screen, with
// "..." buttons that ask the screen to choose) and the view panel (the texts given, an envelope
// button or a context-menu entry asking for a letter, a double click asking to edit). The panels
// hold no table of places: names and record numbers are translated by the screen's callbacks.

#include "ui/controls/frames.h"
#include "ui/skins/notifyevent.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>

class QLabel;

namespace zv {

class TMVbsSkinEdit;
class TMVbsSkinComboBox;
class TMVFlatBoutonImage;
class TMVPopupMenu;
class TMVMenuItem;

// A place offered in a combo: its name and its record number (0 none).
struct TLieu {
    QString Nom;
    uint32_t Numero = 0;
};
using TListeLieux = QList<TLieu>;

using TFunctionStringEnNumeroArticle = TMethode<uint32_t(const QString&)>;
using TFunctionNumeroArticleEnString = TMethode<QString(uint32_t)>;
using TProcedureAdresseIChanged = TMethode<void(uint32_t, const QString&)>;
using TProcedureStringChanged = TMethode<void(const QString&)>;
using TProcedureNumeroChanged = TMethode<void(uint32_t)>;
using TProcedureChoixListe = TMethode<void(TListeLieux&, QString&)>;
using TProcedureChoixListeEmetteur = TMethode<void(QObject*, TListeLieux&, QString&)>;

class TMVSkinPanelAdresseEdition : public TMVCustomSkinPanel {
public:
    enum TypeLieu { lVille, lDepartement, lPays, lProvince };

    explicit TMVSkinPanelAdresseEdition(QWidget* AParent = nullptr);
    ~TMVSkinPanelAdresseEdition() override;

    int NbLignesAdresse() const noexcept { return FNbLignes; }
    void SetNbLignesAdresse(int A);
    void SetAvecVille(bool A);
    void SetAvecPays(bool A);
    void SetAvecProvince(bool A);
    void SetAvecDepartement(bool A);
    int NbCaracteresAdresse = 32, NbCaracteresCodePostal = 8, NbCaracteresVille = 17, NbCaracteresDepartement = 28,
        NbCaracteresPays = 17, NbCaracteresProvince = 50;

    // Lines from 1; empty for 0 or beyond.
    QString GetIemeAdresse(int I) const;
    void SetIemeAdresse(int I, const QString& ALigne);
    const QStringList& Lignes() const noexcept { return FLignes; }
    const QString& CodePostal() const noexcept { return FCodePostal; }
    void SetCodePostal(const QString& A);
    QString Nom(TypeLieu ALieu) const { return FNoms[ALieu]; }
    const TListeLieux& Liste(TypeLieu ALieu) const { return FListes[ALieu]; }
    // The screen fills the lists; the combo follows.
    void SetListe(TypeLieu ALieu, const TListeLieux& AListe);
    uint32_t Numero(TypeLieu ALieu) const;
    void SetNumero(TypeLieu ALieu, uint32_t ANumero);

    TFunctionNumeroArticleEnString NumeroEnNom[4];
    TFunctionStringEnNumeroArticle NomEnNumero[4];
    TProcedureChoixListe SurChoix[4];
    TProcedureChoixListeEmetteur SurChoixVilleEmetteur;
    TProcedureAdresseIChanged SurIemeAdresseChanged;
    TProcedureStringChanged SurCodePostalChanged;
    TProcedureNumeroChanged SurNumeroChanged[4];
    TProcedureStringChanged SurNomChanged[4];

    TMVbsSkinEdit* EditLigne(int ARang) const { return FEditsLignes[ARang - 1]; }
    TMVbsSkinEdit* EditCodePostal() const noexcept { return FEditCodePostal; }
    TMVbsSkinComboBox* Combo(TypeLieu ALieu) const { return FCombos[ALieu]; }
    QWidget* Bloc(TypeLieu ALieu) const { return FBlocs[ALieu]; }
    QWidget* BlocLignes() const noexcept { return FBlocLignes; }
    // A "..." button pressed.
    void Choisir(TypeLieu ALieu);
    // The selection of a combo changed by the user.
    void SelectionChangee(TypeLieu ALieu);
    // An edit left (the line of rank ATag, or the postcode for 0).
    void EditQuitte(QWidget* AEdit);
    void MettreAJourVisibilite();
    void Disposer();

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    void RemplirCombo(TypeLieu ALieu);
    void Declencher(TypeLieu ALieu);

    int FNbLignes = 4;
    bool FAvec[4] = {true, false, true, false};
    QStringList FLignes;
    QString FCodePostal;
    QString FNoms[4];
    TListeLieux FListes[4];
    bool FVerrou = false;
    QWidget* FBlocLignes;
    QLabel* FLabelAdresse;
    TMVbsSkinEdit* FEditsLignes[10];
    QWidget* FBlocCodeVille;
    QWidget* FBlocCode;
    QLabel* FLabelCode;
    TMVbsSkinEdit* FEditCodePostal;
    QWidget* FBlocs[4];
    QLabel* FLabels[4];
    TMVbsSkinComboBox* FCombos[4];
    TMVFlatBoutonImage* FBoutons[4];
};

class TMVSkinPanelAdresseVisualisation : public TMVCustomSkinPanel {
public:
    explicit TMVSkinPanelAdresseVisualisation(QWidget* AParent = nullptr);
    ~TMVSkinPanelAdresseVisualisation() override;

    const QStringList& Adresse() const noexcept { return FAdresse; }
    void SetAdresse(const QStringList& A);
    void SetIemeAdresse(int I, const QString& ALigne);
    QString CodePostal, Ville, Departement, Pays, Province;
    void SetTextes(const QString& ACodePostal, const QString& AVille, const QString& ADepartement, const QString& APays,
                   const QString& AProvince);
    bool AvecDepartement() const noexcept { return FAvecDepartement; }
    void SetAvecDepartement(bool A);
    void SetAvecEnveloppe(bool A);
    bool AvecEnveloppe() const noexcept { return FAvecEnveloppe; }
    void SetAvecMenuContextuel(bool A);
    bool AvecMenuContextuel() const noexcept { return FAvecMenuContextuel; }
    void SetAccepteCourrier(bool A);
    void SetHintEnveloppe(const QString& A);
    void SetHintEdition(const QString& A);
    void SetHintMenuContextuel(const QString& A);
    bool RafraichissementExplicite() const noexcept { return FRafraichissementExplicite; }
    void SetRafraichissementExplicite(bool A);
    int NbCaracteresAdresse = 32, NbCaracteresCodePostal = 8, NbCaracteresVille = 19, NbCaracteresDepartement = 28,
        NbCaracteresPays = 19, NbCaracteresProvince = 2;
    void Vider();
    int HauteurContenu() const;
    void Rafraichir();

    TNotifyEvent SurEditition, SurEnveloppeClic;
    QLabel* LabelLigne(int AIndex) const { return FLabelsLignes[AIndex]; }
    QLabel* LabelAucune() const noexcept { return FAucune; }
    TMVFlatBoutonImage* BoutonEnveloppe() const noexcept { return FEnveloppe; }
    TMVMenuItem* ItemMenu() const noexcept { return FItem; }

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
    void contextMenuEvent(QContextMenuEvent* AEvent) override;

private:
    void MettreAJourVisibilite();
    void MettreAJourEnveloppe();
    void Disposer();

    QStringList FAdresse;
    bool FAvecDepartement = false, FAvecEnveloppe = true, FAvecMenuContextuel = false, FAccepteCourrier = true;
    bool FRafraichissementExplicite = false;
    QString FHintEnveloppe, FHintEdition, FHintMenuContextuel;
    QWidget* FBlocLignes;
    QLabel* FLabelsLignes[10];
    QWidget* FBlocCodeVille;
    QWidget *FBlocCode, *FBlocVille, *FBlocProvince, *FBlocDepartement, *FBlocPays;
    QLabel *FLabelCode, *FLabelVille, *FLabelProvince, *FLabelDepartement, *FLabelPays;
    QLabel* FAucune;
    TMVFlatBoutonImage* FEnveloppe;
    std::unique_ptr<TMVPopupMenu> FMenu;
    TMVMenuItem* FItem = nullptr;
};

} // namespace zv
