#include "foundation/types/methodesmathematique.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <limits>

namespace zv {

namespace {

const QString SInvalidOp = QStringLiteral("Opération en virgule flottante incorrecte");
const QString SOverflow = QStringLiteral("Débordement de virgule flottante");
const QString SUnderflow = QStringLiteral("Débordement négatif de virgule flottante");

// The platform's tolerant equality of doubles with a tolerance of 0.
bool MemeValeur(double A, double B) {
    const double resolution = 1e-15;
    const double epsilon = std::max(std::min(std::fabs(A), std::fabs(B)) * resolution, resolution);
    return A > B ? A - B <= epsilon : B - A <= epsilon;
}

template <class T, T Polynome>
constexpr std::array<T, 256> TableCrc() {
    std::array<T, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        T r = T(i);
        for (int k = 0; k < 8; ++k)
            r = (r & 1) ? T((r >> 1) ^ Polynome) : T(r >> 1);
        table[i] = r;
    }
    return table;
}

constexpr auto GTableCrc16 = TableCrc<uint16_t, 0xA001>();
constexpr auto GTableCrc32 = TableCrc<uint32_t, 0xEDB88320u>();
static_assert(GTableCrc16[1] == 0xC0C1 && GTableCrc32[1] == 0x77073096u);

template <class T, const std::array<T, 256>& Table>
T Crc(const void* ABuffer, uint32_t ATaille) {
    const auto* octets = static_cast<const uint8_t*>(ABuffer);
    T registre = 0;
    for (uint32_t i = 0; i < ATaille; ++i)
        registre = T(Table[(octets[i] ^ registre) & 0xFF] ^ (registre >> 8));
    return registre;
}

template <class R>
R Retrecir(TExtended AValeur) {
    // Infinities and NaNs, tested without comparing to the largest extended (which an emulated
    // x87, as under valgrind, holds as an infinity).
    if (std::isnan(AValeur - AValeur))
        return R(AValeur);
    if (std::fabs(AValeur) > TExtended(std::numeric_limits<R>::max()))
        throw EOverflow(SOverflow);
    if (AValeur != 0 && std::fabs(AValeur) < TExtended(std::numeric_limits<R>::min()))
        throw EUnderflow(SUnderflow);
    const R resultat = R(AValeur);
    // A value that rounds up past the largest finite one overflows too.
    if (std::isinf(resultat))
        throw EOverflow(SOverflow);
    if (TExtended(resultat) != AValeur)
        throw EInvalidOp(SInvalidOp);
    return resultat;
}

} // namespace

bool TMethodesMathematique::IncrementerSansDebordement(int32_t& AResultat, int32_t AIncrement) {
    if (AResultat == cPlusInfini || AResultat == cMoinsInfini)
        return AResultat == cMoinsInfini;
    if (AIncrement == cPlusInfini || AIncrement == cMoinsInfini) {
        AResultat = AIncrement;
        return AResultat == cMoinsInfini;
    }
    // Computed wide, so that a sum reaching either marker becomes that marker; the lowest
    // Integer, below -infinity, is -infinity too.
    const int64_t somme = int64_t(AResultat) + AIncrement;
    if (somme >= cPlusInfini) {
        AResultat = cPlusInfini;
        return false;
    }
    if (somme <= cMoinsInfini) {
        AResultat = cMoinsInfini;
        return true;
    }
    AResultat = int32_t(somme);
    return false;
}

int32_t TMethodesMathematique::ProduitSansDebordement(int32_t AVal1, int32_t AVal2) {
    if (AVal1 == 0)
        return 0;
    const int64_t a1 = AVal1 < 0 ? -int64_t(AVal1) : int64_t(AVal1);
    const int64_t a2 = AVal2 < 0 ? -int64_t(AVal2) : int64_t(AVal2);
    if (a2 < cPlusInfini / a1)
        return AVal1 * AVal2;
    return (AVal1 < 0) != (AVal2 < 0) ? cMoinsInfini : cPlusInfini;
}

int32_t TMethodesMathematique::PartieEntiere(double AReel) {
    if (std::isnan(AReel))
        throw EInvalidOp(SInvalidOp);
    if (AReel > cPlusInfini)
        return cPlusInfini;
    if (AReel < cMoinsInfini)
        return cMoinsInfini;
    const double plancher = std::floor(AReel);
    if (plancher < cPlusInfini && MemeValeur(AReel, plancher + 1))
        return int32_t(plancher) + 1;
    return int32_t(plancher);
}

int32_t TMethodesMathematique::ReelEnEntier(double AReel, TypeArrondi AArrondi) {
    switch (AArrondi) {
    case TypeArrondi::ArrondiParDefaut:
        return PartieEntiere(AReel);
    case TypeArrondi::ArrondiAuPlusProche:
        return PartieEntiere(AReel + 0.5);
    case TypeArrondi::ArrondiParExces:
        return -PartieEntiere(-AReel);
    }
    // Any other value: the processor's rounding, halves to even.
    if (std::isnan(AReel))
        throw EInvalidOp(SInvalidOp);
    const double arrondi = std::nearbyint(AReel);
    if (arrondi >= cPlusInfini)
        return cPlusInfini;
    if (arrondi <= cMoinsInfini)
        return cMoinsInfini;
    return int32_t(arrondi);
}

uint16_t TMethodesMathematique::Crc16(const void* ABuffer, uint32_t ATaille) {
    return Crc<uint16_t, GTableCrc16>(ABuffer, ATaille);
}

uint32_t TMethodesMathematique::Crc32(const void* ABuffer, uint32_t ATaille) {
    return Crc<uint32_t, GTableCrc32>(ABuffer, ATaille);
}

uint32_t TMethodesMathematique::Crc32(const QString& AChaine) {
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "UTF-16 units are hashed little-endian");
    return Crc32(AChaine.constData(), uint32_t(AChaine.size()) * 2);
}

uint32_t TMethodesMathematique::CompterElements(const void* AEnsemble, uint32_t ATaille) {
    const auto* octets = static_cast<const uint8_t*>(AEnsemble);
    uint32_t n = 0;
    for (uint32_t i = 0; i < ATaille; ++i)
        n += CompterBits(octets[i]);
    return n;
}

int32_t TMethodesMathematique::DivExact(int32_t ANum, int32_t ADenom) {
    int32_t d = 0, m = 0;
    DivModExact(ANum, ADenom, d, m);
    return d;
}

void TMethodesMathematique::DivModExact(int32_t ANum, int32_t ADenom, int32_t& ADiv, int32_t& AMod) {
    if (ADenom == 0)
        throw EDivByZero(QStringLiteral("Division par zéro"));
    if (ANum == std::numeric_limits<int32_t>::min() && ADenom == -1)
        throw EIntOverflow(QStringLiteral("Débordement d'entier"));
    int32_t q = ANum / ADenom;
    int32_t r = ANum % ADenom;
    if (r != 0 && (r < 0) != (ADenom < 0)) {
        --q;
        r += ADenom;
    }
    ADiv = q;
    AMod = r;
}

uint8_t CompterBits(uint8_t AOctet) {
    uint8_t n = 0;
    for (; AOctet; AOctet &= uint8_t(AOctet - 1))
        ++n;
    return n;
}

float ReelEnSimple(TExtended AValeur) {
    return Retrecir<float>(AValeur);
}

double ReelEnDouble(TExtended AValeur) {
    return Retrecir<double>(AValeur);
}

int32_t MulDivArrondi(int32_t AX, int32_t AY, int32_t AZ) {
    if (AZ == 0)
        return -1;
    const int64_t produit = int64_t(AX) * int64_t(AY);
    int64_t quotient = produit / AZ;
    const int64_t reste = produit % AZ;
    // Halves away from zero: compare twice the remainder with the divisor, in magnitude.
    if (reste != 0 && 2 * (reste < 0 ? -reste : reste) >= (AZ < 0 ? -int64_t(AZ) : int64_t(AZ)))
        quotient += ((produit < 0) != (AZ < 0)) ? -1 : 1;
    if (quotient < std::numeric_limits<int32_t>::min() || quotient > std::numeric_limits<int32_t>::max())
        return -1;
    return int32_t(quotient);
}

} // namespace zv
