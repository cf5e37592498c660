// The teacher-status service: fields, and deletion moving the teachers to the closest status.

#include "services/servicestatutprofesseur.h"

#include "foundation/core/testsupport.h"
#include "model/calendars/calendriers.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/ressources.h"
#include "model/staffing/quotitesprofesseur.h"
#include "model/statuses/statutsprofesseur.h"
#include "records/database/testsupportbasexi.h"
#include "services/serviceprofesseur.h"
#include "services/testsupportservices.h"

#include <gtest/gtest.h>

namespace zv {
namespace servicestatutprofesseur_test {
namespace {

class ServiceStatutProfesseur : public ::testing::Test {
protected:
    void SetUp() override {
        FUtilisateurs.FConnecte->ConnecterSuperUtilisateur();
        // Transactions of the whole base, as an open base has them.
        FTransactions = Creer<test::TBaseTransMemoire>(Xi());
        TSetupBaseXi::SetTransactionBase(Xi(), FTransactions.get());
        Xi().ParametresTemps->InitialiserTemps(TypeValeursTemps());
        TypeCalendrier calendrier;
        calendrier.EstParDefaut = true;
        Xi().XiCalendrier->Ajouter(calendrier);
        FProfesseurs = CreerService<TServiceProfesseur>(&FBase.FProxies, nullptr, &Xi());
        FStatutsObjet = CreerService<TServiceStatutProfesseur>(&FBase.FProxies, nullptr, &Xi());
        FService = FBase.FProxies.GetService<IServiceStatutProfesseur>();
        FProfs = FBase.FProxies.GetService<IServiceProfesseur>();
    }
    void TearDown() override { TSetupBaseXi::SetTransactionBase(Xi(), nullptr); }
    TBaseXiZV& Xi() { return FBase.Xi(); }
    // A status whose variable T2 over T1 is ARapport (T1 1000, no T3 nor flat T2).
    uint32_t Statut(const QString& ANom, double ARapport, int32_t AQuotiteHebdo = 600) {
        uint32_t numero = 0;
        FService->Creer(ANom, 1000 + int32_t(ARapport * 1000), 1000, 0, numero);
        FService->ModifierQuotiteHebdo(numero, AQuotiteHebdo);
        FService->ModifierDomaineApplication(numero, TypeDomaine{1, 2, 3});
        return numero;
    }
    uint32_t Professeur(const QString& ANom, uint32_t AStatut) {
        uint32_t numero = 0;
        FProfs->Creer(QString(), ANom, QString(), 0, numero);
        FProfs->ModifierStatut(numero, AStatut, false);
        return numero;
    }
    const TypeRessource& Ressource(uint32_t ANumero) { return Xi().XiRessource->ArticleExistant(ANumero); }
    const TypeStatutProfesseur& Statut(uint32_t ANumero) { return Xi().XiStatutProfesseur->ArticleExistant(ANumero); }
    int32_t Semaine(uint32_t AProfesseur, int ASemaine) {
        return Xi().XiQuotitesProfesseur->ArticleExistant(Xi().XiQuotitesProfesseur->QuotitesDeProfesseur(AProfesseur))
            .Quotites.FValeurs[ASemaine - 1];
    }

    test::TUtilisateursEssai FUtilisateurs;
    test::TBaseServicesEssai FBase;
    Ref<test::TBaseTransMemoire> FTransactions;
    Ref<TServiceProfesseur> FProfesseurs;
    Ref<TServiceStatutProfesseur> FStatutsObjet;
    Ref<IServiceStatutProfesseur> FService;
    Ref<IServiceProfesseur> FProfs;
};

TEST_F(ServiceStatutProfesseur, DeletionMovesTheTeachersToTheClosestStatus) {
    const uint32_t ancien = Statut(QStringLiteral("Ancien"), 0.1);
    const uint32_t moitie = Statut(QStringLiteral("Moitié"), 0.5, 900);
    const uint32_t p = Professeur(QStringLiteral("Martin"), ancien);
    FService->Supprimer(ancien);
    EXPECT_FALSE(Xi().XiStatutProfesseur->Existe(ancien));
    EXPECT_EQ(Ressource(p).NumeroStatut, moitie);
    EXPECT_EQ(Ressource(p).QuotiteT1, 1000);
    EXPECT_EQ(Ressource(p).QuotiteT2, 500);
    // Weekly quotas taken from the new status: its weeks, 0 elsewhere.
    EXPECT_EQ(Semaine(p, 2), 900);
    EXPECT_EQ(Semaine(p, 10), 0);
}

TEST_F(ServiceStatutProfesseur, ARefusedDeletionLeavesEveryTeacherAsItWas) {
    const uint32_t moitie = Statut(QStringLiteral("Moitié"), 0.5);
    const uint32_t loin = Statut(QStringLiteral("Loin"), 0.05);
    const uint32_t p = Professeur(QStringLiteral("Martin"), moitie);
    const uint32_t q = Professeur(QStringLiteral("Durand"), moitie);
    FProfs->ModifierQuotiteT1(q, 700);
    // The closest status is the one deleted: its teachers keep it and the deletion is refused.
    EXPECT_THROW(FService->Supprimer(moitie), Exception);
    EXPECT_TRUE(Xi().XiStatutProfesseur->Existe(moitie));
    EXPECT_EQ(Ressource(p).NumeroStatut, moitie);
    EXPECT_EQ(Ressource(q).QuotiteT1, 700);
    EXPECT_EQ(Semaine(q, 10), 0);
    (void)loin;
}

TEST_F(ServiceStatutProfesseur, WithoutReplacementNothingChanges) {
    uint32_t sansT1 = 0;
    FService->Creer(QStringLiteral("Sans T1"), 1000, 0, 0, sansT1);
    const uint32_t p = Professeur(QStringLiteral("Martin"), sansT1);
    EXPECT_THROW(FService->Supprimer(sansT1), Exception);
    EXPECT_TRUE(Xi().XiStatutProfesseur->Existe(sansT1));
    EXPECT_EQ(Ressource(p).NumeroStatut, sansT1);
}

TEST_F(ServiceStatutProfesseur, TheDefaultMovesToTheClosestRemainingStatus) {
    const uint32_t defaut = Statut(QStringLiteral("Défaut"), 0.1);
    const uint32_t loin = Statut(QStringLiteral("Loin"), 0.9);
    const uint32_t proche = Statut(QStringLiteral("Proche"), 0.45);
    FService->ModifierDefaut(defaut, true);
    FService->Supprimer(defaut);
    EXPECT_TRUE(Statut(proche).Defaut);
    EXPECT_FALSE(Statut(loin).Defaut);

    // ModifierDefaut touches one status only.
    FService->ModifierDefaut(loin, true);
    EXPECT_TRUE(Statut(proche).Defaut);
    EXPECT_TRUE(Statut(loin).Defaut);
}

TEST_F(ServiceStatutProfesseur, FieldsChangeTheStatusOnlyNotItsTeachers) {
    const uint32_t s = Statut(QStringLiteral("Titulaire"), 0.3);
    const uint32_t p = Professeur(QStringLiteral("Martin"), s);
    const TypeRessource avant = Ressource(p);
    FService->ModifierQuotite(s, 5000);
    EXPECT_EQ(Statut(s).Quotite, 5000);
    EXPECT_EQ(Ressource(p).QuotiteT1, avant.QuotiteT1);
    EXPECT_EQ(Ressource(p).QuotiteT2, avant.QuotiteT2);
    EXPECT_EQ(Ressource(p).QuotiteT3, avant.QuotiteT3);
    EXPECT_THROW(FService->ModifierT1(s + 40, 1), Exception);

    const uint32_t statuts[] = {s};
    EXPECT_FALSE(FService->ModifierDomaineApplicationTableau(statuts, TypeDomaine{5}, TypeDomaine{1},
                                                            TypeOptionOperationTableau::OOT_ContinuerSiErreur));
    EXPECT_EQ(Statut(s).DomaineApplication, (TypeDomaine{2, 3, 5}));
}

} // namespace
} // namespace servicestatutprofesseur_test
} // namespace zv
