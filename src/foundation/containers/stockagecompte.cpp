#include "foundation/containers/stockagecompte.h"

#include "foundation/errors/exception.h"

namespace zv {

void ErreurVerificationEtendue() {
    throw ERangeError(QStringLiteral("Erreur de vérification d'étendue"));
}

} // namespace zv
