#pragma once
// Scrambled values: user names, passwords and some internet settings stored in the users file,
// the base and the settings. A value is a random 4-byte seed (little-endian) followed by the
// clear bytes and their padding (P - L bytes of value P - L, P the next multiple of 16 strictly
// above the L clear bytes), scrambled as 16-bit little-endian words by exclusive or with the
// keystream of GenerateurFluxBrouillage started from the seed. The padding is the only check: a
// damaged value, or one scrambled under other constants, is refused in nearly every case.
//
// TypeLoginChiffre holds one scrambled login and the options its comparisons use;
// TypeMotDePasseChiffre one scrambled password.

#include "foundation/types/comparateurs.h"
#include "foundation/types/typeinfo.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace zv {

// Scrambles ATaille bytes of ASource into ADestination (they may be the same) with the keystream
// started from the ATailleGraine bytes of AGraine; scrambling twice gives back the source. An odd
// or negative size raises ERangeError "La mémoire tampon de chiffrement doit être de taille paire".
void Brouiller(const void* ASource, void* ADestination, int32_t ATaille, int32_t ATailleGraine, const void* AGraine);

// The scrambled value of ADonnees under a new seed: 4 + P bytes.
std::vector<uint8_t> ChiffrerOctets(std::span<const uint8_t> ADonnees);
// The clear bytes of a scrambled value; false, with AClair emptied, when the value is shorter than
// a block, not a whole number of blocks, or badly padded.
bool DechiffrerOctets(std::span<const uint8_t> ADonnees, std::vector<uint8_t>& AClair);
// Raises an Exception "Erreur de déchiffrement." when DechiffrerOctets gives false.
void DechiffrerOctetsOuErreur(std::span<const uint8_t> ADonnees, std::vector<uint8_t>& AClair);
// Of the text's UTF-8 bytes.
std::vector<uint8_t> ChiffrerTexte(const QString& ATexte);
bool DechiffrerTexte(std::span<const uint8_t> ADonnees, QString& ATexte);
void DechiffrerTexteOuErreur(std::span<const uint8_t> ADonnees, QString& ATexte);
// 0 when the values are the same array or hold the same bytes; otherwise both are deciphered
// (raising "Erreur de déchiffrement." when one cannot be) and their texts compared by
// ComparerChaines with AOptions.
int ComparerChiffres(std::span<const uint8_t> AGauche, std::span<const uint8_t> ADroite, uint32_t AOptions);
// The text of an older fixed block: a seed, then (ATaille - 4) / 2 scrambled UTF-16 characters
// ending at the first null character.
QString TexteAncienFormat(const void* ADonnees, int32_t ATaille);

// The older form of a login: a seed and 64 scrambled bytes, at most 32 UTF-16 characters.
using TypeLoginAncienFormat = std::array<uint8_t, 68>;

struct TypeLoginChiffre {
    std::vector<uint8_t> FValeurChiffree;
    // The comparison options between logins (comparaisonlocale.h): 1 ignore case, 2 ignore accents.
    uint32_t FModeComparaison = 0;

    TypeLoginChiffre() = default;
    // The older form's text, trimmed and scrambled anew, mode 1.
    explicit TypeLoginChiffre(const TypeLoginAncienFormat& AAncienFormat);

    // Stores ALogin without its leading and trailing blanks and control characters; mode 1.
    void SetLoginEnClair(const QString& ALogin);
    // Raises "Erreur de déchiffrement." when the value cannot be deciphered.
    QString GetLoginEnClair() const;
    // The login in clear as NormaliserTexte gives it under the login's mode.
    QString LoginNormalise() const;

    // The upper-case hexadecimal digits of the value, then those of the mode's 4 bytes in
    // little-endian order (mode 1 gives "01000000").
    QString EnTexte() const;
    // Reads EnTexte's form; raises EConvertError "Valeur héxadécimale incorrecte", changing
    // nothing, on a digit that is not upper-case hexadecimal or a length that does not fit.
    void DepuisTexte(const QString& ATexte);

    static int ComparerPourIndex(std::span<const uint8_t> AGauche, std::span<const uint8_t> ADroite,
                                 uint32_t AModeComparaison);
    // Under the options of both logins.
    static int Comparer(const TypeLoginChiffre& AGauche, const TypeLoginChiffre& ADroite);
    bool MemeValeurQue(const TypeLoginChiffre& ALogin) const;

    // The comparer of record tables for fields of this type: case and accents ignored.
    static int32_t ComparerChampLogin(const void* A, const void* B);
};

class TComparerLoginChiffre : public TComparerDecl {
public:
    static constexpr TComparateur_ GetComparateur() { return &TypeLoginChiffre::ComparerChampLogin; }
};

ZV_ARTICLE(TypeLoginChiffre, ZV_CHAMP(FValeurChiffree), ZV_CHAMP(FModeComparaison),
           DefaultComparer<TComparerLoginChiffre>())

// A password kept scrambled; the empty value (no bytes) stands for no password.
struct TypeMotDePasseChiffre {
    std::vector<uint8_t> FValeurChiffree;
    // The comparison options (comparaisonlocale.h); passwords compare exactly (0).
    uint32_t FModeComparaison = 0;
};

ZV_ARTICLE(TypeMotDePasseChiffre, ZV_CHAMP(FValeurChiffree), ZV_CHAMP(FModeComparaison))

// The password as typed, scrambled under a new seed, mode 0; an empty password gives the empty value.
TypeMotDePasseChiffre MotDePasseChiffreDepuisTexte(const QString& AMotDePasse);
// The password in clear; empty for the empty value. Raises "Erreur de déchiffrement." when the
// value cannot be deciphered.
QString TexteDepuisMotDePasseChiffre(const TypeMotDePasseChiffre& AMotDePasse);

} // namespace zv
