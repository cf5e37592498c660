#include "foundation/stockagecompte.h"

#include "foundation/exception.h"

namespace zv {

void ErreurVerificationEtendue() {
    throw ERangeError(QStringLiteral("Erreur de vérification d'étendue"));
}

} // namespace zv
