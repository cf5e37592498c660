#include "foundation/process/stockageparthread.h"

#include "foundation/process/listeobjets.h"

#include <utility>

namespace zv {

namespace {

// Made on a thread's first request; its destructor runs when the thread ends (for the main
// thread, when the program ends), which marks the identity ended.
struct TSentinelleThread {
    TypeHandleThread FIdentite = std::make_shared<TIdentiteThread>();
    TSentinelleThread() = default;
    TSentinelleThread(const TSentinelleThread&) = delete;
    TSentinelleThread& operator=(const TSentinelleThread&) = delete;
    ~TSentinelleThread() { FIdentite->MarquerTerminee(); }
};

thread_local TSentinelleThread GSentinelleThread;

} // namespace

std::shared_ptr<TIdentiteThread> TIdentiteThread::Courante() {
    return GSentinelleThread.FIdentite;
}

bool TObjetDeThread::GetEstThreadCourant() const {
    return FHandleThread.get() == GSentinelleThread.FIdentite.get();
}

// --- TStockageParThread ---

TStockageParThread::~TStockageParThread() {
    LibererTout();
}

void TStockageParThread::LibererTout() {
    std::lock_guard verrou(FVerrou);
    const QList<TObjetDeThread*> entrees = std::exchange(FObjetsParThread, {});
    for (TObjetDeThread* entree : entrees) {
        std::unique_ptr<TObjetDeThread> libere(entree);
        LibererDonnees(entree->GetObjet(), entree->GetEstThreadCourant(), entree->GetEstThreadTermine());
    }
}

TObject* TStockageParThread::GetDonnees() {
    std::lock_guard verrou(FVerrou);
    for (TObjetDeThread* entree : std::as_const(FObjetsParThread))
        if (entree->GetEstThreadCourant())
            return entree->GetObjet();
    std::unique_ptr<TObject> donnees(CreerDonnees());
    auto entree = std::make_unique<TObjetDeThread>(TIdentiteThread::Courante(), donnees.get());
    FObjetsParThread.append(entree.release());
    return donnees.release();
}

void TStockageParThread::Nettoyer() {
    TypeListeDonneesThreads recuperees;
    {
        std::lock_guard verrou(FVerrou);
        for (qsizetype i = FObjetsParThread.size() - 1; i >= 0; --i) {
            if (FObjetsParThread.at(i)->GetEstThreadTermine()) {
                std::unique_ptr<TObjetDeThread> entree(FObjetsParThread.takeAt(i));
                recuperees.prepend(entree->GetObjet());
            }
        }
    }
    if (!recuperees.isEmpty())
        RecupererDonnees(recuperees);
}

int32_t TStockageParThread::GetNombreThreads() {
    std::lock_guard verrou(FVerrou);
    return int32_t(FObjetsParThread.size());
}

void TStockageParThread::LibererDonnees(TObject* ADonnees, bool, bool) {
    std::unique_ptr<TObject> libere(ADonnees);
}

void TStockageParThread::RecupererDonnees(const TypeListeDonneesThreads& ADonnees) {
    for (TObject* donnees : ADonnees)
        LibererDonnees(donnees, false, true);
}

// --- TStockageObjetsParThread ---

TStockageObjetsParThread::~TStockageObjetsParThread() {
    LibererTout();
}

TObject* TStockageObjetsParThread::CreerDonnees() {
    return new TListeObjets(FOwnsObjects);
}

void TStockageObjetsParThread::LibererDonnees(TObject* ADonnees, bool AThreadCourant, bool AThreadTermine) {
    if (!AThreadCourant && !AThreadTermine)
        if (auto* liste = dynamic_cast<TListeObjets*>(ADonnees))
            liste->SetOwnsObjects(false);
    TStockageParThread::LibererDonnees(ADonnees, AThreadCourant, AThreadTermine);
}

void TStockageObjetsParThread::RecupererDonnees(const TypeListeDonneesThreads& ADonnees) {
    if (FOwnsObjects && !ADonnees.isEmpty()) {
        auto* miennes = dynamic_cast<TListeObjets*>(GetDonnees());
        for (TObject* donnees : ADonnees) {
            auto* liste = dynamic_cast<TListeObjets*>(donnees);
            if (!liste || !miennes)
                continue;
            for (TObject* objet : liste->Objets())
                if (miennes->IndexOf(objet) < 0)
                    miennes->Add(objet);
            liste->SetOwnsObjects(false);
        }
    }
    TStockageParThread::RecupererDonnees(ADonnees);
}

// --- TStockageInterfacesParThread ---

TObject* TStockageInterfacesParThread::CreerDonnees() {
    return new TListeInterfaces();
}

} // namespace zv
