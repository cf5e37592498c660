#include "application/chain/tachesauvegarde.h"

#include "application/chain/testsupportchain.h"
#include "foundation/errors/exception.h"

#include <gtest/gtest.h>

namespace zv {
namespace tachesauvegarde_test {

constexpr double KHeure = 1.0 / 24.0;
constexpr TDateTime KT0(46373.0 + 10 * KHeure);

// Saves by writing its name into the journal of the test; fails as asked.
class TSauvegardableEssai : public TImplemente<TObjetInterfacable, ISauvegardable> {
public:
    TSauvegardableEssai(const char* ANom, QStringList& AJournal) : TImplemente(false), FNom(ANom), FJournal(AJournal) {}

    void SignalerEchec(const QString& ATexte) override { FJournal << FNom + QStringLiteral(" échec : ") + ATexte; }
    void Sauvegarder(Ref<IErreur>& AErreur) override {
        FJournal << FNom;
        if (!FErreur.isEmpty())
            AErreur = Ref<IErreur>(Creer<TErreur>(FErreur).get());
        if (FLever)
            throw Exception(FNom + QStringLiteral(" en panne"));
    }

    QString FNom;
    QStringList& FJournal;
    QString FErreur;
    bool FLever = false;
};

class TTacheSauvegardeEssai : public TTacheSauvegarde {
public:
    explicit TTacheSauvegardeEssai(bool ADansBouclePrincipale = false) : TTacheSauvegarde(ADansBouclePrincipale) {}
    using TTacheSauvegarde::SurReessai;

    void TraiterErreurSauvegarde(IErreur* AErreur) override { FErreurs << TexteErreurSauvegarde(AErreur); }

    QStringList FErreurs;
    QStringList FExceptions;

protected:
    void TraiterException(const Exception& AException) override { FExceptions << AException.Message(); }
};

class TacheSauvegarde : public ::testing::Test {
protected:
    void SetUp() override {
        DefinirHorloge([this] { return FMaintenant; });
        FTache.AjouterSauvegardable(&FA);
        FTache.AjouterSauvegardable(&FB);
        FTache.SetPeriode(TypeDuree(KHeure));
        FTache.SetDebut(KT0);
        FTache.SetActive(true);
    }
    void TearDown() override { DefinirHorloge(nullptr); }

    TDateTime FMaintenant = KT0;
    QStringList FJournal;
    TSauvegardableEssai FA{"A", FJournal};
    TSauvegardableEssai FB{"B", FJournal};
    TTacheSauvegardeEssai FTache;
};

TEST_F(TacheSauvegarde, ChaqueObjetSauvegardeUneFoisDansLOrdreDAjout) {
    EXPECT_TRUE(FTache.ASauvegardables());
    EXPECT_FALSE(FTache.AjouterSauvegardable(&FA)) << "at most once";
    FMaintenant = KT0 + 0.5 * KHeure;
    FTache.ExecuterSiEcheance();
    EXPECT_EQ(FJournal, QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(FTache.Compteur(), 1);
    EXPECT_TRUE(FTache.FErreurs.isEmpty());

    EXPECT_TRUE(FTache.RetirerSauvegardable(&FA));
    EXPECT_FALSE(FTache.RetirerSauvegardable(&FA));
    FMaintenant = KT0 + 1.5 * KHeure;
    FTache.ExecuterSiEcheance();
    EXPECT_EQ(FJournal.last(), QStringLiteral("B"));
    EXPECT_EQ(FTache.Compteur(), 2);
}

TEST_F(TacheSauvegarde, LesErreursRenduesSontRegroupeesSousUnTitre) {
    FA.FErreur = QStringLiteral("disque plein");
    FB.FErreur = QStringLiteral("dossier absent");
    FMaintenant = KT0 + 0.5 * KHeure;
    FTache.ExecuterSiEcheance();
    EXPECT_EQ(FTache.FErreurs, QStringList{QStringLiteral(
                                   "Erreur de Sauvegarde\r\n\r\nDétail :\r\n\r\ndisque plein\r\ndossier absent")});
}

TEST_F(TacheSauvegarde, UneExceptionEstSignaleeALObjetEtArreteLeTour) {
    FA.FLever = true;
    FMaintenant = KT0 + 0.5 * KHeure;
    FTache.ExecuterSiEcheance();
    EXPECT_EQ(FJournal, QStringList({QStringLiteral("A"), QStringLiteral("A échec : A en panne")}));
    EXPECT_EQ(FTache.FExceptions, QStringList{QStringLiteral("A en panne")});
    EXPECT_TRUE(FTache.GetActive()) << "the schedule goes on";
}

TEST_F(TacheSauvegarde, SuspendueElleReessaieToutesLesDixSecondesJusquAPouvoirSauvegarder) {
    FTache.Suspendre(true);
    FMaintenant = KT0 + 0.5 * KHeure;
    FTache.ExecuterSiEcheance();
    EXPECT_TRUE(FJournal.isEmpty());
    EXPECT_EQ(FTache.Compteur(), 0);
    ASSERT_TRUE(FTache.ReessaiActif());
    EXPECT_EQ(FTache.IntervalleReessai(), 10000);
    EXPECT_NEAR(FTache.Echeance().Valeur, (KT0 + KHeure).Valeur, 1e-9) << "the period goes on meanwhile";

    FTache.SurReessai();
    EXPECT_TRUE(FJournal.isEmpty());
    EXPECT_TRUE(FTache.ReessaiActif());

    FTache.Suspendre(false);
    FTache.SurReessai();
    EXPECT_EQ(FJournal, QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_FALSE(FTache.ReessaiActif()) << "no retry after the first real run";
}

TEST_F(TacheSauvegarde, DesactiverArreteLesReessais) {
    FTache.Suspendre(true);
    FMaintenant = KT0 + 0.5 * KHeure;
    FTache.ExecuterSiEcheance();
    ASSERT_TRUE(FTache.ReessaiActif());
    FTache.SetActive(false);
    EXPECT_FALSE(FTache.ReessaiActif());
    EXPECT_FALSE(FTache.TimerActif());
}

TEST_F(TacheSauvegarde, LesAbonnesApprennentLeChangementDEtatSuspendu) {
    struct TAbonne {
        QList<bool> FEtats;
        void SurChangement(ITachePlanifieeSauvegarde* ATache) {
            FEtats << dynamic_cast<TTacheSauvegarde*>(ATache)->EstSuspendue();
        }
    } abonne;
    const auto methode = Lier<&TAbonne::SurChangement>(&abonne);
    FTache.GetEvenementChangement()->Ajouter(methode);
    FTache.Suspendre(false);
    FTache.Suspendre(true);
    FTache.Suspendre(true);
    FTache.Suspendre(false);
    FTache.Suspendre(false);
    FTache.Suspendre(false);
    FTache.GetEvenementChangement()->Enlever(methode);
    EXPECT_EQ(abonne.FEtats, QList<bool>({true, false}));
    EXPECT_EQ(FTache.NombreSuspensions(), 0);
}

TEST_F(TacheSauvegarde, SauvegarderEnAttenteTourneMalgreLaSuspensionPuisLaRetablit) {
    FTache.Suspendre(true);
    FMaintenant = KT0 + 0.5 * KHeure;
    FTache.ExecuterSiEcheance();
    ASSERT_TRUE(FTache.ReessaiActif());
    FTache.SauvegarderEnAttente();
    EXPECT_EQ(FJournal, QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(FTache.NombreSuspensions(), 1);
    EXPECT_FALSE(FTache.ReessaiActif());

    // Restored also when the run raises.
    FA.FLever = true;
    FMaintenant = KT0 + 1.5 * KHeure;
    FTache.ExecuterSiEcheance();
    ASSERT_TRUE(FTache.ReessaiActif());
    EXPECT_THROW(FTache.SauvegarderEnAttente(), Exception);
    EXPECT_EQ(FTache.NombreSuspensions(), 1);
}

TEST(TacheSauvegardeBouclePrincipale, SauvegarderEnAttenteLanceLaTacheEchue) {
    TDateTime maintenant = KT0 + 0.5 * KHeure;
    DefinirHorloge([&maintenant] { return maintenant; });
    QStringList journal;
    TSauvegardableEssai objet("A", journal);
    TTacheSauvegardeEssai tache(true);
    tache.AjouterSauvegardable(&objet);
    tache.SetPeriode(TypeDuree(KHeure));
    tache.SetDebut(KT0);
    tache.SetActive(true);
    tache.Suspendre(true);
    tache.ExecuterSiEcheance();
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_FALSE(tache.ReessaiActif()) << "a main-loop task has no retry timer";

    maintenant = KT0 + 1.5 * KHeure;
    tache.SauvegarderEnAttente();
    EXPECT_EQ(journal, QStringList{QStringLiteral("A")});
    EXPECT_TRUE(tache.EstSuspendue());
    DefinirHorloge(nullptr);
}

} // namespace tachesauvegarde_test
} // namespace zv
