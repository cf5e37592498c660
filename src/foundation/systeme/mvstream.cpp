#include "foundation/systeme/mvstream.h"

#include "foundation/errors/exception.h"
#include "foundation/serialisation/flux.h"
#include "foundation/types/typeinfo.h"

#include <QtCore/QtEndian>

#include <cstring>

namespace zv {

namespace {

bool EstValide(const void* ABuffer, int32_t ATaille, const TTypeInfo& AType) {
    if (AType.FKind == TTypeKind::tkEnumeration) {
        if (ATaille < TailleOrdinal(AType.FOrdType))
            return false;
        const int64_t v = LireOrdinal(ABuffer, AType.FOrdType);
        return v >= AType.FMin && v <= AType.FMax;
    }
    if (AType.FKind == TTypeKind::tkSet) {
        // Bit k of byte j stands for element 8 * (FMin div 8 + j) + k.
        const auto* octets = static_cast<const uint8_t*>(ABuffer);
        const int64_t base = (AType.FMin / 8) * 8;
        for (int32_t j = 0; j < ATaille; ++j)
            for (int k = 0; k < 8; ++k)
                if (octets[j] & (1u << k)) {
                    const int64_t element = base + 8 * j + k;
                    if (element < AType.FMin || element > AType.FMax)
                        return false;
                }
    }
    return true;
}

} // namespace

bool TMVStream::LireDansStream(TStream* AStream, void* ABuffer, int32_t ATaille, const TTypeInfo* ATypeInfo) {
    uint8_t entete[4];
    AStream->ReadBuffer(entete, 4);
    const int32_t longueur = qFromLittleEndian<int32_t>(entete);
    if (longueur < 0 || longueur > AStream->GetSize() - AStream->GetPosition())
        throw EReadError(QStringLiteral("Erreur de lecture du flux"));
    if (longueur != ATaille) {
        AStream->Seek(longueur, TSeekOrigin::soCurrent);
        return false;
    }
    AStream->ReadBuffer(ABuffer, longueur);
    return !ATypeInfo || EstValide(ABuffer, ATaille, *ATypeInfo);
}

} // namespace zv
