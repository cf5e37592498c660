#include "ui/entry/masquesaisie.h"

namespace zv {
namespace masquesaisie {

// Characters with a meaning in QLineEdit's masks: a literal among them is escaped.
bool EstMetaQt(QChar c) {
    return QStringLiteral("AaNnXx90DdHhBb#><!\\;[]{}").contains(c);
}

} // namespace masquesaisie

TypeMasqueSaisie ConvertirMasqueSaisie(const QString& AMasque) {
    TypeMasqueSaisie resultat;
    QString masque;
    int i = 0;
    const int n = AMasque.length();
    for (; i < n; ++i) {
        const QChar c = AMasque.at(i);
        if (c == u';')
            break;
        switch (c.unicode()) {
        case u'!': // leading blanks for optional characters: Qt's rule already
            break;
        case u'\\':
            if (i + 1 < n) {
                const QChar litteral = AMasque.at(++i);
                if (masquesaisie::EstMetaQt(litteral))
                    masque += u'\\';
                masque += litteral;
            }
            break;
        case u'0': masque += u'9'; break;
        case u'9': masque += u'0'; break;
        case u'#': masque += u'#'; break;
        case u'L': masque += u'A'; break;
        case u'l': masque += u'a'; break;
        case u'A': masque += u'N'; break;
        case u'a': masque += u'n'; break;
        case u'C': masque += u'X'; break;
        case u'c': masque += u'x'; break;
        case u'>':
            if (i + 1 < n && AMasque.at(i + 1) == u'<') {
                masque += u'!';
                ++i;
            } else {
                masque += u'>';
            }
            break;
        case u'<':
            if (i + 1 < n && AMasque.at(i + 1) == u'>') {
                masque += u'!';
                ++i;
            } else {
                masque += u'<';
            }
            break;
        default:
            if (masquesaisie::EstMetaQt(c))
                masque += u'\\';
            masque += c;
            break;
        }
    }
    // ";1" keeps the literals, ";0" leaves them out; then the blank character.
    if (i < n && AMasque.at(i) == u';') {
        ++i;
        if (i < n && AMasque.at(i) != u';')
            resultat.SauverLitteraux = AMasque.at(i++) != u'0';
        if (i < n && AMasque.at(i) == u';' && i + 1 < n)
            resultat.Blanc = AMasque.at(i + 1);
    }
    resultat.MasqueQt = masque + u';' + resultat.Blanc;
    return resultat;
}

} // namespace zv
