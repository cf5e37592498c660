// Averages of a student in kinds, services, modules and in general, class averages, report cards
// and ECTS credits.

#include "queries/grading/testsupportnotationrequetes.h"

#include "model/documents/entetes.h"
#include "model/documents/maquettes.h"

#include <gtest/gtest.h>

namespace zv {
namespace requetesnotationmoyennes_test {

using G = TypeGenreRessource;
using Q = TypeOptionsQuelsServicesPourReleveEtBulletin;
using test::NoteEssai;

// Class 1A with Ann in the first term; each service has one kind and is active in the term.
struct MoyennesNotation : ::testing::Test {
    test::TBaseNotationEssai FBase;
    TBaseXiZV& b = FBase.Xi();
    TRequetesNotation& q = *b.RequetesNotation;
    const TDateTime FJour = EncodeDate(2026, 10, 5);
    const uint32_t FClasse = FBase.AjouterRessource(G::Classe, QStringLiteral("1A"));
    const uint32_t FCalendrier = FBase.Calendrier();
    const uint32_t FPeriode = FBase.Periode(FCalendrier, EncodeDate(2026, 9, 1), EncodeDate(2027, 1, 31));
    const uint32_t FAnn = FBase.AjouterEleve(QStringLiteral("Ann"));
    const TCardinalDynArray FPeriodes{FPeriode};

    void SetUp() override {
        FBase.RelierRessourcePeriode(FClasse, FPeriode);
        FBase.Inscrire(FAnn, FClasse);
    }
    // A service of the class, active in the term, with one kind; its grade kind is returned in AGenre.
    uint32_t Service(bool AFacultatif = false, bool AAvecBonus = false) {
        const uint32_t s = FBase.Service(FClasse, AFacultatif);
        FBase.RelierServicePeriode(s, FPeriode, AAvecBonus);
        FGenre = FBase.Genre(s);
        return s;
    }
    uint32_t Note(uint32_t AService, uint32_t AEleve, TypeNote ANote, uint32_t AGenre = 0) {
        const uint32_t d = FBase.Devoir(AService, FJour, NoteEssai(1), NoteEssai(20), AGenre ? AGenre : FGenre);
        FBase.RelierDevoir(d, FClasse, FPeriode);
        FBase.Noter(d, AEleve, ANote);
        return d;
    }
    TypeNote MoyenneService(uint32_t AService, uint8_t AOptions = 0) {
        return q.MoyenneEleveService(AService, FClasse, FAnn, FPeriodes, AOptions).Moyenne;
    }

    uint32_t FGenre = 0;
};

TEST_F(MoyennesNotation, GradesOfAStudentInAService) {
    const uint32_t s = Service();
    const uint32_t d1 = Note(s, FAnn, NoteEssai(12));
    // An assignment for another class does not concern Ann.
    const uint32_t autre = FBase.AjouterRessource(G::Classe, QStringLiteral("1B"));
    const uint32_t d2 = FBase.Devoir(s, FJour, NoteEssai(1), NoteEssai(20), FGenre);
    FBase.RelierDevoir(d2, autre, FPeriode);
    const TypeMoyenneEtNotes r = q.NotesDeLEleveDansService(s, 0, FClasse, FAnn, FPeriodes, false);
    EXPECT_EQ(r.Table.NombreTotalNotes, 1);
    EXPECT_EQ(r.Dictionnaire.value(d1), NoteEssai(12));
    EXPECT_EQ(r.Dictionnaire.value(d2), NoteVide);
    EXPECT_EQ(r.Dictionnaire.size(), 2);
}

TEST_F(MoyennesNotation, PublishedOnlyCountsFromThePublicationDay) {
    const uint32_t s = Service();
    auto publier = [&](uint32_t ADevoir, TDateTime ADate) {
        TypeDevoir d = b.XiDevoir->ArticleExistant(ADevoir);
        d.DatePublication = ADate;
        b.XiDevoir->ModifierArticle(ADevoir, d);
    };
    const uint32_t aujourdhui = Note(s, FAnn, NoteEssai(10));
    const uint32_t demain = Note(s, FAnn, NoteEssai(16));
    publier(aujourdhui, Date());
    publier(demain, Date() + 1);
    const TypeMoyenneEtNotes r = q.NotesDeLEleveDansService(s, 0, FClasse, FAnn, FPeriodes, true);
    EXPECT_TRUE(r.Dictionnaire.contains(aujourdhui));
    EXPECT_FALSE(r.Dictionnaire.contains(demain));
    EXPECT_EQ(MoyenneService(s, cMoyennePubliesSeulement), NoteEssai(10));
    EXPECT_EQ(MoyenneService(s), NoteEssai(13));
}

TEST_F(MoyennesNotation, KindsAreWeighedByTheirCoefficients) {
    const uint32_t s = Service();
    const uint32_t k1 = FGenre;
    const uint32_t k2 = FBase.Genre(s, NoteEssai(2));
    Note(s, FAnn, NoteEssai(8), k1);
    Note(s, FAnn, NoteEssai(12), k1);
    Note(s, FAnn, NoteEssai(16), k2);
    const TypeMoyenneEtNotes r = q.MoyenneEleveService(s, FClasse, FAnn, FPeriodes, 0);
    EXPECT_EQ(r.Moyenne, NoteEssai(14));
    EXPECT_EQ(r.Dictionnaire.value(k1), NoteEssai(10));
    EXPECT_EQ(r.Dictionnaire.value(k2), NoteEssai(16));
    // Pooled, the three grades count alike.
    EXPECT_EQ(MoyenneService(s, cMoyenneNotesRegroupees), NoteEssai(12));
}

TEST_F(MoyennesNotation, TheStudentsBonusNeedsThePeriodsConsent) {
    for (bool avecBonus : {true, false}) {
        const uint32_t s = Service(false, avecBonus);
        Note(s, FAnn, NoteEssai(19, 50));
        TypeRelationEleveServiceNotation bonus;
        bonus.NumeroEleve = FAnn;
        bonus.NumeroRelationPeriodeNotationService = b.XiRelationPeriodeNotationServiceNotation->RelationDe(FPeriode, s);
        bonus.Bonus = NoteEssai(1);
        b.XiRelationEleveServiceNotation->Ajouter(bonus);
        EXPECT_EQ(MoyenneService(s), avecBonus ? NoteEssai(20) : NoteEssai(19, 50)) << avecBonus;
    }
}

TEST_F(MoyennesNotation, AnOptionalServiceOnlyRaisesTheModule) {
    for (uint32_t facultative : {8u, 14u}) {
        const uint32_t module = FBase.Module(FClasse);
        const uint32_t normal = Service();
        Note(normal, FAnn, NoteEssai(12));
        const uint32_t optionnel = Service(true);
        Note(optionnel, FAnn, NoteEssai(facultative));
        FBase.RelierServiceModule(normal, module);
        FBase.RelierServiceModule(optionnel, module);
        const TypeMoyenneEtNotes r = q.MoyenneEleveModule(module, FAnn, FPeriodes, 0);
        EXPECT_EQ(r.Moyenne, facultative == 8 ? NoteEssai(12) : NoteEssai(16)) << facultative;
        EXPECT_EQ(r.Dictionnaire.value(optionnel), NoteEssai(facultative));
    }
}

TEST_F(MoyennesNotation, TheCorrectionOfTheGeneralAverageNeedsTheLayout) {
    const uint32_t module = FBase.Module(FClasse);
    const uint32_t s = Service();
    FBase.RelierServiceModule(s, module);
    Note(s, FAnn, NoteEssai(12));
    TypeRelationEleveRessourcePeriodeNotation correction;
    correction.NumeroEleve = FAnn;
    correction.NumeroRessource = FClasse;
    correction.NumeroPeriodeNotation = FPeriode;
    correction.Correction = NoteEssai(2);
    TypeDecision decision;
    decision.Libelle = QStringLiteral("Admis");
    correction.NumeroDecision = b.XiDecision->Ajouter(decision);
    b.XiRelationEleveRessourcePeriodeNotation->Ajouter(correction);
    EXPECT_EQ(q.MoyennesEleveDansClasse(FAnn, FClasse, FPeriodes, 0).MoyenneGenerale, NoteEssai(12));

    TypeMaquetteBulletin maquette;
    b.XiMaquetteBulletin->InitialiserArticle(maquette);
    maquette.Libelle = QStringLiteral("Semestre");
    TypeEnteteCP entete;
    b.XiEntete->InitialiserArticle(entete);
    maquette.NumeroEntete = b.XiEntete->Ajouter(entete);
    maquette.OptionsAffichageServiceEtMoyenne.Inclure(TypeOptionsServiceEtMoyennePourBulletin::TOSMB_AutoriserCorrection);
    TypeRessource classe = b.XiRessource->ArticleExistant(FClasse);
    classe.NumeroMaquetteBulletin = b.XiMaquetteBulletin->Ajouter(maquette);
    b.XiRessource->ModifierArticle(FClasse, classe);
    const TypeMoyennesEleveDansClasse r = q.MoyennesEleveDansClasse(FAnn, FClasse, FPeriodes, 0);
    EXPECT_EQ(r.MoyenneGenerale, NoteEssai(14));
    EXPECT_EQ(r.Modules.value(module), NoteEssai(12));
    EXPECT_EQ(r.Services.value(s), NoteEssai(12));
    EXPECT_EQ(q.MoyennesEleveDansClasse(FAnn, FClasse, FPeriodes, cMoyenneSansCorrection).MoyenneGenerale,
              NoteEssai(12));

    // The class's corrected average carries the correction once, published-only or not.
    for (bool publiees : {false, true}) {
        const TypeMoyennesDeLaClasse c = q.MoyennesDeLaClasse(FClasse, 0, FPeriode, publiees);
        EXPECT_EQ(c.MoyenneGenerale, NoteEssai(12)) << publiees;
        EXPECT_EQ(c.MoyenneGeneraleCorrigee, NoteEssai(14)) << publiees;
    }
    // A service in two modules of the class enters each dictionary once.
    FBase.RelierServiceModule(s, FBase.Module(FClasse));
    EXPECT_EQ(q.MoyennesDeLaClasse(FClasse, 0, FPeriode, false).Services.size(), 1);
}

TEST_F(MoyennesNotation, ClassAveragesWithoutGradedStudents) {
    const uint32_t m1 = FBase.Module(FClasse);
    const uint32_t m2 = FBase.Module(FClasse);
    const uint32_t s1 = Service();
    const uint32_t s2 = Service();
    FBase.RelierServiceModule(s1, m1);
    FBase.RelierServiceModule(s2, m2);
    const TypeMoyennesDeLaClasse r = q.MoyennesDeLaClasse(FClasse, FCalendrier, 0, false);
    EXPECT_EQ(r.Modules, (TypeDictionnaireNotes{{m1, NoteIndefinie}, {m2, NoteIndefinie}}));
    EXPECT_EQ(r.Services, (TypeDictionnaireNotes{{s1, NoteIndefinie}, {s2, NoteIndefinie}}));
    EXPECT_EQ(r.MoyenneGenerale, NoteIndefinie);
}

TEST_F(MoyennesNotation, ServicesShownOnTheReportCard) {
    const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin absence{Q::TOQSRB_SansNoteCauseAbsence};
    const uint32_t absent = Service();
    Note(absent, FAnn, NoteAbsent);
    const uint32_t dispense = Service();
    Note(dispense, FAnn, NoteAbsent);
    Note(dispense, FAnn, NoteDispense);
    EXPECT_TRUE(q.ServiceAAfficher(absent, FClasse, FAnn, 0, FPeriode, false, absence));
    EXPECT_FALSE(q.ServiceAAfficher(absent, FClasse, FAnn, 0, FPeriode, false, {}));
    EXPECT_FALSE(q.ServiceAAfficher(dispense, FClasse, FAnn, 0, FPeriode, false, absence));
    const TypeServiceSurBulletin r = q.ServiceAAfficherSurBulletin(absent, FClasse, FAnn, 0, FPeriode, false, absence);
    EXPECT_EQ(r.NombreDevoirs, 1);
    EXPECT_EQ(r.Moyenne, NoteAbsent);

    const uint32_t nul = FBase.Service(FClasse);
    FBase.RelierServicePeriode(nul, FPeriode, false, 0);
    FGenre = FBase.Genre(nul);
    Note(nul, FAnn, NoteEssai(12));
    EXPECT_FALSE(q.ServiceAAfficher(nul, FClasse, FAnn, 0, FPeriode, false, absence));
    EXPECT_TRUE(q.ServiceAAfficher(nul, FClasse, FAnn, 0, FPeriode, false, {Q::TOQSRB_DeCoefficientNul}));
}

TEST_F(MoyennesNotation, ECTSCredits) {
    const uint32_t module = FBase.Module(FClasse);
    const uint32_t s = Service();
    FBase.RelierServiceModule(s, module);
    Note(s, FAnn, NoteEssai(10));
    TypeModuleNotation m = b.XiModuleNotation->ArticleExistant(module);
    m.NombrePointsECTS = 6;
    b.XiModuleNotation->ModifierArticle(module, m);
    TypeServiceNotation service = b.XiServiceNotation->ArticleExistant(s);
    service.NombrePointsECTS = 4;
    service.MoyenneSeuilECTS = NoteEssai(10);
    b.XiServiceNotation->ModifierArticle(s, service);
    TypeRessource classe = b.XiRessource->ArticleExistant(FClasse);
    classe.ECTSAttributionParModule = false;
    b.XiRessource->ModifierArticle(FClasse, classe);

    // Per service: the threshold is reached by an equal average.
    EXPECT_EQ(q.PointsECTSDuModule(module, FAnn, FClasse, FPeriode, false), 4);
    EXPECT_EQ(q.PointsECTSMaximumDuModule(module, FClasse, FPeriode, 0), 4);

    classe.ECTSAttributionParModule = true;
    b.XiRessource->ModifierArticle(FClasse, classe);
    EXPECT_EQ(q.PointsECTSDuService(s, FAnn, FClasse, FPeriode, false), 0);
    EXPECT_EQ(q.PointsECTSDuModule(module, FAnn, FClasse, FPeriode, false), 6);
    // Per module: an average equal to the eliminating one gives nothing.
    service.MoyenneEliminatoireECTS = NoteEssai(10);
    b.XiServiceNotation->ModifierArticle(s, service);
    EXPECT_EQ(q.PointsECTSDuModule(module, FAnn, FClasse, FPeriode, false), 0);
    bool differe = true;
    EXPECT_EQ(q.PointsECTSDeLEleve(FClasse, FAnn, FPeriode, false, false, {}, differe), 0);
    EXPECT_FALSE(differe);
    // The catch-up grants the maximum and says it differs.
    classe.ECTSAvecRattrapage = true;
    classe.ECTSNoteSeuilRattrapage = NoteEssai(10);
    b.XiRessource->ModifierArticle(FClasse, classe);
    EXPECT_EQ(q.PointsECTSDeLEleve(FClasse, FAnn, FPeriode, false, false, {}, differe), 6);
    EXPECT_TRUE(differe);
}

} // namespace requetesnotationmoyennes_test
} // namespace zv
