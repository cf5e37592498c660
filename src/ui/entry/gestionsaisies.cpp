#include "ui/entry/gestionsaisies.h"

#include "application/chain/applicationmaravel.h"
#include "foundation/process/messagesimple.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <memory>

namespace zv {
namespace gestionsaisies {

// Stands for the thread mouse hook: sees every mouse event before its widget does.
class TCrochetSouris : public QObject {
public:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
};

struct TypeGestionSaisieEnCours {
    Ref<IControleDynamiqueSaisie> ControleDynamiqueSaisie;
    std::unique_ptr<TCrochetSouris> Hook;
};

TEtatSaisie GEtatSaisie = TEtatSaisie::esInit;
bool GFinParClavier = false;
TypeGestionSaisieEnCours GGestionSaisieEnCours;
Ref<IControleDynamiqueSaisie> GControleSaisieCourant;
TypeFonctionTestEnSaisie GFonctionTestEnSaisie = &TSingletonGestionSaisies::TestEnSaisieParDefaut;
bool GRecensee = false;

// The mouse events that end an entry: presses and double clicks of every button, right and middle
// releases, and any mouse activity over a window's frame. A left release or a plain move inside
// client areas does not.
bool EvenementSourisFinSaisie(const QEvent* AEvent) {
    switch (AEvent->type()) {
    case QEvent::NonClientAreaMouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::MouseButtonRelease: {
        const Qt::MouseButton bouton = static_cast<const QMouseEvent*>(AEvent)->button();
        return bouton == Qt::RightButton || bouton == Qt::MiddleButton;
    }
    default:
        return false;
    }
}

bool TCrochetSouris::eventFilter(QObject* AObjet, QEvent* AEvent) {
    if (!AObjet->isWidgetType() || !EvenementSourisFinSaisie(AEvent))
        return false;
    IControleDynamiqueSaisie* champ = GGestionSaisieEnCours.ControleDynamiqueSaisie.get();
    if (!champ)
        return false;
    try {
        if (EstDansControleSaisie(static_cast<QWidget*>(AObjet), champ->GetHandle()))
            return false;
        if (TSingletonGestionSaisies::EstEnSaisie())
            TSingletonGestionSaisies::SetEtatSaisie(TEtatSaisie::esValidationParClickAilleurs);
    } catch (const std::exception& e) {
        TraiterExceptionSaisie(e);
    }
    // Swallowed: the click only ends the entry.
    AEvent->accept();
    return true;
}

} // namespace gestionsaisies

using namespace gestionsaisies;

TEtatSaisie TSingletonGestionSaisies::EtatSaisie() noexcept {
    return GEtatSaisie;
}

void TSingletonGestionSaisies::SetEtatSaisie(TEtatSaisie AEtat) {
    GEtatSaisie = AEtat;
    if (AEtat == TEtatSaisie::esInit)
        GFinParClavier = false;
    else if (AEtat == TEtatSaisie::esValidationParClavier)
        GFinParClavier = true;
}

bool TSingletonGestionSaisies::EstEnSaisie() {
    return GFonctionTestEnSaisie && GFonctionTestEnSaisie();
}

bool TSingletonGestionSaisies::SortirSiEnSaisie(bool AAbandonner) {
    if (!EstEnSaisie())
        return false;
    SetEtatSaisie(AAbandonner ? TEtatSaisie::esAnnulation : TEtatSaisie::esValidationParSortirSiEnSaisie);
    return true;
}

bool TSingletonGestionSaisies::SaisieTermineeAvecClavier() noexcept {
    return GFinParClavier;
}

void TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(IControleDynamiqueSaisie* AControle) {
    if (!GRecensee) {
        GRecensee = true;
        RecenserPourFinalisation<TSingletonGestionSaisies>();
    }
    if (AControle) {
        GControleSaisieCourant = AControle;
        GEtatSaisie = TEtatSaisie::esInit;
        if (!GGestionSaisieEnCours.Hook) {
            GGestionSaisieEnCours.Hook = std::make_unique<TCrochetSouris>();
            if (QCoreApplication* application = QCoreApplication::instance())
                application->installEventFilter(GGestionSaisieEnCours.Hook.get());
        }
        GGestionSaisieEnCours.ControleDynamiqueSaisie = AControle;
    } else {
        Finaliser();
    }
}

IControleDynamiqueSaisie* TSingletonGestionSaisies::ControleSaisieCourant() noexcept {
    return GControleSaisieCourant.get();
}

bool TSingletonGestionSaisies::TestEnSaisieParDefaut() {
    return GControleSaisieCourant && GControleSaisieCourant->EstAffiche();
}

TypeFonctionTestEnSaisie TSingletonGestionSaisies::FonctionTestEnSaisie() {
    return GFonctionTestEnSaisie;
}

void TSingletonGestionSaisies::SetFonctionTestEnSaisie(TypeFonctionTestEnSaisie AFonction) {
    GFonctionTestEnSaisie = std::move(AFonction);
}

void TSingletonGestionSaisies::Finaliser() {
    // Destroying the filter object takes it off the application.
    GGestionSaisieEnCours.Hook.reset();
    GGestionSaisieEnCours.ControleDynamiqueSaisie = nullptr;
    GControleSaisieCourant = nullptr;
}

bool EstDansControleSaisie(QWidget* ACible, QWidget* ASaisie) {
    if (!ASaisie)
        return false;
    if (ACible == ASaisie)
        return true;
    // A modal window over the field's window: the click belongs to it.
    if (!ASaisie->window()->isEnabled())
        return true;
    if (QWidget* modale = QApplication::activeModalWidget(); modale && modale != ASaisie->window())
        return true;
    for (QWidget* w = ACible; w; w = w->parentWidget())
        if (w == ASaisie)
            return true;
    return false;
}

bool TraiterToucheSaisie(int& AKey, Qt::KeyboardModifiers AShift, TypeFonctionToucheValidation AFonction,
                         bool AAnnulerSiVide, QLineEdit* AControle, TypeToucheDeValidation& ATouche) {
    ATouche = TypeToucheDeValidation::tvAucune;
    if (AKey == Qt::Key_Escape) {
        TSingletonGestionSaisies::SetEtatSaisie(TEtatSaisie::esAnnulation);
        AKey = 0;
        return true;
    }
    int touche = AKey;
    if (touche == Qt::Key_Backtab) {
        touche = Qt::Key_Tab;
        AShift |= Qt::ShiftModifier;
    } else if (touche == Qt::Key_Enter) {
        touche = Qt::Key_Return;
    }
    const bool selection = AControle->hasSelectedText();
    const int curseur = AControle->cursorPosition();
    const bool auDebut = !selection && curseur == 0;
    const bool aLaFin = !selection && curseur == AControle->displayText().length();
    if (!AFonction || !AFonction(touche, AShift, auDebut, aLaFin, ATouche))
        return false;
    bool vide;
    if (auto* champ = dynamic_cast<IControleDynamiqueSaisie*>(AControle))
        vide = champ->EstVide();
    else
        vide = AControle->text().isEmpty();
    if (AAnnulerSiVide && vide)
        return false;
    TSingletonGestionSaisies::SetEtatSaisie(TEtatSaisie::esValidationParClavier);
    AKey = 0;
    return true;
}

bool ToucheDeValidationParmi(const QList<int>& ATouches, int AKey, Qt::KeyboardModifiers AShift, bool AAuDebut,
                             bool AALaFin, TypeToucheDeValidation& ATouche) {
    if (!ATouches.contains(AKey))
        return false;
    const bool shift = AShift.testFlag(Qt::ShiftModifier);
    const bool ctrl = AShift.testFlag(Qt::ControlModifier);
    auto rapporter = [&](bool ACondition, TypeToucheDeValidation ATypeTouche) {
        if (ACondition)
            ATouche = ATypeTouche;
        return ACondition;
    };
    using enum TypeToucheDeValidation;
    switch (AKey) {
    case Qt::Key_Return:
        return rapporter(!shift, tvRetour);
    case Qt::Key_Tab:
        return rapporter(true, shift ? tvTabulationArriere : tvTabulationAvant);
    case Qt::Key_Up:
        return rapporter(!shift, tvFlecheHaut);
    case Qt::Key_Down:
        return rapporter(!shift, tvFlecheBas);
    case Qt::Key_Home:
        return rapporter(ctrl, tvDebut);
    case Qt::Key_End:
        return rapporter(ctrl, tvFin);
    case Qt::Key_PageUp:
        return rapporter(true, tvPageHaut);
    case Qt::Key_PageDown:
        return rapporter(true, tvPageBas);
    case Qt::Key_Left:
        return rapporter(ctrl || AAuDebut, tvFlecheGauche);
    case Qt::Key_Right:
        return rapporter(ctrl || AALaFin, tvFlecheDroite);
    default:
        return false;
    }
}

bool ToucheValidationRetour(int AKey, Qt::KeyboardModifiers AShift, bool AAuDebut, bool AALaFin,
                            TypeToucheDeValidation& ATouche) {
    return ToucheDeValidationParmi({Qt::Key_Return}, AKey, AShift, AAuDebut, AALaFin, ATouche);
}

bool ToucheValidationRetourTab(int AKey, Qt::KeyboardModifiers AShift, bool AAuDebut, bool AALaFin,
                               TypeToucheDeValidation& ATouche) {
    return ToucheDeValidationParmi({Qt::Key_Return, Qt::Key_Tab}, AKey, AShift, AAuDebut, AALaFin, ATouche);
}

bool ToucheValidationNavigation(int AKey, Qt::KeyboardModifiers AShift, bool AAuDebut, bool AALaFin,
                                TypeToucheDeValidation& ATouche) {
    return ToucheDeValidationParmi({Qt::Key_Return, Qt::Key_Tab, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End,
                                    Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Left, Qt::Key_Right},
                                   AKey, AShift, AAuDebut, AALaFin, ATouche);
}

bool ToucheValidationCreation(int AKey, Qt::KeyboardModifiers AShift, bool AAuDebut, bool AALaFin,
                              TypeToucheDeValidation& ATouche) {
    if (!ToucheDeValidationParmi({Qt::Key_Return, Qt::Key_Tab, Qt::Key_Right}, AKey, AShift, AAuDebut, AALaFin,
                                 ATouche))
        return false;
    ATouche = TypeToucheDeValidation::tvRetour;
    return true;
}

void ValiderParSortieDuChamp() {
    if (TSingletonGestionSaisies::EtatSaisie() == TEtatSaisie::esInit)
        TSingletonGestionSaisies::SetEtatSaisie(TEtatSaisie::esValidationParClickAilleurs);
}

void AfficherErreurSaisie(const QString& ATitre, const QString& AMessage) {
    AfficherMessageSimple(true, AMessage, ATitre, 3, 8, nullptr, false, false, 0);
}

void TraiterExceptionSaisie(const std::exception& AException) {
    TSingletonGestionSaisies::SetEtatSaisie(TEtatSaisie::esError);
    AfficherExceptionEvenement(AException);
}

} // namespace zv
