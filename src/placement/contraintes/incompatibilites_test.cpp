// Incompatible subjects on the same day of a group of students, and the peaks of a room group.

#include "placement/contraintes/incompatibilites.h"

#include "model/subjects/matieres.h"
#include "placement/evaluation/testsupportevaluation.h"

#include <gtest/gtest.h>

namespace zv {
namespace incompatibilites_test {

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

QString Texte(const char* ATexte, std::initializer_list<uint32_t> ANumeros) {
    return test::Remplir(QString::fromUtf8(ATexte), ANumeros);
}

TEST(IncompatibiliteMatiere, Table) {
    // Mathematics (the base's subject) and Physics are incompatible. A Physics course of the
    // promotion over weeks 1-10 against a Mathematics course of the resource given, on Monday at
    // slot 4, over its weeks; the findings on Monday and on Tuesday.
    enum TypeRes { RPromotion, RT1, RL1, RProf };
    struct Cas {
        const char* Nom;
        TypeRes Ressource;
        uint32_t Debut, Fin;
        bool Relation;
        int32_t NbContraintes;
        const char* Lundi; // %1 the promotion, %2 the Mathematics course
    };
    const std::vector<Cas> cas = {
        {"la promotion", RPromotion, 1, 10, true, 1, "_DMatieresIncompatibles 1-10 r%1 [%2:1-10]"},
        {"un de ses TD", RT1, 1, 10, true, 1, "_DMatieresIncompatibles 1-10 r%1 [%2:1-10]"},
        {"une de ses options", RL1, 1, 10, true, 1, "_DMatieresIncompatibles 1-10 r%1 [%2:1-10]"},
        {"d'autres semaines", RPromotion, 3, 4, true, 1, "_DMatieresIncompatibles 3-4 r%1 [%2:3-4]"},
        {"un professeur seul", RProf, 1, 10, true, 0, ""},
        {"sans relation", RPromotion, 1, 10, false, 0, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TBasePlacementEssai base;
        TypeMatiere physique;
        base.Xi().XiMatiere->InitialiserArticle(physique);
        physique.Libelle = QStringLiteral("Physique");
        const uint32_t numeroPhysique = base.Xi().XiMatiere->Ajouter(physique);
        if (c.Relation) {
            base.Xi().XiRelationMatieres->Ajouter({0, numeroPhysique, base.FMatiere});
            base.Xi().XiRelationMatieres->Ajouter({0, base.FMatiere, numeroPhysique});
        }
        const uint32_t ressource = c.Ressource == RPromotion ? base.Promotion
                                   : c.Ressource == RT1      ? base.T1
                                   : c.Ressource == RL1      ? base.L1
                                                             : base.Prof;
        const uint32_t maths = base.Cours(4, Semaines(c.Debut, c.Fin), {ressource});
        const uint32_t cours = base.Cours(-1, Semaines(1, 10), {base.Promotion});
        TypeCours contenu = base.Xi().XiCours->ArticleExistant(cours);
        contenu.NumeroMatiere = numeroPhysique;
        base.Xi().XiCours->ModifierArticle(cours, contenu);
        test::TEvaluateurCoursEssai evaluateur(base.Xi(), {&FabriqueMetaContrainte<TMetaContrainteIncompatibiliteMatiere>});
        auto evaluation = evaluateur.EvaluerCours(cours, Semaines(1, 10));
        EXPECT_EQ(evaluation->NbContraintesAppliquees(), c.NbContraintes);
        for (int32_t horaire : {0, 10, 17})
            EXPECT_EQ(test::DiagnosticA(*evaluation, 0, horaire).toStdString(),
                      Texte(c.Lundi, {base.Promotion, maths}).toStdString());
        EXPECT_EQ(test::DiagnosticA(*evaluation, 1, 4), QString());
    }
}

TEST(PicOccupation, Table) {
    // A room group of 3 rooms; fixed courses of the group over weeks 1-10 (slot, duration), the
    // evaluated course of the group and its duration; findings per start cell of Monday, asked in
    // the order given. %g is the group, %1, %2... the fixed courses.
    struct Cas {
        const char* Nom;
        std::vector<std::pair<int32_t, int32_t>> Fixes;
        int32_t Duree;
        std::vector<std::pair<int32_t, const char*>> Attendus;
        bool AvecSalle = false; // the course also holds a room of the group
    };
    const char* const Sature3 = "_DGroupeSature 1-10 r%g [%1:1-10 %2:1-10 %3:1-10]";
    const std::vector<Cas> cas = {
        {"3 cours fixes: le sien fait 4", {{10, 2}, {10, 2}, {10, 2}}, 2,
         {{9, Sature3}, {10, Sature3}, {11, Sature3}, {12, ""}, {8, ""}}},
        {"2 cours fixes: accepté", {{10, 2}, {10, 2}}, 2, {{10, ""}, {9, ""}}},
        {"après une place saturée, rien ne reste", {{10, 2}, {10, 2}, {10, 2}}, 2,
         {{10, Sature3}, {13, ""}, {11, Sature3}, {0, ""}}},
        {"3 cases saturant sur deux: un élément nommant les deux cases",
         {{10, 1}, {10, 1}, {10, 1}, {11, 1}, {11, 1}, {11, 1}}, 3,
         {{10, "_DGroupeSature 1-10 r%g [%4:1-10 %5:1-10 %6:1-10 %1:1-10 %2:1-10 %3:1-10]"}, {12, ""}}},
        {"une salle du groupe tenue: un élément par salle reportée", {{10, 2}, {10, 2}, {10, 2}}, 2,
         {{10, "_DGroupeSature 1-10 r%g [%1:1-10 %2:1-10 %3:1-10]; _DGroupeSature 1-10 r%s [%1:1-10 %2:1-10 %3:1-10]"}},
         true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TBasePlacementEssai base;
        TypeRessource groupe = base.Xi().XiRessource->ArticleExistant(base.GroupeSalles);
        groupe.NombreSalles = 3;
        base.Xi().XiRessource->ModifierArticle(base.GroupeSalles, groupe);
        std::vector<uint32_t> fixes;
        for (const auto& [place, duree] : c.Fixes)
            fixes.push_back(base.Cours(place, Semaines(1, 10), {base.GroupeSalles}, duree));
        const uint32_t cours = c.AvecSalle ? base.Cours(-1, Semaines(1, 10), {base.GroupeSalles, base.Salle}, c.Duree)
                                           : base.Cours(-1, Semaines(1, 10), {base.GroupeSalles}, c.Duree);
        test::TEvaluateurCoursEssai evaluateur(base.Xi(), {&FabriqueMetaContrainte<TMetaContraintePicOccupation>});
        auto evaluation = evaluateur.EvaluerCours(cours, Semaines(1, 10));
        EXPECT_EQ(evaluation->NbContraintesAppliquees(), 1);
        for (const auto& [horaire, attendu] : c.Attendus) {
            const QString texte = QString::fromUtf8(attendu).replace(QStringLiteral("%g"), QString::number(base.GroupeSalles))
                                    .replace(QStringLiteral("%s"), QString::number(base.Salle));
            EXPECT_EQ(test::DiagnosticA(*evaluation, 0, horaire).toStdString(), test::Remplir(texte, fixes).toStdString())
                << horaire;
        }
    }
}

} // namespace incompatibilites_test
} // namespace zv
