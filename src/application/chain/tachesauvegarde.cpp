#include "application/chain/tachesauvegarde.h"

#include "foundation/errors/exception.h"

#include <QtCore/QTimer>

namespace zv {

TTacheSauvegarde::TTacheSauvegarde(bool ADansBouclePrincipale)
    : TCustomTachePlanifiee(ADansBouclePrincipale),
      FEvenementChangement(TInvocateurMultiple::Creer<TEvenementChangementTacheSauvegarde>()) {
    if (!ADansBouclePrincipale) {
        FTimerReessai = std::make_unique<QTimer>();
        FTimerReessai->setInterval(KIntervalleReessai);
        QObject::connect(FTimerReessai.get(), &QTimer::timeout, [this] { SurReessai(); });
    }
}

TTacheSauvegarde::~TTacheSauvegarde() = default;

bool TTacheSauvegarde::GetInterfaceInterne(const TGUID& AIID, void** AObjet) {
    return Offre<ITachePlanifieeSauvegarde>(this, AIID, AObjet) || TCustomTachePlanifiee::GetInterfaceInterne(AIID, AObjet);
}

bool TTacheSauvegarde::AjouterSauvegardable(ISauvegardable* AObjet) {
    if (!AObjet || FSauvegardables.contains(AObjet))
        return false;
    FSauvegardables.append(AObjet);
    return true;
}

bool TTacheSauvegarde::RetirerSauvegardable(ISauvegardable* AObjet) {
    return FSauvegardables.removeOne(AObjet);
}

bool TTacheSauvegarde::ReessaiActif() const {
    return FTimerReessai && FTimerReessai->isActive();
}

int TTacheSauvegarde::IntervalleReessai() const {
    return FTimerReessai ? FTimerReessai->interval() : 0;
}

void TTacheSauvegarde::SetActive(bool AActive) {
    TCustomTachePlanifiee::SetActive(AActive);
    if (!AActive && FTimerReessai)
        FTimerReessai->stop();
}

void TTacheSauvegarde::Suspendre(bool ASuspendre) {
    const bool suspendue = EstSuspendue();
    if (ASuspendre)
        ++FNombreSuspensions;
    else if (FNombreSuspensions > 0)
        --FNombreSuspensions;
    if (suspendue != EstSuspendue())
        NotifierChangement();
}

void TTacheSauvegarde::NotifierChangement() {
    TEvenementChangementTacheSauvegarde evenement;
    FEvenementChangement->GetInvocateur(evenement);
    evenement(this);
}

void TTacheSauvegarde::Executer() {
    if (!PeutSauvegarder()) {
        if (FTimerReessai && !FTimerReessai->isActive())
            FTimerReessai->start();
        return;
    }
    if (FTimerReessai)
        FTimerReessai->stop();
    ++FCompteur;
    Ref<IErreur> erreurs;
    // An object withdrawn by an earlier one during the run is not called.
    const QList<ISauvegardable*> objets = FSauvegardables;
    for (ISauvegardable* objet : objets) {
        if (!FSauvegardables.contains(objet))
            continue;
        Ref<IErreur> erreur;
        try {
            objet->Sauvegarder(erreur);
        } catch (const Exception& e) {
            objet->SignalerEchec(e.Message());
            throw;
        }
        if (erreur) {
            if (!erreurs)
                erreurs = Ref<IErreur>(Creer<TErreur>(QStringLiteral("Erreur de Sauvegarde")).get());
            erreurs->AjouterResultat(erreur.get());
        }
    }
    if (erreurs)
        TraiterErreurSauvegarde(erreurs.get());
}

void TTacheSauvegarde::SurReessai() {
    // The tick is an event handler: what the job raises stops there, as for the due runs.
    try {
        Executer();
    } catch (const Exception& e) {
        TraiterException(e);
    }
}

void TTacheSauvegarde::SauvegarderEnAttente() {
    const bool suspendue = EstSuspendue();
    if (suspendue)
        Suspendre(false);
    struct TRestauration {
        TTacheSauvegarde* FTache;
        bool FSuspendue;
        ~TRestauration() {
            if (FSuspendue)
                FTache->Suspendre(true);
        }
    } restauration{this, suspendue};
    if (DansBouclePrincipale())
        static_cast<ITachePlanifiee*>(this)->ExecuterSiEcheance();
    else if (ReessaiActif())
        Executer();
}

QString TexteErreurSauvegarde(IErreur* AErreur) {
    if (!AErreur)
        return {};
    QString texte = AErreur->GetMessage();
    const TypeTableauResultats resultats = AErreur->GetResultats();
    if (resultats.isEmpty())
        return texte;
    texte += QStringLiteral("\r\n\r\nDétail :\r\n");
    for (const auto& resultat : resultats)
        texte += QStringLiteral("\r\n") + resultat->GetMessage();
    return texte;
}

} // namespace zv
