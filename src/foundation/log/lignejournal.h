#pragma once
// What the journals and the simple traces share: the stamp of their lines, the escape that keeps
// one report on one line, and the creation of their folders.

#include <QtCore/QString>

namespace zv {

// Now() formatted "dd/mm/yyyy hh:nn:ss:zzz" with the date and time separators of FormatSettings().
QString HorodatageJournal();

// ATexte with its line breaks written as visible escapes, so that a report is one line of its
// file: CR becomes the two characters \r, LF the two characters \n, and the other line breaks
// (vertical tab, form feed, U+0085, U+2028, U+2029) \u followed by their four hexadecimal digits.
// Other characters, backslashes included, are left as they are: the escapes are for reading, not
// for decoding back.
QString EchapperFinsDeLigne(const QString& ATexte);

// Creates ADossier with every missing parent. Created folders are open to their owner and group
// only (the umask may restrict them further). True when the folder exists afterwards.
bool CreerDossierJournal(const QString& ADossier);

} // namespace zv
