#include "foundation/crypto/generateurfluxbrouillage.h"

#include "foundation/crypto/chiffreuraes128.h"
#include "foundation/crypto/reglagescryptographie.h"

#include "foundation/crypto/singletoncryptographiems.h"

#include <openssl/rand.h>

#include <QtCore/QByteArray>

namespace zv {

namespace {

uint64_t Melanger(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t Lire64(std::span<const uint8_t> AOctets, size_t ADebut) {
    uint64_t v = 0;
    for (size_t i = 0; i < 8; ++i)
        if (ADebut + i < AOctets.size())
            v |= uint64_t(AOctets[ADebut + i]) << (8 * i);
    return v;
}

} // namespace

GenerateurFluxBrouillage::GenerateurFluxBrouillage(std::span<const uint8_t> AGraine) {
    const QByteArray constantes = TReglagesCryptographie::Valeur(TReglageCryptographie::rcConstantesBrouillage);
    Initialiser(AGraine, {reinterpret_cast<const uint8_t*>(constantes.constData()), size_t(constantes.size())});
}

GenerateurFluxBrouillage::GenerateurFluxBrouillage(std::span<const uint8_t> AGraine,
                                                   std::span<const uint8_t> AConstantes) {
    Initialiser(AGraine, AConstantes);
}

void GenerateurFluxBrouillage::Initialiser(std::span<const uint8_t> AGraine, std::span<const uint8_t> AConstantes) {
    FEtat = Lire64(AConstantes, 0);
    FIncrement = Lire64(AConstantes, 8) | 1; // odd: the sequence goes through every 64-bit value
    for (uint8_t octet : AGraine)
        FEtat = Melanger(FEtat ^ octet) + FIncrement;
}

uint16_t GenerateurFluxBrouillage::Suivant() {
    FEtat += FIncrement;
    return uint16_t(Melanger(FEtat) >> 48);
}

uint32_t GraineAleatoire() {
    uint32_t graine = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&graine), sizeof graine) != 1)
        throw EExceptionChiffrement(DerniereErreurCrypto());
    return graine;
}

} // namespace zv
