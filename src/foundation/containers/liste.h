#pragma once
// Lists: value records keeping their elements in the order they were appended or inserted,
// duplicates allowed. Every member is the template TypeListe instantiated for an element type and
// its traits (equality for searches, natural order for sorting). Copies share storage until one is
// written (see stockagecompte.h).

#include "foundation/domains/cardinaldomaine.h"
#include "foundation/domains/domaine.h"
#include "foundation/arrays/dynarray.h"
#include "foundation/containers/stockagecompte.h"

#include <QtCore/QString>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <numeric>

namespace zv {

// Equality of values and their natural order.
template <class T>
struct TTraitsListe {
    static bool Egal(const T& A, const T& B) { return A == B; }
    static int Comparer(const T& A, const T& B) { return A < B ? -1 : B < A ? 1 : 0; }
};

// Strings: exact code-unit equality and order.
template <>
struct TTraitsListe<QString> {
    static bool Egal(const QString& A, const QString& B) { return A == B; }
    static int Comparer(const QString& A, const QString& B) {
        const int c = A.compare(B, Qt::CaseSensitive);
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
};

// Elements that are only told apart (object references by identity...): no natural order.
template <class T>
struct TTraitsEgalite {
    static bool Egal(const T& A, const T& B) { return A == B; }
};

template <class T, class Traits = TTraitsListe<T>>
class TypeListe : public TStockageCompte<T> {
    using Base = TStockageCompte<T>;
    using Base::FCount;
    using Base::FItems;

public:
    using typename Base::TIterateurRev;
    using typename Base::TTableau;
    // Negative when X sorts before Y, 0 when equal, positive after.
    using TypeMethodeComparaisonListe = std::function<int(const T& X, const T& Y)>;

    void Append(const T& X) { this->AjouterALaFin(X); }
    void Append(const TTableau& AListe) { InsererTableau(FCount, AListe, int32_t(AListe.size())); }
    void Append(const TypeListe& AListe) { InsererTableau(FCount, AListe.FItems, AListe.FCount); }

    // Before position APos (negative counts from the end; the count appends). ERangeError outside.
    void Insert(int32_t APos, const T& X) { this->Inserer(PositionInsertion(APos), X); }
    void Insert(int32_t APos, const TTableau& AListe) {
        InsererTableau(PositionInsertion(APos), AListe, int32_t(AListe.size()));
    }
    void Insert(int32_t APos, const TypeListe& AListe) { InsererTableau(PositionInsertion(APos), AListe.FItems, AListe.FCount); }

    // Appends, ascending, the values of AListe the list did not hold before the call (a value
    // given twice is appended twice).
    void AddNoDup(const TTableau& AListe) {
        TTableau avant = this->Items();
        TTableau valeurs = AListe;
        const auto inferieur = [](const T& A, const T& B) { return Traits::Comparer(A, B) < 0; };
        std::sort(avant.begin(), avant.end(), inferieur);
        std::sort(valeurs.begin(), valeurs.end(), inferieur);
        TTableau nouvelles;
        qsizetype curseur = 0;
        for (const T& v : std::as_const(valeurs)) {
            while (curseur < avant.size() && Traits::Comparer(avant.at(curseur), v) < 0)
                ++curseur;
            if (curseur == avant.size() || Traits::Comparer(avant.at(curseur), v) != 0)
                nouvelles.append(v);
        }
        Append(nouvelles);
    }

    // Takes the element at APos1 out and puts it at APos2. ERangeError outside the list.
    void MovePos(int32_t APos1, int32_t APos2) {
        const int32_t p1 = this->PositionVerifiee(APos1);
        const int32_t p2 = this->PositionVerifiee(APos2);
        if (p1 == p2)
            return;
        T* d = FItems.data();
        T valeur = std::move(d[p1]);
        if (p1 < p2)
            std::move(d + p1 + 1, d + p2 + 1, d + p1);
        else
            std::move_backward(d + p2, d + p1, d + p1 + 1);
        d[p2] = std::move(valeur);
    }

    // Removes the first occurrence (the last with AFromEnd); its position, or the negative absent
    // value.
    int32_t RemoveOnce(const T& X, bool AFromEnd) {
        const int32_t p = AFromEnd ? LastIndexOf(X, 0) : IndexOf(X, 0);
        if (p >= 0)
            this->Delete(p);
        return p;
    }
    void RemoveEvery(const TTableau& AListe, bool AFromEnd) {
        for (const T& x : AListe)
            RemoveOnce(x, AFromEnd);
    }
    // Removes every occurrence and answers how many; the list is rebuilt, its capacity following
    // the growth rule.
    int32_t RemoveAll(const T& X) {
        TTableau items;
        items.reserve(FCount);
        const T* d = FItems.constData();
        for (int32_t i = 0; i < FCount; ++i)
            if (!Traits::Egal(d[i], X))
                items.append(d[i]);
        const int32_t retires = FCount - int32_t(items.size());
        FCount = int32_t(items.size());
        items.resize(CapacitePour(0, FCount));
        FItems = std::move(items);
        return retires;
    }

    // The values of the array, in a new storage grown by the growth rule.
    void Assign(const TTableau& AListe) {
        TTableau items = AListe;
        FCount = int32_t(items.size());
        items.resize(CapacitePour(0, FCount));
        FItems = std::move(items);
    }
    // The other list's count and whole storage.
    void Assign(const TypeListe& AListe) {
        FItems = AListe.FItems;
        FCount = AListe.FCount;
    }
    void SetItems(const TTableau& ASource) {
        FItems = ASource;
        FCount = int32_t(ASource.size());
    }

    bool Contains(const T& X) const { return IndexOf(X, 0) >= 0; }
    bool Find(const T& X, int32_t& AIndex) const {
        AIndex = IndexOf(X, 0);
        return AIndex >= 0;
    }
    // First position at or after ADebut (negative counts from the end) holding X; -(count + 1)
    // when there is none.
    int32_t IndexOf(const T& X, int32_t ADebut) const {
        const T* d = FItems.constData();
        for (int32_t i = std::max(this->Ajuster(ADebut), 0); i < FCount; ++i)
            if (Traits::Egal(d[i], X))
                return i;
        return -(FCount + 1);
    }
    // Last position before AApresFin (0 the end, negative counts from the end) holding X;
    // -(count + 1) when there is none.
    int32_t LastIndexOf(const T& X, int32_t AApresFin) const {
        const T* d = FItems.constData();
        const int32_t apresFin = AApresFin == 0 ? FCount : std::clamp(this->Ajuster(AApresFin), 0, FCount);
        for (int32_t i = apresFin - 1; i >= 0; --i)
            if (Traits::Egal(d[i], X))
                return i;
        return -(FCount + 1);
    }

    bool IsEqual(const TTableau& AListe) const { return MemesElements(AListe.constData(), AListe.size()); }
    friend bool operator==(const TypeListe& A, const TypeListe& B) {
        return A.MemesElements(B.FItems.constData(), B.FCount);
    }
    // A's elements followed by B's, in A's storage grown to the total count.
    friend TypeListe operator+(const TypeListe& A, const TypeListe& B) {
        TypeListe r;
        r.FItems = A.FItems;
        r.FItems.resize(qsizetype(A.FCount) + B.FCount);
        std::copy(B.FItems.constData(), B.FItems.constData() + B.FCount, r.FItems.data() + A.FCount);
        r.FCount = A.FCount + B.FCount;
        return r;
    }

    // Capacity exactly ALength; the count drops to it when above.
    void Grow(int32_t ALength) {
        if (ALength < 0)
            ErreurVerificationEtendue();
        FItems.resize(ALength);
        FCount = std::min(FCount, ALength);
    }
    // Capacity and count N; new slots hold the zero value.
    void SetCount(int32_t N) {
        if (N < 0)
            ErreurVerificationEtendue();
        FItems.resize(N);
        FCount = N;
    }

    // ERangeError outside the list; makes the storage unique first.
    void SetValAvecControle(int32_t N, const T& X) { FItems[this->PositionVerifiee(N)] = X; }

    TIterateurRev Rev() const { return TIterateurRev(FItems, FCount); }

    // Quicksort (not stable) by AComp, or by the natural order without it.
    void SortInPlace(const TypeMethodeComparaisonListe& AComp = {}) {
        if (FCount <= 1)
            return;
        T* d = FItems.data();
        const auto echanger = [d](int32_t i, int32_t j) { std::swap(d[i], d[j]); };
        if (AComp)
            TriRapide(0, FCount - 1, [&](int32_t i, int32_t j) { return AComp(d[i], d[j]); }, echanger);
        else
            TriRapide(0, FCount - 1, [d](int32_t i, int32_t j) { return Traits::Comparer(d[i], d[j]); }, echanger);
    }
    // The positions in the order that sorts the list; the list is unchanged.
    TIntegerDynArray GetSort(const TypeMethodeComparaisonListe& AComp = {}) const {
        TIntegerDynArray positions(FCount);
        std::iota(positions.begin(), positions.end(), 0);
        if (FCount <= 1)
            return positions;
        const T* d = FItems.constData();
        int32_t* p = positions.data();
        const auto echanger = [p](int32_t i, int32_t j) { std::swap(p[i], p[j]); };
        if (AComp)
            TriRapide(0, FCount - 1, [&](int32_t i, int32_t j) { return AComp(d[p[i]], d[p[j]]); }, echanger);
        else
            TriRapide(0, FCount - 1, [d, p](int32_t i, int32_t j) { return Traits::Comparer(d[p[i]], d[p[j]]); },
                      echanger);
        return positions;
    }
    // Rebuilds the list as the elements at AIndex[0], AIndex[1] ...; ERangeError for a position
    // outside the list.
    void ApplyIndex(const TIntegerDynArray& AIndex) {
        TTableau items(AIndex.size());
        T* d = items.data();
        const T* source = FItems.constData();
        for (qsizetype i = 0; i < AIndex.size(); ++i) {
            const int32_t k = AIndex.at(i);
            if (k < 0 || k >= FCount)
                ErreurVerificationEtendue();
            d[i] = source[k];
        }
        FItems = std::move(items);
        FCount = int32_t(FItems.size());
    }

    // The strings in order, ASeparateur before each one when the text built so far is not empty.
    QString Joindre(const QString& ASeparateur) const
        requires std::same_as<T, QString>
    {
        QString texte;
        for (int32_t i = 0; i < FCount; ++i) {
            if (!texte.isEmpty())
                texte += ASeparateur;
            texte += FItems.at(i);
        }
        return texte;
    }
    QString JoindreAvecVirgules() const
        requires std::same_as<T, QString>
    {
        return Joindre(QStringLiteral(", "));
    }

private:
    int32_t PositionInsertion(int32_t APos) const {
        const int32_t p = this->Ajuster(APos);
        if (p < 0 || p > FCount)
            ErreurVerificationEtendue();
        return p;
    }
    // Puts the first ANombre elements of ASource before APos.
    void InsererTableau(int32_t APos, TTableau ASource, int32_t ANombre) {
        // ASource holds its storage: it may be this list's own.
        if (ANombre == 0)
            return;
        this->Reserver(ANombre);
        T* d = FItems.data();
        std::move_backward(d + APos, d + FCount, d + FCount + ANombre);
        std::copy(ASource.constData(), ASource.constData() + ANombre, d + APos);
        FCount += ANombre;
    }
    bool MemesElements(const T* AElements, qsizetype ANombre) const {
        if (ANombre != FCount)
            return false;
        const T* d = FItems.constData();
        for (int32_t i = 0; i < FCount; ++i)
            if (!Traits::Egal(d[i], AElements[i]))
                return false;
        return true;
    }

    // Quicksort on positions L..R: AComparer(i, j) compares the elements at positions i and j,
    // AEchanger(i, j) swaps them. The pivot is followed through the swaps.
    template <class Comparer, class Echanger>
    static void TriRapide(int32_t L, int32_t R, const Comparer& AComparer, const Echanger& AEchanger) {
        int32_t i;
        do {
            i = L;
            int32_t j = R;
            int32_t p = int32_t((uint32_t(L) + uint32_t(R)) >> 1);
            do {
                // The bounds only guard against a comparison that is not an order.
                while (i < R && AComparer(i, p) < 0)
                    ++i;
                while (j > L && AComparer(j, p) > 0)
                    --j;
                if (i <= j) {
                    if (i != j)
                        AEchanger(i, j);
                    if (p == i)
                        p = j;
                    else if (p == j)
                        p = i;
                    ++i;
                    --j;
                }
            } while (i <= j);
            if (L < j)
                TriRapide(L, j, AComparer, AEchanger);
            L = i;
        } while (i < R);
    }
};

using TypeListeCardinal = TypeListe<uint32_t>;
using TypeListeInteger = TypeListe<int32_t>;
using TypeListeString = TypeListe<QString>;
using TypeListeObjet = TypeListe<TObject*, TTraitsEgalite<TObject*>>;
using TypeListeCardinalDomaine = TypeListe<TypeCardinalDomaine, TTraitsEgalite<TypeCardinalDomaine>>;

} // namespace zv
