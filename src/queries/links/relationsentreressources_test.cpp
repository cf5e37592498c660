// The relations between resources, their flags, components, associated resources and the weeks
// in which resources take part in a course.

#include "queries/testsupportrequetes.h"

#include "model/courses/relationscours.h"
#include "model/links/liensressources.h"
#include "model/links/partitions.h"
#include "queries/links/relationsentreressources.h"
#include "records/tables/customxi.h"

#include <gtest/gtest.h>

namespace zv {
namespace relationsentreressources_test {

using G = TypeGenreRessource;

// Class C with TD groups T1 (in a partition, related to C) and T2 (neither), a group of C and
// teacher Prof, room group SG of rooms S1 and S2.
struct RelationsRessourcesEssai : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();
    const uint32_t Prof = FBase.AjouterRessource(G::Professeur, QStringLiteral("Prof"));
    const uint32_t C = FBase.AjouterRessource(G::Classe, QStringLiteral("C"));
    const uint32_t T1 = FBase.AjouterRessource(G::TD, QStringLiteral("T1"));
    const uint32_t T2 = FBase.AjouterRessource(G::TD, QStringLiteral("T2"));
    const uint32_t S1 = FBase.AjouterRessource(G::Salle, QStringLiteral("S1"));
    const uint32_t S2 = FBase.AjouterRessource(G::Salle, QStringLiteral("S2"));
    const uint32_t SG = FBase.AjouterRessource(G::Salle, QStringLiteral("SG"), 2);
    const uint32_t Groupe = FBase.AjouterRessource(G::Groupe, QStringLiteral("G"));

    uint32_t Relier(uint32_t A, uint32_t B, bool AVisible = false, bool AExtrait = false) {
        TypeRelationRessources r;
        b.XiRelationRessources->InitialiserArticle(r);
        r.GenreRessource1 = b.XiRessource->GenreDeRessource(A);
        r.NumeroRessource1 = A;
        r.GenreRessource2 = b.XiRessource->GenreDeRessource(B);
        r.NumeroRessource2 = B;
        r.EstVisualisable = AVisible;
        r.EstExtrait = AExtrait;
        return b.XiRelationRessources->Ajouter(r);
    }
    RelationsRessourcesEssai() {
        const uint32_t partition = b.XiPartition->Ajouter({0, QStringLiteral("Groupes"), C, 0});
        b.XiRelationRessourcePartition->Ajouter({0, T1, partition});
        Relier(C, T1, true, true);
        Relier(SG, S1);
        Relier(SG, S2);
        Relier(Groupe, C);
        for (uint32_t r : {Prof, C, SG})
            Relier(r, r, true, r != SG);
    }
    uint32_t Courante() const { return b.XiRessource->GestionCourant()->NumeroArticleCourant(); }
};

TEST_F(RelationsRessourcesEssai, ClasseEtVisibilite) {
    struct TCas {
        const uint32_t RelationsRessourcesEssai::*Ressource;
        const uint32_t RelationsRessourcesEssai::*Classe; // nullptr: none
        bool Visible;
    };
    const TCas cas[] = {
        {&RelationsRessourcesEssai::Groupe, nullptr, false},
        {&RelationsRessourcesEssai::Prof, nullptr, true},
        {&RelationsRessourcesEssai::S1, nullptr, false},
        {&RelationsRessourcesEssai::C, &RelationsRessourcesEssai::C, true},
        {&RelationsRessourcesEssai::T1, &RelationsRessourcesEssai::C, true},
        {&RelationsRessourcesEssai::T2, nullptr, false},
    };
    for (const TCas& c : cas) {
        const uint32_t ressource = this->*c.Ressource;
        SCOPED_TRACE(ressource);
        EXPECT_EQ(ClasseDeLaRessource(b, ressource), c.Classe ? this->*c.Classe : 0u);
        EXPECT_EQ(RessourceEstVisualisable(b, ressource), c.Visible);
    }
    EXPECT_EQ(ClasseDeLaRessource(b, 999), 0u);
    EXPECT_EQ(NombreRessourcesVisualisablesDeGenre(b, G::TD), 1);

    // A TD group by its class's relation to it, or with the flag by the class's own; a room of a
    // group by the group's.
    EXPECT_TRUE(EstRelationExtraiteEtVisualisable(b, T1, false));
    EXPECT_TRUE(EstRelationExtraiteEtVisualisable(b, T1, true));
    EXPECT_FALSE(EstRelationExtraiteEtVisualisable(b, S1, false));
    EXPECT_FALSE(EstRelationExtraiteEtVisualisable(b, S1, true)); // SG's own relation is not extracted
    EXPECT_TRUE(EstRelationExtraiteEtVisualisable(b, Prof, false));
    EXPECT_TRUE(RessourceEnRelationAvecElleMeme(b, Prof));
    EXPECT_FALSE(RessourceEnRelationAvecElleMeme(b, T2));
}

TEST_F(RelationsRessourcesEssai, Composantes) {
    // Components numbered 9 and 4, related in that order, read by number.
    TCardinalDynArray numeros;
    while (numeros.size() < 9)
        numeros.append(FBase.AjouterRessource(G::Classe, QStringLiteral("K%1").arg(numeros.size() + 1)));
    const uint32_t neuf = numeros[8], quatre = numeros[3];
    const uint32_t groupe = FBase.AjouterRessource(G::Groupe, QStringLiteral("GK"));
    Relier(groupe, neuf);
    Relier(groupe, quatre);
    EXPECT_EQ(LibelleComposantesDuGroupe(b, groupe, QStringLiteral(", ")), QStringLiteral("K4, K9"));
    EXPECT_TRUE(LibelleComposantesDuGroupe(b, C, QStringLiteral(", ")).isEmpty());
    EXPECT_TRUE(LibelleComposantesDuGroupe(b, 999, QStringLiteral(", ")).isEmpty());

    ASSERT_TRUE(b.XiRessource->GestionCourant()->Acceder(Prof));
    int32_t appels = 0;
    EXPECT_TRUE(PourChaqueComposanteDuGroupe(b, groupe, nullptr, [&](TBaseXiZV&, void*) {
        ++appels;
        return Courante() == neuf;
    }));
    EXPECT_EQ(appels, 2);
    EXPECT_EQ(Courante(), Prof);
}

TEST_F(RelationsRessourcesEssai, RelationsEtMeres) {
    uint32_t liee = 0;
    EXPECT_FALSE(UniqueRessourceDeMemeGenreLiee(b, SG, G::Salle, liee)); // two rooms
    const uint32_t petit = FBase.AjouterRessource(G::Salle, QStringLiteral("PG"), 2);
    Relier(petit, S1);
    EXPECT_TRUE(UniqueRessourceDeMemeGenreLiee(b, petit, G::Salle, liee));
    EXPECT_EQ(liee, S1);
    EXPECT_FALSE(UniqueRessourceDeMemeGenreLiee(b, petit, G::Classe, liee));

    uint32_t aller = 0, retour = 0;
    EXPECT_TRUE(RelationsDansLesDeuxSens(b, C, T1, aller, retour));
    EXPECT_NE(aller, 0u);
    EXPECT_EQ(retour, 0u);
    EXPECT_TRUE(RessourcesLieesOuEnRelation(b, T1, C));
    EXPECT_FALSE(RessourcesLieesOuEnRelation(b, T1, T2));
    EXPECT_EQ(ArticleRelationEntre(b, C, T1)->NumeroRessource2, T1);
    EXPECT_EQ(ArticleRelationEntre(b, T1, C), nullptr);
    EXPECT_THROW(ArticleRelationEntre(b, C, 999), EExceptionArticleInexistant);
    EXPECT_EQ(RessourcesLieesDeGenreHorsPartition(b, C, G::TD, 0), (TCardinalDynArray{T1}));
    EXPECT_TRUE(RessourcesLieesDeGenreHorsPartition(b, C, G::TD, b.XiRelationRessourcePartition->PartitionDeRessource(T1))
                    .isEmpty());

    ASSERT_TRUE(b.XiRessource->GestionCourant()->Acceder(Prof));
    EXPECT_FALSE(AccederRessourceMereDe(b, T2)); // outside any partition
    EXPECT_EQ(Courante(), Prof);
    EXPECT_TRUE(AccederRessourceMereDe(b, T1));
    EXPECT_EQ(Courante(), C);
    EXPECT_TRUE(AccederRelationEntre(b, SG, S2));
    EXPECT_TRUE(AccederRessourceDeRelation(b, b.XiRelationRessources->GestionCourant()->NumeroArticleCourant()));
    EXPECT_EQ(Courante(), S2);
    EXPECT_TRUE(AccederRessourceMere(b));
    EXPECT_EQ(Courante(), SG);
}

TEST_F(RelationsRessourcesEssai, RessourcesAssociees) {
    EXPECT_TRUE(RessourcesAssociees(b, C, false, false, false).isEmpty());
    EXPECT_EQ(RessourcesAssociees(b, C, true, false, false), (TCardinalDynArray{T1}));
    EXPECT_EQ(RessourcesAssociees(b, T1, true, true, true), (TCardinalDynArray{C}));
    EXPECT_EQ(RessourcesAssociees(b, SG, true, false, false), (TCardinalDynArray{S1, S2}));
    EXPECT_EQ(RessourcesAssociees(b, Groupe, true, false, false), (TCardinalDynArray{C, T1}));
    EXPECT_TRUE(RessourcesAssociees(b, Prof, true, true, true).isEmpty());
}

// A resource takes part through the weeks of its relation, within those of a course that is not
// mobile.
TEST_F(RelationsRessourcesEssai, ParticipationEtSemaines) {
    const uint32_t fixe = FBase.AjouterCours([](TypeCours& Cr) {
        Cr.Etat = TypeEtatCours::Pose;
        Cr.DomaineCours = {1, 2};
        Cr.DomainePotentiel = {1, 2};
    });
    const uint32_t mobile = FBase.AjouterCours([](TypeCours& Cr) {
        Cr.CoursMobile = true;
        Cr.Etat = TypeEtatCours::Pose;
        Cr.DomaineCours = {3};
        Cr.DomainePotentiel = {3, 4, 5, 9};
    });
    FBase.Relier(fixe, Prof, {5, 6});
    FBase.Relier(mobile, Prof, {4});
    FBase.Relier(mobile, C, {3});
    FBase.Relier(mobile, T1, {5});
    FBase.Relier(mobile, SG, {9});
    EXPECT_FALSE(RessourceParticipeAuCours(b, Prof, fixe, false, TypeDomaine::Complet()));
    EXPECT_TRUE(RessourceParticipeAuCours(b, Prof, mobile, false, TypeDomaine::Complet()));
    EXPECT_FALSE(RessourceParticipeAuCours(b, Prof, mobile, true, TypeDomaine::Complet()));
    EXPECT_FALSE(RessourceParticipeAuCours(b, Prof, mobile, false, {5}));
    EXPECT_FALSE(RessourceParticipeAuCours(b, S1, mobile, false, TypeDomaine::Complet()));
    EXPECT_TRUE(RessourceNonGroupeParticipeAuCours(b, C, mobile, false, TypeDomaine::Complet()));
    EXPECT_FALSE(RessourceHorsGroupeDeSallesParticipeAuCours(b, SG, mobile, false, TypeDomaine::Complet()));

    EXPECT_EQ(DomaineDesRessourcesAuCours(b, {C}, true, false, false, false, mobile), (TypeDomaine{3, 5}));
    EXPECT_EQ(DomaineDesRessourcesAuCours(b, {C}, false, false, false, false, mobile), (TypeDomaine{3}));
    EXPECT_EQ(DomaineDesRessourcesAuCours(b, {C, SG}, true, false, false, true, mobile), (TypeDomaine{3}));
    EXPECT_THROW(DomaineDesRessourcesAuCours(b, {C}, true, false, false, false, 999), EExceptionArticleInexistant);
}

} // namespace relationsentreressources_test
} // namespace zv
