#include "storage/tasks/copieprivee.h"

#include "foundation/errors/erreur.h"
#include "foundation/text/format.h"
#include "storage/basefile/netbase.h"
#include "storage/locks/ecrituresure.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <cstdio>

namespace zv {

Ref<IResultat> EcrireCopiePrivee(TNetBase& ABase, const QString& ANom) {
    const QFileInfo info(ANom);
    // Under the base's own extension (a base writes its files under its extension), then given its
    // name once it is whole and its rights are set.
    QTemporaryDir prive(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral("-XXXXXX"));
    if (!prive.isValid())
        return Ref<IResultat>(Creer<TErreur>(prive.errorString()).get());
    const QString provisoire =
        prive.filePath(info.completeBaseName() + QLatin1Char('.') + QFileInfo(ABase.NomFichier()).suffix());
    if (Ref<IResultat> echec = ABase.CreerCopie(provisoire, false))
        return echec;
    if (!QFile::exists(provisoire) ||
        !QFile::setPermissions(provisoire, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup) ||
        std::rename(QFile::encodeName(provisoire).constData(), QFile::encodeName(ANom).constData()) != 0)
        return Ref<IResultat>(Creer<TErreur>(Format(QStringLiteral("Impossible d'écrire la copie %s"), {ANom})).get());
    // The copy must outlive a crash that follows it.
    SynchroniserDossierDe(ANom);
    return nullptr;
}

} // namespace zv
