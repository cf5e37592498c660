#pragma once
// Invocable interfaces: service and event interfaces whose calls can be described, relayed as
// frames and replayed on a target, with no run-time type information and no generated code.
//
// Each invocable interface declares its methods once, next to the interface, in slot order, with
// the names of their parameters (at namespace zv scope):
//
//     class ICalcul : public virtual IInterface {
//     public:
//         static constexpr TGUID IID = Guid("{...}");
//         virtual QString Traiter(int32_t AValeur, const QString& ANom, QList<int32_t>& AListe) = 0;
//         virtual void Vider() = 0;
//     };
//     ZV_SERVICE_INVOCABLE(ICalcul,
//         ZV_METHODE(Traiter, "AValeur", "ANom", Sortant("AListe")),
//         ZV_METHODE(Vider))
//
// The compiler checks one name per parameter. A parameter's mode comes from its C++ form: by value
// goes to the service; const T& goes (by reference when it takes more than 4 bytes); T& goes and
// comes back, or only comes back when declared Sortant("ANom"); ParAdresse("AObjet") makes an
// object or interface passed by value come back in place. Open arrays are std::span<const T>.
//
// Parameter and result types: integers, bool, char16_t, enumerations, floats, TDateTime, sets,
// GUIDs, records declared with ZV_ARTICLE (or trivially copyable ones, moved as raw bytes), static
// arrays, QString, QList<T> of those, std::span<const T>, interfaces (I* for arguments, Ref<I>) and
// objects (pointers to TObject descendants).
//
// A relay (an object implementing the interface whose calls become frames handed to an executor)
// is written by hand, one line per method, each checked by the compiler against the declaration:
//
//     class TRelaisCalcul : public TRelaisServiceInvocable<ICalcul> {
//     public:
//         using TRelaisServiceInvocable::TRelaisServiceInvocable;
//         QString Traiter(int32_t AValeur, const QString& ANom, QList<int32_t>& AListe) override {
//             return Relayer<0>(AValeur, ANom, AListe);
//         }
//         void Vider() override { Relayer<1>(); }
//     };
//
// and the interface is declared invocable in its layer's registration function:
// DeclarerServiceInvocable<ICalcul, TRelaisCalcul>() (or DeclarerServiceInvocable<ICalcul>()
// without a relay).
//
// Frames (TypeCadreAppel, infoserviceinvocable.h): (FTaillePile + 8) / 4 pointers. Slot 0 holds
// the address of a result that travels in the register; slot 1 is unused; the slot FOffset / 4 of
// each parameter (a result not in the register being parameter 0 "Result" at offset 8) holds the
// address of its value in its canonical form (serialisateurparametre.h): interfaces as
// Ref<IInterface>, objects as TObject*, open arrays as TypeTableauOuvert, the other types as
// themselves; the slot FOffsetInterface / 4 holds the interface called (IInterface*). The three
// methods of IInterface use:
//     0 QueryInterface: slot 2 the interface, slot 3 the address of the IID, slot 4 the void**;
//     1 _AddRef, 2 _Release: slot 2 the interface;
// and their result (HRESULT, count) goes to the result slot, Executer answering the bytes of
// arguments (12, 4), as for every method (RepondreIInterface).

#include "foundation/errors/exception.h"
#include "foundation/serialisation/serialisateurparametre.h"

#include <QtCore/QList>

#include <array>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>

namespace zv {

// Carries out a frame for method ANumero (slot number) of an interface.
class IExecuteurAppel {
public:
    virtual int32_t Executer(int32_t ANumero, TypeCadreAppel ACadre) = 0;

protected:
    ~IExecuteurAppel() = default;
};

// For executors answering methods 0 to 2: stores AResultat in the frame's result slot and answers
// the bytes of arguments ATaille.
inline int32_t RepondreIInterface(TypeCadreAppel ACadre, int32_t AResultat, int32_t ATaille) {
    *static_cast<int32_t*>(ACadre[0]) = AResultat;
    return ATaille;
}

// Specialised for each invocable interface by ZV_SERVICE_INVOCABLE.
template <class I>
struct TDeclarationServiceInvocable;

// ---- Declaration of a method.

enum class TypeMarqueParametre : uint8_t { Aucune, Sortant, ParAdresse };

struct TDeclParametre {
    constexpr TDeclParametre(const char* ANom, TypeMarqueParametre AMarque = TypeMarqueParametre::Aucune)
        : FNom(ANom), FMarque(AMarque) {}
    const char* FNom;
    TypeMarqueParametre FMarque;
};

// A T& parameter that only comes back (the platform's out).
consteval TDeclParametre Sortant(const char* ANom) { return {ANom, TypeMarqueParametre::Sortant}; }
// An object or interface passed by value whose data comes back into it.
consteval TDeclParametre ParAdresse(const char* ANom) { return {ANom, TypeMarqueParametre::ParAdresse}; }

template <auto F, size_t N>
struct TDeclMethode {
    static constexpr auto Fonction = F;
    const char* FNom;
    std::array<TDeclParametre, N> FParametres;
};

namespace detail {

template <class F>
struct TSignature;
template <class R, class C, class... P>
struct TSignature<R (C::*)(P...)> {
    using Resultat = R;
    using Classe = C;
    using Parametres = std::tuple<P...>;
    static constexpr size_t Arite = sizeof...(P);
};
template <class R, class C, class... P>
struct TSignature<R (C::*)(P...) noexcept> : TSignature<R (C::*)(P...)> {};

constexpr int32_t Arrondi4(size_t ATaille) { return int32_t((ATaille + 3) / 4 * 4); }

// Types whose type information typeinfo.h declares without ZV_ENUMERATION/ZV_ARTICLE.
template <class V>
struct TTypeInfoPlateforme : std::false_type {};
template <class V>
    requires(std::is_same_v<V, int8_t> || std::is_same_v<V, uint8_t> || std::is_same_v<V, int16_t> ||
             std::is_same_v<V, uint16_t> || std::is_same_v<V, int32_t> || std::is_same_v<V, uint32_t> ||
             std::is_same_v<V, int64_t> || std::is_same_v<V, char16_t> || std::is_same_v<V, char> ||
             std::is_same_v<V, bool> || std::is_same_v<V, float> || std::is_same_v<V, double> ||
             std::is_same_v<V, TExtended> || std::is_same_v<V, TComp> || std::is_same_v<V, TCurrency> ||
             std::is_same_v<V, QString>)
struct TTypeInfoPlateforme<V> : std::true_type {};
template <auto A, auto B>
struct TTypeInfoPlateforme<TEnsemble<A, B>> : std::true_type {};
template <class T, size_t N>
struct TTypeInfoPlateforme<std::array<T, N>> : std::true_type {};
template <class T, size_t N>
struct TTypeInfoPlateforme<T[N]> : std::true_type {};
template <class E, class T>
struct TTypeInfoPlateforme<TTableauIndexe<E, T>> : std::true_type {};

template <class V>
constexpr bool AvecTypeInfo() {
    if constexpr (TTypeInfoPlateforme<V>::value)
        return true;
    else if constexpr (std::is_enum_v<V> || std::is_class_v<V>)
        return requires { InfoTypeZv(TSondeInfoType<V>{}); };
    else
        return false;
}

template <class V>
constexpr bool EstInterface() {
    return std::is_class_v<V> && std::is_base_of_v<IInterface, V> && !std::is_base_of_v<TObject, V>;
}

template <class V>
struct EstVector : std::false_type {};
template <class T>
struct EstVector<std::vector<T>> : std::true_type {};
template <class V>
struct EstQList : std::false_type {};
template <class T>
struct EstQList<QList<T>> : std::true_type {};
template <class V>
struct EstRef : std::false_type {};
template <class I>
struct EstRef<Ref<I>> : std::true_type {};
template <class V>
struct EstSpan : std::false_type {};
template <class T>
struct EstSpan<std::span<const T>> : std::true_type {};

} // namespace detail

// What the templates know of a parameter or result type V (without reference or const): its
// canonical form in frames and containers, its frame size and its serialiser.
template <class V>
struct TTraitsValeur {
    static_assert(!detail::EstVector<V>::value, "invocable interfaces: dynamic arrays are QList<T>");
    static_assert(!std::is_pointer_v<V> && !std::is_reference_v<V> && !std::is_void_v<V>,
                  "invocable interfaces: a pointer parameter must point to an interface or a TObject descendant");
    static_assert(detail::AvecTypeInfo<V>() || std::is_trivially_copyable_v<V>,
                  "invocable interfaces: declare this parameter type with ZV_ARTICLE or ZV_ENUMERATION");
    static_assert(!detail::EstRef<V>::value && !detail::EstQList<V>::value && !detail::EstSpan<V>::value,
                  "invocable interfaces: element type not allowed here");

    using TCanon = V;
    static constexpr bool Identite = true;
    static constexpr bool Reel = [] {
        if constexpr (detail::AvecTypeInfo<V>())
            return InfoTypeDe<V>.FKind == TTypeKind::tkFloat;
        else
            return std::is_floating_point_v<V>;
    }();
    static constexpr bool TableauOuvert = false;
    static constexpr bool ConstParNature = false;
    static constexpr bool Pointeur = false;
    static constexpr int32_t TailleSurPile = detail::Arrondi4(std::is_same_v<V, TExtended> ? 10 : sizeof(V));
    static constexpr bool DansEax = !Reel && sizeof(V) <= 4 &&
                                    (std::is_integral_v<V> || std::is_enum_v<V> ||
                                     (std::is_class_v<V> && std::is_trivially_copyable_v<V>));

    // A record declared with ZV_RECORD keeps its fields to itself: only a plain one can be moved,
    // as raw bytes.
    static constexpr bool RecordOpaque = [] {
        if constexpr (detail::AvecTypeInfo<V>())
            return InfoTypeDe<V>.FKind == TTypeKind::tkRecord && !InfoTypeDe<V>.FChampsDeclares;
        else
            return false;
    }();
    static_assert(!RecordOpaque || std::is_trivially_copyable_v<V>,
                  "invocable interfaces: declare the fields of this record with ZV_ARTICLE");

    static Ref<ISerialisateurParametre> CreerSerialisateur() {
        if constexpr (detail::AvecTypeInfo<V>() && !RecordOpaque)
            return zv::CreerSerialisateur(TypeInfo<V>());
        else
            return CreerSerialisateurRaw(int32_t(sizeof(V)));
    }
    static Ref<ISerialisateurParametre> CreerSerialisateurElement() {
        if constexpr (detail::AvecTypeInfo<V>() && !RecordOpaque)
            return zv::CreerSerialisateurElement(TypeInfo<V>());
        else
            return CreerSerialisateurRaw(int32_t(sizeof(V)));
    }
};

template <>
struct TTraitsValeur<QString> {
    using TCanon = QString;
    static constexpr bool Identite = true, Reel = false, TableauOuvert = false, ConstParNature = false,
                          Pointeur = false, DansEax = false;
    static constexpr int32_t TailleSurPile = 4;
    static Ref<ISerialisateurParametre> CreerSerialisateur() { return CreerSerialisateurString(); }
    static Ref<ISerialisateurParametre> CreerSerialisateurElement() { return CreerSerialisateurString(); }
};

template <class T>
struct TTraitsValeur<QList<T>> {
    static_assert(TTraitsValeur<T>::Identite && !TTraitsValeur<T>::TableauOuvert,
                  "invocable interfaces: a QList holds values in their own form (Ref<IInterface> for interfaces)");
    using TCanon = QList<T>;
    static constexpr bool Identite = true, Reel = false, TableauOuvert = false, ConstParNature = false,
                          Pointeur = false, DansEax = false;
    static constexpr int32_t TailleSurPile = 4;
    static Ref<ISerialisateurParametre> CreerSerialisateur() {
        return CreerSerialisateurTableauDynamique(TTraitsValeur<T>::CreerSerialisateurElement().get());
    }
    static Ref<ISerialisateurParametre> CreerSerialisateurElement() { return CreerSerialisateur(); }
};

// Interfaces: Ref<IInterface> in frames; I* as an argument, Ref<I> otherwise.
template <class I>
struct TTraitsInterface {
    using TCanon = Ref<IInterface>;
    using TPorteur = Ref<I>;
    static constexpr bool Identite = std::is_same_v<I, IInterface>;
    static constexpr bool Reel = false, TableauOuvert = false, Pointeur = true, DansEax = false;
    static constexpr int32_t TailleSurPile = 4;
    static Ref<ISerialisateurParametre> CreerSerialisateur() { return CreerSerialisateurInterface(I::IID); }
    static Ref<ISerialisateurParametre> CreerSerialisateurElement() { return CreerSerialisateur(); }
    static TCanon VersCanon(I* AValeur) { return TCanon(static_cast<IInterface*>(AValeur)); }
    static TCanon VersCanon(const Ref<I>& AValeur) { return VersCanon(AValeur.get()); }
    static TPorteur DepuisCanon(const TCanon& AValeur) { return AValeur.template As<I>(); }
};
template <class I>
struct TTraitsValeur<Ref<I>> : TTraitsInterface<I> {
    static constexpr bool ConstParNature = false;
    static Ref<I> Argument(Ref<I>& APorteur) { return APorteur; }
};
template <class I>
    requires(detail::EstInterface<I>())
struct TTraitsValeur<I*> : TTraitsInterface<I> {
    static constexpr bool Identite = false;
    static constexpr bool ConstParNature = true; // like a const interface parameter
    static I* Argument(Ref<I>& APorteur) { return APorteur.get(); }
};

// Objects: TObject* in frames.
template <class T>
    requires(std::is_base_of_v<TObject, T>)
struct TTraitsValeur<T*> {
    using TCanon = TObject*;
    using TPorteur = T*;
    static constexpr bool Identite = std::is_same_v<T, TObject>;
    static constexpr bool Reel = false, TableauOuvert = false, ConstParNature = false, Pointeur = true,
                          DansEax = true;
    static constexpr int32_t TailleSurPile = 4;
    static Ref<ISerialisateurParametre> CreerSerialisateur() { return CreerSerialisateurObjet(); }
    static Ref<ISerialisateurParametre> CreerSerialisateurElement() { return CreerSerialisateur(); }
    static TCanon VersCanon(T* AValeur) { return AValeur; }
    // An object of another class raises EInvalidCast.
    static T* DepuisCanon(TObject* AValeur) {
        if (!AValeur)
            return nullptr;
        if (T* objet = dynamic_cast<T*>(AValeur))
            return objet;
        throw EInvalidCast(QStringLiteral("Transtypage de classe incorrect"));
    }
    static T* Argument(T*& APorteur) { return APorteur; }
};

// Open arrays.
template <class T>
struct TTraitsValeur<std::span<const T>> {
    static_assert(TTraitsValeur<T>::Identite && !TTraitsValeur<T>::TableauOuvert,
                  "invocable interfaces: an open array holds values in their own form");
    using TCanon = TypeTableauOuvert;
    using TPorteur = std::span<const T>;
    static constexpr bool Identite = false, Reel = false, TableauOuvert = true, ConstParNature = true,
                          Pointeur = false, DansEax = false;
    static constexpr int32_t TailleSurPile = 8;
    static Ref<ISerialisateurParametre> CreerSerialisateur() {
        return CreerSerialisateurTableauOuvert(TTraitsValeur<T>::CreerSerialisateurElement().get());
    }
    static TCanon VersCanon(std::span<const T> AValeur) {
        return {const_cast<T*>(AValeur.data()), int32_t(AValeur.size()) - 1};
    }
    static TPorteur DepuisCanon(const TCanon& AValeur) {
        if (AValeur.TailleMoinsUn < 0 || !AValeur.PtrValeurs)
            return {};
        return {static_cast<const T*>(AValeur.PtrValeurs), size_t(AValeur.TailleMoinsUn) + 1};
    }
    static TPorteur Argument(TPorteur& APorteur) { return APorteur; }
};

namespace detail {

// The description of a parameter of C++ form P declared as ADecl.
template <class P>
constexpr TDescriptionParametre DecrireParametre(TDeclParametre ADecl) {
    using V = std::remove_cvref_t<P>;
    using TV = TTraitsValeur<V>;
    using D = TypeDrapeauParametre;
    constexpr bool reference = std::is_lvalue_reference_v<P>;
    constexpr bool constante = std::is_const_v<std::remove_reference_t<P>>;
    static_assert(!std::is_rvalue_reference_v<P>, "invocable interfaces: no rvalue reference parameter");
    static_assert(!(reference && !constante) || TV::Identite || !std::is_pointer_v<V> || TV::Pointeur,
                  "invocable interfaces: unsupported reference parameter");
    static_assert(!(reference && !constante && detail::EstInterface<std::remove_pointer_t<V>>() && std::is_pointer_v<V>),
                  "invocable interfaces: an interface that comes back is a Ref<I>&");
    if (!ADecl.FNom || !*ADecl.FNom)
        throw "invocable interfaces: a parameter needs a name";
    TypeDrapeauxParametre drapeaux;
    if (ADecl.FMarque == TypeMarqueParametre::Sortant && !(reference && !constante))
        throw "invocable interfaces: Sortant applies to a parameter taken by non-const reference";
    if (ADecl.FMarque == TypeMarqueParametre::ParAdresse && (reference || !TV::Pointeur))
        throw "invocable interfaces: ParAdresse applies to an object or interface taken by value";
    if (ADecl.FMarque == TypeMarqueParametre::ParAdresse)
        drapeaux.Inclure(D::pfAddress);
    else if (reference)
        drapeaux.Inclure(constante ? D::pfConst : ADecl.FMarque == TypeMarqueParametre::Sortant ? D::pfOut : D::pfVar);
    else if (TV::ConstParNature)
        drapeaux.Inclure(D::pfConst);
    if (TV::TableauOuvert)
        drapeaux.Inclure(D::pfArray);
    return {ADecl.FNom, drapeaux, TV::TailleSurPile, TV::Reel, TV::TableauOuvert, &TV::CreerSerialisateur};
}

template <class R>
constexpr TDescriptionParametre DecrireResultat() {
    if constexpr (std::is_void_v<R>)
        return {};
    else {
        static_assert(!std::is_reference_v<R>, "invocable interfaces: a result is returned by value");
        static_assert(!(std::is_pointer_v<R> && detail::EstInterface<std::remove_pointer_t<R>>()),
                      "invocable interfaces: an interface result is a Ref<I>");
        using TV = TTraitsValeur<R>;
        return {"Result", {}, TV::TailleSurPile, TV::Reel, false, &TV::CreerSerialisateur};
    }
}

} // namespace detail

// The declaration of one method: its name (ZV_METHODE gives the member's) and one name per
// parameter, in order.
template <auto F, class... A>
consteval auto Methode(const char* ANom, A... AParametres) {
    using S = detail::TSignature<decltype(F)>;
    static_assert(sizeof...(A) == S::Arite, "ZV_METHODE: one name per parameter, in order");
    TDeclMethode<F, sizeof...(A)> methode{ANom, {TDeclParametre(AParametres)...}};
    [&]<size_t... K>(std::index_sequence<K...>) consteval {
        (detail::DecrireParametre<std::tuple_element_t<K, typename S::Parametres>>(methode.FParametres[K]), ...);
    }(std::make_index_sequence<S::Arite>{});
    return methode;
}

namespace detail {

// The compile-time description of method N of I and its frame layout.
template <class I, size_t N>
struct TMethodeStatique {
    static constexpr const auto& Decl = std::get<N>(TDeclarationServiceInvocable<I>::Methodes);
    static constexpr auto Fonction = std::remove_cvref_t<decltype(Decl)>::Fonction;
    using S = TSignature<std::remove_cv_t<decltype(Fonction)>>;
    using R = typename S::Resultat;
    static constexpr bool Fonction_ = !std::is_void_v<R>;
    static constexpr size_t Decalage = Fonction_ ? 1 : 0;

    static constexpr auto Parametres = []<size_t... K>(std::index_sequence<K...>) {
        return std::array<TDescriptionParametre, sizeof...(K)>{
            DecrireParametre<std::tuple_element_t<K, typename S::Parametres>>(Decl.FParametres[K])...};
    }(std::make_index_sequence<S::Arite>{});
    static constexpr TDescriptionParametre Resultat = DecrireResultat<R>();
    static constexpr bool DansEax = [] {
        if constexpr (Fonction_)
            return TTraitsValeur<R>::DansEax;
        else
            return false;
    }();
    static constexpr TDescriptionMethode Description = {Decl.FNom, Fonction_ ? &Resultat : nullptr, DansEax,
                                                        Parametres.data(), int32_t(S::Arite)};

    struct TDisposition {
        std::array<TDispositionParametre, S::Arite + Decalage + 1> FParametres{};
        int32_t FTaillePile = 0;
        int32_t FOffsetInterface = 0;
        constexpr int32_t Emplacement(size_t AParametre) const { return FParametres[AParametre].FOffset / 4; }
    };
    static constexpr TDisposition Disposition = [] {
        TDisposition d;
        DisposerMethode(Description, Fonction_, d.FParametres.data(), d.FTaillePile, d.FOffsetInterface);
        return d;
    }();
    static constexpr size_t NombreEmplacements = size_t(Disposition.FTaillePile + 8) / 4;
};

// ---- Caller side: an argument of C++ form P as the frame sees it.
template <class P>
class TPorteurRelais {
    using V = std::remove_cvref_t<P>;
    using TV = TTraitsValeur<V>;
    static constexpr bool Modifiable = std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>;

public:
    explicit TPorteurRelais(std::remove_reference_t<P>& AArgument) : FArgument(&AArgument) {
        if constexpr (!TV::Identite)
            FCanon = TV::VersCanon(AArgument);
    }
    void* Adresse() {
        if constexpr (TV::Identite)
            return const_cast<V*>(FArgument);
        else
            return &FCanon;
    }
    void Rendre() {
        if constexpr (Modifiable && !TV::Identite)
            *FArgument = TV::DepuisCanon(FCanon);
    }

private:
    std::remove_reference_t<P>* FArgument;
    [[no_unique_address]] std::conditional_t<TV::Identite, std::tuple<>, typename TV::TCanon> FCanon{};
};

template <class TV, bool = TV::Identite>
struct TStockagePorteur {
    using Type = std::tuple<>;
};
template <class TV>
struct TStockagePorteur<TV, false> {
    using Type = typename TV::TPorteur;
};

// ---- Target side: the argument of C++ form P built from its slot.
template <class P>
class TPorteurRejeu {
    using V = std::remove_cvref_t<P>;
    using TV = TTraitsValeur<V>;
    static constexpr bool Modifiable = std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>;

public:
    explicit TPorteurRejeu(void* AAdresse) : FAdresse(AAdresse) {
        if constexpr (!TV::Identite)
            FPorteur = TV::DepuisCanon(*static_cast<typename TV::TCanon*>(AAdresse));
    }
    decltype(auto) Argument() {
        if constexpr (TV::Identite)
            return static_cast<std::remove_reference_t<P>&>(*static_cast<V*>(FAdresse));
        else if constexpr (std::is_reference_v<P>)
            return static_cast<typename TV::TPorteur&>(FPorteur);
        else
            return TV::Argument(FPorteur);
    }
    void Rendre() {
        if constexpr (Modifiable && !TV::Identite)
            *static_cast<typename TV::TCanon*>(FAdresse) = TV::VersCanon(FPorteur);
    }

private:
    void* FAdresse;
    [[no_unique_address]] typename TStockagePorteur<TV>::Type FPorteur{};
};

template <class R>
struct TResultatRelais {
    using TV = TTraitsValeur<R>;
    std::conditional_t<TV::Identite, R, typename TV::TCanon> FValeur{};
    void* Adresse() { return &FValeur; }
    R Valeur() {
        if constexpr (TV::Identite)
            return std::move(FValeur);
        else
            return TV::DepuisCanon(FValeur);
    }
};

template <class R>
void StockerResultat(void* AAdresse, R&& AValeur) {
    using V = std::remove_cvref_t<R>;
    using TV = TTraitsValeur<V>;
    if (!AAdresse)
        return;
    if constexpr (TV::Identite)
        *static_cast<V*>(AAdresse) = std::forward<R>(AValeur);
    else
        *static_cast<typename TV::TCanon*>(AAdresse) = TV::VersCanon(AValeur);
}

template <class I, size_t N, class S = typename TMethodeStatique<I, N>::S>
struct TRelayeur;
template <class I, size_t N, class R, class C, class... P>
struct TRelayeur<I, N, TSignature<R (C::*)(P...)>> {
    using M = TMethodeStatique<I, N>;

    static R Appeler(IExecuteurAppel* AExecuteur, I* AInterface, P... AArguments) {
        return Appel(std::index_sequence_for<P...>{}, AExecuteur, AInterface, AArguments...);
    }

private:
    template <size_t... K>
    static R Appel(std::index_sequence<K...>, IExecuteurAppel* AExecuteur, I* AInterface,
                   std::remove_reference_t<P>&... AArguments) {
        std::array<void*, M::NombreEmplacements> cadre{};
        cadre[size_t(M::Disposition.FOffsetInterface / 4)] = static_cast<IInterface*>(AInterface);
        std::tuple<TPorteurRelais<P>...> porteurs{TPorteurRelais<P>(AArguments)...};
        ((cadre[size_t(M::Disposition.Emplacement(K + M::Decalage))] = std::get<K>(porteurs).Adresse()), ...);
        if constexpr (std::is_void_v<R>) {
            AExecuteur->Executer(int32_t(3 + N), cadre.data());
            (std::get<K>(porteurs).Rendre(), ...);
        } else {
            TResultatRelais<R> resultat;
            cadre[size_t(M::Disposition.Emplacement(0))] = resultat.Adresse();
            AExecuteur->Executer(int32_t(3 + N), cadre.data());
            (std::get<K>(porteurs).Rendre(), ...);
            return resultat.Valeur();
        }
    }
};
template <class I, size_t N, class R, class C, class... P>
struct TRelayeur<I, N, TSignature<R (C::*)(P...) noexcept>> : TRelayeur<I, N, TSignature<R (C::*)(P...)>> {};

template <class I, size_t N, class S = typename TMethodeStatique<I, N>::S>
struct TRejoueur;
template <class I, size_t N, class R, class C, class... P>
struct TRejoueur<I, N, TSignature<R (C::*)(P...)>> {
    using M = TMethodeStatique<I, N>;

    static int32_t Rejouer(void* AInterface, TypeCadreAppel ACadre) {
        return Appel(std::index_sequence_for<P...>{}, static_cast<I*>(AInterface), ACadre);
    }

private:
    template <size_t... K>
    static int32_t Appel(std::index_sequence<K...>, I* ACible, TypeCadreAppel ACadre) {
        std::tuple<TPorteurRejeu<P>...> porteurs{TPorteurRejeu<P>(ACadre[M::Disposition.Emplacement(K + M::Decalage)])...};
        if constexpr (std::is_void_v<R>)
            (ACible->*M::Fonction)(std::get<K>(porteurs).Argument()...);
        else
            StockerResultat(ACadre[M::Disposition.Emplacement(0)],
                            (ACible->*M::Fonction)(std::get<K>(porteurs).Argument()...));
        (std::get<K>(porteurs).Rendre(), ...);
        return M::Disposition.FTaillePile;
    }
};
template <class I, size_t N, class R, class C, class... P>
struct TRejoueur<I, N, TSignature<R (C::*)(P...) noexcept>> : TRejoueur<I, N, TSignature<R (C::*)(P...)>> {};

// The three methods of IInterface on a target.
int32_t RejouerQueryInterface(IInterface* ACible, TypeCadreAppel ACadre);
int32_t RejouerAddRef(IInterface* ACible, TypeCadreAppel ACadre);
int32_t RejouerRelease(IInterface* ACible, TypeCadreAppel ACadre);
template <class I, int32_t (*F)(IInterface*, TypeCadreAppel)>
int32_t RejouerIInterface(void* AInterface, TypeCadreAppel ACadre) {
    return F(static_cast<IInterface*>(static_cast<I*>(AInterface)), ACadre);
}

} // namespace detail

// The base of relays, whatever their interface.
class TRelaisServiceInvocableBase {
public:
    virtual ~TRelaisServiceInvocableBase() = default;
    // The relay as its interface: what QueryInterface hands out for the interface's GUID.
    virtual void* GetPointeurInterface() = 0;
    virtual IInterface* GetInterface() = 0;
};

// Base of the relay of I: every call becomes a frame handed to the executor, counting and
// interface look-up included (methods 0 to 2).
template <class I>
class TRelaisServiceInvocable : public I, public TRelaisServiceInvocableBase {
public:
    explicit TRelaisServiceInvocable(IExecuteurAppel* AExecuteur) : FExecuteur(AExecuteur) {}

    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override {
        int32_t resultat = E_NOINTERFACE;
        void* cadre[5] = {&resultat, nullptr, static_cast<IInterface*>(this), const_cast<TGUID*>(&AIID), AObjet};
        FExecuteur->Executer(0, cadre);
        return resultat;
    }
    int32_t _AddRef() override {
        int32_t resultat = 0;
        void* cadre[3] = {&resultat, nullptr, static_cast<IInterface*>(this)};
        FExecuteur->Executer(1, cadre);
        return resultat;
    }
    int32_t _Release() override {
        int32_t resultat = 0;
        void* cadre[3] = {&resultat, nullptr, static_cast<IInterface*>(this)};
        FExecuteur->Executer(2, cadre); // the relay may be gone now
        return resultat;
    }
    void* GetPointeurInterface() override { return static_cast<I*>(this); }
    IInterface* GetInterface() override { return static_cast<I*>(this); }

protected:
    // Relays declared method N (0 for the first after those of IInterface) with its arguments.
    template <size_t N, class... A>
    decltype(auto) Relayer(A&&... AArguments) {
        static_assert(N < std::tuple_size_v<std::remove_cvref_t<decltype(TDeclarationServiceInvocable<I>::Methodes)>>,
                      "Relayer: no such declared method");
        return detail::TRelayeur<I, N>::Appeler(FExecuteur, static_cast<I*>(this), std::forward<A>(AArguments)...);
    }

    IExecuteurAppel* FExecuteur;
};

// ---- Registry of invocable interfaces.

// Replays a frame on the target's interface (the pointer QueryInterface gives for the GUID);
// answers the method's FTaillePile.
using TypeRejeu = int32_t (*)(void* AInterface, TypeCadreAppel ACadre);
using TypeCreationRelais = std::unique_ptr<TRelaisServiceInvocableBase> (*)(IExecuteurAppel* AExecuteur);

struct TEntreeServiceInvocable {
    const TDescriptionInterface* FDescription = nullptr;
    const TypeRejeu* FRejeux = nullptr; // one per method, those of IInterface first
    int32_t FNombreMethodes = 0;        // with those of IInterface
    TypeCreationRelais FCreerRelais = nullptr;
};

namespace detail {

template <class I>
struct TInterfaceStatique {
    using D = TDeclarationServiceInvocable<I>;
    static constexpr size_t Nombre = std::tuple_size_v<std::remove_cvref_t<decltype(D::Methodes)>>;
    static constexpr auto Methodes = []<size_t... N>(std::index_sequence<N...>) {
        return std::array<TDescriptionMethode, sizeof...(N)>{TMethodeStatique<I, N>::Description...};
    }(std::make_index_sequence<Nombre>{});
    static constexpr TDescriptionInterface Description = {I::IID, D::Nom, Methodes.data(), int32_t(Nombre)};
    static constexpr auto Rejeux = []<size_t... N>(std::index_sequence<N...>) {
        return std::array<TypeRejeu, sizeof...(N) + 3>{&RejouerIInterface<I, &RejouerQueryInterface>,
                                                       &RejouerIInterface<I, &RejouerAddRef>,
                                                       &RejouerIInterface<I, &RejouerRelease>,
                                                       &TRejoueur<I, N>::Rejouer...};
    }(std::make_index_sequence<Nombre>{});
};

void EnregistrerServiceInvocable(const TEntreeServiceInvocable& AEntree);

} // namespace detail

// The description of I built from its declaration: a new one each time, since whoever registers
// a proxy or an invoker may adjust its own (special authorisations, specialised serialisers).
template <class I>
Ref<IInfoServiceInvocable> InfoServiceInvocable() {
    return Ref<IInfoServiceInvocable>(CreerObjet<TInfoServiceInvocableAuto>(detail::TInterfaceStatique<I>::Description));
}

// Declares I invocable (and its relay class, when given) in the registry; called by the
// registration function of the interface's layer. Declaring again changes nothing.
template <class I, class TRelais = void>
void DeclarerServiceInvocable() {
    using S = detail::TInterfaceStatique<I>;
    TEntreeServiceInvocable entree{&S::Description, S::Rejeux.data(), int32_t(S::Nombre + 3), nullptr};
    if constexpr (!std::is_void_v<TRelais>) {
        static_assert(std::is_base_of_v<TRelaisServiceInvocable<I>, TRelais>, "a relay of I derives from TRelaisServiceInvocable<I>");
        entree.FCreerRelais = [](IExecuteurAppel* AExecuteur) -> std::unique_ptr<TRelaisServiceInvocableBase> {
            return std::make_unique<TRelais>(AExecuteur);
        };
    }
    detail::EnregistrerServiceInvocable(entree);
}

// The entry of the interface AGuid; none when it was not declared invocable.
const TEntreeServiceInvocable* TrouverServiceInvocable(const TGUID& AGuid);
// A new relay of the interface AGuid handing its calls to AExecuteur; raises when the interface
// was not declared invocable with a relay.
std::unique_ptr<TRelaisServiceInvocableBase> CreerRelais(const TGUID& AGuid, IExecuteurAppel* AExecuteur);

// Calls method ANumero of ACible's interface AGuid (taken with QueryInterface) with the arguments
// of ACadre, the result stored at its address; answers the method's FTaillePile. Raises when the
// interface was not declared invocable, ANumero is no method of it, or ACible lacks it.
int32_t RejouerAppel(IInterface* ACible, const TGUID& AGuid, int32_t ANumero, TypeCadreAppel ACadre);
int32_t RejouerAppel(IInterface* ACible, IInfoServiceInvocable* AInfo, int32_t ANumero, TypeCadreAppel ACadre);

} // namespace zv

// The declaration of the invocable interface I (at namespace zv scope), its methods in slot order.
#define ZV_SERVICE_INVOCABLE(I, ...)                                                          \
    template <>                                                                               \
    struct TDeclarationServiceInvocable<I> {                                                  \
        using TInterfaceZv_ [[maybe_unused]] = I;                                             \
        static constexpr const char* Nom = #I;                                                \
        static constexpr auto Methodes = std::tuple(__VA_ARGS__);                             \
    };

// A method of ZV_SERVICE_INVOCABLE with the names of its parameters, in order (each a string,
// Sortant("...") or ParAdresse("...")).
#define ZV_METHODE(M, ...) ::zv::Methode<&TInterfaceZv_::M>(#M __VA_OPT__(, ) __VA_ARGS__)
