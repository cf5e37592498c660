#include "proxies/proxyservicelocal.h"

#include "foundation/errors/exception.h"

namespace zv {

void TProxyServiceLocal::Invoquer(int32_t, IContexteSerialisation*, QByteArray&, const QByteArray&) {
    throw Exception(QStringLiteral("L'invocation à distance n'est pas autorisée pour ce type de service"));
}

} // namespace zv
