#pragma once
// Slot numbers kept in an order that is restored when it is read: a change marks the slot it
// touches (or invalidates the whole order), and the next read sorts the marked slots and merges
// them into the rest. Filling n slots then costs O(n log n), where keeping the order at every
// change would move O(n) entries each time. A read after a few changes places each marked slot by
// binary search and compares O(k log n) times, not n; it still moves the entries after them.
// Used by the associations and the mappings, whose slots never move.

#include <QtCore/QList>
#include <QtCore/QString>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace zv {

// Sorts slots by texts compared by code units (AInferieur orders two slots and must agree with that
// comparison; ATexte(place) gives the slot's text). The first 8 code units after the part every text
// shares go into a 16-byte key that decides most comparisons without reading the texts again; ties
// fall back on AInferieur.
template <class Texte, class Inferieur>
void TrierParTexte(QList<int32_t>& APlaces, const Texte& ATexte, const Inferieur& AInferieur) {
    const qsizetype nombre = APlaces.size();
    if (nombre < 32) {
        std::sort(APlaces.begin(), APlaces.end(), AInferieur);
        return;
    }
    const QString& premier = ATexte(APlaces.at(0));
    const QChar* debut = premier.constData();
    qsizetype commun = premier.size();
    for (qsizetype i = 1; i < nombre && commun > 0; ++i) {
        const QString& texte = ATexte(APlaces.at(i));
        const QChar* unites = texte.constData();
        const qsizetype limite = std::min(commun, texte.size());
        qsizetype j = 0;
        while (j < limite && unites[j] == debut[j])
            ++j;
        commun = j;
    }
    struct TEntree {
        uint64_t Haut;
        uint64_t Bas;
        int32_t Place;
    };
    std::vector<TEntree> entrees(static_cast<size_t>(nombre));
    for (qsizetype i = 0; i < nombre; ++i) {
        const int32_t place = APlaces.at(i);
        const QString& texte = ATexte(place);
        const QChar* unites = texte.constData();
        const qsizetype taille = texte.size();
        // A missing unit counts as 0, below every unit but the null one, with which it ties.
        const auto unite = [&](qsizetype j) { return j < taille ? uint64_t(unites[j].unicode()) : uint64_t(0); };
        uint64_t haut = 0, bas = 0;
        for (qsizetype j = commun; j < commun + 4; ++j)
            haut = (haut << 16) | unite(j);
        for (qsizetype j = commun + 4; j < commun + 8; ++j)
            bas = (bas << 16) | unite(j);
        entrees[size_t(i)] = TEntree{haut, bas, place};
    }
    std::sort(entrees.begin(), entrees.end(), [&AInferieur](const TEntree& A, const TEntree& B) {
        if (A.Haut != B.Haut)
            return A.Haut < B.Haut;
        return A.Bas != B.Bas ? A.Bas < B.Bas : AInferieur(A.Place, B.Place);
    });
    int32_t* places = APlaces.data();
    for (qsizetype i = 0; i < nombre; ++i)
        places[i] = entrees[size_t(i)].Place;
}

// The plain sort of the slots, for orders that are not by text.
struct TTriOrdinaire {
    template <class Inferieur>
    void operator()(QList<int32_t>& APlaces, const Inferieur& AInferieur) const {
        std::sort(APlaces.begin(), APlaces.end(), AInferieur);
    }
};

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
            FPerimes.append(APlace);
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
        FPerimes.clear();
        FInvalide = false;
    }

    // The live slots in order. AVivante(place) tells a live slot among the ANombrePlaces slots;
    // AInferieur(place1, place2) orders two live slots; ATrier(places, AInferieur) sorts a list of
    // them (TrierParTexte for an order by text).
    template <class Vivante, class Inferieur, class Trier = TTriOrdinaire>
    const QList<int32_t>& Ordre(int32_t ANombrePlaces, const Vivante& AVivante, const Inferieur& AInferieur,
                                const Trier& ATrier = {}) {
        if (FInvalide) {
            Vider();
            FEtats.resize(ANombrePlaces);
            for (int32_t place = 0; place < ANombrePlaces; ++place) {
                if (AVivante(place)) {
                    FOrdre.append(place);
                    FEtats[place] = Classe;
                }
            }
            ATrier(FOrdre, AInferieur);
            return FOrdre;
        }
        if (!FPerimes.isEmpty())
            RetirerPerimes();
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
            ATrier(nouvelles, AInferieur);
            Inserer(nouvelles, AInferieur);
        }
        return FOrdre;
    }

private:
    enum : uint8_t { Classe = 1, EnAttente = 2 };

    // Takes the stale entries out: one search for each of a few, one pass for many.
    void RetirerPerimes() {
        if (FPerimes.size() <= 8) {
            for (const int32_t place : std::as_const(FPerimes))
                FOrdre.removeAt(FOrdre.indexOf(place));
        } else {
            FOrdre.removeIf([this](int32_t APlace) { return !(FEtats.at(APlace) & Classe); });
        }
        FPerimes.clear();
    }

    // Merges the sorted new entries; on equal entries the ones already there come first.
    template <class Inferieur>
    void Inserer(const QList<int32_t>& ANouvelles, const Inferieur& AInferieur) {
        const qsizetype nombre = FOrdre.size();
        const qsizetype ajouts = ANouvelles.size();
        if (ajouts == 0)
            return;
        // Additions in ascending order land after the rest: nothing to merge.
        if (nombre == 0 || !AInferieur(ANouvelles.first(), FOrdre.at(nombre - 1))) {
            FOrdre.append(ANouvelles);
            return;
        }
        qsizetype profondeur = 1;
        while ((qsizetype(1) << profondeur) < nombre)
            ++profondeur;
        if (ajouts * profondeur >= nombre) {
            FOrdre.append(ANouvelles);
            std::inplace_merge(FOrdre.begin(), FOrdre.begin() + nombre, FOrdre.end(), AInferieur);
            return;
        }
        // Few of them: each place found by binary search, then the entries moved once, from the end.
        std::vector<qsizetype> places(static_cast<size_t>(ajouts));
        const auto debut = FOrdre.cbegin();
        auto depuis = debut;
        for (qsizetype j = 0; j < ajouts; ++j) {
            depuis = std::upper_bound(depuis, debut + nombre, ANouvelles.at(j), AInferieur);
            places[size_t(j)] = depuis - debut;
        }
        FOrdre.resize(nombre + ajouts);
        int32_t* ordre = FOrdre.data();
        qsizetype fin = nombre;
        for (qsizetype j = ajouts - 1; j >= 0; --j) {
            const qsizetype place = places[size_t(j)];
            std::move_backward(ordre + place, ordre + fin, ordre + fin + j + 1);
            ordre[place + j] = ANouvelles.at(j);
            fin = place;
        }
    }

    QList<int32_t> FOrdre;   // slots in order (with stale entries while FPerimes is not empty)
    QList<int32_t> FAttente; // slots to place
    QList<uint8_t> FEtats;   // per slot: Classe, EnAttente
    QList<int32_t> FPerimes; // slots whose entry in FOrdre is stale
    bool FInvalide = false;
};

} // namespace zv
