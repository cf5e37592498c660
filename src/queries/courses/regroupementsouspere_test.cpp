// Whether selected courses can be grouped under one parent, and the text of a refusal.

#include "queries/testsupportrequetes.h"

#include "model/courses/protectionscours.h"
#include "model/courses/relationscours.h"
#include "model/orals/oraux.h"
#include "model/subjects/matieres.h"
#include "model/users/copiesutilisateurs.h"
#include "queries/courses/echecfusioncours.h"

#include <gtest/gtest.h>

#include <functional>

namespace zv {
namespace regroupementsouspere_test {

using namespace echec_fusion_cours;
using P = TypeParenteCours;

struct RegroupementEssai : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();

    // A placed simple course on the weeks given.
    template <class Changer>
    uint32_t Cours(TypeDomaine ASemaines, const Changer& AChanger) {
        return FBase.AjouterCours([&](TypeCours& C) {
            C.ParenteCours = P::CoursSimple;
            C.Etat = TypeEtatCours::Pose;
            C.Place = 2;
            C.DomaineCours = ASemaines;
            C.NombreSemaines = ASemaines.NombreSemaines();
            AChanger(C);
        });
    }
    uint32_t Cours(TypeDomaine ASemaines) {
        return Cours(ASemaines, [](TypeCours&) {});
    }
    // A parent on the weeks given, with a child for each group of weeks.
    uint32_t Famille(TypeDomaine APere, std::initializer_list<TypeDomaine> AFils, TCardinalDynArray& AEnfants) {
        const uint32_t pere = Cours(APere, [](TypeCours& C) { C.ParenteCours = P::CoursPere; });
        for (const TypeDomaine& semaines : AFils) {
            const uint32_t fils = Cours(semaines, [](TypeCours& C) { C.ParenteCours = P::CoursFils; });
            TypeRelationParenteCours relation;
            relation.NumeroCoursPere = pere;
            relation.NumeroCoursFils = fils;
            b.XiRelationParenteCours->Ajouter(relation);
            AEnfants.append(fils);
        }
        return pere;
    }
    // The failure word and the parent of a selection.
    std::pair<uint16_t, uint32_t> Controler(const TCardinalDynArray& ACours) {
        TypeEnsembleCardinal selection;
        selection.Add(ACours);
        uint16_t echec = 0xFFFF;
        const uint32_t pere = b.RequetesCoursProtectionDemande->ControlerRegroupementSousPere(selection, echec);
        return {echec, pere};
    }
};

TEST_F(RegroupementEssai, SelectionTropPetite) {
    TCardinalDynArray enfants;
    const uint32_t pere = Famille({1, 2}, {{1}}, enfants);
    for (const TCardinalDynArray& selection : {TCardinalDynArray{Cours({5})}, TCardinalDynArray{pere}}) {
        const auto [echec, resultat] = Controler(selection);
        EXPECT_EQ(echec, SelectionInvalide);
        EXPECT_EQ(resultat, 0u);
        EXPECT_TRUE(TexteEchecFusionCours(echec).isEmpty());
    }
}

TEST_F(RegroupementEssai, Familles) {
    // Two alike simple courses on disjoint weeks: possible, no parent yet.
    EXPECT_EQ(Controler({Cours({1}), Cours({2})}), std::make_pair(Possible, 0u));

    TCardinalDynArray enfantsA, enfantsB;
    const uint32_t pereA = Famille({10, 11}, {{10}, {11}}, enfantsA);
    Famille({20, 21}, {{20}, {21}}, enfantsB);
    // Selected through their parent, two children of one parent are grouped already.
    const auto [memePere, pere] = Controler({pereA});
    EXPECT_TRUE(memePere & MemePere);
    EXPECT_FALSE(memePere & PeresDifferents);
    EXPECT_EQ(pere, pereA);
    EXPECT_EQ(TexteEchecFusionCours(memePere),
              QStringLiteral("Les cours sélectionnés sont déjà regroupés sous le même père."));
    const uint16_t deuxPeres = Controler({enfantsA.first(), enfantsB.first()}).first;
    EXPECT_EQ(deuxPeres & (MemePere | PeresDifferents), MemePere | PeresDifferents);
    EXPECT_EQ(TexteEchecFusionCours(deuxPeres),
              QStringLiteral("Les cours sélectionnés sont déjà sous des pères différents."));
    EXPECT_EQ(TexteEchecFusionCours(MemePere | PeresDifferents | ProprietesPlacement | PeriodesNonDisjointes),
              TexteEchecFusionCours(PeresDifferents));

    // A child and two simple courses alike, on disjoint weeks: the child's parent is taken.
    const uint32_t s1 = Cours({30}), s2 = Cours({31});
    TCardinalDynArray enfantsC;
    const uint32_t pereC = Famille({32, 33}, {{32}}, enfantsC);
    EXPECT_EQ(Controler({s1, s2, enfantsC.first()}), std::make_pair(Possible, pereC));
}

// Each compared point sets its bit; a local course is left out of the comparison.
TEST_F(RegroupementEssai, PointsCompares) {
    TypeRegroupementCours etiquette;
    etiquette.Nom = QStringLiteral("TP");
    const uint32_t regroupement = b.XiRegroupementCours->Ajouter(etiquette);
    const uint32_t copie = b.XiCopieUtilisateur->Ajouter({0, 3, QStringLiteral("Durand"), QString(), 0});
    ASSERT_NE(copie, 0u);
    struct TCas {
        const char* Nom;
        std::function<void(TypeCours&)> Changer;
        uint16_t Attendu;
    };
    const TCas cas[] = {
        {"mobile", [](TypeCours& C) { C.CoursMobile = true; }, ProprietesPlacement},
        {"étiquette", [&](TypeCours& C) { C.NumeroRegroupement = regroupement; }, Etiquette},
        {"propriétaire", [&](TypeCours& C) { C.Proprietaire = copie; }, Proprietaire},
        {"protection", [](TypeCours& C) { C.Protection = TypeProtectionAcces::AccesProtege; }, Protection},
        {"export", [](TypeCours& C) { C.StatusExportationTirosco = TypeStatusExportationTirosco::STQ_NonExporte; },
         StatutExport},
        {"semaines communes", [](TypeCours& C) { C.DomaineCours = {1}; }, PeriodesNonDisjointes},
        {"local", [](TypeCours& C) { C.Persistance = TypePersistance::epLocale; C.CoursMobile = true; },
         SelectionInvalide},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t reference = Cours({1});
        const uint32_t autre = Cours({2}, c.Changer);
        EXPECT_EQ(Controler({reference, autre}).first, c.Attendu);
    }
    // A protected course admitting a user the other does not.
    const uint32_t protege = Cours({40}), libre = Cours({41});
    TypeProtectionCours protection;
    protection.NumeroCours = libre;
    protection.Administre = {TypeGenreAdministre::User, copie};
    ASSERT_NE(b.XiProtectionCours->Ajouter(protection), 0u);
    EXPECT_EQ(Controler({protege, libre}).first, Protection);
    // Oral exams, and a different wishes grid.
    const uint32_t oral = Cours({50}), sansOral = Cours({51});
    TypeOral examen;
    examen.NumeroCours = oral;
    ASSERT_NE(b.XiOral->Ajouter(examen), 0u);
    EXPECT_EQ(Controler({sansOral, oral}).first, CoursAvecOral);
    const uint32_t voeu = Cours({60}), sansVoeu = Cours({61});
    TypeDisponibiliteCours disponibilite;
    b.XiDisponibiliteCours->InitialiserArticle(disponibilite);
    disponibilite.NumeroCours = voeu;
    disponibilite.Genre = TypeGenreDisponibilite::GRVoeu;
    disponibilite.PlaceDebut = disponibilite.PlaceFin = 3;
    ASSERT_NE(b.XiDisponibiliteCours->Ajouter(disponibilite), 0u);
    EXPECT_EQ(Controler({sansVoeu, voeu}).first, VoeuxIndispos);
}

// Superposable courses may share weeks; mobile ones may not ask for more lessons than their
// potential weeks hold.
TEST_F(RegroupementEssai, SemainesEtSeances) {
    const auto superposable = [](TypeCours& C) { C.Fractionnement = TypeGenreFractionnement::Superposable; };
    EXPECT_EQ(Controler({Cours({1, 2}, superposable), Cours({2, 3}, superposable)}).first, Possible);

    TypeDomaine potentiel;
    potentiel.AjouterIntervalle(1, 25);
    const auto mobile = [&](TypeCours& C) {
        C.Etat = TypeEtatCours::APoser;
        C.DomaineCours = {};
        C.CoursMobile = true;
        C.DomainePotentiel = potentiel;
        C.NombreSemaines = 10;
    };
    const uint32_t m1 = Cours({}, mobile), m2 = Cours({}, mobile);
    EXPECT_EQ(Controler({m1, m2}).first, Possible);
    EXPECT_EQ(Controler({m1, m2, Cours({}, mobile)}).first, SemainesNonCumulables);
    const auto mobileSuperposable = [&](TypeCours& C) {
        mobile(C);
        superposable(C);
    };
    EXPECT_EQ(Controler({Cours({}, mobileSuperposable), Cours({}, mobileSuperposable), Cours({}, mobileSuperposable)})
                  .first,
              Possible);
}

TEST(TexteEchecFusionCours, Lignes) {
    const QString CRLF = QStringLiteral("\r\n");
    EXPECT_EQ(TexteEchecFusionCours(ProprietesPlacement | Etiquette | PeriodesNonDisjointes),
              QStringLiteral("Les cours à regrouper doivent :") + CRLF +
                  QStringLiteral("- avoir les mêmes caractéristiques : propriétés de placement, étiquette") + CRLF +
                  QStringLiteral("- avoir des périodes cours disjointes (sauf s'ils sont cumulables)") + CRLF);
    EXPECT_EQ(TexteEchecFusionCours(Proprietaire | Protection | StatutExport | VoeuxIndispos),
              QStringLiteral("Les cours à regrouper doivent :") + CRLF +
                  QStringLiteral("- avoir les mêmes caractéristiques : droits accès, statut d'export vers TIROSCO, "
                                 "indisponibilités et voeux") +
                  CRLF);
    EXPECT_EQ(TexteEchecFusionCours(SemainesNonCumulables | CoursAvecOral | Possible),
              QStringLiteral("Les cours à regrouper doivent :") + CRLF +
                  QStringLiteral("- cumuler moins de séances que de semaines potentielles (s'ils sont mobiles)") +
                  CRLF + QStringLiteral("- ne pas être des oraux") + CRLF);
    EXPECT_TRUE(TexteEchecFusionCours(Possible | SelectionInvalide).isEmpty());
    // The lead sentence's bytes, accents included.
    EXPECT_EQ(TexteEchecFusionCours(Etiquette).toUtf8().left(34),
              QByteArray("Les cours \xC3\xA0 regrouper doivent :\r\n"));
}

} // namespace regroupementsouspere_test
} // namespace zv
