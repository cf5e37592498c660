#pragma once
// The domain object editor: a rounded panel stacking one or more week-domain editors (editor 1 at
// the bottom) with a calendar chooser, an information and a closing button, a command menu on each
// editor (fill, empty, one week in k, named periods), the summary text of each selection and, in
// OdNormal, an edition state with validation and cancellation.

#include "foundation/domains/domaine.h"
#include "ui/controls/arrondi.h"
#include "ui/controls/domaines/editeurdomaine.h"
#include "ui/controls/skinjauges.h"

#include <QtCore/QPointer>
#include <QtCore/QStringList>

#include <memory>
#include <vector>

class QTimer;

namespace zv {

class TMVbsSkinComboBox;
class TMVbsSkinButton;

enum class TypeOptionDomaine : uint8_t { OdNormal, OdEdition, OdDefinition, OdSansBouton };

using TypeCmdsDomaineClickEvent = TMethode<void(QObject*, uint32_t)>;
using TypeBooleanNotifyEvent = TMethode<bool(QObject*)>;
using TypeNotifyDomaineEvent = TMethode<void(QObject*, int)>;

// Texts of the panel.
QString RSOD_Periode(int ANumero);
extern const char* const RSOD_Affecter;
extern const char* const RSOD_AjouterLaPeriode;
extern const char* const RSOD_EnleverLaPeriode;
extern const char* const RSOD_SaisieParDate;
extern const char* const RSOD_Remplir;
extern const char* const RSOD_Vider;
extern const char* const RSOD_UneSemaineSur2;
extern const char* const RSOD_UneSemaineSur3;
extern const char* const RSOD_UneSemaineSur4;
extern const char* const RSOD_Plein;
extern const char* const RSOD_VideDomaine;

class TMVSkinObjetDomaine : public TControleSkinne<TMVCustomPanelArrondi> {
public:
    explicit TMVSkinObjetDomaine(QWidget* AParent = nullptr);
    ~TMVSkinObjetDomaine() override;

    int NombreDomaines() const noexcept { return int(FEditeurs.size()); }
    void SetNombreDomaines(int ANombre);
    // Editor i, 1-based.
    TMVSkinCustomDomaine* GetNumeroDomaine(int AIndex) const { return FEditeurs.at(size_t(AIndex - 1)); }
    QFrame* GetPanelSeparateur(int AIndex) const { return FSeparateurs.at(size_t(AIndex - 1)); }
    void SetPanelSeparateur(int AIndex, QFrame* APanel);
    // After editor p (0-based position p of the new one).
    void AjouterUnDomaineApres(int APosition);
    // The editor at 0-based position p.
    void SupprimerLeDomaine(int APosition);

    int ItemIndexDomaines() const noexcept { return FItemIndexDomaines; }
    void SetItemIndexDomaines(int AValeur);
    TMVSkinCustomDomaine* EditeurCourant() const noexcept { return FCourant; }

    TypeOptionDomaine OptionDomaine() const noexcept { return FOptionDomaine; }
    void SetOptionDomaine(TypeOptionDomaine AValeur);
    bool AvecCopie() const noexcept { return FAvecCopie; }
    void SetAvecCopie(bool AValeur);
    bool AvecTraitSeparation() const noexcept { return FAvecTraitSeparation; }
    void SetAvecTraitSeparation(bool AValeur);
    bool AvecMenuModifierDomaineParCalendrier() const noexcept { return FAvecSaisieParDate; }
    void SetAvecMenuModifierDomaineParCalendrier(bool AValeur) { FAvecSaisieParDate = AValeur; }
    bool InfosMois() const noexcept { return FInfosMois; }
    void SetInfosMois(bool AValeur);
    TBevelCut DomaineBevelInner() const noexcept { return FBevelInner; }
    void SetDomaineBevelInner(TBevelCut AValeur) { FBevelInner = AValeur; }
    TBevelCut DomaineBevelOuter() const noexcept { return FBevelOuter; }
    void SetDomaineBevelOuter(TBevelCut AValeur) { FBevelOuter = AValeur; }
    QFont& FontInfosMois() noexcept { return FFontInfosMois; }
    QFont& FontNombres() noexcept { return FFontNombres; }
    // Hands the fonts to the editors after they were changed in place.
    void FontsModifiees();
    void SetNombreSemaines(int AValeur);
    void SetDatePremierJour(TDateTime ADate);
    TDateTime DatePremierJour() const noexcept { return FPremierJour; }
    const QStringList& LibelleDomaines() const noexcept { return FLibelleDomaines; }
    void SetLibelleDomaines(const QStringList& ALignes);
    void SetAvecCouleursParametrables(bool AValeur);
    void SetAfficherTotal(bool AValeur);
    void SetSemainesCalendaires(bool AValeur);

    // Period table.
    void ViderPeriodes();
    void AjouterPeriodeNommee(const QString& ALibelle, const TypeDomaine& ADomaine);
    int NombrePeriodes() const noexcept { return int(FPeriodes.size()); }

    // The summary of an editor (OdEdition).
    QString Resume(const TMVSkinCustomDomaine* AEditeur) const;
    // Builds the edition or definition menu of the current editor into its MenuInfo.
    void ConstruireMenu(TMVSkinCustomDomaine* AEditeur);
    // The command of a menu item, by tag.
    void CommandeRemplissage(uint32_t ATag);
    void CommandePeriode(uint32_t ATag);
    void CommandeSaisieParDate();
    // A menu item's command: -1 entry by dates, 1000 + t the period command t, else a fill tag.
    void ExecuterCommande(intptr_t ATag);

    bool EditionEnCours() const noexcept { return FEditionEnCours; }
    void Valider();
    void Annuler();

    TMVFlatBoutonImage* BoutonCalendrier2() const noexcept { return FBoutonCalendrier; }
    QWidget* PanneauEditeurs() const noexcept { return FPanneauEditeurs; }

    TypeCmdsDomaineClickEvent SurClickCmdsDomaine;
    TypeBooleanNotifyEvent SurClickValider;
    TypeBooleanNotifyEvent SurClickAnnuler;
    TNotifyEvent SurClickInfoDomaine;
    TNotifyEvent SurClickBoutonCloturer;
    TMethode<void(QObject*)> SurMenuModifierClick;
    TNotifyEvent SurClickBoutonCalendrier2;
    TNotifyEvent SurPreValidationDomaine;
    TNotifyEvent SurPostValidationDomaine;
    TNotifyEvent SurPreAnnulationDomaine;
    TNotifyEvent SurPostAnnulationDomaine;
    TNotifyEvent SurModificationLibelle;
    TypeNotifyDomaineEvent SurPreModificationDomaine;
    TypeNotifyDomaineEvent SurPostModificationDomaine;
    TypeNotifyDomaineEvent SurSaisieValeurHorsInterval;
    TChaineEventFils SurAccederInfoFantome;

    void Arranger();
    void ArrangerEditeurs();

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    void InitialiserSkinData(TMVbsSkinData* ASkinData) override;

private:
    TMVSkinCustomDomaine* CreerEditeur();
    void PreparerEditeur(TMVSkinCustomDomaine* AEditeur);
    void LibererEditeurs();
    int NumeroDe(QObject* AEditeur) const;
    void DebuterEdition();
    void TerminerEdition();
    void PreModification(TMVSkinCustomDomaine* AEditeur);
    void PostModification(TMVSkinCustomDomaine* AEditeur);
    void Clignoter();

    // Editor events.
    void EdClick(QObject* ASender);
    void EdPre(QObject* ASender);
    void EdPost(QObject* ASender);
    void EdHorsInterval(QObject* ASender);
    void EdLibelle(QObject* ASender);
    void EdInfo(QObject* ASender);
    void EdTexteInfo(QObject* ASender);
    QString EdInfoFantome(QObject* ASender, int ASemaine);

    struct TCommandeMenu {
        TMVSkinObjetDomaine* Panneau;
        intptr_t Tag;
    };
    std::vector<std::unique_ptr<TCommandeMenu>> FCommandesMenu;

    std::vector<TMVSkinCustomDomaine*> FEditeurs;
    std::vector<QFrame*> FSeparateurs;
    TMVSkinCustomDomaine* FCourant = nullptr;
    int FItemIndexDomaines = -1;
    std::vector<TypeDomaine> FPeriodes;
    QStringList FLibellesPeriodes;
    QStringList FLibellesParDefaut;
    QStringList FLibelleDomaines;
    TDateTime FPremierJour;
    int FNombreSemaines = 52;
    TypeOptionDomaine FOptionDomaine = TypeOptionDomaine::OdNormal;
    bool FAvecCopie = false;
    bool FAvecTraitSeparation = true;
    bool FAvecSaisieParDate = false;
    bool FInfosMois = true;
    bool FAvecCouleursParametrables = false;
    bool FAfficherTotal = false;
    bool FSemainesCalendaires = false;
    TBevelCut FBevelInner = TBevelCut::bvNone;
    TBevelCut FBevelOuter = TBevelCut::bvRaised;
    QFont FFontInfosMois, FFontNombres;
    TColor FCouleurSeparateur = clBlack;
    TColor FCouleurFondMois = clBtnFace;

    bool FEditionEnCours = false;
    TypeDomaine FCopieEdition;
    std::vector<QPointer<QWidget>> FFenetresDesactivees;
    QTimer* FTimer = nullptr;
    bool FClignotement = false;

    QWidget* FPanneauEditeurs = nullptr;
    QWidget* FPanneauBoutons = nullptr;
    QWidget* FPanneauCalendrier = nullptr;
    QWidget* FPanneauValidation = nullptr;
    TMVFlatBoutonImage* FBoutonInfo = nullptr;
    TMVFlatBoutonImage* FBoutonCloturer = nullptr;
    TMVbsSkinComboBox* FComboCalendrier = nullptr;
    TMVFlatBoutonImage* FBoutonCalendrier = nullptr;
    TMVbsSkinButton* FBoutonValider = nullptr;
    TMVbsSkinButton* FBoutonAnnuler = nullptr;
};

} // namespace zv
