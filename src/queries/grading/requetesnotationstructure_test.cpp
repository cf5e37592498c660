// The grading structure: modules, assignments, periods and their dates, students of a service.

#include "queries/grading/testsupportnotationrequetes.h"

#include "model/parameters/parametresbase.h"

#include <gtest/gtest.h>

namespace zv {
namespace requetesnotationstructure_test {

using G = TypeGenreRessource;
using test::NoteEssai;

struct StructureNotation : ::testing::Test {
    test::TBaseNotationEssai FBase;
    TBaseXiZV& b = FBase.Xi();
    TRequetesNotation& q = *b.RequetesNotation;
    const TDateTime FSeptembre = EncodeDate(2026, 9, 1);
    const TDateTime FJanvier = EncodeDate(2027, 1, 31);
    const uint32_t FClasse = FBase.AjouterRessource(G::Classe, QStringLiteral("1A"));
    const uint32_t FAutre = FBase.AjouterRessource(G::Classe, QStringLiteral("1B"));
    const uint32_t FCalendrier = FBase.Calendrier();
    const uint32_t FP1 = FBase.Periode(FCalendrier, FSeptembre, FJanvier, 0x00FF00);
    const uint32_t FP2 = FBase.Periode(FCalendrier, EncodeDate(2027, 2, 1), EncodeDate(2027, 6, 30), 0x0000FF);
};

TEST_F(StructureNotation, LastOrderOfTheServicesOfAModule) {
    const uint32_t module = FBase.Module(FClasse);
    EXPECT_EQ(q.DernierOrdreServicesRacinesDuModule(module), 0u);
    const uint32_t s1 = FBase.Service(FClasse);
    FBase.RelierServiceModule(s1, module);
    EXPECT_EQ(q.DernierOrdreServicesRacinesDuModule(module), 0u);
    FBase.RelierServiceModule(FBase.Service(FClasse), module);
    FBase.RelierServiceModule(FBase.Service(FClasse), module);
    EXPECT_EQ(q.DernierOrdreServicesDuModule(module, 0), 2u);
    // Under a parent the count is the parent's children only.
    FBase.RelierServiceModule(FBase.Service(FClasse), module, s1);
    EXPECT_EQ(q.DernierOrdreServicesDuModule(module, s1), 0u);
    EXPECT_EQ(q.ModuleNotationDuServicePourRessource(FClasse, s1), module);
    EXPECT_EQ(q.ModuleNotationDuServicePourRessource(FAutre, s1), 0u);
}

TEST_F(StructureNotation, ColourOfTheAssignmentsPeriodForAClass) {
    const uint32_t service = FBase.Service(FClasse);
    const uint32_t devoir = FBase.Devoir(service, EncodeDate(2026, 10, 5));
    FBase.RelierDevoir(devoir, FClasse, FP1);
    EXPECT_EQ(q.CouleurPeriodeDuDevoirPourClasse(FClasse, devoir), 0x00FF00u);
    EXPECT_EQ(q.CouleurPeriodeDuDevoirPourClasse(FAutre, devoir), 0xFFFFFFu);
    EXPECT_EQ(q.CouleurPeriodeDuDevoirPourClasse(FClasse, 999), 0xFFFFFFu);
    EXPECT_EQ(q.ClassesAvecDevoirs(), TCardinalDynArray{FClasse});
}

TEST_F(StructureNotation, DatesOfAPeriodForAResource) {
    FBase.RelierRessourcePeriode(FClasse, FP1, TDateTime(), EncodeDate(2027, 1, 15));
    EXPECT_EQ(q.DateDebutPeriodePourRessource(FClasse, FP1), FSeptembre);
    EXPECT_EQ(q.DateFinPeriodePourRessource(FClasse, FP1), EncodeDate(2027, 1, 15));
    EXPECT_EQ(q.DateDebutPeriodePourRessource(FAutre, FP1), TDateTime());
    EXPECT_EQ(q.DateDebutPeriodePourRessource(FClasse, FP2), TDateTime());
}

TEST_F(StructureNotation, ValidDatesOfAPeriod) {
    struct Cas {
        const char* Nom;
        TDateTime Debut, Fin;
        bool Attendu;
    };
    const Cas cas[] = {
        {"its own dates", FSeptembre, FJanvier, true},
        {"start after the end", FJanvier, FSeptembre, false},
        {"overlapping the second period", FSeptembre, EncodeDate(2027, 2, 1), false},
        {"ending the day before", FSeptembre, EncodeDate(2027, 1, 31), true},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(q.DatesPeriodeValides(FP1, k.Debut, k.Fin), k.Attendu) << k.Nom;
    const uint32_t libre = FBase.Periode(0, FJanvier, FSeptembre);
    EXPECT_TRUE(q.DatesPeriodeValides(libre, FJanvier, FSeptembre));

    // For a resource the other period's range is the resource's own when it has one.
    FBase.RelierRessourcePeriode(FClasse, FP2, EncodeDate(2027, 3, 1), TDateTime());
    EXPECT_TRUE(q.DatesPeriodeValidesPourRessource(FP1, FClasse, TDateTime(), EncodeDate(2027, 2, 20)));
    EXPECT_FALSE(q.DatesPeriodeValidesPourRessource(FP1, FClasse, TDateTime(), EncodeDate(2027, 3, 1)));
    EXPECT_THROW(q.DatesPeriodeValidesPourRessource(999, FClasse, FSeptembre, FJanvier), EExceptionArticleInexistant);
}

TEST_F(StructureNotation, AssignmentsAndStudentsOfAService) {
    const uint32_t service = FBase.Service(FClasse);
    const uint32_t sous = FBase.Service(FClasse);
    TypeRelationServicesNotation lien;
    lien.NumeroPere = service;
    lien.NumeroFils = sous;
    b.XiRelationServicesNotation->Ajouter(lien);
    const uint32_t d2 = FBase.Devoir(service, EncodeDate(2026, 11, 5));
    const uint32_t d1 = FBase.Devoir(sous, EncodeDate(2026, 10, 5));
    const uint32_t d3 = FBase.Devoir(service, EncodeDate(2027, 3, 5));
    FBase.RelierDevoir(d1, FClasse, FP1);
    FBase.RelierDevoir(d2, FClasse, FP1);
    FBase.RelierDevoir(d3, FClasse, FP2);
    EXPECT_EQ(q.DevoirsDuServiceEtSousServices(service), (TCardinalDynArray{d1, d2, d3}));
    EXPECT_EQ(q.DevoirsDuServiceDuPlusRecent(service), (TCardinalDynArray{d3, d2, d1}));
    EXPECT_EQ(q.DevoirsDuServicePourRessource(service, 0, FP1, FClasse), (TCardinalDynArray{d2, d1}));
    EXPECT_TRUE(q.DevoirsDuServicePourRessource(service, 0, FP1, FAutre).isEmpty());
    EXPECT_TRUE(q.EstSousService(sous));
    EXPECT_TRUE(q.ASousServices(service));

    // Ann stays all year, Bob leaves before the second period.
    const uint32_t ann = FBase.AjouterEleve(QStringLiteral("Ann"));
    const uint32_t bob = FBase.AjouterEleve(QStringLiteral("Bob"));
    FBase.Inscrire(ann, FClasse);
    FBase.Inscrire(bob, FClasse, TDateTime(), EncodeDate(2026, 12, 20));
    FBase.RelierRessourcePeriode(FClasse, FP1);
    FBase.RelierRessourcePeriode(FClasse, FP2);
    EXPECT_EQ(q.ElevesDuService(service, 0, FP1), (TCardinalDynArray{ann, bob}));
    EXPECT_EQ(q.ElevesDuService(service, 0, FP2), TCardinalDynArray{ann});
    // A calendar prevails over the period: Bob was there in its first period.
    EXPECT_EQ(q.ElevesDuService(service, FCalendrier, FP2), (TCardinalDynArray{ann, bob}));
    // Bob's grade in the second period brings him back when graded students are asked.
    FBase.Noter(d3, bob, NoteEssai(12));
    EXPECT_EQ(q.ElevesDuServiceAvecNotes(service, 0, FP2, true), (TCardinalDynArray{ann, bob}));
    EXPECT_TRUE(q.EleveConcerneParDevoir(ann, d3));
    EXPECT_FALSE(q.EleveConcerneParDevoir(bob, d3));
    EXPECT_TRUE(q.DevoirsNotesDeLEleveDansService(service, bob).isEmpty());
    EXPECT_EQ(q.ElevesNotesDansService(service), TCardinalDynArray{bob});

    int32_t devoirsNotes = 0, notesDeLEleve = 0;
    FBase.Noter(d2, ann, NoteAbsent);
    FBase.Noter(d2, bob, NoteEssai(9));
    // Bob's grade of March counts for nobody: he had left the class.
    q.NombresDeNotes(service, FCalendrier, 0, bob, false, devoirsNotes, notesDeLEleve);
    EXPECT_EQ(devoirsNotes, 1);
    EXPECT_EQ(notesDeLEleve, 1);
    q.NombresDeNotes(service, FCalendrier, 0, ann, false, devoirsNotes, notesDeLEleve);
    EXPECT_EQ(devoirsNotes, 2);
    EXPECT_EQ(notesDeLEleve, 0);
}

TEST_F(StructureNotation, ClosedPeriodsAndReportCardOptions) {
    const uint32_t service = FBase.Service(FClasse);
    TypeRelationPeriodeNotationServiceNotation actif;
    actif.NumeroServiceNotation = service;
    actif.NumeroPeriodeNotation = FP1;
    actif.NumeroCalendrierNotation = FCalendrier;
    actif.PeriodeActive = true;
    b.XiRelationPeriodeNotationServiceNotation->Ajouter(actif);
    const uint32_t relation = FBase.RelierRessourcePeriode(FClasse, FP1);
    EXPECT_TRUE(q.ServiceActifDansPeriode(service, FP1));
    EXPECT_FALSE(q.ServiceActifDansPeriode(service, 0));
    EXPECT_TRUE(q.ServiceSansPeriodeCloturee(service));
    TypeRelationRessourcePeriodeNotation close = b.XiRelationRessourcePeriodeNotation->ArticleExistant(relation);
    close.EstCloture = true;
    b.XiRelationRessourcePeriodeNotation->ModifierArticle(relation, close);
    EXPECT_FALSE(q.ServiceOuvertDansPeriode(service, FP1));
    EXPECT_TRUE(q.ServiceOuvertDansPeriode(service, 0));
    EXPECT_FALSE(q.ServiceSansPeriodeCloturee(service));
    const uint32_t devoir = FBase.Devoir(service, EncodeDate(2026, 10, 5));
    EXPECT_FALSE(q.ServiceADevoirDansPeriodeCloturee(service));
    FBase.RelierDevoir(devoir, FClasse, FP1);
    EXPECT_TRUE(q.ServiceADevoirDansPeriodeCloturee(service));
    EXPECT_TRUE(q.DevoirDansPeriodeCloturee(devoir));

    // The service's own options, or the base's when it keeps the defaults.
    TypeServiceNotation s = b.XiServiceNotation->ArticleExistant(service);
    s.OptionsBulletin.AfficherProfService = true;
    b.XiServiceNotation->ModifierArticle(service, s);
    EXPECT_TRUE(q.AfficherProfService(service));
    s.AvecParamParDefaut = true;
    b.XiServiceNotation->ModifierArticle(service, s);
    b.ParametresNotation->SetAffichage(TParametresNotation::anProfService, false);
    EXPECT_FALSE(q.AfficherProfService(service));
    EXPECT_FALSE(q.AfficherProfService(999));
}

} // namespace requetesnotationstructure_test
} // namespace zv
