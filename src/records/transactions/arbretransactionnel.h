#pragma once
// TArbreTransactionnel<T>: an order-statistic tree (foundation/containers/arbreordonne.h) that
// takes part in nested transactions like the transactional collections: each change is journalled
// as the operation that undoes it, by rank, and Rollback undoes the changes of the innermost open
// transaction in reverse order. Replacing the whole content (Vider, Reconstruire) inside a
// transaction keeps the former tree whole instead, and the journal of that transaction stops
// there. Outside any transaction there is no journal.

#include "foundation/containers/arbreordonne.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zv {

template <class T>
class TArbreTransactionnel {
public:
    int32_t Count() const noexcept { return FArbre.Count(); }
    const T& operator[](int32_t ARang) const { return FArbre[ARang]; }
    const TArbreOrdonne<T>& Arbre() const noexcept { return FArbre; }

    void Inserer(int32_t ARang, const T& AElement) {
        FArbre.Inserer(ARang, AElement);
        Journaliser(TGenre::Supprimer, ARang, 0, AElement);
    }
    T Supprimer(int32_t ARang) {
        const T ancien = FArbre.Supprimer(ARang);
        Journaliser(TGenre::Inserer, ARang, 0, ancien);
        return ancien;
    }
    void Remplacer(int32_t ARang, const T& AElement) {
        const T ancien = FArbre[ARang];
        FArbre.Remplacer(ARang, AElement);
        Journaliser(TGenre::Remplacer, ARang, 0, ancien);
    }
    // The entry at ADe ends at AVers.
    void Deplacer(int32_t ADe, int32_t AVers) {
        if (ADe == AVers)
            return;
        FArbre.Deplacer(ADe, AVers);
        Journaliser(TGenre::Deplacer, AVers, ADe, T{});
    }
    // The content becomes AElements, in O(n).
    void Reconstruire(const std::vector<T>& AElements) {
        auto nouveau = std::make_unique<TArbreOrdonne<T>>();
        nouveau->Construire(AElements);
        Sauvegarder();
        FArbre.Echanger(*nouveau);
    }
    void Vider() {
        Sauvegarder();
        FArbre.Vider();
    }

    void InitTrans() { FNiveaux.push_back({FOps.size(), FSauvegardes.size(), false}); }
    int32_t NbTransactions() const noexcept { return int32_t(FNiveaux.size()); }
    void Commit() {
        const TNiveau niveau = FNiveaux.back();
        FNiveaux.pop_back();
        if (FNiveaux.empty()) {
            FOps.clear();
            FSauvegardes.clear();
        } else if (FNiveaux.back().Complet) {
            // The enclosing transaction puts its whole tree back: these changes need no undoing.
            FOps.resize(niveau.DebutOps);
            FSauvegardes.resize(niveau.DebutSauvegardes);
        } else {
            FNiveaux.back().Complet = niveau.Complet;
        }
    }
    void Rollback() {
        const TNiveau niveau = FNiveaux.back();
        FNiveaux.pop_back();
        while (FOps.size() > niveau.DebutOps) {
            const TOp op = FOps.back();
            FOps.pop_back();
            switch (op.Genre) {
            case TGenre::Inserer:
                FArbre.Inserer(op.Rang, op.Valeur);
                break;
            case TGenre::Supprimer:
                FArbre.Supprimer(op.Rang);
                break;
            case TGenre::Remplacer:
                FArbre.Remplacer(op.Rang, op.Valeur);
                break;
            case TGenre::Deplacer:
                FArbre.Deplacer(op.Rang, op.Rang2);
                break;
            case TGenre::Restaurer:
                FArbre.Echanger(*FSauvegardes[size_t(op.Rang)]);
                break;
            }
        }
        FSauvegardes.resize(niveau.DebutSauvegardes);
    }

private:
    // Each names the operation that undoes a change.
    enum class TGenre : uint8_t { Inserer, Supprimer, Remplacer, Deplacer, Restaurer };
    struct TOp {
        TGenre Genre;
        int32_t Rang;
        int32_t Rang2; // Deplacer: where the entry goes back
        T Valeur;
    };
    struct TNiveau {
        size_t DebutOps;
        size_t DebutSauvegardes;
        bool Complet; // the whole tree is saved: nothing more to journal
    };

    void Journaliser(TGenre AGenre, int32_t ARang, int32_t ARang2, const T& AValeur) {
        if (!FNiveaux.empty() && !FNiveaux.back().Complet)
            FOps.push_back({AGenre, ARang, ARang2, AValeur});
    }
    // Moves the tree into the journal, leaving it empty.
    void Sauvegarder() {
        if (FNiveaux.empty() || FNiveaux.back().Complet) {
            FArbre.Vider();
            return;
        }
        auto sauvegarde = std::make_unique<TArbreOrdonne<T>>();
        sauvegarde->Echanger(FArbre);
        FOps.push_back({TGenre::Restaurer, int32_t(FSauvegardes.size()), 0, T{}});
        FSauvegardes.push_back(std::move(sauvegarde));
        FNiveaux.back().Complet = true;
    }

    TArbreOrdonne<T> FArbre;
    std::vector<TOp> FOps;
    std::vector<std::unique_ptr<TArbreOrdonne<T>>> FSauvegardes;
    std::vector<TNiveau> FNiveaux;
};

} // namespace zv
