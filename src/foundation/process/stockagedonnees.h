#pragma once
// Storages: where a service keeps the data it treats (a list of objects or interfaces), shared or
// one per thread.

#include "foundation/core/classe.h"

#include <memory>

namespace zv {

class TListeInterfaces;

class TStockageDonnees : public TObject {
    ZV_CLASSE(TStockageDonnees, TObject)
public:
    // AProprietaire: the object that owns the storage (not counted), or none.
    explicit TStockageDonnees(TObject* AProprietaire) : FProprietaire(AProprietaire) {}
    TStockageDonnees(const TStockageDonnees&) = delete;
    TStockageDonnees& operator=(const TStockageDonnees&) = delete;

    TObject* GetProprietaire() const noexcept { return FProprietaire; }
    // The data object (of the calling thread, for per-thread storages).
    virtual TObject* GetDonnees() = 0;
    // Hands over the data no longer needed; nothing here.
    virtual void Nettoyer() {}

protected:
    TObject* FProprietaire;
};

// One list of interfaces, owned.
class TStockageInterfaces : public TStockageDonnees {
    ZV_CLASSE(TStockageInterfaces, TStockageDonnees)
public:
    explicit TStockageInterfaces(TObject* AProprietaire);
    ~TStockageInterfaces() override;

    TObject* GetDonnees() override;

private:
    std::unique_ptr<TListeInterfaces> FInterfaces;
};

} // namespace zv
