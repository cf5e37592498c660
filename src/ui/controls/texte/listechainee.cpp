#include "ui/controls/texte/listechainee.h"

namespace zv {

TypeListeChainee* CreerListeChainee() { return new TypeListeChainee{}; }

void LibererListeChainee(TypeListeChainee*& AListe) {
    if (!AListe)
        return;
    while (AListe->Tete)
        LibererMaillon(AListe->Tete, AListe);
    delete AListe;
    AListe = nullptr;
}

TypeMaillon* CreerMaillon() { return new TypeMaillon{}; }

void LibererMaillon(TypeMaillon* AMaillon, TypeListeChainee* AListe) {
    if (!AMaillon)
        return;
    DetacherMaillon(AMaillon, AListe);
    delete AMaillon;
}

bool ContientMaillon(const TypeMaillon* AMaillon, const TypeListeChainee* AListe) {
    if (!AListe)
        return false;
    for (const TypeMaillon* m = AListe->Tete; m; m = m->Suivant)
        if (m == AMaillon)
            return true;
    return false;
}

void DetacherMaillon(TypeMaillon* AMaillon, TypeListeChainee* AListe) {
    if (!AMaillon || !ContientMaillon(AMaillon, AListe))
        return;
    if (AMaillon->Precedent)
        AMaillon->Precedent->Suivant = AMaillon->Suivant;
    else
        AListe->Tete = AMaillon->Suivant;
    if (AMaillon->Suivant)
        AMaillon->Suivant->Precedent = AMaillon->Precedent;
    else
        AListe->Queue = AMaillon->Precedent;
    AMaillon->Suivant = nullptr;
    AMaillon->Precedent = nullptr;
}

void InsererMaillon(TypeMaillon* AMaillon, int ARang, TypeListeChainee* AListe) {
    if (!AMaillon || !AListe)
        return;
    if (ARang <= 1 || !AListe->Tete) {
        AMaillon->Precedent = nullptr;
        AMaillon->Suivant = AListe->Tete;
        if (AListe->Tete)
            AListe->Tete->Precedent = AMaillon;
        else
            AListe->Queue = AMaillon;
        AListe->Tete = AMaillon;
        return;
    }
    TypeMaillon* m = AListe->Tete;
    for (int r = 1; m && r < ARang; ++r)
        m = m->Suivant;
    if (m) {
        AMaillon->Suivant = m;
        AMaillon->Precedent = m->Precedent;
        m->Precedent->Suivant = AMaillon;
        m->Precedent = AMaillon;
    } else {
        AMaillon->Precedent = AListe->Queue;
        AMaillon->Suivant = nullptr;
        AListe->Queue->Suivant = AMaillon;
        AListe->Queue = AMaillon;
    }
}

TypeMaillon* ExtraireMaillon(int ARang, TypeListeChainee* AListe) {
    TypeMaillon* m = MaillonAuRang(ARang, AListe);
    if (m)
        DetacherMaillon(m, AListe);
    return m;
}

int RangMaillon(const TypeMaillon* AMaillon, const TypeListeChainee* AListe) {
    if (!AListe)
        return 0;
    int r = 1;
    for (const TypeMaillon* m = AListe->Tete; m; m = m->Suivant, ++r)
        if (m == AMaillon)
            return r;
    return 0;
}

TypeMaillon* MaillonAuRang(int ARang, const TypeListeChainee* AListe) {
    if (!AListe)
        return nullptr;
    TypeMaillon* m = AListe->Tete;
    for (int r = 1; m && r < ARang; ++r)
        m = m->Suivant;
    return m;
}

int NombreMaillons(const TypeListeChainee* AListe) {
    int n = 0;
    if (AListe)
        for (const TypeMaillon* m = AListe->Tete; m; m = m->Suivant)
            ++n;
    return n;
}

} // namespace zv
