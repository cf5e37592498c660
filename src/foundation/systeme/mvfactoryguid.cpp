#include "foundation/systeme/mvfactoryguid.h"

#include <QtCore/QUuid>

namespace zv {

TGUID TMVFactoryGUID::CreateTGUID() {
    const QUuid u = QUuid::createUuid();
    TGUID g{u.data1, u.data2, u.data3, {}};
    for (int i = 0; i < 8; ++i)
        g.D4[i] = u.data4[i];
    return g;
}

QString TMVFactoryGUID::CreateGUID() {
    return GUIDToString(CreateTGUID());
}

} // namespace zv
