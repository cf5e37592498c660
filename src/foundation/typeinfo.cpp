#include "foundation/typeinfo.h"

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

} // namespace zv
