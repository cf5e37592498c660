// Hour limits of resources and subjects: what counts, the threshold, the courses named, and the
// repulsion that spreads a subject over the week.

#include "placement/contraintes/maxhoraire.h"

#include "placement/contraintes/superposition.h"

#include "model/subjects/matieres.h"
#include "placement/evaluation/testsupportevaluation.h"

#include <gtest/gtest.h>

namespace zv {
namespace maxhoraire_test {

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

enum TypeRes { RProf, RPromotion, RT1 };

struct TBase : test::TBasePlacementEssai {
    uint32_t Numero(TypeRes R) const { return R == RProf ? Prof : R == RPromotion ? Promotion : T1; }
    void Maxima(TypeRes R, int32_t AJour, int32_t AHebdo) {
        TypeRessource r = Xi().XiRessource->ArticleExistant(Numero(R));
        r.MaxHeuresJour = AJour;
        r.MaxHeuresHebdo = AHebdo;
        Xi().XiRessource->ModifierArticle(Numero(R), r);
    }
    void MaximaMatiere(int32_t AJour, int32_t AHebdo) {
        TypeMatiere m = Xi().XiMatiere->ArticleExistant(FMatiere);
        m.MaxHeuresJour = AJour;
        m.MaxHeuresHebdo = AHebdo;
        Xi().XiMatiere->ModifierArticle(FMatiere, m);
    }
};

const std::vector<TypeFabriqueMetaContrainte> cCatalogue = {
    &FabriqueMetaContrainte<TMetaContrainteMaxHoraireSemaineMatiere>,
    &FabriqueMetaContrainte<TMetaContrainteMaxHoraireJourMatiere>,
    &FabriqueMetaContrainte<TMetaContrainteMaxHoraireSemaineRessource>,
    &FabriqueMetaContrainte<TMetaContrainteMaxHoraireJourRessource>};

TEST(MaxHoraire, Table) {
    // The maxima (resource daily and weekly, subject daily and weekly), the other courses
    // (resource, place day x 20 + slot, duration), the evaluated course (resource, duration), the
    // constraints kept and the findings per start cell; %1, %2... stand for the other courses and
    // %r for the evaluated resource.
    struct Autre {
        TypeRes Ressource;
        int32_t Place, Duree;
    };
    struct Cas {
        const char* Nom;
        TypeRes Limitee;
        int32_t MHJ, MHH, MatJ, MatH;
        std::vector<Autre> Autres;
        TypeRes Evalue;
        int32_t Duree;
        int32_t NbContraintes;
        std::vector<std::tuple<int32_t, int32_t, const char*>> Attendus;
    };
    const char* const MHJProf = "_DMaxHeureJourRessource 1-10 r%r [%1:1-10 %2:1-10]";
    const std::vector<Cas> cas = {
        {"6 par jour, 4 le lundi, cours de 2", RProf, 6, 0, 0, 0, {{RProf, 0, 2}, {RProf, 4, 2}}, RProf, 2, 1,
         {{0, 10, ""}, {1, 0, ""}}},
        {"6 par jour, 4 le lundi, cours de 3", RProf, 6, 0, 0, 0, {{RProf, 0, 2}, {RProf, 4, 2}}, RProf, 3, 1,
         {{0, 10, MHJProf}, {0, 0, MHJProf}, {1, 0, ""}}},
        {"maximum sous la durée", RProf, 2, 0, 0, 0, {{RProf, 0, 1}}, RProf, 3, 1,
         {{0, 5, "_DMaxHeureJourRessource 1-10 r%r [%1:1-10]"}, {2, 5, ""}}},
        {"promotion: ses TD ne comptent pas", RPromotion, 4, 4, 0, 0, {{RT1, 0, 4}}, RPromotion, 2, 0, {{0, 10, ""}}},
        {"TD: sa promotion compte", RT1, 4, 0, 0, 0, {{RPromotion, 0, 4}}, RT1, 2, 1,
         {{0, 10, "_DMaxHeureJourRessource 1-10 r%r [%1:1-10]"}, {1, 10, ""}}},
        {"6 par semaine: le total de la semaine partout", RProf, 0, 6, 0, 0, {{RProf, 0, 2}, {RProf, 44, 2}}, RProf, 3, 1,
         {{4, 0, "_DMaxHeureHebdoRessource 1-10 r%r [%1:1-10 %2:1-10]"}, {0, 10, "_DMaxHeureHebdoRessource 1-10 r%r [%1:1-10 %2:1-10]"}}},
        {"6 par semaine, cours de 2", RProf, 0, 6, 0, 0, {{RProf, 0, 2}, {RProf, 44, 2}}, RProf, 2, 1, {{4, 0, ""}}},
        {"rien de compté", RProf, 6, 6, 0, 0, {}, RProf, 3, 0, {{0, 0, ""}}},
        {"matière: 4 par jour", RPromotion, 0, 0, 4, 0, {{RPromotion, 0, 4}, {RProf, 20, 4}}, RPromotion, 2, 1,
         {{0, 10, "_DMaxHeureJourMatiere 1-10 r%r [%1:1-10]"}, {1, 10, ""}}},
        {"matière: 4 par semaine", RPromotion, 0, 0, 0, 4, {{RPromotion, 0, 2}, {RPromotion, 44, 2}}, RPromotion, 2, 1,
         {{3, 0, "_DMaxHeureHebdoMatiere 1-10 r%r [%1:1-10 %2:1-10]"}}},
        {"matière: un professeur seul ne compte pas", RProf, 0, 0, 4, 4, {{RProf, 0, 4}}, RProf, 2, 0, {{0, 10, ""}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBase base;
        base.Maxima(c.Limitee, c.MHJ, c.MHH);
        base.MaximaMatiere(c.MatJ, c.MatH);
        std::vector<uint32_t> autres;
        for (const Autre& a : c.Autres)
            autres.push_back(base.Cours(a.Place, Semaines(1, 10), {base.Numero(a.Ressource)}, a.Duree));
        const uint32_t cours = base.Cours(-1, Semaines(1, 10), {base.Numero(c.Evalue)}, c.Duree);
        test::TEvaluateurCoursEssai evaluateur(base.Xi(), cCatalogue);
        auto evaluation = evaluateur.EvaluerCours(cours, Semaines(1, 52));
        EXPECT_EQ(evaluation->NbContraintesAppliquees(), c.NbContraintes);
        for (const auto& [jour, horaire, attendu] : c.Attendus) {
            QString texte = QString::fromUtf8(attendu).replace(QStringLiteral("%r"), QString::number(base.Numero(c.Evalue)));
            texte = test::Remplir(texte, autres);
            EXPECT_EQ(test::DiagnosticA(*evaluation, jour, horaire), texte) << jour << ':' << horaire;
        }
    }
}

TEST(MaxHoraire, RepulsionMatiere) {
    // A 2-slot course of the subject on Tuesday: its day repels by 2 x 6 days, the days around by 2.
    TBase base;
    base.MaximaMatiere(10, 0);
    base.Cours(24, Semaines(1, 10), {base.Promotion});
    const uint32_t cours = base.Cours(-1, Semaines(1, 10), {base.Promotion});
    test::TEvaluateurCoursEssai evaluateur(base.Xi(), cCatalogue);
    auto evaluation = evaluateur.EvaluerCours(cours, Semaines(1, 52), true);
    auto valeur = evaluation->CreerValeurPlace();
    const auto& v = static_cast<TValeurPlaceCours&>(*valeur);
    for (const auto& [jour, attendu] : std::vector<std::pair<int32_t, int32_t>>{{0, 2}, {1, 12}, {2, 2}, {3, 0}}) {
        for (int32_t horaire : {0, 4, 18}) {
            evaluation->GetValeurPlace({jour, horaire}, *valeur, false);
            EXPECT_EQ(v.Valeur(TypeGenreValPlace::GVP_RepulsionMatiere, 5), attendu) << jour << ':' << horaire;
            EXPECT_EQ(v.Valeur(TypeGenreValPlace::GVP_RepulsionMatiere, 11), 0);
        }
    }
}

TEST(MaxHoraire, AvecLaSuperposition) {
    // Where a cousin already stands in the way, the limit leaves it to the double booking: its
    // weeks there are not counted again.
    TBase base;
    base.Maxima(RProf, 6, 0);
    const uint32_t premier = base.Cours(0, Semaines(1, 10), {base.Prof});
    const uint32_t second = base.Cours(4, Semaines(1, 10), {base.Prof});
    const uint32_t cours = base.Cours(-1, Semaines(1, 10), {base.Prof}, 3);
    test::TEvaluateurCoursEssai evaluateur(base.Xi(), {&FabriqueMetaContrainte<TMetaContrainteSuperposition>,
                                                       &FabriqueMetaContrainte<TMetaContrainteMaxHoraireJourRessource>});
    auto evaluation = evaluateur.EvaluerCours(cours, Semaines(1, 52));
    EXPECT_EQ(test::DiagnosticA(*evaluation, 0, 4),
              test::Remplir(QStringLiteral("_DOccupe 1-10 r%1 [%2:1-10]"), {base.Prof, second}));
    EXPECT_EQ(test::DiagnosticA(*evaluation, 0, 10),
              test::Remplir(QStringLiteral("_DMaxHeureJourRessource 1-10 r%1 [%2:1-10 %3:1-10]"),
                            {base.Prof, premier, second}));
}

} // namespace maxhoraire_test
} // namespace zv
