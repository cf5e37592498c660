#pragma once
// The base of proxies: what a proxy list keeps for one service interface. A proxy is
// serialisable, so that the serving side writes it in a reply and a peer rebuilds it by class
// name; only its service GUID and whether calls may go without waiting travel, the rest
// (implementation, client types, invoker) stays on each side.

#include "foundation/serialisation/objetserialisable.h"
#include "records/database/listeproxiesservicesinvocables.h"

namespace zv {

class TProxyServiceInvocable : public TImplemente<TObjetSerialisable, IProxyServiceInvocable, IFSPourTrace> {
    ZV_CLASSE(TProxyServiceInvocable, TObjetSerialisable)
public:
    // Client type bits that let a client of every kind receive the proxy.
    static constexpr uint32_t TousTypesDeClient = 0xFFFFFFFFu;

    // The virtual constructor (readers): every client type.
    explicit TProxyServiceInvocable(bool ALibererAZero = false) : TImplemente(ALibererAZero) {}
    // Frees itself with its last reference.
    TProxyServiceInvocable(const TGUID& AGuidService, uint32_t ATypesDeClient, bool AAsynchronePossible)
        : TImplemente(true), FGuidService(AGuidService), FTypesDeClient(ATypesDeClient),
          FAsynchronePossible(AAsynchronePossible) {}

    TGUID GetGuidService() override { return FGuidService; }
    Ref<IInterface> GetImplementation() override { return FImplementation; }
    void SetImplementation(IInterface* AImplementation) override { FImplementation = Ref<IInterface>(AImplementation); }
    uint32_t GetTypesDeClient() override { return FTypesDeClient; }
    bool GetAsynchronePossible() override { return FAsynchronePossible; }
    Ref<IInvocateurService> GetInvocateur() override { return FInvocateur; }
    void SetInvocateur(IInvocateurService* AInvocateur) override { FInvocateur = Ref<IInvocateurService>(AInvocateur); }

    // The service GUID, then AsynchronePossible.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // "Classe", "Service", "AsynchronePossible".
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // No method of the service has an output.
    virtual bool SansParametreSortant() = 0;

protected:
    TGUID FGuidService{};
    Ref<IInterface> FImplementation;
    uint32_t FTypesDeClient = TousTypesDeClient;
    bool FAsynchronePossible = false;
    Ref<IInvocateurService> FInvocateur;
};

} // namespace zv
