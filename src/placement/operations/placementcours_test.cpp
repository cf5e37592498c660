// Posing and lifting courses, read back from the tables: locked courses, weeks chosen, blocking
// courses, parent courses, splits the course service refuses, urgency and the trace of poses.

#include "placement/operations/placementcours.h"

#include "application/options/optionswrapperdebug.h"
#include "foundation/errors/erreur.h"
#include "model/courses/relationscours.h"
#include "model/parameters/parametrestemps.h"
#include "placement/testsupportplacement.h"
#include "preferences/clients/testsupportservicecours.h"
#include "records/database/listeproxiesservicesinvocables.h"

#include <gtest/gtest.h>

namespace zv {
namespace placementcours_test {

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

// Splits a course in two: the part within the weeks keeps the number and the count asked, the
// rest becomes a new course (a sibling for a child). Compaction hands the courses back as they are.
class TServiceCours : public test::TServiceCoursEssai {
public:
    TServiceCours(TListeProxiesServicesInvocables* AListe, TBaseXiZV& ABase)
        : TServiceCoursEssai(AListe), FBase(ABase) {}

    Ref<IResultat> Fractionner(uint32_t ACours, const TypeDomaine& AScission, int32_t ANombre, uint32_t& ADans,
                               uint32_t& AHors) override {
        FAppels.append(QStringLiteral("Fractionner %1 %2 %3").arg(ACours).arg(test::TexteDomaine(AScission)).arg(ANombre));
        if (FLever)
            throw Exception(QStringLiteral("Fractionnement refusé"));
        if (FRefuser)
            return ::zv::Creer<TErreur>(QStringLiteral("Fractionnement refusé"));
        TypeCours cours = FBase.XiCours->ArticleExistant(ACours);
        TypeCours reste = cours;
        cours.NombreSemaines = ANombre;
        cours.DomaineCours = cours.DomaineCours * AScission;
        if (!cours.CoursMobile)
            cours.DomainePotentiel = cours.DomainePotentiel * AScission;
        reste.NombreSemaines -= ANombre;
        reste.DomaineCours = reste.DomaineCours - AScission;
        if (!reste.CoursMobile)
            reste.DomainePotentiel = reste.DomainePotentiel - AScission;
        FBase.XiCours->ModifierArticle(ACours, cours);
        ADans = ACours;
        AHors = 0;
        if (reste.NombreSemaines > 0) {
            reste.Ident = 0;
            AHors = FBase.XiCours->AjouterArticle(&reste);
            if (const uint32_t pere = FBase.XiRelationParenteCours->CoursPere(ACours))
                FBase.XiRelationParenteCours->Ajouter({0, pere, AHors});
        }
        return {};
    }
    Ref<IResultat> CompacterTableau(std::span<const uint32_t> ACours, QList<uint32_t>& ADest,
                                    TypeOptionOperationTableau) override {
        QStringList cours;
        for (uint32_t c : ACours) {
            cours << QString::number(c);
            ADest.append(c);
        }
        FAppels.append(QStringLiteral("CompacterTableau ") + cours.join(u' '));
        return {};
    }

    TBaseXiZV& FBase;
    bool FRefuser = false;
    bool FLever = false;
};

struct PlacementCoursEssai : ::testing::Test {
    test::TBasePlacementEssai base;
    TBaseXiZV& b = base.Xi();
    std::unique_ptr<TListeProxiesServicesInvocables> proxies = std::make_unique<TListeProxiesServicesInvocables>();
    Ref<TServiceCours> service;
    const int32_t aucunePlace = b.ParametresTemps->NombrePlacesParSemaine();

    PlacementCoursEssai() {
        b.SetProxies(proxies.get());
        service = CreerService<TServiceCours>(proxies.get(), b);
    }
    ~PlacementCoursEssai() override {
        b.SetProxies(nullptr);
        service = {};
        proxies->Vider();
    }
    uint32_t Modifier(uint32_t ACours, const std::function<void(TypeCours&)>& AChanger) {
        TypeCours c = b.XiCours->ArticleExistant(ACours);
        AChanger(c);
        b.XiCours->ModifierArticle(ACours, c);
        return ACours;
    }
    // "state place weeks" as the table holds them.
    QString Lu(uint32_t ACours) const {
        const TypeCours& c = b.XiCours->ArticleExistant(ACours);
        static const char* const etats[] = {"EnEchec", "Impose", "TjsPose", "Pose", "APoser", "NonPlacable"};
        const QString etat = QString::fromLatin1(etats[size_t(c.Etat)]);
        return QStringLiteral("%1 %2 %3").arg(etat).arg(c.Place == aucunePlace ? -1 : c.Place).arg(test::TexteDomaine(c.DomaineCours));
    }
    TypeResultatPose Poser(uint32_t ACours, const TypeDomaine& AChoisi, int32_t APlace, bool AManuel = true,
                           bool ADeposerGenants = false, TypeEtatCours AEtat = TypeEtatCours::Pose) {
        TypeResultatPose resultat;
        PoserCours(b, ACours, AEtat, resultat, AManuel, ADeposerGenants, TypeDomaine::Complet(), false, {}, AChoisi,
                   APlace);
        return resultat;
    }
    uint32_t Fils(uint32_t APere, const std::function<void(TypeCours&)>& AChanger) {
        const uint32_t fils = base.AjouterCours([&](TypeCours& C) {
            C.ParenteCours = TypeParenteCours::CoursFils;
            C.Duree = 2;
            AChanger(C);
        });
        b.XiRelationParenteCours->Ajouter({0, APere, fils});
        return fils;
    }
};

TEST_F(PlacementCoursEssai, CoursImposeSansAutorisation) {
    const uint32_t cours = Modifier(base.Cours(4, Semaines(1, 4), {base.Prof}),
                                    [](TypeCours& C) { C.Etat = TypeEtatCours::Impose; });
    // By hand with the lock active, and automatically: no permission either way.
    for (bool manuel : {true, false}) {
        TypeResultatPose resultat;
        PoserCours(b, cours, TypeEtatCours::Pose, resultat, manuel, false, TypeDomaine::Complet(), true, {},
                   Semaines(1, 4), 10);
        EXPECT_EQ(resultat.NumCoursPose, cours);
        EXPECT_EQ(Lu(cours), "Impose 4 1-4");
    }
    // Allowed by hand without the lock.
    EXPECT_EQ(Poser(cours, Semaines(1, 4), 10).NumCoursPose, cours);
    EXPECT_EQ(Lu(cours), "Pose 10 1-4");
}

TEST_F(PlacementCoursEssai, PlusDeSemainesChoisiesQueDuCours) {
    const uint32_t cours = base.AjouterCours([](TypeCours& C) {
        C.Duree = 2;
        C.CoursMobile = true;
        C.NombreSemaines = 2;
        C.DomainePotentiel = Semaines(1, 6);
    });
    base.Relier(cours, base.Prof, Semaines(1, 6));
    const TypeResultatPose resultat = Poser(cours, Semaines(2, 4), 3);
    EXPECT_EQ(resultat.NumCoursPose, cours);
    EXPECT_EQ(Lu(cours), "Pose 3 2-3");
    EXPECT_EQ(b.XiCours->ArticleExistant(cours).Familles & 0x20, 0x20); // joins the moved courses
}

TEST_F(PlacementCoursEssai, CoursGenants) {
    const uint32_t genant = base.Cours(4, Semaines(1, 4), {base.Prof});
    const uint32_t cours = base.Cours(-1, Semaines(1, 4), {base.Prof});
    // An always-placed blocker: nothing is lifted, nothing changes.
    Modifier(genant, [](TypeCours& C) { C.Etat = TypeEtatCours::TjsPose; });
    EXPECT_EQ(Poser(cours, Semaines(1, 4), 4, true, true).NumCoursPose, cours);
    EXPECT_EQ(Lu(genant), "TjsPose 4 1-4");
    EXPECT_EQ(Lu(cours), "APoser -1 -");
    // Without leave to lift, a placed blocker stops the pose.
    Modifier(genant, [](TypeCours& C) { C.Etat = TypeEtatCours::Pose; });
    Poser(cours, Semaines(1, 4), 4, true, false);
    EXPECT_EQ(Lu(cours), "APoser -1 -");
    // With it, the blocker is lifted and its parent compacted once the pose ends.
    service->FAppels.clear();
    Poser(cours, Semaines(1, 4), 4, true, true);
    EXPECT_EQ(Lu(genant), "APoser -1 1-4");
    EXPECT_EQ(Lu(cours), "Pose 4 1-4");
    EXPECT_TRUE(service->FAppels.contains(QStringLiteral("CompacterTableau %1").arg(genant)));
    EXPECT_TRUE(service->FAppels.contains(QStringLiteral("CompacterTableau %1").arg(cours)));
    EXPECT_EQ(b.PlacementsEnCours(), 0);
}

TEST_F(PlacementCoursEssai, CoursPereEtFilsMobiles) {
    const uint32_t pere = base.AjouterCours([](TypeCours& C) {
        C.ParenteCours = TypeParenteCours::CoursPere;
        C.Duree = 2;
        C.CoursMobile = true;
        C.NombreSemaines = 4;
        C.DomainePotentiel = Semaines(1, 4);
    });
    auto mobile = [](TypeCours& C) {
        C.CoursMobile = true;
        C.NombreSemaines = 2;
        C.DomainePotentiel = Semaines(1, 4);
    };
    const uint32_t f1 = Fils(pere, mobile), f2 = Fils(pere, mobile);
    EXPECT_EQ(Poser(pere, Semaines(1, 3), 6).NumCoursPose, pere);
    EXPECT_EQ(Lu(f1), "Pose 6 1-2");
    EXPECT_EQ(Lu(f2), "Pose 6 3");
    // The second child was split: its other week waits in a new sibling.
    EXPECT_TRUE(service->FAppels.contains(QStringLiteral("Fractionner %1 3 1").arg(f2)));
    const TCardinalDynArray fils = b.XiRelationParenteCours->CoursFils(pere);
    ASSERT_EQ(fils.size(), 3u);
    EXPECT_EQ(Lu(fils[2]), "APoser -1 -");
    EXPECT_EQ(b.XiCours->ArticleExistant(fils[2]).NombreSemaines, 1);
    EXPECT_EQ(b.XiCours->ArticleExistant(pere).Etat, TypeEtatCours::APoser);
    // The siblings' potential weeks follow the weeks taken.
    EXPECT_EQ(test::TexteDomaine(b.XiCours->ArticleExistant(fils[2]).DomainePotentiel), "4");
}

TEST_F(PlacementCoursEssai, PlacabiliteDUnPereAuxFilsImposes) {
    const uint32_t pere = base.AjouterCours([](TypeCours& C) {
        C.ParenteCours = TypeParenteCours::CoursPere;
        C.NombreSemaines = 4;
        C.DomainePotentiel = Semaines(1, 4);
    });
    for (const TypeDomaine semaines : {Semaines(1, 2), Semaines(3, 4)})
        Fils(pere, [&](TypeCours& C) {
            C.Etat = TypeEtatCours::Impose;
            C.Place = 2;
            C.NombreSemaines = 2;
            C.DomaineCours = C.DomainePotentiel = semaines;
        });
    int32_t aPlacer = -1, total = -1, memePlace = -1;
    EXPECT_EQ(EvaluerPlacabilite(b, pere, Semaines(1, 4), aPlacer, total, memePlace, true, false), 0);
    EXPECT_EQ(aPlacer, 0);
    EXPECT_EQ(total, 0);
    TypeDomaine domaine = Semaines(1, 4);
    EXPECT_EQ(NbSemainesAPlacer(b, pere, domaine, false), 4); // imposed children not held fixed
    EXPECT_EQ(NbSemainesAPlacer(b, pere, domaine, true), 0);
    EXPECT_TRUE(domaine.EstVide());
}

TEST_F(PlacementCoursEssai, FractionnementRefuse) {
    // A placed course moved on half its weeks must be split.
    const uint32_t cours = base.Cours(4, Semaines(1, 4), {base.Prof});
    const QString avant = Lu(cours);
    for (int cas = 0; cas < 3; ++cas) {
        SCOPED_TRACE(cas);
        service->FRefuser = cas == 0;
        service->FLever = cas == 1;
        if (cas == 2)
            b.SetProxies(nullptr); // no course service at all
        const TypeResultatPose resultat = Poser(cours, Semaines(1, 2), 10);
        EXPECT_EQ(resultat.NumCoursPose, cours);
        EXPECT_EQ(resultat.NumCoursHorsFraction, 0u);
        EXPECT_EQ(Lu(cours), avant);
        EXPECT_EQ(b.XiCours->NbArticles(), 1);
    }
    b.SetProxies(proxies.get());
    service->FRefuser = service->FLever = false;
    const TypeResultatPose resultat = Poser(cours, Semaines(1, 2), 10);
    EXPECT_EQ(Lu(cours), "Pose 10 1-2");
    ASSERT_NE(resultat.NumCoursHorsFraction, 0u);
    EXPECT_EQ(Lu(resultat.NumCoursHorsFraction), "Pose 4 3-4");
}

TEST_F(PlacementCoursEssai, DeposerCours) {
    const uint32_t cours = base.Cours(4, Semaines(1, 4), {base.Prof});
    TypeResultatPose resultat;
    TypeDomaine fait;
    DeposerCours(b, cours, Semaines(1, 2), resultat, true, fait, {});
    // Not splittable: lifted on all its weeks.
    EXPECT_EQ(test::TexteDomaine(fait), "1-4");
    EXPECT_EQ(Lu(cours), "APoser -1 1-4");
}

TEST_F(PlacementCoursEssai, NonUrgence) {
    // Two days of two slots: four places for a course of one slot.
    b.ParametresTemps->JoursOuvres().SetValeur({TypeJourZV::ZV_Lundi, TypeJourZV::ZV_Mardi});
    b.ParametresTemps->SetPlacesParJour(2);
    const uint32_t cours = base.Cours(-1, TypeDomaine::Complet(), {base.Prof, base.Salle}, 1);
    EXPECT_EQ(CalculerNonUrgence(b, cours, TypeDomaine::Complet(), TParametresUtilisateurCalculateur::PonderationsParDefaut(),
                                 false, false),
              -3140);
    EXPECT_EQ(CalculerNonUrgence(b, cours, TypeDomaine(), TParametresUtilisateurCalculateur::PonderationsParDefaut(),
                                 false, false),
              0);
}

TEST_F(PlacementCoursEssai, EvaluationAvecTableDesPlaces) {
    const int32_t horaires = b.ParametresTemps->GetPlacesParJour();
    // The teacher is busy at the first two slots of every day in weeks 1-4.
    for (int32_t jour = 0; jour < aucunePlace / horaires; ++jour)
        base.Cours(jour * horaires, Semaines(1, 4), {base.Prof}, 1);
    const uint32_t cours = base.Cours(-1, Semaines(1, 4), {base.Prof});
    TypeEvaluationCours resultat;
    TDiagnostics diagnostics(b, aucunePlace);
    TValPlaces table(aucunePlace);
    EvaluerCoursSansDomaineForce(b, cours, Semaines(1, 4), resultat, TParametresUtilisateurCalculateur::PonderationsParDefaut(),
                                 {}, false, false, true, true, &diagnostics, &table);
    EXPECT_EQ(resultat.NumeroCours, cours);
    EXPECT_TRUE(resultat.MeilleurePlacePossible);
    EXPECT_TRUE(resultat.PlacePossibleToutesSemaines);
    EXPECT_TRUE(resultat.CoursAReplacer);
    EXPECT_EQ(resultat.MeilleurePlace % horaires, 1); // the first free start of a day
    EXPECT_EQ(test::TexteDomaine(resultat.MeilleurDomaine), "1-4");
    // The first slot meets the busy one; the last slot of a day cannot start a two-slot course.
    EXPECT_EQ(diagnostics.DiagnosticsCumulRessourcesParDomaine(0, Semaines(1, 4)), TypeDiagnostics{TypeDiagnostic::DOccupe});
    EXPECT_EQ(test::TexteDomaine(table.DomaineImpossible(0)), "1-4");
    EXPECT_FALSE(table.Place(0).PlacePossible);
    EXPECT_TRUE(table.Place(1).PlacePossible);
    EXPECT_EQ(diagnostics.DiagnosticsCoursParDomaine(horaires - 1, Semaines(1, 4)),
              TypeDiagnostics{TypeDiagnostic::DHorsGrille});
    EXPECT_EQ(test::TexteDomaine(resultat.GetMeilleurDomaine(1, horaires)), "1-4");
    // Nothing evaluated: no place.
    EvaluerCoursSansDomaineForce(b, cours, Semaines(9, 9), resultat, TParametresUtilisateurCalculateur::PonderationsParDefaut(),
                                 {}, false, false, false, true, nullptr, nullptr);
    EXPECT_EQ(resultat.MeilleurePlace, aucunePlace);
    EXPECT_FALSE(resultat.MeilleurePlacePossible);
}

TEST_F(PlacementCoursEssai, CoursTouchesParUnChangement) {
    const uint32_t cours = base.Cours(-1, Semaines(1, 4), {base.T1, base.Prof});
    const uint32_t promotion = base.Cours(2, Semaines(2, 3), {base.Promotion});
    const uint32_t autreTD = base.Cours(2, Semaines(1, 4), {base.T2});
    const uint32_t langue = base.Cours(-1, Semaines(1, 4), {base.L1});
    const uint32_t plusTard = base.Cours(8, Semaines(5, 6), {base.Prof});
    TypeMappingRessourcesDomaines mapping;
    RessourcesModifieesParCours(b, cours, Semaines(2, 9), mapping);
    EXPECT_EQ(test::TexteDomaine(mapping[base.T1]), "2-4");
    EXPECT_EQ(test::TexteDomaine(mapping[base.Prof]), "2-4");
    EXPECT_EQ(test::TexteDomaine(mapping[base.Promotion]), "2-4"); // the student links them
    EXPECT_EQ(mapping.count(base.T2), 0u);

    TypeEnsembleCardinal places, tous;
    CoursLiesAuxRessourcesModifiees(b, mapping, TypeDomaine::Complet(), false, places);
    CoursLiesAuxRessourcesModifiees(b, mapping, TypeDomaine::Complet(), true, tous);
    EXPECT_TRUE(places.Contains(promotion));
    EXPECT_FALSE(places.Contains(cours) || places.Contains(langue) || places.Contains(plusTard) || places.Contains(autreTD));
    EXPECT_TRUE(tous.Contains(cours) && tous.Contains(langue));

    TypeEnsembleCardinal concurrents;
    CoursEnConcurrence(b, cours, TypeDomaine::Complet(), concurrents);
    EXPECT_TRUE(concurrents.Contains(promotion) && concurrents.Contains(langue) && concurrents.Contains(plusTard));
    EXPECT_FALSE(concurrents.Contains(cours) || concurrents.Contains(autreTD));
}

struct TraceEssai {
    static inline QStringList Lignes;
    static void Capter(QtMsgType, const QMessageLogContext& AContexte, const QString& ATexte) {
        if (QByteArrayView(AContexte.category) == "zv.placement.pose")
            Lignes << ATexte;
    }
};

TEST_F(PlacementCoursEssai, TracePose) {
    const uint32_t cours = base.Cours(-1, Semaines(2, 3), {base.Prof});
    const bool avant = OptionsDebug().TracerPoseCours;
    const QtMessageHandler precedent = qInstallMessageHandler(&TraceEssai::Capter);
    TraceEssai::Lignes.clear();
    OptionsDebug().TracerPoseCours = false;
    Poser(cours, Semaines(2, 3), 5);
    EXPECT_TRUE(TraceEssai::Lignes.isEmpty());
    OptionsDebug().TracerPoseCours = true;
    Poser(cours, Semaines(2, 3), 7);
    OptionsDebug().TracerPoseCours = avant;
    qInstallMessageHandler(precedent);
    EXPECT_EQ(TraceEssai::Lignes, QStringList{QStringLiteral("Pose cours %1 place 7 dom %2").arg(cours).arg(Semaines(2, 3).ToString())});
}

} // namespace placementcours_test
} // namespace zv
