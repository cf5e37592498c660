#include "foundation/types/typeinfo.h"

#include <cstring>

#include <QtCore/QStringList>

namespace zv {

QString NomTypeKind(TTypeKind AKind) {
    static const char* const noms[] = {
        "tkUnknown", "tkInteger", "tkChar",   "tkEnumeration", "tkFloat",   "tkString",  "tkSet",    "tkClass",
        "tkMethod",  "tkWChar",   "tkLString", "tkWString",    "tkVariant", "tkArray",   "tkRecord", "tkInterface",
        "tkInt64",   "tkDynArray", "tkUString", "tkClassRef",  "tkPointer", "tkProcedure"};
    const auto i = size_t(AKind);
    return i < std::size(noms) ? QString::fromLatin1(noms[i]) : QStringLiteral("tkUnknown");
}

namespace {

QStringList NomsValeurs(const TTypeInfo& ATypeInfo) {
    if (ATypeInfo.FKind != TTypeKind::tkEnumeration || !ATypeInfo.FNomsValeurs)
        return {};
    QStringList noms = QString::fromLatin1(ATypeInfo.FNomsValeurs).split(QLatin1Char(','));
    for (QString& nom : noms)
        nom = nom.trimmed();
    return noms;
}

} // namespace

QString NomValeurEnumeration(const TTypeInfo& ATypeInfo, int64_t AValeur) {
    const QStringList noms = NomsValeurs(ATypeInfo);
    return AValeur >= ATypeInfo.FMin && AValeur - ATypeInfo.FMin < noms.size() ? noms[qsizetype(AValeur - ATypeInfo.FMin)]
                                                                             : QString();
}

bool ValeurEnumerationParNom(const TTypeInfo& ATypeInfo, const QString& ANom, int64_t& AValeur) {
    const QStringList noms = NomsValeurs(ATypeInfo);
    for (qsizetype i = 0; i < noms.size(); ++i)
        if (noms[i].compare(ANom, Qt::CaseInsensitive) == 0) {
            AValeur = ATypeInfo.FMin + i;
            return true;
        }
    return false;
}

int64_t LireOrdinal(const void* AValeur, TOrdType AOrdType) {
    switch (AOrdType) {
    case TOrdType::otSByte: {
        int8_t v;
        std::memcpy(&v, AValeur, sizeof v);
        return v;
    }
    case TOrdType::otUByte: {
        uint8_t v;
        std::memcpy(&v, AValeur, sizeof v);
        return v;
    }
    case TOrdType::otSWord: {
        int16_t v;
        std::memcpy(&v, AValeur, sizeof v);
        return v;
    }
    case TOrdType::otUWord: {
        uint16_t v;
        std::memcpy(&v, AValeur, sizeof v);
        return v;
    }
    case TOrdType::otSLong: {
        int32_t v;
        std::memcpy(&v, AValeur, sizeof v);
        return v;
    }
    case TOrdType::otULong: {
        uint32_t v;
        std::memcpy(&v, AValeur, sizeof v);
        return v;
    }
    }
    return 0;
}

void EcrireOrdinal(void* AValeur, TOrdType AOrdType, int64_t AOrdinal) {
    const uint32_t bas = uint32_t(uint64_t(AOrdinal)); // little-endian: the low bytes come first
    std::memcpy(AValeur, &bas, size_t(TailleOrdinal(AOrdType)));
}

} // namespace zv
