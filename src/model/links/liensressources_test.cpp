// Partitions and the relations between resources: look-ups at either end of a link, the unique
// keys that keep one partition per part and one coordinator per promotion, and the members of
// groupings.

#include "model/links/testsupportliens.h"

#include <gtest/gtest.h>

namespace zv {
namespace liensressources_test {
namespace {

using G = TypeGenreRessource;

struct LiensRessources : ::testing::Test {
    LiensRessources() : FBase(CreerBaseXi<test::TBaseXiLiens>(0)), FXi(*FBase) {}

    uint32_t Lien(uint32_t A, uint32_t B) { return FXi.XiLiensPartie->Ajouter(TypeLiensPartie{0, A, B}); }
    uint32_t Partition(uint32_t AClasse, const QString& ANom) {
        return FXi.XiPartition->Ajouter(TypePartition{0, ANom, AClasse, 0});
    }
    uint32_t Partie(uint32_t APartition, uint32_t ARessource) {
        return FXi.XiRelationRessourcePartition->Ajouter(TypeRelationRessourcePartition{0, ARessource, APartition});
    }

    std::unique_ptr<test::TBaseXiLiens> FBase;
    test::TBaseXiLiens& FXi;
};

TEST_F(LiensRessources, UnLienSeTrouveDansLesDeuxSens) {
    const uint32_t a = FXi.Ressource(G::Classe, QStringLiteral("A"));
    const uint32_t b = FXi.Ressource(G::TD, QStringLiteral("B"));
    const uint32_t c = FXi.Ressource(G::Option, QStringLiteral("C"));
    const uint32_t d = FXi.Ressource(G::Classe, QStringLiteral("D"));
    const TXiLiensPartie& liens = *FXi.XiLiensPartie;
    const uint32_t ba = Lien(b, a);
    EXPECT_EQ(liens.LienEntreRessources(a, b), ba);
    EXPECT_EQ(liens.LienDeRessources(a, b), 0u);
    EXPECT_TRUE(liens.ExisteLien(a, b));
    EXPECT_FALSE(liens.ExisteLien(a, c));

    // (A, C) is stored before (B, A) is asked for again: the other end of each, ascending.
    const uint32_t ca = Lien(c, a);
    const uint32_t ad = Lien(a, d);
    EXPECT_EQ(liens.RessourcesLiees(a), (TCardinalDynArray{b, c, d}));
    EXPECT_EQ(liens.LiensDeRessource(a), (TCardinalDynArray{ba, ca, ad}));
    EXPECT_EQ(liens.LiensDeRessource1(a), (TCardinalDynArray{ad}));

    // A resource linked to itself is counted once; each ordered pair once.
    const uint32_t dd = Lien(d, d);
    EXPECT_EQ(liens.LiensDeRessource(d), (TCardinalDynArray{ad, dd}));
    EXPECT_EQ(liens.RessourcesLiees(d), (TCardinalDynArray{a, d}));
    EXPECT_ANY_THROW(Lien(b, a));
    EXPECT_NE(Lien(a, b), 0u);
}

TEST_F(LiensRessources, PartitionsEtPartiesDUnePromotion) {
    const uint32_t promo = FXi.Ressource(G::Classe, QStringLiteral("L1"));
    const uint32_t options = Partition(promo, QString());
    const uint32_t td2 = Partition(promo, QStringLiteral("Groupes 2"));
    const uint32_t td1 = Partition(promo, QStringLiteral("groupes 1"));
    const TXiPartition& partitions = *FXi.XiPartition;
    EXPECT_ANY_THROW(Partition(promo, QString()));
    EXPECT_ANY_THROW(Partition(promo, QStringLiteral("GROUPES 2")));
    EXPECT_EQ(partitions.PartitionsDeClasse(promo, G::Option).Items(), (TCardinalDynArray{options}));
    EXPECT_EQ(partitions.PartitionsDeClasse(promo, G::TD).Items(), (TCardinalDynArray{td1, td2}));
    EXPECT_EQ(partitions.PartitionsDeClasse(promo, G::Salle).Count(), 0);
    EXPECT_EQ(partitions.PartitionDeClasseEtNom(promo, QStringLiteral("Groupes 1")), td1);
    EXPECT_EQ(partitions.NomDePartition(options), QStringLiteral("Options"));
    EXPECT_EQ(partitions.NomDePartition(td2), QStringLiteral("Groupes 2"));
    EXPECT_EQ(partitions.NomDePartition(99), QString());
    EXPECT_TRUE(partitions.EstPartitionDesOptions(options));
    EXPECT_FALSE(partitions.EstPartitionDesOptions(99));

    const uint32_t ga = FXi.Ressource(G::TD, QStringLiteral("G1"), QStringLiteral("a"));
    const uint32_t gaBis = FXi.Ressource(G::TD, QStringLiteral("G1"), QStringLiteral("a"));
    const uint32_t gA = FXi.Ressource(G::TD, QStringLiteral("G1"), QStringLiteral("A"));
    const uint32_t opt = FXi.Ressource(G::Option, QStringLiteral("G1"), QStringLiteral("a"));
    Partie(td1, gaBis);
    Partie(td1, gA);
    Partie(td1, ga);
    Partie(options, opt);
    // A part belongs to one partition at most.
    EXPECT_ANY_THROW(Partie(td2, ga));
    const TXiRelationRessourcePartition& parties = *FXi.XiRelationRessourcePartition;
    EXPECT_EQ(parties.RessourcesDePartition(td1).Items(), (TCardinalDynArray{ga, gaBis, gA}));
    EXPECT_EQ(parties.PartitionDeRessource(gA), td1);
    EXPECT_EQ(parties.ClasseDeRelation(opt), promo);
    EXPECT_EQ(parties.ClasseDeRelation(promo), 0u);
    // Name and code compared exactly; of two matches the higher number.
    EXPECT_EQ(parties.PartieDePartition(td1, QStringLiteral("G1"), QStringLiteral("a"), G::TD), gaBis);
    EXPECT_EQ(parties.PartieDePartition(td1, QStringLiteral("G1"), QStringLiteral("A"), G::TD), gA);
    EXPECT_EQ(parties.PartieDePartition(td1, QStringLiteral("g1"), QStringLiteral("a"), G::TD), 0u);
    EXPECT_EQ(parties.PartieDePartition(td1, QStringLiteral("G1"), QStringLiteral("a"), G::Option), 0u);
}

TEST_F(LiensRessources, CoordinateursLogisticiensEtMembresDesGroupements) {
    const uint32_t prof = FXi.Ressource(G::Professeur, QStringLiteral("Martin"));
    const uint32_t autre = FXi.Ressource(G::Professeur, QStringLiteral("Durand"));
    const uint32_t l2 = FXi.Ressource(G::Classe, QStringLiteral("L2"));
    const uint32_t l1 = FXi.Ressource(G::Classe, QStringLiteral("L1"));
    TXiRelationCoordinateurPromotion& coordinateurs = *FXi.XiRelationCoordinateurPromotion;
    coordinateurs.Ajouter(TypeRelationCoordinateurPromotion{0, prof, l2});
    coordinateurs.Ajouter(TypeRelationCoordinateurPromotion{0, prof, l1});
    EXPECT_ANY_THROW(coordinateurs.Ajouter(TypeRelationCoordinateurPromotion{0, autre, l1}));
    EXPECT_EQ(coordinateurs.CoordinateurDePromotion(l1), prof);
    EXPECT_EQ(coordinateurs.CoordinateurDePromotion(prof), 0u);
    EXPECT_EQ(coordinateurs.PromotionsDeCoordinateur(prof), (TCardinalDynArray{l2, l1}));

    TypePersonnel p;
    p.Nom = QStringLiteral("Gardien");
    const uint32_t gardien = FXi.XiPersonnel->Ajouter(p);
    const uint32_t s2 = FXi.Ressource(G::Salle, QStringLiteral("S2"));
    const uint32_t s1 = FXi.Ressource(G::Salle, QStringLiteral("S1"));
    FXi.XiRelationLogisticienSalle->Ajouter(TypeRelationLogisticienSalle{0, gardien, s2});
    FXi.XiRelationLogisticienSalle->Ajouter(TypeRelationLogisticienSalle{0, gardien, s1});
    EXPECT_EQ(FXi.XiRelationLogisticienSalle->SallesDeLogisticien(gardien).Items(), (TCardinalDynArray{s2, s1}));
    EXPECT_EQ(FXi.XiRelationLogisticienSalle->LogisticiensDeSalle(s1).Items(), (TCardinalDynArray{gardien}));

    // A grouping and its members; kinds, codes and names are copies of the resources'.
    const uint32_t groupe = FXi.Ressource(G::Groupe, QStringLiteral("Tous"));
    const uint32_t option = FXi.Ressource(G::Option, QStringLiteral("Latin"));
    TXiRelationRessources& membres = *FXi.XiRelationRessources;
    TypeRelationRessources r;
    membres.InitialiserArticle(r);
    EXPECT_TRUE(r.EstExtrait && r.EstVisualisable);
    const auto membre = [&](uint32_t AMembre) {
        r.GenreRessource1 = G::Groupe;
        r.NumeroRessource1 = groupe;
        r.GenreRessource2 = FXi.XiRessource->GenreDeRessource(AMembre);
        r.NumeroRessource2 = AMembre;
        return membres.Ajouter(r);
    };
    const uint32_t avecOption = membre(option);
    const uint32_t avecL1 = membre(l1);
    EXPECT_EQ(membres.RelationEntre(groupe, l1), avecL1);
    EXPECT_EQ(membres.RelationEntre(l1, groupe), 0u);
    EXPECT_EQ(membres.RelationsParGenreRessource2(G::Option), (TCardinalDynArray{avecOption}));
    EXPECT_EQ(membres.Ressource2DeRelation(avecOption), option);
    EXPECT_EQ(membres.Ressource1DeRelation(99), 0u);
    // In the set's order (kind, then number), without repeats; absent relations left out.
    EXPECT_EQ(membres.RessourcesEx2DeRelations({avecOption, 99, avecL1, avecOption}),
              (TRessourceExDynArray{FXi.XiRessource->RessourceEx(l1), FXi.XiRessource->RessourceEx(option)}));
}

TEST_F(LiensRessources, MatieresDUneRessource) {
    const uint32_t prof = FXi.Ressource(G::Professeur, QStringLiteral("Martin"));
    TypeMatiere m;
    m.Libelle = QStringLiteral("Maths");
    const uint32_t maths = FXi.XiMatiere->Ajouter(m);
    m.Libelle = QStringLiteral("Algèbre");
    const uint32_t algebre = FXi.XiMatiere->Ajouter(m);
    TXiRelationRessourceMatiere& matieres = *FXi.XiRelationRessourceMatiere;
    const uint32_t r1 = matieres.Ajouter(TypeRelationRessourceMatiere{0, G::Professeur, prof, maths, algebre});
    const uint32_t r2 = matieres.Ajouter(TypeRelationRessourceMatiere{0, G::Professeur, prof, algebre, 0});
    EXPECT_ANY_THROW(matieres.Ajouter(TypeRelationRessourceMatiere{0, G::Professeur, prof, maths, 0}));
    EXPECT_EQ(matieres.RelationDeRessourceEtMatiere(G::Professeur, prof, algebre), r2);
    EXPECT_EQ(matieres.RelationDeRessourceEtMatiere(G::Classe, prof, algebre), 0u);
    EXPECT_EQ(matieres.RelationsDeMatiere(maths), (TCardinalDynArray{r1}));
    EXPECT_EQ(matieres.MatieresDeRessource(prof).Items(), (TCardinalDynArray{maths, algebre}));
    // The subject refers to the subjects table: a missing one is refused.
    EXPECT_ANY_THROW(matieres.Ajouter(TypeRelationRessourceMatiere{0, G::Professeur, prof, 42, 0}));
}

} // namespace
} // namespace liensressources_test
} // namespace zv
