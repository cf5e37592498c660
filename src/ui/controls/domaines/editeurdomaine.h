#pragma once
// The week-domain editor: a row of week cells counted from a first day, in which weeks are chosen
// with the mouse, with a label (and a count and a value field) on the left, a month band below,
// a period band above in the period modes and an information panel with a menu button on the
// right. Besides the edited domain it draws some fifteen further domains as marks (letters,
// squares, hatching, ranks, locks) that screens fill to explain a week.
//
// The row of cells (TMVSkinCustomPanelDomaine), the month band (TMVSkinMoisDomaine) and the
// period markers (TMVSkinPeriodeDomaine) are children the control creates and lays out.

#include "foundation/domains/domaine.h"
#include "foundation/invocation/methode.h"
#include "foundation/time/datetime.h"
#include "ui/skins/couleurs.h"
#include "ui/skins/graphicpanel.h"
#include "ui/skins/notifyevent.h"
#include "ui/skins/skinnable.h"

#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtWidgets/QFrame>

#include <cstdint>
#include <memory>
#include <vector>

class QPainter;
class QTimer;

namespace zv {

class TMVbsSkinEdit;
class TMVbsSkinPanelEdit;
class TMVFlatBoutonImage;
class TMVPopupMenu;
class TMVSkinCustomDomaine;

enum class TypeModeEditionCustomDomaine : uint8_t {
    meDomaine,
    meDomaineCommeListe,
    meDomainePlusAlt,
    meUneSeuleSemaine,
    mePeriode,
    meFrequence,
    meMois
};

enum class TOptionCustomDomaine : uint8_t { Ocd_Nombres, Ocd_Rect3d, Ocd_Textes };
// A set of TOptionCustomDomaine: bit n for the option of value n.
using TypeOptionCustomDomaine = uint8_t;
constexpr TypeOptionCustomDomaine OptionDomaine(TOptionCustomDomaine AOption) {
    return TypeOptionCustomDomaine(1u << unsigned(AOption));
}

enum class TTraitementCouleur : uint8_t { Tc_Originale, Tc_Contrastee, Tc_Correspondante };

// The label alignment.
enum class TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };

// Week numbers are 1-based; the first argument is the sender.
using TPeriodeDomaineEvent = TMethode<void(QObject*, int)>;
using TSuppressionPeriodeDomaineEvent = TMethode<void(QObject*, int, bool)>;
using TModificationPeriodeDomaineEvent = TMethode<void(QObject*, int, int)>;
using TRequetePeriodeDomaineEvent = TMethode<bool(QObject*, int)>;
using TColorPeriodeDomaineEvent = TMethode<TColor(QObject*, int)>;
using TNomPeriodeDomaineEvent = TMethode<QString(QObject*, int)>;
using TCelluleMouseMoveEvent = TMethode<void(QObject*, int)>;
using TColorCellEvent = TMethode<TColor(QObject*, int)>;
using TChaineEvent = TMethode<QString(QObject*, int)>;
using TChaineEventFils = TMethode<QString(QObject*, QObject*, int)>;

// The row of week cells: painting and the mouse selection.
class TMVSkinCustomPanelDomaine : public QFrame {
public:
    explicit TMVSkinCustomPanelDomaine(TMVSkinCustomDomaine* AControle);

    // (width − 1) / NombreSemaines.
    int LargeurCellule() const;
    // The week under x: x / w + 1 limited to N; 1 when w is 0 or x negative.
    int SemaineEnX(int X) const;
    QRect RectangleSemaine(int ASemaine) const;
    bool EnCoursDeSelection() const noexcept { return FEnSelection; }
    // The information window of the hovered week (none when closed), shown 400 ms after it opens.
    QWidget* FenetreInfo() const noexcept { return FInfo; }
    void FermerInfo();

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void leaveEvent(QEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseMoveEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvent) override;

private:
    friend class TMVSkinCustomDomaine;
    void PeindreSemaine(QPainter& APainter, int ASemaine);
    void Etendre(int ASemaine, Qt::KeyboardModifiers AEtat);
    // The week under the pointer, kept in the pressed cell when dragging is off or Shift held.
    int SemaineLimitee(int X) const;
    void OuvrirInfo(int ASemaine);

    TMVSkinCustomDomaine* FControle;
    int FSemaineSurvolee = -1;
    int FAncre = 0;
    int FCourante = 0;
    TypeDomaine FCliche;
    Qt::KeyboardModifiers FEtatPrecedent;
    Qt::KeyboardModifiers FEtatSelection;
    bool FEnSelection = false;
    bool FConfineeAncre = false;
    QWidget* FInfo = nullptr;
    QTimer* FTimerInfo = nullptr;
};

// The month band under the cells; in meMois the place where whole months are chosen.
class TMVSkinMoisDomaine : public QFrame {
public:
    explicit TMVSkinMoisDomaine(TMVSkinCustomDomaine* AControle);

    // The scale of the band: thousandths of a pixel per day, origin and 31-day width.
    void CalculerEchelle();
    int MoisEnX(int X);
    int XDeDate(TDateTime ADate);
    // The 1st of the month of the first day.
    TDateTime DebutMois() const noexcept { return FDebutMois; }

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseMoveEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;

private:
    void Etendre(int AMois);

    TMVSkinCustomDomaine* FControle;
    TDateTime FDebutMois;
    TDateTime FDernierJour;
    int32_t FEchelle = 0;
    int32_t FLargeur31 = 0;
    int32_t FX0 = 0;
    TypeDomaine FClicheDomaine;
    uint16_t FClicheMois = 0;
    int FAncre = 0;
    int FCourant = 0;
    bool FEnSelection = false;
};

// A period marker: a black triangle over the week that starts a period.
class TMVSkinPeriodeDomaine : public TGraphicPanel {
public:
    TMVSkinPeriodeDomaine(TMVSkinCustomDomaine* AControle, QWidget* AParent, int ASemaine);
    int Semaine() const noexcept { return FSemaine; }
    void SetSemaine(int ASemaine) noexcept { FSemaine = ASemaine; }
    // The width, left edge and placement on the band from the week.
    void Placer();

protected:
    void PeindreGraphique() override;

private:
    TMVSkinCustomDomaine* FControle;
    int FSemaine;
};

class TMVSkinCustomDomaine : public TControleSkinne<QFrame> {
public:
    explicit TMVSkinCustomDomaine(QWidget* AParent = nullptr);
    ~TMVSkinCustomDomaine() override;

    // Domains. A setter stores only a different value and repaints the cells.
    const TypeDomaine& Domaine() const noexcept { return FDomaine; }
    void SetDomaine(const TypeDomaine& AValeur);
    const TypeDomaine& DomaineActif() const noexcept { return FDomaineActif; }
    void SetDomaineActif(const TypeDomaine& AValeur);
#define ZV_DOMAINE_MARQUE(Nom)                                                                                  \
    const TypeDomaine& Nom() const noexcept { return F##Nom; }                                                  \
    void Set##Nom(const TypeDomaine& AValeur) { ChangerDomaineMarque(F##Nom, AValeur); }
    ZV_DOMAINE_MARQUE(DomaineFond)
    ZV_DOMAINE_MARQUE(DomaineHachure)
    ZV_DOMAINE_MARQUE(DomaineRonds)
    ZV_DOMAINE_MARQUE(DomaineCarresRougesSimples)
    ZV_DOMAINE_MARQUE(DomaineCarresRougesMultiples)
    ZV_DOMAINE_MARQUE(DomaineCarresBleusSimples)
    ZV_DOMAINE_MARQUE(DomaineCarresBleusMultiples)
    ZV_DOMAINE_MARQUE(DomaineCarresVerts)
    ZV_DOMAINE_MARQUE(DomaineFerie)
    ZV_DOMAINE_MARQUE(DomaineMarqueA)
    ZV_DOMAINE_MARQUE(DomaineMarqueS)
    ZV_DOMAINE_MARQUE(DomainePlaceLibre)
    ZV_DOMAINE_MARQUE(DomaineVerrouille)
#undef ZV_DOMAINE_MARQUE
    // (ANouveau ∩ DomaineActif) ∪ (Domaine − DomaineActif).
    void SetDomaineDansActif(const TypeDomaine& ANouveau);
    TypeDomaine GetDomaineDansActif() const { return FDomaine * FDomaineActif; }

    // Bit m: every week of the m-th month from the first day's is in Domaine.
    uint16_t MoisSelectionnes() const noexcept { return FMoisSelectionnes; }
    void SetMoisSelectionnes(uint16_t AMois);

    const TypeDomaine& DebutsPeriodes() const noexcept { return FDebutsPeriodes; }
    void SetDebutsPeriodes(const TypeDomaine& AValeur);
    void AjouterPeriode(int ASemaine);
    void AjouterEtiquettePeriode();
    // 1-based; null out of range.
    TMVSkinPeriodeDomaine* GetPeriode(int AIndex) const;
    TGraphicPanel* GetEtiquettePeriode(int AIndex) const;
    int NombrePeriodes() const noexcept { return int(FPeriodes.size()); }
    TMVSkinPeriodeDomaine* PeriodeDeSemaine(int ASemaine) const;
    // The marker whose left < x < left + width; 0 when none.
    int PeriodeEnX(int X) const;
    // The colour of the period that contains the week (mePeriode without colour event).
    TColor CouleurPeriodeDeSemaine(int ASemaine) const;

    // Rank colours.
    void SetCouleurRonds(int ASemaine, TColor ACouleur);
    TColor CouleurRonds(int ASemaine) const;
    void SetToutesCouleurRonds(TColor ACouleur);

    // Properties.
    TypeModeEditionCustomDomaine ModeEdition() const noexcept { return FModeEdition; }
    void SetModeEdition(TypeModeEditionCustomDomaine AValeur);
    int NombreSemaines() const noexcept { return FNombreSemaines; }
    void SetNombreSemaines(int AValeur);
    TDateTime DatePremierJour() const noexcept { return FPremierJour; }
    TDateTime DateDernierJour() const noexcept { return FDernierJour; }
    QString PremierJour() const;
    void SetPremierJour(const QString& ATexte);
    void SetDatePremierJour(TDateTime ADate);
    QString DernierJour() const;
    void SetDernierJour(const QString& ATexte);
    void SetDateDernierJour(TDateTime ADate);

    const QString& Libelle() const noexcept { return FLibelle; }
    void SetLibelle(const QString& AValeur);
    bool LibelleEditable() const noexcept { return FLibelleEditable; }
    void SetLibelleEditable(bool AValeur);
    TAlignment Alignment() const noexcept { return FAlignment; }
    void SetAlignment(TAlignment AValeur);
    bool AfficherTotal() const noexcept { return FAfficherTotal; }
    void SetAfficherTotal(bool AValeur);
    bool EnabledWithHintLibelle() const noexcept { return FEnabledWithHintLibelle; }
    void SetEnabledWithHintLibelle(bool AValeur);
    bool InfosMois() const noexcept { return FInfosMois; }
    void SetInfosMois(bool AValeur);
    bool InfosSemaines() const noexcept { return FInfosSemaines; }
    void SetInfosSemaines(bool AValeur);
    bool InfosPeriodes() const noexcept { return FInfosPeriodes; }
    void SetInfosPeriodes(bool AValeur);
    bool SeparateursMois() const noexcept { return FSeparateursMois; }
    void SetSeparateursMois(bool AValeur);
    bool SemainesCalendaires() const noexcept { return FSemainesCalendaires; }
    void SetSemainesCalendaires(bool AValeur);
    bool EditionDomaine() const noexcept { return FEditionDomaine; }
    void SetEditionDomaine(bool AValeur);
    bool EditionValeur() const noexcept { return FEditionValeur; }
    void SetEditionValeur(bool AValeur);
    int Valeur() const noexcept { return FValeur; }
    void SetValeur(int AValeur);
    int ValeurMinimale() const noexcept { return FValeurMinimale; }
    void SetValeurMinimale(int AValeur);
    int ValeurMaximale() const noexcept { return FValeurMaximale; }
    void SetValeurMaximale(int AValeur);
    bool ValeurEditable() const noexcept { return FValeurEditable; }
    // The text of the value field: the number, "xxx" when negative.
    QString TexteValeur() const;
    TypeOptionCustomDomaine Options() const noexcept { return FOptions; }
    void SetOptions(TypeOptionCustomDomaine AValeur);
    bool Sur1Chiffre() const noexcept { return FSur1Chiffre; }
    void SetSur1Chiffre(bool AValeur);
    const QString& TexteDomaine() const noexcept { return FTexteDomaine; }
    void SetTexteDomaine(const QString& AValeur);
    int LeftDomaine() const noexcept { return FLeftDomaine; }
    void SetLeftDomaine(int AValeur);
    bool WithDrag() const noexcept { return FWithDrag; }
    void SetWithDrag(bool AValeur) { FWithDrag = AValeur; }
    bool GriserSiInerte() const noexcept { return FGriserSiInerte; }
    void SetGriserSiInerte(bool AValeur);
    bool AvecCouleursParametrables() const noexcept { return FAvecCouleursParametrables; }
    void SetAvecCouleursParametrables(bool AValeur);
    bool AvecSuppressionPeriodeSurDblClick() const noexcept { return FAvecSuppressionPeriodeSurDblClick; }
    void SetAvecSuppressionPeriodeSurDblClick(bool AValeur) { FAvecSuppressionPeriodeSurDblClick = AValeur; }
    bool TextesClairsHorsDomaine() const noexcept { return FTextesClairsHorsDomaine; }
    void SetTextesClairsHorsDomaine(bool AValeur);
    // Lock icons: always without parametrable colours, else the stored flag.
    virtual bool GetAfficherVerrous() const;
    virtual void SetAfficherVerrous(bool AValeur);
    // Weeks outside the active domain drawn in a skin colour.
    bool MarquerHorsDomaine() const noexcept { return FMarquerHorsDomaine; }
    void SetMarquerHorsDomaine(bool AValeur);
    bool CellHint() const noexcept { return FCellHint; }
    void SetCellHint(bool AValeur) { FCellHint = AValeur; }
    bool EncadreNombreSemaines() const noexcept { return FEncadreNombreSemaines; }
    void SetEncadreNombreSemaines(bool AValeur) { FEncadreNombreSemaines = AValeur; }

    uint16_t StylePoliceFerie() const noexcept { return FStylePoliceFerie; }
    void SetStylePoliceFerie(uint16_t AValeur);
    TColor CouleurPoliceFerie() const noexcept { return FCouleurPoliceFerie; }
    void SetCouleurPoliceFerie(TColor AValeur);
    TTraitementCouleur TraitementCouleurPoliceFerie() const noexcept { return FTraitementCouleurPoliceFerie; }
    void SetTraitementCouleurPoliceFerie(TTraitementCouleur AValeur);

    TColor CouleurFondMois() const noexcept { return FCouleurFondMois; }
    void SetCouleurFondMois(TColor AValeur);
    TColor CouleurMoisSelection() const noexcept { return FCouleurMoisSelection; }
    void SetCouleurMoisSelection(TColor AValeur);
    TColor CouleurFond() const noexcept { return FCouleurFond; }
    void SetCouleurFond(TColor AValeur);
    TColor CouleurInerte() const noexcept { return FCouleurInerte; }
    void SetCouleurInerte(TColor AValeur);
    TColor CouleurSelection() const noexcept { return FCouleurSelection; }
    void SetCouleurSelection(TColor AValeur);
    TColor CouleurNonSelection() const noexcept { return FCouleurNonSelection; }
    void SetCouleurNonSelection(TColor AValeur);
    TColor CouleurFondDomaineRond() const noexcept { return FCouleurFondDomaineRond; }
    void SetCouleurFondDomaineRond(TColor AValeur);
    // The control's own colour; the selection colours follow unless set explicitly.
    TColor Color() const noexcept { return FColor; }
    void SetColor(TColor AValeur);

    QFont& FontLibelle() noexcept { return FFontLibelle; }
    QFont& FontValeur() noexcept { return FFontValeur; }
    QFont& FontInfosMois() noexcept { return FFontInfosMois; }
    QFont& FontInfosPeriodes() noexcept { return FFontInfosPeriodes; }
    QFont& FontNombres() noexcept { return FFontNombres; }
    // Applies the fonts after they were changed in place.
    void FontsModifiees();

    // The month band's font height in pixels plus 6 with InfosMois, else 0.
    int HauteurInfosMois() const;
    // Enabled and EnabledWithHintLibelle.
    bool EstActif() const;
    bool EnCoursDeSelection() const;
    void SetEnabled(bool AValeur);

    QString TexteInfo;
    TMVPopupMenu* MenuInfo() const noexcept { return FMenuInfo.get(); }
    TMVFlatBoutonImage* BoutonInfo() const noexcept { return FBoutonInfo; }
    TMVFlatBoutonImage* BoutonDroit() const noexcept { return FBoutonDroit; }
    uint8_t SansImageVerrou = 0;

    // Children, for the layout's users and tests.
    TMVSkinCustomPanelDomaine* Cellules() const noexcept { return FCellules; }
    TMVSkinMoisDomaine* BandeMois() const noexcept { return FMois; }
    TGraphicPanel* BandePeriodes() const noexcept { return FBandePeriodes; }
    TGraphicPanel* BandeNumeros() const noexcept { return FNumeros; }
    TGraphicPanel* PanneauLibelle() const noexcept { return FPanneauLibelle; }
    TMVbsSkinEdit* EditLibelle() const noexcept { return FEditLibelle; }
    TMVbsSkinPanelEdit* ChampValeur() const noexcept { return FChampValeur; }
    TGraphicPanel* PanneauInfo() const noexcept { return FPanneauInfo; }
    TGraphicPanel* PanneauBoutonDroit() const noexcept { return FPanneauBoutonDroit; }

    // The layout of every child.
    void Arranger();
    // Repaints every part.
    void ToutRepeindre();
    // The click in the value field: the in-place number entry and its checks.
    void CliquerValeur();
    // An accepted entry of the value field (999 meaning "no change" while the value is negative).
    void ValeurSaisie(int AValeur);

    // Events.
    TNotifyEvent OnClick;
    TNotifyEvent SurClickInfo;
    TNotifyEvent SurClickBoutonDroit;
    TNotifyEvent SurAccederTexteInfo;
    TNotifyEvent SurModificationLibelle;
    TNotifyEvent SurPreModificationDomaine;
    TNotifyEvent SurPostModificationDomaine;
    TNotifyEvent SurSaisieValeurHorsInterval;
    TChaineEvent SurAccederInfoFantome;
    TCelluleMouseMoveEvent SurSelectionSemaine;
    TCelluleMouseMoveEvent SurCelluleMouseMove;
    TCelluleMouseMoveEvent OnDblClick;
    TColorCellEvent SurCouleurCelluleInerte;
    TColorCellEvent SurCouleurCelluleActive;
    TColorPeriodeDomaineEvent SurAccederCouleurPeriode;
    TNomPeriodeDomaineEvent SurAccederNomPeriode;
    TNomPeriodeDomaineEvent SurAccederAbreviationPeriode;
    TPeriodeDomaineEvent SurCreationPeriode;
    TModificationPeriodeDomaineEvent SurModificationPeriode;
    TSuppressionPeriodeDomaineEvent SurSuppressionPeriode;
    TRequetePeriodeDomaineEvent SurRequeteCreationPeriode;
    TRequetePeriodeDomaineEvent SurRequeteModificationPeriode;
    TRequetePeriodeDomaineEvent SurRequeteSuppressionPeriode;
    TPeriodeDomaineEvent SurSelectionPeriode;
    TChaineEvent SurAccederValeurCellule;
    // Set the right-hand button events through these so that the layout follows.
    void SetSurClickInfo(const TNotifyEvent& AEvent);
    void SetSurClickBoutonDroit(const TNotifyEvent& AEvent);
    void SetSurAccederTexteInfo(const TNotifyEvent& AEvent);

    // Period band: a double click at x of the band; a marker drag (press, move, release at x).
    void DoubleClicBandePeriodes(int X);
    void DoubleClicSemaine(int ASemaine);
    void PresserMarqueur(int X);
    void DeplacerMarqueur(int X);
    void RelacherMarqueur();
    int MarqueurDeplace() const noexcept { return FMarqueurDeplace; }

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
    void InitialiserSkinData(TMVbsSkinData* ASkinData) override;

private:
    friend class TMVSkinCustomPanelDomaine;
    friend class TMVSkinMoisDomaine;
    friend class TMVSkinPeriodeDomaine;

    void ChangerDomaineMarque(TypeDomaine& AChamp, const TypeDomaine& AValeur);
    void CalculerMoisSelectionnes();
    void PlacerPeriodes();
    void ViderPeriodes();
    void PeindreLibelle(QObject*);
    void PeindreNumerosSemaines(QObject*);
    void PeindreInfo(QObject*);
    void PeindreEtiquettePeriode(QObject* ASender);
    void ClicBoutonInfo(QObject*);
    void ClicBoutonDroit(QObject*);
    void SortieEditLibelle();
    void AppliquerValeurMinMax();
    void CouleursDuMode();

    TypeDomaine FDomaine, FDomaineActif, FDomaineFond, FDomaineHachure, FDomaineRonds, FDomaineCarresRougesSimples,
        FDomaineCarresRougesMultiples, FDomaineCarresBleusSimples, FDomaineCarresBleusMultiples, FDomaineCarresVerts,
        FDomaineFerie, FDomaineMarqueA, FDomaineMarqueS, FDomainePlaceLibre, FDomaineVerrouille, FDebutsPeriodes;
    uint16_t FMoisSelectionnes = 0;
    std::vector<TColor> FCouleursRonds;
    std::vector<TMVSkinPeriodeDomaine*> FPeriodes;
    std::vector<TGraphicPanel*> FEtiquettes;
    int FMarqueurDeplace = 0;
    int FDecalageSaisie = 0;
    int FSemaineDepart = 0;

    TypeModeEditionCustomDomaine FModeEdition = TypeModeEditionCustomDomaine::meDomaine;
    int FNombreSemaines = 52;
    TDateTime FPremierJour;
    TDateTime FDernierJour;
    QString FLibelle;
    bool FLibelleEditable = false;
    TAlignment FAlignment = TAlignment::taCenter;
    bool FAfficherTotal = false;
    bool FEnabledWithHintLibelle = true;
    bool FInfosMois = false;
    bool FInfosSemaines = true;
    bool FInfosPeriodes = true;
    bool FSeparateursMois = false;
    bool FSemainesCalendaires = false;
    bool FEditionDomaine = true;
    bool FEditionValeur = false;
    int FValeur = 0;
    int FValeurMinimale = 1;
    int FValeurMaximale = 52;
    bool FValeurEditable = true;
    TypeOptionCustomDomaine FOptions = OptionDomaine(TOptionCustomDomaine::Ocd_Rect3d);
    bool FSur1Chiffre = false;
    QString FTexteDomaine;
    int FLeftDomaine = -1;
    bool FWithDrag = true;
    bool FGriserSiInerte = true;
    bool FAvecCouleursParametrables = false;
    bool FAvecSuppressionPeriodeSurDblClick = false;
    bool FTextesClairsHorsDomaine = false;
    bool FAfficherVerrous = false;
    bool FMarquerHorsDomaine = false;
    bool FCellHint = false;
    bool FEncadreNombreSemaines = true;
    bool FAltRemplacement = false;
    uint16_t FStylePoliceFerie = 5;
    TColor FCouleurPoliceFerie = 0x0000FF;
    TTraitementCouleur FTraitementCouleurPoliceFerie = TTraitementCouleur::Tc_Contrastee;
    TColor FCouleurFondMois = clBtnFace;
    TColor FCouleurMoisSelection = clBtnFace;
    TColor FCouleurFond = clBtnFace;
    TColor FCouleurInerte = clBtnFace;
    TColor FCouleurSelection = clBtnFace;
    TColor FCouleurNonSelection = clBtnFace;
    TColor FCouleurFondDomaineRond = clBtnFace;
    TColor FColor = clBtnFace;
    TColor FCouleurClaireSkin = 0xF0F0F0;
    bool FCouleurSelectionExplicite = false;
    bool FCouleurNonSelectionExplicite = false;
    QFont FFontLibelle, FFontValeur, FFontInfosMois, FFontInfosPeriodes, FFontNombres;
    bool FArrangementEnCours = false;

    TGraphicPanel* FPanneauLibelle = nullptr;
    TMVbsSkinEdit* FEditLibelle = nullptr;
    TMVSkinMoisDomaine* FMois = nullptr;
    TGraphicPanel* FNumeros = nullptr;
    TGraphicPanel* FBandePeriodes = nullptr;
    TMVbsSkinPanelEdit* FChampValeur = nullptr;
    TGraphicPanel* FPanneauInfo = nullptr;
    TMVFlatBoutonImage* FBoutonInfo = nullptr;
    TGraphicPanel* FPanneauBoutonDroit = nullptr;
    TMVFlatBoutonImage* FBoutonDroit = nullptr;
    TMVSkinCustomPanelDomaine* FCellules = nullptr;
    std::unique_ptr<TMVPopupMenu> FMenuInfo;
};

} // namespace zv
