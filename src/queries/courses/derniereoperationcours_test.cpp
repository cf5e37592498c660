// The user operation under way on a base and the stamp it leaves on the courses it changes.

#include "queries/testsupportrequetes.h"

#include "model/courses/cours.h"
#include "model/courses/relationscours.h"
#include "model/families/familles.h"
#include "model/base/basexizv.h"
#include "queries/courses/derniereoperationcours.h"
#include "queries/testsupportpublication.h"

#include <gtest/gtest.h>

namespace zv {
namespace derniereoperationcours_test {

using O = TypeOperationUtilisateur;

struct DerniereOperation : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();
    TGestionDerniereOperationCours* FGestion = new TGestionDerniereOperationCours(&b, false);
    const uint32_t FSalle = FBase.AjouterRessource(TypeGenreRessource::Salle, QStringLiteral("S1"));

    const uint32_t FProf1 = FBase.AjouterRessource(TypeGenreRessource::Professeur, QStringLiteral("P1"));
    const uint32_t FProf2 = FBase.AjouterRessource(TypeGenreRessource::Professeur, QStringLiteral("P2"));

    // The stamp names a record that exists: a teacher acting.
    static TypeModifiant Modifiant(uint32_t AProfesseur) { return {TypeGenreModifiant::dmRessource, AProfesseur}; }
    uint32_t CreerCours() {
        TypeCours cours;
        b.XiCours->InitialiserArticle(cours);
        cours.NumeroMatiere = FBase.FMatiere;
        return test::AjouterPublie(*b.Publisher(), *b.XiCours, cours);
    }
    const TypeCours& Cours(uint32_t ANumero) { return *b.XiCours->Donnees(ANumero); }
};

TEST_F(DerniereOperation, OperationsImbriquees) {
    EXPECT_EQ(GestionDerniereOperationCoursDeBase(&b), FGestion);
    {
        const auto externe = TOperationUtilisateur::SetOperation(O::TO_CoursPlacementAutomatique, &b, Modifiant(FProf1));
        {
            const auto interne = TOperationUtilisateur::SetOperation(O::TO_CoursCreation, &b, Modifiant(FProf2));
            const uint32_t cours = CreerCours();
            EXPECT_EQ(Cours(cours).DerniereModif, uint32_t(O::TO_CoursPlacementAutomatique));
            EXPECT_EQ(Cours(cours).DernierModifiant, Modifiant(FProf1));
            EXPECT_GT(Cours(cours).DateModif.Valeur, 0.0);
        }
        EXPECT_EQ(FGestion->OperationUtilisateur(), O::TO_CoursPlacementAutomatique);
    }
    EXPECT_EQ(FGestion->OperationUtilisateur(), O::TO_OperationNulle);
    EXPECT_EQ(FGestion->Modifiant().Numero, 0u);
    // The handle ends the operation on every way out.
    try {
        const auto operation = TOperationUtilisateur::SetOperation(O::TO_CoursDuree, &b, Modifiant(FProf1));
        throw Exception(QStringLiteral("échec"));
    } catch (const Exception&) {
    }
    EXPECT_EQ(FGestion->OperationUtilisateur(), O::TO_OperationNulle);
}

// A course changed outside any operation, or by an operation that names nobody, keeps the author
// it has: a course is saved only with an author that exists.
TEST_F(DerniereOperation, SansOperationNiAuteurLeCoursGardeSonAuteur) {
    TypeCours cours;
    b.XiCours->InitialiserArticle(cours);
    cours.NumeroMatiere = FBase.FMatiere;
    cours.DernierModifiant = Modifiant(FProf1);
    cours.DerniereModif = uint32_t(O::TO_CoursMemo);
    const uint32_t numero = test::AjouterPublie(*b.Publisher(), *b.XiCours, cours);
    EXPECT_EQ(Cours(numero).DernierModifiant, Modifiant(FProf1));
    EXPECT_EQ(Cours(numero).DerniereModif, uint32_t(O::TO_CoursMemo));
    EXPECT_EQ(Cours(numero).DateModif.Valeur, 0.0);

    const auto operation = TOperationUtilisateur::SetOperation(O::TO_CoursDuree, &b, TypeModifiant{});
    cours = Cours(numero);
    cours.Duree = 3;
    test::ModifierPublie(*b.Publisher(), *b.XiCours, numero, cours);
    EXPECT_EQ(Cours(numero).DernierModifiant, Modifiant(FProf1));
    EXPECT_EQ(Cours(numero).DerniereModif, uint32_t(O::TO_CoursDuree));
    EXPECT_GT(Cours(numero).DateModif.Valeur, 0.0);
}

TEST_F(DerniereOperation, Desactivation) {
    const auto operation = TOperationUtilisateur::SetOperation(O::TO_CoursCreation, &b, Modifiant(FProf1));
    TGestionDerniereOperationCours::Activer(&b, false);
    EXPECT_FALSE(FGestion->EstActif());
    const uint32_t cours = CreerCours();
    EXPECT_EQ(Cours(cours).DerniereModif, 0u);
    EXPECT_EQ(Cours(cours).DateModif.Valeur, 0.0);
    TGestionDerniereOperationCours::Activer(&b, true);
    EXPECT_TRUE(FGestion->EstActif());
    // A client stamps only in exclusive mode.
    test::TBaseRequetesEssai autre;
    bool exclusif = false;
    auto* client = new TGestionDerniereOperationCours(&autre.Xi(), true, [&] { return exclusif; });
    EXPECT_FALSE(client->EstActif());
    exclusif = true;
    EXPECT_TRUE(client->EstActif());
}

// A change of a course's resources, availabilities or course families stamps the course.
TEST_F(DerniereOperation, ChangementsIndirects) {
    const uint32_t cours = CreerCours();
    const uint32_t autre = CreerCours();
    TypeFamille f;
    f.Nom = QStringLiteral("Cours du soir");
    const uint32_t numeroFamille = b.XiFamille->Ajouter(f);
    const uint32_t sousFamille = b.XiSousFamille->Ajouter({0, numeroFamille, QStringLiteral("Lundi")});
    const auto familleDe = [&](TypeGenreFamilles AGenre, uint32_t AElement) {
        TypeRelationFamille relation;
        relation.NumeroElement = AElement;
        relation.GenreFamille = AGenre;
        relation.NumeroFamille = numeroFamille;
        relation.NumeroSousFamille = sousFamille;
        test::AjouterPublie(*b.Publisher(), *b.XiRelationFamille, relation);
    };
    const auto operation = TOperationUtilisateur::SetOperation(O::To_CoursAjoutRessource, &b, Modifiant(FProf2));
    // A family link of another kind than courses stamps nothing, whatever its number.
    ASSERT_EQ(FBase.FMatiere, cours);
    familleDe(TypeGenreFamilles::GF_Matieres, FBase.FMatiere);
    EXPECT_EQ(Cours(cours).DerniereModif, 0u);
    TypeRelationCours relation;
    b.XiRelationCours->InitialiserArticle(relation);
    relation.NumeroCours = cours;
    relation.NumeroRessource = FSalle;
    relation.NumeroOrdre = 1;
    test::AjouterPublie(*b.Publisher(), *b.XiRelationCours, relation);
    EXPECT_EQ(Cours(cours).DerniereModif, uint32_t(O::To_CoursAjoutRessource));
    EXPECT_EQ(Cours(cours).DernierModifiant, Modifiant(FProf2));
    familleDe(TypeGenreFamilles::GF_Cours, autre);
    EXPECT_EQ(Cours(autre).DerniereModif, uint32_t(O::To_CoursAjoutRessource));
}

TEST_F(DerniereOperation, Intitules) {
    const struct {
        uint32_t Operation;
        const char* Intitule;
    } cas[] = {
        {0, "Traitement inconnu (0)"},
        {1, "Traitement inconnu (1)"},
        {3, "Création"},
        {29, "Ajout de ressources"},
        {46, "Traitement inconnu (2E)"},
        {54, "Modification de la pondération après apport"},
        {200, "Traitement inconnu (C8)"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TOperationUtilisateur::IntituleOperation(c.Operation), QString::fromUtf8(c.Intitule));
    // Without a manager, declaring still works and stamps nothing.
    test::TBaseRequetesEssai autre;
    EXPECT_EQ(GestionDerniereOperationCoursDeBase(&autre.Xi()), nullptr);
    EXPECT_NO_THROW(TOperationUtilisateur::SetOperation(O::TO_CoursCreation, &autre.Xi(), Modifiant(1)));
    EXPECT_NO_THROW(TGestionDerniereOperationCours::Activer(&autre.Xi(), false));
}

} // namespace derniereoperationcours_test
} // namespace zv
