#pragma once
// Multicast invokers: the subscribers of one event type and a single callable of that type which
// calls them all, in subscription order, with the same arguments.
//
// An event type is a method type (TMethode<void(...)>) or an event interface (declared invocable
// with its relay, see serviceinvocable.h). IInvocateurMultiple<T> is the invoker of either:
//
//     Ref<IInvocateurMultiple<TypeProcSurErreurService>> inv = TInvocateurMultiple::Creer<TypeProcSurErreurService>();
//     inv->Ajouter(Lier<&TEcran::SurErreur>(ecran));
//     TypeProcSurErreurService appel;
//     inv->GetInvocateur(appel);
//     appel(erreur);                                  // every subscriber is called
//
// A pass works on a copy of the subscribers taken when it starts: a subscriber added or removed
// during a pass takes effect at the next call. The invoker is held by a counted reference while a
// pass runs. An exception raised by a subscriber stops the pass and propagates to the caller.

#include "foundation/invocation/methode.h"
#include "foundation/core/objetinterfacable.h"

#include <QtCore/QList>

#include <concepts>
#include <cstddef>
#include <type_traits>

namespace zv {

class IInfoServiceInvocable;
// serviceinvocable.h, which the declaration of an event interface includes.
template <class I>
Ref<IInfoServiceInvocable> InfoServiceInvocable();

// Invoker of a method type T. Invokers have no GUID of their own: they are not reached by
// QueryInterface (IID hides IInterface's, so As<> and Supports<> do not compile on them).
template <class T>
class IInvocateurMultiplePtrMethode : public virtual IInterface {
public:
    static constexpr std::nullptr_t IID = nullptr;
    // The callable that calls every subscriber.
    virtual void GetInvocateur(T& AInvocateur) = 0;
    // Subscribes; a method value already subscribed, or an empty one, is not added.
    virtual void Ajouter(const T& AAbonne) = 0;
    virtual void Enlever(const T& AAbonne) = 0;
    // Calls are skipped until every Suspendre is matched by a Reprendre.
    virtual void Suspendre() = 0;
    virtual void Reprendre() = 0;
};

// Invoker of an event interface. Subscribers are told apart by identity (their IInterface).
class IInvocateurMultipleInterface : public virtual IInterface {
public:
    static constexpr std::nullptr_t IID = nullptr;
    // The generated interface: calling one of its methods calls it on every subscriber. It is
    // counted on the invoker.
    virtual void GetInvocateur(Ref<IInterface>& AInvocateur) = 0;
    virtual void Ajouter(IInterface* AAbonne) = 0;
    virtual void Enlever(IInterface* AAbonne) = 0;
    virtual void Suspendre() = 0;
    virtual void Reprendre() = 0;

    // The generated interface as the event interface I.
    template <class I>
    void GetInvocateur(Ref<I>& AInvocateur) {
        Ref<IInterface> genere;
        GetInvocateur(genere);
        AInvocateur = genere.template As<I>();
    }
};

namespace detail {
template <class T>
struct TChoixInvocateurMultiple {
    static_assert(sizeof(T) == 0, "an event type is a method type (TMethode) or an event interface");
};
template <class Signature>
struct TChoixInvocateurMultiple<TMethode<Signature>> {
    using Type = IInvocateurMultiplePtrMethode<TMethode<Signature>>;
};
template <class I>
    requires std::derived_from<I, IInterface>
struct TChoixInvocateurMultiple<I> {
    using Type = IInvocateurMultipleInterface;
};
} // namespace detail

// The invoker of the event type T (a method type or an event interface).
template <class T>
using IInvocateurMultiple = typename detail::TChoixInvocateurMultiple<T>::Type;

template <class T>
class TObjInvocateurMultiplePtrMethode;

// Invoker of the method type TMethode<R(Args...)>. The callable it hands out is bound to the
// invoker itself (not counted): whoever keeps the callable keeps a reference to the invoker.
// A function type's callable answers a value-initialised R: the subscribers' results are
// discarded.
template <class R, class... Args>
class TObjInvocateurMultiplePtrMethode<TMethode<R(Args...)>>
    : public TObjetInterfacable, public IInvocateurMultiplePtrMethode<TMethode<R(Args...)>> {
    ZV_CLASSE(TObjInvocateurMultiplePtrMethode, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TypeMethode = TMethode<R(Args...)>;

    TObjInvocateurMultiplePtrMethode() : TObjetInterfacable(true), FInvocateur{this, &Passe} {}

    void GetInvocateur(TypeMethode& AInvocateur) override { AInvocateur = FInvocateur; }
    void Ajouter(const TypeMethode& AAbonne) override {
        if (AAbonne && !FAbonnes.contains(AAbonne))
            FAbonnes.append(AAbonne);
    }
    void Enlever(const TypeMethode& AAbonne) override { FAbonnes.removeOne(AAbonne); }
    void Suspendre() override { ++FSuspensions; }
    void Reprendre() override { --FSuspensions; }

private:
    static R Passe(void* AObjet, Args... AArguments) {
        auto* invocateur = static_cast<TObjInvocateurMultiplePtrMethode*>(AObjet);
        const Ref<IInterface> garde(static_cast<IInterface*>(invocateur));
        if (invocateur->FSuspensions == 0) {
            const QList<TypeMethode> abonnes = invocateur->FAbonnes;
            for (const TypeMethode& abonne : abonnes)
                abonne.FRoutine(abonne.FObjet, AArguments...);
        }
        if constexpr (!std::is_void_v<R>)
            return R{};
    }

    QList<TypeMethode> FAbonnes;
    TypeMethode FInvocateur;
    int32_t FSuspensions = 0;
};

// What the invokers need to know of an event type at run time. One per type (InfoTypeEvenement),
// whose address is the type's key.
struct TInfoTypeEvenement {
    bool FEstInterface = false;
    TGUID FGuid;                      // the interface's GUID (interface types)
    Ref<IInterface> (*FCreer)() = nullptr; // a new invoker of the type
};

class TInvocateurMultiple {
public:
    TInvocateurMultiple() = delete;

    // A new invoker of the event type described by AType, as its IInterface.
    static Ref<IInterface> CreerInvocateur(const TInfoTypeEvenement& AType) { return AType.FCreer(); }
    // A new invoker of the interface described by ADescription.
    static Ref<IInvocateurMultipleInterface> CreerInvocateur(IInfoServiceInvocable* ADescription);

    template <class T>
    static Ref<IInvocateurMultiple<T>> Creer();
};

namespace detail {
template <class T>
Ref<IInterface> CreerInvocateurDeType() {
    if constexpr (std::derived_from<T, IInterface>)
        return Ref<IInterface>(TInvocateurMultiple::CreerInvocateur(InfoServiceInvocable<T>().get()));
    else
        return Ref<IInterface>(Creer<TObjInvocateurMultiplePtrMethode<T>>());
}
} // namespace detail

// The run-time description of the event type T.
template <class T>
const TInfoTypeEvenement& InfoTypeEvenement() {
    static_assert(sizeof(typename detail::TChoixInvocateurMultiple<T>::Type) > 0);
    static const TInfoTypeEvenement info = [] {
        TInfoTypeEvenement i;
        if constexpr (std::derived_from<T, IInterface>) {
            i.FEstInterface = true;
            i.FGuid = T::IID;
        }
        i.FCreer = &detail::CreerInvocateurDeType<T>;
        return i;
    }();
    return info;
}

// An invoker made for T is of the type IInvocateurMultiple<T>.
template <class T>
Ref<IInvocateurMultiple<T>> InvocateurDeType(const Ref<IInterface>& AInvocateur) {
    return Ref<IInvocateurMultiple<T>>(dynamic_cast<IInvocateurMultiple<T>*>(AInvocateur.get()));
}

template <class T>
Ref<IInvocateurMultiple<T>> TInvocateurMultiple::Creer() {
    return InvocateurDeType<T>(CreerInvocateur(InfoTypeEvenement<T>()));
}

} // namespace zv
