// The yearly limit of a teacher's days: new days refused once it is reached, already worked days
// accepted, the best weeks cut where the total would go beyond it.

#include "placement/contraintes/presenceannuelle.h"

#include "placement/evaluation/testsupportevaluation.h"

#include <gtest/gtest.h>

namespace zv {
namespace presenceannuelle_test {

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

TEST(MaxPresenceAnnuelle, Table) {
    // The teacher works Monday to Friday in weeks 1 to Pleines, then the first Reste days of the
    // next week (one-slot courses at slot 0). The evaluated course of the teacher over its weeks;
    // findings per start cell (day, slot), with %p the teacher; then, optionally, its best weeks
    // at a cell.
    struct Attendu {
        int32_t Jour, Horaire;
        const char* Diagnostic;
    };
    struct Cas {
        const char* Nom;
        int32_t Limite;
        uint32_t Pleines, Reste;
        uint32_t Debut, Fin;
        int32_t NbContraintes;
        std::vector<Attendu> Attendus;
        TypeCoordGrille PlaceMeilleur{-1, -1};
        const char* Meilleur = "";
        uint32_t DebutMeilleur = 0, FinMeilleur = 0; // the weeks tried, the course's by default
    };
    const char* const Refus = "_DMaxJoursAnnuelsRessource 1-20 r%p";
    const std::vector<Cas> cas = {
        {"100 jours, 100 travaillés: jour déjà travaillé accepté, nouveau refusé", 100, 20, 0, 1, 20, 1,
         {{0, 4, ""}, {4, 10, ""}, {5, 4, Refus}}},
        {"100 jours, 99 travaillés: un nouveau jour passe", 100, 19, 4, 1, 20, 1,
         {{5, 4, ""}, {4, 4, ""}}},
        {"100 jours, 98 travaillés: 2 des 5 nouvelles semaines", 100, 19, 3, 21, 25, 1, {{5, 4, ""}}, {5, 4}, "21-22"},
        {"les semaines refusées partout: celles déjà travaillées restent", 100, 19, 3, 20, 24, 1, {}, {1, 4}, "20-22"},
        {"après une place toute refusée, la suivante ne garde que le sien", 100, 20, 0, 1, 20, 1,
         {{5, 4, Refus}, {5, 6, Refus}, {0, 4, ""}}, {5, 4}, "-", 10, 12},
        {"sans limite", 0, 20, 0, 1, 20, 0, {{5, 4, ""}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TBasePlacementEssai base;
        TypeRessource prof = base.Xi().XiRessource->ArticleExistant(base.Prof);
        prof.JoursParAnMaximum = c.Limite;
        base.Xi().XiRessource->ModifierArticle(base.Prof, prof);
        for (int32_t jour = 0; jour < 5; ++jour)
            base.Cours(jour * 20, Semaines(1, c.Pleines), {base.Prof}, 1);
        for (uint32_t jour = 0; jour < c.Reste; ++jour)
            base.Cours(int32_t(jour) * 20, Semaines(c.Pleines + 1, c.Pleines + 1), {base.Prof}, 1);
        const uint32_t cours = base.Cours(-1, Semaines(c.Debut, c.Fin), {base.Prof}, 1);
        test::TEvaluateurCoursEssai evaluateur(base.Xi(), {&FabriqueMetaContrainte<TMetaContrainteMaxPresenceAnnuelle>});
        auto evaluation = evaluateur.EvaluerCours(cours, Semaines(c.Debut, c.Fin));
        EXPECT_EQ(evaluation->NbContraintesAppliquees(), c.NbContraintes);
        if (!c.PlaceMeilleur.EstInvalide()) {
            TypeDomaine impossible;
            TypeCategoriesSymptomes categories;
            const TypeDomaine essayees =
                c.DebutMeilleur ? Semaines(c.DebutMeilleur, c.FinMeilleur) : Semaines(c.Debut, c.Fin);
            EXPECT_EQ(test::TexteDomaine(evaluation->MeilleurDomaine(c.PlaceMeilleur, essayees, true,
                                                                     impossible, categories)),
                      QString::fromUtf8(c.Meilleur));
        }
        for (const Attendu& a : c.Attendus) {
            const QString texte = QString::fromUtf8(a.Diagnostic).replace(QStringLiteral("%p"), QString::number(base.Prof));
            EXPECT_EQ(test::DiagnosticA(*evaluation, a.Jour, a.Horaire).toStdString(), texte.toStdString())
                << a.Jour << ':' << a.Horaire;
        }
    }
}

TEST(MaxPresenceAnnuelle, ToutRefusALaSeulePlace) {
    // The week chooser found every week tried on Saturday at slot 4 refused: the finding that says
    // so is given at that cell, never at the next ones.
    test::TBasePlacementEssai base;
    TypeRessource prof = base.Xi().XiRessource->ArticleExistant(base.Prof);
    prof.JoursParAnMaximum = 100;
    base.Xi().XiRessource->ModifierArticle(base.Prof, prof);
    for (int32_t jour = 0; jour < 5; ++jour)
        base.Cours(jour * 20, Semaines(1, 20), {base.Prof}, 1);
    const uint32_t cours = base.Cours(-1, Semaines(1, 20), {base.Prof}, 1);
    test::TEvaluateurCoursEssai evaluateur(base.Xi(), {&FabriqueMetaContrainte<TMetaContrainteMaxPresenceAnnuelle>});
    auto evaluation = evaluateur.EvaluerCours(cours, Semaines(1, 20));
    auto& contrainte = dynamic_cast<TContrainteMaxPresenceAnnuelle&>(evaluation->ContrainteAppliquee(0));
    TEvaluateurDomaineMaxPresenceAnnuelle evaluateurDomaine(contrainte);
    evaluateurDomaine.Initialiser({5, 4}, Semaines(10, 12));
    for (uint32_t semaine = 10; semaine <= 12; ++semaine)
        EXPECT_EQ(evaluateurDomaine.AccepterSemaine(semaine, true, {}), TypeAcceptationSemaine::cSemaineRefusee);
    evaluateurDomaine.CompleterDiagnosticToutRefuseCauseResidu(Semaines(10, 12));
    const auto diagnostic = [&](int32_t AHoraire) {
        std::unique_ptr<TDiagnosticPlace> diag = evaluation->CreerDiagnosticPlace();
        evaluation->GetDiagnosticPlacePourDomaine({5, AHoraire}, *diag, Semaines(1, 5));
        return test::DumpDiagnostic(*diag, cours).toStdString();
    };
    const auto attendu = [&](const char* ASemaines) {
        return QStringLiteral("_DMaxJoursAnnuelsRessource %1 r%2").arg(QLatin1StringView(ASemaines)).arg(base.Prof).toStdString();
    };
    EXPECT_EQ(diagnostic(4), attendu("1-5") + "; " + attendu("10-12"));
    EXPECT_EQ(diagnostic(6), attendu("1-5"));
    EXPECT_EQ(diagnostic(2), attendu("1-5"));
}

} // namespace presenceannuelle_test
} // namespace zv
