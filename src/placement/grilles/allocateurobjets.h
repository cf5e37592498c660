#pragma once
// TAllocateurObjets<T>: the typed face of a raw-object allocator, for the engine's per-evaluation
// objects: handed out one by one, destroyed and given back all at once by Clear.

#include "foundation/memory/allocateurrawobjects.h"

#include <cstdint>

namespace zv {

template <class T>
class TAllocateurObjets : public TAllocateurRawObjects {
public:
    explicit TAllocateurObjets(int32_t ATailleBloc)
        : TAllocateurRawObjects(DescriptionClasse<T>, ATailleBloc, false) {}
    T* Nouveau() { return static_cast<T*>(AllouerObjet()); }
    // Destroys AObjet and gives its element back; none does nothing.
    void Rendre(T* AObjet) {
        if (AObjet)
            DetruireObjet(AObjet);
    }
    // The blocks obtained so far.
    int32_t NbBlocs() const noexcept {
        int32_t n = 0;
        for (const TypeBlocMemoire* b = DernierBloc(); b; b = b->BlocPrecedent)
            ++n;
        return n;
    }
};

} // namespace zv
