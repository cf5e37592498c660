// The shape of a day: time for lunch in the lunch window, days and half-days worked in a week,
// spacing between the courses of a day and recesses not straddled.

#include "placement/contraintes/demipension.h"

#include "model/parameters/parametresplacement.h"
#include "placement/evaluation/testsupportevaluation.h"

#include <gtest/gtest.h>

#include <functional>

namespace zv {
namespace demipension_test {

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

enum TypeRes { RProf, RPromotion, RT1, RSalle };

// Another course of a resource: place (day x 20 + slot), duration, weeks.
struct Autre {
    TypeRes Ressource;
    int32_t Place, Duree;
    uint32_t Debut = 1, Fin = 10;
};

// A start cell and what it finds there; %r stands for the evaluated resource, %1, %2... for the
// other courses.
struct Attendu {
    int32_t Jour, Horaire;
    const char* Diagnostic;
};

struct Cas {
    const char* Nom;
    std::function<void(TParametresDemiPension&, TypeRessource&)> Reglages;
    std::vector<Autre> Autres;
    TypeRes Evalue;
    int32_t Duree;
    int32_t NbContraintes;
    std::vector<Attendu> Attendus;
    uint32_t Debut = 1, Fin = 10;
    bool RespecterPauses = false;
};

struct TBase : test::TBasePlacementEssai {
    uint32_t Numero(TypeRes R) const {
        return R == RProf ? Prof : R == RPromotion ? Promotion : R == RT1 ? T1 : Salle;
    }
};

void Jouer(const std::vector<TypeFabriqueMetaContrainte>& ACatalogue, const std::vector<Cas>& ACas) {
    for (const Cas& c : ACas) {
        SCOPED_TRACE(c.Nom);
        TBase base;
        TParametresDemiPension& parametres = *base.Xi().ParametresDemiPension;
        parametres.SetActivation(false);
        parametres.SetEspacementMinimumClasse(0);
        parametres.SetEspacementMinimumProfesseur(0);
        for (int32_t pause = 1; pause <= TParametresDemiPension::cNombrePauses; ++pause)
            parametres.SetPauseActive(pause, false);
        TypeRessource ressource = base.Xi().XiRessource->ArticleExistant(base.Numero(c.Evalue));
        c.Reglages(parametres, ressource);
        base.Xi().XiRessource->ModifierArticle(base.Numero(c.Evalue), ressource);
        std::vector<uint32_t> autres;
        for (const Autre& a : c.Autres)
            autres.push_back(base.Cours(a.Place, Semaines(a.Debut, a.Fin), {base.Numero(a.Ressource)}, a.Duree));
        const uint32_t cours = base.Cours(-1, Semaines(c.Debut, c.Fin), {base.Numero(c.Evalue)}, c.Duree);
        if (c.RespecterPauses) {
            TypeCours contenu = base.Xi().XiCours->ArticleExistant(cours);
            contenu.RespecterPauses = true;
            base.Xi().XiCours->ModifierArticle(cours, contenu);
        }
        test::TEvaluateurCoursEssai evaluateur(base.Xi(), ACatalogue);
        auto evaluation = evaluateur.EvaluerCours(cours, Semaines(c.Debut, c.Fin));
        EXPECT_EQ(evaluation->NbContraintesAppliquees(), c.NbContraintes);
        for (const Attendu& a : c.Attendus) {
            QString texte = QString::fromUtf8(a.Diagnostic).replace(QStringLiteral("%r"), QString::number(base.Numero(c.Evalue)));
            EXPECT_EQ(test::DiagnosticA(*evaluation, a.Jour, a.Horaire).toStdString(), test::Remplir(texte, autres).toStdString())
                << a.Jour << ':' << a.Horaire;
        }
    }
}

// Lunch window slots 8 to 11 (8 to 12 excluded), a service of 2 slots.
void Midi(TParametresDemiPension& P, TypeRessource&) {
    P.SetActivation(true);
    P.SetDebut(8);
    P.SetFin(12);
    P.SetDuree(2);
    P.SetGenresRessources(TParametresDemiPension::cGenresRessourcesParDefaut);
}

TEST(DemiPension, Table) {
    const char* const DP = "_DDemiPension 1-10 r%r";
    const std::vector<Cas> cas = {
        {"seul: 1 avant et 1 après à 9, 2 avant à 10, 2 après à 8", Midi, {}, RProf, 2, 1,
         {{0, 9, DP}, {0, 10, ""}, {0, 8, ""}, {0, 7, ""}, {0, 11, ""}}},
        {"un autre cours à 11-12: à 8 il ne reste que 10", Midi, {{RProf, 11, 2}}, RProf, 2, 1,
         {{0, 8, DP}, {1, 8, ""}, {0, 6, ""}}},
        {"un autre cours à 11-12 les semaines 1-4 seulement", Midi, {{RProf, 11, 2, 1, 4}}, RProf, 2, 1,
         {{0, 8, "_DDemiPension 1-4 r%r"}}},
        {"hors de la fenêtre: jamais", Midi, {{RProf, 9, 2}}, RProf, 2, 1, {{0, 2, ""}, {0, 14, ""}, {0, 5, ""}}},
        {"une salle n'est pas concernée", Midi, {}, RSalle, 2, 0, {{0, 9, ""}}},
        {"inactive", [](TParametresDemiPension& P, TypeRessource& R) { Midi(P, R); P.SetActivation(false); }, {},
         RProf, 2, 0, {{0, 9, ""}}},
        {"jamais satisfaisable: abandonnée",
         [](TParametresDemiPension& P, TypeRessource& R) { Midi(P, R); P.SetDuree(30); }, {}, RProf, 2, 0,
         {{0, 9, ""}}},
    };
    Jouer({&FabriqueMetaContrainte<TMetaContrainteDemiPension>}, cas);
}

TEST(DJT, Table) {
    const auto jours3 = [](TParametresDemiPension&, TypeRessource& R) { R.JoursParSemaineMaximum = 3; };
    // The half-board off, the day split at slot 8, one half-day a week.
    const auto demi1 = [](TParametresDemiPension& P, TypeRessource& R) {
        P.SetPlaceDemiJournee(8);
        R.DemiJoursParSemaineMaximum = 1;
    };
    const std::vector<Autre> lmj = {{RProf, 0, 2, 5, 5}, {RProf, 20, 2, 5, 5}, {RProf, 60, 2, 5, 5}};
    const std::vector<Cas> cas = {
        {"3 jours: lundi, mardi, jeudi de la semaine 5", jours3, lmj, RProf, 2, 1,
         {{4, 0, "_DMaxJoursTravailles 5 r%r"}, {1, 10, ""}, {2, 4, "_DMaxJoursTravailles 5 r%r"}}, 5, 5},
        {"3 jours: les semaines sans cours passent", jours3, lmj, RProf, 2, 1,
         {{4, 0, "_DMaxJoursTravailles 5 r%r"}}, 4, 6},
        {"6 à 9: matin et après-midi", demi1, {{RProf, 6, 4}}, RProf, 2, 1, {{0, 0, ""}, {0, 14, ""}}},
        {"à 8: matin et après-midi", demi1, {{RProf, 8, 2}}, RProf, 2, 1, {{0, 0, ""}, {0, 14, ""}}},
        {"à 9: l'après-midi seulement", demi1, {{RProf, 9, 2}}, RProf, 2, 1,
         {{0, 0, "_DMaxDemiJoursTravailles 1-10 r%r"}, {0, 14, ""}, {0, 8, "_DMaxDemiJoursTravailles 1-10 r%r"}}},
        {"à 4: le matin seulement", demi1, {{RProf, 4, 2}}, RProf, 2, 1,
         {{0, 9, "_DMaxDemiJoursTravailles 1-10 r%r"}, {0, 0, ""}, {1, 0, "_DMaxDemiJoursTravailles 1-10 r%r"}}},
        {"la demi-pension coupe la journée à sa fenêtre",
         [](TParametresDemiPension& P, TypeRessource& R) {
             Midi(P, R);
             R.DemiJoursParSemaineMaximum = 1;
         },
         {{RProf, 9, 2}}, RProf, 2, 1, {{0, 0, ""}, {0, 10, ""}, {0, 12, ""}, {0, 13, ""}}},
        {"pas de limite: pas de contrainte", [](TParametresDemiPension&, TypeRessource&) {}, lmj, RProf, 2, 0,
         {{4, 0, ""}}, 5, 5},
    };
    Jouer({&FabriqueMetaContrainte<TMetaContrainteDJT>}, cas);
}

TEST(EspacementCours, Table) {
    const auto prof1 = [](TParametresDemiPension& P, TypeRessource&) { P.SetEspacementMinimumProfesseur(1); };
    const auto classe2 = [](TParametresDemiPension& P, TypeRessource&) { P.SetEspacementMinimumClasse(2); };
    const char* const E = "_DEspacementCours 1-10 r%r [%1:1-10]";
    const std::vector<Cas> cas = {
        {"1 pour les professeurs autour de 10-11", prof1, {{RProf, 10, 2}}, RProf, 2, 1,
         {{0, 8, E}, {0, 12, E}, {0, 7, ""}, {0, 13, ""}, {0, 10, ""}, {1, 8, ""}}},
        {"1 pour les professeurs: une promotion n'en a pas", prof1, {{RPromotion, 10, 2}}, RPromotion, 2, 0,
         {{0, 8, ""}}},
        {"2 pour les classes, un TD", classe2, {{RT1, 10, 2}}, RT1, 2, 1,
         {{0, 8, E}, {0, 7, E}, {0, 12, E}, {0, 13, E}, {0, 6, ""}, {0, 14, ""}}},
    };
    Jouer({&FabriqueMetaContrainte<TMetaContrainteEspacementCours>}, cas);
}

TEST(Recreation, Table) {
    const auto pause6 = [](TParametresDemiPension& P, TypeRessource&) {
        P.SetPauseActive(2, true);
        P.SetPausePlace(2, 6);
    };
    const std::vector<Cas> cas = {
        {"pause à 6", pause6, {}, RProf, 2, 1, {{0, 5, "_DPauses 1-10"}, {0, 6, ""}, {0, 4, ""}}, 1, 10, true},
        {"pause à 6, cours de 4", pause6, {}, RProf, 4, 1, {{0, 3, "_DPauses 1-10"}, {0, 2, ""}, {2, 5, "_DPauses 1-10"}},
         1, 10, true},
        {"le cours ne respecte pas les pauses", pause6, {}, RProf, 2, 0, {{0, 5, ""}}},
        {"aucune pause active", [](TParametresDemiPension&, TypeRessource&) {}, {}, RProf, 2, 0, {{0, 5, ""}}, 1,
         10, true},
    };
    Jouer({&FabriqueMetaContrainte<TMetaContrainteRecreation>}, cas);
}

} // namespace demipension_test
} // namespace zv
