#pragma once
// The one proxy class: it serves any invocable interface from the interface's description.
// - Server face (Invoquer): a request from a peer is executed on the implementation and the
//   outputs written back (ExecuterAppelSerialise).
// - Client face: queried for its service GUID, the proxy answers its call stub, a relay of the
//   interface whose calls are marshalled (TAppelSerialise), sent through the proxy's invoker and
//   read back from the reply. The stub counts on the proxy, so they live and die together.
//
// The interface must be declared invocable with its relay (DeclarerServiceInvocable<I, TRelais>).
// A proxy read from a peer arrives with its stub and no invoker; its description must match the
// program's own declaration of the interface, method by method, or the read fails.

#include "proxies/proxyserviceinvocable.h"

#include "foundation/invocation/infoserviceinvocable.h"

#include <memory>

namespace zv {

class TConcentrateurServiceInvocable;

class TProxyGeneriqueServiceInvocable : public TImplemente<TProxyServiceInvocable, IAvecInfoServiceInvocable> {
    ZV_CLASSE(TProxyGeneriqueServiceInvocable, TProxyServiceInvocable)
public:
    // The virtual constructor (readers): no description yet.
    explicit TProxyGeneriqueServiceInvocable(bool ALibererAZero = false);
    // Frees itself with its last reference.
    TProxyGeneriqueServiceInvocable(IInfoServiceInvocable* AInfoService, uint32_t ATypesDeClient, bool AAsynchronePossible);
    ~TProxyGeneriqueServiceInvocable() override;

    // Keeps the description and makes the stub of its interface; raises when the interface has no
    // relay.
    void SetInfoService(IInfoServiceInvocable* AInfoService);
    Ref<IInfoServiceInvocable> GetInfoServiceInvocable() override { return FInfoService; }

    // The base form, then the description's.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    bool SansParametreSortant() override;
    // Executes the request for method AIndiceMethode (a declared method's slot, never one of
    // IInterface) on the implementation; AReponse is the reply.
    void Invoquer(int32_t AIndiceMethode, IContexteSerialisation* AContexte, QByteArray& AReponse,
                  const QByteArray& AParametres) override;

protected:
    // The proxy's own interfaces, then, for the service GUID, the stub.
    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override;

private:
    friend class TConcentrateurServiceInvocable;
    // A call of the stub: marshalled, sent through the invoker, the reply read into the frame.
    int32_t AppelerDistant(int32_t ANumero, TypeCadreAppel ACadre);

    Ref<IInfoServiceInvocable> FInfoService;
    std::unique_ptr<TConcentrateurServiceInvocable> FConcentrateur;
};

} // namespace zv
