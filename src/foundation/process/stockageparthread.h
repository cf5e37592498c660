#pragma once
// Storages that keep one data object per thread. Any thread may ask for its own data object; the
// data of threads that have ended is handed over by Nettoyer.
//
// A destructor runs the destruction step (LibererTout) itself, so that the overrides of
// LibererDonnees of its class take part in it: a class that overrides LibererDonnees calls
// LibererTout in its own destructor.

#include "foundation/process/stockagedonnees.h"

#include <QtCore/QList>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace zv {

// What identifies a thread: distinct for every thread, and it tells, after the thread has ended,
// that it has.
class TIdentiteThread {
public:
    // The calling thread's identity.
    static std::shared_ptr<TIdentiteThread> Courante();
    bool EstTerminee() const noexcept { return FTerminee.load(std::memory_order_acquire); }
    void MarquerTerminee() noexcept { FTerminee.store(true, std::memory_order_release); }

private:
    std::atomic<bool> FTerminee{false};
};

using TypeHandleThread = std::shared_ptr<TIdentiteThread>;

// A thread and its data object (not owned by the entry).
class TObjetDeThread : public TObject {
    ZV_CLASSE(TObjetDeThread, TObject)
public:
    TObjetDeThread(TypeHandleThread AHandleThread, TObject* AObjet)
        : FHandleThread(std::move(AHandleThread)), FObjet(AObjet) {}

    bool GetEstThreadCourant() const;
    bool GetEstThreadTermine() const { return FHandleThread->EstTerminee(); }
    TObject* GetObjet() const noexcept { return FObjet; }

private:
    TypeHandleThread FHandleThread;
    TObject* FObjet;
};

using TypeListeDonneesThreads = QList<TObject*>;

class TStockageParThread : public TStockageDonnees {
    ZV_CLASSE(TStockageParThread, TStockageDonnees)
public:
    explicit TStockageParThread(TObject* AProprietaire) : TStockageDonnees(AProprietaire) {}
    ~TStockageParThread() override;

    // The calling thread's data object, created on its first request.
    TObject* GetDonnees() override;
    // Takes the data of the threads that have ended out of the storage and hands it to
    // RecupererDonnees.
    void Nettoyer() override;
    int32_t GetNombreThreads();

protected:
    virtual TObject* CreerDonnees() = 0;
    // Frees a data object (here: always). AThreadCourant: it belongs to the calling thread;
    // AThreadTermine: its thread has ended.
    virtual void LibererDonnees(TObject* ADonnees, bool AThreadCourant, bool AThreadTermine);
    // Receives the data of ended threads; here each is freed through LibererDonnees.
    virtual void RecupererDonnees(const TypeListeDonneesThreads& ADonnees);
    // Frees every entry through LibererDonnees, under the lock.
    void LibererTout();

private:
    std::mutex FVerrou;
    QList<TObjetDeThread*> FObjetsParThread; // owned
};

// Data objects are TListeObjets owning their objects when FOwnsObjects is set. The objects of an
// ended thread are adopted by the thread that cleans up.
class TStockageObjetsParThread : public TStockageParThread {
    ZV_CLASSE(TStockageObjetsParThread, TStockageParThread)
public:
    TStockageObjetsParThread(TObject* AProprietaire, bool AOwnsObjects)
        : TStockageParThread(AProprietaire), FOwnsObjects(AOwnsObjects) {}
    ~TStockageObjetsParThread() override;

    bool GetOwnsObjects() const noexcept { return FOwnsObjects; }

protected:
    TObject* CreerDonnees() override;
    // The list of another thread still running stops owning its objects before it is freed: that
    // thread may still use them.
    void LibererDonnees(TObject* ADonnees, bool AThreadCourant, bool AThreadTermine) override;
    // Owning lists: their objects join the calling thread's list first (each once).
    void RecupererDonnees(const TypeListeDonneesThreads& ADonnees) override;

private:
    bool FOwnsObjects;
};

// Data objects are TListeInterfaces.
class TStockageInterfacesParThread : public TStockageParThread {
    ZV_CLASSE(TStockageInterfacesParThread, TStockageParThread)
public:
    explicit TStockageInterfacesParThread(TObject* AProprietaire) : TStockageParThread(AProprietaire) {}

protected:
    TObject* CreerDonnees() override;
};

} // namespace zv
