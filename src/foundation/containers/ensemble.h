#pragma once
// Sorted sets: value records keeping their elements ascending under the member's order and without
// duplicates, with union, difference, intersection, equality and inclusion. Every member is the
// template TypeEnsemble instantiated for an element type and its order. Copies share storage until
// one is written (see stockagecompte.h).
//
// Single additions into a large set wait, unplaced, in a few sorted runs beside the storage (the
// runs merge like the digits of a binary counter), and every other operation places them first
// with one merge: filling a set one value at a time costs O(n log n) whatever the order, where an
// insertion into the storage moves the elements after it. Count and Contains answer without placing
// anything. Placing writes into a set that is read: a set that waits for additions must not be
// read from two threads at once (a copy never waits: copying places the additions first).

#include "foundation/text/comparaisonlocale.h"
#include "foundation/arrays/dynarray.h"
#include "foundation/containers/stockagecompte.h"

#include <QtCore/QString>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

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
    using Base::FAttente;
    using Base::FCount;
    using Base::FItems;

public:
    using typename Base::TTableau;

    TypeEnsemble() = default;
    // A copy places the additions of its source first, so that both share one storage.
    TypeEnsemble(const TypeEnsemble& AAutre) : Base((AAutre.Placer(), static_cast<const Base&>(AAutre))) {}
    TypeEnsemble(TypeEnsemble&&) noexcept = default;
    TypeEnsemble& operator=(const TypeEnsemble& AAutre) {
        AAutre.Placer();
        Base::operator=(AAutre);
        return *this;
    }
    TypeEnsemble& operator=(TypeEnsemble&&) noexcept = default;
    ~TypeEnsemble() = default;

    // Inserts X at its place; false, and nothing changes, when it is present. A value above the
    // last element is appended without searching; in a large set the others wait to be placed.
    bool Add(const T& X) {
        if (!FAttente && (FCount == 0 || Ordre::Comparer(X, FItems.at(FCount - 1)) > 0)) {
            this->AjouterALaFin(X);
            return true;
        }
        int32_t p = 0;
        if (FCount > 0 && Chercher(X, p, 0, FCount - 1))
            return false;
        if (!FAttente) {
            if (FCount < cSeuilAjoutsDifferes) {
                this->Inserer(p, X);
                return true;
            }
            auto* ajouts = new TAjouts();
            // Room for all the additions before the next placing.
            ajouts->Valeurs.reserve(size_t(FCount / cPartAjouts + 1));
            ajouts->Tampon.reserve(size_t(FCount / (2 * cPartAjouts) + 1));
            FAttente = ajouts;
        } else if (Ajouts()->Contient(X)) {
            return false;
        }
        Ajouts()->Ajouter(X);
        if (Ajouts()->Nombre() > FCount / cPartAjouts)
            Placer();
        return true;
    }
    // Union; answers how many elements were added.
    int32_t Add(const TypeEnsemble& AListe) {
        Placer();
        const int32_t avant = FCount;
        *this = *this + AListe;
        return FCount - avant;
    }
    void Add(const TTableau& AListe) { *this = *this + DepuisTableau(AListe); }
    // As Add of each value in turn: the capacity grows by the growth rule.
    void AddNotSorted(const TTableau& AListe) {
        const int32_t capacite = Capacite();
        *this = *this + DepuisTableau(AListe);
        FItems.resize(CapacitePour(capacite, FCount));
    }
    // The values of the array, with a capacity of the array's length.
    void Assign(const TTableau& AElements) {
        delete std::exchange(FAttente, nullptr);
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
        Placer();
        int32_t p = 0;
        if (!FindPos(X, p))
            return false;
        this->Delete(p);
        return true;
    }
    void Remove(const TTableau& AListe) { *this = *this - DepuisTableau(AListe); }
    // Difference; answers how many elements were removed.
    int32_t Remove(const TypeEnsemble& AListe) {
        Placer();
        const int32_t avant = FCount;
        *this = *this - AListe;
        return avant - FCount;
    }

    void Intersect(const TypeEnsemble& AListe) { *this = *this * AListe; }
    void Intersect(const TTableau& AListe) { *this = *this * DepuisTableau(AListe); }
    // True when some element of AListe is in this set.
    bool Intersects(const TypeEnsemble& AListe) const {
        AListe.Placer();
        const T* x = AListe.FItems.constData();
        return std::any_of(x, x + AListe.FCount, [this](const T& X) { return Contains(X); });
    }
    bool Intersects(const TTableau& AListe) const {
        return std::any_of(AListe.cbegin(), AListe.cend(), [this](const T& X) { return Contains(X); });
    }
    // True when the array holds exactly the elements, in order.
    bool IsEqual(const TTableau& AListe) const { return Placer(), MemesElements(AListe.constData(), AListe.size()); }

    bool Contains(const T& X) const {
        int32_t p = 0;
        return (FCount > 0 && Chercher(X, p, 0, FCount - 1)) || (FAttente && Ajouts()->Contient(X));
    }
    bool FindPos(const T& X, int32_t& APos) const { return Dichotomy(X, APos, 0); }
    // Binary search from position ABorneInf: true with the position of X, or false with the
    // position where X would be inserted.
    bool Dichotomy(const T& X, int32_t& AOuInserer, int32_t ABorneInf) const {
        Placer();
        return Chercher(X, AOuInserer, std::max(ABorneInf, 0), FCount - 1);
    }

    // The storage's operations, after the additions waiting are placed.
    int32_t Count() const { return FCount + (FAttente ? Ajouts()->Nombre() : 0); }
    int32_t Capacite() const { return Placer(), Base::Capacite(); }
    void Clear() {
        delete std::exchange(FAttente, nullptr);
        Base::Clear();
    }
    TTableau Items() const { return Placer(), Base::Items(); }
    TTableau _ItemsByRef() { return Placer(), Base::_ItemsByRef(); }
    typename Base::TIterateurFwd GetEnumerator() const { return Placer(), Base::GetEnumerator(); }
    typename Base::TIterateurFwd begin() const { return GetEnumerator(); }
    const T& GetValAvecControle(int32_t N) const { return Placer(), Base::GetValAvecControle(N); }
    T Delete(int32_t APos) { return Placer(), Base::Delete(APos); }

    // The difference of the counts when they differ (not reduced to -1, 1); otherwise -1 or 1 by
    // the first differing pair, 0 for equal sets.
    static int32_t CompareTotal(const TypeEnsemble& AEns1, const TypeEnsemble& AEns2) {
        AEns1.Placer();
        AEns2.Placer();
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
        A.Placer();
        B.Placer();
        return A.MemesElements(B.FItems.constData(), B.FCount);
    }
    // Inclusion: every element of A is in B.
    friend bool operator<=(const TypeEnsemble& A, const TypeEnsemble& B) {
        A.Placer();
        B.Placer();
        if (B.FCount < A.FCount)
            return false;
        int32_t borne = 0;
        for (int32_t i = 0; i < A.FCount; ++i)
            if (!B.ChercherDepuis(A.FItems.at(i), borne, borne))
                return false;
        return true;
    }
    // Strict inclusion.
    friend bool operator<(const TypeEnsemble& A, const TypeEnsemble& B) { return A.Count() < B.Count() && A <= B; }
    friend bool operator>(const TypeEnsemble& A, const TypeEnsemble& B) { return B < A; }

    // Union: capacity the sum of the counts; an element of both is taken from A.
    friend TypeEnsemble operator+(const TypeEnsemble& A, const TypeEnsemble& B) {
        A.Placer();
        B.Placer();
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
        A.Placer();
        B.Placer();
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
        A.Placer();
        B.Placer();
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

private:
    // Below this count an addition goes straight to its place: the elements it moves stay in the
    // caches.
    static constexpr int32_t cSeuilAjoutsDifferes = 256;
    // The additions are placed once they are more than this fraction of the storage: each merge
    // moves the storage once for as many additions, and the runs stay few and small enough for
    // the caches.
    static constexpr int32_t cPartAjouts = 16;

    // Additions waiting to be placed: sorted runs of distinct values side by side, none in the
    // storage, each run longer than the next one.
    struct TAjouts : TAttenteStockage {
        std::vector<T> Valeurs;
        std::vector<int32_t> Tailles; // of the runs, in order
        std::vector<T> Tampon;        // for merges

        static bool Inferieur(const T& A, const T& B) { return Ordre::Comparer(A, B) < 0; }
        int32_t Nombre() const { return int32_t(Valeurs.size()); }
        bool Contient(const T& X) const {
            auto debut = Valeurs.cbegin();
            for (const int32_t taille : Tailles) {
                if (std::binary_search(debut, debut + taille, X, &Inferieur))
                    return true;
                debut += taille;
            }
            return false;
        }
        void Ajouter(const T& X) {
            Valeurs.push_back(X);
            Tailles.push_back(1);
            while (Tailles.size() >= 2 && Tailles[Tailles.size() - 2] <= 2 * Tailles.back())
                FusionnerDeuxDernieres();
        }
        // All of them in one sorted run.
        void Fusionner() {
            while (Tailles.size() >= 2)
                FusionnerDeuxDernieres();
        }
        // The last two runs, at the end of the values, become one.
        void FusionnerDeuxDernieres() {
            const size_t derniere = size_t(Tailles.back());
            Tailles.pop_back();
            const size_t premiere = size_t(Tailles.back());
            Tailles.back() += int32_t(derniere);
            T* d = Valeurs.data() + (Valeurs.size() - premiere - derniere);
            Tampon.assign(std::make_move_iterator(d), std::make_move_iterator(d + premiere));
            // The first run moved aside; the second is read ahead of the writes.
            size_t i = 0, j = premiere, k = 0;
            const size_t fin = premiere + derniere;
            while (i < premiere && j < fin)
                d[k++] = Inferieur(d[j], Tampon[i]) ? std::move(d[j++]) : std::move(Tampon[i++]);
            while (i < premiere)
                d[k++] = std::move(Tampon[i++]);
            Tampon.clear();
        }
    };

    // Merges the additions waiting into the storage, whose capacity grows as if each had been
    // added in turn.
    TAjouts* Ajouts() const { return static_cast<TAjouts*>(FAttente); }
    void Placer() const {
        if (FAttente)
            const_cast<TypeEnsemble*>(this)->PlacerAjouts();
    }
    void PlacerAjouts() {
        std::unique_ptr<TAjouts> ajouts(static_cast<TAjouts*>(std::exchange(FAttente, nullptr)));
        ajouts->Fusionner();
        std::vector<T>& nouvelles = ajouts->Valeurs;
        const int32_t nombre = FCount + int32_t(nouvelles.size());
        const int32_t capacite = CapacitePour(Base::Capacite(), nombre);
        if (capacite != Base::Capacite())
            FItems.resize(capacite);
        T* d = FItems.data();
        // From the end, so that each element moves once.
        int32_t i = FCount - 1, j = int32_t(nouvelles.size()) - 1, k = nombre - 1;
        while (j >= 0) {
            if (i >= 0 && Ordre::Comparer(d[i], nouvelles[size_t(j)]) > 0)
                d[k--] = std::move(d[i--]);
            else
                d[k--] = std::move(nouvelles[size_t(j--)]);
        }
        FCount = nombre;
    }

    // Binary search of X between positions ABas and AHaut.
    // The elements being distinct, the first one not below X is X when X is present; the search
    // halves the window without a branch on the comparison.
    bool Chercher(const T& X, int32_t& AOuInserer, int32_t ABas, int32_t AHaut) const {
        int32_t longueur = AHaut - ABas + 1;
        if (longueur <= 0) {
            AOuInserer = ABas;
            return false;
        }
        const T* d = FItems.constData();
        const T* premier = d + ABas;
        while (longueur > 1) {
            const int32_t moitie = longueur / 2;
            premier = Ordre::Comparer(premier[moitie - 1], X) < 0 ? premier + moitie : premier;
            longueur -= moitie;
        }
        const int c = Ordre::Comparer(*premier, X);
        AOuInserer = int32_t(premier - d) + (c < 0 ? 1 : 0);
        return c == 0;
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
