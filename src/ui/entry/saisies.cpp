#include "ui/entry/saisies.h"

#include "application/chain/applicationmaravel.h"
#include "foundation/errors/exception.h"
#include "foundation/text/chaineressource.h"
#include "foundation/text/format.h"
#include "ui/entry/controlefacadeedition.h"
#include "ui/lists/qrxstringlist.h"
#include "ui/skins/styleskin.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QVariant>

namespace zv {

ZV_CHAINE_RESSOURCE(Saisies_RS_SaisieIncorrecte, u"Saisie incorrecte");
ZV_CHAINE_RESSOURCE(Saisies_RS_BornesEntier, u"Le nombre saisi doit être compris entre %d et %d.");
ZV_CHAINE_RESSOURCE(Saisies_RS_BornesReel, u"Le nombre saisi doit être compris entre %f et %f.");

namespace saisies {

// The nearest widget from AHote up that stands for a form (it carries the key-preview property).
QWidget* FormeDe(QWidget* AHote) {
    for (QWidget* w = AHote; w; w = w->parentWidget())
        if (w->property(ProprieteApercuClavier).isValid())
            return w;
    return nullptr;
}

bool EstValidation(TEtatSaisie AEtat) {
    return AEtat == TEtatSaisie::esValidationParClavier || AEtat == TEtatSaisie::esValidationParClickAilleurs ||
           AEtat == TEtatSaisie::esValidationParSortirSiEnSaisie;
}

// Validated by a click or by the program, not by a key.
bool EstValidationHorsClavier(TEtatSaisie AEtat) {
    return AEtat == TEtatSaisie::esValidationParClickAilleurs || AEtat == TEtatSaisie::esValidationParSortirSiEnSaisie;
}

bool EstEchec(TEtatSaisie AEtat) {
    return AEtat == TEtatSaisie::esAnnulation || AEtat == TEtatSaisie::esError;
}

void Annuler() {
    TSingletonGestionSaisies::SetEtatSaisie(TEtatSaisie::esAnnulation);
}

// The bound check of the number editors after each event: an undetermined text cancels (nothing
// was typed); a value out of bounds cancels when the program ended the entry, otherwise shows the
// message and, while the field has the focus, puts the first text back and goes on.
template <class TChamp>
void VerifierBornes(TChamp* AChamp, const QString& ATexteInitial, const QString& AMessage) {
    const TEtatSaisie etat = TSingletonGestionSaisies::EtatSaisie();
    if (!EstValidation(etat))
        return;
    if (AChamp->EstIndetermine()) {
        Annuler();
    } else if (!AChamp->ValeurDansBornes()) {
        if (etat == TEtatSaisie::esValidationParSortirSiEnSaisie) {
            Annuler();
            return;
        }
        AfficherErreurSaisie(Saisies_RS_SaisieIncorrecte.Texte(), AMessage);
        if (AChamp->hasFocus()) {
            AChamp->setText(ATexteInitial);
            TSingletonGestionSaisies::SetEtatSaisie(TEtatSaisie::esInit);
            AChamp->selectAll();
        } else {
            Annuler();
        }
    }
}

// The run of a number field the caller created and bounded: the keys and the cancel on empty set,
// the bound check after each event (AMessageErreur, else ABornes with the bounds), then a cancel
// when a click or the program validated an empty or, with AAnnulerSiInchange, an unchanged number.
// False when the entry failed, else AValeur holds the number.
template <class TChamp, class TValeur>
bool ExecuterChampNombre(detail::TCadreSaisie& ACadre, TChamp* AChamp, const QRect& ARect, bool AAutoSelect,
                         bool AAnnulerSiVide, TypeFonctionToucheValidation AFonction, const QString& ABornes,
                         const QString& AMessageErreur, bool AAnnulerSiInchange, TypeToucheDeValidation& ATouche,
                         TValeur& AValeur) {
    const QString texteInitial = AChamp->text();
    AChamp->SetAutoSelect(AAutoSelect);
    AChamp->SetAnnulerSiVide(AAnnulerSiVide);
    AChamp->SetFonctionToucheValidation(AFonction ? AFonction : &ToucheValidationRetour);
    const QString message =
        AMessageErreur.isEmpty() ? Format(ABornes, {AChamp->GetMin(), AChamp->GetMax()}) : AMessageErreur;
    ACadre.Executer(
        AChamp,
        [&] {
            AChamp->Placer(ARect);
            AChamp->show();
            AChamp->setFocus(Qt::OtherFocusReason);
        },
        [&] { VerifierBornes(AChamp, texteInitial, message); });
    ATouche = AChamp->ToucheDeValidation();
    if (EstValidationHorsClavier(TSingletonGestionSaisies::EtatSaisie())) {
        if (AAnnulerSiVide && AChamp->EstVide())
            Annuler();
        else if (AAnnulerSiInchange && AChamp->GetValeur() == AValeur)
            Annuler();
    }
    if (EstEchec(TSingletonGestionSaisies::EtatSaisie()))
        return false;
    AValeur = AChamp->GetValeur();
    return true;
}

IControleFacadeEdition* Facade(QWidget* AHote) {
    auto* facade = dynamic_cast<IControleFacadeEdition*>(AHote);
    if (!facade)
        Exception(QStringLiteral("Le contrôle hôte ne donne pas de rectangle de saisie")).Raise();
    return facade;
}

} // namespace saisies

using namespace saisies;

namespace detail {

TCadreSaisie::TCadreSaisie(QWidget* AHote) : FForme(FormeDe(AHote)) {
    if (FForme) {
        FApercuClavier = FForme->property(ProprieteApercuClavier).toBool();
        FForme->setProperty(ProprieteApercuClavier, false);
    }
}

TCadreSaisie::~TCadreSaisie() {
    if (FForme)
        FForme->setProperty(ProprieteApercuClavier, FApercuClavier);
    TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(nullptr);
    FChamp.reset();
}

void TCadreSaisie::Executer(QWidget* AChamp, const std::function<void()>& AAfficher,
                            const std::function<void()>& AApresMessage) {
    struct TGestionnaireRemplace {
        TGestionnaireExceptionEvenement FAncien =
            InstallerGestionnaireExceptionEvenement([](const std::exception& e) { TraiterExceptionSaisie(e); });
        ~TGestionnaireRemplace() {
            InstallerGestionnaireExceptionEvenement(FAncien);
        }
    };
    {
        TGestionnaireRemplace gestionnaire;
        AAfficher();
        QEventLoop boucle;
        while (TSingletonGestionSaisies::EtatSaisie() == TEtatSaisie::esInit) {
            boucle.processEvents(QEventLoop::WaitForMoreEvents);
            try {
                if (AApresMessage)
                    AApresMessage();
            } catch (const std::exception& e) {
                TraiterExceptionSaisie(e);
            }
        }
    }
    AChamp->hide();
}

} // namespace detail

void TChampsSaisieSimple::TraiterCaractereSaisie(QKeyEvent* AEvent) {
    const QString texte = AEvent->text();
    if (FProcKeyOverride && texte.length() == 1) {
        QChar caractere = texte.at(0);
        FProcKeyOverride(caractere);
        if (caractere.isNull()) {
            AEvent->accept();
            return;
        }
        if (caractere != texte.at(0)) {
            QKeyEvent remplace(AEvent->type(), AEvent->key(), AEvent->modifiers(), QString(caractere));
            QLineEdit::keyPressEvent(&remplace);
            return;
        }
    }
    QLineEdit::keyPressEvent(AEvent);
}

// Text

bool SaisirTexteSurPlace(QWidget* AParent, const QRect& ARect, int32_t ALongueurMax, bool AAutoSelect,
                         bool AAnnulerSiVide, TypeFonctionToucheValidation AFonction, TypeToucheDeValidation& ATouche,
                         QString& ATexte, const TypeProcKeyOverride& AProcKeyOverride, bool AAnnulerSiInchange) {
    detail::TCadreSaisie cadre(AParent);
    auto* champ = cadre.Creer<TChampsSaisieSimple>(AParent);
    champ->setFont(AParent->font());
    champ->resize(champ->width(), ARect.height());
    if (ALongueurMax > 0)
        champ->setMaxLength(ALongueurMax);
    champ->setText(ATexte);
    champ->setCursorPosition(0);
    champ->SetAutoSelect(AAutoSelect);
    champ->SetAnnulerSiVide(AAnnulerSiVide);
    champ->SetFonctionToucheValidation(AFonction ? AFonction : &ToucheValidationRetour);
    champ->SetProcKeyOverride(AProcKeyOverride);
    cadre.Executer(
        champ,
        [&] {
            champ->Placer(ARect);
            champ->show();
            champ->setFocus(Qt::OtherFocusReason);
        },
        {});
    ATouche = champ->ToucheDeValidation();
    if (EstValidationHorsClavier(TSingletonGestionSaisies::EtatSaisie())) {
        if (AAnnulerSiVide && champ->EstVide())
            Annuler();
        else if (AAnnulerSiInchange && champ->text() == ATexte)
            Annuler();
    }
    if (EstEchec(TSingletonGestionSaisies::EtatSaisie()))
        return false;
    ATexte = champ->text();
    return true;
}

bool SaisirTexteDansFacade(QWidget* AHote, int32_t ALongueurMax, bool AAutoSelect, bool AAnnulerSiVide,
                           TypeFonctionToucheValidation AFonction, TypeToucheDeValidation& ATouche, QString& ATexte,
                           const TypeProcKeyOverride& AProcKeyOverride) {
    if (TSingletonGestionSaisies::SortirSiEnSaisie(false))
        return false;
    const QRect rect = Facade(AHote)->RectangleEdition(0);
    return SaisirTexteSurPlace(AHote, rect, ALongueurMax, AAutoSelect, AAnnulerSiVide, AFonction, ATouche, ATexte,
                               AProcKeyOverride, true);
}

bool SaisirTexteDansCellule(TQrXStringList* AListe, int32_t AColonne, int32_t ALigne, int32_t ALongueurMax,
                            bool AAutoSelect, bool AAnnulerSiVide, TypeFonctionToucheValidation AFonction,
                            TypeToucheDeValidation& ATouche, QString& ATexte,
                            const TypeProcKeyOverride& AProcKeyOverride) {
    const bool creation = AListe->ModeCreation();
    return SaisirTexteSurPlace(AListe, AListe->RectangleCellule(AColonne, ALigne), ALongueurMax, AAutoSelect,
                               AAnnulerSiVide, creation ? &ToucheValidationCreation : AFonction, ATouche, ATexte,
                               AProcKeyOverride, !creation);
}

bool SaisirMotDePasseDansCellule(TQrXStringList* AListe, int32_t AColonne, int32_t ALigne, int32_t ALongueurMax,
                                 bool AAnnulerSiVide, TypeFonctionToucheValidation AFonction,
                                 TypeToucheDeValidation& ATouche, QString& ATexte) {
    if (AListe->ModeCreation())
        AFonction = &ToucheValidationCreation;
    const QRect rect = AListe->RectangleCellule(AColonne, ALigne);
    // No key preview to switch off here: the frame is given no host form.
    detail::TCadreSaisie cadre(nullptr);
    auto* champ = cadre.Creer<TChampsSaisieSimple>(AListe);
    champ->setFont(AListe->PoliceDessin());
    QPalette palette = champ->palette();
    palette.setColor(QPalette::Text, Qt::black);
    champ->setPalette(palette);
    champ->resize(champ->width(), AListe->GetRowHeights(ALigne));
    if (ALongueurMax > 0)
        champ->setMaxLength(ALongueurMax);
    champ->setProperty(ProprieteCaractereMotDePasse, QChar(u'*'));
    champ->setEchoMode(QLineEdit::Password);
    // The edit reads its password character from the style when the style changes.
    QEvent changementStyle(QEvent::StyleChange);
    QCoreApplication::sendEvent(champ, &changementStyle);
    champ->setText(ATexte);
    champ->SetAutoSelect(true);
    champ->SetAnnulerSiVide(AAnnulerSiVide);
    champ->SetFonctionToucheValidation(AFonction ? AFonction : &ToucheValidationRetour);
    cadre.Executer(
        champ,
        [&] {
            champ->Placer(rect);
            champ->show();
            champ->setFocus(Qt::OtherFocusReason);
        },
        {});
    ATouche = champ->ToucheDeValidation();
    if (EstEchec(TSingletonGestionSaisies::EtatSaisie()))
        return false;
    ATexte = champ->text();
    return true;
}

// Time of day

bool SaisirHeureSurPlace(QWidget* AParent, const QRect& ARect, QChar ASeparateur, bool AAutoSelect,
                         bool AAnnulerSiVide, TypeFonctionToucheValidation AFonction, TypeToucheDeValidation& ATouche,
                         TDateTime& AHeure, QString& ATexte) {
    ATexte.clear();
    detail::TCadreSaisie cadre(AParent);
    auto* champ = cadre.Creer<TChampsSaisieHeure>(AParent);
    champ->setFont(AParent->font());
    champ->resize(champ->width(), ARect.height());
    champ->SetSeparateur(ASeparateur);
    champ->SetHeure(AHeure);
    champ->setCursorPosition(champ->displayText().length());
    champ->SetAutoSelect(AAutoSelect);
    champ->SetAnnulerSiVide(AAnnulerSiVide);
    champ->SetFonctionToucheValidation(AFonction ? AFonction : &ToucheValidationRetour);
    cadre.Executer(
        champ,
        [&] {
            champ->show();
            champ->Placer(ARect);
            champ->setFocus(Qt::OtherFocusReason);
        },
        {});
    ATouche = champ->ToucheDeValidation();
    if (EstValidationHorsClavier(TSingletonGestionSaisies::EtatSaisie()) && AAnnulerSiVide && champ->EstVide())
        Annuler();
    if (EstEchec(TSingletonGestionSaisies::EtatSaisie()))
        return false;
    const TDateTime heure = champ->GetHeure();
    AHeure = heure;
    ATexte = champ->displayText();
    return true;
}

bool SaisirHeureDansFacade(QWidget* AHote, QChar ASeparateur, bool AAutoSelect, bool AAnnulerSiVide,
                           TypeFonctionToucheValidation AFonction, TypeToucheDeValidation& ATouche, TDateTime& AHeure,
                           QString& ATexte) {
    if (TSingletonGestionSaisies::SortirSiEnSaisie(false))
        return false;
    const QRect rect = Facade(AHote)->RectangleEdition(2);
    return SaisirHeureSurPlace(AHote, rect, ASeparateur, AAutoSelect, AAnnulerSiVide, AFonction, ATouche, AHeure,
                               ATexte);
}

// Integers

bool SaisirEntierSurPlace(QWidget* AParent, const QRect& ARect, bool AAccepteNegatif, int32_t AMin, int32_t AMax,
                          bool AAutoSelect, bool AAnnulerSiVide, TypeFonctionToucheValidation AFonction,
                          TypeToucheDeValidation& ATouche, int32_t& AValeur, bool& AEstVide, bool AAutoriserVide,
                          bool AIndetermine, const QString& AMessageErreur, bool AAnnulerSiInchange) {
    detail::TCadreSaisie cadre(AParent);
    auto* champ = cadre.Creer<TChampsSaisieEntier>(AParent);
    champ->setFont(AParent->font());
    champ->resize(champ->width(), ARect.height());
    champ->SetAutoriserVide(AAutoriserVide);
    champ->SetBornes(AAccepteNegatif, AMin, AMax);
    if (AIndetermine)
        champ->AfficherIndetermine();
    else if (AAutoriserVide && AEstVide)
        champ->setText(QString());
    else
        champ->SetValeur(AValeur);
    if (!ExecuterChampNombre(cadre, champ, ARect, AAutoSelect, AAnnulerSiVide, AFonction,
                             Saisies_RS_BornesEntier.Texte(), AMessageErreur, AAnnulerSiInchange, ATouche, AValeur))
        return false;
    AEstVide = champ->text().isEmpty();
    return true;
}

bool SaisirEntierNonVideSurPlace(QWidget* AParent, const QRect& ARect, bool AAccepteNegatif, int32_t AMin,
                                 int32_t AMax, bool AAutoSelect, bool AAnnulerSiVide,
                                 TypeFonctionToucheValidation AFonction, TypeToucheDeValidation& ATouche,
                                 int32_t& AValeur, bool AIndetermine, const QString& AMessageErreur,
                                 bool AAnnulerSiInchange) {
    bool estVide = false;
    return SaisirEntierSurPlace(AParent, ARect, AAccepteNegatif, AMin, AMax, AAutoSelect, AAnnulerSiVide, AFonction,
                                ATouche, AValeur, estVide, false, AIndetermine, AMessageErreur, AAnnulerSiInchange);
}

bool SaisirEntierDansFacade(QWidget* AHote, bool AAccepteNegatif, int32_t AMin, int32_t AMax, bool AAutoSelect,
                            bool AAnnulerSiVide, TypeFonctionToucheValidation AFonction,
                            TypeToucheDeValidation& ATouche, int32_t& AValeur, bool AIndetermine,
                            const QString& AMessageErreur) {
    if (TSingletonGestionSaisies::SortirSiEnSaisie(false))
        return false;
    const QRect rect = Facade(AHote)->RectangleEdition(2);
    return SaisirEntierNonVideSurPlace(AHote, rect, AAccepteNegatif, AMin, AMax, AAutoSelect, AAnnulerSiVide,
                                       AFonction, ATouche, AValeur, AIndetermine, AMessageErreur, true);
}

bool SaisirEntierDansCellule(TQrXStringList* AListe, int32_t AColonne, int32_t ALigne, bool AAccepteNegatif,
                             int32_t AMin, int32_t AMax, bool AAutoSelect, bool AAnnulerSiVide,
                             TypeFonctionToucheValidation AFonction, TypeToucheDeValidation& ATouche,
                             int32_t& AValeur, bool AIndetermine, const QString& AMessageErreur) {
    const bool creation = AListe->ModeCreation();
    return SaisirEntierNonVideSurPlace(AListe, AListe->RectangleCellule(AColonne, ALigne), AAccepteNegatif, AMin,
                                       AMax, AAutoSelect, AAnnulerSiVide,
                                       creation ? &ToucheValidationCreation : AFonction, ATouche, AValeur,
                                       AIndetermine, AMessageErreur, !creation);
}

bool SaisirEntierOuVideDansCellule(TQrXStringList* AListe, int32_t AColonne, int32_t ALigne, bool AAccepteNegatif,
                                   int32_t AMin, int32_t AMax, bool AAutoSelect, bool AAnnulerSiVide,
                                   TypeFonctionToucheValidation AFonction, TypeToucheDeValidation& ATouche,
                                   int32_t& AValeur, bool& AEstVide, bool AAutoriserVide, bool AIndetermine,
                                   const QString& AMessageErreur) {
    const bool creation = AListe->ModeCreation();
    return SaisirEntierSurPlace(AListe, AListe->RectangleCellule(AColonne, ALigne), AAccepteNegatif, AMin, AMax,
                                AAutoSelect, AAnnulerSiVide, creation ? &ToucheValidationCreation : AFonction,
                                ATouche, AValeur, AEstVide, AAutoriserVide, AIndetermine, AMessageErreur, !creation);
}

// Reals

bool SaisirReel(QWidget* AParent, const QRect& ARect, bool AAccepteNegatif, double AMin, double AMax,
                int32_t ANbDecimales, bool, bool AAnnulerSiVide, TypeFonctionToucheValidation AFonction,
                TypeToucheDeValidation& ATouche, double& AValeur, bool AIndetermine, const QString& AMessageErreur,
                bool AAnnulerSiInchange) {
    detail::TCadreSaisie cadre(AParent);
    auto* champ = cadre.Creer<TChampsSaisieReel>(AParent);
    champ->setFont(AParent->font());
    champ->resize(champ->width(), ARect.height());
    champ->SetBornes(AAccepteNegatif, ANbDecimales, AMin, AMax);
    if (AIndetermine)
        champ->AfficherIndetermine();
    else
        champ->SetValeur(AValeur);
    return ExecuterChampNombre(cadre, champ, ARect, true, AAnnulerSiVide, AFonction, Saisies_RS_BornesReel.Texte(),
                               AMessageErreur, AAnnulerSiInchange, ATouche, AValeur);
}

bool SaisirReelDansFacade(QWidget* AHote, bool AAccepteNegatif, int32_t ANbDecimales, double AMin, double AMax,
                          bool AAutoSelect, bool AAnnulerSiVide, TypeFonctionToucheValidation AFonction,
                          TypeToucheDeValidation& ATouche, double& AValeur, bool AIndetermine,
                          const QString& AMessageErreur) {
    if (TSingletonGestionSaisies::SortirSiEnSaisie(false))
        return false;
    const QRect rect = Facade(AHote)->RectangleEdition(2);
    return SaisirReel(AHote, rect, AAccepteNegatif, AMin, AMax, ANbDecimales, AAutoSelect, AAnnulerSiVide, AFonction,
                      ATouche, AValeur, AIndetermine, AMessageErreur, true);
}

bool SaisirReelDansCellule(TQrXStringList* AListe, int32_t AColonne, int32_t ALigne, bool AAccepteNegatif,
                           double AMin, double AMax, int32_t ANbDecimales, bool AAutoSelect, bool AAnnulerSiVide,
                           TypeFonctionToucheValidation AFonction, TypeToucheDeValidation& ATouche, double& AValeur,
                           bool AIndetermine, const QString& AMessageErreur) {
    const bool creation = AListe->ModeCreation();
    return SaisirReel(AListe, AListe->RectangleCellule(AColonne, ALigne), AAccepteNegatif, AMin, AMax, ANbDecimales,
                      AAutoSelect, AAnnulerSiVide, creation ? &ToucheValidationCreation : AFonction, ATouche, AValeur,
                      AIndetermine, AMessageErreur, !creation);
}

} // namespace zv
