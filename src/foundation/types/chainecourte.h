#pragma once
// Short strings: strings of fixed capacity stored inside records, FLongueur characters used out of
// N. The record types TypeChaineCourte5 to TypeChaineCourte60 declare their comparer, serialiser
// and string representation; any other capacity (6 and 40 in older records) uses the same
// routines. The ANSI form holds 8-bit Windows-1252 characters.

#include "foundation/types/comparateurs.h"
#include "foundation/types/serialiseurs.h"
#include "foundation/types/stringrepr.h"
#include "foundation/types/typeinfo.h"

#include <QtCore/QString>

#include <cstddef>
#include <cstdint>

namespace zv {

template <int N>
struct TChaineCourte {
    uint16_t FLongueur = 0;
    char16_t FCaracteres[N] = {};
};

template <int N>
struct TChaineCourteAnsi {
    uint8_t FLongueur = 0;
    char FCaracteres[N] = {};
};

// The routines below take a short string of any capacity by address: the layout is the same for all.
static_assert(offsetof(TChaineCourte<1>, FCaracteres) == 2 && offsetof(TChaineCourteAnsi<1>, FCaracteres) == 1);

// The FLongueur first characters; raises Exception "Une chaîne courte de taille %0:d ne peut être
// traitée en tant que TypeChaineCourte%1:d" when FLongueur exceeds ACapacite.
QString ChaineCourteVersTexte(const void* AChaine, int ACapacite);
// FLongueur := the smaller of ACapacite and the text's length; the characters after it, up to
// ACapacite, are set to 0.
void TexteVersChaineCourte(void* AChaine, const QString& ATexte, int ACapacite);
// The FLongueur first bytes as Windows-1252 text; raises Exception "Une chaîne courte ANSI de
// taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:dAnsi" when FLongueur exceeds
// ACapacite.
QString ChaineCourteAnsiVersTexte(const void* AChaine, int ACapacite);

template <int N>
QString ChaineCourteVersTexte(const TChaineCourte<N>& AChaine) {
    return ChaineCourteVersTexte(&AChaine, N);
}
template <int N>
void TexteVersChaineCourte(TChaineCourte<N>& AChaine, const QString& ATexte) {
    TexteVersChaineCourte(&AChaine, ATexte, N);
}
template <int N>
QString ChaineCourteAnsiVersTexte(const TChaineCourteAnsi<N>& AChaine) {
    return ChaineCourteAnsiVersTexte(&AChaine, N);
}

// Writes the text with EcrireChaine (raising when FLongueur exceeds ACapacite); reads it with
// LireChaine and keeps at most ACapacite characters.
int32_t SerialiserChaineCourte(int ACapacite, TypeModeSerialisation AMode, void* AContenu,
                               IFormatterTypesSimples* AFormateur);

// Both texts, each against its own length, compared like ComparerTexte.
class TComparerChaineCourte : public TComparerDecl {
public:
    static int32_t ComparerChaineCourte(const void* A, const void* B);
    static constexpr TComparateur_ GetComparateur() { return &ComparerChaineCourte; }
};

class TAuxSerializerChaineCourte : public TSerializerDecl {};

template <int N>
class TSerialisateurChaineCourteDe : public TAuxSerializerChaineCourte {
public:
    static int32_t SerialiserChaineCourte(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur) {
        return ::zv::SerialiserChaineCourte(N, AMode, AContenu, AFormateur);
    }
    static constexpr TSerialiseur_ GetSerialiseur() { return &SerialiserChaineCourte; }
};

class TAuxStringReprChaineCourte : public TStringReprDecl {
public:
    // The text, against its own length.
    static QString ToStringRepr(const void* AContenu);
    // TexteVersChaineCourte with ACapacite; true.
    static bool FromStrinRepr(int ACapacite, void* AContenu, const QString& ARepr);
};

template <int N>
class TStringReprChaineCourteDe : public TAuxStringReprChaineCourte {
public:
    // The text; raises like ChaineCourteVersTexte when FLongueur exceeds N, so a damaged value is
    // never read past its record.
    static QString ToStringRepr(const void* AContenu) { return ChaineCourteVersTexte(AContenu, N); }
    static bool FromStrinRepr(void* AContenu, const QString& ARepr) {
        return TAuxStringReprChaineCourte::FromStrinRepr(N, AContenu, ARepr);
    }
};

using TSerialisateurChaineCourte5 = TSerialisateurChaineCourteDe<5>;
using TSerialisateurChaineCourte8 = TSerialisateurChaineCourteDe<8>;
using TSerialisateurChaineCourte25 = TSerialisateurChaineCourteDe<25>;
using TSerialisateurChaineCourte30 = TSerialisateurChaineCourteDe<30>;
using TSerialisateurChaineCourte60 = TSerialisateurChaineCourteDe<60>;

using TStringReprChaineCourte5 = TStringReprChaineCourteDe<5>;
using TStringReprChaineCourte8 = TStringReprChaineCourteDe<8>;
using TStringReprChaineCourte25 = TStringReprChaineCourteDe<25>;
using TStringReprChaineCourte30 = TStringReprChaineCourteDe<30>;
using TStringReprChaineCourte60 = TStringReprChaineCourteDe<60>;

using TypeChaineCourte5 = TChaineCourte<5>;
using TypeChaineCourte8 = TChaineCourte<8>;
using TypeChaineCourte25 = TChaineCourte<25>;
using TypeChaineCourte30 = TChaineCourte<30>;
using TypeChaineCourte60 = TChaineCourte<60>;

#define ZV_CHAINE_COURTE(N)                                                                        \
    ZV_ARTICLE(TypeChaineCourte##N, ZV_CHAMP(FLongueur), ZV_CHAMP(FCaracteres),                   \
               DefaultComparer<TComparerChaineCourte>(), DefaultSerializer<TSerialisateurChaineCourte##N>(), \
               DefaultStringRepr<TStringReprChaineCourte##N>())
ZV_CHAINE_COURTE(5)
ZV_CHAINE_COURTE(8)
ZV_CHAINE_COURTE(25)
ZV_CHAINE_COURTE(30)
ZV_CHAINE_COURTE(60)
#undef ZV_CHAINE_COURTE

} // namespace zv
