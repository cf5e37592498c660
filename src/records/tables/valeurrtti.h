#pragma once
// Texts of enumeration and set values through their type information, for option editors.

#include <QtCore/QString>

namespace zv {

struct TTypeInfo;

// For an enumeration, the name of the value at AValeur; for a set, "[" and the names of its
// members in ordinal order, separated by ", ", then "]" (a member without a name as its number);
// empty without type information, "Unknown type" for any other kind.
QString TexteValeurRTTI(const void* AValeur, const TTypeInfo* ATypeInfo);
// Whether the enumeration value, or every member of the set, has a name. True without type
// information and for other kinds.
bool ValeurRTTIValide(const void* AValeur, const TTypeInfo* ATypeInfo);

} // namespace zv
