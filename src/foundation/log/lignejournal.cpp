#include "foundation/log/lignejournal.h"

#include "foundation/time/datetime.h"
#include "foundation/text/formatsettings.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <algorithm>

namespace zv {

QString HorodatageJournal() {
    return FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss:zzz"), Now(), FormatSettings());
}

QString EchapperFinsDeLigne(const QString& ATexte) {
    const auto estFin = [](QChar c) {
        const char16_t u = c.unicode();
        return u == u'\r' || u == u'\n' || u == 0x0B || u == 0x0C || u == 0x85 || u == 0x2028 || u == 0x2029;
    };
    if (std::none_of(ATexte.cbegin(), ATexte.cend(), estFin))
        return ATexte;
    QString resultat;
    resultat.reserve(ATexte.size() + 8);
    for (const QChar c : ATexte) {
        if (!estFin(c))
            resultat += c;
        else if (c == u'\r')
            resultat += QStringLiteral("\\r");
        else if (c == u'\n')
            resultat += QStringLiteral("\\n");
        else
            resultat += QStringLiteral("\\u") + QString::number(c.unicode(), 16).rightJustified(4, u'0').toUpper();
    }
    return resultat;
}

bool CreerDossierJournal(const QString& ADossier) {
    if (ADossier.isEmpty())
        return false;
    const QString absolu = QDir::cleanPath(QFileInfo(ADossier).absoluteFilePath());
    if (QFileInfo(absolu).isDir())
        return true;
    const QFileInfo info(absolu);
    const QString parent = info.path();
    if (parent != absolu && !CreerDossierJournal(parent))
        return false;
    constexpr QFile::Permissions proprietaireEtGroupe = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup;
    // A concurrent creation of the same folder is a success too.
    return QDir().mkdir(absolu, proprietaireEtGroupe) || QFileInfo(absolu).isDir();
}

} // namespace zv
