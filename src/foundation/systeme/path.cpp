#include "foundation/systeme/path.h"

#include "platform/dossierssysteme.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace zv {

QString IncludeTrailingPathDelimiter(const QString& APath) {
    return APath.isEmpty() || APath.endsWith(u'/') ? APath : APath + u'/';
}

QString TPath::Make(const QString& ADirectory, const QString& AFileName, bool AExpand) {
    QString r = ADirectory.isEmpty() || QDir::isAbsolutePath(AFileName)
                    ? AFileName
                    : IncludeTrailingPathDelimiter(ADirectory) + AFileName;
    if (AExpand) {
        const bool dossier = r.endsWith(u'/');
        r = QDir::cleanPath(QDir::current().absoluteFilePath(r));
        if (dossier)
            r = IncludeTrailingPathDelimiter(r);
    }
    return r;
}

QString TPath::AjouterExtendedPrefix(const QString& AFileName) {
    return AFileName;
}

bool TPath::Exists(const QString& APath) {
    return !APath.isEmpty() && QFileInfo::exists(APath);
}

QString TPath::SubstituerVariablesDEnvironnement(const QString& APath) {
    QString r;
    qsizetype i = 0;
    while (i < APath.size()) {
        const qsizetype debut = APath.indexOf(u'%', i);
        const qsizetype fin = debut < 0 ? -1 : APath.indexOf(u'%', debut + 1);
        if (fin < 0) {
            r += QStringView(APath).mid(i);
            break;
        }
        r += QStringView(APath).mid(i, debut - i);
        const QByteArray nom = QStringView(APath).mid(debut + 1, fin - debut - 1).toLocal8Bit();
        // An unknown name is kept as written, "%" included.
        r += fin > debut + 1 && qEnvironmentVariableIsSet(nom.constData()) ? qEnvironmentVariable(nom.constData())
                                                                          : APath.mid(debut, fin - debut + 1);
        i = fin + 1;
    }
    return r;
}

QString RepertoireTemporaire() {
    return IncludeTrailingPathDelimiter(DossierTemporaire());
}

QString RepertoireModule(bool) {
    QString r = IncludeTrailingPathDelimiter(DossierExecutable());
    if (r.endsWith(QStringLiteral("/Win32/"), Qt::CaseInsensitive) ||
        r.endsWith(QStringLiteral("/Win64/"), Qt::CaseInsensitive)) {
        r.chop(7);
        r = r.left(r.lastIndexOf(u'/') + 1);
    }
    return r;
}

} // namespace zv
