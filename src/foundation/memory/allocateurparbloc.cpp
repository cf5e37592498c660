#include "foundation/memory/allocateurparbloc.h"

#include "foundation/errors/exception.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

namespace zv {

namespace {

size_t Arrondir(size_t ATaille, size_t AAlignement) {
    return (ATaille + AAlignement - 1) & ~(AAlignement - 1);
}

} // namespace

TAllocateurParBloc::TAllocateurParBloc(int32_t ATailleBloc, int32_t ANbElementsPremierBloc, size_t AAlignement)
    : FNbElementsProchaineAlloc(std::max(ANbElementsPremierBloc, 1)),
      FAlignement(std::bit_ceil(std::max(AAlignement, alignof(void*)))),
      FTailleEntete(Arrondir(sizeof(TypeBlocMemoire), FAlignement)) {
    // A released element holds the free list's next pointer.
    const size_t taille = std::max(static_cast<size_t>(std::max(ATailleBloc, 0)), sizeof(void*));
    FTailleBloc = static_cast<int32_t>(Arrondir(taille, FAlignement));
}

TAllocateurParBloc::~TAllocateurParBloc() {
    TAllocateurParBloc::Clear();
}

int32_t TAllocateurParBloc::AjouterTaille(int32_t ATaille) {
    if (FDernierBloc)
        throw EListError(QStringLiteral("Taille des éléments modifiée après la première allocation"));
    const int32_t ancienne = FTailleBloc;
    FTailleBloc = static_cast<int32_t>(Arrondir(static_cast<size_t>(ancienne) + std::max(ATaille, 0), FAlignement));
    return ancienne;
}

void TAllocateurParBloc::NouveauBloc() {
    const int32_t n = FNbElementsProchaineAlloc;
    void* memoire = ::operator new(FTailleEntete + static_cast<size_t>(n) * static_cast<size_t>(FTailleBloc),
                                   std::align_val_t(FAlignement));
    auto* bloc = static_cast<TypeBlocMemoire*>(memoire);
    bloc->Adresse = static_cast<char*>(memoire) + FTailleEntete;
    bloc->NbElems = n;
    bloc->BlocPrecedent = FDernierBloc;
    FDernierBloc = bloc;
    FAddrElementLibre = bloc->Adresse;
    FNbElemsAvantNouvelleAlloc = n;
    FNbElementsProchaineAlloc = static_cast<int32_t>(std::min<int64_t>(int64_t(n) + n / 2 + 1, INT32_MAX));
}

void* TAllocateurParBloc::Allouer() {
    void* element;
    if (FAddrRecyclage) {
        element = FAddrRecyclage;
        std::memcpy(&FAddrRecyclage, element, sizeof(void*));
    } else {
        if (FNbElemsAvantNouvelleAlloc == 0)
            NouveauBloc();
        element = FAddrElementLibre;
        FAddrElementLibre = static_cast<char*>(FAddrElementLibre) + FTailleBloc;
        --FNbElemsAvantNouvelleAlloc;
    }
    ++FNbElemsAlloues;
    if (FOffsetOwner > 0) {
        TAllocateurParBloc* soi = this;
        std::memcpy(static_cast<char*>(element) + FOffsetOwner, &soi, sizeof(soi));
    }
    return element;
}

void TAllocateurParBloc::Liberer(void* AElement) {
    if (!AElement)
        return;
    if (FOffsetOwner > 0) {
        TAllocateurParBloc* aucun = nullptr;
        std::memcpy(static_cast<char*>(AElement) + FOffsetOwner, &aucun, sizeof(aucun));
    }
    std::memcpy(AElement, &FAddrRecyclage, sizeof(void*));
    FAddrRecyclage = AElement;
    --FNbElemsAlloues;
}

void TAllocateurParBloc::Clear() {
    while (FDernierBloc) {
        TypeBlocMemoire* bloc = FDernierBloc;
        FDernierBloc = bloc->BlocPrecedent;
        FNbElementsProchaineAlloc = bloc->NbElems;
        ::operator delete(bloc, std::align_val_t(FAlignement));
    }
    FNbElemsAlloues = 0;
    FNbElemsAvantNouvelleAlloc = 0;
    FAddrRecyclage = nullptr;
    FAddrElementLibre = nullptr;
}

} // namespace zv
