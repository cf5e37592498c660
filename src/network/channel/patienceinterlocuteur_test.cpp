#include "network/channel/patienceinterlocuteur.h"

#include "network/channel/interlocuteurservicecommunication.h"
#include "network/channel/testsupportcanal.h"

#include <gtest/gtest.h>

namespace zv {
namespace patienceinterlocuteur_test {
namespace {

class TBoiteEssai : public TImplemente<TObjetInterfacable, IBoitePatience> {
    ZV_CLASSE(TBoiteEssai, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TBoiteEssai() : TImplemente(true) {}
    bool InterruptionDemandee() override { return FInterruption; }
    void Fermer() override { FFermee = true; }
    bool FInterruption = false;
    bool FFermee = false;
};

class TInterlocuteurEssai : public TImplemente<TInterlocuteur, IInterlocuteurDistantServiceCommunication> {
    ZV_CLASSE(TInterlocuteurEssai, TInterlocuteur)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TInterlocuteurEssai() : TImplemente(0) {}
    void InvoquerService(const TGUID&, const TGUID&, int32_t, QByteArray&, QByteArray&, uint32_t, bool, QByteArray&) override {}
    void InterrompreAppel(int32_t ANumeroAppel, const QString& AMessage) override {
        FInterruptions << QString::number(ANumeroAppel) + QLatin1Char(' ') + AMessage;
    }
    QStringList FInterruptions;
};

class Patience : public ::testing::Test {
protected:
    void SetUp() override {
        test::ApplicationCanal();
        TGestionAttenteMaxInterlocuteurServiceCommunication::DefinirHorloge([this] { return FHeure; });
        TPatienceInterlocuteurServiceCommunication::DefinirFabriqueBoite([this](const TypeOptionsPatience& AOptions) {
            FOptions = AOptions;
            FBoite = Creer<TBoiteEssai>();
            ++FBoites;
            return Ref<IBoitePatience>(FBoite.get());
        });
        FInterlocuteur = Creer<TInterlocuteurEssai>();
    }
    void TearDown() override {
        TGestionAttenteMaxInterlocuteurServiceCommunication::DefinirHorloge({});
        TPatienceInterlocuteurServiceCommunication::DefinirFabriqueBoite({});
    }

    uint32_t FHeure = 0xFFFFFF00u; // the tick count wraps during the tests
    Ref<TBoiteEssai> FBoite;
    int FBoites = 0;
    TypeOptionsPatience FOptions;
    Ref<TInterlocuteurEssai> FInterlocuteur;
};

TEST_F(Patience, PasDeBoiteAvantUneSecondePuisUneBoitePourDeuxAppels) {
    Ref<TPatienceInterlocuteurServiceCommunication> p = Creer<TPatienceInterlocuteurServiceCommunication>(true);
    p->DebutAttente(FInterlocuteur.get(), 1);
    EXPECT_TRUE(p->Actif());
    FHeure += 1000;
    p->Verifier();
    EXPECT_EQ(FBoites, 0);
    p->DebutAttente(FInterlocuteur.get(), 2);
    FHeure += 1;
    p->Verifier();
    p->Verifier();
    EXPECT_EQ(FBoites, 1);
    EXPECT_EQ(FOptions, (TypeOptionsPatience{TypeOptionPatience::MVPOAvecInterruption, TypeOptionPatience::MVPOInfinie}));
    p->FinAttente(FInterlocuteur.get(), 1);
    EXPECT_FALSE(FBoite->FFermee);
    p->FinAttente(FInterlocuteur.get(), 2);
    EXPECT_TRUE(FBoite->FFermee);
    EXPECT_FALSE(p->BoiteAffichee());
    EXPECT_FALSE(p->Actif());
}

TEST_F(Patience, UneInterruptionDemandeeDeuxFoisAtteintChaqueAppelUneFois) {
    Ref<TPatienceInterlocuteurServiceCommunication> p = Creer<TPatienceInterlocuteurServiceCommunication>(true);
    p->DebutAttente(FInterlocuteur.get(), 7);
    p->DebutAttente(FInterlocuteur.get(), 8);
    FHeure += 2000;
    p->Verifier();
    ASSERT_TRUE(FBoite);
    FBoite->FInterruption = true;
    p->Verifier();
    EXPECT_FALSE(p->Actif());
    p->Verifier();
    p->DebutAttente(FInterlocuteur.get(), 9); // a new wait activates it again
    p->Verifier();
    const QString m = QStringLiteral(" Appel interrompu sur demande de l'utilisateur");
    EXPECT_EQ(FInterlocuteur->FInterruptions, (QStringList{QStringLiteral("7") + m, QStringLiteral("8") + m,
                                                           QStringLiteral("9") + m}));
}

TEST_F(Patience, SansInterruptionLaBoiteNInterromptJamais) {
    Ref<TPatienceInterlocuteurServiceCommunication> p = Creer<TPatienceInterlocuteurServiceCommunication>(false);
    p->DebutAttente(FInterlocuteur.get(), 1);
    FHeure += 1500;
    p->Verifier();
    ASSERT_TRUE(FBoite);
    EXPECT_EQ(FOptions, TypeOptionsPatience{TypeOptionPatience::MVPOInfinie});
    FBoite->FInterruption = true;
    p->Verifier();
    EXPECT_TRUE(FInterlocuteur->FInterruptions.isEmpty());
    EXPECT_TRUE(p->Actif());
}

} // namespace
} // namespace patienceinterlocuteur_test
} // namespace zv
