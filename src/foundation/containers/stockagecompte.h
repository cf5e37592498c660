#pragma once
// The storage of the sorted sets and lists: a count of elements in use and a Qt list whose length
// is the capacity (slots at and beyond the count hold the zero value T()). Records are values:
// copies share the list until one of them writes into it, and every write goes through a
// non-const access of the list, which detaches it first.

#include <QtCore/QList>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace zv {

// Raises ERangeError with the platform's range-check message.
[[noreturn]] void ErreurVerificationEtendue();

// Capacity after growing a full storage of ACount elements: 8, then half as much again
// (8, 12, 18, 27, 40, 60 ...).
constexpr int32_t CapaciteSuivante(int32_t ACount) {
    return ACount < 8 ? 8 : ACount + ACount / 2;
}
// The capacity that growing one element at a time from ACapacite reaches to hold ANombre.
constexpr int32_t CapacitePour(int32_t ACapacite, int32_t ANombre) {
    while (ACapacite < ANombre)
        ACapacite = CapaciteSuivante(ACapacite);
    return ACapacite;
}

// Work that a container derived from the storage keeps beside it (the sorted sets' additions that
// wait to be placed); the storage owns it.
struct TAttenteStockage {
    virtual ~TAttenteStockage() = default;
};

template <class T>
class TStockageCompte {
public:
    using TElement = T;
    using TTableau = QList<T>;

    TStockageCompte() = default;
    // A copy shares the storage and none of the work kept beside it (the derived container settles
    // that work before copying).
    TStockageCompte(const TStockageCompte& AAutre) : FCount(AAutre.FCount), FItems(AAutre.FItems) {}
    TStockageCompte(TStockageCompte&& AAutre) noexcept
        : FCount(std::exchange(AAutre.FCount, 0)), FItems(std::move(AAutre.FItems)),
          FAttente(std::exchange(AAutre.FAttente, nullptr)) {}
    TStockageCompte& operator=(const TStockageCompte& AAutre) {
        if (this != &AAutre) {
            FCount = AAutre.FCount;
            FItems = AAutre.FItems;
            delete std::exchange(FAttente, nullptr);
        }
        return *this;
    }
    TStockageCompte& operator=(TStockageCompte&& AAutre) noexcept {
        if (this != &AAutre) {
            FCount = std::exchange(AAutre.FCount, 0);
            FItems = std::move(AAutre.FItems);
            delete std::exchange(FAttente, std::exchange(AAutre.FAttente, nullptr));
        }
        return *this;
    }
    ~TStockageCompte() { delete FAttente; }

    // End of a range-for.
    struct TFin {};

    // Forward iteration over the elements there were when it was made; it keeps the storage alive.
    // MoveNext does not advance: reading Current does, so a loop reads Current once per step.
    class TIterateurFwd {
    public:
        TIterateurFwd(const TTableau& AItems, int32_t ALimIndex) : FItems(AItems), FLimIndex(ALimIndex) {}
        bool MoveNext() const { return FIndexCourant < FLimIndex; }
        // Raises ERangeError when read past the last element.
        T Current() {
            const T& valeur = Lire();
            ++FIndexCourant;
            return valeur;
        }

        // Range-for: reads without advancing, then advances.
        const T& operator*() const { return Lire(); }
        TIterateurFwd& operator++() {
            ++FIndexCourant;
            return *this;
        }
        bool operator==(TFin) const { return !MoveNext(); }

    private:
        const T& Lire() const {
            if (FIndexCourant >= FLimIndex)
                ErreurVerificationEtendue();
            return FItems.at(FIndexCourant);
        }

        TTableau FItems;
        int32_t FLimIndex;
        int32_t FIndexCourant = 0;
    };

    // Backward iteration; MoveNext steps back and answers false once the first element was passed.
    class TIterateurRev {
    public:
        TIterateurRev(const TTableau& AItems, int32_t ACount) : FItems(AItems), FIndexCourant(ACount) {}
        bool MoveNext() {
            if (FIndexCourant <= 0)
                return false;
            --FIndexCourant;
            return true;
        }
        const T& Current() const { return FItems.at(FIndexCourant); }
        TIterateurRev GetEnumerator() const { return *this; }

        class TParcours {
        public:
            explicit TParcours(const TIterateurRev& AIterateur) : FIterateur(AIterateur) { FValide = FIterateur.MoveNext(); }
            const T& operator*() const { return FIterateur.Current(); }
            TParcours& operator++() {
                FValide = FIterateur.MoveNext();
                return *this;
            }
            bool operator==(TFin) const { return !FValide; }

        private:
            TIterateurRev FIterateur;
            bool FValide;
        };
        TParcours begin() const { return TParcours(*this); }
        TFin end() const { return {}; }

    private:
        TTableau FItems;
        int32_t FIndexCourant;
    };

    int32_t Count() const { return FCount; }
    int32_t Capacite() const { return int32_t(FItems.size()); }

    // Count 0, capacity kept.
    void Clear() {
        if (FItems.isDetached())
            std::fill(FItems.begin(), FItems.begin() + FCount, T());
        else
            FItems = TTableau(FItems.size());
        FCount = 0;
    }

    // A new array of exactly the elements.
    TTableau Items() const { return FCount == FItems.size() ? FItems : FItems.first(FCount); }
    // Trims the capacity to the count and answers the storage itself, shared.
    TTableau _ItemsByRef() {
        if (FItems.size() != FCount)
            FItems.resize(FCount);
        return FItems;
    }

    TIterateurFwd GetEnumerator() const { return TIterateurFwd(FItems, FCount); }
    TIterateurFwd begin() const { return GetEnumerator(); }
    TFin end() const { return {}; }

    // The element at N, negative counting from the end; ERangeError outside.
    const T& GetValAvecControle(int32_t N) const { return FItems.at(PositionVerifiee(N)); }

    // Removes and answers the element at APos (negative counts from the end).
    T Delete(int32_t APos) {
        const int32_t p = PositionVerifiee(APos);
        T* d = FItems.data();
        T valeur = std::move(d[p]);
        std::move(d + p + 1, d + FCount, d + p);
        d[FCount - 1] = T();
        --FCount;
        return valeur;
    }

protected:
    int32_t Ajuster(int32_t APos) const { return APos < 0 ? FCount + APos : APos; }
    // A position of an element, adjusted; ERangeError outside the elements.
    int32_t PositionVerifiee(int32_t APos) const {
        const int32_t p = Ajuster(APos);
        if (p < 0 || p >= FCount)
            ErreurVerificationEtendue();
        return p;
    }

    // Makes room for ANombre more elements, growing by the growth rule.
    void Reserver(int32_t ANombre) {
        const int32_t capacite = CapacitePour(Capacite(), FCount + ANombre);
        if (capacite != Capacite())
            FItems.resize(capacite);
    }
    // Puts X before position APos (0 .. FCount).
    void Inserer(int32_t APos, const T& X) {
        T copie(X); // X may live in the storage
        Reserver(1);
        T* d = FItems.data();
        std::move_backward(d + APos, d + FCount, d + FCount + 1);
        d[APos] = std::move(copie);
        ++FCount;
    }
    void AjouterALaFin(const T& X) {
        if (FCount == Capacite()) {
            T copie(X);
            FItems.resize(CapaciteSuivante(FCount));
            FItems[FCount++] = std::move(copie);
        } else {
            FItems[FCount++] = X;
        }
    }
    // Clears the slots of AItems from ACount on (zero values).
    static void EffacerApres(TTableau& AItems, qsizetype ACount) {
        if (ACount < AItems.size())
            std::fill(AItems.begin() + ACount, AItems.end(), T());
    }

    int32_t FCount = 0;
    TTableau FItems;
    // A raw pointer keeps the storage a standard-layout type, which records holding sets need.
    mutable TAttenteStockage* FAttente = nullptr;
};

} // namespace zv
