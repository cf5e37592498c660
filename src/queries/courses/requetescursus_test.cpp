// Calendars and their periods, the subjects and volumes of curricula and modules, the minutes a
// curriculum still leaves to plan and the personalised subjects of classes.

#include "foundation/domains/testsupportdomaines.h"
#include "queries/testsupportrequetes.h"

#include "model/calendars/calendriers.h"
#include "model/curricula/cursus.h"
#include "model/links/liensressources.h"
#include "model/parameters/parametrestemps.h"
#include "queries/courses/requetescursus.h"
#include "queries/time/requetescalendrier.h"

#include <gtest/gtest.h>

namespace zv {
namespace requetescursus_test {

using G = TypeGenreRessource;

using test::Semaines;

TEST(Calendriers, PeriodesDUnCalendrier) {
    test::TBaseRequetesEssai base;
    TBaseXiZV& b = base.Xi();
    TypeCalendrier calendrier;
    b.XiCalendrier->InitialiserArticle(calendrier);
    calendrier.Libelle = QStringLiteral("Semestres");
    const uint32_t c = b.XiCalendrier->Ajouter(calendrier);
    const auto periode = [&](const QString& ALibelle, const TypeDomaine& ADomaine, uint32_t AOrdre) {
        TypePeriode p;
        b.XiPeriode->InitialiserArticle(p);
        p.Libelle = ALibelle;
        p.NumeroCalendrier = c;
        p.Domaine = ADomaine;
        p.Ordre = AOrdre;
        return b.XiPeriode->Ajouter(p);
    };
    const uint32_t s1 = periode(QStringLiteral("S1"), Semaines(1, 20), 1);
    const uint32_t vide = periode(QStringLiteral("Vide"), TypeDomaine(), 2);
    const uint32_t s2 = periode(QStringLiteral("S2"), Semaines(21, 40), 3);
    TRequetesCalendrier& r = *b.RequetesCalendrier;
    EXPECT_EQ(r.PeriodesDuCalendrier(c), TCardinalDynArray({s1, vide, s2}));
    EXPECT_EQ(r.PeriodesNonVidesDuCalendrier(c), TCardinalDynArray({s1, s2}));
    EXPECT_EQ(r.NombrePeriodesDuCalendrier(c, true), 3);
    EXPECT_EQ(r.NombrePeriodesDuCalendrier(c, false), 2);
    EXPECT_EQ(r.NombreSemainesDePeriode(s2), 20);
    EXPECT_EQ(r.NombreSemainesDePeriode(999), 52);
    EXPECT_EQ(r.PeriodeDuDomaine(Semaines(21, 40), c), s2);
    EXPECT_EQ(r.PeriodeDuDomaine(Semaines(21, 39), c), 0u);
    QString libelle = QStringLiteral("inchangé");
    EXPECT_FALSE(r.LibellePeriodeDuDomaine(Semaines(2, 3), c, libelle));
    EXPECT_EQ(libelle, QStringLiteral("inchangé"));
    EXPECT_TRUE(r.LibellePeriodeDuDomaine(Semaines(1, 20), c, libelle));
    EXPECT_EQ(libelle, QStringLiteral("S1"));
    EXPECT_TRUE(r.PeriodeRencontreDomaine(Semaines(20, 21), s1));
    EXPECT_FALSE(r.PeriodeRencontreDomaine(Semaines(20, 21), vide));
}

// Curriculum L1 holds module M; the subject (math) is an own entry of L1 and an entry of M, each
// with a contribution of 600 minutes of the default typology, both kept by class A's curriculum.
struct Cursus : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();
    const uint32_t FMath = FBase.FMatiere;
    const uint32_t FType = b.XiTypologieCours->TypologieParDefaut();
    const uint32_t FA = FBase.AjouterRessource(G::Classe, QStringLiteral("A"));
    uint32_t FL1 = 0, FM = 0, FEntreeL1 = 0, FEntreeM = 0, FRessourceCursus = 0;
    TRequetesCursus& r = *b.RequetesCursus;
    TRequetesCoursCursus& rc = *b.RequetesCoursCursus;

    Cursus() {
        TypeValeursTemps temps;
        temps.PremiereDate = EncodeDate(2026, 8, 31);
        b.ReinitialiserParametres(temps);
        TypeCursus cursus;
        b.XiCursus->InitialiserArticle(cursus);
        cursus.Libelle = QStringLiteral("L1");
        FL1 = b.XiCursus->Ajouter(cursus);
        TypeModule module;
        b.XiModule->InitialiserArticle(module);
        module.Libelle = QStringLiteral("M");
        FM = b.XiModule->Ajouter(module);
        b.XiRelationCursusModule->Ajouter(TypeRelationCursusModule{0, FL1, FM});
        FEntreeL1 = Entree(TypeGenreApport::ApportCursus, FL1, FMath);
        FEntreeM = Entree(TypeGenreApport::ApportModule, FM, FMath);
        FRessourceCursus = b.XiRessourceCursus->Ajouter(TypeRessourceCursus{0, FA, FL1, 0});
        for (uint32_t entree : {FEntreeL1, FEntreeM})
            b.XiPersonnalisationCursus->Ajouter(
                TypePersonnalisationCursus{0, FRessourceCursus, b.XiApportCursus->Ajouter(TypeApportCursus{0, entree, FType, 600})});
    }
    uint32_t Entree(TypeGenreApport AGenre, uint32_t AElement, uint32_t AMatiere, uint32_t ALibelle = 0) {
        TypeMatiereCursus entree;
        entree.NumeroMatiere = AMatiere;
        entree.GenreApport = AGenre;
        entree.NumeroElement = AElement;
        if (ALibelle) {
            entree.Nature = TypeNatureApport::NA_AuChoix;
            entree.NumeroLibelle = ALibelle;
        }
        return b.XiMatiereCursus->Ajouter(entree);
    }
    uint32_t Cours(const TypeDomaine& ASemaines, int32_t ADuree) {
        return FBase.AjouterCours([&](TypeCours& c) {
            c.Etat = TypeEtatCours::Pose;
            c.ParenteCours = TypeParenteCours::CoursSimple;
            c.Place = 0;
            c.Duree = ADuree;
            c.DomaineCours = c.DomainePotentiel = ASemaines;
            c.NombreSemaines = ASemaines.NombreSemaines();
            c.NumeroTypologie = FType;
        });
    }
};

TEST_F(Cursus, MatiereDansLeCursusEtSonModule) {
    EXPECT_EQ(r.QuotiteDuCursus(FL1), 1200);
    EXPECT_EQ(r.QuotiteDuModule(FM), 600);
    EXPECT_EQ(r.MatieresDeElement(FL1, false, true), TCardinalDynArray({FMath}));
    EXPECT_EQ(r.ModulesDuCursusAvecMatiere(FL1, FMath), TCardinalDynArray({FM}));
    EXPECT_EQ(r.CursusDuModule(FM), TCardinalDynArray({FL1}));
    EXPECT_TRUE(r.MatiereDansCursus(FL1, FMath, true));
    EXPECT_TRUE(r.MatiereCursusDansElement(FL1, FEntreeM));
    EXPECT_EQ(r.EntreesDeRessourceCursus(FRessourceCursus), TCardinalDynArray({FEntreeL1, FEntreeM}));
    EXPECT_TRUE(r.ApportPersonnaliseExiste(FRessourceCursus, FMath, FType));

    // Planned once per entry; a course of 2 hours over 5 weeks (600 minutes) counts once per entry.
    EXPECT_EQ(r.QuotiteMatierePourRessourceCursus(FRessourceCursus, FMath, FType), 1200);
    const uint32_t cours = Cours(Semaines(1, 5), 4);
    FBase.Relier(cours, FA, Semaines(1, 5));
    bool hors = true;
    EXPECT_EQ(rc.DureeCoursCreesPourRessourceCursus(FRessourceCursus, FMath, hors, FType), 1200);
    EXPECT_FALSE(hors);
    EXPECT_EQ(rc.ResteAPlanifier(FA, TypeDomaine::Complet(), FType, FMath), 0);
    EXPECT_EQ(rc.ResteAPlanifierPourLeCours(FMath, cours, FType, TypeDomaine::Complet()), 0);

    const uint32_t autre = Cours(Semaines(6, 6), 2);
    FBase.Relier(autre, FA, Semaines(6, 6));
    EXPECT_EQ(rc.ResteAPlanifier(FA, TypeDomaine::Complet(), FType, FMath), 1200 - 2 * 660);
    EXPECT_EQ(rc.ResteAPlanifierPourLeCours(FMath, autre, FType, TypeDomaine::Complet()), 1200 - 2 * 660);
    const uint32_t b2 = FBase.AjouterRessource(G::Classe, QStringLiteral("B"));
    FBase.Relier(autre, b2, Semaines(6, 6));
    EXPECT_EQ(rc.ResteAPlanifierPourLeCours(FMath, autre, FType, TypeDomaine::Complet()), 0) << "two classes";
}

TEST_F(Cursus, LibellesDeChoix) {
    TypeLibelleMatiereCursus libelle;
    libelle.Libelle = QStringLiteral("Langue");
    const uint32_t langue = b.XiLibelleMatiereCursus->Ajouter(libelle);
    libelle.Libelle = QStringLiteral("Inutilisé");
    const uint32_t inutilise = b.XiLibelleMatiereCursus->Ajouter(libelle);
    TypeMatiere matiere;
    b.XiMatiere->InitialiserArticle(matiere);
    matiere.Libelle = QStringLiteral("Allemand");
    const uint32_t allemand = b.XiMatiere->Ajouter(matiere);
    Entree(TypeGenreApport::ApportModule, FM, allemand, langue);

    EXPECT_EQ(r.GenreDuLibelleDeChoix(inutilise), TypeGenreApport::ApportModule);
    EXPECT_EQ(r.ElementDuLibelleDeChoix(inutilise), 0u);
    EXPECT_EQ(r.ElementDuLibelleDeChoix(langue), FM);
    EXPECT_EQ(r.LibelleDeChoixDansElement(FM, TypeGenreApport::ApportModule, QStringLiteral("LANGUE")), langue);
    EXPECT_TRUE(r.LibelleAuChoixPresent(QStringLiteral("Langue"), {FL1}, 0));
    EXPECT_FALSE(r.LibelleAuChoixPresent(QStringLiteral("Langue"), {FL1}, langue));
    EXPECT_TRUE(r.LibelleAuChoixDansModule(QStringLiteral("Langue"), FM, 0));
    EXPECT_EQ(r.MatieresDeElementParNature(FL1, false, false, QStringLiteral("Langue"), TypeNatureApport::NA_AuChoix),
              TCardinalDynArray({allemand}));
    EXPECT_TRUE(r.MatieresDeElementParNature(FL1, false, true, QStringLiteral("Langue"), TypeNatureApport::NA_AuChoix)
                    .isEmpty());
}

// A student in classes A and B, whose personalised subjects for math differ, gets his main
// resource's (the smallest class: A).
TEST_F(Cursus, MatierePersonnaliseeDUnEleve) {
    const uint32_t classeB = FBase.AjouterRessource(G::Classe, QStringLiteral("B"));
    TypeMatiere matiere;
    b.XiMatiere->InitialiserArticle(matiere);
    matiere.Libelle = QStringLiteral("Maths A");
    const uint32_t mathsA = b.XiMatiere->Ajouter(matiere);
    matiere.Libelle = QStringLiteral("Maths B");
    const uint32_t mathsB = b.XiMatiere->Ajouter(matiere);
    b.XiRelationRessourceMatiere->Ajouter(TypeRelationRessourceMatiere{0, G::Classe, FA, FMath, mathsA});
    b.XiRelationRessourceMatiere->Ajouter(TypeRelationRessourceMatiere{0, G::Classe, classeB, FMath, mathsB});
    const uint32_t eleve = FBase.AjouterEleve(QStringLiteral("Martin"));
    FBase.Inscrire(eleve, classeB);
    TRequetesMatieres& m = *b.RequetesMatieres;
    EXPECT_EQ(m.MatierePourRessources(true, eleve, {FA, classeB}, FMath), mathsB) << "only B is his";
    FBase.Inscrire(eleve, FA);
    EXPECT_EQ(m.MatierePourRessources(true, eleve, {classeB, FA}, FMath), mathsA);
    EXPECT_EQ(m.MatierePourRessources(false, classeB, {}, FMath), mathsB);
    EXPECT_EQ(m.MatiereAssocieeALaRessource(FBase.AjouterRessource(G::Professeur, QStringLiteral("P")), FMath, false), 0u);

    const uint32_t cours = Cours(Semaines(1, 2), 2);
    FBase.Relier(cours, classeB, Semaines(1, 2));
    EXPECT_EQ(m.MatiereDuCoursPour(false, classeB, TypeDomaine::Complet(), cours), mathsB);
    EXPECT_EQ(m.MatiereDuCoursPour(false, classeB, TypeDomaine::Complet(), 999), 0u);
}

} // namespace requetescursus_test
} // namespace zv
