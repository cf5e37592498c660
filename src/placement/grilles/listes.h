#pragma once
// Small lists of the engine: numbers with week domains, sets of object references kept in address
// order, and lists of class references with value semantics.

#include "foundation/domains/domaine.h"
#include "foundation/errors/exception.h"

#include <QString>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <cstdint>
#include <vector>

namespace zv {

struct TypeNumeroEtDomaine {
    uint32_t Numero = 0;
    TypeDomaine Domaine;
    int32_t NbOccurrences = 0;
    friend bool operator==(const TypeNumeroEtDomaine&, const TypeNumeroEtDomaine&) = default;
};
using TypeNumerosEtDomaines = std::vector<TypeNumeroEtDomaine>;

// Grows by 10 entries up to 30 and by 100 beyond.
struct TypeListeNumerosEtDomaines {
    TypeNumerosEtDomaines FItems; // its size is the capacity
    int32_t FNbItems = 0;

    void Clear() {
        FItems.clear();
        FItems.shrink_to_fit();
        FNbItems = 0;
    }
    void Ajouter(uint32_t ANumero, const TypeDomaine& ADomaine, int32_t ANbOccurrences) {
        if (FNbItems >= int32_t(FItems.size()))
            FItems.resize(FItems.size() + (FNbItems <= 29 ? 10 : 100));
        FItems[size_t(FNbItems++)] = {ANumero, ADomaine, ANbOccurrences};
    }
    int32_t Capacite() const noexcept { return int32_t(FItems.size()); }
    int32_t Count() const noexcept { return FNbItems; }
    // Trims the capacity to the count.
    const TypeNumerosEtDomaines& Items() {
        FItems.resize(size_t(FNbItems));
        return FItems;
    }
};

namespace detail {
// Capacity growth of the reference lists: to 8 while at most 7, then by half the count.
inline void GrandirListe(size_t& ACapacite, int32_t ACount) {
    ACapacite = ACapacite <= 7 ? 8 : ACapacite + size_t(ACount / 2);
}
[[noreturn]] inline void ErreurRang() { throw ERangeError(QStringLiteral("Erreur de vérification d'étendue")); }
} // namespace detail

// A set of object references without duplicates, kept in ascending address order.
template <class T>
class TypeEnsembleObjet {
public:
    int32_t Count() const noexcept { return FCount; }
    // Halving search: True and the position when found, else False and where it would go.
    bool Dichotomy(const T* AObjet, int32_t& APos) const noexcept {
        const auto debut = FItems.begin(), fin = FItems.begin() + FCount;
        const auto it = std::lower_bound(debut, fin, AObjet, std::less<const T*>());
        APos = int32_t(it - debut);
        return it != fin && *it == AObjet;
    }
    bool FindPos(const T* AObjet, int32_t& APos) const noexcept { return Dichotomy(AObjet, APos); }
    bool Contains(const T* AObjet) const noexcept {
        int32_t pos;
        return Dichotomy(AObjet, pos);
    }
    bool Add(T* AObjet) {
        int32_t pos;
        if (Dichotomy(AObjet, pos))
            return false;
        if (size_t(FCount) >= FItems.size()) {
            size_t capacite = FItems.size();
            detail::GrandirListe(capacite, FCount);
            FItems.resize(capacite);
        }
        std::move_backward(FItems.begin() + pos, FItems.begin() + FCount, FItems.begin() + FCount + 1);
        FItems[size_t(pos)] = AObjet;
        ++FCount;
        return true;
    }
    // The union; answers the number of references added.
    int32_t Add(const TypeEnsembleObjet& AEnsemble) {
        std::vector<T*> fusion;
        fusion.reserve(size_t(FCount + AEnsemble.FCount));
        std::set_union(FItems.begin(), FItems.begin() + FCount, AEnsemble.FItems.begin(),
                       AEnsemble.FItems.begin() + AEnsemble.FCount, std::back_inserter(fusion), std::less<const T*>());
        const int32_t ajoutes = int32_t(fusion.size()) - FCount;
        FCount = int32_t(fusion.size());
        FItems = std::move(fusion);
        return ajoutes;
    }
    void AddNotSorted(std::initializer_list<T*> AObjets) {
        for (T* o : AObjets)
            Add(o);
    }
    bool Remove(const T* AObjet) {
        int32_t pos;
        if (!Dichotomy(AObjet, pos))
            return false;
        Delete(pos);
        return true;
    }
    void Delete(int32_t ARang) {
        if (ARang < 0 || ARang >= FCount)
            detail::ErreurRang();
        std::move(FItems.begin() + ARang + 1, FItems.begin() + FCount, FItems.begin() + ARang);
        --FCount;
    }
    // A negative rank counts from the end.
    T* operator[](int32_t ARang) const {
        if (ARang < 0)
            ARang += FCount;
        if (ARang < 0 || ARang >= FCount)
            detail::ErreurRang();
        return FItems[size_t(ARang)];
    }
    std::vector<T*> Items() const { return {FItems.begin(), FItems.begin() + FCount}; }
    const std::vector<T*>& _ItemsByRef() const noexcept { return FItems; }
    auto begin() const noexcept { return FItems.begin(); }
    auto end() const noexcept { return FItems.begin() + FCount; }
    auto rbegin() const noexcept { return std::make_reverse_iterator(end()); }
    auto rend() const noexcept { return std::make_reverse_iterator(begin()); }
    void Clear() {
        FItems.clear();
        FCount = 0;
    }
    // Clears the set, destroying with ALiberer every object it referenced.
    template <class F>
    void ClearEtLiberer(F&& ALiberer) {
        for (int32_t i = 0; i < FCount; ++i)
            ALiberer(FItems[size_t(i)]);
        Clear();
    }

private:
    int32_t FCount = 0;
    std::vector<T*> FItems;
};

// An unsorted list of class references (C is the reference type); a copy is independent.
template <class C>
class TypeListeClasse {
public:
    int32_t Count() const noexcept { return FCount; }
    int32_t Append(C AClasse) {
        if (size_t(FCount) >= FItems.size()) {
            size_t capacite = FItems.size();
            detail::GrandirListe(capacite, FCount);
            FItems.resize(capacite);
        }
        FItems[size_t(FCount)] = AClasse;
        return FCount++;
    }
    void Append(std::initializer_list<C> AClasses) {
        for (C c : AClasses)
            Append(c);
    }
    void Assign(std::initializer_list<C> AClasses) {
        FCount = 0;
        Append(AClasses);
    }
    // Removes and answers the entry; a negative rank counts from the end.
    C Delete(int32_t ARang) {
        if (ARang < 0)
            ARang += FCount;
        if (ARang < 0 || ARang >= FCount)
            detail::ErreurRang();
        const C c = FItems[size_t(ARang)];
        std::move(FItems.begin() + ARang + 1, FItems.begin() + FCount, FItems.begin() + ARang);
        --FCount;
        return c;
    }
    // The first rank from ADebut (negative: from the end) holding AClasse; ~Count when absent.
    int32_t IndexOf(C AClasse, int32_t ADebut = 0) const noexcept {
        if (ADebut < 0)
            ADebut = std::max(0, ADebut + FCount);
        for (int32_t i = ADebut; i < FCount; ++i)
            if (FItems[size_t(i)] == AClasse)
                return i;
        return ~FCount;
    }
    // The last rank before AApresFin (0: the end) holding AClasse; ~Count when absent.
    int32_t LastIndexOf(C AClasse, int32_t AApresFin = 0) const noexcept {
        if (AApresFin <= 0)
            AApresFin += FCount;
        for (int32_t i = std::min(AApresFin, FCount) - 1; i >= 0; --i)
            if (FItems[size_t(i)] == AClasse)
                return i;
        return ~FCount;
    }
    // Removes the first (or last) occurrence and answers its rank; negative when absent.
    int32_t RemoveOnce(C AClasse, bool AFromEnd = false) {
        const int32_t rang = AFromEnd ? LastIndexOf(AClasse) : IndexOf(AClasse);
        if (rang >= 0)
            Delete(rang);
        return rang;
    }
    C operator[](int32_t ARang) const {
        if (ARang < 0 || ARang >= FCount)
            detail::ErreurRang();
        return FItems[size_t(ARang)];
    }
    std::vector<C> Items() const { return {FItems.begin(), FItems.begin() + FCount}; }

private:
    int32_t FCount = 0;
    std::vector<C> FItems;
};

} // namespace zv
