#pragma once
// The interface hub: an object that answers QueryInterface, _AddRef and _Release itself and hands
// every other call of its generated interface, with its method number and its argument frame, to
// one virtual operation (Executer). The generated interface is a relay of the described interface
// (serviceinvocable.h), so the interface must be declared invocable with its relay.
//
// The multicast invoker of an interface (TObjInvocateurMultipleInterface) owns a hub that replays
// every call on each subscriber.

#include "foundation/invocation/infoserviceinvocable.h"
#include "foundation/invocation/invocateurmultiple.h"
#include "foundation/invocation/serviceinvocable.h"

#include <QtCore/QList>

#include <memory>

namespace zv {

class TConcentrateurDInterface : public TObjetInterfacable, public IExecuteurAppel {
    ZV_CLASSE(TConcentrateurDInterface, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AuChoix;
    explicit TConcentrateurDInterface(bool ALibererAZero) : TObjetInterfacable(ALibererAZero) {}
    ~TConcentrateurDInterface() override;

    // Stores the description and makes the generated interface. Raises when the described
    // interface has no relay.
    void Initialiser(IInfoServiceInvocable* ADescription);
    // The generated interface (counted on the hub); none before Initialiser.
    Ref<IInterface> GetInterfaceGeneree() const;
    IInfoServiceInvocable* GetDescription() const noexcept { return FDescription.get(); }

    // Carries out a call of the generated interface; answers the bytes of stack arguments the
    // method takes. 0 (QueryInterface, answer 12): the hub's own; 1 (_AddRef) and 2 (_Release):
    // the hub's counting (answer 4); their result goes into the result slot, or is the answer when
    // the frame has none. Any other method: nothing (answer 4).
    int32_t Executer(int32_t ANumero, TypeCadreAppel ACadre) override;
    // Calls method ANumero of ACible with the arguments of ACadre; the result goes to the frame's
    // result address. Answers the method's frame size.
    int32_t RejouerAppel(IInterface* ACible, int32_t ANumero, TypeCadreAppel ACadre);

protected:
    // The hub's own interfaces, then, for the described interface, the generated interface.
    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override;

    Ref<IInfoServiceInvocable> FDescription;
    std::unique_ptr<TRelaisServiceInvocableBase> FInterfaceGeneree;
};

class TObjInvocateurMultipleInterface;

// The hub of a multicast invoker: counts on the invoker (its container) and replays every call of
// a described method on each subscriber.
class TConcentrateurInvocateurMultiple : public TConcentrateurDInterface {
    ZV_CLASSE(TConcentrateurInvocateurMultiple, TConcentrateurDInterface)
public:
    explicit TConcentrateurInvocateurMultiple(TObjInvocateurMultipleInterface* AInvocateur)
        : TConcentrateurDInterface(false), FInvocateur(AInvocateur) {}

    // Unless suspended, replays the call on a copy of the subscribers, in subscription order,
    // their results discarded; answers the method's frame size.
    int32_t Executer(int32_t ANumero, TypeCadreAppel ACadre) override;

private:
    TObjInvocateurMultipleInterface* FInvocateur; // the owner
};

// The multicast invoker of an event interface. Frees itself at zero.
class TObjInvocateurMultipleInterface : public TObjetInterfacable,
                                        public IInvocateurMultipleInterface,
                                        public IAvecInfoServiceInvocable {
    ZV_CLASSE(TObjInvocateurMultipleInterface, TObjetInterfacable)
public:
    // Raises when the described interface has no relay.
    explicit TObjInvocateurMultipleInterface(IInfoServiceInvocable* ADescription);
    ~TObjInvocateurMultipleInterface() override;

    using IInvocateurMultipleInterface::GetInvocateur;
    void GetInvocateur(Ref<IInterface>& AInvocateur) override;
    // A subscriber lacking the described interface raises EIntfCastError; none is ignored.
    void Ajouter(IInterface* AAbonne) override;
    void Enlever(IInterface* AAbonne) override;
    void Suspendre() override { ++FSuspensions; }
    void Reprendre() override { --FSuspensions; }

    Ref<IInfoServiceInvocable> GetInfoServiceInvocable() override { return FDescription; }

protected:
    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override;

private:
    friend class TConcentrateurInvocateurMultiple;

    QList<Ref<IInterface>> FAbonnes;
    std::unique_ptr<TConcentrateurInvocateurMultiple> FConcentrateur;
    Ref<IInfoServiceInvocable> FDescription;
    int32_t FSuspensions = 0;
};

} // namespace zv
