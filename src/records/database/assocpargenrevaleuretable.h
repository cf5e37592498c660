#pragma once
// TAssocParGenreValeurEtTable: for each genre enumeration, the table standing at each of its
// values (none at some). One instance belongs to the database and is shared by all its tables,
// which look up the targets of their references by genre in it.

#include "foundation/types/typeinfo.h"

#include <QtCore/QHash>
#include <QtCore/QList>

#include <cstdint>

namespace zv {

class TXiClientServeur_;

// One entry per value of a genre enumeration, by ordinal; an entry may be none.
using TTablesParGenre = QList<TXiClientServeur_*>;

class TAssocParGenreValeurEtTable {
public:
    // ATable stands at the value AGenre of the enumeration T (declared with ZV_ENUMERATION).
    template <class T>
    void Ajouter(T AGenre, TXiClientServeur_* ATable) {
        AjouterOrdinal(TypeInfo<T>(), int64_t(AGenre), ATable);
    }
    // The same by type information; ERangeError for an ordinal outside the enumeration.
    void AjouterOrdinal(const TTypeInfo* AInfosGenre, int64_t AOrdinal, TXiClientServeur_* ATable);
    // The tables registered for the enumeration; false (and empty) when none is.
    bool Tables(const TTypeInfo* AInfosGenre, TTablesParGenre& ATables) const;

private:
    QHash<const TTypeInfo*, TTablesParGenre> FAssoc;
};

} // namespace zv
