#pragma once
// Comparers of values given by address, and the registry that answers, for a type, the comparer
// of its values. A record type declares its own comparer with ZV_ARTICLE and a declarer class:
//
//     class TComparerDuree : public TComparerDecl {
//     public:
//         static int32_t ComparerDuree(const void* A, const void* B);
//         static constexpr TComparateur_ GetComparateur() { return &ComparerDuree; }
//     };
//     ZV_ARTICLE(TypeDuree, ZV_CHAMP(FMinutes), DefaultComparer<TComparerDuree>())

#include "foundation/core/infosglobales.h"
#include "foundation/types/typeinfo.h"

#include <concepts>
#include <cstdint>

namespace zv {

// The basic comparers; each answers -1, 0 or 1.
class TBaseComparer : public TClasseNonInstanciable {
public:
    // Unsigned bytes.
    static int32_t ComparerAnsiChar(const void* A, const void* B);
    static int32_t ComparerBoolean(const void* A, const void* B);
    static int32_t ComparerByte(const void* A, const void* B);
    // Unsigned 16-bit values.
    static int32_t ComparerWord(const void* A, const void* B);
    static int32_t ComparerChar(const void* A, const void* B);
    static int32_t ComparerInteger(const void* A, const void* B);
    static int32_t ComparerCardinal(const void* A, const void* B);
    static int32_t ComparerInt64(const void* A, const void* B);
    // Object references (TObject*) as unsigned addresses.
    static int32_t ComparerTObject(const void* A, const void* B);
    // The 16 bytes as they lie in memory, unsigned.
    static int32_t ComparerTGUID(const void* A, const void* B);
    // TDateTime values, exactly.
    static int32_t ComparerDate(const void* A, const void* B);
    // Doubles: equal when their bits are identical or they differ by no more than
    // max(1e-12, 1e-12 * the smaller magnitude).
    static int32_t ComparerReal(const void* A, const void* B);
    // QString values, case ignored, in the locale of comparisons.
    static int32_t ComparerTexte(const void* A, const void* B);
    // Counted 8-bit strings (a length byte, then the characters), case ignored, in the locale.
    static int32_t ComparerShortTexte(const void* A, const void* B);
    // std::vector<uint8_t>: the shorter is smaller, equal lengths compare byte by byte.
    static int32_t ComparerBlob(const void* A, const void* B);

    // Integers and floats of the other widths, each compared with its own width and sign.
    static int32_t ComparerShortInt(const void* A, const void* B);
    static int32_t ComparerSmallInt(const void* A, const void* B);
    static int32_t ComparerSingle(const void* A, const void* B);
    static int32_t ComparerExtended(const void* A, const void* B);
};

// Base of the classes through which a type declares its comparer; each defines
//     static constexpr TComparateur_ GetComparateur();
class TComparerDecl : public TBaseComparer {};

// The comparer of the declarer class D, for ZV_ARTICLE.
template <std::derived_from<TComparerDecl> D>
constexpr TComparateur_ DefaultComparer() {
    return D::GetComparateur();
}

// The comparer of a type: the one it declares, else a pre-registered one (Cardinal, TDateTime,
// Boolean, Integer, Double, Word, Char, AnsiChar, Int64, TGUID), else one by its kind of type.
class TInfosGlobalesComparateurs : public TSingletonInfosGlobales<TComparateur_, TInfosGlobalesComparateurs> {
public:
    static TComparateur_ CalculerInfo(const TTypeInfo* AInfos, int ASize);
    static void InfosPredefinies(TDictionnaire& ADictionnaire);
};

} // namespace zv
