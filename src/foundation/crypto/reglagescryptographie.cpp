#include "foundation/crypto/reglagescryptographie.h"

#include "foundation/errors/exception.h"
#include "foundation/crypto/singletoncryptographiems.h"

#include <QtCore/QtGlobal>

#include <array>
#include <mutex>
#include <optional>

namespace zv {

namespace {

constexpr int cNombreReglages = 2;

// The scrambling constants: the bytes of "Zorvane!" then the 64-bit golden-ratio increment, both
// little-endian.
constexpr uint8_t cConstantesBrouillage[16] = {0x21, 0x65, 0x6E, 0x61, 0x76, 0x72, 0x6F, 0x5A,
                                               0x15, 0x7C, 0x4A, 0x7F, 0xB9, 0x79, 0x37, 0x9E};
constexpr uint8_t cVecteurAES[16] = {};

struct TEtatReglages {
    std::mutex FVerrou;
    std::array<std::optional<QByteArray>, cNombreReglages> FDefinis;
};

TEtatReglages& Etat() {
    static TEtatReglages etat;
    return etat;
}

int Indice(TReglageCryptographie AReglage) {
    return int(AReglage);
}

} // namespace

int TReglagesCryptographie::Taille(TReglageCryptographie) {
    return 16;
}

QByteArray TReglagesCryptographie::ValeurParDefaut(TReglageCryptographie AReglage) {
    switch (AReglage) {
    case TReglageCryptographie::rcConstantesBrouillage:
        return QByteArray(reinterpret_cast<const char*>(cConstantesBrouillage), sizeof cConstantesBrouillage);
    case TReglageCryptographie::rcVecteurAES:
        break;
    }
    return QByteArray(reinterpret_cast<const char*>(cVecteurAES), sizeof cVecteurAES);
}

const char* TReglagesCryptographie::NomVariable(TReglageCryptographie AReglage) {
    switch (AReglage) {
    case TReglageCryptographie::rcConstantesBrouillage:
        return "ZORVANE_CONSTANTES_BROUILLAGE";
    case TReglageCryptographie::rcVecteurAES:
        break;
    }
    return "ZORVANE_VECTEUR_AES";
}

QByteArray TReglagesCryptographie::Valeur(TReglageCryptographie AReglage) {
    {
        TEtatReglages& etat = Etat();
        std::lock_guard verrou(etat.FVerrou);
        if (const auto& defini = etat.FDefinis[Indice(AReglage)])
            return *defini;
    }
    const char* variable = NomVariable(AReglage);
    if (!qEnvironmentVariableIsSet(variable))
        return ValeurParDefaut(AReglage);
    QByteArray valeur(Taille(AReglage), '\0');
    HexaVersOctetsOuErreur(qEnvironmentVariable(variable), valeur.data(), valeur.size());
    return valeur;
}

void TReglagesCryptographie::Definir(TReglageCryptographie AReglage, const QByteArray& AValeur) {
    if (AValeur.size() != Taille(AReglage))
        throw ERangeError(QStringLiteral("Taille de valeur incorrecte"));
    TEtatReglages& etat = Etat();
    std::lock_guard verrou(etat.FVerrou);
    etat.FDefinis[Indice(AReglage)] = AValeur;
}

void TReglagesCryptographie::Retablir(TReglageCryptographie AReglage) {
    TEtatReglages& etat = Etat();
    std::lock_guard verrou(etat.FVerrou);
    etat.FDefinis[Indice(AReglage)].reset();
}

} // namespace zv
