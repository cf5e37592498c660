#pragma once
// String representations of values given by address, to show them in inspection lists, and the
// registry that answers, for a type, the representation it declares with ZV_ARTICLE (no type has
// one otherwise):
//
//     class TStringReprDomaine : public TStringReprDecl {
//     public:
//         static QString ToStringRepr(const void* AContenu);
//     };
//     ZV_ARTICLE(TypeDomaine, ZV_CHAMP(FSemaines), ZV_CHAMP(FEmpty), DefaultStringRepr<TStringReprDomaine>())

#include "foundation/core/infosglobales.h"
#include "foundation/types/typeinfo.h"

#include <QtCore/QString>

#include <concepts>

namespace zv {

// Base of the declarers of string representations. Each defines
//     static QString ToStringRepr(const void* AContenu);
// and may define FromStrinRepr, which reads a representation back into the value.
class TStringReprDecl : public TClasseNonInstanciable {
public:
    static bool FromStrinRepr(void* /*AContenu*/, const QString& /*ARepr*/) { return false; }
};

// The class of the declarer D, as its class operations.
template <std::derived_from<TStringReprDecl> D>
inline constexpr TClasseStringReprDecl ClasseStringReprDecl{&D::ToStringRepr, &D::FromStrinRepr};

// The representation of the declarer class D, for ZV_ARTICLE.
template <std::derived_from<TStringReprDecl> D>
constexpr TClassStringReprDecl DefaultStringRepr() {
    return &ClasseStringReprDecl<D>;
}

class TInfosGlobalesStringRepr : public TSingletonInfosGlobales<TClassStringReprDecl, TInfosGlobalesStringRepr> {
public:
    static TClassStringReprDecl CalculerInfo(const TTypeInfo* AInfos, int /*ASize*/) { return AInfos->FStringRepr; }
    static void InfosPredefinies(TDictionnaire&) {}
};

} // namespace zv
