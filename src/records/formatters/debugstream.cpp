#include "records/formatters/debugstream.h"

#include <QtCore/QtEndian>

namespace zv {

void TDebugStream::AjouterChaine(const QString& AChaine) {
    const QByteArray utf8 = AChaine.toUtf8();
    const int32_t longueur = qToLittleEndian(int32_t(utf8.size()));
    WriteBuffer(&longueur, sizeof longueur);
    if (!utf8.isEmpty())
        WriteBuffer(utf8.constData(), utf8.size());
}

TBlocDebug TDebugStream::Bloc() const {
    TBlocDebug bloc;
    bloc.reserve(8 + Octets().size());
    const uint32_t marqueur = qToLittleEndian(Marqueur);
    const int32_t longueur = qToLittleEndian(int32_t(Octets().size()));
    bloc.append(reinterpret_cast<const char*>(&marqueur), sizeof marqueur);
    bloc.append(reinterpret_cast<const char*>(&longueur), sizeof longueur);
    bloc.append(Octets());
    return bloc;
}

} // namespace zv
