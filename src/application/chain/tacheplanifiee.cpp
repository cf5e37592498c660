#include "application/chain/tacheplanifiee.h"

#include "foundation/errors/erreur.h"
#include "foundation/errors/exception.h"
#include "foundation/process/listeobjets.h"

#include <QtCore/QTimer>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace zv {

namespace tacheplanifiee {

constexpr double KMillisecondesParJour = 86400000.0;
constexpr double KUneSeconde = 1.0 / 86400.0;
// Below this a task is not due yet.
constexpr double KToleranceEcheance = 0.000001;

std::unique_ptr<TServiceTachesPlanifiees>& ServiceTaches() {
    static std::unique_ptr<TServiceTachesPlanifiees> service;
    return service;
}

// The first whole period after AMaintenant, counted from ADepart.
TDateTime PremierePeriodeApres(TDateTime ADepart, TDateTime AMaintenant, double APeriode) {
    return ADepart + std::trunc((AMaintenant - ADepart) / APeriode + 1.0) * APeriode;
}

} // namespace tacheplanifiee

TCustomTachePlanifiee::TCustomTachePlanifiee(bool ADansBouclePrincipale)
    : TObjetInterfacable(false), FDansBouclePrincipale(ADansBouclePrincipale) {
    if (FDansBouclePrincipale) {
        TSingletonTachesPlanifiees::Ajouter(this);
    } else {
        FTimer = std::make_unique<QTimer>();
        QObject::connect(FTimer.get(), &QTimer::timeout, [this] { SurTimer(); });
    }
}

TCustomTachePlanifiee::~TCustomTachePlanifiee() {
    if (FDansBouclePrincipale)
        TSingletonTachesPlanifiees::Enlever(this);
}

bool TCustomTachePlanifiee::GetInterfaceInterne(const TGUID& AIID, void** AObjet) {
    return Offre<ITachePlanifiee>(this, AIID, AObjet) || TObjetInterfacable::GetInterfaceInterne(AIID, AObjet);
}

void TCustomTachePlanifiee::SetDebut(TDateTime ADate) {
    FDebut = ADate;
    FEcheance = ADate;
}

void TCustomTachePlanifiee::SetActive(bool AActive) {
    FActive = AActive;
    if (AActive)
        ReprogrammerTimer();
    else if (FTimer)
        FTimer->stop();
}

void TCustomTachePlanifiee::SetExecutionUnique(bool AValeur) {
    FExecutionUnique = AValeur;
    if (AValeur) {
        FPeriode = TypeDuree(0.0);
        SetActive(true);
    }
}

void TCustomTachePlanifiee::SetLancementImmediat(bool AValeur) {
    FLancementImmediat = AValeur;
    if (AValeur) {
        SetActive(true);
        SetExecutionUnique(true);
        SetDebut(Now());
    }
}

bool TCustomTachePlanifiee::TimerActif() const {
    return FTimer && FTimer->isActive();
}

int TCustomTachePlanifiee::IntervalleTimer() const {
    return FTimer ? FTimer->interval() : 0;
}

bool TCustomTachePlanifiee::ProchaineExecution(TDateTime& ADate, bool AApresMaintenant) {
    ADate = TDateTime();
    if (FDansBouclePrincipale || !FActive || FDebut.Valeur <= 0 || !TimerActif())
        return false;
    ADate = std::max(FDebut, FEcheance);
    const TDateTime maintenant = Now();
    // A date still to come stays as it is (counted from it, the slots would move backwards).
    if (AApresMaintenant && FPeriode.FValeur != 0 && ADate < maintenant)
        ADate = tacheplanifiee::PremierePeriodeApres(ADate, maintenant, FPeriode.FValeur);
    return true;
}

void TCustomTachePlanifiee::ReprogrammerTimer() {
    using namespace tacheplanifiee;
    if (FDansBouclePrincipale || !FActive || FDebut.Valeur <= 0)
        return;
    double attente = KUneSeconde;
    if (FPeriode.FValeur != 0 && FEcheance.Valeur != 0) {
        const TDateTime maintenant = Now();
        TDateTime prochaine = FDebut;
        if (prochaine < maintenant)
            prochaine = PremierePeriodeApres(FDebut, maintenant, FPeriode.FValeur);
        attente = prochaine - maintenant;
        if (attente == 0)
            attente = KUneSeconde;
    }
    const double millisecondes = std::round(attente * KMillisecondesParJour);
    const double marge = std::min(60000.0, 5.0 * std::trunc(millisecondes / 100.0));
    // A wait beyond the timer's range fires early, finds nothing due and plans again.
    const int intervalle = int(std::clamp(millisecondes + marge, 0.0, double(INT_MAX)));
    FTimer->stop();
    FTimer->setInterval(intervalle);
    FTimer->start();
}

void TCustomTachePlanifiee::SurTimer() {
    ExecuterSiEcheance();
    ReprogrammerTimer();
}

void TCustomTachePlanifiee::ExecuterSiEcheance() {
    if (!FActive || FEnExecution)
        return;
    FEcheance = std::max(FDebut, FEcheance);
    if (Now() - FEcheance <= tacheplanifiee::KToleranceEcheance)
        return;
    {
        FEnExecution = true;
        struct TFinExecution {
            bool& FEnExecution;
            ~TFinExecution() { FEnExecution = false; }
        } fin{FEnExecution};
        try {
            Executer();
        } catch (const Exception& e) {
            TraiterException(e);
        }
    }
    if (FPeriode.FValeur == 0)
        SetActive(false);
    else
        FEcheance = tacheplanifiee::PremierePeriodeApres(FEcheance, Now(), FPeriode.FValeur);
}

// ---- The main-loop service

TServiceTachesPlanifiees::TServiceTachesPlanifiees()
    : TServiceObjets(new TStockageTachesPlanifieesParThread(this)) {}

bool TServiceTachesPlanifiees::Ajouter(TObject* AObjet) {
    auto* objet = dynamic_cast<TObjetInterfacable*>(AObjet);
    return objet && Supports<ITachePlanifiee>(objet) && TServiceObjets::Ajouter(AObjet);
}

void TServiceTachesPlanifiees::Traiter(Ref<IErreur>& AErreur) {
    TListeObjets* objets = Objets();
    if (!objets)
        return;
    // A task may withdraw others (or itself) while it runs: only those still registered run.
    const QList<TObject*> taches = objets->Objets();
    for (TObject* objet : taches) {
        if (objets->IndexOf(objet) < 0)
            continue;
        if (Ref<ITachePlanifiee> tache = Supports<ITachePlanifiee>(dynamic_cast<TObjetInterfacable*>(objet))) {
            tache->ExecuterSiEcheance();
            continue;
        }
        if (!AErreur)
            AErreur = Ref<IErreur>(Creer<TErreur>(QStringLiteral("Erreur de TServiceTachesPlanifiees")).get());
        AErreur->AjouterResultat(Creer<TErreur>(QStringLiteral("Tâche n'implémentant pas ITachePlanifiee")).get());
    }
}

void TSingletonTachesPlanifiees::Initialiser() {
    if (tacheplanifiee::ServiceTaches())
        return;
    // Made constructed, so that a reference still held when it goes keeps it until released.
    tacheplanifiee::ServiceTaches().reset(CreerObjet<TServiceTachesPlanifiees>());
    RecenserPourFinalisation<TSingletonTachesPlanifiees>();
    TServicesApplication::Ajouter(tacheplanifiee::ServiceTaches().get(),
                                  TypeDeclenchementServiceMaravel::dsiBouclePrincApp,
                                  TypePrioriteServiceMaravel::psiIndifferent, true);
}

void TSingletonTachesPlanifiees::Finaliser() {
    auto& service = tacheplanifiee::ServiceTaches();
    if (!service)
        return;
    TServicesApplication::Enlever(service.get());
    service.reset();
}

Ref<IServiceMaravel> TSingletonTachesPlanifiees::GetService(bool ACreer) {
    if (!tacheplanifiee::ServiceTaches() && ACreer)
        Initialiser();
    return tacheplanifiee::ServiceTaches().get();
}

} // namespace zv
