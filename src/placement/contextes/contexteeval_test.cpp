// The contexts of an evaluation: places and grids, temporary placements, the evaluated resources
// of a course, its cousinages, switching to another course and the reuse of its allocators.

#include "placement/contextes/contexteeval.h"

#include "placement/testsupportplacement.h"

#include <gtest/gtest.h>

namespace zv {
namespace contexteeval_test {

using D = TypeDependanceCousinage;
using G = TypeGenreRessource;

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

struct Contextes : ::testing::Test {
    test::TBasePlacementEssai FBase;
    TBaseXiZV& b = FBase.Xi();
    // The base's grid: 6 days of 20 slots.
    const uint32_t FNombrePlaces = uint32_t(b.ParametresTemps->NombrePlacesParSemaine());

    // Declares ADependances on every evaluated resource, then builds the cousinages.
    static void Preparer(TContexteEvalCours& AContexte, const TypeDependancesCousinages& ADependances) {
        for (TRessourceEvalueeZV* r : AContexte.RessourcesEvalueesZV())
            r->AjouterDependancesCousinages(ADependances);
        AContexte.PreparerCousinages(false);
    }
    static TRessourceEvalueeZV* Ressource(const TContexteEvalCours& AContexte, uint32_t ANumero) {
        for (TRessourceEvalueeZV* r : AContexte.RessourcesEvalueesZV())
            if (r->FNumero == ANumero)
                return r;
        return nullptr;
    }
};

TEST_F(Contextes, PlacesEtGrilles) {
    ASSERT_EQ(FNombrePlaces, 120u);
    TContexteMasterZV master(b, TParametresUtilisateurCalculateur::PonderationsParDefaut(), Semaines(1, 52), 10, 6);
    EXPECT_TRUE(master.PlaceEnCoord(60).EstInvalide());
    EXPECT_EQ(master.CoordEnPlace(TypeCoordGrille::Invalide()), 60u);
    EXPECT_EQ(master.PlaceEnCoord(23), (TypeCoordGrille{2, 3}));
    EXPECT_EQ(master.CoordEnPlace({2, 3}), 23u);

    // A 3-slot course never starts after slot 7 of a 10-slot day.
    const TypeGrille eval = master.GrilleDEvaluation(3);
    EXPECT_EQ(eval.FCoordFin, (TypeCoordGrille{5, 7}));
    master.SetGrillePlaceUnique(master.CoordEnPlace({1, 8}));
    EXPECT_TRUE(master.GrilleDEvaluation(3).EstVide());
    EXPECT_FALSE(master.GrilleDEvaluation(2).EstVide());
}

TEST_F(Contextes, PlacementsTemporaires) {
    const uint32_t cours = FBase.Cours(25, Semaines(1, 20), {FBase.Prof});
    const uint32_t attente = FBase.Cours(-1, Semaines(1, 20), {FBase.Prof});
    auto master = TContexteMasterZV::DeBase(b, Semaines(1, 52));
    master->Deposer({cours}, Semaines(1, 4));
    TypeDomaine nonPlace;
    EXPECT_EQ(master->GetPlacements(cours, Semaines(1, 10), nonPlace),
              (TypeNumerosEtDomaines{{25, Semaines(5, 10), 0}}));
    EXPECT_EQ(nonPlace, Semaines(1, 4));
    EXPECT_TRUE(master->GetPlacements(attente, Semaines(5, 30), nonPlace).empty());
    EXPECT_EQ(nonPlace, Semaines(5, 20));
    // Nothing lifted: the whole course, nothing not placed.
    master->ResetPlacementsTmp();
    EXPECT_EQ(master->GetPlacements(cours, Semaines(1, 10), nonPlace), (TypeNumerosEtDomaines{{25, Semaines(1, 10), 0}}));
    EXPECT_TRUE(nonPlace.EstVide());
    master->Deposer({}, Semaines(1, 4));
    master->Deposer({cours}, TypeDomaine());
    EXPECT_EQ(master->GetPlacements(cours, Semaines(1, 10), nonPlace).size(), 1u);
}

TEST_F(Contextes, RessourcesEvaluees) {
    // Only a group: nothing to evaluate.
    const uint32_t groupe = FBase.AjouterRessource(G::Groupe, QStringLiteral("Tous"));
    EXPECT_TRUE(FBase.Contexte(FBase.Cours(-1, Semaines(1, 10), {groupe}), Semaines(1, 52))->RessourcesEvaluees().empty());

    // A room of a room group: the room, then the group over the room's weeks, all echo weeks.
    const auto contexte = FBase.Contexte(FBase.Cours(-1, Semaines(3, 8), {FBase.Salle}), Semaines(1, 52));
    ASSERT_EQ(contexte->RessourcesEvalueesZV().size(), 2u);
    const TRessourceEvalueeZV* salle = contexte->RessourcesEvalueesZV()[0];
    const TRessourceEvalueeZV* groupeSalles = contexte->RessourcesEvalueesZV()[1];
    EXPECT_EQ(salle->FNumero, FBase.Salle);
    EXPECT_EQ(groupeSalles->FNumero, FBase.GroupeSalles);
    EXPECT_EQ(groupeSalles->FDomainePresence, Semaines(3, 8));
    EXPECT_EQ(groupeSalles->FDomainePresenceParEcho, Semaines(3, 8));
    EXPECT_EQ(groupeSalles->GetCategorie(), 1);
    EXPECT_EQ(groupeSalles->SallesReportGroupe(), (std::vector<TRessourceEvalueeZV*>{
                                                      const_cast<TRessourceEvalueeZV*>(groupeSalles),
                                                      const_cast<TRessourceEvalueeZV*>(salle)}));

    // Booking the group itself: evaluated on the group only, no echo.
    const auto surGroupe = FBase.Contexte(FBase.Cours(-1, Semaines(3, 8), {FBase.GroupeSalles}), Semaines(1, 52));
    ASSERT_EQ(surGroupe->RessourcesEvalueesZV().size(), 1u);
    EXPECT_TRUE(surGroupe->RessourcesEvalueesZV()[0]->FDomainePresenceParEcho.EstVide());

    EXPECT_THROW(FBase.Contexte(9999, Semaines(1, 52)), Exception);
}

TEST_F(Contextes, CouverturesEtDeclarations) {
    const auto contexte = FBase.Contexte(FBase.Cours(-1, Semaines(1, 10), {FBase.T1, FBase.Prof}), Semaines(1, 52));
    TRessourceEvalueeZV* td = Ressource(*contexte, FBase.T1);
    TRessourceEvalueeZV* prof = Ressource(*contexte, FBase.Prof);
    ASSERT_TRUE(td && prof);
    EXPECT_TRUE(td->CouvertePar(contexte->GetRessourceZV(FBase.Promotion)));
    EXPECT_TRUE(td->CouvertePar(contexte->GetRessourceZV(FBase.T1)));
    EXPECT_FALSE(td->CouvertePar(contexte->GetRessourceZV(FBase.T2)));
    EXPECT_FALSE(prof->CouvertePar(contexte->GetRessourceZV(FBase.Promotion)));
    EXPECT_FALSE(td->CouvertePar(nullptr));

    // Not asked for, or held on no day: refused.
    TCousinage vide;
    vide.DomaineCousinageTousJours = Semaines(1, 2);
    EXPECT_FALSE(prof->DeclarerCousinage(&vide, D::cFixe));
    prof->AjouterDependancesCousinages({D::cFixe, D::cHorsDomaine});
    EXPECT_FALSE(prof->DeclarerCousinage(&vide, D::cFixe));
    EXPECT_TRUE(prof->DeclarerCousinage(&vide, D::cHorsDomaine));
    vide.DomaineCousinageParJour.assign(6, TypeDomaine());
    EXPECT_TRUE(prof->DeclarerCousinage(&vide, D::cFixe));
    EXPECT_TRUE(prof->DejaAvecCousinages());
    prof->ClearCousinages();
    EXPECT_FALSE(prof->DejaAvecCousinages());
}

TEST_F(Contextes, CousinagesDUnCours) {
    const uint32_t place = FBase.Cours(25, Semaines(1, 10), {FBase.Prof});
    const uint32_t enAttente = FBase.Cours(-1, Semaines(1, 10), {FBase.Prof});
    const uint32_t ailleurs = FBase.Cours(3, Semaines(30, 40), {FBase.Prof});
    const uint32_t evalue = FBase.Cours(42, Semaines(1, 10), {FBase.Prof});

    // Only the kinds asked for are built.
    auto contexte = FBase.Contexte(evalue, Semaines(1, 10));
    Preparer(*contexte, {D::cFixe});
    TRessourceEvalueeZV* prof = Ressource(*contexte, FBase.Prof);
    ASSERT_EQ(prof->GetCousinages(D::cFixe).size(), 1u);
    const auto* fixe = static_cast<const TCousinageZV*>(prof->GetCousinages(D::cFixe)[0]);
    EXPECT_EQ(fixe->FNumeroCousin, place);
    EXPECT_EQ(fixe->CoordCousin, (TypeCoordGrille{1, 5}));
    EXPECT_EQ(fixe->DomaineCousinageMemeJour, Semaines(1, 10));
    EXPECT_FALSE(fixe->AvecDomainesParJour());
    EXPECT_EQ(fixe->DureeCousin, 2);
    EXPECT_TRUE(prof->GetCousinages(D::cNonPlace).empty());

    // A cousin lifted over weeks 1-4: fixed in its other weeks, not placed over 1-4.
    auto master = TContexteMasterZV::DeBase(b, Semaines(1, 10));
    master->Deposer({place}, Semaines(1, 4));
    TContexteEvalCours leve(std::move(master), {}, 2, evalue);
    Preparer(leve, {D::cFixe, D::cNonPlace, D::cSynchroneSelf, D::cHorsDomaine});
    const TRessourceEvalueeZV* p = Ressource(leve, FBase.Prof);
    ASSERT_EQ(p->GetCousinages(D::cFixe).size(), 1u);
    EXPECT_EQ(p->GetCousinages(D::cFixe)[0]->DomaineCousinageTousJours, Semaines(5, 10));
    ASSERT_EQ(p->GetCousinages(D::cNonPlace).size(), 2u);
    EXPECT_EQ(p->GetCousinages(D::cNonPlace)[0]->FNumeroCousin, place);
    EXPECT_EQ(p->GetCousinages(D::cNonPlace)[0]->DomaineCousinageTousJours, Semaines(1, 4));
    EXPECT_EQ(static_cast<const TCousinageZV*>(p->GetCousinages(D::cNonPlace)[0])->FContenuCours.Etat, TypeEtatCours::APoser);
    EXPECT_EQ(p->GetCousinages(D::cNonPlace)[1]->FNumeroCousin, enAttente);
    // The course itself moves with the evaluation; the course out of the evaluated weeks is placed outside.
    ASSERT_EQ(p->GetCousinages(D::cSynchroneSelf).size(), 1u);
    EXPECT_EQ(p->GetCousinages(D::cSynchroneSelf)[0]->FNumeroCousin, 0u);
    ASSERT_EQ(p->GetCousinages(D::cHorsDomaine).size(), 1u);
    EXPECT_EQ(p->GetCousinages(D::cHorsDomaine)[0]->FNumeroCousin, ailleurs);
    EXPECT_EQ(p->GetCousinages(D::cHorsDomaine)[0]->DomaineCousinageTousJours, Semaines(30, 40));
    EXPECT_TRUE(p->GetCousinages(D::cFixe)[0]->DomaineCousinageTousJours.EstDisjoint(Semaines(30, 40)));
}

TEST_F(Contextes, RebrancherTransfereLesCousinagesJumeaux) {
    FBase.Cours(25, Semaines(1, 10), {FBase.Prof});
    const uint32_t premier = FBase.Cours(-1, Semaines(1, 10), {FBase.Prof, FBase.T1});
    const uint32_t second = FBase.Cours(-1, Semaines(1, 10), {FBase.Prof, FBase.T2});
    auto contexte = FBase.Contexte(premier, Semaines(1, 10));
    Preparer(*contexte, {D::cFixe});
    const TCousinage* cousinage = Ressource(*contexte, FBase.Prof)->GetCousinages(D::cFixe).at(0);

    contexte->Rebrancher(second, nullptr);
    EXPECT_EQ(contexte->CoursEvalue(), second);
    TRessourceEvalueeZV* prof = Ressource(*contexte, FBase.Prof);
    ASSERT_EQ(prof->GetCousinages(D::cFixe).size(), 1u);
    EXPECT_EQ(prof->GetCousinages(D::cFixe)[0], cousinage);
    EXPECT_EQ(cousinage->RessourceEvaluee, prof);
    EXPECT_FALSE(Ressource(*contexte, FBase.T2)->DejaAvecCousinages());
    // A filter that keeps nothing transfers nothing.
    contexte->Rebrancher(premier, [](const TRessourceEvaluee*) { return false; });
    EXPECT_FALSE(Ressource(*contexte, FBase.Prof)->DejaAvecCousinages());
    // The base context cannot switch.
    struct TContexteNu : TContexteEval {
        using TContexteEval::TContexteEval;
        std::vector<TRessourceEvaluee*> RessourcesEvaluees() const override { return {}; }
    } nu(TContexteMasterZV::DeBase(b, Semaines(1, 10)), 2, 1);
    EXPECT_THROW(nu.Rebrancher(2, nullptr), Exception);
}

// What the engine sees of a course of the TD group TD1 with the teacher and a room of a group,
// written by hand from the fixture.
TEST_F(Contextes, DumpDUnCours) {
    const uint32_t promo = FBase.Cours(0, Semaines(1, 10), {FBase.Promotion});                     // 1
    const uint32_t td2 = FBase.Cours(4, Semaines(1, 10), {FBase.T2});                              // 2
    const uint32_t anglais = FBase.Cours(-1, Semaines(1, 10), {FBase.L1});                         // 3
    const uint32_t prof = FBase.Cours(21, Semaines(5, 20), {FBase.Prof, FBase.Salle});             // 4
    const uint32_t evalue = FBase.Cours(44, Semaines(1, 10), {FBase.T1, FBase.Prof, FBase.Salle}); // 5
    ASSERT_EQ((std::vector<uint32_t>{promo, td2, anglais, prof, evalue}), (std::vector<uint32_t>{1, 2, 3, 4, 5}));
    auto contexte = FBase.Contexte(evalue, Semaines(1, 10), Semaines(1, 10));
    Preparer(*contexte, {D::cFixe, D::cSynchroneSelf, D::cNonPlace});
    EXPECT_EQ(test::DumpContexte(*contexte).toStdString(),
              "cours 5 durée 2 semaines 1-10\n"
              // TD1: itself, the promotion's course (linked on every day), English not placed;
              // TD2's course is no cousin.
              "ressource 2 présence 1-10 écho - relations 6\n"
              "  cFixe: 0@2:4 1-10/j 1-10, 1@0:0 1-10/j 1-10\n"
              "  cSynchroneSelf: 0@2:4 1-10\n"
              "  cNonPlace: 3@-1:-1 1-10\n"
              // The teacher and the room share course 4 from week 5.
              "ressource 6 présence 1-10 écho - relations 7\n"
              "  cFixe: 4@1:1 5-10, 0@2:4 1-10\n"
              "  cSynchroneSelf: 0@2:4 1-10\n"
              "ressource 8 présence 1-10 écho - relations 8\n"
              "  cFixe: 4@1:1 5-10, 0@2:4 1-10\n"
              "  cSynchroneSelf: 0@2:4 1-10\n"
              // The room group through its room only: no course of its own.
              "ressource 7 présence 1-10 écho 1-10 relations 8\n");
}

TEST_F(Contextes, LesAllocateursSontReutilises) {
    FBase.Cours(25, Semaines(1, 10), {FBase.Prof, FBase.Salle});
    FBase.Cours(-1, Semaines(1, 10), {FBase.Prof});
    const uint32_t a = FBase.Cours(-1, Semaines(1, 10), {FBase.Prof, FBase.T1, FBase.Salle});
    const uint32_t c = FBase.Cours(-1, Semaines(1, 10), {FBase.Prof, FBase.T2});
    auto contexte = FBase.Contexte(a, Semaines(1, 10));
    Preparer(*contexte, {D::cFixe, D::cNonPlace, D::cSynchroneSelf});
    const int32_t blocs = contexte->NbBlocsAlloues();
    for (int i = 0; i < 10000; ++i) {
        contexte->Rebrancher(i % 2 ? a : c, [](const TRessourceEvaluee* R) {
            return static_cast<const TRessourceEvalueeZV*>(R)->FContenu.Genre != G::Salle;
        });
        Preparer(*contexte, {D::cFixe, D::cNonPlace, D::cSynchroneSelf});
    }
    EXPECT_EQ(contexte->NbBlocsAlloues(), blocs);
}

} // namespace contexteeval_test
} // namespace zv
