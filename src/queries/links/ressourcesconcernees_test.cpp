// The resources that matter to a resource's timetable and the walks over current records.

#include "queries/testsupportrequetes.h"

#include "model/courses/cours.h"
#include "model/courses/relationscours.h"
#include "model/links/liensressources.h"
#include "model/parameters/parametrestemps.h"
#include "queries/links/ressourcesconcernees.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace zv {
namespace ressourcesconcernees_test {

using G = TypeGenreRessource;

// Room group SG holds rooms S1 and S2; a course C1 held in S1 and S2 through SG, C2 in S1.
struct RessourcesConcerneesEssai : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();
    const uint32_t FProf = FBase.AjouterRessource(G::Professeur, QStringLiteral("P"));
    const uint32_t FS1 = FBase.AjouterRessource(G::Salle, QStringLiteral("S1"));
    const uint32_t FS2 = FBase.AjouterRessource(G::Salle, QStringLiteral("S2"));
    const uint32_t FSG = FBase.AjouterRessource(G::Salle, QStringLiteral("SG"), 2);
    uint32_t FC1 = 0, FC2 = 0;

    RessourcesConcerneesEssai() {
        for (uint32_t salle : {FS1, FS2}) {
            TypeRelationRessources r;
            b.XiRelationRessources->InitialiserArticle(r);
            r.GenreRessource1 = G::Salle;
            r.NumeroRessource1 = FSG;
            r.GenreRessource2 = G::Salle;
            r.NumeroRessource2 = salle;
            b.XiRelationRessources->Ajouter(r);
        }
        const auto toutes = [](TypeCours& ACours) { ACours.DomainePotentiel = TypeDomaine::Complet(); };
        FC1 = FBase.AjouterCours(toutes);
        FC2 = FBase.AjouterCours(toutes);
        FBase.Relier(FC1, FSG, TypeDomaine::Complet(), 1);
        FBase.Relier(FC1, FSG, TypeDomaine::Complet(), 2);
        FBase.Relier(FC2, FS1, TypeDomaine::Complet(), 1);
    }
};

TEST_F(RessourcesConcerneesEssai, Ressources) {
    using namespace options_ressources_concernees;
    EXPECT_EQ(RessourcesConcernees(b, FProf, 0), (TCardinalDynArray{FProf}));
    EXPECT_EQ(RessourcesConcernees(b, FSG, SallesDuGroupe), (TCardinalDynArray{FS1, FS2, FSG}));
    EXPECT_EQ(RessourcesConcernees(b, FSG, 0), (TCardinalDynArray{FSG}));
    EXPECT_TRUE(RessourcesConcernees(b, 999, SallesDuGroupe).isEmpty());
    // A TD group in no partition has no class to bring.
    const uint32_t td = FBase.AjouterRessource(G::TD, QStringLiteral("TD"));
    EXPECT_EQ(RessourcesConcernees(b, td, LiensDansDiplome), (TCardinalDynArray{td}));
}

TEST_F(RessourcesConcerneesEssai, CoursDuGroupeDeSalles) {
    const TypeDomaine toutes = TypeDomaine::Complet();
    EXPECT_EQ(CoursDeRessourceSurDomaine(b, FSG, false, 0, false, false, toutes, false), (TCardinalDynArray{FC1}));
    EXPECT_EQ(CoursDeRessourceSurDomaine(b, FSG, true, 0, false, false, toutes, false),
              (TCardinalDynArray{FC1, FC1}));
    EXPECT_TRUE(CoursDeRessourceSurDomaine(b, FSG, false, 0, false, false, TypeDomaine(), false).isEmpty());
    // Unplaced courses are left out on request.
    EXPECT_TRUE(CoursDeRessourceSurDomaine(b, FS1, false, 0, false, true, toutes, false).isEmpty());
}

// A callback answering true at once stops the walk with every current record back in place.
TEST_F(RessourcesConcerneesEssai, Parcours) {
    b.XiRessource->GestionCourant()->Acceder(FSG);
    b.XiCours->GestionCourant()->Acceder(FC2);
    int32_t appels = 0;
    const auto arreter = [&](TBaseXiZV&, void*) {
        ++appels;
        return true;
    };
    EXPECT_TRUE(PourChaqueSalleDuGroupeCourant(b, nullptr, arreter));
    EXPECT_TRUE(PourChaqueCoursDeLaRessourceCourante(b, nullptr, false, TypeDomaine::Complet(), false, arreter));
    EXPECT_EQ(appels, 2);
    EXPECT_EQ(b.XiRessource->GestionCourant()->NumeroArticleCourant(), FSG);
    EXPECT_EQ(b.XiCours->GestionCourant()->NumeroArticleCourant(), FC2);
    // Walked through, the rooms of the group are collected, the course made current each time.
    TypeEnsembleCardinal salles;
    EXPECT_FALSE(PourChaqueSalleDuGroupeCourant(b, &salles, &AjouterRessourceCouranteAuxNumeros));
    EXPECT_EQ(salles.Items(), (TCardinalDynArray{FS1, FS2}));
    TCardinalDynArray cours;
    EXPECT_FALSE(PourChaqueCoursDeLaRessourceCourante(b, nullptr, true, TypeDomaine::Complet(), false,
                                                      [&](TBaseXiZV& ABase, void*) {
                                                          cours.append(ABase.XiCours->GestionCourant()->NumeroArticleCourant());
                                                          return false;
                                                      }));
    EXPECT_EQ(cours, (TCardinalDynArray{FC1, FC1}));
    EXPECT_EQ(b.XiRessource->GestionCourant()->NumeroArticleCourant(), FSG);
    EXPECT_EQ(b.XiCours->GestionCourant()->NumeroArticleCourant(), FC2);
}

TEST(LibellesDesGenres, LibelleEtNumeros) {
    using GX = TypeGenreRessourceEx;
    const std::pair<GX, const char16_t*> cas[] = {
        {GX::ProfesseurEx, u"Enseignants"}, {GX::GroupeEx, u"Regroupements"}, {GX::ClasseEx, u"Promotions"},
        {GX::PartieEx, u"TD"},              {GX::SalleEx, u"Salles"},          {GX::EleveEx, u"Étudiants"},
        {GX::MatiereEx, u"Matières"},       {GX::ResponsableEx, u""},          {GX::PersonnelEx, u""},
        {GX::PartitionEx, u""},             {GX::InvalideEx, u""},
    };
    for (const auto& [genre, libelle] : cas)
        EXPECT_EQ(LibelleGenreRessourceEx(genre), QString::fromUtf16(libelle)) << int(genre);
    EXPECT_EQ(NumerosDeRessourcesEx({RessourceExDe(GX::SalleEx, 4), RessourceExDe(GX::ProfesseurEx, 2),
                                     RessourceExDe(GX::SalleEx, 4)}),
              (TCardinalDynArray{4, 2, 4}));
}

// The walks over the resources of the current course, the courses of a room and of its rooms, the
// groups holding a room and the links between resources.
TEST_F(RessourcesConcerneesEssai, AutresParcours) {
    FBase.Relier(FC1, FProf, TypeDomaine::Complet());
    const TypeDomaine toutes = TypeDomaine::Complet();
    TCardinalDynArray vus;
    const auto noter = [&](TBaseXiZV& ABase, void*) {
        vus.append(ABase.XiRessource->GestionCourant()->NumeroArticleCourant());
        return false;
    };
    const auto noterCours = [&](TBaseXiZV& ABase, void*) {
        vus.append(ABase.XiCours->GestionCourant()->NumeroArticleCourant());
        return false;
    };
    const auto parcours = [&](auto AParcours) {
        vus.clear();
        AParcours();
        return vus;
    };
    b.XiCours->GestionCourant()->Acceder(FC1);
    EXPECT_EQ(parcours([&] { PourChaqueRessourceDuCoursCourant(b, noter, nullptr, toutes, false, false); }),
              (TCardinalDynArray{FProf, FSG}));
    EXPECT_EQ(parcours([&] { PourChaqueRessourceDuCoursCourant(b, noter, nullptr, toutes, false, true); }),
              (TCardinalDynArray{FProf, FSG, FSG}));
    EXPECT_TRUE(parcours([&] { PourChaqueRessourceDuCoursCourant(b, noter, nullptr, TypeDomaine(), false, false); })
                    .isEmpty());
    EXPECT_EQ(parcours([&] { PourChaqueRessourceDuCoursCourant(b, noter, nullptr, TypeDomaine(), true, false); }),
              (TCardinalDynArray{FProf, FSG}));
    EXPECT_EQ(parcours([&] {
                  PourChaqueRessourceDeGenreDuCoursCourant(b, TypeGenreRessource::Salle, nullptr, toutes, false, noter);
              }),
              (TCardinalDynArray{FSG}));
    b.XiRessource->GestionCourant()->Acceder(FSG);
    // The rooms in the order of the index on kind (S1, S2, then the group itself).
    EXPECT_EQ(parcours([&] {
                  PourChaqueCoursDeLaSalleCouranteEtDeSesSalles(b, nullptr, false, toutes, false, noterCours);
              }),
              (TCardinalDynArray{FC2, FC1}));
    b.XiRessource->GestionCourant()->Acceder(FS2);
    // A room in no group is no room of a missing current resource.
    const uint32_t s3 = FBase.AjouterRessource(G::Salle, QStringLiteral("S3"));
    FBase.Relier(FC2, s3, TypeDomaine::Complet());
    b.XiRessource->GestionCourant()->Acceder(0);
    EXPECT_TRUE(parcours([&] {
                    PourChaqueCoursDeLaSalleCouranteEtDeSesSalles(b, nullptr, false, toutes, false, noterCours);
                }).isEmpty());
    b.XiRessource->GestionCourant()->Acceder(FS2);
    EXPECT_EQ(parcours([&] {
                  PourChaqueRessourceDeGenreLieeALaRessourceCourante(b, TypeGenreRessource::Salle, nullptr, noter);
              }),
              (TCardinalDynArray{FSG}));
    EXPECT_TRUE(parcours([&] {
                    PourChaqueRessourceDeGenreLieeALaRessourceCourante(b, TypeGenreRessource::Classe, nullptr, noter);
                }).isEmpty());
    // Links between resources, by mode: one link hidden, the other not extracted.
    const TCardinalDynArray relations = b.XiRelationRessources->RelationsDeConteneur(TypeGenreRessource::Salle, FSG);
    ASSERT_EQ(relations.size(), 2);
    TypeRelationRessources r;
    ASSERT_TRUE(b.XiRelationRessources->Lire(relations[0], r));
    r.EstVisualisable = false;
    b.XiRelationRessources->Modifier(relations[0], &r);
    ASSERT_TRUE(b.XiRelationRessources->Lire(relations[1], r));
    r.EstExtrait = false;
    b.XiRelationRessources->Modifier(relations[1], &r);
    const auto noterRelation = [&](TBaseXiZV& ABase, void*) {
        vus.append(ABase.XiRelationRessources->GestionCourant()->NumeroArticleCourant());
        return false;
    };
    const auto relationsDeMode = [&](int32_t AMode, TypeGenreRessource AGenre, bool ATous) {
        return parcours([&] { PourChaqueRelationDeGenre(b, AMode, AGenre, ATous, nullptr, noterRelation); });
    };
    EXPECT_EQ(relationsDeMode(0, TypeGenreRessource::Salle, false), relations);
    EXPECT_EQ(relationsDeMode(1, TypeGenreRessource::Salle, false), TCardinalDynArray{relations[1]});
    EXPECT_TRUE(relationsDeMode(2, TypeGenreRessource::Salle, false).isEmpty());
    EXPECT_TRUE(relationsDeMode(3, TypeGenreRessource::Salle, true).isEmpty());
    EXPECT_TRUE(relationsDeMode(0, TypeGenreRessource::Classe, true).isEmpty());
    // Positioning on the first resource of a kind; none of that kind moves nothing.
    EXPECT_TRUE(PositionnerSurPremiereRessourceDeGenre(b, TypeGenreRessource::Salle));
    EXPECT_EQ(b.XiRessource->GestionCourant()->NumeroArticleCourant(), FS1);
    EXPECT_FALSE(PositionnerSurPremiereRessourceDeGenre(b, TypeGenreRessource::Groupe));
    EXPECT_EQ(b.XiRessource->GestionCourant()->NumeroArticleCourant(), FS1);
}

// Every walk stopped by its first callback answers true and leaves every current record where it
// was, the resource, the course and both relation tables.
TEST_F(RessourcesConcerneesEssai, UnArretRemetToutEnPlace) {
    FBase.Relier(FC1, FProf, TypeDomaine::Complet());
    const TypeDomaine toutes = TypeDomaine::Complet();
    const uint32_t relationCours = b.XiRelationCours->RelationsDeCours(FC2).first();
    const uint32_t relationRessources =
        b.XiRelationRessources->RelationsDeConteneur(TypeGenreRessource::Salle, FSG).last();
    int32_t appels = 0;
    const TypeRappelParcours arreter = [&](TBaseXiZV&, void*) {
        ++appels;
        return true;
    };
    struct Cas {
        const char* Nom;
        uint32_t Ressource;
        std::function<bool()> Parcours;
    };
    const Cas cas[] = {
        {"cours de la salle et de ses salles", FSG,
         [&] { return PourChaqueCoursDeLaSalleCouranteEtDeSesSalles(b, nullptr, false, toutes, false, arreter); }},
        {"ressources du cours", FSG,
         [&] { return PourChaqueRessourceDuCoursCourant(b, arreter, nullptr, toutes, false, false); }},
        {"ressources de genre du cours", FSG,
         [&] {
             return PourChaqueRessourceDeGenreDuCoursCourant(b, TypeGenreRessource::Salle, nullptr, toutes, false,
                                                             arreter);
         }},
        {"groupes de la salle", FS1,
         [&] {
             return PourChaqueRessourceDeGenreLieeALaRessourceCourante(b, TypeGenreRessource::Salle, nullptr, arreter);
         }},
        {"relations de genre", FSG,
         [&] { return PourChaqueRelationDeGenre(b, 0, TypeGenreRessource::Salle, false, nullptr, arreter); }},
    };
    for (const Cas& k : cas) {
        b.XiRessource->GestionCourant()->Acceder(k.Ressource);
        b.XiCours->GestionCourant()->Acceder(FC1);
        b.XiRelationCours->GestionCourant()->Acceder(relationCours);
        b.XiRelationRessources->GestionCourant()->Acceder(relationRessources);
        appels = 0;
        EXPECT_TRUE(k.Parcours()) << k.Nom;
        EXPECT_EQ(appels, 1) << k.Nom;
        EXPECT_EQ(b.XiRessource->GestionCourant()->NumeroArticleCourant(), k.Ressource) << k.Nom;
        EXPECT_EQ(b.XiCours->GestionCourant()->NumeroArticleCourant(), FC1) << k.Nom;
        EXPECT_EQ(b.XiRelationCours->GestionCourant()->NumeroArticleCourant(), relationCours) << k.Nom;
        EXPECT_EQ(b.XiRelationRessources->GestionCourant()->NumeroArticleCourant(), relationRessources) << k.Nom;
    }
}

} // namespace ressourcesconcernees_test
} // namespace zv
