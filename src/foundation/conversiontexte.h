#pragma once
// The platform's small text conversions that the program's texts depend on: Trim, which removes
// every character up to U+0020 at both ends, and the strict integer reading of StrToInt.

#include <QtCore/QString>
#include <QtCore/QStringView>

#include <cstdint>

namespace zv {

QString Trim(QStringView ATexte);

// Leading spaces, an optional sign, then decimal digits, or hexadecimal digits after "$" or "0x";
// nothing may follow, and the value must fit an Integer (hexadecimal takes the 32 bits as they are).
bool TryStrToInt(QStringView ATexte, int32_t& AValeur);
// Raises EConvertError "'<text>' n'est pas une valeur entière correcte" when TryStrToInt fails.
int32_t StrToInt(QStringView ATexte);

} // namespace zv
