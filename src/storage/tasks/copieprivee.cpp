#include "storage/tasks/copieprivee.h"

#include "foundation/errors/erreur.h"
#include "foundation/errors/exception.h"
#include "foundation/text/format.h"
#include "storage/basefile/netbase.h"
#include "storage/locks/ecrituresure.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>


namespace zv {

Ref<IResultat> EcrireCopiePrivee(TNetBase& ABase, const QString& ANom) {
    const QFileInfo info(ANom);
    // Under the base's own extension (a base writes its files under its extension), then given its
    // name once it is whole and its rights are set.
    QTemporaryDir prive(ModeleDossierPrive(ANom));
    if (!prive.isValid())
        return Ref<IResultat>(Creer<TErreur>(prive.errorString()).get());
    const QString provisoire =
        prive.filePath(info.completeBaseName() + QLatin1Char('.') + QFileInfo(ABase.NomFichier()).suffix());
    // The users' files go beside the copy's own name, not into the private folder.
    if (Ref<IResultat> echec = ABase.CreerCopie(provisoire, false, false))
        return echec;
    if (!QFile::exists(provisoire) || !PublierFichierPrive(provisoire, ANom))
        return Ref<IResultat>(Creer<TErreur>(Format(QStringLiteral("Impossible d'écrire la copie %s"), {ANom})).get());
    try {
        ABase.CopierFichiersAnnexesVers(ANom);
    } catch (const Exception& e) {
        return Ref<IResultat>(Creer<TErreur>(e.Message()).get());
    }
    return nullptr;
}

} // namespace zv
