// Place selections and the wishes and unavailability grids of courses, resources and groups.

#include "queries/testsupportrequetes.h"

#include "foundation/errors/exception.h"
#include "model/courses/relationscours.h"
#include "model/links/disponibilites.h"
#include "model/links/liensressources.h"
#include "model/parameters/parametrestemps.h"
#include "queries/courses/selectionplace.h"

#include <gtest/gtest.h>

namespace zv {
namespace selectionplace_test {

using GD = TypeGenreDisponibilite;
using C = TypeCouleurSelectionPlace;
using Gx = TypeGenreRessourceEx;

TypeDomaine Semaines(int APremiere, int ADerniere) {
    TypeDomaine domaine;
    domaine.AjouterIntervalle(APremiere, ADerniere);
    return domaine;
}

TypeRessourceExDomaine Element(Gx AGenre, uint32_t ANumero, const TypeDomaine& ADomaine) {
    TypeRessourceExDomaine element;
    element.Init({AGenre, ANumero}, ADomaine);
    return element;
}

// The default grid of a new base: 6 working days of 20 places.
struct SelectionPlaceEssai : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();
    const TParametresTemps* FTemps = b.ParametresTemps;

    uint32_t IndispoCours(uint32_t ACours, GD AGenre, int32_t ADebut, int32_t AFin) {
        TypeDisponibiliteCours d;
        b.XiDisponibiliteCours->InitialiserArticle(d);
        d.Genre = AGenre;
        d.NumeroCours = ACours;
        d.PlaceDebut = ADebut;
        d.PlaceFin = AFin;
        d.DomaineDisponibilite = {5};
        return b.XiDisponibiliteCours->Ajouter(d);
    }
    uint32_t IndispoRessource(uint32_t ARessource, GD AGenre, int32_t ADebut, int32_t AFin, const TypeDomaine& AWeeks) {
        TypeDisponibiliteRessource d;
        d.Genre = AGenre;
        d.NumeroRessource = ARessource;
        d.PlaceDebut = ADebut;
        d.PlaceFin = AFin;
        d.DomaineDisponibilite = AWeeks;
        return b.XiDisponibiliteRessource->Ajouter(d);
    }
    std::unique_ptr<TVoeuxEtIndispoCours> GrilleCours(const QList<uint32_t>& ACours) {
        auto grille = std::make_unique<TVoeuxEtIndispoCours>(FTemps, b.RequetesCours, b.XiDisponibiliteCours);
        grille->RemplirVoeuxIndispoCours(ACours, {1});
        return grille;
    }
    std::unique_ptr<TVoeuxEtIndispoRessource> GrilleRessources(const QList<TypeRessourceExDomaine>& AElements,
                                                               const TypeDomaine& AAffichage = TypeDomaine::Complet()) {
        auto grille = std::make_unique<TVoeuxEtIndispoRessource>(FTemps, b.RequetesRessources, b.XiDisponibiliteRessource);
        grille->RemplirVoeuxIndispoRessources(AElements, AAffichage);
        return grille;
    }
};

// A course's records hold on every week; combined courses stay solid only where all are.
TEST_F(SelectionPlaceEssai, GrilleDeCours) {
    const uint32_t c1 = FBase.AjouterCours([](TypeCours&) {});
    const uint32_t c2 = FBase.AjouterCours([](TypeCours&) {});
    IndispoCours(c1, GD::GRDisponibilite, 3, 5);
    IndispoCours(c1, GD::GRDisponibilite, 7, 7);
    IndispoCours(c2, GD::GRVoeu, 8, 8);
    IndispoCours(c2, GD::GRDisponibilite, 118, 200); // cut at the end of the week

    const uint32_t c3 = FBase.AjouterCours([](TypeCours&) {});
    IndispoCours(c3, GD::GRDisponibilite, 3, 5);
    const auto un = GrilleCours({c3});
    EXPECT_EQ(un->GetPlaceCouleur1(), (QList<int32_t>{3, 4, 5}));
    for (int32_t place : {3, 4, 5})
        EXPECT_EQ(un->GetCouleurIndispo(place), 0);

    const auto seul = GrilleCours({c1});
    EXPECT_EQ(seul->GetPlaceCouleur1(), (QList<int32_t>{3, 4, 5, 7}));
    EXPECT_EQ(seul->GetCouleurIndispo(4), 0);
    EXPECT_EQ(seul->GetCouleurIndispo(6), -1);
    EXPECT_EQ(seul->Domaine(), TypeDomaine::Complet());

    const auto deux = GrilleCours({c1, c2});
    EXPECT_EQ(deux->GetCouleurIndispo(7), 1);
    EXPECT_EQ(deux->GetCouleurIndispo(8), 3);
    EXPECT_EQ(deux->GetCouleurIndispo(119), 1);
    EXPECT_TRUE(deux->GetPlaceCouleur1().isEmpty());
    // Outside the week: nothing, whatever the form.
    for (int32_t place : {-1, 120, 500})
        EXPECT_EQ(deux->GetCouleurIndispo(place), -1) << place;
    // By day: Tuesday's place 3 is place 23.
    EXPECT_EQ(GrilleCours({c2})->GetCouleurIndispo(TypeJourZV::ZV_Samedi, 19), 0);
    EXPECT_EQ(seul->GetCouleurIndispo(TypeJourZV::ZV_Lundi, 3), 0);
    EXPECT_EQ(seul->GetCouleurIndispo(TypeJourZV::ZV_Mardi, 3), -1);

    // A child reads its parent's records.
    TypeCours fils = *b.XiCours->Donnees(c1);
    fils.ParenteCours = TypeParenteCours::CoursFils;
    const uint32_t f = b.XiCours->Ajouter(fils);
    TypeRelationParenteCours relation;
    relation.NumeroCoursPere = c1;
    relation.NumeroCoursFils = f;
    b.XiRelationParenteCours->Ajouter(relation);
    EXPECT_TRUE(GrilleCours({f})->IdentiqueA(*seul));
}

// A resource's records are solid only where the listed weeks lie within one record; a group's
// components count together.
TEST_F(SelectionPlaceEssai, GrilleDeRessources) {
    using G = TypeGenreRessource;
    const uint32_t prof = FBase.AjouterRessource(G::Professeur, QStringLiteral("P"));
    const uint32_t salle = FBase.AjouterRessource(G::Salle, QStringLiteral("S"));
    const uint32_t c1 = FBase.AjouterRessource(G::Classe, QStringLiteral("C1"));
    const uint32_t c2 = FBase.AjouterRessource(G::Classe, QStringLiteral("C2"));
    const uint32_t groupe = FBase.AjouterRessource(G::Groupe, QStringLiteral("G"));
    for (uint32_t composante : {c1, c2}) {
        TypeRelationRessources r;
        b.XiRelationRessources->InitialiserArticle(r);
        r.GenreRessource1 = G::Groupe;
        r.NumeroRessource1 = groupe;
        r.GenreRessource2 = G::Classe;
        r.NumeroRessource2 = composante;
        b.XiRelationRessources->Ajouter(r);
    }
    IndispoRessource(prof, GD::GRDisponibilite, 2, 2, Semaines(1, 10));
    IndispoRessource(salle, GD::GRDisponibilite, 4, 4, Semaines(1, 20));
    IndispoRessource(salle, GD::GRDisponibilite, 4, 4, Semaines(21, 52));
    IndispoRessource(salle, GD::GRVoeu, 6, 6, Semaines(1, 52));
    IndispoRessource(c1, GD::GRDisponibilite, 4, 4, Semaines(1, 20));
    IndispoRessource(c2, GD::GRDisponibilite, 4, 4, Semaines(21, 52));
    IndispoRessource(c1, GD::GRVoeu, 9, 9, Semaines(1, 30));

    EXPECT_EQ(GrilleRessources({Element(Gx::ProfesseurEx, prof, Semaines(1, 52))})->GetCouleurIndispo(2), 1);
    EXPECT_EQ(GrilleRessources({Element(Gx::ProfesseurEx, prof, Semaines(1, 10))})->GetCouleurIndispo(2), 0);
    EXPECT_EQ(GrilleRessources({Element(Gx::ProfesseurEx, prof, Semaines(11, 52))})->GetCouleurIndispo(2), -1);

    const auto deSalle = GrilleRessources({Element(Gx::SalleEx, salle, Semaines(1, 52))});
    EXPECT_EQ(deSalle->GetCouleurIndispo(4), 1);
    EXPECT_EQ(deSalle->GetCouleurIndispo(6), 2);
    const auto deGroupe =
        GrilleRessources({Element(Gx::GroupeEx, groupe, Semaines(1, 52))}, Semaines(1, 40));
    EXPECT_EQ(deGroupe->GetCouleurIndispo(4), 0);
    EXPECT_EQ(deGroupe->GetCouleurIndispo(9), 3);
    EXPECT_EQ(deGroupe->Domaine(), Semaines(1, 40));

    // A student ends the list, and so does a number 0.
    for (Gx fin : {Gx::EleveEx, Gx::MatiereEx}) {
        const auto liste = GrilleRessources({Element(Gx::ProfesseurEx, prof, Semaines(1, 10)),
                                                                 Element(fin, 1, Semaines(1, 10)),
                                                                 Element(Gx::SalleEx, salle, Semaines(1, 10))});
        EXPECT_EQ(liste->GetCouleurIndispo(2), 0);
        EXPECT_EQ(liste->GetCouleurIndispo(4), -1);
    }
    EXPECT_EQ(GrilleRessources({Element(Gx::SalleEx, 0, Semaines(1, 10)), Element(Gx::SalleEx, salle, Semaines(1, 10))})
                  ->GetCouleurIndispo(4),
              -1);
}

// Setting colours: in a plain selection the two exclude each other; in a wishes grid an
// unavailability over the whole domain wins.
TEST_F(SelectionPlaceEssai, PoserLesCouleurs) {
    TSelectionPlaceMemoire selection(FTemps);
    selection.SetCouleur(1, TypeDomaine::Complet(), C::csp_Couleur1, true);
    selection.SetCouleur(1, TypeDomaine::Complet(), C::csp_Couleur2, true);
    EXPECT_EQ(selection.GetCacheCouleur(1), (TypeCacheCouleur{false, false, true, true}));
    selection.SetCouleur(1, {3}, C::csp_Couleur1, true);
    EXPECT_EQ(selection.GetCacheCouleur(1), (TypeCacheCouleur{true, false, false, true}));
    selection.SetCouleur(1, TypeDomaine::Complet(), C::csp_Couleur2, false);
    EXPECT_EQ(selection.GetCacheCouleur(1), (TypeCacheCouleur{true, false, false, false}));

    TVoeuxEtIndispo voeux(FTemps);
    voeux.SetPlaceCouleur1({2, 5});
    voeux.SetCouleur(2, TypeDomaine::Complet(), C::csp_Couleur2, true); // unavailable: no wish
    EXPECT_EQ(voeux.GetCouleurIndispo(2), 0);
    EXPECT_EQ(voeux.GetCacheCouleur(2), (TypeCacheCouleur{true, true, false, false}));
    voeux.SetPlaceCouleur2({7});
    voeux.SetCouleur(7, TypeDomaine::Complet(), C::csp_Couleur1, true); // the wish goes
    EXPECT_EQ(voeux.GetCacheCouleur(7), (TypeCacheCouleur{true, true, false, false}));
    voeux.SetCouleur(8, {4}, C::csp_Couleur2, true);
    EXPECT_EQ(voeux.GetCouleurIndispo(8), 3);
    EXPECT_EQ(voeux.GetPlaceCouleur1(), (QList<int32_t>{2, 5, 7}));
    voeux.SetPlaceCouleur1({5});
    EXPECT_EQ(voeux.GetPlaceCouleur1(), (QList<int32_t>{5}));
    voeux.EffacerCouleur2();
    EXPECT_EQ(voeux.GetCouleurIndispo(8), -1);
}

// Combining two cells, colour by colour.
TEST(CacheCouleur, Addition) {
    struct TCas {
        TypeCacheCouleur A, B, Somme;
    };
    const TCas cas[] = {
        {{true, true, false, false}, {true, true, false, false}, {true, true, false, false}},
        {{true, true, false, false}, {}, {true, false, false, false}},
        {{}, {true, true, false, false}, {true, false, false, false}},
        {{true, false, false, false}, {false, false, true, true}, {true, false, true, false}},
        {{false, false, true, false}, {false, false, false, false}, {false, false, true, false}},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(c.A + c.B, c.Somme);
}

// Equal cells over different domains differ; copies and clones carry cells and domain; a grid
// of another class cannot be assigned.
TEST_F(SelectionPlaceEssai, CopiesEtComparaison) {
    TVoeuxEtIndispoCours cours(FTemps, b.RequetesCours, b.XiDisponibiliteCours);
    cours.SetPlaceCouleur1({3});
    TVoeuxEtIndispoCours autre(FTemps, b.RequetesCours, b.XiDisponibiliteCours);
    autre.SetPlaceCouleur1({3});
    EXPECT_TRUE(cours.IdentiqueA(autre));
    autre.SetDomaine({1, 2});
    EXPECT_FALSE(cours.IdentiqueA(autre));
    autre.Assign(cours);
    EXPECT_TRUE(autre.IdentiqueA(cours));

    const std::unique_ptr<TSelectionPlace> clone = cours.Cloner();
    EXPECT_NE(dynamic_cast<TVoeuxEtIndispo*>(clone.get()), nullptr);
    EXPECT_TRUE(clone->IdentiqueA(cours));
    cours.EffacerCouleur1();
    EXPECT_FALSE(clone->IdentiqueA(cours));

    TVoeuxEtIndispoRessource ressources(FTemps, b.RequetesRessources, b.XiDisponibiliteRessource);
    EXPECT_THROW(ressources.Assign(cours), EInvalidCast);
    EXPECT_THROW(cours.Assign(*clone), EInvalidCast);
    TSelectionPlace brute(FTemps);
    EXPECT_TRUE(brute.Domaine().EstVide());
    brute.Assign(*clone);
    EXPECT_TRUE(brute.IdentiqueA(*clone));
}

} // namespace selectionplace_test
} // namespace zv
