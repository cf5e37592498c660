#include "ui/entry/editheure.h"

#include "foundation/text/comparaisonlocale.h"
#include "foundation/text/format.h"
#include "ui/entry/masquesaisie.h"

#include <QtGui/QKeyEvent>

namespace zv {

TMVEditHeure::TMVEditHeure(QWidget* AParent)
    : QLineEdit(AParent), FParametresFormat(FormatSettings()), FSeparateur(FormatSettings().TimeSeparator) {
    FParametresFormat.TimeSeparator = FSeparateur;
    AppliquerMasque();
}

void TMVEditHeure::SetSeparateur(QChar ASeparateur) {
    FSeparateur = ASeparateur;
    FParametresFormat.TimeSeparator = ASeparateur;
    AppliquerMasque();
}

void TMVEditHeure::AppliquerMasque() {
    const QString texte = displayText();
    setInputMask(ConvertirMasqueSaisie(Format(QStringLiteral("!90%s00;1; "), {QString(FSeparateur)})).MasqueQt);
    clear();
    FTexteVide = displayText();
    if (!texte.trimmed().isEmpty())
        setText(texte);
}

void TMVEditHeure::SetHeure(TDateTime AHeure) {
    setText(FormatDateTime(QStringLiteral("hh'") + FSeparateur + QStringLiteral("'nn"), AHeure, FParametresFormat));
}

TDateTime TMVEditHeure::GetHeure() {
    int32_t heures = 0;
    int32_t minutes = 0;
    LireHeuresMinutes(heures, minutes);
    const TDateTime heure((heures * 60 + minutes) / 1440.0);
    SetHeure(heure);
    return heure;
}

bool TMVEditHeure::EstVide() const {
    return ComparerChainesLocale(displayText(), FTexteVide, ocIgnorerCasse | ocTriChaines) == 0;
}

bool TMVEditHeure::LireHeuresMinutesDe(const QString& ATexte, int32_t& AHeures, int32_t& AMinutes) {
    auto nombre = [&](int APosition, int32_t& AValeur) {
        QString chiffres = ATexte.mid(APosition, 2);
        chiffres.replace(u' ', u'0');
        bool ok = false;
        AValeur = chiffres.toInt(&ok);
        return ok && chiffres.length() == 2;
    };
    return nombre(0, AHeures) && nombre(3, AMinutes);
}

bool TMVEditHeure::LireHeuresMinutes(int32_t& AHeures, int32_t& AMinutes) const {
    return LireHeuresMinutesDe(displayText(), AHeures, AMinutes);
}

void TMVEditHeure::keyPressEvent(QKeyEvent* AEvent) {
    const QString tape = AEvent->text();
    if (tape.length() != 1 || tape.at(0) == u'\r' || tape.at(0) == u'\b' || tape.at(0).unicode() < 0x20) {
        QLineEdit::keyPressEvent(AEvent);
        return;
    }
    QChar caractere = tape.at(0);
    // Typing over one character at most.
    if (hasSelectedText() && selectedText().length() > 1)
        setSelection(selectionStart(), 1);
    const int curseur = hasSelectedText() ? selectionStart() : cursorPosition();
    QString texte = displayText();
    if (caractere.isDigit() && curseur < texte.length())
        texte[curseur] = caractere;
    int32_t heures = 0;
    int32_t minutes = 0;
    if (!LireHeuresMinutesDe(texte, heures, minutes)) {
        AEvent->accept();
        return;
    }
    if (!HeureValide(heures, minutes)) {
        if (heures < 24 || curseur != 0 || !HeureValide(23, minutes)) {
            AEvent->accept();
            return;
        }
        QString actuel = displayText();
        actuel[1] = u'3';
        setText(actuel);
        setCursorPosition(0);
        if (heures >= 30)
            caractere = u'2';
        QKeyEvent remplace(AEvent->type(), AEvent->key(), AEvent->modifiers(), QString(caractere));
        QLineEdit::keyPressEvent(&remplace);
        return;
    }
    QLineEdit::keyPressEvent(AEvent);
}

} // namespace zv
