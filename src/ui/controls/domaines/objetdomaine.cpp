#include "ui/controls/domaines/objetdomaine.h"

#include "ui/controls/flatboutonimage.h"
#include "ui/controls/menus.h"
#include "ui/controls/skinbouton.h"
#include "ui/controls/skincombo.h"
#include "ui/entry/gestionsaisies.h"
#include "ui/skins/jeuxcouleurs.h"
#include "ui/skins/skindata.h"
#include "ui/skins/styleskin.h"

#include "foundation/time/calendrier.h"

#include <QtCore/QTimer>
#include <QtGui/QPalette>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cmath>

namespace zv {

QString RSOD_Periode(int ANumero) { return QStringLiteral("Période %1").arg(ANumero); }
const char* const RSOD_Affecter = "Affecter";
const char* const RSOD_AjouterLaPeriode = "Ajouter la période";
const char* const RSOD_EnleverLaPeriode = "Enlever la période";
const char* const RSOD_SaisieParDate = "Saisie par date...";
const char* const RSOD_Remplir = "Remplir";
const char* const RSOD_Vider = "Vider";
const char* const RSOD_UneSemaineSur2 = "1 semaine sur 2";
const char* const RSOD_UneSemaineSur3 = "1 semaine sur 3";
const char* const RSOD_UneSemaineSur4 = "1 semaine sur 4";
const char* const RSOD_Plein = "Plein";
const char* const RSOD_VideDomaine = "Vide";

namespace {

QString TexteObjetDomaine(const char* ATexte) { return QString::fromUtf8(ATexte); }

TypeDomaine Semaines(int ADebut, int AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(uint32_t(ADebut), uint32_t(AFin));
    return d;
}

// A plain panel without bevel in its parent's colour.
QWidget* Panneau(QWidget* AParent) {
    auto* p = new QWidget(AParent);
    return p;
}

} // namespace

TMVSkinObjetDomaine::TMVSkinObjetDomaine(QWidget* AParent) : TControleSkinne<TMVCustomPanelArrondi>(AParent) {
    FPremierJour = TDateTime(std::floor(Date().Valeur));
    FFontNombres = QFont(QStringLiteral("Arial"));
    FFontNombres.setPointSize(7);
    FFontInfosMois = font();
    for (int i = 1; i <= 5; ++i)
        FLibellesParDefaut << RSOD_Periode(i);
    FLibellesPeriodes = FLibellesParDefaut;
    FPeriodes = {Semaines(1, 13), Semaines(14, 26), Semaines(26, 39), Semaines(40, 52), Semaines(40, 52)};

    FPanneauEditeurs = Panneau(this);
    FPanneauBoutons = Panneau(this);
    FBoutonInfo = new TMVFlatBoutonImage(FPanneauBoutons);
    FBoutonCloturer = new TMVFlatBoutonImage(FPanneauBoutons);
    FBoutonCloturer->AffecterImageRessource(QStringLiteral("BtnPeriodeCloturer"));
    FPanneauCalendrier = Panneau(this);
    FComboCalendrier = new TMVbsSkinComboBox(FPanneauCalendrier);
    FComboCalendrier->setToolTip(QStringLiteral("Calendrier"));
    FComboCalendrier->SetDropDownCount(8);
    FBoutonCalendrier = new TMVFlatBoutonImage(FPanneauCalendrier);
    FBoutonCalendrier->SetOnClick(TNotifyEvent{this, [](void* o, QObject* s) {
                                                   auto* self = static_cast<TMVSkinObjetDomaine*>(o);
                                                   Notifier(self->SurClickBoutonCalendrier2, s);
                                                   if (self->FCourant)
                                                       self->FCourant->ToutRepeindre();
                                               }});
    FPanneauValidation = Panneau(this);
    FPanneauValidation->hide();
    FBoutonValider = new TMVbsSkinButton(FPanneauValidation, QStringLiteral("Valider"));
    FBoutonAnnuler = new TMVbsSkinButton(FPanneauValidation, QStringLiteral("Annuler"));
    FBoutonValider->OnClick = TNotifyEvent{this, [](void* o, QObject*) { static_cast<TMVSkinObjetDomaine*>(o)->Valider(); }};
    FBoutonAnnuler->OnClick = TNotifyEvent{this, [](void* o, QObject*) { static_cast<TMVSkinObjetDomaine*>(o)->Annuler(); }};
    FTimer = new QTimer(this);
    FTimer->setInterval(300);
    QObject::connect(FTimer, &QTimer::timeout, this, [this] { Clignoter(); });

    resize(500, 200);
    SetNombreDomaines(5);
}

TMVSkinObjetDomaine::~TMVSkinObjetDomaine() {
    // An edition under way gives the windows it disabled back.
    if (FEditionEnCours) {
        for (auto& f : FFenetresDesactivees)
            if (f)
                f->setEnabled(true);
    }
}

void TMVSkinObjetDomaine::InitialiserSkinData(TMVbsSkinData* ASkinData) {
    if (!ASkinData)
        return;
    const TJeuxCouleurs& jeu = ASkinData->GetSkinJeuxCouleurs();
    FCouleurFondMois = jeu.CouleurClaire;
    FCouleurSeparateur = jeu.CouleurSombre;
    if (!FEditeurs.empty())
        FEditeurs.front()->SetCouleurFondMois(jeu.CouleurClaire);
    for (QFrame* s : FSeparateurs) {
        QPalette pal = s->palette();
        pal.setColor(QPalette::Window, VersQColor(FCouleurSeparateur));
        s->setPalette(pal);
    }
    FBoutonCalendrier->AffecterImageRessource(QStringLiteral("Btn3PointsPetit"));
    FBoutonInfo->AffecterImageRessource(QStringLiteral("MonsieurFiche"));
    Arranger();
}

// Editors.

TMVSkinCustomDomaine* TMVSkinObjetDomaine::CreerEditeur() {
    auto* e = new TMVSkinCustomDomaine(FPanneauEditeurs);
    e->OnClick = Lier<&TMVSkinObjetDomaine::EdClick>(this);
    e->SurPreModificationDomaine = Lier<&TMVSkinObjetDomaine::EdPre>(this);
    e->SurPostModificationDomaine = Lier<&TMVSkinObjetDomaine::EdPost>(this);
    e->SurSaisieValeurHorsInterval = Lier<&TMVSkinObjetDomaine::EdHorsInterval>(this);
    e->SurModificationLibelle = Lier<&TMVSkinObjetDomaine::EdLibelle>(this);
    e->SurAccederInfoFantome = Lier<&TMVSkinObjetDomaine::EdInfoFantome>(this);
    PreparerEditeur(e);
    return e;
}

void TMVSkinObjetDomaine::PreparerEditeur(TMVSkinCustomDomaine* e) {
    e->FontLibelle() = font();
    e->FontValeur() = font();
    e->FontNombres() = FFontNombres;
    e->SetAlignment(TAlignment::taLeftJustify);
    e->SetAfficherTotal(FAfficherTotal);
    e->SetSemainesCalendaires(FSemainesCalendaires);
    e->SetAvecCouleursParametrables(FAvecCouleursParametrables);
    e->SetDatePremierJour(FPremierJour);
    e->SetNombreSemaines(FNombreSemaines);
    e->SetLibelleEditable(FOptionDomaine == TypeOptionDomaine::OdDefinition);
    const bool menu = FOptionDomaine == TypeOptionDomaine::OdDefinition || FOptionDomaine == TypeOptionDomaine::OdEdition;
    e->SetSurClickInfo(menu ? Lier<&TMVSkinObjetDomaine::EdInfo>(this) : TNotifyEvent{});
    e->SetSurAccederTexteInfo(FOptionDomaine == TypeOptionDomaine::OdEdition ? Lier<&TMVSkinObjetDomaine::EdTexteInfo>(this)
                                                                              : TNotifyEvent{});
    e->FontsModifiees();
    e->show();
}

void TMVSkinObjetDomaine::LibererEditeurs() {
    for (auto* e : FEditeurs)
        delete e;
    for (auto* s : FSeparateurs)
        delete s;
    FEditeurs.clear();
    FSeparateurs.clear();
    FCourant = nullptr;
}

void TMVSkinObjetDomaine::SetNombreDomaines(int ANombre) {
    if (ANombre <= 0 || ANombre == NombreDomaines())
        return;
    const bool visible = isVisible();
    hide();
    FItemIndexDomaines = -1;
    LibererEditeurs();
    for (int i = 0; i < ANombre; ++i) {
        auto* s = new QFrame(FPanneauEditeurs);
        s->setAutoFillBackground(true);
        QPalette pal = s->palette();
        pal.setColor(QPalette::Window, VersQColor(FCouleurSeparateur));
        s->setPalette(pal);
        s->resize(s->width(), 1);
        s->setVisible(FAvecTraitSeparation && i > 0);
        FSeparateurs.push_back(s);
        FEditeurs.push_back(CreerEditeur());
    }
    FEditeurs.front()->SetInfosMois(FInfosMois);
    FEditeurs.front()->FontInfosMois() = FFontInfosMois;
    FEditeurs.front()->SetCouleurFondMois(FCouleurFondMois);
    FEditeurs.front()->FontsModifiees();
    Arranger();
    setVisible(visible);
}

void TMVSkinObjetDomaine::SetPanelSeparateur(int AIndex, QFrame* APanel) {
    if (AIndex < 1 || AIndex > NombreDomaines())
        return;
    FSeparateurs[size_t(AIndex - 1)] = APanel;
    ArrangerEditeurs();
}

void TMVSkinObjetDomaine::AjouterUnDomaineApres(int APosition) {
    if (APosition < 0 || APosition > NombreDomaines())
        return;
    auto* s = new QFrame(FPanneauEditeurs);
    s->setAutoFillBackground(true);
    s->resize(s->width(), 1);
    s->setVisible(FAvecTraitSeparation && APosition > 0);
    FSeparateurs.insert(FSeparateurs.begin() + APosition, s);
    FEditeurs.insert(FEditeurs.begin() + APosition, CreerEditeur());
    FItemIndexDomaines = -1;
    Arranger();
}

void TMVSkinObjetDomaine::SupprimerLeDomaine(int APosition) {
    if (APosition < 0 || APosition >= NombreDomaines())
        return;
    delete FEditeurs[size_t(APosition)];
    delete FSeparateurs[size_t(APosition)];
    FEditeurs.erase(FEditeurs.begin() + APosition);
    FSeparateurs.erase(FSeparateurs.begin() + APosition);
    FItemIndexDomaines = -1;
    FCourant = nullptr;
    Arranger();
}

int TMVSkinObjetDomaine::NumeroDe(QObject* AEditeur) const {
    const auto it = std::find(FEditeurs.begin(), FEditeurs.end(), AEditeur);
    return it == FEditeurs.end() ? -1 : int(it - FEditeurs.begin()) + 1;
}

void TMVSkinObjetDomaine::SetItemIndexDomaines(int AValeur) {
    if (AValeur == FItemIndexDomaines)
        return;
    if (AValeur > 0) {
        if (AValeur > NombreDomaines())
            return;
        const TMVSkinCustomDomaine* e = FEditeurs[size_t(AValeur - 1)];
        if ((!e->isEnabled() || e->DomaineActif().EstVide()) && !e->ValeurEditable())
            return;
    }
    if (FCourant)
        FCourant->ToutRepeindre();
    FItemIndexDomaines = AValeur;
    if (AValeur < 1) {
        FCourant = nullptr;
    } else {
        FCourant = FEditeurs[size_t(AValeur - 1)];
        FCourant->SetAvecCouleursParametrables(FAvecCouleursParametrables);
        FCourant->ToutRepeindre();
    }
}

// Settings passed on.

void TMVSkinObjetDomaine::SetOptionDomaine(TypeOptionDomaine AValeur) {
    FOptionDomaine = AValeur;
    for (auto* e : FEditeurs)
        PreparerEditeur(e);
    Arranger();
}

void TMVSkinObjetDomaine::SetAvecCopie(bool AValeur) {
    FAvecCopie = AValeur;
    Arranger();
}

void TMVSkinObjetDomaine::SetAvecTraitSeparation(bool AValeur) { FAvecTraitSeparation = AValeur; }

void TMVSkinObjetDomaine::SetInfosMois(bool AValeur) {
    FInfosMois = AValeur;
    if (!FEditeurs.empty())
        FEditeurs.front()->SetInfosMois(AValeur);
    Arranger();
}

void TMVSkinObjetDomaine::FontsModifiees() {
    for (auto* e : FEditeurs) {
        e->FontNombres() = FFontNombres;
        e->FontsModifiees();
    }
    if (!FEditeurs.empty()) {
        FEditeurs.front()->FontInfosMois() = FFontInfosMois;
        FEditeurs.front()->FontsModifiees();
    }
    ArrangerEditeurs();
}

void TMVSkinObjetDomaine::SetNombreSemaines(int AValeur) {
    if (AValeur <= 0)
        return;
    FNombreSemaines = AValeur;
    for (auto* e : FEditeurs)
        e->SetNombreSemaines(AValeur);
    Arranger();
}

void TMVSkinObjetDomaine::SetDatePremierJour(TDateTime ADate) {
    FPremierJour = TDateTime(std::floor(ADate.Valeur));
    for (auto* e : FEditeurs)
        e->SetDatePremierJour(FPremierJour);
    Arranger();
}

void TMVSkinObjetDomaine::SetLibelleDomaines(const QStringList& ALignes) {
    FLibelleDomaines = ALignes;
    for (int i = 0; i < NombreDomaines() && i < ALignes.size(); ++i)
        FEditeurs[size_t(i)]->SetLibelle(ALignes[i]);
}

void TMVSkinObjetDomaine::SetAvecCouleursParametrables(bool AValeur) {
    FAvecCouleursParametrables = AValeur;
    for (auto* e : FEditeurs)
        e->SetAvecCouleursParametrables(AValeur);
}

void TMVSkinObjetDomaine::SetAfficherTotal(bool AValeur) {
    FAfficherTotal = AValeur;
    for (auto* e : FEditeurs)
        e->SetAfficherTotal(AValeur);
}

void TMVSkinObjetDomaine::SetSemainesCalendaires(bool AValeur) {
    FSemainesCalendaires = AValeur;
    for (auto* e : FEditeurs)
        e->SetSemainesCalendaires(AValeur);
}

// Periods.

void TMVSkinObjetDomaine::ViderPeriodes() {
    FPeriodes.clear();
    FLibellesPeriodes.clear();
}

void TMVSkinObjetDomaine::AjouterPeriodeNommee(const QString& ALibelle, const TypeDomaine& ADomaine) {
    if (ALibelle.isEmpty())
        return;
    if (FLibellesPeriodes == FLibellesParDefaut)
        ViderPeriodes();
    FPeriodes.push_back(ADomaine);
    FLibellesPeriodes << ALibelle;
}

QString TMVSkinObjetDomaine::Resume(const TMVSkinCustomDomaine* AEditeur) const {
    const TypeDomaine& d = AEditeur->Domaine();
    if (d.EstVide())
        return TexteObjetDomaine(RSOD_VideDomaine);
    QStringList libelles;
    for (size_t i = 0; i < FPeriodes.size(); ++i)
        if (FPeriodes[i] == d)
            libelles << FLibellesPeriodes[int(i)];
    if (!libelles.isEmpty())
        return libelles.join(QStringLiteral(", "));
    return Semaines(1, 52) <= d ? TexteObjetDomaine(RSOD_Plein) : QString();
}

// Menus.

void TMVSkinObjetDomaine::ConstruireMenu(TMVSkinCustomDomaine* e) {
    TMVMenuItem& racine = e->MenuInfo()->Items();
    racine.Clear();
    FCommandesMenu.clear();
    auto ajouter = [&](TMVMenuItem& AParent, const QString& ACaption, intptr_t ATag) {
        auto item = std::make_unique<TMVMenuItem>(ACaption);
        item->Tag = ATag;
        FCommandesMenu.push_back(std::make_unique<TCommandeMenu>(TCommandeMenu{this, ATag}));
        item->OnClick = TNotifyEvent{FCommandesMenu.back().get(), [](void* o, QObject*) {
                                         auto* c = static_cast<TCommandeMenu*>(o);
                                         c->Panneau->ExecuterCommande(c->Tag);
                                     }};
        return AParent.Add(std::move(item));
    };
    const bool edition = FOptionDomaine == TypeOptionDomaine::OdEdition;
    const intptr_t P = intptr_t(FPeriodes.size());
    // Fill and period tags are told apart by an offset: periods from 1000.
    constexpr intptr_t BasePeriodes = 1000;
    if (edition) {
        if (!e->Libelle().isEmpty()) {
            auto titre = std::make_unique<TMVMenuItem>(e->Libelle());
            titre->Enabled = false;
            racine.Add(std::move(titre));
        }
        for (intptr_t i = 0; i < P; ++i)
            if (!FPeriodes[size_t(i)].EstVide())
                ajouter(racine, TexteObjetDomaine(RSOD_Affecter) + QLatin1Char(' ') + FLibellesPeriodes[int(i)], BasePeriodes + i);
        racine.Add(TMVMenuItem::CreerSeparateur());
        TMVMenuItem* ajout = racine.Add(std::make_unique<TMVMenuItem>(TexteObjetDomaine(RSOD_AjouterLaPeriode)));
        TMVMenuItem* retrait = racine.Add(std::make_unique<TMVMenuItem>(TexteObjetDomaine(RSOD_EnleverLaPeriode)));
        for (intptr_t i = 0; i < P; ++i) {
            if (FPeriodes[size_t(i)].EstVide())
                continue;
            ajouter(*ajout, FLibellesPeriodes[int(i)], BasePeriodes + i + P);
            ajouter(*retrait, FLibellesPeriodes[int(i)], BasePeriodes + i + 2 * P);
        }
        racine.Add(TMVMenuItem::CreerSeparateur());
    }
    if (FAvecSaisieParDate)
        ajouter(racine, TexteObjetDomaine(RSOD_SaisieParDate), -1);
    ajouter(racine, TexteObjetDomaine(RSOD_Remplir), 1);
    if (edition)
        ajouter(racine, TexteObjetDomaine(RSOD_Vider), 2);
    ajouter(racine, TexteObjetDomaine(RSOD_UneSemaineSur2), 3);
    ajouter(racine, TexteObjetDomaine(RSOD_UneSemaineSur3), 4);
    ajouter(racine, TexteObjetDomaine(RSOD_UneSemaineSur4), 5);
}

void TMVSkinObjetDomaine::ExecuterCommande(intptr_t ATag) {
    constexpr intptr_t BasePeriodes = 1000;
    if (ATag == -1)
        CommandeSaisieParDate();
    else if (ATag >= BasePeriodes)
        CommandePeriode(uint32_t(ATag - BasePeriodes));
    else
        CommandeRemplissage(uint32_t(ATag));
}

// Commands.

void TMVSkinObjetDomaine::PreModification(TMVSkinCustomDomaine* AEditeur) { EdPre(AEditeur); }

void TMVSkinObjetDomaine::PostModification(TMVSkinCustomDomaine* AEditeur) { EdPost(AEditeur); }

void TMVSkinObjetDomaine::CommandeRemplissage(uint32_t ATag) {
    if (!FCourant || TSingletonGestionSaisies::SortirSiEnSaisie(false))
        return;
    const TypeDomaine editable = FCourant->GetDomaineDansActif();
    TypeDomaine nouveau;
    if (ATag == 1) {
        nouveau = Semaines(1, 52);
    } else if (ATag == 2) {
        nouveau = TypeDomaine();
    } else if (ATag >= 3 && ATag <= 5) {
        if (editable.EstVide())
            return;
        const uint32_t k = ATag - 1;
        for (uint32_t s = editable.PremiereSemaine(); s <= editable.DerniereSemaine(); s += k)
            if (editable.Contient(s))
                nouveau.AjouterSemaine(s);
    } else {
        return;
    }
    if (nouveau == editable)
        return;
    TMVSkinCustomDomaine* e = FCourant;
    DebuterEdition();
    PreModification(e);
    if (SurClickCmdsDomaine)
        SurClickCmdsDomaine(this, ATag);
    e->SetDomaineDansActif(nouveau);
    PostModification(e);
}

void TMVSkinObjetDomaine::CommandePeriode(uint32_t ATag) {
    if (!FCourant || FPeriodes.empty() || TSingletonGestionSaisies::SortirSiEnSaisie(false))
        return;
    TMVSkinCustomDomaine* e = FCourant;
    const uint32_t P = uint32_t(FPeriodes.size());
    const uint32_t i = ATag % P;
    const TypeDomaine D = FPeriodes[i] * e->DomaineActif();
    const TypeDomaine editable = e->GetDomaineDansActif();
    TypeDomaine selection, hachure;
    if (ATag < P) {
        selection = D;
        hachure = e->DomaineHachure() - e->DomaineActif();
    } else if (ATag < 2 * P) {
        selection = editable + D;
        hachure = e->DomaineHachure() - D;
    } else {
        selection = editable - D;
        hachure = e->DomaineHachure() - D;
    }
    if (hachure.EstVide() && hachure == e->DomaineHachure() && selection == editable)
        return;
    const bool normal = FOptionDomaine == TypeOptionDomaine::OdNormal;
    DebuterEdition();
    if (!normal)
        PreModification(e);
    if (SurClickCmdsDomaine)
        SurClickCmdsDomaine(this, i);
    e->SetDomaineDansActif(selection);
    e->SetDomaineHachure(hachure);
    if (!normal)
        PostModification(e);
}

void TMVSkinObjetDomaine::CommandeSaisieParDate() {
    if (!FCourant || !SurMenuModifierClick || TSingletonGestionSaisies::SortirSiEnSaisie(false))
        return;
    TMVSkinCustomDomaine* e = FCourant;
    DebuterEdition();
    PreModification(e);
    SurMenuModifierClick(e);
    if (SurClickCmdsDomaine)
        SurClickCmdsDomaine(this, 0);
    PostModification(e);
}

// Edition state.

void TMVSkinObjetDomaine::DebuterEdition() {
    if (FOptionDomaine != TypeOptionDomaine::OdNormal || FEditionEnCours)
        return;
    FEditionEnCours = true;
    QWidget* fenetre = window();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == fenetre || !w->isVisible() || !w->isEnabled())
            continue;
        w->setEnabled(false);
        FFenetresDesactivees.emplace_back(w);
    }
    fenetre->setEnabled(true);
    FTimer->start();
    if (FCourant)
        FCopieEdition = FCourant->GetDomaineDansActif();
}

void TMVSkinObjetDomaine::TerminerEdition() {
    for (auto& f : FFenetresDesactivees)
        if (f)
            f->setEnabled(true);
    FFenetresDesactivees.clear();
    FTimer->stop();
    FBoutonValider->setStyleSheet(QString());
    FBoutonAnnuler->setStyleSheet(QString());
    FEditionEnCours = false;
    FCourant = nullptr;
    FItemIndexDomaines = -1;
}

void TMVSkinObjetDomaine::Clignoter() {
    FClignotement = !FClignotement;
    const QString vert = QStringLiteral("color: #008000");
    const QString jaune = QStringLiteral("color: #FFFF00");
    FBoutonValider->setStyleSheet(FClignotement ? vert : jaune);
    FBoutonAnnuler->setStyleSheet(FClignotement ? jaune : vert);
}

void TMVSkinObjetDomaine::Valider() {
    if (!FEditionEnCours || (SurClickValider && !SurClickValider(this)))
        return;
    Notifier(SurPreValidationDomaine, this);
    TerminerEdition();
    Notifier(SurPostValidationDomaine, this);
}

void TMVSkinObjetDomaine::Annuler() {
    if (!FEditionEnCours || (SurClickAnnuler && !SurClickAnnuler(this)))
        return;
    if (FCourant)
        FCourant->SetDomaine(FCopieEdition);
    Notifier(SurPreAnnulationDomaine, this);
    TerminerEdition();
    update();
    Notifier(SurPostAnnulationDomaine, this);
}

// Editor events.

void TMVSkinObjetDomaine::EdClick(QObject* ASender) { SetItemIndexDomaines(NumeroDe(ASender)); }

void TMVSkinObjetDomaine::EdPre(QObject* ASender) {
    const int n = NumeroDe(ASender);
    if (SurPreModificationDomaine)
        SurPreModificationDomaine(this, n);
    if (FOptionDomaine != TypeOptionDomaine::OdNormal || !FCourant) {
        FCourant = FEditeurs[size_t(n - 1)];
        FItemIndexDomaines = n;
    }
    DebuterEdition();
}

void TMVSkinObjetDomaine::EdPost(QObject* ASender) {
    if (SurPostModificationDomaine)
        SurPostModificationDomaine(this, NumeroDe(ASender));
}

void TMVSkinObjetDomaine::EdHorsInterval(QObject* ASender) {
    if (SurSaisieValeurHorsInterval)
        SurSaisieValeurHorsInterval(this, NumeroDe(ASender));
}

void TMVSkinObjetDomaine::EdLibelle(QObject*) {
    FLibelleDomaines.clear();
    for (auto* e : FEditeurs)
        FLibelleDomaines << e->Libelle();
    Notifier(SurModificationLibelle, this);
}

void TMVSkinObjetDomaine::EdInfo(QObject* ASender) {
    auto* e = static_cast<TMVSkinCustomDomaine*>(ASender);
    ConstruireMenu(e);
}

void TMVSkinObjetDomaine::EdTexteInfo(QObject* ASender) {
    auto* e = static_cast<TMVSkinCustomDomaine*>(ASender);
    e->TexteInfo = Resume(e);
}

QString TMVSkinObjetDomaine::EdInfoFantome(QObject* ASender, int ASemaine) {
    return SurAccederInfoFantome ? SurAccederInfoFantome(this, ASender, ASemaine) : QString();
}

// Layout.

void TMVSkinObjetDomaine::resizeEvent(QResizeEvent* AEvent) {
    TControleSkinne<TMVCustomPanelArrondi>::resizeEvent(AEvent);
    Arranger();
}

void TMVSkinObjetDomaine::Arranger() {
    const int W = width();
    const int H = height();
    FPanneauValidation->hide();
    FPanneauCalendrier->setVisible(FOptionDomaine == TypeOptionDomaine::OdNormal ||
                                   FOptionDomaine == TypeOptionDomaine::OdEdition);
    const bool boutons = (SurClickInfoDomaine || SurClickBoutonCloturer) && !FEditeurs.empty();
    if (FOptionDomaine == TypeOptionDomaine::OdSansBouton) {
        FPanneauBoutons->setGeometry(-2, -2, 1, 1);
        FPanneauBoutons->hide();
        FPanneauEditeurs->setGeometry(1, 1, W - 2, H - 1);
    } else {
        FPanneauEditeurs->setGeometry(1, 1, W - 25, H - 1);
        FPanneauCalendrier->setGeometry(W - 120, H - 18, 120, 18);
        FComboCalendrier->setGeometry(1, 0, FPanneauCalendrier->width() - 25, FPanneauCalendrier->height() - 1);
        FBoutonCalendrier->setGeometry(FPanneauCalendrier->width() - 25, 0, FComboCalendrier->height(),
                                       FComboCalendrier->height());
        if (boutons) {
            FPanneauBoutons->setGeometry(W - 25, 1, 25, H - 1);
            FPanneauBoutons->show();
            if (SurClickInfoDomaine && !(NombreDomaines() == 2 && FAvecCopie)) {
                FBoutonInfo->move((25 - FBoutonInfo->width()) / 2, 2);
                FBoutonCloturer->move(FBoutonInfo->x(), (H - FBoutonCloturer->height()) / 2);
            }
        } else {
            FPanneauBoutons->setGeometry(-2, -2, 1, 1);
            FPanneauBoutons->hide();
        }
    }
    const int largeurValidation = FPanneauValidation->width();
    FBoutonAnnuler->setGeometry(0, 0, largeurValidation / 2 - 1, FPanneauValidation->height() - 1);
    FBoutonValider->setGeometry(largeurValidation / 2 - 1, 0, largeurValidation / 2, FPanneauValidation->height() - 1);
    ArrangerEditeurs();
}

void TMVSkinObjetDomaine::ArrangerEditeurs() {
    const int n = NombreDomaines();
    if (n == 0)
        return;
    const int hauteur = FPanneauEditeurs->height();
    const int largeur = FPanneauEditeurs->width();
    int libre = hauteur;
    for (int i = 0; i < n; ++i) {
        libre -= FEditeurs[size_t(i)]->HauteurInfosMois();
        if (FAvecTraitSeparation && FSeparateurs[size_t(i)]->isVisibleTo(FPanneauEditeurs))
            libre -= FSeparateurs[size_t(i)]->height() + 4;
    }
    int somme = 0;
    for (int i = 0; i < n; ++i) {
        TMVSkinCustomDomaine* e = FEditeurs[size_t(i)];
        QFrame* s = FSeparateurs[size_t(i)];
        if (i < FLibelleDomaines.size())
            e->SetLibelle(FLibelleDomaines[i]);
        const bool sepVisible = FAvecTraitSeparation && s->isVisibleTo(FPanneauEditeurs);
        const int h = libre / n + e->HauteurInfosMois();
        somme += (sepVisible ? s->height() + 4 : 0) + h;
        e->setGeometry(0, hauteur - somme, largeur - 1, h);
        if (sepVisible)
            s->setGeometry(2, e->y() + e->height() + 2, e->width() - 6, s->height());
    }
}

} // namespace zv
