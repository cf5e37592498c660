#include "application/chain/tacheplanifiee.h"

#include "application/chain/testsupportchain.h"
#include "foundation/errors/erreur.h"
#include "foundation/errors/exception.h"
#include "foundation/process/listeobjets.h"
#include "foundation/process/stockagedonnees.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zv {
namespace tacheplanifiee_test {

constexpr double KHeure = 1.0 / 24.0;
constexpr double KMinute = 1.0 / 1440.0;
constexpr double KSeconde = 1.0 / 86400.0;
// 2026-12-17 10:00.
constexpr TDateTime KT0(46373.0 + 10 * KHeure);

// The clock of the tests: time moves only when a test moves it.
class TTacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        DefinirHorloge([this] { return FMaintenant; });
    }
    void TearDown() override { DefinirHorloge(nullptr); }

    TDateTime FMaintenant = KT0;
};

enum class TypeFauteEssai : uint8_t { Aucune, Exception, Autre };

class TTacheEssai : public TCustomTachePlanifiee {
public:
    explicit TTacheEssai(bool ADansBouclePrincipale = false) : TCustomTachePlanifiee(ADansBouclePrincipale) {}
    using TCustomTachePlanifiee::SurTimer;

    void Executer() override {
        ++FExecutions;
        if (FFaute == TypeFauteEssai::Exception)
            throw Exception(QStringLiteral("échec du travail"));
        if (FFaute == TypeFauteEssai::Autre)
            throw std::runtime_error("autre");
    }

    int FExecutions = 0;
    TypeFauteEssai FFaute = TypeFauteEssai::Aucune;
    QStringList FExceptions;

protected:
    void TraiterException(const Exception& AException) override { FExceptions << AException.Message(); }
};

using Planification = TTacheTest;

TEST_F(Planification, LeTimerAttendLaPremierePeriodeEntiereApresMaintenantAvecUneMarge) {
    struct TCas {
        const char* Nom;
        double Debut;   // from now
        double Periode;
        int Intervalle; // wait + min(60 s, 5 % of it) in ms
    };
    const TCas cas[] = {
        {"quinze minutes plus tard", 15 * KMinute, 15 * KMinute, 900000 + 45000},
        // Two and a half periods missed: the next slot is half an hour away.
        {"périodes manquées", -2.5 * KHeure, KHeure, 1800000 + 60000},
        {"une seconde sans période", 15 * KMinute, 0, 1000 + 50},
        {"départ exactement maintenant", 0, KHeure, 1000 + 50},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TTacheEssai tache;
        tache.SetPeriode(TypeDuree(c.Periode));
        tache.SetDebut(FMaintenant + c.Debut);
        EXPECT_FALSE(tache.TimerActif());
        tache.SetActive(true);
        EXPECT_TRUE(tache.TimerActif());
        EXPECT_EQ(tache.IntervalleTimer(), c.Intervalle);
        tache.SetActive(false);
        EXPECT_FALSE(tache.TimerActif());
    }
}

TEST_F(Planification, UneTacheSansDebutOuDansLaBouclePrincipaleNArmeRien) {
    TTacheEssai sansDebut;
    sansDebut.SetPeriode(TypeDuree(KHeure));
    sansDebut.SetActive(true);
    EXPECT_FALSE(sansDebut.TimerActif());
    TDateTime date(1.0);
    EXPECT_FALSE(sansDebut.ProchaineExecution(date, false));
    EXPECT_EQ(date, TDateTime());

    TTacheEssai boucle(true);
    boucle.SetPeriode(TypeDuree(KHeure));
    boucle.SetDebut(FMaintenant + KHeure);
    boucle.SetActive(true);
    EXPECT_FALSE(boucle.TimerActif());
    EXPECT_FALSE(boucle.ProchaineExecution(date, true));
}

TEST_F(Planification, UneTacheEnRetardNeTourneQuUneFoisPuisAttendLaPeriodeSuivante) {
    TTacheEssai tache;
    tache.SetPeriode(TypeDuree(KHeure));
    tache.SetDebut(FMaintenant);
    tache.SetActive(true);

    tache.ExecuterSiEcheance();
    EXPECT_EQ(tache.FExecutions, 0) << "not due at the very moment";

    FMaintenant = KT0 + 3.5 * KHeure;
    tache.SurTimer();
    EXPECT_EQ(tache.FExecutions, 1);
    EXPECT_NEAR(tache.Echeance().Valeur, (KT0 + 4 * KHeure).Valeur, 1e-9);
    EXPECT_EQ(tache.IntervalleTimer(), 1800000 + 60000);
    TDateTime prochaine;
    ASSERT_TRUE(tache.ProchaineExecution(prochaine, false));
    EXPECT_NEAR(prochaine.Valeur, (KT0 + 4 * KHeure).Valeur, 1e-9);

    tache.ExecuterSiEcheance();
    EXPECT_EQ(tache.FExecutions, 1);
    FMaintenant = KT0 + 4 * KHeure + KSeconde;
    tache.ExecuterSiEcheance();
    EXPECT_EQ(tache.FExecutions, 2);
    EXPECT_NEAR(tache.Echeance().Valeur, (KT0 + 5 * KHeure).Valeur, 1e-9);

    tache.SetActive(false);
    FMaintenant = KT0 + 10 * KHeure;
    tache.ExecuterSiEcheance();
    EXPECT_EQ(tache.FExecutions, 2) << "inactive";
}

TEST_F(Planification, ProchaineExecutionAvanceParPeriodesEntieresApresMaintenant) {
    TTacheEssai tache;
    tache.SetPeriode(TypeDuree(KHeure));
    tache.SetDebut(KT0 - 2.25 * KHeure);
    tache.SetActive(true);
    TDateTime date;
    ASSERT_TRUE(tache.ProchaineExecution(date, false));
    EXPECT_EQ(date, KT0 - 2.25 * KHeure);
    ASSERT_TRUE(tache.ProchaineExecution(date, true));
    EXPECT_NEAR(date.Valeur, (KT0 + 0.75 * KHeure).Valeur, 1e-9);

    tache.SetDebut(KT0 + 2.5 * KHeure);
    tache.SetActive(true);
    ASSERT_TRUE(tache.ProchaineExecution(date, true));
    EXPECT_EQ(date, KT0 + 2.5 * KHeure) << "a date still to come is the next run";
}

TEST_F(Planification, LancementImmediatTourneUneFoisAuProchainControlePuisSeDesactive) {
    TTacheEssai tache;
    tache.SetPeriode(TypeDuree(KHeure));
    tache.SetDebut(KT0 + 5 * KHeure);
    tache.SetLancementImmediat(true);
    EXPECT_TRUE(tache.GetActive());
    EXPECT_TRUE(tache.GetExecutionUnique());
    EXPECT_EQ(tache.GetPeriode().FValeur, 0.0);
    EXPECT_EQ(tache.GetDebut(), KT0);
    EXPECT_EQ(tache.IntervalleTimer(), 1050);

    FMaintenant = KT0 + KSeconde;
    tache.SurTimer();
    EXPECT_EQ(tache.FExecutions, 1);
    EXPECT_FALSE(tache.GetActive());
    EXPECT_FALSE(tache.TimerActif());
    FMaintenant = KT0 + KHeure;
    tache.SurTimer();
    EXPECT_EQ(tache.FExecutions, 1);
}

TEST_F(Planification, UneExceptionDuTravailNArretePasLaPlanification) {
    TTacheEssai tache;
    tache.SetPeriode(TypeDuree(KHeure));
    tache.SetDebut(KT0);
    tache.SetActive(true);
    tache.FFaute = TypeFauteEssai::Exception;
    FMaintenant = KT0 + 0.5 * KHeure;
    tache.ExecuterSiEcheance();
    EXPECT_EQ(tache.FExceptions, QStringList{QStringLiteral("échec du travail")});
    EXPECT_TRUE(tache.GetActive());
    EXPECT_NEAR(tache.Echeance().Valeur, (KT0 + KHeure).Valeur, 1e-9);

    // Anything else is no failure of the job: it goes on to the caller.
    tache.FFaute = TypeFauteEssai::Autre;
    FMaintenant = KT0 + 1.5 * KHeure;
    EXPECT_THROW(tache.ExecuterSiEcheance(), std::runtime_error);
    EXPECT_EQ(tache.FExceptions.size(), 1);
}

using ServiceTaches = TTacheTest;

TEST_F(ServiceTaches, LaBouclePrincipaleTourneLesTachesEchuesDansLOrdreDInscription) {
    TTacheEssai premiere(true);
    TTacheEssai seconde(true);
    TTacheEssai autonome(false);
    const Ref<IServiceObjets> service = Supports<IServiceObjets>(TSingletonTachesPlanifiees::Service(false));
    ASSERT_TRUE(service) << "made by the first main-loop task";
    EXPECT_EQ(service->Chercher(&premiere), 0);
    EXPECT_EQ(service->Chercher(&seconde), 1);
    EXPECT_EQ(service->Chercher(&autonome), -1);
    TListeObjets sansInterface(false);
    EXPECT_FALSE(service->Ajouter(&sansInterface)) << "refused: no ITachePlanifiee";

    for (TTacheEssai* t : {&premiere, &seconde, &autonome}) {
        t->SetPeriode(TypeDuree(KHeure));
        t->SetDebut(KT0);
        t->SetActive(true);
    }
    premiere.SetDebut(KT0 + 2 * KHeure);
    FMaintenant = KT0 + KMinute;
    EXPECT_TRUE(TServicesApplication::Invoquer(TypeDeclenchementServiceMaravel::dsiBouclePrincApp));
    EXPECT_EQ(premiere.FExecutions, 0);
    EXPECT_EQ(seconde.FExecutions, 1);
    EXPECT_EQ(autonome.FExecutions, 0) << "its own timer runs it";

    {
        TTacheEssai temporaire(true);
        EXPECT_EQ(service->Chercher(&temporaire), 2);
    }
    EXPECT_EQ(service->Chercher(&seconde), 1) << "a task withdraws itself when it goes";
}

TEST_F(ServiceTaches, UnObjetSansInterfaceDonneUneErreurRegroupee) {
    TTacheEssai tache(true);
    const Ref<IServiceObjets> service = Supports<IServiceObjets>(TSingletonTachesPlanifiees::Service(false));
    ASSERT_TRUE(service);
    auto* objets = dynamic_cast<TListeObjets*>(
        dynamic_cast<TServiceTachesPlanifiees*>(service.get())->GetStockage()->GetDonnees());
    ASSERT_TRUE(objets);
    TListeObjets intrus(false);
    objets->Add(&intrus);

    struct TCollecteur {
        QStringList FTextes;
        void SurErreur(IErreur* AErreur) {
            FTextes << AErreur->GetMessage();
            for (const auto& r : AErreur->GetResultats())
                FTextes << r->GetMessage();
        }
    } collecteur;
    auto* serviceTaches = dynamic_cast<TServiceTachesPlanifiees*>(service.get());
    const auto abonne = Lier<&TCollecteur::SurErreur>(&collecteur);
    serviceTaches->GetSurErreur()->Ajouter(abonne);
    tache.SetPeriode(TypeDuree(KHeure));
    tache.SetDebut(KT0);
    tache.SetActive(true);
    FMaintenant = KT0 + KMinute;
    TServicesApplication::Invoquer(TypeDeclenchementServiceMaravel::dsiBouclePrincApp);
    serviceTaches->GetSurErreur()->Enlever(abonne);
    objets->Extract(&intrus);

    EXPECT_EQ(tache.FExecutions, 1);
    EXPECT_EQ(collecteur.FTextes, QStringList({QStringLiteral("Erreur de TServiceTachesPlanifiees"),
                                               QStringLiteral("Tâche n'implémentant pas ITachePlanifiee")}));
}

TEST_F(ServiceTaches, FinaliserRetireLeServiceDeLaBouclePrincipale) {
    TSingletonTachesPlanifiees::Initialiser();
    const Ref<IServiceMaravel> service = TSingletonTachesPlanifiees::Service(false);
    ASSERT_TRUE(service);
    EXPECT_FALSE(TServicesApplication::Ajouter(service.get(), TypeDeclenchementServiceMaravel::dsiBouclePrincApp,
                                               TypePrioriteServiceMaravel::psiIndifferent, true))
        << "registered already";
    TSingletonTachesPlanifiees::Finaliser();
    EXPECT_FALSE(TSingletonTachesPlanifiees::Service(false));
    EXPECT_FALSE(TServicesApplication::Enlever(service.get()));
}

} // namespace tacheplanifiee_test
} // namespace zv
