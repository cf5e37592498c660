#include "foundation/types/comparateurs.h"

#include "foundation/text/ansi.h"
#include "foundation/core/classe.h"
#include "foundation/text/comparaisonlocale.h"
#include "foundation/time/datetime.h"

#include <QtCore/QString>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

namespace zv {

namespace {

template <class T>
T Valeur(const void* AValeur) {
    T v;
    std::memcpy(&v, AValeur, sizeof v);
    return v;
}

template <class T>
int32_t Ordre(T a, T b) {
    return a < b ? -1 : b < a ? 1 : 0;
}

template <class T>
int32_t ComparerValeurs(const void* A, const void* B) {
    return Ordre(Valeur<T>(A), Valeur<T>(B));
}

// Identical bits, or a difference within max(1e-12, 1e-12 * the smaller magnitude), are equal.
template <class T>
int32_t ComparerAvecTolerance(T a, T b) {
    // The x87 extended value has 10 bytes; the padding of a long double holds anything.
    constexpr size_t taille = std::is_same_v<T, TExtended> ? 10 : sizeof(T);
    if (std::memcmp(&a, &b, taille) == 0)
        return 0;
    // No tolerance around infinities; NaN after every number, so the order stays total.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) == std::isnan(b) ? 0 : std::isnan(a) ? 1 : -1;
    if (std::isinf(a) || std::isinf(b))
        return Ordre(a, b);
    const T tolerance = std::max(T(1e-12), T(1e-12) * std::min(std::fabs(a), std::fabs(b)));
    if (std::fabs(a - b) <= tolerance)
        return 0;
    return a < b ? -1 : 1;
}

QString ShortStringVersTexte(const void* AValeur) {
    const auto* octets = static_cast<const char*>(AValeur);
    return AnsiVersTexte(octets + 1, uint8_t(octets[0]));
}

} // namespace

int32_t TBaseComparer::ComparerAnsiChar(const void* A, const void* B) { return ComparerValeurs<uint8_t>(A, B); }
int32_t TBaseComparer::ComparerBoolean(const void* A, const void* B) { return ComparerValeurs<uint8_t>(A, B); }
int32_t TBaseComparer::ComparerByte(const void* A, const void* B) { return ComparerValeurs<uint8_t>(A, B); }
int32_t TBaseComparer::ComparerWord(const void* A, const void* B) { return ComparerValeurs<uint16_t>(A, B); }
int32_t TBaseComparer::ComparerChar(const void* A, const void* B) { return ComparerValeurs<uint16_t>(A, B); }
int32_t TBaseComparer::ComparerInteger(const void* A, const void* B) { return ComparerValeurs<int32_t>(A, B); }
int32_t TBaseComparer::ComparerCardinal(const void* A, const void* B) { return ComparerValeurs<uint32_t>(A, B); }
int32_t TBaseComparer::ComparerInt64(const void* A, const void* B) { return ComparerValeurs<int64_t>(A, B); }
int32_t TBaseComparer::ComparerShortInt(const void* A, const void* B) { return ComparerValeurs<int8_t>(A, B); }
int32_t TBaseComparer::ComparerSmallInt(const void* A, const void* B) { return ComparerValeurs<int16_t>(A, B); }

int32_t TBaseComparer::ComparerTObject(const void* A, const void* B) {
    return Ordre(reinterpret_cast<uintptr_t>(Valeur<const TObject*>(A)),
                 reinterpret_cast<uintptr_t>(Valeur<const TObject*>(B)));
}

int32_t TBaseComparer::ComparerTGUID(const void* A, const void* B) {
    const int r = std::memcmp(A, B, sizeof(TGUID));
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

int32_t TBaseComparer::ComparerDate(const void* A, const void* B) {
    return Ordre(Valeur<TDateTime>(A).Valeur, Valeur<TDateTime>(B).Valeur);
}

int32_t TBaseComparer::ComparerReal(const void* A, const void* B) {
    return ComparerAvecTolerance(Valeur<double>(A), Valeur<double>(B));
}
int32_t TBaseComparer::ComparerSingle(const void* A, const void* B) {
    return ComparerAvecTolerance(double(Valeur<float>(A)), double(Valeur<float>(B)));
}
int32_t TBaseComparer::ComparerExtended(const void* A, const void* B) {
    static_assert(std::numeric_limits<TExtended>::digits == 64, "x87 extended precision");
    TExtended a = 0, b = 0;
    std::memcpy(&a, A, 10);
    std::memcpy(&b, B, 10);
    return ComparerAvecTolerance(a, b);
}

int32_t TBaseComparer::ComparerTexte(const void* A, const void* B) {
    return ComparerChainesLocale(*static_cast<const QString*>(A), *static_cast<const QString*>(B), ocIgnorerCasse);
}

int32_t TBaseComparer::ComparerShortTexte(const void* A, const void* B) {
    return ComparerChainesLocale(ShortStringVersTexte(A), ShortStringVersTexte(B), ocIgnorerCasse);
}

int32_t TBaseComparer::ComparerBlob(const void* A, const void* B) {
    const auto& a = *static_cast<const std::vector<uint8_t>*>(A);
    const auto& b = *static_cast<const std::vector<uint8_t>*>(B);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    if (a.empty())
        return 0;
    const int r = std::memcmp(a.data(), b.data(), a.size());
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

void TInfosGlobalesComparateurs::InfosPredefinies(TDictionnaire& ADictionnaire) {
    ADictionnaire.insert(TypeInfo<uint32_t>(), &TBaseComparer::ComparerCardinal);
    ADictionnaire.insert(TypeInfo<TDateTime>(), &TBaseComparer::ComparerDate);
    ADictionnaire.insert(TypeInfo<bool>(), &TBaseComparer::ComparerBoolean);
    ADictionnaire.insert(TypeInfo<int32_t>(), &TBaseComparer::ComparerInteger);
    ADictionnaire.insert(TypeInfo<double>(), &TBaseComparer::ComparerReal);
    ADictionnaire.insert(TypeInfo<uint16_t>(), &TBaseComparer::ComparerWord);
    ADictionnaire.insert(TypeInfo<char16_t>(), &TBaseComparer::ComparerChar);
    ADictionnaire.insert(TypeInfo<char>(), &TBaseComparer::ComparerAnsiChar);
    ADictionnaire.insert(TypeInfo<int64_t>(), &TBaseComparer::ComparerInt64);
    ADictionnaire.insert(TypeInfo<TGUID>(), &TBaseComparer::ComparerTGUID);
}

TComparateur_ TInfosGlobalesComparateurs::CalculerInfo(const TTypeInfo* AInfos, int ASize) {
    if (AInfos->FComparateur)
        return AInfos->FComparateur;
    switch (AInfos->FKind) {
    case TTypeKind::tkInteger: {
        // Signed integers compare signed, unsigned ones unsigned, whatever their width.
        const bool signe = EstOrdinalSigne(AInfos->FOrdType);
        switch (ASize) {
        case 1:
            return signe ? &TBaseComparer::ComparerShortInt : &TBaseComparer::ComparerByte;
        case 2:
            return signe ? &TBaseComparer::ComparerSmallInt : &TBaseComparer::ComparerWord;
        case 4:
            return signe ? &TBaseComparer::ComparerInteger : &TBaseComparer::ComparerCardinal;
        default:
            return nullptr;
        }
    }
    case TTypeKind::tkEnumeration:
        return ASize == 1 ? &TBaseComparer::ComparerByte : nullptr;
    case TTypeKind::tkSet:
        switch (ASize) {
        case 1:
            return &TBaseComparer::ComparerByte;
        case 2:
            return &TBaseComparer::ComparerWord;
        case 4:
            return &TBaseComparer::ComparerInteger;
        default:
            return nullptr;
        }
    case TTypeKind::tkChar:
        return &TBaseComparer::ComparerAnsiChar;
    case TTypeKind::tkFloat:
        switch (AInfos->FFloatType) {
        case TFloatType::ftSingle:
            return &TBaseComparer::ComparerSingle;
        case TFloatType::ftDouble:
            return &TBaseComparer::ComparerReal;
        case TFloatType::ftExtended:
            return &TBaseComparer::ComparerExtended;
        case TFloatType::ftComp:
        case TFloatType::ftCurr:
            return &TBaseComparer::ComparerInt64;
        }
        return nullptr;
    case TTypeKind::tkString:
        return &TBaseComparer::ComparerShortTexte;
    case TTypeKind::tkClass:
        return &TBaseComparer::ComparerTObject;
    case TTypeKind::tkUString:
        return &TBaseComparer::ComparerTexte;
    default:
        return nullptr;
    }
}

} // namespace zv
