#pragma once
// Cryptographic services over OpenSSL: the process-wide provider, hashes of bytes, texts and
// streams, and the hexadecimal text of byte buffers. Every failing OpenSSL call raises an
// exception whose text gives OpenSSL's error code in hexadecimal and OpenSSL's text for it.

#include "foundation/core/classefinalisable.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringView>

#include <array>
#include <cstdint>
#include <memory>

struct ossl_provider_st;

namespace zv {

class Exception;
class TStream;

// The provider of every algorithm the program uses: OpenSSL's "default" provider, loaded once.
class TSingletonCryptographieMS : public TClasseFinalisable {
public:
    // Loads the provider when none is held and registers the class for finalisation; raises
    // "Le fournisseur cryptographique "default" n'a pas pu être chargé." when it cannot.
    static void Initialiser();
    static ossl_provider_st* GetContexte();
    // Releases the provider.
    static void Finaliser();
};

// The algorithm numbers of the hashes, as the program stores and passes them.
constexpr uint32_t CALG_MD5 = 0x8003;
constexpr uint32_t CALG_SHA1 = 0x8004;
constexpr uint32_t CALG_SHA_256 = 0x800C;
constexpr uint32_t CALG_SHA_384 = 0x800D;
constexpr uint32_t CALG_SHA_512 = 0x800E;

// OpenSSL's error, as its code (0 when none) and its text. DerniereErreurCrypto takes the most
// recent error of the calling thread and empties its error queue.
uint32_t DerniereErreurCrypto();
QString TexteErreurCrypto(uint32_t ACode);
// A new exception whose message is AFormat applied to the code ("%0:.8x") and its text ("%1:s").
std::unique_ptr<Exception> CreerExceptionErreurCrypto(const QString& AFormat, uint32_t ACode);
std::unique_ptr<Exception> CreerExceptionDerniereErreurCrypto(const QString& AFormat);

// Hashes ATaille bytes with the algorithm AAlgorithme into AHachage, which holds ATailleHachage
// bytes. A hash of another size raises "La valeur de hachage n'a pas la taille attendue" before
// anything is written; an unknown algorithm or a failing step raises "Échec de l'opération de
// hachage (0x%0:.8x) : %1:s".
void CalculerHachage(uint32_t AAlgorithme, const void* ADonnees, int64_t ATaille, int ATailleHachage, void* AHachage);
void CalculerHachageOctets(uint32_t AAlgorithme, const QByteArray& ADonnees, int ATailleHachage, void* AHachage);
// Over the UTF-8 bytes of the text.
void CalculerHachageTexte(uint32_t AAlgorithme, const QString& ATexte, int ATailleHachage, void* AHachage);
// Over the whole stream: a memory stream in one call, any other stream read from its beginning in
// pieces of at most 16 384 bytes, its position set back afterwards, also on failure.
void CalculerHachageFlux(uint32_t AAlgorithme, TStream* AFlux, int ATailleHachage, void* AHachage);
void MD5Texte(const QString& ATexte, std::array<uint8_t, 16>& AHachage);
void MD5Flux(TStream* AFlux, std::array<uint8_t, 16>& AHachage);

// Two upper-case hexadecimal digits per byte, in byte order.
QString OctetsVersHexa(const void* ADonnees, qsizetype ATaille);
// Of 16 bytes (an MD5 hash) and of 20 bytes (a SHA-1 hash).
QString Hexa16(const void* ADonnees);
QString Hexa20(const void* ADonnees);
// True when ATexte is exactly 2 × ATaille upper-case hexadecimal digits, high digit first; the
// bytes are written to ADonnees only then.
bool HexaVersOctets(QStringView ATexte, void* ADonnees, qsizetype ATaille);
// Raises EConvertError "Valeur héxadécimale incorrecte" when HexaVersOctets gives false.
void HexaVersOctetsOuErreur(QStringView ATexte, void* ADonnees, qsizetype ATaille);

} // namespace zv
