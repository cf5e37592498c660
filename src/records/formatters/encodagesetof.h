#pragma once
// The text form of sets of bytes used by option editors: runs of consecutive members, "[1..3,7,9..10]".

#include "foundation/core/classefinalisable.h"
#include "foundation/types/typeinfo.h"

#include <QtCore/QString>

namespace zv {

// A set of 0..255: element i is bit i mod 8 of byte i div 8.
using TypeSetOfByte = TEnsemble<0, 255>;

class TEncodageSetOf : public TClasseNonInstanciable {
public:
    // Runs of one member as the number, of more as "first..last", separated by ",", in "[" "]";
    // "[]" for the empty set. Answers true.
    static bool EncoderSetOfEnCHaine(QString& AChaine, const TypeSetOfByte& ASetOf);
    // Reads that form (blanks around the text and after each comma allowed; numbers taken modulo
    // 256). False when the text is not of that form; the members read before the fault stay.
    static bool DecoderChaineEnSetOf(const QString& AChaine, TypeSetOfByte& ASetOf);
};

} // namespace zv
