// The default teacher status: chosen by ratio, set through the status service (the old default
// cleared first), protected from deletion, and statuses found by name whatever the letter case.

#include "preferences/clients/clientsstatutdefaut.h"

#include "model/resources/ressources.h"
#include "model/statuses/statutsprofesseur.h"
#include "preferences/clients/testsupportclients.h"
#include "preferences/clients/testsupportservicesreferentiels.h"

#include <gtest/gtest.h>

namespace zv {
namespace clientsstatutdefaut_test {
namespace {

// Writes the flag into the table, and refuses to set it on FRefuse.
class TServiceStatuts : public test::TServiceStatutProfesseurEssai {
public:
    TServiceStatuts(TListeProxiesServicesInvocables* AListe, TXiStatutProfesseur* ATable)
        : TServiceStatutProfesseurEssai(AListe), FTable(ATable) {}
    void ModifierDefaut(uint32_t ANumero, bool ADefaut) override {
        FAppels.append(QStringLiteral("ModifierDefaut %1 %2").arg(ANumero).arg(ADefaut));
        if (ADefaut && ANumero == FRefuse)
            throw Exception(QStringLiteral("refusé"));
        TypeStatutProfesseur statut = FTable->ArticleExistant(ANumero);
        statut.Defaut = ADefaut;
        FTable->ModifierArticle(ANumero, statut);
    }
    TXiStatutProfesseur* FTable;
    uint32_t FRefuse = 0;
};

class StatutParDefaut : public ::testing::Test {
protected:
    StatutParDefaut() {
        Statuts().Vider();
        FService = CreerService<TServiceStatuts>(FBase.Proxies(), &Statuts());
    }
    TXiStatutProfesseur& Statuts() { return *FBase.Xi().XiStatutProfesseur; }
    // A status of quota 100 whose ratio is (100 - AT1) / AT1.
    uint32_t Ajouter(const QString& ANom, int32_t AT1) {
        TypeStatutProfesseur statut;
        Statuts().InitialiserArticle(statut);
        statut.Nom = ANom;
        statut.Quotite = 100;
        statut.T1 = AT1;
        return Statuts().Ajouter(statut);
    }
    uint32_t Defaut() { return Statuts().StatutParDefaut(); }
    TBaseXiZV* Base() { return &FBase.Xi(); }

    test::TBaseOuverteEssai FBase;
    Ref<TServiceStatuts> FService;
};

} // namespace

// Ratios 0.48, 0.50 and 0.49 in number order, and 4887: the third, at distance 13, wins; a status
// without T1 has ratio 0 and stays out of reach.
TEST_F(StatutParDefaut, LeRatioLePlusProche) {
    auto statut = [&](const QString& ANom, int32_t AQuotite, int32_t AT1) {
        TypeStatutProfesseur s;
        Statuts().InitialiserArticle(s);
        s.Nom = ANom;
        s.Quotite = AQuotite;
        s.T1 = AT1;
        return Statuts().Ajouter(s);
    };
    statut(QStringLiteral("Vacataire"), 100, 0);
    statut(QStringLiteral("A"), 148, 100);
    statut(QStringLiteral("B"), 150, 100);
    const uint32_t c = statut(QStringLiteral("C"), 149, 100);
    clientsstatutsprofesseur::DefinirStatutParDefautSelonRatio(Base(), 4887);
    EXPECT_EQ(Defaut(), c);

    // Only the status without T1: nothing qualifies and the default stays.
    Statuts().Vider();
    const uint32_t seul = statut(QStringLiteral("Vacataire"), 100, 0);
    clientsstatutsprofesseur::DefinirStatutParDefautSelonRatio(Base(), 4887);
    EXPECT_FALSE(Statuts().ArticleExistant(seul).Defaut);
}

TEST_F(StatutParDefaut, EgaliteLePlusPetitNumero) {
    Ajouter(QStringLiteral("Seul T1"), 0);
    const uint32_t premier = Ajouter(QStringLiteral("Premier"), 80); // 0.25
    Ajouter(QStringLiteral("Second"), 50);                          // 1.00
    // 0.625 lies at 0.375 from both.
    clientsstatutsprofesseur::DefinirStatutParDefautSelonRatio(Base(), 6250);
    EXPECT_EQ(Defaut(), premier);
}

TEST_F(StatutParDefaut, UnSeulDefautEtRefusApresEffacement) {
    const uint32_t a = Ajouter(QStringLiteral("A"), 50);
    const uint32_t b = Ajouter(QStringLiteral("B"), 50);
    EXPECT_FALSE(clientsstatutsprofesseur::RechercherStatutParDefaut(Base()));
    EXPECT_FALSE(clientsstatutsprofesseur::DefinirStatutParDefaut(Base(), 0));
    EXPECT_TRUE(clientsstatutsprofesseur::DefinirStatutParDefaut(Base(), a));
    EXPECT_TRUE(clientsstatutsprofesseur::DefinirStatutParDefaut(Base(), b));
    EXPECT_FALSE(Statuts().ArticleExistant(a).Defaut);
    EXPECT_EQ(Defaut(), b);
    // The old default is cleared before the new one is set.
    EXPECT_EQ(FService->FAppels.mid(1), (QStringList{QStringLiteral("ModifierDefaut %1 0").arg(a), QStringLiteral("ModifierDefaut %1 1").arg(b)}));

    // The current record comes back to where it was.
    Statuts().GestionCourant()->Acceder(a);
    FService->FRefuse = a;
    EXPECT_FALSE(clientsstatutsprofesseur::DefinirStatutParDefaut(Base(), a));
    EXPECT_EQ(Defaut(), 0u); // cleared, and the new one refused
    EXPECT_EQ(Statuts().GestionCourant()->NumeroArticleCourant(), a);
    EXPECT_TRUE(clientsstatutsprofesseur::RechercherStatutParDefaut(Base()) == false);
}

TEST_F(StatutParDefaut, ProtectionDeLaSuppression) {
    const uint32_t defaut = Ajouter(QStringLiteral("Défaut"), 50);
    const uint32_t porte = Ajouter(QStringLiteral("Porté"), 50);
    const uint32_t libre = Ajouter(QStringLiteral("Libre"), 50);
    const uint32_t reserve = Ajouter(QStringLiteral("Réservé"), 50);
    ASSERT_TRUE(clientsstatutsprofesseur::DefinirStatutParDefaut(Base(), defaut));
    Statuts().ProtegerStatut(reserve);
    TypeRessource prof;
    FBase.Xi().XiRessource->InitialiserRessourceDeGenre(prof, TypeGenreRessource::Professeur);
    prof.Nom = QStringLiteral("Dupont");
    prof.NumeroStatut = porte;
    FBase.Xi().XiRessource->Ajouter(prof);
    TypeRessource salle;
    FBase.Xi().XiRessource->InitialiserRessourceDeGenre(salle, TypeGenreRessource::Salle);
    salle.Nom = QStringLiteral("S1");
    FBase.Xi().XiRessource->Ajouter(salle);

    EXPECT_TRUE(clientsstatutsprofesseur::StatutProtegeDeLaSuppression(Base(), defaut));
    EXPECT_TRUE(clientsstatutsprofesseur::StatutProtegeDeLaSuppression(Base(), porte));
    EXPECT_TRUE(clientsstatutsprofesseur::StatutProtegeDeLaSuppression(Base(), reserve));
    EXPECT_FALSE(clientsstatutsprofesseur::StatutProtegeDeLaSuppression(Base(), libre));
}

TEST_F(StatutParDefaut, RechercheParNomSansLaCasse) {
    const uint32_t cdi = Ajouter(QStringLiteral("Maître de conférences"), 50);
    EXPECT_EQ(clientsstatutsprofesseur::StatutDeNom(Base(), QStringLiteral("Maître de conférences")), cdi);
    EXPECT_EQ(clientsstatutsprofesseur::StatutDeNom(Base(), QStringLiteral("MAÎTRE DE CONFÉRENCES")), cdi);
    EXPECT_EQ(clientsstatutsprofesseur::StatutDeNom(Base(), QStringLiteral("Maître")), 0u);
    EXPECT_EQ(clientsstatutsprofesseur::StatutDeNom(nullptr, QStringLiteral("x")), 0u);
}

} // namespace clientsstatutdefaut_test
} // namespace zv
