// Rooms of a room group, components of groups (also as the cancellations of older files receive
// them) and the family of a rubric.

#include "queries/testsupportrequetes.h"

#include "model/absences/netannulationscours.h"
#include "model/families/familles.h"
#include "model/links/liensressources.h"
#include "queries/administration/requetesfamille.h"
#include "queries/resources/requetesressources.h"
#include "queries/resources/genresrequetes.h"
#include "queries/resources/requetessalles.h"
#include "records/tables/customxi.h"

#include "model/courses/relationscours.h"
#include "model/links/partitions.h"
#include "model/people/eleves.h"
#include "model/statuses/statutsprofesseur.h"

#include <gtest/gtest.h>

#include <functional>

namespace zv {
namespace requetesressources_test {

using G = TypeGenreRessource;

struct RequetesRessources : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();

    uint32_t Relier(uint32_t AConteneur, uint32_t AComposante) {
        TypeRelationRessources r;
        b.XiRelationRessources->InitialiserArticle(r);
        r.GenreRessource1 = b.XiRessource->GenreDeRessource(AConteneur);
        r.NumeroRessource1 = AConteneur;
        r.GenreRessource2 = b.XiRessource->GenreDeRessource(AComposante);
        r.NumeroRessource2 = AComposante;
        return b.XiRelationRessources->Ajouter(r);
    }
};

// A room group linked to itself and to two rooms; a room is no group.
TEST_F(RequetesRessources, SallesDuGroupe) {
    const uint32_t s2 = FBase.AjouterRessource(G::Salle, QStringLiteral("S2"));
    const uint32_t s1 = FBase.AjouterRessource(G::Salle, QStringLiteral("S1"));
    const uint32_t groupe = FBase.AjouterRessource(G::Salle, QStringLiteral("Labo"), 2);
    Relier(groupe, s2);
    Relier(groupe, groupe);
    Relier(groupe, s1);
    TRequetesSalles& r = *b.RequetesSalles;

    EXPECT_EQ(r.SallesDuGroupe(groupe), TCardinalDynArray({std::min(s1, s2), std::max(s1, s2)}));
    EXPECT_TRUE(r.SallesDuGroupe(s1).isEmpty());
    EXPECT_TRUE(r.SallesDuGroupe(9999).isEmpty());
    EXPECT_TRUE(r.EstGroupeDeSalles(groupe));
    EXPECT_FALSE(r.EstGroupeDeSalles(s1));
    EXPECT_FALSE(r.EstGroupeDeSalles(9999));
}

// One level down: a group gives its classes, not their TD groups; a class its TD groups; a room
// group its rooms, never itself.
TEST_F(RequetesRessources, RessourcesComposantes) {
    const uint32_t groupe = FBase.AjouterRessource(G::Groupe, QStringLiteral("G"));
    const uint32_t a = FBase.AjouterRessource(G::Classe, QStringLiteral("A"));
    const uint32_t bb = FBase.AjouterRessource(G::Classe, QStringLiteral("B"));
    const uint32_t td = FBase.AjouterRessource(G::TD, QStringLiteral("A1"));
    const uint32_t labo = FBase.AjouterRessource(G::Salle, QStringLiteral("Labo"), 2);
    const uint32_t salle = FBase.AjouterRessource(G::Salle, QStringLiteral("S1"));
    Relier(groupe, a);
    Relier(groupe, bb);
    Relier(a, td);
    Relier(labo, labo);
    Relier(labo, salle);
    TRequetesRessources& r = *b.RequetesRessources;

    EXPECT_EQ(r.RessourcesComposantes({groupe}).Items(), TCardinalDynArray({a, bb}));
    EXPECT_EQ(r.RessourcesComposantes({groupe, a}).Items(), TCardinalDynArray({a, bb, td}));
    EXPECT_EQ(r.RessourcesComposantes({labo}).Items(), TCardinalDynArray({salle}));
    EXPECT_EQ(r.RessourcesComposantes({td}).Count(), 0);
    EXPECT_THROW(r.RessourcesComposantes({9999}), EExceptionArticleInexistant);
    EXPECT_EQ(r.RelationsVersComposantes(groupe).size(), 2);

}

TEST(GenresRequetes, MasquesDeGenres) {
    EXPECT_EQ(GenresDeMasque(63), cTousGenresRessource);
    EXPECT_EQ(GenresDeMasque(30), cGenresGroupesEtClasses);
    EXPECT_EQ(GenresDeMasque(28), cGenresClassesEtParties);
    EXPECT_EQ(GenresDeMasque(29), cGenresProfesseursEtClasses);
    EXPECT_EQ(GenresDeMasque(1), cGenresProfesseurs);
    EXPECT_EQ(GenresDeMasque(255), cTousGenresRessource) << "bits 6 and 7 name no kind";
    for (int g = 0; g <= int(G::Salle); ++g) {
        EXPECT_TRUE(GenresDeMasque(63).Contient(G(g))) << g;
        EXPECT_EQ(GenresDeMasque(30).Contient(G(g)), g != int(G::Professeur) && g != int(G::Salle)) << g;
        EXPECT_EQ(GenresDeMasque(28).Contient(G(g)), g >= int(G::Classe) && g <= int(G::Option)) << g;
    }
    EXPECT_EQ(MasqueDeGenres(cGenresGroupesEtClasses), 30);
    EXPECT_EQ(MasqueDeGenres(cTousGenresRessource), 63);
}

// A class A with TD groups T1 and T2 in partition "Groupes" and option O in the unnamed partition,
// a class without parts, a group G of A and B, a teacher and rooms.
struct StructureRessources : RequetesRessources {
    const uint32_t FProf = FBase.AjouterRessource(G::Professeur, QStringLiteral("Durand"));
    const uint32_t FA = FBase.AjouterRessource(G::Classe, QStringLiteral("A"));
    const uint32_t FB = FBase.AjouterRessource(G::Classe, QStringLiteral("B"));
    const uint32_t FO = FBase.AjouterRessource(G::Option, QStringLiteral("Latin"));
    const uint32_t FT2 = FBase.AjouterRessource(G::TD, QStringLiteral("T2"));
    const uint32_t FT1 = FBase.AjouterRessource(G::TD, QStringLiteral("T1"));
    const uint32_t FSansPartition = FBase.AjouterRessource(G::TD, QStringLiteral("Seul"));
    const uint32_t FG = FBase.AjouterRessource(G::Groupe, QStringLiteral("G"));
    const uint32_t FGVide = FBase.AjouterRessource(G::Groupe, QStringLiteral("Vide"));
    uint32_t FGroupes = 0, FOptions = 0;
    uint32_t FLienT1 = 0, FLienT2 = 0, FLienO = 0;

    StructureRessources() {
        FGroupes = b.XiPartition->Ajouter({0, QStringLiteral("Groupes"), FA, 0});
        FOptions = b.XiPartition->Ajouter({0, QString(), FA, 0});
        b.XiRelationRessourcePartition->Ajouter({0, FT1, FGroupes});
        b.XiRelationRessourcePartition->Ajouter({0, FT2, FGroupes});
        b.XiRelationRessourcePartition->Ajouter({0, FO, FOptions});
        FLienO = Relier(FA, FO);
        FLienT2 = Relier(FA, FT2);
        FLienT1 = Relier(FA, FT1);
        Relier(FG, FA);
        Relier(FG, FB);
    }
    TRequetesClasses& Classes() { return *b.RequetesClasses; }
    TRequetesRessources& Ressources() { return *b.RequetesRessources; }
};

TEST_F(StructureRessources, PartiesDesClasses) {
    const struct {
        uint32_t Ressource;
        TCardinalDynArray TDEtOptions, TD, Options;
    } cas[] = {
        {FA, {FO, FT2, FT1}, {FT2, FT1}, {FO}},
        {FB, {}, {}, {}}, // a class without parts
        {FT1, {}, {}, {}},
        {FProf, {}, {}, {}},
        {9999, {}, {}, {}},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(Classes().TDEtOptionsDeLaClasse(c.Ressource), c.TDEtOptions) << c.Ressource;
        EXPECT_EQ(Classes().TDDeLaClasse(c.Ressource), c.TD) << c.Ressource;
        EXPECT_EQ(Classes().OptionsDeLaClasse(c.Ressource), c.Options) << c.Ressource;
    }
    EXPECT_EQ(Classes().RelationsTDEtOptionsDeLaClasse(FA), TCardinalDynArray({FLienO, FLienT2, FLienT1}));
    EXPECT_TRUE(Classes().RelationsTDEtOptionsDeLaClasse(FProf).isEmpty());
    EXPECT_EQ(Classes().AutresPartiesDeLaPartition(FT1), TCardinalDynArray({FT2}));
    EXPECT_TRUE(Classes().AutresPartiesDeLaPartition(FO).isEmpty());
    EXPECT_TRUE(Classes().AutresPartiesDeLaPartition(FSansPartition).isEmpty());
    EXPECT_EQ(Classes().PartitionSansNomDeLaClasse(FA), FOptions);
    EXPECT_EQ(Classes().PartitionSansNomDeLaClasse(FB), 0u);
    EXPECT_TRUE(Classes().PartitionAUnePartieNommee(QStringLiteral("T1"), FGroupes));
    EXPECT_FALSE(Classes().PartitionAUnePartieNommee(QStringLiteral("t1"), FGroupes)) << "case counts";
    EXPECT_FALSE(Classes().PartitionAUnePartieNommee(QStringLiteral("Latin"), FGroupes));
    EXPECT_TRUE(Classes().EstComposanteDuGroupe(FA, FG));
    EXPECT_FALSE(Classes().EstComposanteDuGroupe(FT1, FG));
    EXPECT_FALSE(Classes().EstComposanteDuGroupe(9999, FG));
    EXPECT_FALSE(Classes().EstComposanteDuGroupe(FA, 9999));
}

TEST_F(StructureRessources, CalendriersEtEleves) {
    TypeRessource a = b.XiRessource->ArticleExistant(FA);
    a.NumeroCalendrier = 3;
    b.XiRessource->Modifier(FA, &a);
    EXPECT_TRUE(Classes().MemeCalendrier({}));
    EXPECT_TRUE(Classes().MemeCalendrier({9999, FA, 9998}));
    EXPECT_TRUE(Classes().MemeCalendrier({FB, 9999, FT1}));
    EXPECT_FALSE(Classes().MemeCalendrier({9999, FA, FB}));

    TypeEleve eleve;
    b.XiEleve->InitialiserArticle(eleve);
    eleve.Nom = QStringLiteral("Martin");
    const uint32_t numeroEleve = b.XiEleve->Ajouter(eleve);
    TypeRelationRessourceEleve appartenance;
    appartenance.GenreRessource = G::TD;
    appartenance.NumeroRessource = FT2;
    appartenance.NumeroEleve = numeroEleve;
    appartenance.DateSortie = EncodeDate(2020, 1, 1);
    b.XiRelationRessourceEleve->Ajouter(appartenance);
    EXPECT_FALSE(Classes().AuMoinsUneRessourceAvecEleves({}));
    EXPECT_FALSE(Classes().AuMoinsUneRessourceAvecEleves({FA, FT1}));
    EXPECT_TRUE(Classes().AuMoinsUneRessourceAvecEleves({FA, FT2})) << "whatever the dates";
}

TEST_F(StructureRessources, Salles) {
    const uint32_t s1 = FBase.AjouterRessource(G::Salle, QStringLiteral("S1"));
    const uint32_t isolee = FBase.AjouterRessource(G::Salle, QStringLiteral("Isolée"));
    const uint32_t g7 = FBase.AjouterRessource(G::Salle, QStringLiteral("Bâtiment A"), 3);
    const uint32_t g12 = FBase.AjouterRessource(G::Salle, QStringLiteral("Labos"), 2);
    const uint32_t seul = FBase.AjouterRessource(G::Salle, QStringLiteral("Amphis"), 2);
    Relier(g12, s1);
    Relier(g12, g12);
    Relier(g7, s1);
    Relier(g7, g7);
    Relier(seul, seul);
    TRequetesSalles& r = *b.RequetesSalles;

    const struct {
        uint32_t Salle, Groupe;
    } groupes[] = {{s1, g7}, {seul, 0}, {isolee, 0}, {g12, 0}, {FProf, 0}, {9999, 0}};
    for (const auto& c : groupes) {
        EXPECT_EQ(r.GroupeDeSallesDeLaSalle(c.Salle), c.Groupe) << c.Salle;
        EXPECT_EQ(r.EstDansUnGroupeDeSalles(c.Salle), c.Groupe != 0) << c.Salle;
    }
    EXPECT_EQ(r.SallesDuGroupe(g12), TCardinalDynArray({s1}));
    EXPECT_TRUE(r.SallesDuGroupe(seul).isEmpty());
    EXPECT_EQ(r.RelationsDuGroupeDeSalles(g7), TCardinalDynArray({b.XiRelationRessources->RelationEntre(g7, s1)}));
    EXPECT_EQ(r.GroupesDeSallesParmi({s1, g12, FProf, g7, 9999, g12}), TCardinalDynArray({g7, g12}));
    EXPECT_EQ(r.SallesDeGroupeParmi({g12, s1, isolee, FA}), TCardinalDynArray({s1}));
    EXPECT_EQ(r.NombreSallesDeRessource(g7), 3);
    EXPECT_EQ(r.NombreSallesDeRessource(s1), 1);
    EXPECT_EQ(r.NombreSallesDeRessource(FA), 0);
    EXPECT_EQ(r.NombreSallesDeRessource(9999), 0);
    EXPECT_TRUE(TRequetesSalles::ArticleEstGroupeDeSalles(b.XiRessource->ArticleExistant(g7)));
    EXPECT_FALSE(TRequetesSalles::ArticleEstGroupeDeSalles(b.XiRessource->ArticleExistant(s1)));
}

TEST_F(StructureRessources, CapaciteEtCoutDesSalles) {
    const uint32_t s1 = FBase.AjouterRessource(G::Salle, QStringLiteral("S1"));
    const uint32_t s2 = FBase.AjouterRessource(G::Salle, QStringLiteral("S2"));
    const uint32_t cout = b.XiCoutHoraire->Ajouter({0, 42.5});
    TypeRessource salle = b.XiRessource->ArticleExistant(s2);
    salle.EffectifSaisi = 30;
    salle.CoutHoraire = cout;
    b.XiRessource->Modifier(s2, &salle);
    TRequetesSalles& r = *b.RequetesSalles;

    EXPECT_EQ(r.CapaciteDeLaSalle(s1), 2147483647);
    EXPECT_EQ(r.CapaciteDeLaSalle(s2), 30);
    EXPECT_EQ(r.CapaciteDeLaSalle(9999), 0);
    EXPECT_EQ(r.CoutHoraireDeLaSalle(s2), 42.5);
    EXPECT_FALSE(r.SansCoutHoraire(s2));
    EXPECT_EQ(r.CoutHoraireDeLaSalle(s1), 0);
    EXPECT_TRUE(r.SansCoutHoraire(s1));
    EXPECT_TRUE(r.SansCoutHoraire(9999));
}

TEST_F(StructureRessources, RessourceMere) {
    const uint32_t salle = FBase.AjouterRessource(G::Salle, QStringLiteral("S1"));
    const uint32_t horsGroupe = FBase.AjouterRessource(G::Salle, QStringLiteral("S2"));
    const uint32_t groupeSalles = FBase.AjouterRessource(G::Salle, QStringLiteral("Labos"), 2);
    Relier(groupeSalles, salle);
    const struct {
        uint32_t Ressource, Mere, Classe;
    } cas[] = {
        {FO, FA, FA},           // the class of the option's partition
        {FT1, FA, FA},
        {FSansPartition, 0, 0}, // a TD group in no partition
        {salle, groupeSalles, salle},
        {horsGroupe, horsGroupe, horsGroupe},
        {FA, FA, FA},
        {FG, FG, FG},
        {FProf, FProf, FProf},
        {9999, 0, 0},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(Ressources().RessourceMere(c.Ressource), c.Mere) << c.Ressource;
        EXPECT_EQ(Ressources().ClasseMere(c.Ressource), c.Classe) << c.Ressource;
    }
}

TEST_F(StructureRessources, ComposantesEtConteneurs) {
    TRequetesRessources& r = Ressources();
    EXPECT_EQ(r.RessourcesComposantes({FG}).Items(), TCardinalDynArray({FA, FB})) << "one level only";
    EXPECT_TRUE(r.EstComposante(FA, FG));
    EXPECT_FALSE(r.EstComposante(FT1, FG));
    EXPECT_TRUE(r.EstComposante(FT1, FA));
    EXPECT_EQ(r.SousRessources(FG), TCardinalDynArray({FA, FB}));
    EXPECT_EQ(r.SousRessources(FA), TCardinalDynArray({FO, FT2, FT1}));
    EXPECT_TRUE(r.SousRessources(FT1).isEmpty());
    EXPECT_TRUE(r.SousRessources(9999).isEmpty());
    EXPECT_EQ(r.NombreSousRessources(FA), 3);
    EXPECT_EQ(r.GroupesDeLaRessource(FA), TCardinalDynArray({FG}));
    EXPECT_TRUE(r.GroupesDeLaRessource(FT1).isEmpty());
    EXPECT_TRUE(r.GroupesDeLaRessource(FG).isEmpty()) << "a group is in no group";
    EXPECT_EQ(r.ConteneursDeGenre(FT1, G::Classe), TCardinalDynArray({FA}));
    EXPECT_EQ(r.ConteneursDeGenre(FA, G::Groupe), TCardinalDynArray({FG}));
    EXPECT_TRUE(r.ConteneursDeGenre(9999, G::Groupe).isEmpty());
    EXPECT_EQ(r.GroupesAyantCesComposantes({FB, FA, FA}), TCardinalDynArray({FG}));
    EXPECT_EQ(r.GroupesAyantCesComposantes({}), TCardinalDynArray({FGVide}));
    EXPECT_TRUE(r.GroupesAyantCesComposantes({FA}).isEmpty());
    EXPECT_EQ(r.RelationsVersSousRessources(FA), TCardinalDynArray({FLienO, FLienT2, FLienT1}));
    EXPECT_EQ(r.RelationsVersSousRessources(FG), r.RelationsVersComposantes(FG));
    EXPECT_TRUE(r.RelationsVersSousRessources(FProf).isEmpty());
    EXPECT_TRUE(r.RelationsVersSousRessources(9999).isEmpty());
    EXPECT_EQ(r.RelationsDeLaRessource(FA).size(), 4) << "three parts and the group";
    EXPECT_EQ(r.RelationEntreRessources(FA, FT1), FLienT1);
    EXPECT_EQ(r.RelationEntreRessources(FT1, FA), 0u);
}

// A deleted link gives 0 in the sets, nothing in the list of existing resources.
TEST_F(StructureRessources, RessourcesDesRelations) {
    TRequetesRessources& r = Ressources();
    const uint32_t lienG = b.XiRelationRessources->RelationEntre(FG, FA);
    b.XiRelationRessources->Supprimer(FLienO);
    EXPECT_EQ(r.RessourcesDesRelations({FLienT1, FLienO, FLienT2}), TCardinalDynArray({0, FT2, FT1}));
    EXPECT_EQ(r.ConteneursDesRelations({FLienT1, lienG, FLienO}), TCardinalDynArray({0, FA, FG}));
    EXPECT_EQ(r.ListeRessourcesExistantesDesRelations({FLienT1, FLienO, lienG, FLienT1}),
              TCardinalDynArray({FT1, FA, FT1}));
}

// The operations that need the resource raise for a number naming none.
TEST_F(StructureRessources, RessourceInexistanteLevee) {
    TRequetesRessources& r = Ressources();
    const std::function<void()> appels[] = {
        [&] { Classes().RelationsTDEtOptionsDeLaClasse(9999); },
        [&] { r.RelationEntreRessources(FA, 9999); },
        [&] { r.RelationEntreRessources(9999, FA); },
        [&] { r.RelationsVersComposantes(9999); },
        [&] { r.RessourcesComposantes({FG, 9999}); },
        [&] { r.EstComposante(FA, 9999); },
        [&] { r.RelationsDeLaRessource(9999); },
    };
    for (size_t i = 0; i < std::size(appels); ++i)
        EXPECT_THROW(appels[i](), EExceptionArticleInexistant) << i;
}

TEST_F(StructureRessources, CouleurEtIdentifiant) {
    TypeRessource a = b.XiRessource->ArticleExistant(FA);
    a.Couleur = 0x123456;
    a.Identifiant = QStringLiteral("L1-A");
    b.XiRessource->Modifier(FA, &a);
    TypeRessource prof = b.XiRessource->ArticleExistant(FProf);
    prof.Couleur = 0x654321;
    prof.Identifiant = QStringLiteral("L1-A");
    b.XiRessource->Modifier(FProf, &prof);
    EXPECT_EQ(Ressources().CouleurDeRessource(FA), 0x123456u);
    EXPECT_EQ(Ressources().CouleurDeRessource(FProf), 0u);
    EXPECT_EQ(Ressources().CouleurDeRessource(9999), 0u);
    EXPECT_EQ(Ressources().RessourceDIdentifiant(G::Classe, QStringLiteral("L1-A")), FA);
    EXPECT_EQ(Ressources().RessourceDIdentifiant(G::Professeur, QStringLiteral("L1-A")), FProf);
    EXPECT_EQ(Ressources().RessourceDIdentifiant(G::TD, QStringLiteral("L1-A")), 0u);
}

// A cancellation recorded for a group alone in an older file reaches the group's classes through
// the resource queries.
TEST_F(RequetesRessources, AnnulationDUnGroupeEtendueASesComposantes) {
    const uint32_t groupe = FBase.AjouterRessource(G::Groupe, QStringLiteral("G"));
    const uint32_t a = FBase.AjouterRessource(G::Classe, QStringLiteral("A"));
    const uint32_t bb = FBase.AjouterRessource(G::Classe, QStringLiteral("B"));
    Relier(groupe, a);
    Relier(groupe, bb);
    const uint32_t cours = FBase.AjouterCours([](TypeCours&) {});
    TypeDomaine semaines1a5, semaine9;
    semaines1a5.AjouterIntervalle(1, 5);
    semaine9.AjouterSemaine(9);
    const uint32_t annule = FBase.AjouterAnnulation(cours, semaines1a5 + semaine9);
    b.XiRelationAnnulationCoursRessource->Ajouter({0, annule, groupe, 1, semaines1a5});
    b.XiRelationAnnulationCoursRessource->Ajouter({0, annule, a, 1, semaine9});

    Ref<IConvertisseurPostTable> conversion =
        Creer<TAnnulationCoursSansComposantesDesGroupes>(b.XiRelationAnnulationCoursRessource, b.RequetesRessources);
    EXPECT_EQ(conversion->ExecuterPostTable(&TXiRelationAnnulationCoursRessource::Classe()).get(), nullptr);
    const auto domaine = [&](uint32_t ARessource) {
        const TCardinalDynArray relations =
            b.XiRelationAnnulationCoursRessource->RelationsDeAnnulationEtRessource(annule, ARessource);
        return relations.size() == 1
                   ? b.XiRelationAnnulationCoursRessource->ArticleExistant(relations.first()).DomaineRelation
                   : TypeDomaine();
    };
    EXPECT_EQ(domaine(a), semaines1a5 + semaine9);
    EXPECT_EQ(domaine(bb), semaines1a5);
    EXPECT_EQ(domaine(groupe), semaines1a5);
}

TEST_F(RequetesRessources, FamilleDeRubrique) {
    TypeFamille famille;
    b.XiFamille->InitialiserArticle(famille);
    famille.Nom = QStringLiteral("CFA");
    const uint32_t numeroFamille = b.XiFamille->Ajouter(famille);
    TypeSousFamille rubrique;
    b.XiSousFamille->InitialiserArticle(rubrique);
    rubrique.NumeroFamille = numeroFamille;
    rubrique.Nom = QStringLiteral("T1");
    const uint32_t numeroRubrique = b.XiSousFamille->Ajouter(rubrique);

    EXPECT_EQ(b.RequetesFamille->FamilleDeSousFamille(numeroRubrique), numeroFamille);
    EXPECT_EQ(b.RequetesFamille->FamilleDeSousFamille(9999), 0u);
    EXPECT_EQ(b.RequetesFamille->FamilleDeSousFamille(0), 0u);
}

} // namespace requetesressources_test
} // namespace zv
