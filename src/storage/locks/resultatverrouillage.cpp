#include "storage/locks/resultatverrouillage.h"

#include "foundation/process/messagesimple.h"
#include "foundation/text/format.h"
#include "storage/basefile/fichiernetbase.h"
#include "storage/errors/exceptionsnet.h"

#include <QtCore/QFileInfo>

namespace zv {

QString MessageEchecVerrouillage(const QString& AChemin) {
    const QFileInfo info(AChemin);
    if (!info.exists())
        return Format(QStringLiteral("Vous ne possédez pas les droits permettant d'écrire le fichier %s"), {AChemin});
    // No write right for anyone is the read-only mark, which binds even a user allowed everything.
    const auto ecriture = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (!info.isWritable() || !(info.permissions() & ecriture))
        return Format(QStringLiteral("la base %s est en lecture seule."), {AChemin});
    return Format(QStringLiteral("la base %s est en cours d'utilisation."), {AChemin});
}

void TCustomGestionnaireResultatVerrouillageFichier::SignalerEchecVerrouillage(TNetBase*, TFichierNetBase* AFichier,
                                                                               bool AAfficher) {
    const QString chemin = AFichier ? QFileInfo(AFichier->GetNomFichier()).absoluteFilePath() : QString();
    const QString message = MessageEchecVerrouillage(chemin);
    if (AAfficher && !FSilencieux)
        MessageSimpleInformationAvecTitre(message, QString());
    throw EExceptionVerrouillageFichier(message);
}

} // namespace zv
