// The value of a place for the shape of a resource's day: holes filled or left, days opened, free
// runs cut, breaks, unavailabilities, saturation and the one-entry cache.

#include "placement/contraintes/evalress.h"

#include "model/links/disponibilites.h"
#include "model/parameters/parametresplacement.h"
#include "model/parameters/parametrestemps.h"
#include "placement/evaluation/testsupportevaluation.h"

#include <gtest/gtest.h>

#include <random>

namespace zv {
namespace evalress_test {

using P = TypeGenrePonderationCalculateur;

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

// The half-board off, the day split at slot 10.
struct TBase : test::TBasePlacementEssai {
    TBase() {
        TParametresDemiPension& p = *Xi().ParametresDemiPension;
        p.SetActivation(false);
        p.SetPlaceDemiJournee(10);
    }
    uint32_t PPJ() const { return uint32_t(Xi().ParametresTemps->GetPlacesParJour()); }
};

TypePonderationsCalculateur Poids(std::initializer_list<std::pair<P, int32_t>> AChanges) {
    TypePonderationsCalculateur poids = TParametresUtilisateurCalculateur::PonderationsParDefaut();
    for (const auto& [genre, valeur] : AChanges)
        poids[size_t(genre)] = valeur;
    return poids;
}

TEST(EvalRess, Table) {
    // Courses and unavailabilities of one week (week 1) as slots of Monday or Tuesday (day x PPJ +
    // slot), in the order given; the score of a course starting at a place.
    struct Intervalle {
        bool Cousin;
        uint32_t Debut, Fin;
    };
    struct Cas {
        const char* Nom;
        TypeGenreRessource Genre;
        std::vector<Intervalle> Intervalles;
        uint32_t Jour, Horaire, Duree;
        TypePonderationsCalculateur Poids;
        int32_t Attendu;
    };
    const auto defaut = Poids({});
    const std::vector<Cas> cas = {
        {"entre 2 et 6: le trou se comble", TypeGenreRessource::Professeur, {{true, 2, 2}, {true, 6, 6}}, 0, 4, 1, defaut,
         1000},
        {"sur un cours: compté comme entre", TypeGenreRessource::Professeur, {{true, 2, 2}, {true, 6, 6}}, 0, 2, 1, defaut,
         1000},
        // a = 1, b = 1, c = 1, t = 3, l = 1: -1000 + (1 - 9) x 30.
        {"à 8 après 6: un trou d'une case", TypeGenreRessource::Professeur, {{true, 2, 2}, {true, 6, 6}}, 0, 8, 1, defaut,
         -1240},
        {"journée vide: Regroupement x 100 de plus", TypeGenreRessource::Professeur, {{true, 2, 2}}, 1, 4, 1, defaut,
         (16 + 25 - 100 - 100) * 30},
        {"journée vide, 2 cases à 4", TypeGenreRessource::Professeur, {}, 1, 4, 2, defaut, (16 + 16 - 100 - 100) * 30},
        // a = 1, b = 4, c = 1 (the run stops at the course), t = 6, l = 0: no hole left.
        {"avant un cours seulement", TypeGenreRessource::TD, {{true, 6, 6}}, 0, 4, 2, defaut,
         -10 * (1 - 2 + 1) * 100 + (16 - 36) * 30},
        {"classe: poids du trou des classes", TypeGenreRessource::Classe, {{true, 2, 2}, {true, 6, 6}}, 0, 4, 1,
         Poids({{P::TrouClasse, -20}}), 2000},
        {"demi-heure stupide: case impaire, durée paire", TypeGenreRessource::Professeur, {{true, 2, 3}, {true, 7, 8}},
         0, 5, 2, Poids({{P::DemiHeureStupide, -7}}), -700 + 2000},
        {"indisponibilité entre le cours et la place: le trou raccourcit", TypeGenreRessource::Professeur,
         {{true, 6, 6}, {false, 7, 7}}, 0, 8, 1, defaut, (1 - 4) * 30},
        {"indisponibilité plus loin: sans effet sur le trou", TypeGenreRessource::Professeur,
         {{true, 6, 6}, {false, 9, 9}}, 0, 8, 1, defaut, -1000 + (0 - 4) * 30},
        {"saturé en haut", TypeGenreRessource::Professeur, {{true, 2, 2}, {true, 6, 6}}, 0, 4, 1,
         Poids({{P::TrouProf, -1000000}}), 32766},
        {"saturé en bas", TypeGenreRessource::Professeur, {}, 1, 4, 1, Poids({{P::Regroupement, 2000000000}}), -32766},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBase base;
        const uint32_t ppj = base.PPJ();
        TEvalRess eval(base.Xi());
        eval.Initialiser(c.Genre);
        for (const Intervalle& i : c.Intervalles) {
            if (i.Cousin)
                eval.AjouterCousin(i.Debut, i.Fin - i.Debut + 1, Semaines(1, 1));
            else
                eval.AjouterIndisponibilite(i.Debut, i.Fin, Semaines(1, 1));
        }
        EXPECT_EQ(eval.ValeurDeLaPlace(c.Jour * ppj + c.Horaire, 1, c.Poids, c.Duree), c.Attendu);
        // Another week holds nothing: an empty day.
        EXPECT_EQ(eval.ValeurDeLaPlace(c.Jour * ppj + c.Horaire, 2, c.Poids, c.Duree),
                  eval.ValeurDeLaPlace(1 * ppj + c.Horaire, 1, c.Poids, c.Duree));
    }
}

TEST(EvalRess, CoupuresDeLaJournee) {
    // Free runs stop at the breaks: the half-day split when the half-board is off, the two ends of
    // the lunch window when it is on.
    TBase base;
    const uint32_t ppj = base.PPJ();
    {
        TEvalRess eval(base.Xi());
        eval.Initialiser(TypeGenreRessource::Professeur);
        EXPECT_EQ(eval.Breaks(), (std::vector<uint32_t>{0, 10, ppj}));
        EXPECT_EQ(eval.Case(ppj + 9).LibresApres[0], 0);
        EXPECT_EQ(eval.Case(ppj + 10).LibresAvant[0], 0);
        EXPECT_EQ(eval.Case(ppj + 12).LibresAvant[30], 2);
        EXPECT_EQ(eval.Case(ppj + 12).LibresApres[30], ppj - 13);
        // A course does not free slots beyond a break.
        eval.AjouterCousin(ppj + 14, 1, Semaines(1, 1));
        EXPECT_EQ(eval.Case(ppj + 9).LibresApres[0], 0);
        EXPECT_EQ(eval.Case(ppj + 12).LibresApres[0], 1);
    }
    TParametresDemiPension& p = *base.Xi().ParametresDemiPension;
    p.SetActivation(true);
    p.SetDebut(8);
    p.SetFin(12);
    TEvalRess eval(base.Xi());
    eval.Initialiser(TypeGenreRessource::Professeur);
    EXPECT_EQ(eval.Breaks(), (std::vector<uint32_t>{0, 8, 12, ppj}));
    EXPECT_EQ(eval.Case(9).LibresAvant[0], 1);
    EXPECT_EQ(eval.Case(9).LibresApres[0], 2);
    EXPECT_EQ(eval.Case(7).LibresApres[0], 0);
    EXPECT_EQ(eval.Case(12).LibresAvant[0], 0);
}

TEST(EvalRess, CacheCommeCalculFrais) {
    // 200 random days of courses and unavailabilities over four weeks: the cached score always
    // equals a fresh computation, however the calls follow one another.
    TBase base;
    const uint32_t ppj = base.PPJ();
    std::mt19937 alea(63);
    const auto poids = Poids({{P::DemiHeureStupide, -5}});
    TEvalRess eval(base.Xi());
    int32_t differentes = 0;
    for (int jour = 0; jour < 200; ++jour) {
        eval.Initialiser(jour % 2 ? TypeGenreRessource::Professeur : TypeGenreRessource::TD);
        const int n = int(alea() % 5);
        for (int i = 0; i < n; ++i) {
            const uint32_t debut = alea() % ppj, longueur = 1 + alea() % 3;
            const uint32_t premiere = 1 + alea() % 4;
            const TypeDomaine domaine = Semaines(premiere, premiere + alea() % 3);
            if (alea() % 3)
                eval.AjouterCousin(debut, std::min(longueur, ppj - debut), domaine);
            else
                eval.AjouterIndisponibilite(debut, std::min(debut + longueur - 1, ppj - 1), domaine);
        }
        for (uint32_t duree = 1; duree <= 3; ++duree)
            for (uint32_t place = 0; place + duree <= ppj; ++place)
                for (uint32_t semaine = 1; semaine <= 6; ++semaine) {
                    const int32_t v = eval.ValeurDeLaPlace(place, semaine, poids, duree);
                    ASSERT_EQ(v, eval.ValeurCalculee(place, semaine, poids, duree)) << jour << ' ' << place;
                    ASSERT_EQ(v, eval.ValeurDeLaPlace(place, semaine, poids, duree));
                    differentes += v != eval.ValeurCalculee(place, 1, poids, duree);
                }
    }
    EXPECT_GT(differentes, 0);
}

TEST(ContrainteValeurPlace, ValeursDesCases) {
    // Through the evaluation: the teacher's courses at 2 and 6 in weeks 1-10, a wish at 3 that
    // does not count, an unavailability on Tuesday; only when place values are wanted.
    TBase base;
    base.Cours(2, Semaines(1, 10), {base.Prof}, 1);
    base.Cours(6, Semaines(1, 10), {base.Prof}, 1);
    const auto indispo = [&](TypeGenreDisponibilite AGenre, int32_t ADebut, int32_t AFin) {
        TypeDisponibiliteRessource d;
        d.Genre = AGenre;
        d.NumeroRessource = base.Prof;
        d.PlaceDebut = ADebut;
        d.PlaceFin = AFin;
        d.DomaineDisponibilite = Semaines(1, 52);
        base.Xi().XiDisponibiliteRessource->Ajouter(d);
    };
    const int32_t ppj = int32_t(base.PPJ());
    indispo(TypeGenreDisponibilite::GRVoeu, 3, 3);
    indispo(TypeGenreDisponibilite::GRDisponibilite, ppj + 2, ppj + 2);
    const uint32_t cours = base.Cours(-1, Semaines(1, 10), {base.Prof}, 1);
    test::TEvaluateurCoursEssai evaluateur(base.Xi(), {&FabriqueMetaContrainte<TMetaContrainteValeurPlace>});
    EXPECT_EQ(evaluateur.EvaluerCours(cours, Semaines(1, 10))->NbContraintesAppliquees(), 0);
    auto evaluation = evaluateur.EvaluerCours(cours, Semaines(1, 10), true);
    EXPECT_EQ(evaluation->NbContraintesAppliquees(), 1);
    auto valeur = evaluation->CreerValeurPlace();
    const auto& v = static_cast<TValeurPlaceCours&>(*valeur);
    const auto a = [&](int32_t AJour, int32_t AHoraire, uint32_t ASemaine) {
        valeur->Clear();
        evaluation->GetValeurPlace({AJour, AHoraire}, *valeur, false);
        return v.Valeur(TypeGenreValPlace::GVP_AncienneValeurEvalRess, ASemaine);
    };
    EXPECT_EQ(a(0, 4, 5), 1000);
    EXPECT_EQ(a(0, 8, 10), -1240);
    EXPECT_EQ(a(0, 4, 11), 0);
    // Tuesday: the unavailable slot 2 ends the free run before slot 4.
    EXPECT_EQ(a(1, 4, 1), (1 + 25 - 49 - 100) * 30);
}

} // namespace evalress_test
} // namespace zv
