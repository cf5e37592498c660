#include "ui/entry/saisieduree.h"

#include "foundation/errors/exception.h"
#include "foundation/process/messagesimple.h"
#include "foundation/text/chaineressource.h"
#include "foundation/text/format.h"
#include "foundation/text/formatsettings.h"
#include "foundation/time/customtime.h"
#include "ui/entry/controlefacadeedition.h"
#include "ui/entry/editnombres.h"
#include "ui/entry/saisies.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>

#include <algorithm>

namespace zv {

ZV_CHAINE_RESSOURCE(SaisieDuree_RS_BornesHeure, u"L'heure doit être comprise entre %s et %s");
ZV_CHAINE_RESSOURCE(SaisieDuree_RS_BornesDuree, u"La durée doit être comprise entre %s et %s.");

namespace saisieduree {

constexpr QChar RetourArriere = u'\b';
constexpr QChar Suppression = QChar(46);

} // namespace saisieduree

using namespace saisieduree;

// TQrXEdit

TQrXEdit::TQrXEdit(QWidget* AParent) : QLineEdit(AParent) {
    resize(73, height());
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FFormatAffichage = QStringLiteral("0.00");
    SetValeur(0);
}

double TQrXEdit::GetValeur() const {
    double valeur = 0;
    if (!LireReel(text(), valeur))
        EConvertError(Format(QStringLiteral("'%s' n'est pas une valeur en virgule flottante correcte"), {text()}))
            .Raise();
    return valeur;
}

void TQrXEdit::SetValeur(double AValeur) {
    setText(TexteReel(AValeur, FNbDecimales));
}

void TQrXEdit::SetNbDecimales(int32_t ANb) {
    if (ANb == FNbDecimales)
        return;
    const double valeur = [&] {
        double v = 0;
        return LireReel(text(), v) ? v : 0.0;
    }();
    FNbDecimales = static_cast<uint8_t>(std::clamp(ANb, 0, 9));
    FFormatAffichage = FNbDecimales == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(FNbDecimales, u'0');
    SetValeur(valeur);
}

void TQrXEdit::SupprimerSelection() {
    if (!hasSelectedText())
        return;
    const int debut = selectionStart();
    const int longueur = static_cast<int>(selectedText().length());
    setCursorPosition(debut + longueur);
    for (int i = 0; i < longueur; ++i)
        TraiterCaractere(RetourArriere);
    setCursorPosition(debut);
}

void TQrXEdit::Positionner(const QRect& ARect, bool AInvalider) {
    if (ARect.isEmpty()) {
        hide();
        return;
    }
    const bool etaitVisible = isVisible();
    setGeometry(ARect.left(), ARect.top(), ARect.width() - 1, ARect.height() - 1);
    setTextMargins(2, 0, 2, 0);
    if (AInvalider || !etaitVisible)
        update();
    show();
    setFocus(Qt::OtherFocusReason);
}

void TQrXEdit::TraiterFrappe(QChar AChar) {
    QKeyEvent touche(QEvent::KeyPress, 0, Qt::NoModifier, QString(AChar));
    QLineEdit::keyPressEvent(&touche);
}

bool TQrXEdit::TraiterToucheEdition(QKeyEvent* AEvent) {
    if (isReadOnly())
        return false;
    if (AEvent->matches(QKeySequence::Cut)) {
        if (hasSelectedText())
            QGuiApplication::clipboard()->setText(selectedText());
        SupprimerSelection();
        return true;
    }
    if (AEvent->matches(QKeySequence::Paste)) {
        SupprimerSelection();
        const QString texte = QGuiApplication::clipboard()->text();
        for (const QChar c : texte)
            TraiterFrappe(c);
        return true;
    }
    if (AEvent->key() == Qt::Key_Delete && AEvent->modifiers() == Qt::NoModifier) {
        if (hasSelectedText())
            SupprimerSelection();
        else
            TraiterCaractere(Suppression);
        return true;
    }
    return false;
}

void TQrXEdit::keyPressEvent(QKeyEvent* AEvent) {
    if (TraiterToucheEdition(AEvent)) {
        AEvent->accept();
        return;
    }
    const QString texte = AEvent->text();
    if (texte.length() == 1 && (texte.at(0).unicode() >= 0x20 || texte.at(0) == RetourArriere) &&
        !AEvent->modifiers().testFlag(Qt::ControlModifier)) {
        TraiterFrappe(texte.at(0));
        AEvent->accept();
        return;
    }
    QLineEdit::keyPressEvent(AEvent);
}

// TChampsSaisieDuree

TChampsSaisieDuree::TChampsSaisieDuree(QWidget* AOwner, int32_t AMin, int32_t AMax, bool AEnCentiemes,
                                       bool AEstHeure)
    : TQrXEdit(AOwner), FEnCentiemes(AEnCentiemes), FEstHeure(AEstHeure) {
    hide();
    TSingletonGestionSaisies::SetEtatSaisie(TEtatSaisie::esInit);
    setFrame(false);
    SetNbDecimales(2);
    FMin = AMin;
    FMax = AMax;
    const QString texteMin = TexteBorne(AMin);
    const QString texteMax = TexteBorne(AMax);
    FNbChiffresNegatif = static_cast<int32_t>(texteMin.length()) - (FNbDecimales + 1) - (AMin < 0 ? 1 : 0);
    FNbChiffresPositif = static_cast<int32_t>(texteMax.length()) - (FNbDecimales + 1) - (AMax < 0 ? 1 : 0);
    setMaxLength(std::max(FNbChiffresNegatif, FNbChiffresPositif) + FNbDecimales + 1);
    // Out of the tab order.
    setFocusPolicy(Qt::ClickFocus);
}

HRESULT TChampsSaisieDuree::QueryInterface(const TGUID& AIID, void** AObjet) {
    *AObjet = nullptr;
    if (AIID == IControleDynamiqueSaisie::IID || AIID == IInterface::IID) {
        *AObjet = static_cast<IControleDynamiqueSaisie*>(this);
        return S_OK;
    }
    return E_NOINTERFACE;
}

QString TChampsSaisieDuree::TexteBorne(int32_t AValeur) const {
    return FEnCentiemes ? TCustomTime::CentihourToString(AValeur, false) : TCustomTime::MinuteToString(AValeur, false);
}

QString TChampsSaisieDuree::TexteValeur(int32_t AValeur) const {
    return FEnCentiemes ? TCustomTime::HeureEnChaine(AValeur, true, true, QString())
                        : TCustomTime::MinuteToString(AValeur, false);
}

int32_t TChampsSaisieDuree::LireValeur() const {
    if (text().isEmpty())
        return 0;
    return FEnCentiemes ? TCustomTime::StringToCentihour(text()) : TCustomTime::StringToMinute(text());
}

bool TChampsSaisieDuree::DansBornes() const {
    if (text().isEmpty() || FMin == FMax)
        return true;
    const int32_t valeur = LireValeur();
    return FMin <= valeur && valeur <= FMax;
}

void TChampsSaisieDuree::AfficherErreurBornes() const {
    const QString texte = Format(FEstHeure ? SaisieDuree_RS_BornesHeure.Texte() : SaisieDuree_RS_BornesDuree.Texte(),
                                 {TexteBorne(static_cast<int32_t>(FMin)), TexteBorne(static_cast<int32_t>(FMax))});
    AfficherMessageSimple(true, texte, QString(), 0, 8, nullptr, false, false, 0);
}

bool TChampsSaisieDuree::event(QEvent* AEvent) {
    if (AEvent->type() == QEvent::KeyPress || AEvent->type() == QEvent::ShortcutOverride) {
        auto* touche = static_cast<QKeyEvent*>(AEvent);
        switch (touche->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (AEvent->type() == QEvent::KeyPress)
                keyPressEvent(touche);
            AEvent->accept();
            return true;
        default:
            break;
        }
    }
    return TQrXEdit::event(AEvent);
}

void TChampsSaisieDuree::keyPressEvent(QKeyEvent* AEvent) {
    try {
        int touche = AEvent->key();
        TypeToucheDeValidation nonRapportee;
        if (TraiterToucheSaisie(touche, AEvent->modifiers(), &ToucheValidationRetourTab, FAnnulerSiVide, this,
                                nonRapportee)) {
            ValiderParSortieDuChamp();
            AEvent->accept();
            return;
        }
        TQrXEdit::keyPressEvent(AEvent);
    } catch (const std::exception& e) {
        TraiterExceptionSaisie(e);
    }
}

void TChampsSaisieDuree::focusInEvent(QFocusEvent* AEvent) {
    TQrXEdit::focusInEvent(AEvent);
    if (FAutoSelect)
        selectAll();
}

void TChampsSaisieDuree::focusOutEvent(QFocusEvent* AEvent) {
    try {
        TQrXEdit::focusOutEvent(AEvent);
        if (AEvent->reason() != Qt::PopupFocusReason)
            ValiderParSortieDuChamp();
    } catch (const std::exception& e) {
        TraiterExceptionSaisie(e);
    }
}

bool TChampsSaisieDuree::EstToucheSeparateur(QChar AChar) const {
    if (AChar == u'.' || AChar == u',')
        return true;
    return !FEnCentiemes && (AChar == u'h' || AChar == u'H' || AChar == u':');
}

void TChampsSaisieDuree::Decouper(QString& ATexte, QChar& ASigne, int& ASeparateur) const {
    ATexte = text();
    ASigne = u'+';
    if (ATexte.startsWith(u'-')) {
        ASigne = u'-';
        ATexte.remove(0, 1);
    }
    ASeparateur = FNbDecimales > 0 ? static_cast<int>(ATexte.length()) - FNbDecimales - 1 : static_cast<int>(ATexte.length());
}

void TChampsSaisieDuree::Recomposer(const QString& ATexte, QChar ASigne, int APosition) {
    const bool negatif = ASigne == u'-';
    setText(negatif ? QStringLiteral("-") + ATexte : ATexte);
    setCursorPosition(APosition + (negatif ? 1 : 0));
}

void TChampsSaisieDuree::TraiterFrappe(QChar AChar) {
    if (isReadOnly() || AChar.isNull())
        return;
    const bool separateur = EstToucheSeparateur(AChar);
    if (separateur) {
        if (hasSelectedText())
            setCursorPosition(selectionStart());
    } else if (hasSelectedText()) {
        SupprimerSelection();
        // The selection was the deletion.
        if (AChar == RetourArriere)
            return;
    }
    const bool chiffre = AChar >= u'0' && AChar <= u'9';
    const bool signe = AChar == u'+' || AChar == u'-';
    if (!chiffre && AChar != RetourArriere && !separateur && !signe)
        return;
    if (separateur && FNbDecimales == 0)
        return;
    if (signe && FMin >= 0)
        return;
    if (cursorPosition() >= text().length() && FNbDecimales > 0 && AChar != RetourArriere && !separateur)
        return;
    if (separateur) {
        setCursorPosition(static_cast<int>(text().length()) - FNbDecimales);
        return;
    }
    if (AChar == RetourArriere) {
        TraiterCaractere(RetourArriere);
        return;
    }
    QString texte;
    QChar sens;
    int indexSeparateur = 0;
    Decouper(texte, sens, indexSeparateur);
    int position = cursorPosition() - (sens == u'-' ? 1 : 0);
    if (signe) {
        sens = AChar == u'+' ? QChar(u'+') : (sens == u'-' ? QChar(u'+') : QChar(u'-'));
        Recomposer(texte, sens, indexSeparateur);
        return;
    }
    if (position > indexSeparateur) {
        // Decimals: typed over, the first minute digit below 6.
        if (!FEnCentiemes && position == texte.length() - 2 && AChar >= u'6')
            return;
        texte[position] = AChar;
        Recomposer(texte, sens, position + 1);
        return;
    }
    // Integer part: inserted, shifting the digits left like a calculator once full.
    const int limite = sens == u'-' ? FNbChiffresNegatif : FNbChiffresPositif;
    if (indexSeparateur >= limite || texte.startsWith(u'0')) {
        texte.remove(0, 1);
        if (position > 0)
            --position;
        --indexSeparateur;
    }
    texte.insert(position, AChar);
    ++indexSeparateur;
    position = std::min(position + 1, indexSeparateur);
    if (indexSeparateur == limite && position == indexSeparateur &&
        (sens != u'-' || indexSeparateur > FNbDecimales + 2 || !texte.startsWith(u'0')))
        position = indexSeparateur + 1;
    Recomposer(texte, sens, position);
}

void TChampsSaisieDuree::TraiterCaractere(QChar AChar) {
    QString texte;
    QChar sens;
    int indexSeparateur = 0;
    Decouper(texte, sens, indexSeparateur);
    const int curseur = cursorPosition() - (sens == u'-' ? 1 : 0);
    // p counts from 1: the character removed is texte[p - 1].
    const int p = curseur + (AChar == Suppression ? 1 : 0);
    if (p <= 0 || p > texte.length())
        return;
    const int index = p - 1;
    int position;
    if (index > indexSeparateur) {
        texte.remove(index, 1);
        texte.append(u'0');
        position = p - 1;
    } else if (index == indexSeparateur) {
        position = AChar == Suppression ? indexSeparateur + 1 : indexSeparateur;
    } else if (indexSeparateur == 1) {
        texte[0] = u'0';
        position = 1;
    } else {
        texte.remove(index, 1);
        position = p - 1;
    }
    Recomposer(texte, sens, position);
}

bool SaisirDureeSurPlace(QWidget* AParent, const QRect& ARect, bool AEnCentiemes, int32_t AMin, int32_t AMax,
                         int32_t& AValeur, bool AEstHeure) {
    AMax = std::min(AMax, DureeMaximale);
    detail::TCadreSaisie cadre(AParent);
    auto* champ = new TChampsSaisieDuree(AParent, AMin, AMax, AEnCentiemes, AEstHeure);
    cadre.Adopter(champ, champ);
    champ->setFont(AParent->font());
    champ->setGeometry(3, 3, ARect.width(), ARect.height());
    champ->SetEnCentiemes(AEnCentiemes);
    champ->setText(champ->TexteValeur(AValeur));
    const QString texteInitial = champ->text();
    champ->SetAutoSelect(true);
    cadre.Executer(
        champ,
        [&] {
            champ->Placer(ARect);
            champ->show();
        },
        [&] {
            const TEtatSaisie etat = TSingletonGestionSaisies::EtatSaisie();
            const bool validation = etat == TEtatSaisie::esValidationParClavier ||
                                    etat == TEtatSaisie::esValidationParClickAilleurs ||
                                    etat == TEtatSaisie::esValidationParSortirSiEnSaisie;
            if (!validation || champ->DansBornes())
                return;
            if (etat == TEtatSaisie::esValidationParSortirSiEnSaisie) {
                TSingletonGestionSaisies::SetEtatSaisie(TEtatSaisie::esAnnulation);
                return;
            }
            champ->AfficherErreurBornes();
            if (champ->hasFocus()) {
                champ->setText(texteInitial);
                TSingletonGestionSaisies::SetEtatSaisie(TEtatSaisie::esInit);
                champ->selectAll();
            } else {
                TSingletonGestionSaisies::SetEtatSaisie(TEtatSaisie::esAnnulation);
            }
        });
    const TEtatSaisie etat = TSingletonGestionSaisies::EtatSaisie();
    if (etat == TEtatSaisie::esAnnulation || etat == TEtatSaisie::esError)
        return false;
    AValeur = champ->LireValeur();
    return true;
}

bool LancerSaisieDuree(QWidget* AHote, bool AEnCentiemes, int32_t AMin, int32_t AMax, int32_t& AValeur,
                       bool AEstHeure) {
    if (TSingletonGestionSaisies::SortirSiEnSaisie(false))
        return false;
    auto* facade = dynamic_cast<IControleFacadeEdition*>(AHote);
    if (!facade)
        Exception(QStringLiteral("Le contrôle hôte ne donne pas de rectangle de saisie")).Raise();
    return SaisirDureeSurPlace(AHote, facade->RectangleEdition(1), AEnCentiemes, AMin, AMax, AValeur, AEstHeure);
}

} // namespace zv
