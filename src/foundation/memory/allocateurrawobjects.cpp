#include "foundation/memory/allocateurrawobjects.h"

#include <cstring>

namespace zv {

TAllocateurRawObjects::TAllocateurRawObjects(const TDescriptionClasse& AClasse, int32_t ATailleBlocInitial,
                                             bool ADestructeurNecessaire)
    : TAllocateurParBloc(static_cast<int32_t>(AClasse.FTaille), ATailleBlocInitial, AClasse.FAlignement),
      FClass(&AClasse), FDestructeurNecessaire(ADestructeurNecessaire), FCleanupNecessaire(AClasse.FFinaliser != nullptr) {
    if (FDestructeurNecessaire || FCleanupNecessaire)
        FOffsetOwner = AjouterTaille(sizeof(void*));
}

TAllocateurRawObjects::~TAllocateurRawObjects() {
    TAllocateurRawObjects::Clear();
}

void TAllocateurRawObjects::Clear() {
    if (NbElemsAlloues() > 0 && FOffsetOwner > 0)
        DetruireTousLesObjets();
    TAllocateurParBloc::Clear();
}

void* TAllocateurRawObjects::AllouerObjet() {
    void* element = Allouer();
    try {
        FClass->FInitialiser(element);
    } catch (...) {
        Liberer(element);
        throw;
    }
    return element;
}

bool TAllocateurRawObjects::EstVivant(const void* AElement) const {
    const TAllocateurParBloc* proprietaire;
    std::memcpy(&proprietaire, static_cast<const char*>(AElement) + FOffsetOwner, sizeof(proprietaire));
    return proprietaire == this;
}

void TAllocateurRawObjects::Detruire(void* AObjet) {
    if (FClass->FFinaliser)
        FClass->FFinaliser(AObjet);
    // The destructor may have given the element back itself.
    if (EstVivant(AObjet))
        Liberer(AObjet);
}

void TAllocateurRawObjects::DetruireObjet(void* AObjet) {
    if (!AObjet)
        return;
    if (FOffsetOwner > 0)
        Detruire(AObjet);
    else
        Liberer(AObjet);
}

void TAllocateurRawObjects::DetruireTousLesObjets() {
    if (FOffsetOwner <= 0)
        return;
    const TypeBlocMemoire* dernier = DernierBloc();
    for (const TypeBlocMemoire* bloc = dernier; bloc; bloc = bloc->BlocPrecedent) {
        // Of the last block, only the elements already handed out.
        const int32_t nombre = bloc == dernier ? bloc->NbElems - NbElemsAvantNouvelleAlloc() : bloc->NbElems;
        char* element = static_cast<char*>(bloc->Adresse);
        for (int32_t i = 0; i < nombre; ++i, element += TailleBloc())
            if (EstVivant(element))
                Detruire(element);
    }
}

} // namespace zv
