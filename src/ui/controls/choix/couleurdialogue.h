#pragma once
// The colour picker: a rounded skinned window "Choix de la couleur" with a grid of base colours,
// twelve custom colours, a hue ring around a saturation-lightness square, a preview, and red,
// green, blue (0 to 255) and hue (0 to 359), saturation and lightness (0 to 100) fields kept in
// step; the dialog component keeps the colour and the custom colours between two uses.

#include "ui/controls/formarrondie.h"
#include "ui/skins/couleurs.h"

#include <QtGui/QColor>
#include <QtGui/QImage>

#include <array>

class QLabel;

namespace zv {

class TMVbsSkinData;
class TMVbsSkinSpinEdit;
class TMVbsSkinButton;

// The picker's colour in its three forms: red-green-blue, hue-saturation-lightness fractions
// (0 to 1) and bytes (0 to 255), kept in step.
class TCouleurCurseur {
public:
    void SetRVB(const QColor& ACouleur);
    // Bytes 0 to 255.
    void SetTSLOctets(int ATeinte, int ASaturation, int ALuminosite);
    QColor RVB() const noexcept { return FRVB; }
    int TeinteOctet() const noexcept { return FOctets[0]; }
    int SaturationOctet() const noexcept { return FOctets[1]; }
    int LuminositeOctet() const noexcept { return FOctets[2]; }
    double Teinte() const noexcept { return FFractions[0]; }
    double Saturation() const noexcept { return FFractions[1]; }
    double Luminosite() const noexcept { return FFractions[2]; }

private:
    QColor FRVB = Qt::black;
    std::array<double, 3> FFractions{};
    std::array<int, 3> FOctets{};
};

class TMVbsSkinColorDialog;

class TFicheChoixCouleur : public TMVSkinFormArrondie {
public:
    TFicheChoixCouleur(TMVbsSkinColorDialog* ADialogue, TMVbsSkinData* ASkinData);

    static constexpr int TaillePicture = 195;
    static constexpr int CarreDebut = 44;
    static constexpr int CarreTaille = 106;

    TMVbsSkinSpinEdit* R() const noexcept { return FR; }
    TMVbsSkinSpinEdit* G() const noexcept { return FG; }
    TMVbsSkinSpinEdit* B() const noexcept { return FB; }
    TMVbsSkinSpinEdit* H() const noexcept { return FH; }
    TMVbsSkinSpinEdit* S() const noexcept { return FS; }
    TMVbsSkinSpinEdit* L() const noexcept { return FL; }
    QColor Apercu() const noexcept { return FApercu; }
    const TCouleurCurseur& Curseur() const noexcept { return FCurseur; }
    const QImage& Image() const noexcept { return FImage; }
    const std::array<QColor, 12>& Personnalisees() const noexcept { return FPersonnalisees; }
    int Prochaine() const noexcept { return FProchaine; }

    // A base or custom colour picked.
    void ChoisirCouleurGrille(const QColor& ACouleur);
    void AjouterCouleurPersonnalisee();
    // The mouse on the picture (picture coordinates).
    void SourisBas(const QPoint& APoint);
    void SourisDeplace(const QPoint& APoint);
    void SourisHaut(const QPoint& APoint);
    int ZoneSouris() const noexcept { return FZone; }
    void DessinerRoue();

private:
    friend class TMVbsSkinColorDialog;
    void ChangementRVB(QObject*);
    void ChangementTSL(QObject*);
    void AfficherRVB();
    void RedessinerCarre();
    void DessinerCurseurs();
    void Souris(const QPoint& APoint);
    void DefinirApercu(const QColor& ACouleur);

    TMVbsSkinColorDialog* FDialogue;
    TMVbsSkinData* FSkinData;
    TMVbsSkinSpinEdit *FR, *FG, *FB, *FH, *FS, *FL;
    QWidget* FBase;
    QWidget* FPerso;
    QWidget* FPicture;
    QWidget* FVue;
    TMVbsSkinButton *FAjouter, *FValider, *FAnnuler;
    QImage FImage;
    QColor FApercu = Qt::black;
    TCouleurCurseur FCurseur;
    std::array<QColor, 12> FPersonnalisees;
    int FProchaine = 0;
    int FZone = 0;
    bool MiseAJourRVB = false, MiseAJourTSL = false, MiseAJourInterne = false;
};

class TMVbsSkinColorDialog {
public:
    TColor Color = clBlack;
    TMVbsSkinData* SkinData = nullptr;
    std::array<QColor, 12> CouleursPersonnalisees;
    int ProchaineCouleurPersonnalisee = 0;

    TMVbsSkinColorDialog();
    // Shows the window; true when "Valider" was pressed, Color and the custom colours then updated.
    bool ChoisirCouleur(TMVbsSkinData* ASkinData);
    // The window as ChoisirCouleur builds it, and what validating it keeps.
    std::unique_ptr<TFicheChoixCouleur> CreerFiche(TMVbsSkinData* ASkinData);
    void Accepter(const TFicheChoixCouleur& AFiche);
};

} // namespace zv
