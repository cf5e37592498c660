#pragma once
// Locale-aware comparison of texts, the way the user's locale orders them. The locale is French by
// default (the program's base language), so results do not depend on the machine; one collator per
// set of options is kept and reused.

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>

namespace zv {

// Options of a comparison; they combine.
enum TOptionsComparaison : uint32_t {
    ocAucune = 0,
    ocIgnorerCasse = 1,   // "ignore case"
    ocIgnorerAccents = 2, // "ignore accents and other non-spacing marks"
    ocTriChaines = 4,     // punctuation and symbols compared as characters, not ignored
};

// -1, 0 or 1 as A sorts before, with or after B in the locale. Without ocTriChaines punctuation
// and symbols are ignored, except that texts differing only by them are not equal.
int ComparerChainesLocale(const QString& A, const QString& B, uint32_t AOptions = ocAucune);
// Bytes whose order under memcmp is that of ComparerChainesLocale with AOptions: the collator's sort
// key, then, without ocTriChaines, the sort key of the pass that decides by punctuation. At most
// AMaximum bytes when AMaximum >= 0 (a prefix of the whole key: when two prefixes differ, the
// texts compare as they do). Empty when ICU has no collation data.
QByteArray CleTriLocale(const QString& A, uint32_t AOptions = ocAucune, int32_t AMaximum = -1);

// The locale of comparisons, as a locale name ("fr_FR"); French by default.
QString LocaleComparaison();
void SetLocaleComparaison(const QString& ALocale);

} // namespace zv
