#include "storage/locks/resultatverrouillage.h"

#include "foundation/process/messagesimple.h"
#include "foundation/text/format.h"
#include "storage/basefile/fichiernetbase.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/locks/verrououverture.h"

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

QString DetailEchecVerrouillage(const QString& AChemin, TypeModeOuvertureFichier AMode) {
    const TypeModeOuvertureFichier tenu = QFileInfo::exists(AChemin) ? TVerrouOuverture::ModeTenu(AChemin)
                                                                     : TypeModeOuvertureFichier::GOF_Aucun;
    if (tenu == TypeModeOuvertureFichier::GOF_Aucun)
        return Format(QStringLiteral("Ouverture en %s refusée."), {TVerrouOuverture::NomMode(AMode)});
    return Format(QStringLiteral("Ouverture en %s refusée : une autre ouverture tient le fichier en %s."),
                  {TVerrouOuverture::NomMode(AMode), TVerrouOuverture::NomMode(tenu)});
}

void TCustomGestionnaireResultatVerrouillageFichier::SignalerEchecVerrouillage(TNetBase*, TFichierNetBase* AFichier,
                                                                               bool AAfficher,
                                                                               TypeModeOuvertureFichier AMode) {
    const QString chemin = AFichier ? QFileInfo(AFichier->GetNomFichier()).absoluteFilePath() : QString();
    const QString message = MessageEchecVerrouillage(chemin);
    if (AAfficher && !FSilencieux)
        MessageSimpleInformationAvecTitre(message, QString());
    const Ref<IErreur> erreur = Creer<TErreur>(message);
    if (AMode != TypeModeOuvertureFichier::GOF_Aucun)
        erreur->AjouterResultat(Creer<TErreur>(DetailEchecVerrouillage(chemin, AMode)).get());
    throw EExceptionVerrouillageFichier(erreur.get());
}

} // namespace zv
