#pragma once
// The built-in constants of the program's ciphers, each one a setting: its built-in value unless
// the application sets another at start-up (Definir) or the environment variable of the setting
// holds one (upper-case hexadecimal digits, two per byte). The built-in values are those every
// stored value was written with, so an override is for installations that agree on it; values
// written under one setting cannot be read back under another.
//
// The values are secrets: nothing here logs or shows them, and a malformed override raises
// without quoting it.

#include "foundation/core/classefinalisable.h"

#include <QtCore/QByteArray>

#include <cstdint>

namespace zv {

enum class TReglageCryptographie : uint8_t {
    // The 16 starting bytes of the scrambling keystream (GenerateurFluxBrouillage).
    rcConstantesBrouillage,
    // The 16-byte initialisation vector a new or imported AES-128 key starts with.
    rcVecteurAES,
};

class TReglagesCryptographie : public TClasseNonInstanciable {
public:
    // The value in force: set by Definir, else the environment variable's, else the built-in one.
    // A malformed environment value raises EConvertError "Valeur héxadécimale incorrecte".
    static QByteArray Valeur(TReglageCryptographie AReglage);
    static QByteArray ValeurParDefaut(TReglageCryptographie AReglage);
    // "ZORVANE_CONSTANTES_BROUILLAGE", "ZORVANE_VECTEUR_AES".
    static const char* NomVariable(TReglageCryptographie AReglage);
    // Bytes of a value.
    static int Taille(TReglageCryptographie AReglage);

    // Sets the value in force (start-up); a value of another size raises ERangeError.
    static void Definir(TReglageCryptographie AReglage, const QByteArray& AValeur);
    // Forgets the value Definir set.
    static void Retablir(TReglageCryptographie AReglage);
};

} // namespace zv
