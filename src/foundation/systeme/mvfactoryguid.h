#pragma once
// New identifiers.

#include "foundation/core/classefinalisable.h"
#include "foundation/core/guid.h"

#include <QtCore/QString>

namespace zv {

class TMVFactoryGUID : public TClasseNonInstanciable {
public:
    // A new random GUID.
    static TGUID CreateTGUID();
    // A new GUID as text: "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper-case hexadecimal.
    static QString CreateGUID();
};

} // namespace zv
