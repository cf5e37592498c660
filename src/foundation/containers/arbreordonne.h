#pragma once
// TArbreOrdonne<T>: a sequence of trivially copyable entries kept in a B+-tree whose inner nodes
// keep the entry count of each subtree (an order-statistic tree). Insertion, deletion, replacement
// and move at a rank cost O(log n) and shift at most one leaf; the entry at a rank is a few node
// visits (a walk from rank to rank reads the same leaf again without descending); the searches give
// the number of leading entries that satisfy a predicate, so the tree keeps whatever order its
// caller gives and a search assumes the entries sorted for its predicate. Leaves hold 64 to 128
// entries and are linked, so walks follow them. Ranks are 0-based.
//
// The untyped base does all the work on entries of a fixed size, copied as bytes; the template only
// adds the types, so each instance costs a few inline functions.

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace zv {

class TArbreOrdonneBase {
public:
    // ATaille: bytes per entry, at most 64; entries are aligned on 8 bytes at most.
    explicit TArbreOrdonneBase(int32_t ATaille);
    ~TArbreOrdonneBase();
    TArbreOrdonneBase(const TArbreOrdonneBase&) = delete;
    TArbreOrdonneBase& operator=(const TArbreOrdonneBase&) = delete;
    TArbreOrdonneBase(TArbreOrdonneBase&& AAutre) noexcept;
    TArbreOrdonneBase& operator=(TArbreOrdonneBase&& AAutre) noexcept;
    void Echanger(TArbreOrdonneBase& AAutre) noexcept;

    int32_t Count() const noexcept { return FNombre; }
    bool EstVide() const noexcept { return FNombre == 0; }
    void Vider() noexcept;
    // Entries per leaf at most.
    int32_t CapaciteFeuille() const noexcept { return FCapaciteFeuille; }

    // The consistency of the structure (counts, first entries, links, fill); for tests.
    bool Coherent() const;

protected:
    using TPredicat = bool (*)(void* AContexte, const void* AElement);
    using TPredicatRang = bool (*)(void* AContexte, const void* AElement, int32_t ARang);
    // Returns false to stop.
    using TVisiteur = bool (*)(void* AContexte, const void* AElement);

    const void* ElementBrut(int32_t ARang) const;
    void InsererBrut(int32_t ARang, const void* AElement);
    void SupprimerBrut(int32_t ARang, void* AAncien);
    void RemplacerBrut(int32_t ARang, const void* AElement);
    // The entry at ADe ends at rank AVers.
    void DeplacerBrut(int32_t ADe, int32_t AVers);
    // Replaces the content by ANombre contiguous entries, in O(n).
    void ConstruireBrut(const void* AElements, int32_t ANombre);
    // The number of leading entries for which APredicat holds.
    int32_t PremierNonBrut(TPredicat APredicat, void* AContexte) const;
    // The same inlined, AEstAvant(const void* AElement) called directly.
    template <class F>
    int32_t PremierNonEnLigne(F& AEstAvant) const;
    int32_t PremierNonRangBrut(TPredicatRang APredicat, void* AContexte) const;
    void ParcourirBrut(int32_t ADebut, TVisiteur AVisiteur, void* AContexte) const;

private:
    // A node: its entry count (leaf) or child count (inner). A leaf's entries follow its header; an
    // inner node holds its children, their running entry counts (entry k: the entries of children 0
    // to k, so a rank finds its child by binary search), then the first entry of each child's
    // subtree (the separators: the first one is the node's own first entry).
    struct TNoeud {
        int32_t Nombre;
        bool Feuille;
        bool EnfantsFeuilles; // inner: its children are leaves
    };
    struct TFeuille : TNoeud {
        TFeuille* Suivante;
        TFeuille* Precedente;
    };
    static constexpr size_t cTeteInterne = 8;
    // Where an inner node's counts and separators start.
    size_t DebutComptes() const noexcept { return cTeteInterne + 8 * size_t(FCapaciteInterne); }
    size_t DebutSeparateurs() const noexcept { return (cTeteInterne + 12 * size_t(FCapaciteInterne) + 7) & ~size_t(7); }

    struct TInterne;
    struct TScission;

    TFeuille* NouvelleFeuille() const;
    TInterne* NouvelInterne() const;
    void LibererNoeud(TNoeud* ANoeud) const noexcept;
    unsigned char* Elements(TFeuille* AFeuille) const noexcept;
    const unsigned char* Elements(const TFeuille* AFeuille) const noexcept;
    unsigned char* Separateurs(TInterne* AInterne) const noexcept;
    const unsigned char* Separateurs(const TInterne* AInterne) const noexcept;
    const void* PremierDe(const TNoeud* ANoeud) const noexcept;

    bool InsererDans(TNoeud* ANoeud, int32_t ARang, const void* AElement, TScission& AScission);
    // Makes room in the full leaf AEnfant of AParent by moving entries to a sibling that has some;
    // false when neither has, or when ARang appends to the last leaf.
    bool PartagerFeuille(TInterne* AParent, int32_t AEnfant, int32_t ARang);
    // Answers whether the first entry of the subtree changed; AMoinsRempli when it fell under its
    // minimum fill.
    bool SupprimerDans(TNoeud* ANoeud, int32_t ARang, void* AAncien, bool& AMoinsRempli);
    void Reequilibrer(TInterne* AParent, int32_t AEnfant);
    bool RemplacerDans(TNoeud* ANoeud, int32_t ARang, const void* AElement);
    void InsererEnfant(TInterne* AInterne, int32_t APosition, TNoeud* AEnfant, int32_t ACompte) const;
    bool CoherentDans(const TNoeud* ANoeud, int32_t AProfondeur, int32_t& AProfondeurFeuilles, int32_t& ACompte,
                      const TFeuille*& APrecedente) const;

    int32_t FTaille;
    int32_t FCapaciteFeuille;
    int32_t FCapaciteInterne;
    int32_t FNombre = 0;
    TNoeud* FRacine = nullptr;
    // The leaf last read by rank, the rank of its first entry and its entry count; none after a
    // change.
    mutable const TFeuille* FDoigt = nullptr;
    mutable int32_t FRangDoigt = 0;
    mutable int32_t FNombreDoigt = 0;
};

template <class T>
class TArbreOrdonne : public TArbreOrdonneBase {
    static_assert(std::is_trivially_copyable_v<T> && alignof(T) <= 8 && sizeof(T) <= 64);

public:
    TArbreOrdonne() : TArbreOrdonneBase(int32_t(sizeof(T))) {}

    const T& operator[](int32_t ARang) const { return *static_cast<const T*>(ElementBrut(ARang)); }
    void Inserer(int32_t ARang, const T& AElement) { InsererBrut(ARang, &AElement); }
    void Ajouter(const T& AElement) { InsererBrut(Count(), &AElement); }
    T Supprimer(int32_t ARang) {
        T ancien;
        SupprimerBrut(ARang, &ancien);
        return ancien;
    }
    void Remplacer(int32_t ARang, const T& AElement) { RemplacerBrut(ARang, &AElement); }
    void Deplacer(int32_t ADe, int32_t AVers) { DeplacerBrut(ADe, AVers); }
    void Construire(const T* AElements, int32_t ANombre) { ConstruireBrut(AElements, ANombre); }
    void Construire(const std::vector<T>& AElements) { ConstruireBrut(AElements.data(), int32_t(AElements.size())); }

    // The number of leading entries e for which AEstAvant(e) holds: with e < x, the rank of the
    // first entry not below x (lower bound); with !(x < e), the upper bound.
    template <class F>
    int32_t Premier(F&& AEstAvant) const {
        return PremierNonBrut(
            [](void* c, const void* e) { return bool((*static_cast<std::remove_reference_t<F>*>(c))(*static_cast<const T*>(e))); },
            const_cast<void*>(static_cast<const void*>(&AEstAvant)));
    }
    // The same with the rank of the entry given: AEstAvant(e, rang).
    template <class F>
    int32_t PremierAvecRang(F&& AEstAvant) const {
        return PremierNonRangBrut(
            [](void* c, const void* e, int32_t r) {
                return bool((*static_cast<std::remove_reference_t<F>*>(c))(*static_cast<const T*>(e), r));
            },
            const_cast<void*>(static_cast<const void*>(&AEstAvant)));
    }
    // Calls AVisiteur(e) on the entries from ADebut, in order, along the leaves, while it answers true.
    template <class F>
    void Parcourir(int32_t ADebut, F&& AVisiteur) const {
        ParcourirBrut(
            ADebut,
            [](void* c, const void* e) { return bool((*static_cast<std::remove_reference_t<F>*>(c))(*static_cast<const T*>(e))); },
            const_cast<void*>(static_cast<const void*>(&AVisiteur)));
    }
    // Premier inlined: for searches on a hot path.
    template <class F>
    int32_t PremierEnLigne(F&& AEstAvant) const {
        auto predicat = [&AEstAvant](const void* e) { return bool(AEstAvant(*static_cast<const T*>(e))); };
        return PremierNonEnLigne(predicat);
    }
    std::vector<T> Elements() const {
        std::vector<T> elements;
        elements.reserve(size_t(Count()));
        Parcourir(0, [&elements](const T& e) {
            elements.push_back(e);
            return true;
        });
        return elements;
    }
};

template <class F>
int32_t TArbreOrdonneBase::PremierNonEnLigne(F& AEstAvant) const {
    if (!FRacine)
        return 0;
    const size_t t = size_t(FTaille);
    const TNoeud* noeud = FRacine;
    int32_t base = 0;
    while (!noeud->Feuille) {
        const auto* octets = reinterpret_cast<const unsigned char*>(noeud);
        const unsigned char* separateurs = octets + DebutSeparateurs();
        int32_t bas = 1, haut = noeud->Nombre;
        while (bas < haut) {
            const int32_t milieu = bas + (haut - bas) / 2;
            if (AEstAvant(static_cast<const void*>(separateurs + t * size_t(milieu))))
                bas = milieu + 1;
            else
                haut = milieu;
        }
        if (bas >= 2)
            base += reinterpret_cast<const int32_t*>(octets + DebutComptes())[bas - 2];
        noeud = reinterpret_cast<const TNoeud* const*>(octets + cTeteInterne)[bas - 1];
    }
    const auto* feuille = static_cast<const TFeuille*>(noeud);
    // The entries around the answer are read next, most often.
    FDoigt = feuille;
    FRangDoigt = base;
    FNombreDoigt = feuille->Nombre;
    const unsigned char* elements = reinterpret_cast<const unsigned char*>(feuille) + sizeof(TFeuille);
    int32_t bas = 0, haut = feuille->Nombre;
    while (bas < haut) {
        const int32_t milieu = bas + (haut - bas) / 2;
        if (AEstAvant(static_cast<const void*>(elements + t * size_t(milieu))))
            bas = milieu + 1;
        else
            haut = milieu;
    }
    return base + bas;
}

} // namespace zv
