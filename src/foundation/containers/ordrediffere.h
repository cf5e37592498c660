#pragma once
// Slot numbers kept in an order that is restored when it is read: a change marks the slot it
// touches (or invalidates the whole order), and the next read sorts the marked slots and merges
// them into the rest. Filling n slots then costs O(n log n), where keeping the order at every
// change would move O(n) entries each time. Used by the associations and the mappings, whose
// slots never move.

#include <QtCore/QList>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace zv {

class TOrdreDiffere {
public:
    // The slot was added, removed, or the fields the order compares changed.
    void Marquer(int32_t APlace) {
        if (FInvalide)
            return;
        if (APlace == FEtats.size())
            FEtats.append(0);
        else if (APlace > FEtats.size())
            FEtats.resize(qsizetype(APlace) + 1);
        uint8_t& etat = FEtats[APlace];
        if (etat & Classe) {
            etat &= ~Classe;
            ++FPerimes;
        }
        if (!(etat & EnAttente)) {
            etat |= EnAttente;
            FAttente.append(APlace);
        }
    }
    // Everything is sorted again at the next read.
    void Invalider() { FInvalide = true; }
    // No slot at all.
    void Vider() {
        FOrdre.clear();
        FAttente.clear();
        FEtats.clear();
        FPerimes = 0;
        FInvalide = false;
    }

    // The live slots in order. AVivante(place) tells a live slot among the ANombrePlaces slots;
    // AInferieur(place1, place2) orders two live slots.
    template <class Vivante, class Inferieur>
    const QList<int32_t>& Ordre(int32_t ANombrePlaces, const Vivante& AVivante, const Inferieur& AInferieur) {
        if (FInvalide) {
            Vider();
            FEtats.resize(ANombrePlaces);
            for (int32_t place = 0; place < ANombrePlaces; ++place) {
                if (AVivante(place)) {
                    FOrdre.append(place);
                    FEtats[place] = Classe;
                }
            }
            std::sort(FOrdre.begin(), FOrdre.end(), AInferieur);
            return FOrdre;
        }
        if (FPerimes > 0) {
            FOrdre.removeIf([this](int32_t APlace) { return !(FEtats.at(APlace) & Classe); });
            FPerimes = 0;
        }
        if (!FAttente.isEmpty()) {
            QList<int32_t> nouvelles;
            for (const int32_t place : std::as_const(FAttente)) {
                uint8_t& etat = FEtats[place];
                etat &= ~EnAttente;
                if (place < ANombrePlaces && AVivante(place)) {
                    etat |= Classe;
                    nouvelles.append(place);
                }
            }
            FAttente.clear();
            std::sort(nouvelles.begin(), nouvelles.end(), AInferieur);
            const qsizetype milieu = FOrdre.size();
            FOrdre.append(nouvelles);
            // Additions in ascending order land after the rest: nothing to merge.
            if (milieu > 0 && !nouvelles.isEmpty() && AInferieur(nouvelles.first(), FOrdre.at(milieu - 1)))
                std::inplace_merge(FOrdre.begin(), FOrdre.begin() + milieu, FOrdre.end(), AInferieur);
        }
        return FOrdre;
    }

private:
    enum : uint8_t { Classe = 1, EnAttente = 2 };

    QList<int32_t> FOrdre;   // slots in order (with stale entries while FPerimes > 0)
    QList<int32_t> FAttente; // slots to place
    QList<uint8_t> FEtats;   // per slot: Classe, EnAttente
    int32_t FPerimes = 0;
    bool FInvalide = false;
};

} // namespace zv
