#pragma once
// Locale-aware comparison of texts, the way the user's locale orders them. The locale is French by
// default (the program's base language), so results do not depend on the machine; one collator per
// set of options is kept and reused.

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

// The locale of comparisons, as a locale name ("fr_FR"); French by default.
QString LocaleComparaison();
void SetLocaleComparaison(const QString& ALocale);

} // namespace zv
