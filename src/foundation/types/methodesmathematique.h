#pragma once
// Small arithmetic: integer sums and products that saturate at the infinity markers instead of
// overflowing (sums of hours and counts that may be infinite), conversions of reals to integers
// with an explicit rounding, the program's two table-driven checksums, floor division, bit counts,
// a wrap-safe delay test and checked narrowing of extended reals.

#include "foundation/core/classefinalisable.h"
#include "foundation/errors/exception.h"
#include "foundation/types/typeinfo.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

enum class TypeArrondi : uint8_t { ArrondiParDefaut, ArrondiAuPlusProche, ArrondiParExces };
enum class TypeMinOuMax : uint8_t { MM_ValMin, MM_ValMax };

// Markers of the saturating arithmetic: -infinity is -2147483647, not the lowest Integer.
constexpr int32_t cPlusInfini = 2147483647;
constexpr int32_t cMoinsInfini = -2147483647;

// The platform's arithmetic failures.
class EMathError : public Exception {
    ZV_EXCEPTION(EMathError, Exception)
public:
    using Exception::Exception;
};
// Also raised for an inexact result, as the processor reports it.
class EInvalidOp : public EMathError {
    ZV_EXCEPTION(EInvalidOp, EMathError)
public:
    using EMathError::EMathError;
};
class EOverflow : public EMathError {
    ZV_EXCEPTION(EOverflow, EMathError)
public:
    using EMathError::EMathError;
};
class EUnderflow : public EMathError {
    ZV_EXCEPTION(EUnderflow, EMathError)
public:
    using EMathError::EMathError;
};
class EIntError : public Exception {
    ZV_EXCEPTION(EIntError, Exception)
public:
    using Exception::Exception;
};
class EDivByZero : public EIntError {
    ZV_EXCEPTION(EDivByZero, EIntError)
public:
    using EIntError::EIntError;
};
class EIntOverflow : public EIntError {
    ZV_EXCEPTION(EIntOverflow, EIntError)
public:
    using EIntError::EIntError;
};

class TMethodesMathematique : public TClasseNonInstanciable {
public:
    // AResultat += AIncrement, saturating: an infinite operand makes the sum that infinity, a sum
    // at or beyond a marker becomes it. Answers whether the sum is -infinity.
    static bool IncrementerSansDebordement(int32_t& AResultat, int32_t AIncrement);
    // The product, or the infinity of its sign when |AVal2| >= 2147483647 div |AVal1|.
    static int32_t ProduitSansDebordement(int32_t AVal1, int32_t AVal2);
    // The floor, saturated to the markers; a value within the tolerance of the next integer gives
    // that integer (2.9999999999999996 gives 3). Raises EInvalidOp for a NaN.
    static int32_t PartieEntiere(double AReel);
    static int32_t ReelEnEntier(double AReel, TypeArrondi AArrondi);
    // CRC-16/ARC (reflected 0xA001, initial 0, no final inversion).
    static uint16_t Crc16(const void* ABuffer, uint32_t ATaille);
    // Reflected 0xEDB88320 with initial value 0 and no final inversion: not the usual CRC-32.
    static uint32_t Crc32(const void* ABuffer, uint32_t ATaille);
    // Over the text's UTF-16 units, little-endian.
    static uint32_t Crc32(const QString& AChaine);
    // The set bits of ATaille bytes.
    static uint32_t CompterElements(const void* AEnsemble, uint32_t ATaille);
    // The quotient rounded towards minus infinity. Raises EDivByZero for a zero denominator and
    // EIntOverflow for -2147483648 div -1.
    static int32_t DivExact(int32_t ANum, int32_t ADenom);
    // ADiv as DivExact and the remainder ANum - ADiv × ADenom, which has the denominator's sign
    // (non-negative for a positive denominator).
    static void DivModExact(int32_t ANum, int32_t ADenom, int32_t& ADiv, int32_t& AMod);
};

uint8_t CompterBits(uint8_t AOctet);

// x × y / z computed on 64 bits, rounded to the nearest, halves away from zero; −1 when z is 0 or
// the result does not fit in 32 bits.
int32_t MulDivArrondi(int32_t AX, int32_t AY, int32_t AZ);

// Narrowing that raises instead of rounding: EOverflow for a finite value too large, EUnderflow for
// a non-zero value below the smallest normal, EInvalidOp for any other value that changes.
// Infinities and NaNs pass unchanged.
float ReelEnSimple(TExtended AValeur);
double ReelEnDouble(TExtended AValeur);

// True when ADelai is 0 (no limit) or no more than ADelai ticks passed from ADebut to AMaintenant,
// counted modulo 2^32 so that the wrap of a tick counter is handled.
constexpr bool DelaiEnCours(uint32_t AMaintenant, uint32_t ADebut, uint32_t ADelai) {
    return ADelai == 0 || ADelai >= uint32_t(AMaintenant - ADebut);
}

} // namespace zv
