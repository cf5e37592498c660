#pragma once
// The service proxies a base owns. The list is plugged into the base's database unless the base
// is nobody's persistence (state 9: a clone on the same database must not take the database's
// services away), and the database lets it go before it is freed: with the base, after the
// destructors of the derived bases have run, or when another list replaces it.

#include "records/database/listeproxiesservicesinvocables.h"

#include <memory>

namespace zv {

class TBaseXi;

class TProxiesNetBase {
public:
    TProxiesNetBase() = default;
    ~TProxiesNetBase();
    TProxiesNetBase(const TProxiesNetBase&) = delete;
    TProxiesNetBase& operator=(const TProxiesNetBase&) = delete;

    TListeProxiesServicesInvocables* Liste() const noexcept { return FListe.get(); }
    // AListe becomes the list, plugged into ABaseXi when APlugger; the former one is unplugged when
    // the database still uses it, then freed.
    void Remplacer(std::unique_ptr<TListeProxiesServicesInvocables> AListe, TBaseXi* ABaseXi, bool APlugger);

private:
    // Unplugs FListe from the database it was plugged into, when the database still uses it.
    void Debrancher();

    std::unique_ptr<TListeProxiesServicesInvocables> FListe;
    TBaseXi* FBaseXi = nullptr; // where FListe is plugged, not owned
};

} // namespace zv
