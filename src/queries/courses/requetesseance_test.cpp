// The séances of a student, the minutes his absences make him miss (in total, settled or not, per
// subject) and the absences found over weeks and between dates.

#include "foundation/domains/testsupportdomaines.h"
#include "queries/testsupportrequetes.h"

#include "records/tables/customxi.h"
#include "model/absences/absences.h"
#include "model/parameters/parametrestemps.h"
#include "queries/courses/requetesannulationcours.h"
#include "queries/courses/requetescours.h"

#include <gtest/gtest.h>

namespace zv {
namespace requetesseance_test {

using G = TypeGenreRessource;

using test::Semaines;
using test::D;

// The year starts on Monday 31 August 2026, Monday to Saturday, 20 places a day (2 an hour, so a
// place is 30 minutes), 120 a week. Martin is in class A and its TD group T all year.
struct Absences : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();
    const uint32_t FA = FBase.AjouterRessource(G::Classe, QStringLiteral("A"));
    const uint32_t FT = FBase.AjouterRessource(G::TD, QStringLiteral("T"));
    const uint32_t FMartin = FBase.AjouterEleve(QStringLiteral("Martin"));
    TRequetesSeance& s = *b.RequetesSeance;
    TRequetesAbsenceEleve& a = *b.RequetesAbsenceEleve;

    Absences() {
        Grille(126);
        FBase.Inscrire(FMartin, FA);
        FBase.Inscrire(FMartin, FT);
    }
    void Grille(uint32_t AJoursOuvres) {
        TypeValeursTemps temps;
        temps.PremiereDate = D(2026, 8, 31);
        temps.JoursOuvres = AJoursOuvres;
        b.ReinitialiserParametres(temps);
    }
    // A placed course of class A in ASemaines.
    uint32_t Cours(int32_t APlace, int32_t ADuree, const TypeDomaine& ASemaines, bool AAppelOblig = false,
                   uint32_t AMatiere = 0) {
        const uint32_t cours = FBase.AjouterCours([&](TypeCours& c) {
            c.Etat = TypeEtatCours::Pose;
            c.ParenteCours = TypeParenteCours::CoursSimple;
            c.Place = APlace;
            c.Duree = ADuree;
            c.DomaineCours = c.DomainePotentiel = ASemaines;
            c.AppelOblig = AAppelOblig;
            if (AMatiere)
                c.NumeroMatiere = AMatiere;
        });
        FBase.Relier(cours, FA, ASemaines);
        return cours;
    }
    uint32_t Absence(uint32_t ASemaineDebut, int32_t APlaceDebut, uint32_t ASemaineFin, int32_t APlaceFin,
                     bool AReglee = false) {
        TypeAbsenceEleve absence;
        b.XiAbsenceEleve->InitialiserArticle(absence);
        absence.NumeroEleve = FMartin;
        absence.SemaineDebut = ASemaineDebut;
        absence.PlaceDebut = APlaceDebut;
        absence.SemaineFin = ASemaineFin;
        absence.PlaceFin = APlaceFin;
        absence.Reglee = AReglee;
        return b.XiAbsenceEleve->Ajouter(absence);
    }
    uint32_t Matiere(const QString& ALibelle) {
        TypeMatiere matiere;
        b.XiMatiere->InitialiserArticle(matiere);
        matiere.Libelle = ALibelle;
        return b.XiMatiere->Ajouter(matiere);
    }
};

// An absence from place 3 to place 5 of week 10 meets the course on places 0 to 3 by one place and
// the one on places 5 and 6 by one place; the one from place 6 is not missed.
TEST_F(Absences, MinutesManqueesDansUneSemaine) {
    const uint32_t matin = Cours(0, 4, Semaines(1, 20));
    const uint32_t milieu = Cours(5, 2, Semaines(1, 20), true);
    const uint32_t apres = Cours(6, 2, Semaines(1, 20));
    const uint32_t absence = Absence(10, 3, 10, 5);

    TypeEnsembleSeance seances;
    s.SeancesDeEleve(seances, FMartin, Semaines(10, 10), 3, 5);
    EXPECT_EQ(seances.Items(), QList<TypeSeance>({{10, matin}, {10, milieu}}));
    EXPECT_EQ(s.DureesDeLAbsence(absence, TypeDomaine::Complet()), (TypeDureesAbsence{60, 30}));
    EXPECT_EQ(s.DureesDeLAbsence(absence, Semaines(11, 20)), (TypeDureesAbsence{0, 0}));
    EXPECT_EQ(a.MinutesAbsenceEleve(FMartin, false, TypeDomaine::Complet()), 60);
    EXPECT_EQ(a.MinutesAbsenceEleve(FMartin, true, TypeDomaine::Complet()), 30);
    (void)apres;
}

// A course of 4 places from 2 places before the end of week 10 runs over places 0 and 1 of week 11.
TEST_F(Absences, SeanceAChevalSurDeuxSemaines) {
    const uint32_t cours = Cours(118, 4, Semaines(10, 11));
    EXPECT_EQ(s.DureesDeLAbsence(Absence(10, 119, 11, 1), TypeDomaine::Complet()).Minutes, 90);
    TypeEnsembleSeance seances;
    s.AjouterSeancesDuCours(seances, cours, Semaines(11, 11), 0, 1, 0, G::Classe, 0);
    EXPECT_EQ(seances.Count(), 0);
    s.AjouterSeancesDuCours(seances, cours, Semaines(10, 11), 119, 1, 0, G::Classe, 0);
    EXPECT_EQ(seances.Items(), QList<TypeSeance>({{10, cours}}));
}

// Through class A and TD group T the course is one séance a week.
TEST_F(Absences, SeanceAtteinteParDeuxRessourcesCompteUneFois) {
    const uint32_t cours = Cours(0, 4, Semaines(1, 10));
    FBase.Relier(cours, FT, Semaines(1, 10));
    const uint32_t absence = Absence(2, 0, 2, 119);
    EXPECT_EQ(s.DureesDeLAbsence(absence, TypeDomaine::Complet()).Minutes, 120);
    bool approximatif = false;
    EXPECT_EQ(s.DureePresenceEleveALaSeance({2, cours}, FMartin, true, approximatif), 0);
    EXPECT_EQ(s.DureePresenceEleveALaSeance({3, cours}, FMartin, true, approximatif), 7200);
}

TEST_F(Absences, DomaineAvecUnTrou) {
    const uint32_t absence = Absence(5, 10, 5, 12);
    TypeDomaine domaine = Semaines(4, 4) + Semaines(6, 6);
    EXPECT_TRUE(a.AbsencesDeEleveSurDomaine(FMartin, domaine).isEmpty());
    EXPECT_FALSE(a.ExisteAbsenceSurDomaine(domaine));
    EXPECT_EQ(a.AbsencesDeEleveSurDomaineEtPlaces(FMartin, domaine, 0, 119, true, true), TCardinalDynArray({absence}));
    EXPECT_EQ(a.AbsencesSurDomaine(domaine, 0, 119), TCardinalDynArray({absence}));
    domaine.AjouterSemaine(5);
    EXPECT_EQ(a.AbsencesDeEleveSurDomaine(FMartin, domaine), TCardinalDynArray({absence}));
    EXPECT_TRUE(a.ExisteAbsenceSurDomaine(domaine));
    EXPECT_FALSE(a.ExisteAbsenceSurDomaine(TypeDomaine()));
}

// Martin misses 30 of the 60 minutes of English and 60 of the 60 of history (one course each, week
// 2), and chemistry, a course of a group he is a direct member of, which has no course minutes
// for him: it is always kept.
TEST_F(Absences, MatieresAuDelaDuSeuil) {
    const uint32_t anglais = Matiere(QStringLiteral("Anglais"));
    const uint32_t histoire = Matiere(QStringLiteral("Histoire"));
    const uint32_t chimie = Matiere(QStringLiteral("Chimie"));
    Cours(0, 2, Semaines(2, 2), false, anglais);
    Cours(10, 2, Semaines(2, 2), true, histoire);
    const uint32_t groupe = FBase.AjouterRessource(G::Groupe, QStringLiteral("Labo"));
    FBase.Inscrire(FMartin, groupe);
    const uint32_t labo = FBase.AjouterCours([&](TypeCours& c) {
        c.Etat = TypeEtatCours::Pose;
        c.ParenteCours = TypeParenteCours::CoursSimple;
        c.Place = 4;
        c.Duree = 2;
        c.DomaineCours = c.DomainePotentiel = Semaines(2, 2);
        c.NumeroMatiere = chimie;
    });
    FBase.Relier(labo, groupe, Semaines(2, 2));
    Absence(2, 1, 2, 11);
    const struct {
        int32_t Seuil;
        bool AppelOblig;
        TCardinalDynArray Matieres;
    } cas[] = {
        {0, false, {anglais, histoire, chimie}}, {50, false, {anglais, histoire, chimie}},
        {51, false, {histoire, chimie}},         {100, false, {histoire, chimie}},
        {101, false, {chimie}},                  {50, true, {histoire}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(a.MatieresAuDelaDuSeuil(FMartin, c.Seuil, c.AppelOblig, TypeDomaine::Complet()), c.Matieres)
            << c.Seuil;
    TMappingCardinalInteger minutes;
    minutes.Init(false);
    TMappingCardinalInteger cles;
    cles.Init(false);
    cles.SetValue(anglais, 0);
    s.MinutesDeCoursParMatiere(FMartin, TypeDomaine::Complet(), cles, minutes, false);
    EXPECT_EQ(minutes.Count(), 1);
    EXPECT_EQ(minutes.GetValue(anglais), 60);
}

// Absences on Tuesday and Thursday of week 2 (8 and 10 September), places 0 to 3 of each day.
TEST_F(Absences, AbsencesEntreDeuxDates) {
    const uint32_t mardi = Absence(2, 20, 2, 23);
    const uint32_t jeudi = Absence(2, 60, 2, 63, true);
    EXPECT_EQ(a.AbsencesDeEleveEntreDates(FMartin, true, D(2026, 9, 8), D(2026, 9, 8), true),
              TCardinalDynArray({mardi}));
    EXPECT_EQ(a.AbsencesDeEleveEntreDates(FMartin, true, D(2026, 9, 8), D(2026, 9, 10), true),
              TCardinalDynArray({mardi, jeudi}));
    EXPECT_EQ(a.AbsencesDeEleveEntreDates(FMartin, false, D(2026, 9, 8), D(2026, 9, 10), true),
              TCardinalDynArray({mardi}));
    EXPECT_TRUE(a.AbsencesDeEleveEntreDates(FMartin, true, D(2025, 9, 8), D(2026, 9, 10), true).isEmpty())
        << "a date outside the year";

    // Without Wednesday Thursday is the third working day: places 40 to 59.
    Grille(126 & ~(1u << 3));
    const uint32_t jeudiSansMercredi = Absence(2, 40, 2, 41);
    EXPECT_EQ(a.AbsencesDeEleveEntreDates(FMartin, true, D(2026, 9, 10), D(2026, 9, 10), true),
              TCardinalDynArray({jeudiSansMercredi}));
}

TEST_F(Absences, ReglesEtNonReglesNeSeMelentPas) {
    Cours(0, 4, Semaines(1, 10), true);
    Cours(20, 2, Semaines(1, 10));
    Absence(2, 0, 2, 1);             // 60 minutes, compulsory
    Absence(3, 0, 3, 21, true);      // 120 + 60 minutes, 120 compulsory
    const TypeBilanMinutesAbsence bilan = a.BilanMinutesAbsenceEntreDates(FMartin, D(2026, 8, 31), D(2026, 9, 30));
    EXPECT_EQ(bilan.NonReglees, 60);
    EXPECT_EQ(bilan.NonRegleesAppelOblig, 60);
    EXPECT_EQ(bilan.Reglees, 180);
    EXPECT_EQ(bilan.RegleesAppelOblig, 120);
    EXPECT_EQ(a.MinutesAbsenceRegleeEleve(FMartin, false, TypeDomaine::Complet()), 180);
    EXPECT_EQ(a.MinutesAbsenceNonRegleeEleve(FMartin, false, TypeDomaine::Complet()), 60);
    EXPECT_EQ(a.MinutesAbsenceEleve(FMartin, false, TypeDomaine::Complet()), 240);
}

TEST_F(Absences, AbsenceInexistante) {
    EXPECT_THROW(s.DureesDeLAbsence(999, TypeDomaine::Complet()), EExceptionArticleInexistant);
    const TypeIntervalSemaineEtPlace vide = s.IntervalleDeLAbsence(999);
    EXPECT_TRUE(vide.Du.Semaine == 0 && vide.Du.Place == 0 && vide.Au == vide.Du);
    EXPECT_EQ(a.ElevesDesAbsences({999, Absence(1, 0, 1, 0)}), TCardinalDynArray({FMartin}));
}

} // namespace requetesseance_test
} // namespace zv
