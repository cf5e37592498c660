#include "records/tables/valeurrtti.h"

#include "foundation/types/typeinfo.h"

#include <QtCore/QStringList>

#include <cstring>

namespace zv {

namespace {

// The members of a set, in ordinal order.
QList<int64_t> Membres(const void* AValeur, const TTypeInfo& ATypeInfo) {
    QList<int64_t> membres;
    const auto* octets = static_cast<const uint8_t*>(AValeur);
    const int64_t base = ATypeInfo.FMin / 8 * 8;
    for (int64_t element = ATypeInfo.FMin; element <= ATypeInfo.FMax; ++element) {
        const int64_t bit = element - base;
        if (uint64_t(bit / 8) < ATypeInfo.FTaille && (octets[bit / 8] >> (bit % 8) & 1u))
            membres.append(element);
    }
    return membres;
}

// The name of a set's member: its enumeration's name for it, or its number when the set is not
// one of an enumeration. Empty when the enumeration has no name for it.
QString NomMembre(const TTypeInfo& ATypeInfo, int64_t AMembre) {
    if (!ATypeInfo.FElement || ATypeInfo.FElement->FKind != TTypeKind::tkEnumeration)
        return QString::number(AMembre);
    return NomValeurEnumeration(*ATypeInfo.FElement, AMembre);
}

} // namespace

QString TexteValeurRTTI(const void* AValeur, const TTypeInfo* ATypeInfo) {
    if (!ATypeInfo)
        return {};
    switch (ATypeInfo->FKind) {
    case TTypeKind::tkEnumeration:
        return NomValeurEnumeration(*ATypeInfo, LireOrdinal(AValeur, ATypeInfo->FOrdType));
    case TTypeKind::tkSet: {
        QStringList noms;
        for (int64_t membre : Membres(AValeur, *ATypeInfo)) {
            const QString nom = NomMembre(*ATypeInfo, membre);
            noms.append(nom.isEmpty() ? QString::number(membre) : nom);
        }
        return u'[' + noms.join(QStringLiteral(", ")) + u']';
    }
    default:
        return QStringLiteral("Unknown type");
    }
}

bool ValeurRTTIValide(const void* AValeur, const TTypeInfo* ATypeInfo) {
    if (!ATypeInfo)
        return true;
    switch (ATypeInfo->FKind) {
    case TTypeKind::tkEnumeration:
        return !NomValeurEnumeration(*ATypeInfo, LireOrdinal(AValeur, ATypeInfo->FOrdType)).isEmpty();
    case TTypeKind::tkSet:
        for (int64_t membre : Membres(AValeur, *ATypeInfo))
            if (NomMembre(*ATypeInfo, membre).isEmpty())
                return false;
        return true;
    default:
        return true;
    }
}

} // namespace zv
