#include "model/base/servicesminimaux.h"

#include "foundation/errors/exception.h"

namespace zv {

void OperationNonAssuree(const char* AInterface, const char* AOperation) {
    throw Exception(QStringLiteral("Opération non assurée : %1.%2")
                        .arg(QLatin1String(AInterface), QLatin1String(AOperation)));
}

} // namespace zv
