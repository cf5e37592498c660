#include "foundation/core/sectioncritiquedifferee.h"

#include <thread>

namespace zv {

TypeSectionCritiqueDifferee::~TypeSectionCritiqueDifferee() {
    // A static section may still be entered by later static destructors: it then starts afresh.
    delete FSection;
    FSection = nullptr;
    FEtat.fetch_and(~CInitialisee);
}

void TypeSectionCritiqueDifferee::Entrer() {
    FEtat.fetch_add(1);
    while (!(FEtat.load() & CInitialisee)) {
        const uint32_t avant = FEtat.fetch_add(CRevendication);
        if (avant & CInitialisee) {
            // created by another thread since the test above
        } else if (avant & CMasqueRevendications) {
            std::this_thread::yield();
        } else {
            FSection = new std::recursive_mutex;
            FEtat.fetch_or(CInitialisee);
        }
        FEtat.fetch_sub(CRevendication);
    }
    FSection->lock();
}

void TypeSectionCritiqueDifferee::Sortir() {
    FSection->unlock();
    FEtat.fetch_sub(1);
    LibererSiInutilisee();
}

void TypeSectionCritiqueDifferee::Finaliser() {
    if (FFinalisationDemandee.exchange(true))
        return;
    FEtat.fetch_or(CFinalisation);
    // With nobody inside, nobody will leave to delete the section.
    LibererSiInutilisee();
}

void TypeSectionCritiqueDifferee::LibererSiInutilisee() {
    // Only when finalisation was requested, the section exists, and no thread is inside, waiting
    // or creating it; the claim taken keeps others from creating it while it is deleted.
    uint32_t attendu = CFinalisation | CInitialisee;
    if (FEtat.compare_exchange_strong(attendu, CFinalisation | CRevendication)) {
        delete FSection;
        FSection = nullptr;
        FEtat.fetch_sub(CRevendication);
    }
}

} // namespace zv
