#pragma once
// Run-time type information: what a formatter needs to know of a value it is given by address
// (its kind, its ordinal size and range, its float type, its elements), declared by hand since
// C++ has none.
//
// TypeInfo<T>() answers for the integers from int8_t to uint32_t and int64_t, float, double,
// TExtended, TComp, TCurrency, QString, bool (an enumeration False..True on an unsigned byte),
// const TClasse* (a class reference), std::vector<T> of any type that has type information
// (except bool), the static arrays std::array<T, N>, T[N] and TTableauIndexe<E, T>, char16_t
// (Char), char (AnsiChar), TGUID, TDateTime (datetime.h), the sets TEnsemble<Premier, Dernier>,
// and the enumerations and records declared with ZV_ENUMERATION and ZV_ARTICLE next to them, at
// namespace scope:
//
//     enum class TCouleur : uint8_t { Rouge, Vert, Bleu };
//     ZV_ENUMERATION(TCouleur, Rouge, Bleu)
//
// or, for an enumeration whose values are also read and written by name (the text formatters),
// ZV_ENUMERATION_NOMS with every enumerator in order: ZV_ENUMERATION_NOMS(TCouleur, Rouge, Vert, Bleu).
//
// A record type declares its fields, in order, and optionally its comparer, serialiser and
// string representation (comparateurs.h, serialiseurs.h, stringrepr.h):
//
//     struct TypeAdresse { QString Rue; QString Ville; };
//     ZV_ARTICLE(TypeAdresse, ZV_CHAMP(Rue), ZV_CHAMP(Ville))
//
// Every field's type needs type information of its own; a type without any stops the compilation
// with a message naming it.
//
// Everything is constexpr: a TTypeInfo is a constant of static storage, compared by address.

#include "foundation/core/guid.h"

#include <QtCore/QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zv {

struct TClasse;
class IFormatterTypesSimples;

// What a type declares of itself through ZV_RECORD: how two values compare, how a value is written
// and read, how it shows as text (comparateurs.h, serialiseurs.h, stringrepr.h).

// -1, 0 or 1 as the value at A is below, equal to or above the value at B.
using TComparateur_ = int32_t (*)(const void* A, const void* B);

enum class TypeModeSerialisation : uint8_t { mSerialise, mDeserialise };
// Writes the value at AContenu (mSerialise) or reads into it (mDeserialise); answers the
// formatter's result.
using TSerialiseur_ = int32_t (*)(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur);

// A class of TStringReprDecl, as its class operations.
struct TClasseStringReprDecl {
    QString (*FToStringRepr)(const void* AContenu);
    bool (*FFromStrinRepr)(void* AContenu, const QString& ARepr);
};
using TClassStringReprDecl = const TClasseStringReprDecl*;

enum class TTypeKind : uint8_t {
    tkUnknown, tkInteger, tkChar, tkEnumeration, tkFloat, tkString, tkSet, tkClass, tkMethod, tkWChar,
    tkLString, tkWString, tkVariant, tkArray, tkRecord, tkInterface, tkInt64, tkDynArray, tkUString,
    tkClassRef, tkPointer, tkProcedure
};

// "tkRecord"...
QString NomTypeKind(TTypeKind AKind);

struct TTypeInfo;

// A field of a record type, as ZV_ARTICLE declares it.
struct TChampType {
    const char* FNom = "";
    uint32_t FOffset = 0;
    const TTypeInfo* FTypeInfo = nullptr;
    // What the field stands for, in an options record (DeclOption); none otherwise.
    const char* FDescription = nullptr;
};

enum class TOrdType : uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };
enum class TFloatType : uint8_t { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };

// Bytes of an ordinal of the type in memory: 1, 2 or 4.
constexpr int TailleOrdinal(TOrdType AOrdType) {
    switch (AOrdType) {
    case TOrdType::otSByte:
    case TOrdType::otUByte:
        return 1;
    case TOrdType::otSWord:
    case TOrdType::otUWord:
        return 2;
    default:
        return 4;
    }
}

constexpr bool EstOrdinalSigne(TOrdType AOrdType) {
    return AOrdType == TOrdType::otSByte || AOrdType == TOrdType::otSWord || AOrdType == TOrdType::otSLong;
}

// The ordinal held at AValeur in the 1, 2 or 4 bytes of AOrdType, widened by its sign; the address
// need not be aligned.
int64_t LireOrdinal(const void* AValeur, TOrdType AOrdType);
// Stores the low 1, 2 or 4 bytes of AOrdinal at AValeur.
void EcrireOrdinal(void* AValeur, TOrdType AOrdType, int64_t AOrdinal);

// x87 80-bit extended precision value, the platform's "Extended".
using TExtended = long double;

// The platform's "Comp" and "Currency": 64-bit values that the formatters skip.
struct TComp {
    int64_t FValeur = 0;
    friend constexpr bool operator==(TComp, TComp) = default;
};
struct TCurrency {
    int64_t FValeur = 0; // ten-thousandths
    friend constexpr bool operator==(TCurrency, TCurrency) = default;
};

struct TTypeInfo {
    TTypeKind FKind = TTypeKind::tkUnknown;
    const char* FNom = "";
    // Integers and enumerations: the ordinal in memory and its range. Sets: the range of their
    // elements (FMin and FMax).
    TOrdType FOrdType = TOrdType::otSLong;
    int64_t FMin = 0;
    int64_t FMax = 0;
    // Enumerations: the names of the values FMin to FMax, separated by commas ("Rouge, Vert, Bleu");
    // none when the enumeration was declared without them.
    const char* FNomsValeurs = nullptr;
    TFloatType FFloatType = TFloatType::ftDouble;
    // Size of a value in memory.
    uint32_t FTaille = 0;
    // Dynamic arrays: the element type (none when it has no type information), the element's size
    // and the array's accessors. The elements lie FTailleElement bytes apart from FDonnees.
    // Sets: the enumeration of their elements, when it declares type information.
    const TTypeInfo* FElement = nullptr;
    uint32_t FTailleElement = 0;
    size_t (*FLongueur)(const void* ATableau) = nullptr;
    void (*FRedimensionner)(void* ATableau, size_t ALongueur) = nullptr;
    void* (*FDonnees)(void* ATableau) = nullptr;
    // What the type declares of itself (records, ZV_ARTICLE); none by default.
    TComparateur_ FComparateur = nullptr;
    TSerialiseur_ FSerialiseur = nullptr;
    TClassStringReprDecl FStringRepr = nullptr;
    // Static arrays (tkArray): FElement and FTailleElement above, the number of elements, and the
    // enumeration indexing them (its value names name the elements), none for an integer index.
    uint32_t FNbElements = 0;
    const TTypeInfo* FIndex = nullptr;
    // Records: their fields in declaration order when ZV_ARTICLE declared them (FChampsDeclares);
    // a record declared with ZV_RECORD keeps its fields to itself.
    const TChampType* FChamps = nullptr;
    uint32_t FNbChamps = 0;
    bool FChampsDeclares = false;
    // Records of options: the name of their group (DeclNomOptions).
    const char* FNomOptions = nullptr;
};

// A set of the ordinals (or enumerators) Premier..Dernier, at most 0..255, held as the bits of the
// bytes Premier div 8 to Dernier div 8: bit k of byte j stands for element 8 * (Premier div 8 + j) + k.
// A set of 3 bytes takes 4 in memory (and so in frames and marshalled calls), the fourth always
// zero; the binary form writes its 3 bytes (NombreOctets).
template <auto Premier, auto Dernier>
class TEnsemble {
public:
    using TElement = decltype(Premier);
    static constexpr int Bas = int(Premier);
    static constexpr int Haut = int(Dernier);
    static_assert(0 <= Bas && Bas <= Haut && Haut <= 255, "a set holds elements 0 to 255");
    static constexpr int NombreOctets = Haut / 8 - Bas / 8 + 1;

    constexpr TEnsemble() = default;
    constexpr TEnsemble(std::initializer_list<TElement> AElements) {
        for (TElement e : AElements)
            Inclure(e);
    }

    // Elements outside Premier..Dernier are ignored.
    constexpr TEnsemble& Inclure(TElement AElement) {
        if (Dedans(AElement))
            FOctets[Indice(AElement) / 8] |= uint8_t(1u << (Indice(AElement) % 8));
        return *this;
    }
    constexpr TEnsemble& Exclure(TElement AElement) {
        if (Dedans(AElement))
            FOctets[Indice(AElement) / 8] &= uint8_t(~(1u << (Indice(AElement) % 8)));
        return *this;
    }
    constexpr bool Contient(TElement AElement) const {
        return Dedans(AElement) && (FOctets[Indice(AElement) / 8] >> (Indice(AElement) % 8) & 1u);
    }
    constexpr bool EstVide() const { return *this == TEnsemble(); }

    friend constexpr TEnsemble operator|(TEnsemble a, const TEnsemble& b) {
        for (int i = 0; i < NombreOctets; ++i)
            a.FOctets[i] |= b.FOctets[i];
        return a;
    }
    friend constexpr TEnsemble operator&(TEnsemble a, const TEnsemble& b) {
        for (int i = 0; i < NombreOctets; ++i)
            a.FOctets[i] &= b.FOctets[i];
        return a;
    }
    friend constexpr TEnsemble operator-(TEnsemble a, const TEnsemble& b) {
        for (int i = 0; i < NombreOctets; ++i)
            a.FOctets[i] &= uint8_t(~b.FOctets[i]);
        return a;
    }
    // The fourth byte of a 3-byte set is no element.
    friend constexpr bool operator==(const TEnsemble& a, const TEnsemble& b) {
        for (int i = 0; i < NombreOctets; ++i)
            if (a.FOctets[i] != b.FOctets[i])
                return false;
        return true;
    }

private:
    static constexpr bool Dedans(TElement e) { return int(e) >= Bas && int(e) <= Haut; }
    static constexpr int Indice(TElement e) { return int(e) - Bas / 8 * 8; }

    uint8_t FOctets[NombreOctets == 3 ? 4 : NombreOctets] = {};
};

template <class E>
constexpr TTypeInfo InfoEnumeration(const char* ANom, E APremier, E ADernier, const char* ANomsValeurs = nullptr) {
    static_assert(std::is_enum_v<E> && sizeof(E) <= 4, "an enumeration of at most 4 bytes");
    constexpr bool signe = std::is_signed_v<std::underlying_type_t<E>>;
    constexpr TOrdType ordType = sizeof(E) == 1   ? (signe ? TOrdType::otSByte : TOrdType::otUByte)
                                 : sizeof(E) == 2 ? (signe ? TOrdType::otSWord : TOrdType::otUWord)
                                                  : (signe ? TOrdType::otSLong : TOrdType::otULong);
    return {.FKind = TTypeKind::tkEnumeration, .FNom = ANom, .FOrdType = ordType,
            .FMin = int64_t(APremier), .FMax = int64_t(ADernier), .FNomsValeurs = ANomsValeurs,
            .FTaille = sizeof(E)};
}

// The values' names need consecutive values: a gap stops the compilation.
template <class E, size_t N>
constexpr TTypeInfo InfoEnumerationNommee(const char* ANom, const E (&AValeurs)[N], const char* ANomsValeurs) {
    for (size_t i = 1; i < N; ++i)
        if (int64_t(AValeurs[i]) != int64_t(AValeurs[0]) + int64_t(i))
            throw "ZV_ENUMERATION_NOMS: the enumerators must be consecutive and in order";
    return InfoEnumeration<E>(ANom, AValeurs[0], AValeurs[N - 1], ANomsValeurs);
}

// The name of the ordinal AValeur of an enumeration declared with names; empty otherwise.
QString NomValeurEnumeration(const TTypeInfo& ATypeInfo, int64_t AValeur);
// The ordinal of the value named ANom (any case); false when no value has that name.
bool ValeurEnumerationParNom(const TTypeInfo& ATypeInfo, const QString& ANom, int64_t& AValeur);

// Declares the type information of the enumeration T, whose values run from T::Premier to
// T::Dernier; found through T's namespace.
#define ZV_ENUMERATION(T, Premier, Dernier)                                                   \
    [[maybe_unused]] constexpr ::zv::TTypeInfo InfoTypeZv(T*) {                               \
        return ::zv::InfoEnumeration<T>(#T, T::Premier, T::Dernier);                          \
    }

// The same with the names of the values: every enumerator of T, in order.
#define ZV_ENUMERATION_NOMS(T, ...)                                                           \
    [[maybe_unused]] constexpr ::zv::TTypeInfo InfoTypeZv(T*) {                               \
        using enum T;                                                                         \
        constexpr T valeurs[] = {__VA_ARGS__};                                                \
        return ::zv::InfoEnumerationNommee<T>(#T, valeurs, #__VA_ARGS__);                     \
    }

// What a record type declares of itself, each optional.
struct TAttributsType {
    TComparateur_ FComparateur = nullptr;
    TSerialiseur_ FSerialiseur = nullptr;
    TClassStringReprDecl FStringRepr = nullptr;
};

template <class T>
constexpr TTypeInfo InfoRecord(const char* ANom, TAttributsType AAttributs) {
    return {.FKind = TTypeKind::tkRecord, .FNom = ANom, .FTaille = sizeof(T), .FComparateur = AAttributs.FComparateur,
            .FSerialiseur = AAttributs.FSerialiseur, .FStringRepr = AAttributs.FStringRepr};
}

// Declares the type information of a record type T whose fields stay undescribed, with its
// comparer, serialiser and string representation, each optional; found through T's namespace.
// Field descriptors, field indexes and inspection lists cannot reach inside such a record:
// ZV_ARTICLE is the declaration of the records that tables hold.
//
//     ZV_RECORD(TypeOpaque, .FComparateur = DefaultComparer<TComparerOpaque>())
#define ZV_RECORD(T, ...)                                                                     \
    [[maybe_unused]] constexpr ::zv::TTypeInfo InfoTypeZv(T*) {                               \
        return ::zv::InfoRecord<T>(#T, {__VA_ARGS__});                                        \
    }

// Attributes of the records of options, read by the options screen: a field's description and
// the name of the group of options the record holds.
struct DeclOption {
    const char* FDescription = nullptr;
};
struct DeclNomOptions : DeclOption {};

namespace detail {

template <size_t N>
struct TDeclarationArticle {
    std::array<TChampType, N> FChamps{};
    TAttributsType FAttributs{};
    const char* FNomOptions = nullptr;
};

constexpr TChampType Champ(const char* ANom, size_t AOffset, const TTypeInfo* ATypeInfo, DeclOption AOption = {}) {
    return {ANom, uint32_t(AOffset), ATypeInfo, AOption.FDescription};
}

template <size_t N>
constexpr void AjouterElement(TDeclarationArticle<N>& ADecl, size_t& AIndice, const TChampType& AChamp) {
    ADecl.FChamps[AIndice++] = AChamp;
}
template <size_t N>
constexpr void AjouterElement(TDeclarationArticle<N>& ADecl, size_t&, TComparateur_ AComparateur) {
    ADecl.FAttributs.FComparateur = AComparateur;
}
template <size_t N>
constexpr void AjouterElement(TDeclarationArticle<N>& ADecl, size_t&, TSerialiseur_ ASerialiseur) {
    ADecl.FAttributs.FSerialiseur = ASerialiseur;
}
template <size_t N>
constexpr void AjouterElement(TDeclarationArticle<N>& ADecl, size_t&, TClassStringReprDecl AStringRepr) {
    ADecl.FAttributs.FStringRepr = AStringRepr;
}
template <size_t N>
constexpr void AjouterElement(TDeclarationArticle<N>& ADecl, size_t&, DeclNomOptions ANomOptions) {
    ADecl.FNomOptions = ANomOptions.FDescription;
}

// The fields, in order, and the attributes among AElements.
template <class T, class... A>
constexpr auto DeclarerArticle(A... AElements) {
    constexpr size_t nombreChamps = (size_t(std::is_same_v<A, TChampType>) + ... + 0);
    static_assert(nombreChamps == 0 || std::is_standard_layout_v<T>,
                  "ZV_ARTICLE: the fields' offsets need a standard-layout record (no virtual function, "
                  "no base class with fields, all fields of the same access)");
    TDeclarationArticle<nombreChamps> declaration;
    [[maybe_unused]] size_t indice = 0;
    (AjouterElement(declaration, indice, AElements), ...);
    return declaration;
}

// The declaration of T, found through T's namespace, as a constant of static storage.
template <class T>
inline constexpr auto DeclarationDe = DeclarationArticleZv(static_cast<T*>(nullptr));

template <class T>
constexpr TTypeInfo InfoArticle(const char* ANom) {
    constexpr const auto& declaration = DeclarationDe<T>;
    return {.FKind = TTypeKind::tkRecord, .FNom = ANom, .FTaille = sizeof(T),
            .FComparateur = declaration.FAttributs.FComparateur, .FSerialiseur = declaration.FAttributs.FSerialiseur,
            .FStringRepr = declaration.FAttributs.FStringRepr,
            .FChamps = declaration.FChamps.empty() ? nullptr : declaration.FChamps.data(),
            .FNbChamps = uint32_t(declaration.FChamps.size()), .FChampsDeclares = true,
            .FNomOptions = declaration.FNomOptions};
}

} // namespace detail

// Declares the type information of the record type T: its fields, in order, each with ZV_CHAMP,
// and what it declares of itself, each optional and in any place of the list: its comparer,
// serialiser and string representation after their declarers, and, for a record of options, the
// name of its group. Written at namespace scope after T and after the declarations of its
// fields' types; found through T's namespace:
//
//     ZV_ARTICLE(TypeDomaine, ZV_CHAMP(FSemaines), ZV_CHAMP(FEmpty),
//                DefaultComparer<TComparerDomaine>(), DefaultStringRepr<TStringReprDomaine>())
//     ZV_ARTICLE(TypeOptionsLibrairies, DeclNomOptions{"Options Librairies"},
//                ZV_CHAMP(debug, DeclOption{"active le mode de debug"}), ZV_CHAMP(trace))
//
// The record must have a standard layout (offsetof); a base class, a virtual function or fields
// of mixed access stop the compilation.
#define ZV_ARTICLE(T, ...)                                                                    \
    [[maybe_unused]] constexpr auto DeclarationArticleZv(T*) {                                \
        using TArticleZv_ [[maybe_unused]] = T;                                               \
        return ::zv::detail::DeclarerArticle<T>(__VA_ARGS__);                                 \
    }                                                                                         \
    [[maybe_unused]] constexpr ::zv::TTypeInfo InfoTypeZv(T*) {                               \
        return ::zv::detail::InfoArticle<T>(#T);                                              \
    }

// A field of the record of ZV_ARTICLE, optionally with its DeclOption.
#define ZV_CHAMP(C, ...)                                                                      \
    ::zv::detail::Champ(#C, offsetof(TArticleZv_, C),                                         \
                        ::zv::TypeInfo<decltype(TArticleZv_::C)>() __VA_OPT__(, ) __VA_ARGS__)

// A type without type information: its ZV_ENUMERATION or ZV_ARTICLE is missing, or comes after
// its first use.
template <class T>
constexpr TTypeInfo InfoTypeZv(T*) {
    static_assert(sizeof(T) == 0, "no type information for this type: declare it with ZV_ENUMERATION, "
                                  "ZV_ENUMERATION_NOMS or ZV_ARTICLE before its first use");
    return {};
}

// The type information of T; specialised below for the platform's types, found through ADL for
// the enumerations of ZV_ENUMERATION.
template <class T>
inline constexpr TTypeInfo InfoTypeDe = InfoTypeZv(static_cast<T*>(nullptr));

template <class T>
constexpr const TTypeInfo* TypeInfo() {
    return &InfoTypeDe<std::remove_cv_t<T>>;
}

// A record type whose fields ZV_ARTICLE declared: what tables, indexes and inspection lists need.
template <class T>
concept ArticleDecrit = InfoTypeDe<T>.FKind == TTypeKind::tkRecord && InfoTypeDe<T>.FChampsDeclares;

// A static array indexed by the enumeration E (declared with ZV_ENUMERATION_NOMS): one element per
// value, laid out like T[N]; its type information names the elements after the values.
template <class E, class T>
struct TTableauIndexe {
    static_assert(InfoTypeDe<E>.FKind == TTypeKind::tkEnumeration && InfoTypeDe<E>.FNomsValeurs,
                  "TTableauIndexe: the index is an enumeration declared with ZV_ENUMERATION_NOMS");
    static constexpr int64_t Premier = InfoTypeDe<E>.FMin;
    static constexpr size_t Nombre = size_t(InfoTypeDe<E>.FMax - InfoTypeDe<E>.FMin + 1);

    T FElements[Nombre]{};

    constexpr T& operator[](E AIndice) { return FElements[size_t(int64_t(AIndice) - Premier)]; }
    constexpr const T& operator[](E AIndice) const { return FElements[size_t(int64_t(AIndice) - Premier)]; }
    friend bool operator==(const TTableauIndexe&, const TTableauIndexe&) = default;
};

namespace detail {

template <class T>
constexpr TTypeInfo InfoEntier(const char* ANom, TOrdType AOrdType) {
    return {.FKind = TTypeKind::tkInteger, .FNom = ANom, .FOrdType = AOrdType,
            .FMin = std::numeric_limits<T>::min(), .FMax = std::numeric_limits<T>::max(), .FTaille = sizeof(T)};
}

template <class T>
constexpr TTypeInfo InfoReel(const char* ANom, TFloatType AFloatType) {
    return {.FKind = TTypeKind::tkFloat, .FNom = ANom, .FFloatType = AFloatType, .FTaille = sizeof(T)};
}

template <class T>
size_t LongueurVecteur(const void* ATableau) {
    return static_cast<const std::vector<T>*>(ATableau)->size();
}
template <class T>
void RedimensionnerVecteur(void* ATableau, size_t ALongueur) {
    static_cast<std::vector<T>*>(ATableau)->resize(ALongueur);
}
template <class T>
void* DonneesVecteur(void* ATableau) {
    return static_cast<std::vector<T>*>(ATableau)->data();
}

// "array of Integer"
template <class T>
struct NomTableau {
    static constexpr std::string_view Element = InfoTypeDe<T>.FNom;
    static constexpr std::string_view Prefixe = "array of ";
    static constexpr auto Texte = [] {
        std::array<char, Prefixe.size() + Element.size() + 1> t{};
        for (size_t i = 0; i < Prefixe.size(); ++i)
            t[i] = Prefixe[i];
        for (size_t i = 0; i < Element.size(); ++i)
            t[Prefixe.size() + i] = Element[i];
        return t;
    }();
};

constexpr size_t NombreChiffres(size_t ANombre) {
    size_t chiffres = 1;
    for (; ANombre >= 10; ANombre /= 10)
        ++chiffres;
    return chiffres;
}

// "array[0..2] of Integer", "array[TCouleur] of Integer"
template <class T, size_t N, class E>
struct NomTableauStatique {
    static constexpr std::string_view Element = InfoTypeDe<T>.FNom;
    static constexpr std::string_view Indice = [] {
        if constexpr (std::is_void_v<E>)
            return std::string_view("0..");
        else
            return std::string_view(InfoTypeDe<E>.FNom);
    }();
    static constexpr size_t Chiffres = std::is_void_v<E> ? NombreChiffres(N - 1) : 0;
    static constexpr auto Texte = [] {
        constexpr std::string_view debut = "array[", fin = "] of ";
        std::array<char, debut.size() + Indice.size() + Chiffres + fin.size() + Element.size() + 1> t{};
        size_t i = 0;
        for (std::string_view partie : {debut, Indice})
            for (char c : partie)
                t[i++] = c;
        for (size_t n = N - 1, j = Chiffres; j > 0; --j, n /= 10)
            t[i + j - 1] = char('0' + n % 10);
        i += Chiffres;
        for (std::string_view partie : {fin, Element})
            for (char c : partie)
                t[i++] = c;
        return t;
    }();
};

template <class T, size_t N, class E = void>
constexpr TTypeInfo InfoTableauStatique(size_t ATaille) {
    static_assert(N > 0, "a static array has elements");
    const TTypeInfo* index = nullptr;
    if constexpr (!std::is_void_v<E>)
        index = &InfoTypeDe<E>;
    return {.FKind = TTypeKind::tkArray, .FNom = NomTableauStatique<T, N, E>::Texte.data(), .FTaille = uint32_t(ATaille),
            .FElement = &InfoTypeDe<T>, .FTailleElement = sizeof(T), .FNbElements = uint32_t(N), .FIndex = index};
}

} // namespace detail

template <> inline constexpr TTypeInfo InfoTypeDe<int8_t> = detail::InfoEntier<int8_t>("ShortInt", TOrdType::otSByte);
template <> inline constexpr TTypeInfo InfoTypeDe<uint8_t> = detail::InfoEntier<uint8_t>("Byte", TOrdType::otUByte);
template <> inline constexpr TTypeInfo InfoTypeDe<int16_t> = detail::InfoEntier<int16_t>("SmallInt", TOrdType::otSWord);
template <> inline constexpr TTypeInfo InfoTypeDe<uint16_t> = detail::InfoEntier<uint16_t>("Word", TOrdType::otUWord);
template <> inline constexpr TTypeInfo InfoTypeDe<int32_t> = detail::InfoEntier<int32_t>("Integer", TOrdType::otSLong);
template <> inline constexpr TTypeInfo InfoTypeDe<uint32_t> = detail::InfoEntier<uint32_t>("Cardinal", TOrdType::otULong);
template <>
inline constexpr TTypeInfo InfoTypeDe<int64_t> = {.FKind = TTypeKind::tkInt64, .FNom = "Int64",
                                                  .FMin = std::numeric_limits<int64_t>::min(),
                                                  .FMax = std::numeric_limits<int64_t>::max(), .FTaille = 8};
template <>
inline constexpr TTypeInfo InfoTypeDe<char16_t> = {.FKind = TTypeKind::tkWChar, .FNom = "Char",
                                                   .FOrdType = TOrdType::otUWord, .FMin = 0, .FMax = 0xFFFF, .FTaille = 2};
template <>
inline constexpr TTypeInfo InfoTypeDe<char> = {.FKind = TTypeKind::tkChar, .FNom = "AnsiChar",
                                               .FOrdType = TOrdType::otUByte, .FMin = 0, .FMax = 0xFF, .FTaille = 1};
template <>
inline constexpr TTypeInfo InfoTypeDe<bool> = {.FKind = TTypeKind::tkEnumeration, .FNom = "Boolean",
                                               .FOrdType = TOrdType::otUByte, .FMin = 0, .FMax = 1,
                                               .FNomsValeurs = "False, True", .FTaille = 1};
template <> inline constexpr TTypeInfo InfoTypeDe<float> = detail::InfoReel<float>("Single", TFloatType::ftSingle);
template <> inline constexpr TTypeInfo InfoTypeDe<double> = detail::InfoReel<double>("Double", TFloatType::ftDouble);
template <> inline constexpr TTypeInfo InfoTypeDe<TExtended> = detail::InfoReel<TExtended>("Extended", TFloatType::ftExtended);
template <> inline constexpr TTypeInfo InfoTypeDe<TComp> = detail::InfoReel<TComp>("Comp", TFloatType::ftComp);
template <> inline constexpr TTypeInfo InfoTypeDe<TCurrency> = detail::InfoReel<TCurrency>("Currency", TFloatType::ftCurr);
template <>
inline constexpr TTypeInfo InfoTypeDe<QString> = {.FKind = TTypeKind::tkUString, .FNom = "string",
                                                  .FTaille = sizeof(QString)};
template <>
inline constexpr TTypeInfo InfoTypeDe<const TClasse*> = {.FKind = TTypeKind::tkClass, .FNom = "TClass",
                                                         .FTaille = sizeof(const TClasse*)};

namespace detail {

// Converts only to E*, so a call with it reaches the InfoTypeZv(E*) that ZV_ENUMERATION declares
// and never the catch-all template (template deduction ignores conversions).
template <class E>
struct TSondeInfoType {
    operator E*() const { return nullptr; }
};

// The type information of a set's enumeration, none when it declares none.
template <class E>
constexpr const TTypeInfo* InfoElementEnsemble() {
    if constexpr (std::is_enum_v<E> && requires { InfoTypeZv(TSondeInfoType<E>{}); })
        return &InfoTypeDe<E>;
    else
        return nullptr;
}

} // namespace detail

template <auto Premier, auto Dernier>
inline constexpr TTypeInfo InfoTypeDe<TEnsemble<Premier, Dernier>> = {
    .FKind = TTypeKind::tkSet, .FNom = "set", .FMin = TEnsemble<Premier, Dernier>::Bas,
    .FMax = TEnsemble<Premier, Dernier>::Haut, .FTaille = sizeof(TEnsemble<Premier, Dernier>),
    .FElement = detail::InfoElementEnsemble<decltype(Premier)>()};

template <class T>
inline constexpr TTypeInfo InfoTypeDe<std::vector<T>> = {
    .FKind = TTypeKind::tkDynArray, .FNom = detail::NomTableau<T>::Texte.data(), .FTaille = sizeof(std::vector<T>),
    .FElement = &InfoTypeDe<T>, .FTailleElement = sizeof(T), .FLongueur = &detail::LongueurVecteur<T>,
    .FRedimensionner = &detail::RedimensionnerVecteur<T>, .FDonnees = &detail::DonneesVecteur<T>};

template <class T, size_t N>
inline constexpr TTypeInfo InfoTypeDe<std::array<T, N>> = detail::InfoTableauStatique<T, N>(sizeof(std::array<T, N>));
template <class T, size_t N>
inline constexpr TTypeInfo InfoTypeDe<T[N]> = detail::InfoTableauStatique<T, N>(sizeof(T[N]));
template <class E, class T>
inline constexpr TTypeInfo InfoTypeDe<TTableauIndexe<E, T>> =
    detail::InfoTableauStatique<T, TTableauIndexe<E, T>::Nombre, E>(sizeof(TTableauIndexe<E, T>));

ZV_ARTICLE(TGUID, ZV_CHAMP(D1), ZV_CHAMP(D2), ZV_CHAMP(D3), ZV_CHAMP(D4))

} // namespace zv
