#pragma once
// Whether an element (course, course model, resource) is protected, and its administrators: a
// group copy or a user copy of the base.

#include "foundation/types/comparateurs.h"
#include "foundation/types/typeinfo.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>

namespace zv {

enum class TypeProtectionAcces : uint8_t { AccesLibre, AccesProtege };
ZV_ENUMERATION_NOMS(TypeProtectionAcces, AccesLibre, AccesProtege)
// "AccesLibre", "AccesProtege"; empty for another value.
QString TexteProtectionAcces(TypeProtectionAcces AProtection);

enum class TypeGenreAdministre : uint8_t { Grp, User };
ZV_ENUMERATION(TypeGenreAdministre, Grp, User)
// "Groupe utilisateur", "Utilisateur"; another value leaves ATexte as it was (false).
bool LibelleGenreAdministre(TypeGenreAdministre AGenre, QString& ATexte);

struct TypeAdministre {
    TypeGenreAdministre Genre = TypeGenreAdministre::Grp;
    uint32_t NumeroAdministre = 0; // a group copy (Grp) or a user copy (User)
    friend bool operator==(const TypeAdministre&, const TypeAdministre&) = default;
};

using TypeTableauAdministre = QList<TypeAdministre>;

// Kind first (groups before users), then the number unsigned; -1, 0 or 1.
class TComparerAdministre : public TComparerDecl {
public:
    static int32_t ComparerAdministre(const void* A, const void* B);
    static constexpr TComparateur_ GetComparateur() { return &ComparerAdministre; }
};

ZV_ARTICLE(TypeAdministre, ZV_CHAMP(Genre), ZV_CHAMP(NumeroAdministre), DefaultComparer<TComparerAdministre>())

} // namespace zv
