#pragma once
// Method values: a routine bound to an object, the callback of a fixed signature that events
// hand out and subscribe.
//
//     TMethode<void(IErreur*)> m = Lier<&TEcran::SurErreur>(ecran);
//     m(erreur);              // ecran->SurErreur(erreur)
//
// Two method values are equal when both their object and their routine are.

#include <type_traits>
#include <utility>

namespace zv {

template <class Signature>
struct TMethode;

template <class R, class... Args>
struct TMethode<R(Args...)> {
    using TypeRoutine = R (*)(void* AObjet, Args... AArguments);
    void* FObjet = nullptr;
    TypeRoutine FRoutine = nullptr;

    bool operator==(const TMethode&) const = default;
    explicit operator bool() const noexcept { return FRoutine != nullptr; }
    R operator()(Args... AArguments) const { return FRoutine(FObjet, std::forward<Args>(AArguments)...); }
};

namespace detail {

template <class M>
struct TTraitsMethodeMembre;
template <class T, class R, class... Args>
struct TTraitsMethodeMembre<R (T::*)(Args...)> {
    using Classe = T;
    using Signature = R(Args...);
};
template <class T, class R, class... Args>
struct TTraitsMethodeMembre<R (T::*)(Args...) noexcept> : TTraitsMethodeMembre<R (T::*)(Args...)> {};
template <class T, class R, class... Args>
struct TTraitsMethodeMembre<R (T::*)(Args...) const> : TTraitsMethodeMembre<R (T::*)(Args...)> {};
template <class T, class R, class... Args>
struct TTraitsMethodeMembre<R (T::*)(Args...) const noexcept> : TTraitsMethodeMembre<R (T::*)(Args...)> {};

template <auto AMethode, class T, class Signature>
struct TAppelMethode;
template <auto AMethode, class T, class R, class... Args>
struct TAppelMethode<AMethode, T, R(Args...)> {
    static R Appeler(void* AObjet, Args... AArguments) {
        return (static_cast<T*>(AObjet)->*AMethode)(std::forward<Args>(AArguments)...);
    }
};

} // namespace detail

// Binds the method M of class T (or of a base of T) to AObjet.
template <auto AMethode, class T>
auto Lier(T* AObjet) {
    using Traits = detail::TTraitsMethodeMembre<decltype(AMethode)>;
    static_assert(std::is_base_of_v<typename Traits::Classe, T>, "the method is not one of the object's class");
    using Signature = typename Traits::Signature;
    return TMethode<Signature>{static_cast<void*>(AObjet), &detail::TAppelMethode<AMethode, T, Signature>::Appeler};
}

} // namespace zv
