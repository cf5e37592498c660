#include "ui/entry/editnombres.h"

#include "foundation/text/comparaisonlocale.h"
#include "foundation/text/formatsettings.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>

#include <cmath>

namespace zv {
namespace editnombres {

// The character a key event types: its text, or the control character of Ctrl and a letter
// (the clipboard shortcuts); none for keys that type nothing.
QChar CaractereTape(const QKeyEvent* AEvent) {
    const Qt::KeyboardModifiers mods = AEvent->modifiers();
    if (mods.testFlag(Qt::ControlModifier) && !mods.testFlag(Qt::AltModifier) && AEvent->key() >= Qt::Key_A &&
        AEvent->key() <= Qt::Key_Z)
        return QChar(char16_t(AEvent->key() - Qt::Key_A + 1));
    const QString texte = AEvent->text();
    return texte.length() == 1 ? texte.at(0) : QChar();
}

} // namespace editnombres

QString TexteReel(double AValeur, int32_t ANbDecimales) {
    QString texte = ANbDecimales >= 0 ? QString::number(AValeur, 'f', ANbDecimales) : QString::number(AValeur, 'g', 15);
    return texte.replace(u'.', FormatSettings().DecimalSeparator);
}

bool LireReel(const QString& ATexte, double& AValeur) {
    QString texte = ATexte.trimmed();
    texte.replace(FormatSettings().DecimalSeparator, u'.');
    bool ok = false;
    const double valeur = texte.toDouble(&ok);
    if (ok)
        AValeur = valeur;
    return ok;
}

// TMVEditNombre

TMVEditNombre::TMVEditNombre(QWidget* AParent) : QLineEdit(AParent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QObject::connect(this, &QLineEdit::textChanged, this, [this] {
        if (!FMiseAJourEnCours)
            Changement();
        Notifier(FOnChange, this);
    });
}

bool TMVEditNombre::EstIndetermine() const {
    return ComparerChainesLocale(text(), FTexteIndetermine, ocIgnorerCasse) == 0;
}

bool TMVEditNombre::VeutTouche(int AKey) const {
    switch (AKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

bool TMVEditNombre::event(QEvent* AEvent) {
    // The keys the edit wants come to keyPressEvent instead of moving the focus or closing a dialog.
    if (AEvent->type() == QEvent::KeyPress || AEvent->type() == QEvent::ShortcutOverride) {
        auto* touche = static_cast<QKeyEvent*>(AEvent);
        if (VeutTouche(touche->key())) {
            if (AEvent->type() == QEvent::ShortcutOverride) {
                AEvent->accept();
                return true;
            }
            keyPressEvent(touche);
            return true;
        }
    }
    return QLineEdit::event(AEvent);
}

QChar TMVEditNombre::Separateur() const {
    return FormatSettings().DecimalSeparator;
}

bool TMVEditNombre::SigneValide(const QString& ATexte) {
    const int n = static_cast<int>(ATexte.count(u'-'));
    return n == 0 || (n == 1 && ATexte.startsWith(u'-'));
}

bool TMVEditNombre::CaractereAutorise(QChar& AChar) const {
    if (FAvecSeparateur && (AChar == u'.' || AChar == u','))
        AChar = Separateur();
    const bool chiffre = AChar >= u'0' && AChar <= u'9';
    const bool moins = AChar == u'-' && FAccepteNegatif;
    const bool separateur = FAvecSeparateur && AChar == Separateur();
    if (!chiffre && !moins && !separateur)
        return false;
    // The text the character does not replace.
    QString reste = text();
    if (hasSelectedText())
        reste.remove(selectionStart(), selectedText().length());
    if (moins && reste.contains(u'-'))
        return false;
    if (separateur && reste.contains(Separateur()))
        return false;
    return true;
}

bool TMVEditNombre::InsertionValide(QChar AChar) const {
    QString texte = text();
    int position = cursorPosition();
    if (hasSelectedText()) {
        position = selectionStart();
        texte.remove(position, selectedText().length());
    }
    texte.insert(position, AChar);
    if (!SigneValide(texte))
        return false;
    if (FAvecSeparateur && texte.count(Separateur()) > 1)
        return false;
    return LongueurValide(texte);
}

void TMVEditNombre::keyPressEvent(QKeyEvent* AEvent) {
    QChar caractere = editnombres::CaractereTape(AEvent);
    // Return, Tab and Escape are keys of the dialog, not characters of the number.
    if (!caractere.isNull() && caractere != u'\b' && caractere != u'\r' && caractere != u'\t' &&
        caractere != QChar(0x1B)) {
        if (!CaractereAutorise(caractere) || !InsertionValide(caractere)) {
            QApplication::beep();
            AEvent->accept();
            return;
        }
        if (AEvent->text().isEmpty() || caractere != AEvent->text().at(0)) {
            QKeyEvent remplace(AEvent->type(), AEvent->key(), AEvent->modifiers(), QString(caractere));
            QLineEdit::keyPressEvent(&remplace);
            return;
        }
    }
    QLineEdit::keyPressEvent(AEvent);
}

void TMVEditNombre::focusOutEvent(QFocusEvent* AEvent) {
    QLineEdit::focusOutEvent(AEvent);
    if (!EstIndetermine())
        EcrireTexte(TexteValeur());
}

void TMVEditNombre::EcrireTexte(const QString& ATexte) {
    FMiseAJourEnCours = true;
    setText(ATexte);
    FMiseAJourEnCours = false;
}

// TMVEditEntier

TMVEditEntier::TMVEditEntier(QWidget* AParent) : TMVEditNombre(AParent) {}

void TMVEditEntier::SetValeur(int32_t AValeur) {
    FValeur = AValeur;
    EcrireTexte(QString::number(AValeur));
}

void TMVEditEntier::SetBornes(bool AAccepteNegatif, int32_t AMin, int32_t AMax) {
    FAccepteNegatif = AAccepteNegatif;
    FMin = AMin;
    FMax = AMax;
    if (AMin >= 0 && AMin != AMax)
        FAccepteNegatif = false;
}

void TMVEditEntier::AfficherIndetermine(const QString& ATexte) {
    if (!ATexte.isEmpty())
        FTexteIndetermine = ATexte;
    FValeur = 0;
    EcrireTexte(FTexteIndetermine);
}

bool TMVEditEntier::TexteNumeriqueValide(const QString& ATexte) const {
    if (ATexte.isEmpty())
        return false;
    for (const QChar c : ATexte)
        if (!QStringLiteral("01234567890-").contains(c))
            return false;
    return SigneValide(ATexte);
}

bool TMVEditEntier::LongueurValide(const QString& ATexte) const {
    if (!AvecBornes() || !TexteNumeriqueValide(ATexte))
        return true;
    bool ok = false;
    const int32_t valeur = ATexte.toInt(&ok);
    if (!ok)
        return true;
    const int32_t reference = FMin >= 0 ? FMax : (FMax > 0 && valeur >= 0 ? FMax : FMin);
    return ATexte.length() <= QString::number(reference).length();
}

void TMVEditEntier::Changement() {
    const QString texte = text();
    if (!texte.isEmpty()) {
        bool ok = false;
        const int32_t valeur = texte.toInt(&ok);
        if (TexteNumeriqueValide(texte) && LongueurValide(texte)) {
            if (ok && valeur != FValeur)
                FValeur = valeur;
        } else {
            EcrireTexte(QString::number(FValeur));
        }
    } else if (FAutoriserVide) {
        FValeur = 0;
    }
}

// TMVEditReel

TMVEditReel::TMVEditReel(QWidget* AParent) : TMVEditNombre(AParent) {
    FAvecSeparateur = true;
}

void TMVEditReel::SetBornes(bool AAccepteNegatif, int32_t ANbDecimales, double AMin, double AMax) {
    FAccepteNegatif = AAccepteNegatif;
    FNbDecimales = ANbDecimales;
    FMin = AMin;
    FMax = AMax;
    FFormatAffichage = ANbDecimales < 1 ? QString() : QStringLiteral("0.") + QString(ANbDecimales, u'0');
    if (AMin >= 0 && AMin != AMax)
        FAccepteNegatif = false;
}

QString TMVEditReel::TexteDeValeur() const {
    return TexteReel(FValeur, FFormatAffichage.isEmpty() ? -1 : FNbDecimales);
}

void TMVEditReel::SetValeur(double AValeur) {
    FValeur = AValeur;
    EcrireTexte(TexteDeValeur());
}

void TMVEditReel::AfficherIndetermine(const QString& ATexte) {
    if (!ATexte.isEmpty())
        FTexteIndetermine = ATexte;
    FValeur = 0;
    EcrireTexte(FTexteIndetermine);
}

bool TMVEditReel::TexteNumeriqueValide(const QString& ATexte) const {
    if (ATexte.isEmpty())
        return false;
    for (const QChar c : ATexte) {
        const bool permis = (c >= u'0' && c <= u'9') || c == Separateur() || (c == u'-' && FAccepteNegatif);
        if (!permis)
            return false;
    }
    return SigneValide(ATexte) && ATexte.count(Separateur()) <= 1;
}

bool TMVEditReel::DecimalesValides(const QString& ATexte) const {
    const qsizetype separateur = ATexte.indexOf(Separateur());
    if (separateur < 0 || FNbDecimales == 0)
        return true;
    return ATexte.length() - separateur - 1 <= FNbDecimales;
}

bool TMVEditReel::LongueurValide(const QString& ATexte) const {
    if (!AvecBornes())
        return DecimalesValides(ATexte);
    double valeur = 0;
    if (!TexteNumeriqueValide(ATexte) || !LireReel(ATexte, valeur))
        return true;
    const double min = std::trunc(FMin);
    const double max = std::trunc(FMax);
    const double reference = min >= 0 ? max : (max > 0 && valeur >= 0 ? max : min);
    const QString texteValeur = QString::number(static_cast<int64_t>(std::trunc(valeur)));
    const QString texteReference = QString::number(static_cast<int64_t>(reference));
    return texteValeur.length() <= texteReference.length() && DecimalesValides(ATexte);
}

void TMVEditReel::Changement() {
    const QString texte = text();
    double valeur = 0;
    if (TexteNumeriqueValide(texte) && LongueurValide(texte)) {
        // A lone sign or separator is being typed: the value waits.
        if (LireReel(texte, valeur) && valeur != FValeur)
            FValeur = valeur;
    } else {
        EcrireTexte(TexteDeValeur());
    }
}

} // namespace zv
