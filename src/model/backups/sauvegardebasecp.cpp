#include "model/backups/sauvegardebasecp.h"

#include "application/chain/etatapplication.h"
#include "application/journals/journauxevenements.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/errors/exception.h"
#include "foundation/text/format.h"
#include "foundation/text/formatsettings.h"
#include "foundation/time/datetime.h"
#include "model/backups/servicesauvegarde.h"
#include "model/backups/tachesauvegardecp.h"
#include "model/base/basexizv.h"
#include "model/parameters/parametressauvegarde.h"
#include "storage/basefile/netbase.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/tasks/copieprivee.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace zv {

namespace sauvegardebasecp {

void Journaliser(const QString& APriorite, const QString& ATitre, const QString& ADetail) {
    Ref<IJournauxEvenements> journaux;
    if (TSingletonDictionnaireExtensions::GetDictionnaireExtensions() && TSingletonDictionnaireExtensions::TryGet(journaux))
        journaux->Ecrire(QStringLiteral("Sauvegarde"), APriorite, 1, ADetail, ATitre);
}

QString HeureMinutes() {
    return FormatDateTime(QStringLiteral("hh:nn"), Now(), FormatSettings());
}

} // namespace sauvegardebasecp

// ---- TSauvegardeBaseCP

TSauvegardeBaseCP::TSauvegardeBaseCP(TTacheSauvegardeCP* ATache, Ref<IServiceSauvegarde> AService)
    : TImplemente(false), FTache(ATache), FService(std::move(AService)) {
    if (!FService && FTache && FTache->BaseXi())
        FService = Creer<TServiceSauvegarde>(FTache->BaseXi());
}

TSauvegardeBaseCP::~TSauvegardeBaseCP() = default;

QString TSauvegardeBaseCP::Repertoire() {
    return FTache && FTache->Parametres() ? FTache->Parametres()->GetRec().RepertoireSauvegarde : QString();
}

QString TSauvegardeBaseCP::NomFichier() {
    const QString nom = FTache && FTache->Base() ? QFileInfo(FTache->Base()->NomFichier()).fileName() : QString();
    const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
    return (point < 0 ? nom : nom.left(point)) +
           Format(QStringLiteral("%2.2d%s"), {FTache ? FTache->Compteur() : 0, QStringLiteral(".sauv")});
}

void TSauvegardeBaseCP::NotifierPurge() {
    QString nom = FTache && FTache->Base() ? QFileInfo(FTache->Base()->NomFichier()).fileName() : QString();
    QString chemin = QDir(Repertoire()).filePath(nom);
    TSingletonPublisherApplication::Publisher().Notifier(
        EvenementEtatApplication(TypeRaccourciEvenementEtatApplication::ECA_PurgeRepertoireSauvegarde), &chemin);
}

void TSauvegardeBaseCP::SignalerEchec(const QString& ATexte) {
    QString texte = ATexte;
    TSingletonPublisherApplication::Publisher().Notifier(
        EvenementEtatApplication(TypeRaccourciEvenementEtatApplication::ECA_EchecSauvegarde), &texte);
}

void TSauvegardeBaseCP::Echouer(const QString& ATitre, const QString& ADetail) {
    SignalerEchec(sauvegardebasecp::HeureMinutes());
    FTache->SetEnErreur(true);
    sauvegardebasecp::Journaliser(PrioriteAnomalie(), ATitre, ADetail);
    // The next backup goes to the file that follows the last one written.
    FTache->SetCompteur(FTache->Parametres()->GetRec().CompteurDerniereSauvegarde);
}

void TSauvegardeBaseCP::Sauvegarder(Ref<IErreur>& AErreur) {
    AErreur = nullptr;
    if (!FTache || !FTache->Parametres() || !FTache->Base())
        return;
    const TypeParametresSauvegarde parametres = FTache->Parametres()->GetRec();
    if (FTache->Compteur() <= 0 || FTache->Compteur() > TTacheSauvegardeCP::FrequenceEffective(parametres.FrequenceSauvegarde))
        FTache->SetCompteur(1);
    const int32_t compteur = FTache->Compteur();

    const QString dossier = Repertoire();
    if (dossier.isEmpty() || !QDir().mkpath(dossier)) {
        const QString message =
            Format(QStringLiteral("Impossible d'accéder ou de créer le  répertoire de sauvegarde '%s'."), {dossier});
        AErreur = Ref<IErreur>(Creer<TErreur>(QStringLiteral("Erreur TSauvegardeBase.Sauvegarder : ") + message).get());
        Echouer(message, QString());
        return;
    }
    FCheminSauvegarde = QDir(dossier).filePath(NomFichier());
    const TDateTime date = Now();

    if (QFileInfo::exists(FCheminSauvegarde))
        NotifierPurge();
    QString echec;
    try {
        if (const Ref<IResultat> resultat = EcrireCopiePrivee(*FTache->Base(), FCheminSauvegarde))
            echec = resultat->GetMessage();
    } catch (const std::exception& e) {
        echec = ResultatDException(e)->GetMessage();
    }
    if (!echec.isEmpty() || !QFileInfo::exists(FCheminSauvegarde)) {
        const QString titre = QStringLiteral("Echec sauvegarde") + QStringLiteral("\r\n") + FCheminSauvegarde;
        AErreur = Ref<IErreur>(Creer<TErreur>(titre + (echec.isEmpty() ? QString() : QStringLiteral("\r\n") + echec)).get());
        Echouer(titre, echec);
        return;
    }
    sauvegardebasecp::Journaliser(PrioriteInformations(), QStringLiteral("Succès sauvegarde"), FCheminSauvegarde);

    try {
        if (FService)
            FService->ModifierParametres(EstMonoposte(), parametres.SauvegardeActive, parametres.FrequenceSauvegarde,
                                         parametres.RepertoireSauvegarde, compteur, date);
    } catch (const std::exception&) {
        // The backup is written; the counter shows again at the next change of the parameters.
    }
}

// ---- TSauvegardeBaseZVMono

TSauvegardeBaseZVMono::TSauvegardeBaseZVMono(TTacheSauvegardeCP* ATache, Ref<IServiceSauvegarde> AService)
    : TSauvegardeBaseCP(ATache, std::move(AService)) {
    if (FTache) {
        FTache->AjouterSauvegardable(this);
        if (FTache->BaseXi())
            FTache->BaseXi()->AjouterObjet(this, true);
    }
}

TSauvegardeBaseZVMono::~TSauvegardeBaseZVMono() {
    if (FTache)
        FTache->RetirerSauvegardable(this);
}

} // namespace zv
