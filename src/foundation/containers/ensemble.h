#pragma once
// Sorted sets: value records keeping their elements ascending under the member's order and without
// duplicates, with union, difference, intersection, equality and inclusion. Every member is the
// template TypeEnsemble instantiated for an element type and its order. Copies share storage until
// one is written (see stockagecompte.h).

#include "foundation/text/comparaisonlocale.h"
#include "foundation/arrays/dynarray.h"
#include "foundation/containers/stockagecompte.h"

#include <QtCore/QString>

#include <algorithm>
#include <cstdint>

namespace zv {

// -1, 0 or 1 by the type's operator <.
template <class T>
struct TOrdreNaturel {
    // Equal values are the same value: the order of equal values needs no keeping.
    static constexpr bool EgauxIdentiques = true;
    static int Comparer(const T& A, const T& B) { return A < B ? -1 : B < A ? 1 : 0; }
};

// The user locale's case-sensitive collation; strings it calls equal are one element.
struct TOrdreChaineLocale {
    static constexpr bool EgauxIdentiques = false;
    static int Comparer(const QString& A, const QString& B) { return ComparerChainesLocale(A, B); }
};

struct TypeIntegerCardinal {
    int32_t Genre = 0;
    uint32_t Numero = 0;

    static TypeIntegerCardinal Create(int32_t AGenre, uint32_t ANumero) { return {AGenre, ANumero}; }
    friend bool operator==(const TypeIntegerCardinal&, const TypeIntegerCardinal&) = default;
    // Genre first (signed), then Numero (unsigned).
    friend bool operator<(const TypeIntegerCardinal& A, const TypeIntegerCardinal& B) {
        return A.Genre < B.Genre || (A.Genre == B.Genre && A.Numero < B.Numero);
    }
};

using TIntegerCardinalDynArray = QList<TypeIntegerCardinal>;

// (AGenre, ANumeros[i]) for each number, in order.
TIntegerCardinalDynArray TableauIntegerCardinal(int32_t AGenre, const TCardinalDynArray& ANumeros);

template <class T, class Ordre>
class TypeEnsemble : public TStockageCompte<T> {
    using Base = TStockageCompte<T>;
    using Base::FCount;
    using Base::FItems;

public:
    using typename Base::TTableau;

    // Inserts X at its place; false, and nothing changes, when it is present. A value above the
    // last element is appended without searching.
    bool Add(const T& X) {
        if (FCount == 0 || Ordre::Comparer(X, FItems.at(FCount - 1)) > 0) {
            this->AjouterALaFin(X);
            return true;
        }
        int32_t p = 0;
        if (Dichotomy(X, p, 0))
            return false;
        this->Inserer(p, X);
        return true;
    }
    // Union; answers how many elements were added.
    int32_t Add(const TypeEnsemble& AListe) {
        const int32_t avant = FCount;
        *this = *this + AListe;
        return FCount - avant;
    }
    void Add(const TTableau& AListe) { *this = *this + DepuisTableau(AListe); }
    // As Add of each value in turn: the capacity grows by the growth rule.
    void AddNotSorted(const TTableau& AListe) {
        const int32_t capacite = this->Capacite();
        *this = *this + DepuisTableau(AListe);
        FItems.resize(CapacitePour(capacite, FCount));
    }
    // The values of the array, with a capacity of the array's length.
    void Assign(const TTableau& AElements) {
        TTableau items = AElements;
        const auto inferieur = [](const T& A, const T& B) { return Ordre::Comparer(A, B) < 0; };
        if (!std::is_sorted(items.cbegin(), items.cend(), inferieur)) {
            if constexpr (Ordre::EgauxIdentiques)
                std::sort(items.begin(), items.end(), inferieur);
            else
                std::stable_sort(items.begin(), items.end(), inferieur); // the first of equal values stays
        }
        const auto fin = std::unique(items.begin(), items.end(),
                                     [](const T& A, const T& B) { return Ordre::Comparer(A, B) == 0; });
        const int32_t nombre = int32_t(fin - items.begin());
        Base::EffacerApres(items, nombre);
        FItems = std::move(items);
        FCount = nombre;
    }

    bool Remove(const T& X) {
        int32_t p = 0;
        if (!FindPos(X, p))
            return false;
        this->Delete(p);
        return true;
    }
    void Remove(const TTableau& AListe) { *this = *this - DepuisTableau(AListe); }
    // Difference; answers how many elements were removed.
    int32_t Remove(const TypeEnsemble& AListe) {
        const int32_t avant = FCount;
        *this = *this - AListe;
        return avant - FCount;
    }

    void Intersect(const TypeEnsemble& AListe) { *this = *this * AListe; }
    void Intersect(const TTableau& AListe) { *this = *this * DepuisTableau(AListe); }
    // True when some element of AListe is in this set.
    bool Intersects(const TypeEnsemble& AListe) const {
        const T* x = AListe.FItems.constData();
        return std::any_of(x, x + AListe.FCount, [this](const T& X) { return Contains(X); });
    }
    bool Intersects(const TTableau& AListe) const {
        return std::any_of(AListe.cbegin(), AListe.cend(), [this](const T& X) { return Contains(X); });
    }
    // True when the array holds exactly the elements, in order.
    bool IsEqual(const TTableau& AListe) const { return MemesElements(AListe.constData(), AListe.size()); }

    bool Contains(const T& X) const {
        int32_t p = 0;
        return FCount > 0 && Dichotomy(X, p, 0);
    }
    bool FindPos(const T& X, int32_t& APos) const { return Dichotomy(X, APos, 0); }
    // Binary search from position ABorneInf: true with the position of X, or false with the
    // position where X would be inserted.
    bool Dichotomy(const T& X, int32_t& AOuInserer, int32_t ABorneInf) const {
        return Chercher(X, AOuInserer, std::max(ABorneInf, 0), FCount - 1);
    }

    // The difference of the counts when they differ (not reduced to -1, 1); otherwise -1 or 1 by
    // the first differing pair, 0 for equal sets.
    static int32_t CompareTotal(const TypeEnsemble& AEns1, const TypeEnsemble& AEns2) {
        if (AEns1.FCount != AEns2.FCount)
            return AEns1.FCount - AEns2.FCount;
        for (int32_t i = 0; i < AEns1.FCount; ++i) {
            const int c = Ordre::Comparer(AEns1.FItems.at(i), AEns2.FItems.at(i));
            if (c != 0)
                return c < 0 ? -1 : 1;
        }
        return 0;
    }

    friend bool operator==(const TypeEnsemble& A, const TypeEnsemble& B) {
        return A.MemesElements(B.FItems.constData(), B.FCount);
    }
    // Inclusion: every element of A is in B.
    friend bool operator<=(const TypeEnsemble& A, const TypeEnsemble& B) {
        if (B.FCount < A.FCount)
            return false;
        int32_t borne = 0;
        for (int32_t i = 0; i < A.FCount; ++i)
            if (!B.ChercherDepuis(A.FItems.at(i), borne, borne))
                return false;
        return true;
    }
    // Strict inclusion.
    friend bool operator<(const TypeEnsemble& A, const TypeEnsemble& B) { return A.FCount < B.FCount && A <= B; }
    friend bool operator>(const TypeEnsemble& A, const TypeEnsemble& B) { return B < A; }

    // Union: capacity the sum of the counts; an element of both is taken from A.
    friend TypeEnsemble operator+(const TypeEnsemble& A, const TypeEnsemble& B) {
        TTableau items(qsizetype(A.FCount) + B.FCount);
        T* d = items.data();
        const T* a = A.FItems.constData();
        const T* b = B.FItems.constData();
        int32_t i = 0, j = 0, k = 0;
        while (i < A.FCount && j < B.FCount) {
            const int c = Ordre::Comparer(a[i], b[j]);
            if (c < 0) {
                d[k++] = a[i++];
            } else if (c > 0) {
                d[k++] = b[j++];
            } else {
                d[k++] = a[i++];
                ++j;
            }
        }
        for (; i < A.FCount; ++i)
            d[k++] = a[i];
        for (; j < B.FCount; ++j)
            d[k++] = b[j];
        return TypeEnsemble(std::move(items), k);
    }
    // Difference: capacity the count of A.
    friend TypeEnsemble operator-(const TypeEnsemble& A, const TypeEnsemble& B) {
        TTableau items(A.FCount);
        T* d = items.data();
        int32_t borne = 0, k = 0;
        for (int32_t i = 0; i < A.FCount; ++i) {
            const T& x = A.FItems.at(i);
            if (!B.ChercherDepuis(x, borne, borne))
                d[k++] = x;
        }
        return TypeEnsemble(std::move(items), k);
    }
    // Intersection: capacity the larger count.
    friend TypeEnsemble operator*(const TypeEnsemble& A, const TypeEnsemble& B) {
        TTableau items(std::max(A.FCount, B.FCount));
        T* d = items.data();
        const T* a = A.FItems.constData();
        const T* b = B.FItems.constData();
        int32_t i = 0, j = 0, k = 0;
        while (i < A.FCount && j < B.FCount) {
            const int c = Ordre::Comparer(a[i], b[j]);
            if (c < 0) {
                ++i;
            } else if (c > 0) {
                ++j;
            } else {
                d[k++] = a[i++];
                ++j;
            }
        }
        return TypeEnsemble(std::move(items), k);
    }

    TypeEnsemble() = default;

private:
    // Binary search of X between positions ABas and AHaut.
    bool Chercher(const T& X, int32_t& AOuInserer, int32_t ABas, int32_t AHaut) const {
        const T* d = FItems.constData();
        int32_t lo = ABas, hi = AHaut;
        while (lo <= hi) {
            const int32_t milieu = int32_t((uint32_t(lo) + uint32_t(hi)) >> 1);
            const int c = Ordre::Comparer(d[milieu], X);
            if (c < 0) {
                lo = milieu + 1;
            } else if (c == 0) {
                AOuInserer = milieu;
                return true;
            } else {
                hi = milieu - 1;
            }
        }
        AOuInserer = lo;
        return false;
    }
    // The same answer as Dichotomy from ABorneInf, after probing ever further from the bound (1, 2,
    // 4 ... places on) for a window holding X: walking an ascending run of values through the set
    // then costs little more than a merge.
    bool ChercherDepuis(const T& X, int32_t& AOuInserer, int32_t ABorneInf) const {
        const T* d = FItems.constData();
        int32_t bas = ABorneInf;
        int64_t pas = 1;
        for (;;) {
            const int64_t sonde = bas + pas - 1;
            if (sonde >= FCount)
                return Chercher(X, AOuInserer, bas, FCount - 1);
            if (Ordre::Comparer(d[sonde], X) >= 0)
                return Chercher(X, AOuInserer, bas, int32_t(sonde));
            bas = int32_t(sonde) + 1;
            pas *= 2;
        }
    }
    bool MemesElements(const T* AElements, qsizetype ANombre) const {
        if (ANombre != FCount)
            return false;
        const T* d = FItems.constData();
        for (int32_t i = 0; i < FCount; ++i)
            if (Ordre::Comparer(d[i], AElements[i]) != 0)
                return false;
        return true;
    }
    TypeEnsemble(TTableau AItems, int32_t ACount) {
        FItems = std::move(AItems);
        FCount = ACount;
    }
    static TypeEnsemble DepuisTableau(const TTableau& AListe) {
        TypeEnsemble e;
        e.Assign(AListe);
        return e;
    }
};

using TypeEnsembleCardinal = TypeEnsemble<uint32_t, TOrdreNaturel<uint32_t>>;
using TypeEnsembleInteger = TypeEnsemble<int32_t, TOrdreNaturel<int32_t>>;
using TypeEnsembleString = TypeEnsemble<QString, TOrdreChaineLocale>;
using TypeEnsembleIntegerCardinal = TypeEnsemble<TypeIntegerCardinal, TOrdreNaturel<TypeIntegerCardinal>>;

} // namespace zv
