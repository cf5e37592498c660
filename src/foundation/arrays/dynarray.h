#pragma once
// Dynamic arrays of the platform's simple types, as values passed between subsystems. They are
// Qt's implicitly shared lists: copies share storage until one is written.

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>

namespace zv {

class TObject;

using TIntegerDynArray = QList<int32_t>;
using TCardinalDynArray = QList<uint32_t>;
using TStringDynArray = QList<QString>;
using TObjectDynArray = QList<TObject*>;

} // namespace zv
