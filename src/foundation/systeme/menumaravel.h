#pragma once
// The internal-use menu.

#include "foundation/core/classe.h"

namespace zv {

class TMenuMaravel : public TObject {
    ZV_CLASSE(TMenuMaravel, TObject)
public:
    // Shown unless the product option VerifRegistreMenuMaravel is on; then shown only when the
    // machine's key "Software\Maravel\UsageInterne\" has the string value "MenuMaravel" equal to
    // "1".
    static bool EstVisible();
};

} // namespace zv
