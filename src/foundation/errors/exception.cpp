#include "foundation/errors/exception.h"

namespace zv {

const char* Exception::what() const noexcept {
    FWhat = FMessage.toUtf8();
    return FWhat.constData();
}

QString TexteInterfaceNonSupportee() {
    return QStringLiteral("Interface non supportée");
}

QString TexteTranstypageIncorrect() {
    return QStringLiteral("Transtypage de classe incorrect");
}

} // namespace zv
