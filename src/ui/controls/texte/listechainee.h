#pragma once
// A small doubly chained list of nodes addressed by 1-based rank (the list grid keeps the display
// order of its columns in one). The data of a node belongs to the caller and is never freed here.

#include <cstdint>

namespace zv {

struct TypeMaillon {
    void* Donnee = nullptr;
    TypeMaillon* Suivant = nullptr;
    TypeMaillon* Precedent = nullptr;
};

struct TypeListeChainee {
    TypeMaillon* Tete = nullptr;
    TypeMaillon* Queue = nullptr;
};

TypeListeChainee* CreerListeChainee();
// Frees every node and the header, and sets the variable to null.
void LibererListeChainee(TypeListeChainee*& AListe);
TypeMaillon* CreerMaillon();
// Detached, then freed.
void LibererMaillon(TypeMaillon* AMaillon, TypeListeChainee* AListe);
bool ContientMaillon(const TypeMaillon* AMaillon, const TypeListeChainee* AListe);
// Only a node of the list: its neighbours are linked together and its links cleared.
void DetacherMaillon(TypeMaillon* AMaillon, TypeListeChainee* AListe);
// The node takes rank ARang (1 or more); beyond the end it is appended.
void InsererMaillon(TypeMaillon* AMaillon, int ARang, TypeListeChainee* AListe);
// The node at that rank, detached; null beyond the end or on an empty list.
TypeMaillon* ExtraireMaillon(int ARang, TypeListeChainee* AListe);
// 1-based; 0 when absent.
int RangMaillon(const TypeMaillon* AMaillon, const TypeListeChainee* AListe);
// The node at that rank (1 or less: the head); null beyond the end.
TypeMaillon* MaillonAuRang(int ARang, const TypeListeChainee* AListe);
int NombreMaillons(const TypeListeChainee* AListe);

} // namespace zv
