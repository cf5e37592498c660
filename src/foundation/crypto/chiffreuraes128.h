#pragma once
// AES-128 over OpenSSL, for the traffic between local interlocutors and the stored tables of a
// base. A key is a 16-byte value handed as a TGUID (its bytes in memory order); each message is
// enciphered whole, as a final block, with PKCS #7 padding (1 to 16 bytes each holding the count
// added), so every message starts again from the initialisation vector.

#include "foundation/core/classe.h"
#include "foundation/errors/exception.h"
#include "foundation/core/guid.h"

#include <QtCore/QByteArray>

#include <array>
#include <cstdint>

namespace zv {

// Raised by every failing cipher step: "Échec de l'opération de chiffrement (0x%0:.8x) : %1:s"
// with OpenSSL's code and text, or "Échec de l'opération de chiffrement" with code 0.
class EExceptionChiffrement : public Exception {
    ZV_EXCEPTION(EExceptionChiffrement, Exception)
public:
    explicit EExceptionChiffrement(uint32_t ACode);
    uint32_t Code() const noexcept { return FCode; }

private:
    uint32_t FCode = 0;
};

class TChiffreurAES128 : public TObject {
    ZV_CLASSE(TChiffreurAES128, TObject)
public:
    // Modes.
    static constexpr uint32_t cModeCBC = 1; // the only one the program uses
    static constexpr uint32_t cModeECB = 2;
    static constexpr uint32_t cModeOFB = 3;
    static constexpr uint32_t cModeCFB = 4; // 8-bit feedback

    // Imports ACle; another mode than the four raises.
    TChiffreurAES128(const TGUID& ACle, uint32_t AMode);
    // A new random key.
    explicit TChiffreurAES128(uint32_t AMode);
    // The key is wiped.
    ~TChiffreurAES128() override;
    TChiffreurAES128(const TChiffreurAES128&) = delete;
    TChiffreurAES128& operator=(const TChiffreurAES128&) = delete;

    TGUID GetCle() const;
    uint32_t GetMode() const { return FMode; }
    // A new or imported key starts with the vector of the setting rcVecteurAES (16 zero bytes
    // unless set otherwise).
    TGUID GetVecteurInitialisation() const;
    void SetVecteurInitialisation(const TGUID& AVecteur);

    // The next multiple of 16 strictly above the size.
    static int32_t TailleAvecPadding(int32_t ATailleSansPadding) { return (ATailleSansPadding | 15) + 1; }

    // ATailleChiffre must be TailleAvecPadding(ATailleAChiffrer), or EExceptionChiffrement(0) is
    // raised before AChiffre is touched. AAChiffrer and AChiffre may be the same buffer.
    void Chiffrer(const void* AAChiffrer, int32_t ATailleAChiffrer, void* AChiffre, int32_t ATailleChiffre) const;
    QByteArray Chiffrer(const void* ADonnees, int32_t ATailleDonnees) const;
    QByteArray Chiffrer(const QByteArray& ATableau) const;

    // Deciphers ATailleBuffers bytes of ADechiffrer into ADechiffre; ATailleDechiffre receives the
    // clear size. False, with ADechiffre wiped, for a wrong key, a bad padding or a size that is
    // not a positive multiple of 16.
    bool TryDechiffrer(const void* ADechiffrer, void* ADechiffre, int32_t ATailleBuffers,
                       int32_t& ATailleDechiffre) const;
    // The clear bytes; a refusal raises EExceptionChiffrement(0).
    QByteArray Dechiffrer(const void* ADonnees, int32_t ATailleDonnees) const;
    QByteArray Dechiffrer(const QByteArray& ATableau) const;

private:
    void Initialiser(uint32_t AMode);
    // Runs the cipher over ATaille bytes (a multiple of 16) in place; false when OpenSSL fails.
    bool Traiter(bool AChiffrer, uint8_t* ADonnees, int32_t ATaille) const;

    std::array<uint8_t, 16> FCle{};
    uint32_t FMode = cModeCBC;
    std::array<uint8_t, 16> FVecteur{};
};

} // namespace zv
