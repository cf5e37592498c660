#include "foundation/core/guid.h"

namespace zv {

QString GUIDToString(const TGUID& g) {
    QString s = QStringLiteral("{%1-%2-%3-%4%5-")
                    .arg(g.D1, 8, 16, QLatin1Char('0'))
                    .arg(g.D2, 4, 16, QLatin1Char('0'))
                    .arg(g.D3, 4, 16, QLatin1Char('0'))
                    .arg(g.D4[0], 2, 16, QLatin1Char('0'))
                    .arg(g.D4[1], 2, 16, QLatin1Char('0'));
    for (int i = 2; i < 8; ++i)
        s += QStringLiteral("%1").arg(g.D4[i], 2, 16, QLatin1Char('0'));
    s += QLatin1Char('}');
    return s.toUpper();
}

bool StringToGUID(const QString& ATexte, TGUID& AGuid) {
    const QByteArray b = ATexte.toLatin1();
    try {
        AGuid = Guid(std::string_view(b.constData(), size_t(b.size())));
        return true;
    } catch (const char*) {
        return false;
    }
}

} // namespace zv
