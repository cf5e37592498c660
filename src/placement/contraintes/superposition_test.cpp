// No double booking: the start cells a cousin blocks, the symptom of its state and protection,
// and room groups, which this kind leaves alone.

#include "placement/contraintes/superposition.h"

#include "placement/evaluation/testsupportevaluation.h"

#include <gtest/gtest.h>

namespace zv {
namespace superposition_test {

using G = TypeGenreRessource;

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

TEST(Superposition, Table) {
    // A row: the cousin (place day x 20 + slot, duration, state, protected), the resource both
    // share, the evaluated duration, then the expected findings per start cell; %1 stands for the
    // cousin, %2 for the resource.
    struct Cas {
        const char* Nom;
        int32_t PlaceCousin, DureeCousin;
        TypeEtatCours Etat;
        bool Protege;
        bool GroupeSalles;
        int32_t Duree;
        std::vector<std::tuple<int32_t, int32_t, QString>> Attendus;
    };
    const QString occupe = QStringLiteral("_DOccupe 1-10 r%2 [%1:1-10]");
    const std::vector<Cas> cas = {
        {"prof aux créneaux 10-11, cours de 3", 30, 2, TypeEtatCours::Pose, false, false, 3,
         {{1, 7, {}}, {1, 8, occupe}, {1, 9, occupe}, {1, 11, occupe}, {1, 12, {}}, {2, 10, {}}}},
        {"imposé et protégé", 30, 2, TypeEtatCours::Impose, true, false, 2,
         {{1, 10, QStringLiteral("_DOccupeVerrouille 1-10 r%2 [%1:1-10]; _DOccupeProtege 1-10 r%2 [%1:1-10]")},
          {1, 12, {}}}},
        {"toujours posé", 30, 1, TypeEtatCours::TjsPose, false, false, 2,
         {{1, 9, QStringLiteral("_DOccupeVerrouilleSouple 1-10 r%2 [%1:1-10]")}, {1, 10, QStringLiteral("_DOccupeVerrouilleSouple 1-10 r%2 [%1:1-10]")}, {1, 11, {}}}},
        {"groupe de salles: jamais", 30, 2, TypeEtatCours::Pose, false, true, 2, {{1, 10, {}}, {1, 9, {}}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TBasePlacementEssai base;
        const uint32_t ressource = c.GroupeSalles ? base.GroupeSalles : base.Prof;
        const uint32_t cousin = base.Cours(c.PlaceCousin, Semaines(1, 10), {ressource}, c.DureeCousin);
        TypeCours contenu = base.Xi().XiCours->ArticleExistant(cousin);
        contenu.Etat = c.Etat;
        // Protected, and no user is connected: protected against the current user.
        if (c.Protege)
            contenu.Protection = TypeProtectionAcces::AccesProtege;
        base.Xi().XiCours->ModifierArticle(cousin, contenu);
        const uint32_t cours = base.Cours(-1, Semaines(1, 10), {ressource}, c.Duree);
        test::TEvaluateurCoursEssai evaluateur(base.Xi(), {&FabriqueMetaContrainte<TMetaContrainteSuperposition>});
        auto evaluation = evaluateur.EvaluerCours(cours, Semaines(1, 52));
        EXPECT_EQ(evaluation->NbContraintesAppliquees(), c.GroupeSalles ? 0 : 1);
        for (const auto& [jour, horaire, attendu] : c.Attendus)
            EXPECT_EQ(test::DiagnosticA(*evaluation, jour, horaire), test::Remplir(attendu, {cousin, ressource}))
                << jour << ':' << horaire;
    }
}

TEST(Superposition, GenantsDirectsEtSemaines) {
    // The cousin blocks in its weeks only; the context keeps it as a direct blocker of each cell.
    test::TBasePlacementEssai base;
    const uint32_t cousin = base.Cours(30, Semaines(3, 5), {base.Prof});
    const uint32_t cours = base.Cours(-1, Semaines(1, 10), {base.Prof, base.Salle});
    test::TEvaluateurCoursEssai evaluateur(base.Xi(), {&FabriqueMetaContrainte<TMetaContrainteSuperposition>});
    auto evaluation = evaluateur.EvaluerCours(cours, Semaines(1, 52));
    // The professor and the room; the room group is left out.
    EXPECT_EQ(evaluation->NbContraintesAppliquees(), 2);
    EXPECT_EQ(evaluation->GetGenantsDirects({1, 9}, {}), (TypeNumerosEtDomaines{{cousin, Semaines(3, 5), 1}}));
    EXPECT_TRUE(evaluation->GetGenantsDirects({1, 8}, {}).empty());
    auto diag = evaluation->CreerDiagnosticPlace();
    evaluation->GetDiagnosticPlacePourDomaine({1, 10}, *diag, Semaines(6, 10));
    EXPECT_EQ(diag->NbElements(), 0);
    TypeDomaine impossible;
    TypeCategoriesSymptomes categories;
    EXPECT_EQ(evaluation->MeilleurDomaine({1, 10}, Semaines(1, 10), false, impossible, categories),
              Semaines(1, 10) - Semaines(3, 5));
    EXPECT_EQ(impossible, Semaines(3, 5));
}

TEST(Superposition, Serie) {
    // One evaluation switched from course to course: each sees its own cousins.
    test::TBasePlacementEssai base;
    const uint32_t surProf = base.Cours(30, Semaines(1, 10), {base.Prof});
    const uint32_t surSalle = base.Cours(50, Semaines(1, 10), {base.Salle});
    const std::vector<uint32_t> cours = {base.Cours(-1, Semaines(1, 10), {base.Prof}),
                                         base.Cours(-1, Semaines(1, 10), {base.Salle}), 0};
    test::TEvaluateurCoursEssai evaluateur(base.Xi(), {&FabriqueMetaContrainte<TMetaContrainteSuperposition>});
    std::unique_ptr<TContexteMaster> master = TContexteMasterZV::DeBase(base.Xi(), Semaines(1, 52));
    size_t rang = 0;
    QStringList vus;
    evaluateur.EvaluerSerie([&] { return cours[rang++]; }, {}, {}, 2, master, [&](TEvaluation& AEvaluation) {
        vus << test::DiagnosticA(AEvaluation, 1, 10) + u'|' + test::DiagnosticA(AEvaluation, 2, 10);
    });
    EXPECT_FALSE(master);
    EXPECT_EQ(vus, (QStringList{test::Remplir(QStringLiteral("_DOccupe 1-10 r%1 [%2:1-10]|"), {base.Prof, surProf}),
                                test::Remplir(QStringLiteral("|_DOccupe 1-10 r%1 [%2:1-10]"), {base.Salle, surSalle})}));
}

} // namespace superposition_test
} // namespace zv
