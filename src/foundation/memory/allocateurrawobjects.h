#pragma once
// TAllocateurRawObjects: instances of one class placed in the elements of a block allocator, so
// that many objects of that class (the records of a table) cost no allocation each and never move.
// Objects are value-initialised in place by AllouerObjet and destroyed by DetruireObjet, one by one,
// or all at once by Clear and the destructor.
//
// When instances need destroying (a destructor with effects, or fields to finalise), every element
// carries an owner slot that holds the allocator while the object is live: Clear finds the live
// objects through it. A destructor may give its own element back (Liberer); the allocator then does
// not release it a second time.

#include "foundation/memory/allocateurparbloc.h"

#include <cstdint>
#include <new>
#include <type_traits>

namespace zv {

// What the allocator knows of the class of its instances: the C++ stand-in for a class reference.
struct TDescriptionClasse {
    uint32_t FTaille;
    uint32_t FAlignement;
    void (*FInitialiser)(void* AElement); // value-initialises an instance at AElement
    void (*FFinaliser)(void* AObjet);     // runs the destructor; none when it does nothing
};

namespace detail {
template <class T>
void InitialiserInstance(void* AElement) {
    ::new (AElement) T();
}
template <class T>
void FinaliserInstance(void* AObjet) {
    static_cast<T*>(AObjet)->~T();
}
} // namespace detail

template <class T>
inline constexpr TDescriptionClasse DescriptionClasse = {
    sizeof(T), alignof(T), &detail::InitialiserInstance<T>,
    std::is_trivially_destructible_v<T> ? nullptr : &detail::FinaliserInstance<T>};

class TAllocateurRawObjects : public TAllocateurParBloc {
    ZV_CLASSE(TAllocateurRawObjects, TAllocateurParBloc)
public:
    // Instances of AClasse, the first block holding ATailleBlocInitial of them. With
    // ADestructeurNecessaire, instances are destroyed even when their class has nothing to finalise.
    TAllocateurRawObjects(const TDescriptionClasse& AClasse, int32_t ATailleBlocInitial, bool ADestructeurNecessaire);
    ~TAllocateurRawObjects() override;

    // Destroys the live objects (when they need it), then gives every block back.
    void Clear() override;
    // Destroys the object (when it needs it) and gives its element back.
    virtual void DetruireObjet(void* AObjet);
    // A value-initialised instance in a new element.
    virtual void* AllouerObjet();
    // Destroys every live object; needs the owner slot.
    void DetruireTousLesObjets();

    const TDescriptionClasse& ClasseObjets() const noexcept { return *FClass; }
    bool DestructeurNecessaire() const noexcept { return FDestructeurNecessaire; }
    bool CleanupNecessaire() const noexcept { return FCleanupNecessaire; }

private:
    bool EstVivant(const void* AElement) const;
    void Detruire(void* AObjet);

    const TDescriptionClasse* FClass;
    bool FDestructeurNecessaire;
    bool FCleanupNecessaire;
};

} // namespace zv
