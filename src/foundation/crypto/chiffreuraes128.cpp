#include "foundation/crypto/chiffreuraes128.h"

#include "foundation/text/format.h"
#include "foundation/crypto/reglagescryptographie.h"
#include "foundation/crypto/singletoncryptographiems.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstring>
#include <memory>

namespace zv {

namespace {

QString MessageChiffrement(uint32_t ACode) {
    if (ACode == 0)
        return QStringLiteral("Échec de l'opération de chiffrement");
    return Format(QStringLiteral("Échec de l'opération de chiffrement (0x%0:.8x) : %1:s"),
                  {ACode, TexteErreurCrypto(ACode)});
}

const EVP_CIPHER* Algorithme(uint32_t AMode) {
    switch (AMode) {
    case TChiffreurAES128::cModeCBC:
        return EVP_aes_128_cbc();
    case TChiffreurAES128::cModeECB:
        return EVP_aes_128_ecb();
    case TChiffreurAES128::cModeOFB:
        return EVP_aes_128_ofb();
    case TChiffreurAES128::cModeCFB:
        return EVP_aes_128_cfb8();
    default:
        return nullptr;
    }
}

} // namespace

EExceptionChiffrement::EExceptionChiffrement(uint32_t ACode) : Exception(MessageChiffrement(ACode)), FCode(ACode) {}

TChiffreurAES128::TChiffreurAES128(const TGUID& ACle, uint32_t AMode) {
    static_assert(sizeof(TGUID) == 16);
    std::memcpy(FCle.data(), &ACle, FCle.size());
    Initialiser(AMode);
}

TChiffreurAES128::TChiffreurAES128(uint32_t AMode) {
    TSingletonCryptographieMS::Initialiser();
    if (RAND_bytes(FCle.data(), int(FCle.size())) != 1)
        throw EExceptionChiffrement(DerniereErreurCrypto());
    Initialiser(AMode);
}

TChiffreurAES128::~TChiffreurAES128() {
    OPENSSL_cleanse(FCle.data(), FCle.size());
}

void TChiffreurAES128::Initialiser(uint32_t AMode) {
    if (!Algorithme(AMode)) {
        OPENSSL_cleanse(FCle.data(), FCle.size());
        throw EExceptionChiffrement(ERR_PACK(ERR_LIB_EVP, 0, EVP_R_UNSUPPORTED_CIPHER));
    }
    FMode = AMode;
    const QByteArray vecteur = TReglagesCryptographie::Valeur(TReglageCryptographie::rcVecteurAES);
    std::memcpy(FVecteur.data(), vecteur.constData(), FVecteur.size());
    TSingletonCryptographieMS::Initialiser();
}

TGUID TChiffreurAES128::GetCle() const {
    TGUID cle;
    std::memcpy(&cle, FCle.data(), sizeof cle);
    return cle;
}

TGUID TChiffreurAES128::GetVecteurInitialisation() const {
    TGUID vecteur;
    std::memcpy(&vecteur, FVecteur.data(), sizeof vecteur);
    return vecteur;
}

void TChiffreurAES128::SetVecteurInitialisation(const TGUID& AVecteur) {
    std::memcpy(FVecteur.data(), &AVecteur, FVecteur.size());
}

bool TChiffreurAES128::Traiter(bool AChiffrer, uint8_t* ADonnees, int32_t ATaille) const {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> contexte(EVP_CIPHER_CTX_new(),
                                                                              &EVP_CIPHER_CTX_free);
    int sortie = 0;
    int fin = 0;
    return contexte &&
           EVP_CipherInit_ex(contexte.get(), Algorithme(FMode), nullptr, FCle.data(),
                             FMode == cModeECB ? nullptr : FVecteur.data(), AChiffrer ? 1 : 0) == 1 &&
           EVP_CIPHER_CTX_set_padding(contexte.get(), 0) == 1 &&
           EVP_CipherUpdate(contexte.get(), ADonnees, &sortie, ADonnees, ATaille) == 1 &&
           EVP_CipherFinal_ex(contexte.get(), ADonnees + sortie, &fin) == 1 && sortie + fin == ATaille;
}

void TChiffreurAES128::Chiffrer(const void* AAChiffrer, int32_t ATailleAChiffrer, void* AChiffre,
                                int32_t ATailleChiffre) const {
    if (ATailleAChiffrer < 0 || ATailleChiffre != TailleAvecPadding(ATailleAChiffrer))
        throw EExceptionChiffrement(0);
    auto* chiffre = static_cast<uint8_t*>(AChiffre);
    if (ATailleAChiffrer > 0)
        std::memmove(chiffre, AAChiffrer, size_t(ATailleAChiffrer));
    const int32_t padding = ATailleChiffre - ATailleAChiffrer;
    std::memset(chiffre + ATailleAChiffrer, padding, size_t(padding));
    if (!Traiter(true, chiffre, ATailleChiffre)) {
        const uint32_t code = DerniereErreurCrypto();
        OPENSSL_cleanse(chiffre, size_t(ATailleChiffre));
        throw EExceptionChiffrement(code);
    }
}

QByteArray TChiffreurAES128::Chiffrer(const void* ADonnees, int32_t ATailleDonnees) const {
    if (ATailleDonnees < 0)
        throw EExceptionChiffrement(0);
    QByteArray resultat(TailleAvecPadding(ATailleDonnees), Qt::Uninitialized);
    Chiffrer(ADonnees, ATailleDonnees, resultat.data(), int32_t(resultat.size()));
    return resultat;
}

QByteArray TChiffreurAES128::Chiffrer(const QByteArray& ATableau) const {
    return Chiffrer(ATableau.constData(), int32_t(ATableau.size()));
}

bool TChiffreurAES128::TryDechiffrer(const void* ADechiffrer, void* ADechiffre, int32_t ATailleBuffers,
                                     int32_t& ATailleDechiffre) const {
    if (ATailleBuffers <= 0 || ATailleBuffers % 16 != 0)
        return false;
    auto* clair = static_cast<uint8_t*>(ADechiffre);
    std::memmove(clair, ADechiffrer, size_t(ATailleBuffers));
    bool valide = Traiter(false, clair, ATailleBuffers);
    ERR_clear_error();
    const int padding = clair[ATailleBuffers - 1];
    valide = valide && padding >= 1 && padding <= 16;
    for (int i = 1; valide && i <= padding; ++i)
        valide = clair[ATailleBuffers - i] == padding;
    if (!valide) {
        OPENSSL_cleanse(clair, size_t(ATailleBuffers));
        return false;
    }
    ATailleDechiffre = ATailleBuffers - padding;
    return true;
}

QByteArray TChiffreurAES128::Dechiffrer(const void* ADonnees, int32_t ATailleDonnees) const {
    QByteArray resultat(ATailleDonnees > 0 ? ATailleDonnees : 0, Qt::Uninitialized);
    int32_t taille = 0;
    if (!TryDechiffrer(ADonnees, resultat.data(), ATailleDonnees, taille))
        throw EExceptionChiffrement(0);
    resultat.truncate(taille);
    return resultat;
}

QByteArray TChiffreurAES128::Dechiffrer(const QByteArray& ATableau) const {
    return Dechiffrer(ATableau.constData(), int32_t(ATableau.size()));
}

} // namespace zv
