#pragma once
// A record number with its date intervals (the periods of one resource, for instance), and lists of
// them.

#include "foundation/arrays/dynarray.h"
#include "foundation/time/intervaldatetime.h"
#include "foundation/containers/liste.h"

#include <QtCore/QList>

#include <cstdint>

namespace zv {

struct TypeCardinalArrayOfTInterval {
    uint32_t Numero = 0;
    TIntervalDatetimeDynArray Intervals;

    void Init(uint32_t ANumero, const TIntervalDatetimeDynArray& AIntervals) {
        Numero = ANumero;
        Intervals = AIntervals;
    }

    friend bool operator==(const TypeCardinalArrayOfTInterval&, const TypeCardinalArrayOfTInterval&) = default;
};

using TypeCardinalArrayOfTIntervalDynArray = QList<TypeCardinalArrayOfTInterval>;
using TypeListeCardinalArrayOfInterval =
    TypeListe<TypeCardinalArrayOfTInterval, TTraitsEgalite<TypeCardinalArrayOfTInterval>>;

// The distinct numbers of the elements, ascending.
TCardinalDynArray NumerosDistincts(const TypeCardinalArrayOfTIntervalDynArray& AElements);

} // namespace zv
