// Teachers' lessons and the service weighting: the split of a course's weeks before and after a
// teacher's quota, the weighted values, and hourly costs.

#include "foundation/domains/testsupportdomaines.h"
#include "foundation/errors/exception.h"
#include "model/staffing/relationsprofesseur.h"
#include "model/statuses/statutsprofesseur.h"
#include "queries/links/cacheseancesprofesseur.h"
#include "queries/testsupportpublication.h"
#include "queries/testsupportrequetes.h"

#include <gtest/gtest.h>

namespace zv {
namespace cacheseancesprofesseur_test {

using G = TypeGenreRessource;
using test::Semaines;

// 20 places a day, 2 an hour, from Monday 31 August 2026; weightings 1/1 (the default) and 2/1.
struct SeancesProfesseur : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();
    TCacheSeancesProfesseur* FCache = nullptr;
    uint32_t FUnique = 0, FDouble = 0;

    SeancesProfesseur() {
        TypeValeursTemps temps;
        temps.PremiereDate = test::D(2026, 8, 31);
        b.ReinitialiserParametres(temps);
        FCache = new TCacheSeancesProfesseur(&b);
        FUnique = b.XiPonderation->PonderationParDefaut();
        FDouble = b.XiPonderation->Ajouter({0, 2, 1});
    }
    uint32_t Professeur(int32_t AQuotite, uint32_t ACout = 0) {
        TypeRessource r;
        b.XiRessource->InitialiserRessourceDeGenre(r, G::Professeur);
        r.Nom = QStringLiteral("P%1").arg(b.XiRessource->ProchainNumero());
        r.QuotiteService = AQuotite;
        r.CoutHoraire = ACout;
        return b.XiRessource->Ajouter(r);
    }
    // A placed course of one hour at APlace in the weeks, before/after weightings as given.
    uint32_t Cours(int32_t APlace, const TypeDomaine& ASemaines, uint32_t AAvant, uint32_t AApres) {
        return FBase.AjouterCours([&](TypeCours& c) {
            c.Etat = TypeEtatCours::Pose;
            c.Place = APlace;
            c.Duree = 2;
            c.DomaineCours = c.DomainePotentiel = ASemaines;
            c.NombreSemaines = ASemaines.NombreSemaines();
            c.NumeroPonderationAvantApport = AAvant;
            c.NumeroPonderationApresApport = AApres;
        });
    }
};

TEST_F(SeancesProfesseur, UnSeulCacheParBase) {
    EXPECT_EQ(CacheSeancesProfesseurDeBase(&b), FCache);
    EXPECT_THROW(new TCacheSeancesProfesseur(&b), EListError);
    EXPECT_EQ(CacheSeancesProfesseurDeBase(&b), FCache);
    test::TBaseRequetesEssai autre;
    EXPECT_EQ(CacheSeancesProfesseurDeBase(&autre.Xi()), nullptr);
}

// Every week before service without a quota, with one weighting for both, or without a teacher.
TEST_F(SeancesProfesseur, ToutAvantService) {
    const uint32_t sansQuotite = Professeur(0);
    const uint32_t avecQuotite = Professeur(60);
    const uint32_t deuxPonderations = Cours(0, Semaines(1, 10), FUnique, FDouble);
    const uint32_t unePonderation = Cours(4, Semaines(1, 10), FDouble, FDouble);
    FBase.Relier(deuxPonderations, sansQuotite, Semaines(1, 10));
    FBase.Relier(unePonderation, avecQuotite, Semaines(1, 10));
    const TypeDomaine annee = TypeDomaine::Complet();
    EXPECT_EQ(FCache->RepartitionAvantApresService(deuxPonderations, sansQuotite, annee),
              (TypeRepartitionService{FUnique, 10, FDouble, 0}));
    EXPECT_EQ(FCache->RepartitionAvantApresService(unePonderation, avecQuotite, annee),
              (TypeRepartitionService{FDouble, 10, FDouble, 0}));
    EXPECT_EQ(FCache->RepartitionAvantApresService(deuxPonderations, 0, Semaines(1, 4)),
              (TypeRepartitionService{FUnique, 4, FDouble, 0}));
    EXPECT_EQ(FCache->RepartitionAvantApresService(9999, sansQuotite, annee), TypeRepartitionService{});
    EXPECT_EQ(FCache->ValeurPonderee(deuxPonderations, sansQuotite, 100, annee), 100);
    EXPECT_EQ(FCache->ValeurPonderee(unePonderation, avecQuotite, 100, annee), 200);
    EXPECT_EQ(FCache->ValeurPonderee(deuxPonderations, sansQuotite, 100, TypeDomaine()), 0);
}

// A quota of two hours reached after the lessons of weeks 1 and 2: the other weeks are after
// service, and a value splits in proportion.
TEST_F(SeancesProfesseur, QuotiteAtteinteEnCoursDAnnee) {
    const uint32_t prof = Professeur(120);
    const uint32_t cours = Cours(0, Semaines(1, 10), FUnique, FDouble);
    FBase.Relier(cours, prof, Semaines(1, 10));
    const TypeDomaine annee = TypeDomaine::Complet();
    EXPECT_EQ(FCache->RepartitionAvantApresService(cours, prof, annee), (TypeRepartitionService{FUnique, 2, FDouble, 8}));
    // b = 100 × 2 / 10 = 20 at 1/1, 80 at 2/1.
    EXPECT_EQ(FCache->ValeurPonderee(cours, prof, 100, annee), 180);
    // A weighting of denominator 0 weighs its share 0.
    TypePonderation nulle{0, 1, 0};
    const uint32_t zero = b.XiPonderation->Ajouter(nulle);
    const uint32_t autre = Cours(40, Semaines(1, 10), FUnique, zero);
    FBase.Relier(autre, prof, Semaines(1, 10));
    FCache->OublierSeancesProfesseur(prof);
    // Its Wednesday of week 1 comes before the quota, the nine others after: 10 at 1/1, 90 at 1/0.
    EXPECT_EQ(FCache->ValeurPonderee(autre, prof, 100, annee), 10);
}

TEST_F(SeancesProfesseur, DeuxCoursAuMemeInstant) {
    const uint32_t prof = Professeur(6000);
    const uint32_t premier = Cours(0, Semaines(1, 4), FUnique, FDouble);
    const uint32_t second = Cours(0, Semaines(1, 4), FUnique, FDouble);
    FBase.Relier(premier, prof, Semaines(1, 4));
    FBase.Relier(second, prof, Semaines(1, 4));
    const TypeDomaine annee = TypeDomaine::Complet();
    EXPECT_EQ(FCache->RepartitionAvantApresService(premier, prof, annee).SemainesAvant, 4);
    EXPECT_EQ(FCache->RepartitionAvantApresService(second, prof, annee), (TypeRepartitionService{FUnique, 0, FDouble, 4}));
    EXPECT_EQ(FCache->XiSeanceProfesseur()->SeancesDeProfesseur(prof).size(), 4);
}

// A teacher not yet in the course is walked with lessons of its own, gone afterwards; a change of
// the course forgets the teacher's lessons.
TEST_F(SeancesProfesseur, SeancesTemporairesEtOubli) {
    const uint32_t prof = Professeur(60);
    const uint32_t sien = Cours(0, Semaines(1, 3), FUnique, FDouble);
    FBase.Relier(sien, prof, Semaines(1, 3));
    const uint32_t evalue = Cours(40, Semaines(1, 3), FUnique, FDouble); // Wednesdays
    EXPECT_EQ(FCache->RepartitionAvantApresService(evalue, prof, Semaines(1, 3)),
              (TypeRepartitionService{FUnique, 0, FDouble, 3}));
    EXPECT_EQ(FCache->XiSeanceProfesseur()->SeancesDeProfesseur(prof).size(), 3);
    TypeCours modifie = b.XiCours->ArticleExistant(sien);
    modifie.Place = 2;
    ASSERT_TRUE(test::ModifierPublie(*b.Publisher(), *b.XiCours, sien, modifie));
    EXPECT_TRUE(FCache->XiSeanceProfesseur()->SeancesDeProfesseur(prof).isEmpty());
}

TEST_F(SeancesProfesseur, CoutHoraireParSemaine) {
    const uint32_t propre = b.XiCoutHoraire->Ajouter({0, 50.0});
    const uint32_t parPromotion = b.XiCoutHoraire->Ajouter({0, 80.0});
    const uint32_t prof = Professeur(0, propre);
    const uint32_t classe = FBase.AjouterRessource(G::Classe, QStringLiteral("L1"));
    const uint32_t autreClasse = FBase.AjouterRessource(G::Classe, QStringLiteral("L2"));
    const uint32_t cours = Cours(0, Semaines(1, 2), FUnique, FUnique);
    FBase.Relier(cours, prof, Semaines(1, 2));
    FBase.Relier(cours, classe, {1});
    FBase.Relier(cours, autreClasse, {2});
    b.XiRelationCoutProfesseur->Ajouter({0, prof, classe, parPromotion});
    bool approximatif = false, sansCout = true;
    // Week 1 at the class's rate, week 2 at his own: an hour each.
    EXPECT_DOUBLE_EQ(FCache->CoutProfesseurDansCours(cours, Semaines(1, 2), approximatif, false, false, true, sansCout,
                                                     0, prof),
                     130.0);
    EXPECT_FALSE(sansCout);
    EXPECT_DOUBLE_EQ(FCache->CoutDesCoursDuProfesseur(prof, Semaines(1, 2), approximatif, false, false, true), 130.0);
    // Leaving the class out takes his own rate.
    EXPECT_DOUBLE_EQ(FCache->CoutProfesseurDansCours(cours, {1}, approximatif, false, false, true, sansCout, classe, prof),
                     50.0);
    const uint32_t sansTaux = Professeur(0);
    FBase.Relier(cours, sansTaux, {2});
    sansCout = true;
    EXPECT_DOUBLE_EQ(FCache->CoutProfesseurDansCours(cours, {2}, approximatif, false, false, true, sansCout, 0, sansTaux),
                     0.0);
    EXPECT_TRUE(sansCout);
}

} // namespace cacheseancesprofesseur_test
} // namespace zv
