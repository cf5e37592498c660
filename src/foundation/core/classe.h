#pragma once
// Class references: what the program knows of a class at run time (its name and its parent),
// standing in for the original platform's class metadata. Every class that is named at run time
// (serialisable objects, exceptions, journals) declares itself with ZV_CLASSE as the first line of
// its body:
//
//     class TErreur : public TErreur_ {
//         ZV_CLASSE(TErreur, TErreur_)
//     public:
//         ...
//     };

#include <QtCore/QString>

namespace zv {

class IMetaInfoClasse;

struct TClasse {
    const char* FNom;                 // the class name as declared ("TResultat")
    const TClasse* FParent;           // the parent class, none for TObject
    // Declares the class's instantiators on its meta-information (see DeclarerMetaInfoClasse);
    // filled by ZV_CLASSE from the nearest DeclarerInstanciateurs<T> of the class's family.
    void (*FDeclarerInstanciateurs)(IMetaInfoClasse* AMetaInfo);

    QString ClassName() const { return QString::fromLatin1(FNom); }
    // True when this class is AClasse or derives from it.
    bool InheritsFrom(const TClasse& AClasse) const {
        for (const TClasse* c = this; c; c = c->FParent)
            if (c == &AClasse)
                return true;
        return false;
    }
};

// The root of every class that is named at run time.
class TObject {
public:
    virtual ~TObject() = default;

    static const TClasse& Classe() noexcept {
        static const TClasse c{"TObject", nullptr, nullptr};
        return c;
    }
    virtual const TClasse& ClassType() const noexcept { return Classe(); }
    QString ClassName() const { return ClassType().ClassName(); }
    bool InheritsFrom(const TClasse& AClasse) const { return ClassType().InheritsFrom(AClasse); }

    // Default of the class operation that declares a class's instantiators: a plain class has none.
    // Families of creatable classes (serialisable objects, exceptions) hide it with their own.
    template <class T>
    static void DeclarerInstanciateurs(IMetaInfoClasse*) {}

protected:
    TObject() = default;
    TObject(const TObject&) = default;
    TObject& operator=(const TObject&) = default;
};

namespace detail {
template <class T>
void DeclarerInstanciateursDe(IMetaInfoClasse* AMetaInfo) {
    T::template DeclarerInstanciateurs<T>(AMetaInfo);
}
} // namespace detail

} // namespace zv

#define ZV_CLASSE(T, P)                                                                                   \
public:                                                                                                   \
    static const ::zv::TClasse& Classe() noexcept {                                                       \
        static const ::zv::TClasse c{#T, &P::Classe(), &::zv::detail::DeclarerInstanciateursDe<T>};       \
        return c;                                                                                         \
    }                                                                                                     \
    const ::zv::TClasse& ClassType() const noexcept override { return Classe(); }                         \
                                                                                                          \
private:
