// The family service: paired kinds, kinds removed only when unused and never the last, grading
// calendars bringing their periods, and the classification of several elements at once.

#include "services/servicefamille.h"

#include "foundation/core/testsupport.h"
#include "model/families/familles.h"
#include "model/grading/calendriersnotation.h"
#include "services/testsupportservices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zv {
namespace servicefamille_test {
namespace {

using test::MessageDe;
using GF = TypeGenreFamilles;
constexpr auto Continuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

class ServiceFamille : public ::testing::Test {
protected:
    void SetUp() override {
        FUtilisateurs.FConnecte->ConnecterSuperUtilisateur();
        RecenserServiceFamille(&FBase.FProxies, &Xi());
        FService = FBase.FProxies.GetService<IServiceFamille>();
    }
    TBaseXiZV& Xi() { return FBase.Xi(); }
    uint32_t Famille(const TypeGenresFamilles& AGenres, const QString& ANom) {
        uint32_t numero = 0;
        FService->Creer(AGenres, ANom, numero);
        return numero;
    }
    uint32_t SousFamille(uint32_t AFamille, const QString& ANom) {
        return Xi().XiSousFamille->Ajouter(TypeSousFamille{0, AFamille, ANom});
    }
    TypeGenresFamilles Genres(uint32_t AFamille) { return Xi().XiFamille->ArticleExistant(AFamille).Genres; }
    // Ascending.
    std::vector<uint32_t> SousFamillesDe(uint32_t AElement, GF AGenre = GF::GF_Eleves) {
        std::vector<uint32_t> sousFamilles;
        for (const uint32_t r : Xi().XiRelationFamille->RelationsDeElementParGenre(AElement, AGenre))
            sousFamilles.push_back(Xi().XiRelationFamille->ArticleExistant(r).NumeroSousFamille);
        std::sort(sousFamilles.begin(), sousFamilles.end());
        return sousFamilles;
    }

    test::TUtilisateursEssai FUtilisateurs;
    test::TBaseServicesEssai FBase;
    Ref<IServiceFamille> FService;
};

TEST_F(ServiceFamille, KindsArePairedRemovedWhenUnusedAndNeverAllRemoved) {
    const uint32_t notes = Famille({GF::GF_PeriodesNotation}, QStringLiteral("Notes"));
    EXPECT_EQ(Genres(notes), (TypeGenresFamilles{GF::GF_PeriodesNotation, GF::GF_CalendriersNotation}));

    const uint32_t f = Famille({GF::GF_Eleves, GF::GF_Professeurs}, QStringLiteral("Groupes"));
    const uint32_t sf = SousFamille(f, QStringLiteral("A"));
    const uint32_t eleve = FBase.AjouterEleve(QStringLiteral("Martin"));
    uint32_t relation = 0;
    FService->AjouterSousFamilleAElement(sf, GF::GF_Eleves, eleve, relation);
    const Ref<IResultat> refus = FService->ModifierGenres(f, {}, {GF::GF_Eleves}, Continuer);
    ASSERT_TRUE(refus);
    EXPECT_TRUE(Genres(f).Contient(GF::GF_Eleves));
    FService->SupprimerTableauRelationsFamille(std::vector<uint32_t>{relation}, Continuer);
    FService->ModifierGenres(f, {}, {GF::GF_Eleves}, Continuer);
    EXPECT_EQ(Genres(f), TypeGenresFamilles{GF::GF_Professeurs});

    EXPECT_EQ(MessageDe([&] { FService->ModifierGenres(f, {}, {GF::GF_Professeurs}, Continuer); }),
              QStringLiteral("Modification impossible"));
    EXPECT_EQ(Genres(f), TypeGenresFamilles{GF::GF_Professeurs});
    // A kind the family does not hold is the wrong context.
    EXPECT_EQ(MessageDe([&] { FService->AjouterSousFamilleAElement(sf, GF::GF_Eleves, eleve, relation); }),
              TResultatBaseContexteIncorrect().GetMessage());
}

TEST_F(ServiceFamille, AGradingCalendarBringsItsPeriods) {
    const uint32_t f = Famille({GF::GF_CalendriersNotation}, QStringLiteral("Notes"));
    const uint32_t sf = SousFamille(f, QStringLiteral("Semestres"));
    TypeCalendrierNotation calendrier;
    calendrier.Libelle = QStringLiteral("Année");
    const uint32_t c = Xi().XiCalendrierNotation->Ajouter(calendrier);
    std::vector<uint32_t> periodes;
    for (const char* nom : {"S1", "S2"}) {
        TypePeriodeNotation periode;
        Xi().XiPeriodeNotation->InitialiserArticle(periode);
        periode.Libelle = QString::fromUtf8(nom);
        periode.NumeroCalendrierNotation = c;
        periodes.push_back(Xi().XiPeriodeNotation->Ajouter(periode));
    }
    uint32_t relation = 0;
    FService->AjouterSousFamilleAElement(sf, GF::GF_CalendriersNotation, c, relation);
    for (const uint32_t p : periodes)
        EXPECT_EQ(SousFamillesDe(p, GF::GF_PeriodesNotation), std::vector<uint32_t>{sf});
    // A period of a calendar is never attached on its own.
    EXPECT_EQ(MessageDe([&] { FService->AjouterSousFamilleAElement(sf, GF::GF_PeriodesNotation, periodes[0], relation); }),
              QStringLiteral("Modification impossible"));
    FService->EnleverSousFamillesAElementDuGenre(GF::GF_CalendriersNotation, c, Continuer);
    EXPECT_TRUE(SousFamillesDe(c, GF::GF_CalendriersNotation).empty());
    for (const uint32_t p : periodes)
        EXPECT_TRUE(SousFamillesDe(p, GF::GF_PeriodesNotation).empty());
}

TEST_F(ServiceFamille, ClassifyingElementsKeepsGreyAndDropsTheRest) {
    const uint32_t f1 = Famille({GF::GF_Eleves}, QStringLiteral("F1"));
    const uint32_t f2 = Famille({GF::GF_Eleves}, QStringLiteral("F2"));
    const uint32_t vert = SousFamille(f1, QStringLiteral("Vert"));
    const uint32_t gris = SousFamille(f1, QStringLiteral("Gris"));
    const uint32_t autre = SousFamille(f1, QStringLiteral("Autre"));
    const uint32_t ailleurs = SousFamille(f2, QStringLiteral("Ailleurs"));
    const uint32_t a = FBase.AjouterEleve(QStringLiteral("A"));
    const uint32_t b = FBase.AjouterEleve(QStringLiteral("B"));
    uint32_t r = 0;
    FService->AjouterSousFamilleAElement(gris, GF::GF_Eleves, a, r);
    for (const uint32_t e : {a, b}) {
        FService->AjouterSousFamilleAElement(autre, GF::GF_Eleves, e, r);
        FService->AjouterSousFamilleAElement(ailleurs, GF::GF_Eleves, e, r);
    }
    FService->AffecterSousFamillesElements(GF::GF_Eleves, 0, std::vector<uint32_t>{a, b}, std::vector<uint32_t>{vert},
                                           std::vector<uint32_t>{gris}, Continuer);
    EXPECT_EQ(SousFamillesDe(a), (std::vector<uint32_t>{vert, gris}));
    EXPECT_EQ(SousFamillesDe(b), std::vector<uint32_t>{vert});
}

} // namespace
} // namespace servicefamille_test
} // namespace zv
