#pragma once
// Input masks written the platform's way ("!90:00;1; ": 0 a required digit, 9 an optional one,
// L/l a letter, A/a a letter or digit, C/c any character, then the flag that keeps the literals in
// the text and the blank character) converted to QLineEdit's syntax.

#include <QtCore/QChar>
#include <QtCore/QString>

namespace zv {

struct TypeMasqueSaisie {
    // For QLineEdit::setInputMask, blank character included.
    QString MasqueQt;
    // The literals belong to the text (flag 1, the default).
    bool SauverLitteraux = true;
    QChar Blanc = QLatin1Char('_');
};

TypeMasqueSaisie ConvertirMasqueSaisie(const QString& AMasque);

} // namespace zv
