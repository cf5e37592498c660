#include "foundation/types/chainecourte.h"
#include "foundation/core/classe.h"
#include "foundation/types/comparateurs.h"
#include "foundation/time/datetime.h"
#include "foundation/types/serialiseurs.h"
#include "foundation/types/stringrepr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using namespace zv;

namespace comparateurs_test {


namespace {

using C = TBaseComparer;
using S = TBaseSerialiseur;

template <class T>
int32_t Comparer(TComparateur_ AComparateur, T a, T b) {
    return AComparateur(&a, &b);
}

enum class TPetiteEnumeration : uint8_t { Un, Deux };
ZV_ENUMERATION(TPetiteEnumeration, Un, Deux)
enum class TGrandeEnumeration : uint16_t { Un, Deux };
ZV_ENUMERATION(TGrandeEnumeration, Un, Deux)

// A record that declares its own comparer and serialiser, and one that declares nothing.
struct TPoint {
    int32_t X = 0;
};
class TComparerPoint : public TComparerDecl {
public:
    static int32_t ComparerPoint(const void* A, const void* B) { return -C::ComparerInteger(A, B); }
    static constexpr TComparateur_ GetComparateur() { return &ComparerPoint; }
};
class TSerializerPoint : public TSerializerDecl {
public:
    static int32_t SerialiserPoint(TypeModeSerialisation, void*, IFormatterTypesSimples*) { return 0; }
    static constexpr TSerialiseur_ GetSerialiseur() { return &SerialiserPoint; }
};
ZV_ARTICLE(TPoint, ZV_CHAMP(X), DefaultComparer<TComparerPoint>(), DefaultSerializer<TSerializerPoint>())
struct TNu {
    int32_t X = 0;
};
ZV_RECORD(TNu)

// Objects compare by address.
class TObjetCompare : public TObject {};

// A counted 8-bit string of capacity 255, and one of 10.
constexpr TTypeInfo InfoShortString = {.FKind = TTypeKind::tkString, .FNom = "ShortString", .FTaille = 256};
constexpr TTypeInfo InfoString10 = {.FKind = TTypeKind::tkString, .FNom = "String10", .FTaille = 11};

} // namespace

TEST(Comparateurs, ComparateursDeBase) {
    struct Cas {
        const char* Nom;
        int32_t Resultat;
        int32_t Attendu;
    };
    TObjetCompare objets[2];
    const TGUID guid = Guid("{D0226577-4748-4DD5-9981-11E4E6E2E874}");
    const TGUID copie = guid;
    const Cas cas[] = {
        {"Real égaux au bit près", Comparer(&C::ComparerReal, 0.1, 0.1), 0},
        {"Real 1 et 1 + 1e-13", Comparer(&C::ComparerReal, 1.0, 1.0 + 1e-13), 0},
        {"Real 1e15 et 1e15 + 10", Comparer(&C::ComparerReal, 1e15, 1e15 + 10), 0},
        {"Real 1e15 et 1e15 + 2000", Comparer(&C::ComparerReal, 1e15, 1e15 + 2000), -1},
        {"Real 0 et 1e-11", Comparer(&C::ComparerReal, 0.0, 1e-11), -1},
        {"Real 1e-11 et 0", Comparer(&C::ComparerReal, 1e-11, 0.0), 1},
        {"Real 0 et 1e-13", Comparer(&C::ComparerReal, 0.0, 1e-13), 0},
        {"Real -0 et 0", Comparer(&C::ComparerReal, -0.0, 0.0), 0},
        {"Real -1e15 et -1e15 - 10", Comparer(&C::ComparerReal, -1e15, -1e15 - 10), 0},
        {"Real infinis", Comparer(&C::ComparerReal, double(INFINITY), double(INFINITY)), 0},
        {"Real infinis opposés", Comparer(&C::ComparerReal, double(INFINITY), -double(INFINITY)), 1},
        {"Real NaN et 1", Comparer(&C::ComparerReal, std::nan(""), 1.0), 1},
        {"Real 1 et NaN", Comparer(&C::ComparerReal, 1.0, std::nan("")), -1},
        {"Date exacte", Comparer(&C::ComparerDate, TDateTime(1.0), TDateTime(1.0 + 1e-13)), -1},
        {"Cardinal 2^31 et 1", Comparer(&C::ComparerCardinal, 0x80000000u, 1u), 1},
        {"Integer des mêmes bits", Comparer(&C::ComparerInteger, int32_t(0x80000000u), 1), -1},
        {"Word", Comparer(&C::ComparerWord, uint16_t(0x8000), uint16_t(1)), 1},
        {"Char", Comparer(&C::ComparerChar, u'é', u'z'), 1},
        {"Byte", Comparer(&C::ComparerByte, uint8_t(200), uint8_t(100)), 1},
        {"AnsiChar", Comparer(&C::ComparerAnsiChar, char(0xE9), 'z'), 1},
        {"Boolean", Comparer(&C::ComparerBoolean, false, true), -1},
        {"Int64", Comparer(&C::ComparerInt64, std::numeric_limits<int64_t>::min(), int64_t(0)), -1},
        {"TObject", Comparer<const TObject*>(&C::ComparerTObject, &objets[1], &objets[0]), 1},
        // D1 0x100 lies as 00 01 00 00 in memory, below 0x1 (01 00 00 00).
        {"TGUID octet par octet", Comparer(&C::ComparerTGUID, TGUID{0x100}, TGUID{0x1}), -1},
        {"TGUID égaux", Comparer(&C::ComparerTGUID, guid, copie), 0},
        {"Texte sans casse", Comparer(&C::ComparerTexte, QStringLiteral("Été"), QStringLiteral("éTÉ")), 0},
        {"Texte accents", Comparer(&C::ComparerTexte, QStringLiteral("été"), QStringLiteral("ete")), 1},
        {"Blob vides", Comparer(&C::ComparerBlob, std::vector<uint8_t>(), std::vector<uint8_t>(0)), 0},
        {"Blob plus court", Comparer(&C::ComparerBlob, std::vector<uint8_t>{1, 2}, std::vector<uint8_t>{1}), 1},
        {"Blob court mais grand", Comparer(&C::ComparerBlob, std::vector<uint8_t>{9}, std::vector<uint8_t>{1, 2}), -1},
        {"Blob non signé", Comparer(&C::ComparerBlob, std::vector<uint8_t>{1, 0x80}, std::vector<uint8_t>{1, 0x7F}), 1},
        {"ShortInt", Comparer(&C::ComparerShortInt, int8_t(-1), int8_t(1)), -1},
        {"SmallInt", Comparer(&C::ComparerSmallInt, int16_t(-1), int16_t(1)), -1},
        {"Single", Comparer(&C::ComparerSingle, 1.0f, 2.0f), -1},
        {"Extended proches", Comparer(&C::ComparerExtended, TExtended(1), TExtended(1) + TExtended(1e-13)), 0},
        {"Extended", Comparer(&C::ComparerExtended, TExtended(2), TExtended(1)), 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(c.Resultat, c.Attendu);
    }
}

TEST(Comparateurs, ExtendedIgnoreLeRembourrage) {
    uint8_t a[sizeof(TExtended)], b[sizeof(TExtended)];
    const TExtended valeur = 1.5L;
    std::memset(a, 0xAA, sizeof a);
    std::memset(b, 0x55, sizeof b);
    std::memcpy(a, &valeur, 10);
    std::memcpy(b, &valeur, 10);
    EXPECT_EQ(C::ComparerExtended(a, b), 0);
}

TEST(Comparateurs, ShortTexteEnWindows1252SansCasse) {
    struct Cas {
        QByteArray A, B;
        int32_t Attendu;
    };
    const Cas cas[] = {
        {QByteArray("\x03" "ABC"), QByteArray("\x03" "abc"), 0},
        {QByteArray("\x01\xC9"), QByteArray("\x01\xE9"), 0}, // É, é
        {QByteArray("\x01\xE9"), QByteArray("\x01" "e"), 1},
        {QByteArray("\x01\x80"), QByteArray("\x01\x80"), 0},
        {QByteArray("\x02" "abZZZ"), QByteArray("\x03" "abc"), -1}, // bytes past the length do not count
        {QByteArray("\x00", 1), QByteArray("\x01" "a"), -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.A.toHex().toStdString() + " / " + c.B.toHex().toStdString());
        EXPECT_EQ(C::ComparerShortTexte(c.A.constData(), c.B.constData()), c.Attendu);
    }
}

TEST(InfosGlobalesComparateurs, ParAttributPredefiniOuGenre) {
    struct Cas {
        const char* Nom;
        const TTypeInfo* Info;
        int Taille;
        TComparateur_ Attendu;
    };
    const Cas cas[] = {
        {"Cardinal", TypeInfo<uint32_t>(), 4, &C::ComparerCardinal},
        {"TDateTime", TypeInfo<TDateTime>(), 8, &C::ComparerDate},
        {"Boolean", TypeInfo<bool>(), 1, &C::ComparerBoolean},
        {"Integer", TypeInfo<int32_t>(), 4, &C::ComparerInteger},
        {"Double", TypeInfo<double>(), 8, &C::ComparerReal},
        {"Word", TypeInfo<uint16_t>(), 2, &C::ComparerWord},
        {"Char", TypeInfo<char16_t>(), 2, &C::ComparerChar},
        {"AnsiChar", TypeInfo<char>(), 1, &C::ComparerAnsiChar},
        {"Int64", TypeInfo<int64_t>(), 8, &C::ComparerInt64},
        {"TGUID", TypeInfo<TGUID>(), 16, &C::ComparerTGUID},
        {"Byte", TypeInfo<uint8_t>(), 1, &C::ComparerByte},
        {"ShortInt", TypeInfo<int8_t>(), 1, &C::ComparerShortInt},
        {"SmallInt", TypeInfo<int16_t>(), 2, &C::ComparerSmallInt},
        {"énumération d'un octet", TypeInfo<TPetiteEnumeration>(), 1, &C::ComparerByte},
        {"énumération de deux octets", TypeInfo<TGrandeEnumeration>(), 2, nullptr},
        {"ensemble d'un octet", TypeInfo<TEnsemble<0, 7>>(), 1, &C::ComparerByte},
        {"ensemble de deux octets", TypeInfo<TEnsemble<0, 15>>(), 2, &C::ComparerWord},
        {"ensemble de quatre octets", TypeInfo<TEnsemble<0, 31>>(), 4, &C::ComparerInteger},
        {"ensemble de trois octets", TypeInfo<TEnsemble<0, 23>>(), 3, nullptr},
        {"Single", TypeInfo<float>(), 4, &C::ComparerSingle},
        {"Extended", TypeInfo<TExtended>(), 10, &C::ComparerExtended},
        {"Currency", TypeInfo<TCurrency>(), 8, &C::ComparerInt64},
        {"ShortString", &InfoShortString, 256, &C::ComparerShortTexte},
        {"classe", TypeInfo<const TClasse*>(), 8, &C::ComparerTObject},
        {"string", TypeInfo<QString>(), 8, &C::ComparerTexte},
        {"tableau", TypeInfo<std::vector<int32_t>>(), 8, nullptr},
        {"record déclarant", TypeInfo<TPoint>(), 4, &TComparerPoint::ComparerPoint},
        {"record muet", TypeInfo<TNu>(), 4, nullptr},
        {"chaîne courte", TypeInfo<TypeChaineCourte5>(), 12, &TComparerChaineCourte::ComparerChaineCourte},
        {"sans information", nullptr, 4, nullptr},
    };
    // Twice: the second answer comes from the dictionary, nil answers included.
    for (int passe = 0; passe < 2; ++passe)
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.Nom);
            EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(c.Info, c.Taille), c.Attendu);
        }
    const TComparateur_ cardinal = TInfosGlobalesComparateurs::GetInfo(TypeInfo<uint32_t>(), 4);
    EXPECT_EQ(Comparer(cardinal, 0x80000001u, 1u), 1);
}

TEST(InfosGlobalesSerialiseurs, ParAttributPredefiniOuGenre) {
    struct Cas {
        const char* Nom;
        const TTypeInfo* Info;
        int Taille;
        TSerialiseur_ Attendu;
    };
    const Cas cas[] = {
        {"Cardinal", TypeInfo<uint32_t>(), 4, &S::SerialiserCardinal},
        {"TDateTime", TypeInfo<TDateTime>(), 8, &S::SerialiserTDateTime},
        {"Boolean", TypeInfo<bool>(), 1, &S::SerialiserBool},
        {"Integer", TypeInfo<int32_t>(), 4, &S::SerialiserInteger},
        {"Double", TypeInfo<double>(), 8, &S::SerialiserReal},
        {"Word", TypeInfo<uint16_t>(), 2, &S::SerialiserWord},
        {"Char", TypeInfo<char16_t>(), 2, &S::SerialiserChar},
        {"string", TypeInfo<QString>(), 8, &S::SerialiserString},
        {"AnsiChar", TypeInfo<char>(), 1, &S::SerialiserByte},
        {"Byte", TypeInfo<uint8_t>(), 1, &S::SerialiserByte},
        {"ShortInt", TypeInfo<int8_t>(), 1, &S::SerialiserShortInt},
        {"SmallInt", TypeInfo<int16_t>(), 2, &S::SerialiserSmallInt},
        {"Int64", TypeInfo<int64_t>(), 8, nullptr},
        {"Single", TypeInfo<float>(), 4, &S::SerialiserSingle},
        {"Extended", TypeInfo<TExtended>(), 10, &S::SerialiserExtended},
        {"Comp", TypeInfo<TComp>(), 8, nullptr},
        {"ShortString", &InfoShortString, 256, &S::SerialiserShortString},
        {"chaîne comptée de 10", &InfoString10, 11, nullptr},
        {"énumération", TypeInfo<TPetiteEnumeration>(), 1, nullptr},
        {"ensemble", TypeInfo<TEnsemble<0, 7>>(), 1, nullptr},
        {"classe", TypeInfo<const TClasse*>(), 8, nullptr},
        {"record déclarant", TypeInfo<TPoint>(), 4, &TSerializerPoint::SerialiserPoint},
        {"record muet", TypeInfo<TNu>(), 4, nullptr},
        {"chaîne courte", TypeInfo<TypeChaineCourte60>(), 122, &TSerialisateurChaineCourte60::SerialiserChaineCourte},
    };
    for (int passe = 0; passe < 2; ++passe)
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.Nom);
            EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(c.Info, c.Taille), c.Attendu);
        }
}

TEST(InfosGlobalesStringRepr, SeulementParAttribut) {
    EXPECT_EQ(TInfosGlobalesStringRepr::GetInfo(TypeInfo<QString>(), 8), nullptr);
    EXPECT_EQ(TInfosGlobalesStringRepr::GetInfo(TypeInfo<TPoint>(), 4), nullptr);
    EXPECT_EQ(TInfosGlobalesStringRepr::GetInfo(TypeInfo<TypeChaineCourte8>(), 18),
              DefaultStringRepr<TStringReprChaineCourte8>());
}
} // namespace comparateurs_test
