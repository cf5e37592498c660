#include "storage/displayed/recuperationbackupnetbase.h"

#include "storage/displayed/dialoguesgestionfichier.h"
#include "storage/tasks/tachebackupnetbase.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace zv {

TRecuperationBackupNetBase::TRecuperationBackupNetBase(IIHMGestionFichier* AIHM) : TImplemente(true), FIHM(AIHM) {}

bool TRecuperationBackupNetBase::ProposerRecuperation(const QString& ANomFichier, QString& ANomFichierRecuperation) {
    ANomFichierRecuperation.clear();
    const QFileInfo base(ANomFichier);
    if (base.suffix().compare(QStringLiteral("zvn"), Qt::CaseInsensitive) != 0 || !base.isFile())
        return false;
    // Named after the base's own path, never after anything else.
    const QString nomRecuperation = TTacheBackupNetBase::NomCopieSecours(base.absoluteFilePath());
    const QFileInfo recuperation(nomRecuperation);
    if (!recuperation.isFile())
        return false;
    const QDateTime dateBase = base.lastModified();
    const QDateTime dateRecuperation = recuperation.lastModified();
    if (!dateBase.isValid() || !dateRecuperation.isValid())
        return false;
    const TDateTime tempsBase = QDateTimeToDateTime(dateBase);
    if (tempsBase.Valeur <= 0 || dateRecuperation <= dateBase)
        return false;
    const Ref<IDialoguesGestionFichier> dialogues = Supports<IDialoguesGestionFichier>(FIHM.get());
    if (!dialogues)
        return false;
    switch (dialogues->ChoisirRecuperation(base.fileName(), tempsBase, QDateTimeToDateTime(dateRecuperation))) {
    case TypeChoixRecuperation::Oui:
        ANomFichierRecuperation = nomRecuperation;
        return true;
    case TypeChoixRecuperation::VirerBackup:
        QFile::remove(nomRecuperation);
        return false;
    case TypeChoixRecuperation::Non:
        break;
    }
    return false;
}

} // namespace zv
