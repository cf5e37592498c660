#include "storage/basefile/proxiesnetbase.h"

#include "records/database/basexi.h"

#include <utility>

namespace zv {

TProxiesNetBase::~TProxiesNetBase() {
    Debrancher();
}

void TProxiesNetBase::Remplacer(std::unique_ptr<TListeProxiesServicesInvocables> AListe, TBaseXi* ABaseXi,
                                bool APlugger) {
    Debrancher();
    const std::unique_ptr<TListeProxiesServicesInvocables> ancienne = std::exchange(FListe, std::move(AListe));
    if (FListe && ABaseXi && APlugger) {
        TSetupBaseXi::SetProxies(*ABaseXi, FListe.get());
        FBaseXi = ABaseXi;
    }
}

void TProxiesNetBase::Debrancher() {
    if (FBaseXi && FListe && FBaseXi->Proxies() == FListe.get())
        TSetupBaseXi::SetProxies(*FBaseXi, nullptr);
    FBaseXi = nullptr;
}

} // namespace zv
