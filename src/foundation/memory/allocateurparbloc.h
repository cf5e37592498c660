#pragma once
// TAllocateurParBloc: fixed-size elements carved from blocks, so that many small items cost neither
// one allocation each nor fragmentation. Blocks are never moved: an element keeps its address until
// it is released. Released elements go to a free list and are handed out again first (the most
// recently released first). Every block goes back to the memory manager at Clear and destruction.
//
// Elements are aligned on the alignment given at construction (by default that of any fundamental
// type) and their size is rounded up to it. Contents are never cleared. An allocator belongs to one
// owner and is used on one thread.
//
// The destructor calls this class's Clear; a derived class whose Clear does more calls it from its
// own destructor.

#include "foundation/core/classe.h"

#include <cstddef>
#include <cstdint>

namespace zv {

// Header at the start of every block, followed by NbElems elements.
struct TypeBlocMemoire {
    void* Adresse;                       // the first element
    int32_t NbElems;
    TypeBlocMemoire* BlocPrecedent;      // the block obtained before this one, or none
};
using TypePtrBlocMemoire = TypeBlocMemoire*;

class TAllocateurParBloc : public TObject {
    ZV_CLASSE(TAllocateurParBloc, TObject)
public:
    // Elements of ATailleBloc bytes, the first block holding ANbElementsPremierBloc of them (at
    // least one). AAlignement is rounded up to a power of two no smaller than a pointer's.
    TAllocateurParBloc(int32_t ATailleBloc, int32_t ANbElementsPremierBloc,
                       size_t AAlignement = alignof(std::max_align_t));
    ~TAllocateurParBloc() override;
    TAllocateurParBloc(const TAllocateurParBloc&) = delete;
    TAllocateurParBloc& operator=(const TAllocateurParBloc&) = delete;

    // Enlarges every element by ATaille bytes and answers the former element size, where the added
    // bytes start (aligned). Raises EListError once a block has been obtained.
    int32_t AjouterTaille(int32_t ATaille);
    // An element, its contents as they were.
    void* Allouer();
    // Gives AElement back to the free list; none does nothing.
    void Liberer(void* AElement);
    // Gives every block back; the next block has the size of the first one ever obtained.
    virtual void Clear();

    // The size in bytes of one element, alignment included.
    int32_t TailleBloc() const noexcept { return FTailleBloc; }
    size_t Alignement() const noexcept { return FAlignement; }
    // Elements handed out and not released.
    int32_t NbElemsAlloues() const noexcept { return FNbElemsAlloues; }
    int32_t NbElementsProchaineAlloc() const noexcept { return FNbElementsProchaineAlloc; }
    // The block obtained last; the others follow through BlocPrecedent.
    const TypeBlocMemoire* DernierBloc() const noexcept { return FDernierBloc; }

protected:
    // Elements of the last block never handed out yet.
    int32_t NbElemsAvantNouvelleAlloc() const noexcept { return FNbElemsAvantNouvelleAlloc; }

    // When positive, the position in each element of a pointer-sized slot holding this allocator
    // while the element is live and none once it is released. Set by derived classes, with
    // AjouterTaille, before the first allocation.
    int32_t FOffsetOwner = 0;

private:
    void NouveauBloc();

    TypePtrBlocMemoire FDernierBloc = nullptr;
    int32_t FNbElemsAlloues = 0;
    int32_t FTailleBloc;
    int32_t FNbElementsProchaineAlloc;
    int32_t FNbElemsAvantNouvelleAlloc = 0;
    void* FAddrRecyclage = nullptr;      // head of the free list, chained through each element's first bytes
    void* FAddrElementLibre = nullptr;   // next never-used element of the last block
    size_t FAlignement;
    size_t FTailleEntete;                // the header, rounded up to the alignment
};

} // namespace zv
