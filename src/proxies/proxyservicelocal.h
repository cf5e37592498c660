#pragma once
// The proxy of a service that answers inside the process only: the list hands its service object
// to callers of this process, it is never offered to a peer (no client type), and a call that
// arrives from another process is refused.

#include "proxies/proxyserviceinvocable.h"

namespace zv {

class TProxyServiceLocal : public TProxyServiceInvocable {
    ZV_CLASSE(TProxyServiceLocal, TProxyServiceInvocable)
public:
    // The virtual constructor (readers).
    explicit TProxyServiceLocal(bool ALibererAZero = false) : TProxyServiceInvocable(ALibererAZero) {
        FTypesDeClient = 0;
    }
    // Frees itself with its last reference.
    explicit TProxyServiceLocal(const TGUID& AGuidService) : TProxyServiceInvocable(AGuidService, 0, false) {}

    bool SansParametreSortant() override { return false; }
    // Raises "L'invocation à distance n'est pas autorisée pour ce type de service".
    void Invoquer(int32_t AIndiceMethode, IContexteSerialisation* AContexte, QByteArray& AReponse,
                  const QByteArray& AParametres) override;
};

} // namespace zv
