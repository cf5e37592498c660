#pragma once
// Small text routines of the forms: whether an edited text really changed, appending with a
// separator, and the style numbers of fonts.

#include "foundation/types/typeinfo.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

enum class TFontStyle : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TEnsemble<TFontStyle::fsBold, TFontStyle::fsStrikeOut>;

// True when the trimmed texts differ in the locale, case and accents ignored.
bool SontDifferents(const QString& AAncien, const QString& ANouveau);
// Appends ATexte to AChaine, with ASeparateur between them when AChaine is not empty; an empty
// ATexte changes nothing.
void AjouterAvecSeparateur(QString& AChaine, const QString& ATexte, const QString& ASeparateur);
// A style number 0 to 7 (bit 0 italic, bit 1 bold, bit 2 underline) as font styles; ADefaut for
// any other number.
TFontStyles StyleEnStylePolice(uint32_t AStyle, TFontStyles ADefaut);

} // namespace zv
