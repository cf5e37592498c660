#include "storage/tasks/tachebackupnetbase.h"

#include "application/chain/applicationmaravel.h"
#include "application/chain/lancementadistance.h"
#include "application/journals/journauxevenements.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/errors/exception.h"
#include "foundation/process/messagesimple.h"
#include "foundation/process/optionscommunproduits.h"
#include "foundation/text/format.h"
#include "records/database/basexi.h"
#include "storage/basefile/netbase.h"
#include "storage/sessions/netbasetrans.h"
#include "storage/sessions/sessiondetravail.h"
#include "storage/tasks/boiteattente.h"
#include "storage/tasks/copieprivee.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>


namespace zv {

namespace tachebackupnetbase {

// Save under another name in progress on the base.
constexpr int KEtatEnregistrerSous = 17;

template <class I>
Ref<I> ExtensionSiRecensee() {
    Ref<I> extension;
    if (TSingletonDictionnaireExtensions::GetDictionnaireExtensions())
        TSingletonDictionnaireExtensions::TryGet(extension);
    return extension;
}

// Shown for the time of the copy, hidden also when it fails.
struct TAttenteCopie {
    Ref<IBoiteAttente> FBoite = ExtensionSiRecensee<IBoiteAttente>();
    TAttenteCopie() {
        if (FBoite)
            FBoite->Afficher(QStringLiteral("Sauvegarde en cours"));
    }
    ~TAttenteCopie() {
        if (FBoite)
            FBoite->Masquer();
    }
    TAttenteCopie(const TAttenteCopie&) = delete;
    TAttenteCopie& operator=(const TAttenteCopie&) = delete;
};

} // namespace tachebackupnetbase

TTacheBackupNetBase::TTacheBackupNetBase(TNetBase* ABase, bool AActiverApresLecture, int32_t APeriodeMinutes)
    : TImplemente(false), FBase(ABase), FActiverApresLecture(AActiverApresLecture) {
    SetPeriode(TypeDuree::DepuisUnites(APeriodeMinutes, 1440));
    SetDebut(Now() + GetPeriode().FValeur);
    AjouterSauvegardable(this);
    if (FBase)
        FAbonnement = FBase->Abonner([this](TNetBase*, TypeEvenementNetBase AEvenement) { SurEvenementBase(AEvenement); });
}

TTacheBackupNetBase::~TTacheBackupNetBase() {
    if (FBase)
        FBase->Desabonner(FAbonnement);
    RetirerSauvegardable(this);
}

QString TTacheBackupNetBase::NomCopieSecours(const QString& ANomFichier) {
    const QFileInfo info(ANomFichier);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".~zvn");
}

void TTacheBackupNetBase::SurEvenementBase(TypeEvenementNetBase AEvenement) {
    switch (AEvenement) {
    case TypeEvenementNetBase::evt_FinLectureBase:
        if (FActiverApresLecture)
            SetActive(true);
        break;
    case TypeEvenementNetBase::evt_FinEnregistrerSous:
        SetActive(true);
        break;
    case TypeEvenementNetBase::evt_ReussiteEcritureBase:
        if (GetActive())
            SetActive(true);
        break;
    case TypeEvenementNetBase::evt_EchecEcritureBase:
        // The base on disk may be damaged: the last copy stays until the next one replaces it.
        if (GetActive()) {
            FNomFichierRecuperation.clear();
            SetActive(true);
        }
        break;
    case TypeEvenementNetBase::evt_DestructionBase:
        SetActive(false);
        FBase->Desabonner(FAbonnement);
        FBase = nullptr;
        break;
    default:
        break;
    }
}

void TTacheBackupNetBase::SetActive(bool AActive) {
    if (AActive) {
        if (!FBase || QFileInfo(FBase->NomFichier()).suffix().compare(QStringLiteral("zvn"), Qt::CaseInsensitive) != 0)
            return;
        SetDebut(Now() + GetPeriode().FValeur);
        SupprimerCopiePrecedente();
        TTacheSauvegarde::SetActive(true);
    } else {
        SupprimerCopiePrecedente();
        TTacheSauvegarde::SetActive(false);
    }
}

void TTacheBackupNetBase::SupprimerCopiePrecedente(const QString& ANouveau) {
    if (!FNomFichierRecuperation.isEmpty() && QFile::exists(FNomFichierRecuperation))
        QFile::remove(FNomFichierRecuperation);
    if (!ANouveau.isEmpty() && ANouveau != FNomFichierRecuperation && QFile::exists(ANouveau))
        QFile::remove(ANouveau);
    FNomFichierRecuperation.clear();
}

bool TTacheBackupNetBase::PeutSauvegarder() {
    if (!FBase || !FBase->EstChargee() || !GetActive() || !TTacheSauvegarde::PeutSauvegarder())
        return false;
    // A copy taken in the middle of a read, a save or a transaction (a modal loop runs the timers)
    // would hold half of it: the task waits and tries again.
    if (FBase->EtatActif(etats_net_base::Lecture) || FBase->EtatActif(etats_net_base::Ecriture) ||
        FBase->EtatActif(etats_net_base::Creation) || FBase->EtatActif(tachebackupnetbase::KEtatEnregistrerSous))
        return false;
    return !FBase->BaseXi() || !TSetupBaseXi::EstEnTransaction(*FBase->BaseXi());
}

void TTacheBackupNetBase::Sauvegarder(Ref<IErreur>& AErreur) {
    AErreur = nullptr;
    try {
        if (!FBase || !FBase->InheritsFrom(TNetBaseTrans::Classe()))
            return;
        ISessionDeTravail* session = static_cast<TNetBaseTrans*>(FBase)->Session();
        if (!session || !session->EstModifiee() || !OptionsCommunProduits().BackupAutoActif)
            return;
        const QString nom = NomCopieSecours(FBase->NomFichier());
        if (nom.compare(FBase->NomFichier(), Qt::CaseInsensitive) == 0)
            return;
        SupprimerCopiePrecedente(nom);
        const tachebackupnetbase::TAttenteCopie attente;
        EcrireCopie(nom);
    } catch (const std::exception& e) {
        // The run is a timer's: nothing may leave it.
        try {
            const auto* exception = dynamic_cast<const Exception*>(&e);
            const QString message = exception ? exception->Message() : QString::fromUtf8(e.what());
            if (const Ref<IJournauxEvenements> journaux = tachebackupnetbase::ExtensionSiRecensee<IJournauxEvenements>())
                journaux->Ecrire(QStringLiteral("Sauvegarde"), PrioriteAnomalie(), 1, message,
                                 QStringLiteral("Exception levée lors de la sauvegarde automatique"));
        } catch (const std::exception&) {
            // The journal itself failed: nothing more to do.
        }
    }
}

void TTacheBackupNetBase::EcrireCopie(const QString& ANom) {
    if (EcrireCopiePrivee(*FBase, ANom)) {
        QFile::remove(ANom);
        return;
    }
    FNomFichierRecuperation = ANom;
}

void TTacheBackupNetBase::TraiterErreurSauvegarde(IErreur* AErreur) {
    if (!AErreur || TSingletonServiceNTMaravel::EstLance())
        return;
    const QString titre = QStringLiteral("TTacheSauvegarde.TraiterErreurSauvegarde");
    if (TApplicationMaravelVcl* application = InstanceApplicationOuNul())
        application->AfficherMessage(titre, TexteErreurSauvegarde(AErreur));
    else
        MessageSimpleAvecTitre(TexteErreurSauvegarde(AErreur), titre);
}

} // namespace zv
