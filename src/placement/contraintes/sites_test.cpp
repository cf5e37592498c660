// Sites: the journey between two courses of a day at different sites, site changes across a site
// pause only, and the abstract base.

#include "placement/contraintes/sites.h"

#include "foundation/errors/exception.h"
#include "model/parameters/parametresplacement.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/sites.h"
#include "placement/evaluation/testsupportevaluation.h"

#include <gtest/gtest.h>

namespace zv {
namespace sites_test {

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

// Sites A and B, one slot of journey each way.
struct TBase : test::TBasePlacementEssai {
    uint32_t A = 0, B = 0, AB = 0, BA = 0;
    // The stored value of both journeys (negative: days).
    void Trajet(int32_t AValeur) {
        for (uint32_t trajet : {AB, BA}) {
            TypeTrajetSite t = Xi().XiTrajetSite->ArticleExistant(trajet);
            t.DureeTrajet = AValeur;
            Xi().XiTrajetSite->ModifierArticle(trajet, t);
        }
    }
    TBase() {
        A = Xi().XiSite->Ajouter({0, QStringLiteral("Centre"), 0, false});
        B = Xi().XiSite->Ajouter({0, QStringLiteral("Campus"), 0, false});
        const int32_t minutes = 60 / std::max(1, Xi().ParametresTemps->PlacesParHeure());
        AB = Xi().XiTrajetSite->Ajouter({0, A, B, minutes});
        BA = Xi().XiTrajetSite->Ajouter({0, B, A, minutes});
        Xi().ParametresSite->SetGenreActivation(TypeGenreActivation::ToutMoment);
    }
    void Site(uint32_t ACours, uint32_t ASite) {
        TypeCours c = Xi().XiCours->ArticleExistant(ACours);
        c.NumeroSite = ASite;
        Xi().XiCours->ModifierArticle(ACours, c);
    }
    uint32_t Salle(uint32_t ASite) {
        const uint32_t salle = AjouterRessource(TypeGenreRessource::Salle, QStringLiteral("S%1").arg(ASite));
        TypeRessource r = Xi().XiRessource->ArticleExistant(salle);
        r.NumeroSite = ASite;
        Xi().XiRessource->ModifierArticle(salle, r);
        return salle;
    }
};

struct Cas {
    const char* Nom;
    int32_t Trajet; // 0: one slot
    TypeGenreActivation Activation;
    int32_t Pause; // slot of site pause 1; negative: none
    int32_t PlaceCousin, DureeCousin;
    int32_t Duree;
    bool SitesParSalles; // the course's site from its rooms: A in weeks 1-5, B in weeks 6-10
    int32_t NbContraintes;
    std::vector<std::pair<int32_t, const char*>> Attendus; // day x 20 + slot, findings (%p, %1 the cousin)
};

void Jouer(const std::vector<TypeFabriqueMetaContrainte>& ACatalogue, const std::vector<Cas>& ACas) {
    for (const Cas& c : ACas) {
        SCOPED_TRACE(c.Nom);
        TBase base;
        base.Xi().ParametresSite->SetGenreActivation(c.Activation);
        if (c.Trajet)
            base.Trajet(c.Trajet);
        if (c.Pause >= 0) {
            base.Xi().ParametresSite->SetActivationPause(gpsPause1, true);
            base.Xi().ParametresSite->SetPositionPause(gpsPause1, c.Pause);
        }
        const uint32_t cousin = base.Cours(c.PlaceCousin, Semaines(1, 10), {base.Prof}, c.DureeCousin);
        base.Site(cousin, base.A);
        const uint32_t cours = base.Cours(-1, Semaines(1, 10), {base.Prof}, c.Duree);
        if (c.SitesParSalles) {
            base.Relier(cours, base.Salle(base.A), Semaines(1, 5), 2);
            base.Relier(cours, base.Salle(base.B), Semaines(6, 10), 3);
        } else {
            base.Site(cours, base.B);
        }
        test::TEvaluateurCoursEssai evaluateur(base.Xi(), ACatalogue);
        auto evaluation = evaluateur.EvaluerCours(cours, Semaines(1, 10));
        EXPECT_EQ(evaluation->NbContraintesAppliquees(), c.NbContraintes);
        for (const auto& [horaire, attendu] : c.Attendus) {
            const QString texte = QString::fromUtf8(attendu).replace(QStringLiteral("%p"), QString::number(base.Prof));
            EXPECT_EQ(test::DiagnosticA(*evaluation, horaire / 20, horaire % 20).toStdString(),
                      test::Remplir(texte, {cousin}).toStdString())
                << horaire;
        }
    }
}

TEST(SiteTrajet, Table) {
    using GA = TypeGenreActivation;
    const char* const T = "_DSitesDureeTrajet 1-10 r%p [%1:1-10]";
    const std::vector<Cas> cas = {
        {"un créneau de trajet autour de 10-11", 0, GA::ToutMoment, -1, 10, 2, 2, false, 1,
         {{8, T}, {12, T}, {7, ""}, {13, ""}, {10, ""}}},
        {"même site les semaines 1-5", 0, GA::ToutMoment, -1, 10, 2, 2, true, 1,
         {{8, "_DSitesDureeTrajet 6-10 r%p [%1:6-10]"}, {7, ""}}},
        {"sites inactifs", 0, GA::Aucune, -1, 10, 2, 2, false, 0, {{8, ""}}},
    };
    Jouer({&FabriqueMetaContrainte<TMetaContrainteSiteTrajet>}, cas);
}

TEST(SiteTrajetLong, Table) {
    // Journeys of 2 days each way; the cousin at A on Wednesday (or Saturday, or Monday) at slot 10.
    using GA = TypeGenreActivation;
    const char* const T = "_DSitesDureeTrajet 1-10 r%p [%1:1-10]";
    const std::vector<Cas> cas = {
        {"mercredi: mardi à jeudi refusés", -2, GA::ToutMoment, -1, 50, 2, 2, false, 1,
         {{4, ""}, {24, T}, {44, T}, {50, T}, {58, T}, {64, T}, {84, ""}}},
        {"samedi: vendredi et samedi, pas le lundi suivant", -2, GA::ToutMoment, -1, 110, 2, 2, false, 1,
         {{84, T}, {104, T}, {4, ""}, {64, ""}}},
        {"lundi: lundi et mardi", -2, GA::ToutMoment, -1, 10, 2, 2, false, 1, {{4, T}, {24, T}, {44, ""}}},
        {"un jour: le jour même", -1, GA::ToutMoment, -1, 50, 2, 2, false, 1, {{44, T}, {24, ""}, {64, ""}}},
        {"même site les semaines 1-5", -2, GA::ToutMoment, -1, 50, 2, 2, true, 1,
         {{24, "_DSitesDureeTrajet 6-10 r%p [%1:6-10]"}}},
        {"trajets courts seulement: pas de contrainte", 0, GA::ToutMoment, -1, 50, 2, 2, false, 0, {{44, ""}}},
    };
    Jouer({&FabriqueMetaContrainte<TMetaContrainteSiteTrajetLong>}, cas);
}

TEST(SitePauses, Table) {
    using GA = TypeGenreActivation;
    const std::vector<Cas> cas = {
        {"pause à 12, A dès 12: B sur 8-11 passe", 0, GA::SurPauses, 12, 12, 2, 4, false, 1, {{8, ""}}},
        {"pause à 12, A dès 11: B sur 6-9 refusé", 0, GA::SurPauses, 12, 11, 2, 4, false, 1,
         {{6, "_DSitesHeureTransition 1-10 r%p"}, {5, "_DSitesHeureTransition 1-10 r%p"}}},
        {"après le cours de A, la pause entre les deux", 0, GA::SurPauses, 12, 8, 2, 2, false, 1,
         {{12, ""}, {10, "_DSitesHeureTransition 1-10 r%p"}, {13, ""}}},
        {"le site change avec les semaines", 0, GA::SurPauses, 12, 11, 2, 4, true, 1,
         {{6, "_DSitesHeureTransition 6-10 r%p"}}},
        {"à tout moment: pas de contrainte", 0, GA::ToutMoment, 12, 11, 2, 4, false, 0, {{6, ""}}},
    };
    Jouer({&FabriqueMetaContrainte<TMetaContrainteSitePauses>}, cas);
}

TEST(SiteNbChangements, Table) {
    // The teacher at A on Monday at slots 2 and 10 (one slot each); the course at B; at most
    // Max changes a day for teachers.
    struct Cas {
        const char* Nom;
        int32_t Max;
        int32_t NbContraintes;
        std::vector<std::pair<int32_t, const char*>> Attendus; // day x 20 + slot
    };
    const char* const N = "_DSitesNbTransitions 1-10 r%p";
    const std::vector<Cas> cas = {
        {"1 changement: entre les deux refusé, après accepté", 1, 1, {{6, N}, {14, ""}, {0, ""}, {24, ""}}},
        {"2 changements: accepté", 2, 1, {{6, ""}}},
        {"0: tout changement refusé, le mardi libre", 0, 1, {{14, N}, {24, ""}}},
        {"autant que de créneaux: pas de contrainte", 1000, 0, {{6, ""}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBase base;
        base.Xi().ParametresSite->SetMaxChangements(grsProfesseur, c.Max);
        base.Xi().ParametresSite->SetMaxChangements(grsEleve, 1000);
        for (int32_t place : {2, 10})
            base.Site(base.Cours(place, Semaines(1, 10), {base.Prof}, 1), base.A);
        const uint32_t cours = base.Cours(-1, Semaines(1, 10), {base.Prof}, 2);
        base.Site(cours, base.B);
        test::TEvaluateurCoursEssai evaluateur(base.Xi(), {&FabriqueMetaContrainte<TMetaContrainteSiteNbChangements>});
        auto evaluation = evaluateur.EvaluerCours(cours, Semaines(1, 10));
        EXPECT_EQ(evaluation->NbContraintesAppliquees(), c.NbContraintes);
        for (const auto& [place, attendu] : c.Attendus)
            EXPECT_EQ(test::DiagnosticA(*evaluation, place / 20, place % 20).toStdString(),
                      QString::fromUtf8(attendu).replace(QStringLiteral("%p"), QString::number(base.Prof)).toStdString())
                << place;
    }
}

TEST(ContrainteSite, LaBaseEstAbstraite) {
    TBase base;
    const uint32_t cours = base.Cours(-1, Semaines(1, 10), {base.Prof});
    auto contexte = base.Contexte(cours, Semaines(1, 10));
    try {
        TContrainteSite::Create(*contexte, {}, nullptr);
        FAIL() << "no exception";
    } catch (const EAbstractError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Classe abstraite, les dérivées doivent appeler CreateInterne"));
    }
}

} // namespace sites_test
} // namespace zv
