#include "model/tables/memo.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

namespace zv {

namespace {

QStringList LignesDeMemo(const QString& AMemo) {
    static const QRegularExpression finDeLigne(QStringLiteral("\r\n|\n|\r"));
    return AMemo.split(finDeLigne);
}

} // namespace

QString ExtraireMemo(const QString& AMemo, uint8_t AMode, const QString& ASeparateur, int32_t ALigne, bool& ACoupe) {
    ACoupe = false;
    switch (AMode) {
    case 1:
        return LignesDeMemo(AMemo).join(ASeparateur);
    case 2: {
        const QStringList lignes = LignesDeMemo(AMemo);
        ACoupe = lignes.size() > 1;
        return lignes.first();
    }
    case 3: {
        const QStringList lignes = LignesDeMemo(AMemo);
        return ALigne >= 0 && ALigne < lignes.size() ? lignes.at(ALigne) : QString();
    }
    default:
        return AMemo;
    }
}

} // namespace zv
