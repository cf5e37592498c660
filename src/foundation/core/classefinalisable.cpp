#include "foundation/core/classefinalisable.h"

#include <mutex>
#include <vector>

namespace zv {

namespace {

// Lazily created singletons may be first used on a worker thread: the list has its own lock,
// never held while a finaliser runs.
std::mutex& VerrouFinaliseurs() {
    static std::mutex verrou;
    return verrou;
}

std::vector<TFinaliseurClasse>& Finaliseurs() {
    static std::vector<TFinaliseurClasse> finaliseurs;
    return finaliseurs;
}

constexpr int CMaxRecroissances = 100;

} // namespace

void TClasseNonInstanciable::RecenserPourFinalisation(TFinaliseurClasse AFinaliser) {
    std::lock_guard verrou(VerrouFinaliseurs());
    Finaliseurs().push_back(AFinaliser);
}

void FinaliserClasses() {
    int recroissances = 0;
    for (;;) {
        TFinaliseurClasse finaliseur;
        size_t taille;
        {
            std::lock_guard verrou(VerrouFinaliseurs());
            auto& liste = Finaliseurs();
            if (liste.empty())
                break;
            finaliseur = liste.back();
            liste.pop_back();
            taille = liste.size();
        }
        try {
            finaliseur();
        } catch (...) {
            // a failing finaliser does not stop the others
        }
        std::lock_guard verrou(VerrouFinaliseurs());
        if (Finaliseurs().size() > taille && ++recroissances > CMaxRecroissances)
            break;
    }
    std::lock_guard verrou(VerrouFinaliseurs());
    Finaliseurs().clear();
}

} // namespace zv
