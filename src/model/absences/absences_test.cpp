// Absences, their reasons, roll calls and cancelled courses in memory: the span look-ups walked
// from the index of absence ends, the unique keys, and the reasons' defaults.

#include "model/absences/testsupportabsences.h"

#include <gtest/gtest.h>

namespace zv {
namespace absences_test {
namespace {

struct Absences : ::testing::Test {
    Absences() {
        FEleve = FBase.AjouterEleve(QStringLiteral("Martin"));
        FAutre = FBase.AjouterEleve(QStringLiteral("Petit"));
    }
    uint32_t Absence(uint32_t AEleve, uint32_t ASD, int32_t APD, uint32_t ASF, int32_t APF, bool AReglee = false) {
        TypeAbsenceEleve absence;
        FBase.Xi().XiAbsenceEleve->InitialiserArticle(absence);
        absence.NumeroEleve = AEleve;
        absence.SemaineDebut = ASD;
        absence.PlaceDebut = APD;
        absence.SemaineFin = ASF;
        absence.PlaceFin = APF;
        absence.Reglee = AReglee;
        return FBase.Xi().XiAbsenceEleve->Ajouter(absence);
    }
    TXiAbsenceEleve& Xi() { return *FBase.Xi().XiAbsenceEleve; }

    test::TBaseAbsencesEssai FBase;
    uint32_t FEleve = 0;
    uint32_t FAutre = 0;
};

TEST_F(Absences, UneAbsenceRencontreLesIntervallesQuiPartagentUnePlace) {
    const uint32_t courte = Absence(FEleve, 3, 10, 3, 12);
    const uint32_t longue = Absence(FEleve, 5, 40, 7, 2);
    struct Cas {
        uint32_t SD;
        int32_t PD;
        uint32_t SF;
        int32_t PF;
        TCardinalDynArray Attendu;
    };
    for (const Cas& cas : {Cas{3, 12, 3, 20, {courte}}, Cas{3, 0, 3, 10, {courte}}, Cas{3, 13, 3, 20, {}},
                           Cas{6, 0, 6, 5, {longue}}, Cas{1, 0, 9, 0, {courte, longue}}, Cas{7, 3, 8, 0, {}}}) {
        EXPECT_EQ(Xi().AbsencesDeEleveSurIntervalle(FEleve, cas.SD, cas.PD, cas.SF, cas.PF, true, true), cas.Attendu)
            << cas.SD << "," << cas.PD << " - " << cas.SF << "," << cas.PF;
    }
}

TEST_F(Absences, FiltresReglementEtAutresEleves) {
    const uint32_t reglee = Absence(FEleve, 2, 0, 2, 4, true);
    const uint32_t ouverte = Absence(FEleve, 2, 10, 2, 12);
    const uint32_t autre = Absence(FAutre, 2, 1, 2, 3);
    Absence(FAutre, 1, 0, 1, 5);
    EXPECT_TRUE(Xi().AbsencesDeEleveSurIntervalle(FEleve, 1, 0, 4, 0, false, false).isEmpty());
    EXPECT_EQ(Xi().AbsencesDeEleveSurIntervalle(FEleve, 1, 0, 4, 0, true, false), TCardinalDynArray{reglee});
    EXPECT_EQ(Xi().AbsencesDeEleveSurIntervalle(FEleve, 1, 0, 4, 0, false, true), TCardinalDynArray{ouverte});
    EXPECT_EQ(Xi().AbsencesDeEleve(FEleve), (TCardinalDynArray{reglee, ouverte}));
    // Every student, in the order of the ends; the absence of week 1 ends before the span.
    EXPECT_EQ(Xi().AbsencesSurIntervalle(2, 0, 2, 11), (TCardinalDynArray{autre, reglee, ouverte}));
}

TEST_F(Absences, DeuxAbsencesDunEleveNeFinissentPasAuMemeEndroit) {
    Absence(FEleve, 3, 0, 3, 12);
    EXPECT_ANY_THROW(Absence(FEleve, 3, 5, 3, 12));
    EXPECT_NE(Absence(FAutre, 3, 5, 3, 12), 0u) << "another student may";
    EXPECT_ANY_THROW(Absence(0, 4, 0, 4, 1)) << "an absence without student";
}

TEST_F(Absences, ModelesUtilisesParLesAbsences) {
    test::TBaseXiAbsences& b = FBase.Xi();
    const uint32_t lettre = b.XiLettreType->Ajouter({0, QStringLiteral("Convocation")});
    TypeAbsenceEleve absence;
    b.XiAbsenceEleve->InitialiserArticle(absence);
    absence.NumeroEleve = FEleve;
    absence.NumeroLettreTypeTuteur = lettre;
    b.XiAbsenceEleve->Ajouter(absence);
    EXPECT_FALSE(Xi().LettreTypeUtiliseeParAbsences(lettre)) << "the tutor's letter is not looked at";
    absence.PlaceFin = 1;
    absence.NumeroLettreTypeResponsable = lettre;
    b.XiAbsenceEleve->Ajouter(absence);
    EXPECT_TRUE(Xi().LettreTypeUtiliseeParAbsences(lettre));
    EXPECT_ANY_THROW(b.XiLettreType->Supprimer(lettre)) << "a template named by an absence stays";
}

TEST_F(Absences, Motifs) {
    TXiMotifAbsence& motifs = *FBase.Xi().XiMotifAbsence;
    TypeMotifAbsence motif;
    motifs.InitialiserArticle(motif);
    EXPECT_EQ(motif.Couleur, 8454016);
    EXPECT_TRUE(motif.EstJustifie);
    EXPECT_FALSE(motif.EstParDefaut);
    EXPECT_EQ(motifs.CouleurDeMotifAbsence(0), 8388736);
    EXPECT_FALSE(motifs.MotifAbsenceEstJustifie(0));
    // A new base has the eleven reasons; the first is the default.
    EXPECT_EQ(motifs.NbArticles(), 11);
    EXPECT_EQ(motifs.LibelleDeMotifAbsence(motifs.MotifAbsenceParDefaut()), QStringLiteral("Motif non encore connu"));
    EXPECT_EQ(motifs.LibelleDeMotifAbsence(motifs.MotifAbsenceJustifie()), QStringLiteral("Justifié"));
    EXPECT_FALSE(motifs.MotifAbsenceEstJustifie(motifs.MotifAbsenceInjustifie()));
    const uint32_t justifie = motifs.MotifAbsenceJustifie();
    TypeAbsenceEleve absence;
    FBase.Xi().XiAbsenceEleve->InitialiserArticle(absence);
    absence.NumeroEleve = FEleve;
    absence.NumeroMotifAbsence = justifie;
    FBase.Xi().XiAbsenceEleve->Ajouter(absence);
    EXPECT_ANY_THROW(motifs.Supprimer(justifie));
}

TEST_F(Absences, UnAppelParCoursEtSemaine) {
    const uint32_t cours = FBase.AjouterCours();
    TXiAppel& appels = *FBase.Xi().XiAppel;
    for (uint32_t semaine = 1; semaine <= 52; ++semaine)
        ASSERT_EQ(appels.AppelDeCoursEtSemaine(cours, semaine), 0u);
    const uint32_t semaine7 = appels.Ajouter({0, cours, 7});
    const uint32_t semaine2 = appels.Ajouter({0, cours, 2});
    EXPECT_ANY_THROW(appels.Ajouter({0, cours, 7}));
    EXPECT_EQ(appels.AppelDeCoursEtSemaine(cours, 7), semaine7);
    EXPECT_EQ(appels.AppelsDeCours(cours), (TCardinalDynArray{semaine2, semaine7}));
}

// ---- Cancelled courses

struct Annulations : Absences {
    uint32_t Annulation(uint32_t ACours, uint32_t AMotif = 0) {
        test::TBaseXiAbsences& b = FBase.Xi();
        TypeAnnulationCours annulation;
        b.XiAnnulationCours->InitialiserArticle(annulation);
        annulation.NumeroCours = ACours;
        annulation.NumeroMatiere = FBase.FMatiere;
        annulation.NumeroTypologie = b.XiTypologieCours->TypologieParDefaut();
        annulation.NumeroPonderationAvantApport = annulation.NumeroPonderationApresApport =
            annulation.NumeroPonderationT2 = b.XiPonderation->PonderationParDefaut();
        annulation.NumeroMotifAnnulation = AMotif;
        return b.XiAnnulationCours->Ajouter(annulation);
    }
};

TEST_F(Annulations, MotifParDefaut) {
    TXiMotifAnnulation& motifs = *FBase.Xi().XiMotifAnnulation;
    const uint32_t annulation = motifs.MotifAnnulationParDefaut();
    ASSERT_NE(annulation, 0u) << "a new base has its default reason";
    TypeMotifAnnulation motif = motifs.ArticleExistant(annulation);
    motif.EstDefaut = false;
    motifs.ModifierArticle(annulation, motif);
    EXPECT_EQ(motifs.MotifAnnulationParDefaut(), 0u);
    const uint32_t greve = motifs.Ajouter({0, QStringLiteral("Grève"), true});
    motifs.Ajouter({0, QStringLiteral("Absence"), true});
    EXPECT_EQ(motifs.MotifAnnulationParDefaut(), greve);
    EXPECT_EQ(motifs.MotifAnnulationDeLibelle(QStringLiteral("grève")), greve);
    EXPECT_ANY_THROW(motifs.Ajouter({0, QStringLiteral("Grève")}));
}

TEST_F(Annulations, CoursEtRessourcesDesAnnulations) {
    test::TBaseXiAbsences& b = FBase.Xi();
    const uint32_t cours = FBase.AjouterCours();
    const uint32_t sansCours = Annulation(0);
    EXPECT_NE(sansCours, 0u) << "a cancellation may name no course";
    const uint32_t annulation = Annulation(cours);
    EXPECT_EQ(b.XiAnnulationCours->AnnulationsDeCours(cours), TCardinalDynArray{annulation});
    const uint32_t prof = FBase.AjouterRessource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    const uint32_t salle = FBase.AjouterRessource(TypeGenreRessource::Salle, QStringLiteral("B12"));
    TXiRelationAnnulationCoursRessource& relations = *b.XiRelationAnnulationCoursRessource;
    const uint32_t deux = relations.Ajouter({0, annulation, prof, 2, TypeDomaine{1}});
    const uint32_t un = relations.Ajouter({0, annulation, prof, 1, TypeDomaine{2}});
    const uint32_t laSalle = relations.Ajouter({0, annulation, salle, 1, TypeDomaine{1, 2}});
    EXPECT_ANY_THROW(relations.Ajouter({0, annulation, salle, 1, TypeDomaine{3}}));
    EXPECT_EQ(relations.RelationsDeAnnulationEtRessource(annulation, prof), (TCardinalDynArray{un, deux}));
    EXPECT_EQ(relations.RelationUniqueDeAnnulationEtRessource(annulation, prof), 0u) << "two orders";
    EXPECT_EQ(relations.RelationUniqueDeAnnulationEtRessource(annulation, salle), laSalle);
    EXPECT_EQ(relations.RelationUniqueDeAnnulationEtRessource(sansCours, salle), 0u);
    EXPECT_ANY_THROW(b.XiAnnulationCours->Supprimer(annulation)) << "it still has resource rows";
}

TEST_F(Annulations, ReferencesExigees) {
    TypeAnnulationCours annulation;
    FBase.Xi().XiAnnulationCours->InitialiserArticle(annulation);
    annulation.NumeroMatiere = FBase.FMatiere;
    EXPECT_ANY_THROW(FBase.Xi().XiAnnulationCours->Ajouter(annulation)) << "no typology nor weightings";
}

} // namespace
} // namespace absences_test
} // namespace zv
