// The occupation cache: minutes of a resource over the year and the display weeks, weighted
// minutes of teachers, room groups, the counting options the preferences publish, what each
// event forgets, and the family cumuls of teachers while the base runs an apprentice centre.

#include "foundation/domains/testsupportdomaines.h"
#include "model/calendars/calendriers.h"
#include "model/families/familles.h"
#include "model/links/disponibilites.h"
#include "model/links/liensressources.h"
#include "model/parameters/parametresconfiguration.h"
#include "queries/links/cacheoccupationressources.h"
#include "queries/links/cacheseancesprofesseur.h"
#include "queries/links/controlecfa.h"
#include "foundation/time/calendrier.h"
#include "foundation/time/customtime.h"
#include "model/staffing/quotitesprofesseur.h"
#include "queries/testsupportpublication.h"
#include "queries/testsupportrequetes.h"
#include "records/database/evenementutilitaire.h"
#include "records/database/gestionnaireinvocateursmultiplescs.h"

#include <gtest/gtest.h>

#include <map>

namespace zv {
namespace cacheoccupationressources_test {

using G = TypeGenreRessource;
using E = TypeEtatCours;
using P = TypeEvemementParametreUtilisateur;
using test::Semaines;
using namespace Qt::StringLiterals;

// 20 places a day, 2 an hour, Monday to Saturday from Monday 31 August 2026; the lessons cache and
// the occupation cache as a base starts them: no display weeks, no counting option.
struct Occupation : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();
    TCacheSeancesProfesseur* FSeances = nullptr;
    TCacheOccupationRessources* FCache = nullptr;

    Occupation() {
        TypeValeursTemps temps;
        temps.PremiereDate = test::D(2026, 8, 31);
        b.ReinitialiserParametres(temps);
        FSeances = new TCacheSeancesProfesseur(&b);
        FCache = new TCacheOccupationRessources(&b, nullptr, TypeDomaine(), false, false, false, nullptr);
    }
    uint32_t Cours(int32_t APlace, int32_t ADuree, const TypeDomaine& ASemaines, E AEtat = E::Pose) {
        return FBase.AjouterCours([&](TypeCours& c) {
            c.Etat = AEtat;
            c.Place = APlace;
            c.Duree = ADuree;
            c.DomaineCours = c.DomainePotentiel = ASemaines;
            c.NombreSemaines = ASemaines.NombreSemaines();
        });
    }
    uint32_t Relier(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ASemaines) {
        TypeRelationCours r;
        b.XiRelationCours->InitialiserArticle(r);
        r.NumeroCours = ACours;
        r.NumeroRessource = ARessource;
        r.NumeroOrdre = 1;
        r.DomaineRelation = ASemaines;
        return test::AjouterPublie(*b.Publisher(), *b.XiRelationCours, r);
    }
    template <class T>
    void Preference(P AParametre, T AValeur) {
        b.Publisher()->Notifier(TEvenementUtilitaire::EvenementParametreUtilisateur(AParametre, TypeOperation::cNotifGenerique),
                                &AValeur);
    }
    TCacheOccupationRessources& c() { return *FCache; }
};

TEST_F(Occupation, CacheDeLaBase) {
    EXPECT_EQ(CacheOccupationRessourcesDeBase(&b), FCache);
    EXPECT_EQ(CacheOccupationRessourcesDeBase(nullptr), nullptr);
    // A second one takes the place of the first.
    auto* second = new TCacheOccupationRessources(&b, nullptr, TypeDomaine(), false, false, false, nullptr);
    EXPECT_EQ(CacheOccupationRessourcesDeBase(&b), second);
    FCache = second;
}

TEST_F(Occupation, MinutesEtPonderation) {
    const uint32_t salle = FBase.AjouterRessource(G::Salle, QStringLiteral("S"));
    TypeRessource r;
    b.XiRessource->InitialiserRessourceDeGenre(r, G::Professeur);
    r.Nom = QStringLiteral("P");
    const uint32_t prof = b.XiRessource->Ajouter(r);
    const uint32_t double_ = b.XiPonderation->Ajouter({0, 2, 1});
    const uint32_t cours = FBase.AjouterCours([&](TypeCours& c) {
        c.Etat = E::Pose;
        c.Place = 0;
        c.Duree = 3; // 90 minutes
        c.DomaineCours = c.DomainePotentiel = Semaines(1, 4);
        c.NombreSemaines = 4;
        c.NumeroPonderationAvantApport = c.NumeroPonderationApresApport = double_;
    });
    Relier(cours, salle, Semaines(1, 4));
    Relier(cours, prof, Semaines(1, 2));
    TypeOccupationRessource o;
    ASSERT_TRUE(c().LireOccupation(prof, o));
    EXPECT_EQ(o, (TypeOccupationRessource{180, 0, false, false, 360}));
    ASSERT_TRUE(c().LireOccupation(salle, o));
    EXPECT_EQ(o, (TypeOccupationRessource{360, 0, false, false, 0}));
    EXPECT_FALSE(c().LireOccupation(9999, o));
    EXPECT_EQ(c().TauxOccupation1DeRessource(9999), 0);
    // The display weeks come with the preferences' event.
    Preference(P::cDomaineAffichage, TypeDomaine{2, 3});
    EXPECT_EQ(c().TauxOccupation2DeRessource(salle), 180);
    EXPECT_EQ(c().TauxOccupation2DeRessource(prof), 90);
    EXPECT_EQ(c().OccupationPondere1DeRessource(prof), 360);
}

// A room group counts its courses and its rooms', but the places its availabilities cover; a
// change of one room's courses forgets the group too.
TEST_F(Occupation, GroupeDeSalles) {
    const uint32_t s1 = FBase.AjouterRessource(G::Salle, QStringLiteral("S1"));
    const uint32_t s2 = FBase.AjouterRessource(G::Salle, QStringLiteral("S2"));
    const uint32_t groupe = FBase.AjouterRessource(G::Salle, QStringLiteral("G"), 2);
    for (uint32_t salle : {s1, s2}) {
        TypeRelationRessources l;
        b.XiRelationRessources->InitialiserArticle(l);
        l.GenreRessource1 = l.GenreRessource2 = G::Salle;
        l.NumeroRessource1 = groupe;
        l.NumeroRessource2 = salle;
        b.XiRelationRessources->Ajouter(l);
    }
    TypeDisponibiliteRessource d;
    d.Genre = TypeGenreDisponibilite::GRDisponibilite;
    d.NumeroRessource = groupe;
    d.PlaceDebut = 0;
    d.PlaceFin = 1;
    d.DomaineDisponibilite = {1};
    b.XiDisponibiliteRessource->Ajouter(d);
    Relier(Cours(10, 2, {1}), groupe, {1});    // 60
    Relier(Cours(0, 2, {1, 2}), s1, {1, 2});  // 60 in week 2 only: week 1 is covered
    Relier(Cours(4, 2, {1}), s2, {1});        // 60
    EXPECT_EQ(c().TauxOccupation1DeRessource(groupe), 180);
    EXPECT_EQ(c().TauxOccupation1DeRessource(s1), 120);
    EXPECT_TRUE(c().EstCalculee(groupe));
    Relier(Cours(40, 2, {3}), s1, {3});
    EXPECT_FALSE(c().EstCalculee(groupe));
    EXPECT_EQ(c().TauxOccupation1DeRessource(groupe), 240);
}

// Which states count under which option, and public holidays.
TEST_F(Occupation, OptionsDeDecompte) {
    const uint32_t salle = FBase.AjouterRessource(G::Salle, QStringLiteral("S"));
    const TypeDomaine sansPlace{1};
    const int32_t horsGrille = b.ParametresTemps->GetNombrePlaces();
    Relier(Cours(horsGrille, 2, sansPlace, E::NonPlacable), salle, sansPlace);  // 60
    Relier(Cours(horsGrille, 4, sansPlace, E::APoser), salle, sansPlace);       // 120
    Relier(Cours(horsGrille, 6, sansPlace, E::EnEchec), salle, sansPlace);      // 180
    const struct {
        bool NonPlaces, NonPlacables;
        int32_t Minutes;
    } cas[] = {{false, false, 0}, {true, false, 300}, {false, true, 60}, {true, true, 360}};
    for (const auto& k : cas) {
        Preference(P::cOccupationCompterCoursNonPlaces, k.NonPlaces);
        Preference(P::cOccupationCompterCoursNonPlacables, k.NonPlacables);
        EXPECT_EQ(c().TauxOccupation1DeRessource(salle), k.Minutes) << k.NonPlaces << k.NonPlacables;
    }
    // A Wednesday course loses its holiday week unless holidays count.
    const uint32_t autre = FBase.AjouterRessource(G::Salle, QStringLiteral("T"));
    Relier(Cours(40, 2, Semaines(10, 12)), autre, Semaines(10, 12));
    TypeJourFerie ferie{0, test::D(2026, 11, 11), test::D(2026, 11, 11)};
    test::AjouterPublie(*b.Publisher(), *b.XiJourFerie, ferie);
    EXPECT_EQ(c().TauxOccupation1DeRessource(autre), 120);
    Preference(P::cOccupationCompterJoursFeries, true);
    EXPECT_EQ(c().TauxOccupation1DeRessource(autre), 180);
}

// Events forget; the apprentice-centre switch decides whether family relations matter.
TEST_F(Occupation, Invalidations) {
    const uint32_t salle = FBase.AjouterRessource(G::Salle, QStringLiteral("S"));
    const uint32_t cours = Cours(0, 2, {1});
    Relier(cours, salle, {1});
    EXPECT_EQ(c().TauxOccupation1DeRessource(salle), 60);
    const uint32_t famille = b.XiFamille->Ajouter({0, {}, TXiFamille::NomCFA(), true, 0});
    TypeRelationFamille relation;
    relation.NumeroElement = FBase.FMatiere;
    relation.NumeroFamille = famille;
    relation.NumeroSousFamille = b.XiSousFamille->Ajouter({0, famille, QStringLiteral("T1")});
    test::AjouterPublie(*b.Publisher(), *b.XiRelationFamille, relation);
    EXPECT_TRUE(c().EstCalculee(salle));
    b.ParametresConfiguration->SetCFAActive(true);
    relation.NumeroSousFamille = b.XiSousFamille->Ajouter({0, famille, QStringLiteral("T2")});
    test::AjouterPublie(*b.Publisher(), *b.XiRelationFamille, relation);
    EXPECT_FALSE(c().EstCalculee(salle));
    // The centre's switch told through the invoker of the base.
    EXPECT_EQ(c().TauxOccupation1DeRessource(salle), 60);
    Ref<INotifCacheOccupationRessources> notif;
    InvocateurNotifCacheOccupationRessources(b.InvocateursMultiples())->GetInvocateur(notif);
    ASSERT_TRUE(notif);
    notif->CacheOccupationAMettreAjour();
    EXPECT_FALSE(c().EstCalculee(salle));
    // A course changed.
    EXPECT_EQ(c().TauxOccupation1DeRessource(salle), 60);
    TypeCours modifie = b.XiCours->ArticleExistant(cours);
    modifie.Duree = 4;
    test::ModifierPublie(*b.Publisher(), *b.XiCours, cours, modifie);
    EXPECT_EQ(c().TauxOccupation1DeRessource(salle), 120);
}

// ---- Family cumuls

// The apprentice centre's family and its five rubrics; 12 places an hour (5 minutes a place).
struct Cumuls : Occupation {
    uint32_t FFamille = 0;
    std::map<QString, uint32_t> FRubriques;
    uint32_t FProf = 0;

    Cumuls() {
        TypeValeursTemps temps;
        temps.PremiereDate = test::D(2026, 8, 31);
        temps.PlacesParHeure = 12;
        b.ReinitialiserParametres(temps);
        b.ParametresConfiguration->SetCFAActive(true);
        FFamille = b.XiFamille->Ajouter({0, {}, TXiFamille::NomCFA(), true, 0});
        for (const char* nom : {"T1", "T2", "T3", "A1", "A2"})
            FRubriques[QString::fromLatin1(nom)] = b.XiSousFamille->Ajouter({0, FFamille, QString::fromLatin1(nom)});
        TypeRessource r;
        b.XiRessource->InitialiserRessourceDeGenre(r, G::Professeur);
        r.Nom = QStringLiteral("P");
        FProf = b.XiRessource->Ajouter(r);
    }
    // A subject filed under the rubric.
    uint32_t Matiere(const QString& ARubrique, uint32_t ACoeffCCCA = 0) {
        TypeMatiere m;
        b.XiMatiere->InitialiserArticle(m);
        m.Libelle = ARubrique + QString::number(b.XiMatiere->ProchainNumero());
        m.CoeffCCCA = ACoeffCCCA;
        const uint32_t matiere = b.XiMatiere->Ajouter(m);
        TypeRelationFamille relation;
        relation.NumeroElement = matiere;
        relation.NumeroFamille = FFamille;
        relation.NumeroSousFamille = FRubriques.at(ARubrique);
        b.XiRelationFamille->Ajouter(relation);
        return matiere;
    }
    uint32_t CoursDeMatiere(uint32_t AMatiere, int32_t APlace, int32_t ADuree, const TypeDomaine& ASemaines) {
        const uint32_t cours = FBase.AjouterCours([&](TypeCours& c) {
            c.Etat = E::Pose;
            c.Place = APlace;
            c.Duree = ADuree;
            c.DomaineCours = c.DomainePotentiel = ASemaines;
            c.NombreSemaines = ASemaines.NombreSemaines();
            c.NumeroMatiere = AMatiere;
        });
        Relier(cours, FProf, ASemaines);
        return cours;
    }
    int32_t Semaine(const TypeFixedArrayOfValeurHebdomadaire& AValeurs, int32_t ASemaine) {
        return AValeurs.GetValeur(ASemaine);
    }
};

TEST_F(Cumuls, UneLigneParRubrique) {
    const uint32_t t1 = Matiere(QStringLiteral("T1"), 15000);
    CoursDeMatiere(t1, 0, 12, {1, 2}); // an hour
    CoursDeMatiere(t1, 24, 6, {2});    // half an hour
    const TypeDomaine annee = TypeDomaine::Complet();
    const auto hebdo = c().CumulHebdomadaireDeRubrique(FProf, FRubriques["T1"], annee);
    EXPECT_EQ(Semaine(hebdo, 1), 60);
    EXPECT_EQ(Semaine(hebdo, 2), 90);
    EXPECT_EQ(c().XiCumulFamille()->LignesDeElement(FProf).size(), 2); // its rubric and the scaled T1
    // The scaled T1: the subject's coefficient 1.5 (no status).
    const auto ccca = c().CumulHebdomadaireCCCA(FProf, annee);
    EXPECT_EQ(Semaine(ccca, 1), 90);
    EXPECT_EQ(Semaine(ccca, 2), 135);
    const auto mois = c().CumulMensuelDeRubrique(FProf, FRubriques["T1"], DomaineMensuelDeMot(cTousLesMois));
    // Months from August: week 1 starts on 31 August, week 2 in September.
    EXPECT_EQ(mois.GetValeurMensuelle(1), 60);
    EXPECT_EQ(mois.GetValeurMensuelle(2), 90);
    EXPECT_EQ(c().CumulMensuelDeRubrique(FProf, FRubriques["A2"], DomaineMensuelDeMot(cTousLesMois)).Cumuler(
                  DomaineMensuelDeMot(cTousLesMois)),
              0);
    // Read again after a change: the rows are rebuilt, not added to.
    c().CacheOccupationAMettreAjour();
    EXPECT_EQ(Semaine(c().CumulHebdomadaireDeRubrique(FProf, FRubriques["T1"], annee), 2), 90);
}

// The warm-up, which walks the relations once for every resource, gives what each resource
// computed alone gives, the cumul rows included.
TEST_F(Cumuls, MiseEnRouteCommeUnParUn) {
    const uint32_t t1 = Matiere(QStringLiteral("T1"), 12000);
    const uint32_t salle = FBase.AjouterRessource(G::Salle, QStringLiteral("S"));
    const uint32_t classe = FBase.AjouterRessource(G::Classe, QStringLiteral("L1"));
    for (int i = 0; i < 4; ++i) {
        const uint32_t cours = CoursDeMatiere(i % 2 ? t1 : Matiere(QStringLiteral("A1")), 24 * i, 6 + i, Semaines(1 + i, 9));
        Relier(cours, salle, Semaines(1 + i, 9));
        if (i % 2)
            Relier(cours, classe, Semaines(2, 3 + i));
    }
    Preference(P::cDomaineAffichage, Semaines(3, 6));
    const TCardinalDynArray ressources{FProf, salle, classe};
    const TypeDomaine annee = TypeDomaine::Complet();
    QList<TypeOccupationRessource> seules;
    for (uint32_t ressource : ressources) {
        TypeOccupationRessource o;
        c().LireOccupation(ressource, o);
        seules.append(o);
    }
    const auto t1Seul = c().CumulHebdomadaireDeRubrique(FProf, FRubriques["T1"], annee);
    const auto cccaSeul = c().CumulMensuelCCCA(FProf, DomaineMensuelDeMot(cTousLesMois));
    c().CacheOccupationAMettreAjour();
    c().CalculerTout();
    for (qsizetype i = 0; i < ressources.size(); ++i) {
        EXPECT_TRUE(c().EstCalculee(ressources[i]));
        TypeOccupationRessource o;
        c().LireOccupation(ressources[i], o);
        EXPECT_EQ(o, seules[i]) << i;
    }
    EXPECT_GT(seules[0].TauxOccupation2, 0);
    EXPECT_EQ(c().CumulHebdomadaireDeRubrique(FProf, FRubriques["T1"], annee), t1Seul);
    EXPECT_EQ(c().CumulMensuelCCCA(FProf, DomaineMensuelDeMot(cTousLesMois)).Cumuler(DomaineMensuelDeMot(cTousLesMois)),
              cccaSeul.Cumuler(DomaineMensuelDeMot(cTousLesMois)));
}

// 3 lessons of 55 minutes spread over 2 potential weeks: 83 and 82.
TEST_F(Cumuls, CoursMobileNonPlace) {
    const uint32_t matiere = Matiere(QStringLiteral("T3"));
    const uint32_t t2 = b.XiPonderation->Ajouter({0, 3, 1});
    const uint32_t cours = FBase.AjouterCours([&](TypeCours& c) {
        c.Etat = E::APoser;
        c.Place = b.ParametresTemps->GetNombrePlaces();
        c.Duree = 11;
        c.CoursMobile = true;
        c.DomaineCours = c.DomainePotentiel = {4, 5};
        c.NombreSemaines = 3;
        c.NumeroMatiere = matiere;
        c.NumeroPonderationT2 = t2;
    });
    // A T2 weighting gone from under the course (as a damaged file may have it): not weighted,
    // and no failure.
    ASSERT_TRUE(static_cast<TCustomXi*>(b.XiPonderation)->Supprimer(t2));
    Relier(cours, FProf, {4, 5});
    const auto hebdo = c().CumulHebdomadaireDeRubrique(FProf, FRubriques["T3"], TypeDomaine::Complet());
    EXPECT_EQ(Semaine(hebdo, 4), 83);
    EXPECT_EQ(Semaine(hebdo, 5), 82);
    EXPECT_EQ(c().CumulHebdomadairePondereDeRubrique(FProf, FRubriques["T3"], TypeDomaine::Complet()), hebdo);
    EXPECT_TRUE(c().EstCalculee(FProf));
}

TEST_F(Cumuls, SansCentreAucuneLigne) {
    b.ParametresConfiguration->SetCFAActive(false);
    CoursDeMatiere(Matiere(QStringLiteral("T1")), 0, 12, {1});
    EXPECT_EQ(c().TauxOccupation1DeRessource(FProf), 60);
    EXPECT_EQ(c().XiCumulFamille()->NbArticles(), 0);
}

// ---- Apprentice-centre checks

// A threshold of 5 hours a week, overtime up to 45 minutes, cycles of 4 weeks; the teacher owes
// 4 hours a week.
struct ControleCFA : Cumuls {
    ControleCFA() {
        TParametresStatutProfesseur& p = *b.ParametresStatutProfesseur;
        p.SetValeur(TParametresStatutProfesseur::vsSeuilHSS, 300);
        p.SetValeur(TParametresStatutProfesseur::vsMaxHSS, 45);
        p.SetValeur(TParametresStatutProfesseur::vsSeuilHSA, 10000);
        p.SetValeur(TParametresStatutProfesseur::vsCycleT1, 4);
        Changer([](TypeRessource& r) {
            r.QuotiteService = 1000;
            r.QuotiteT1 = 500;
            r.QuotiteT2 = 100;
            r.QuotiteT3 = 50;
            r.ModeCalculHS = TypeModeCalculHS::CalculReel;
        });
        TypeQuotitesProfesseur q;
        q.NumeroProfesseur = FProf;
        q.Quotites.Remplir(240, TypeDomaine::Complet());
        b.XiQuotitesProfesseur->Ajouter(q);
    }
    template <class F>
    void Changer(const F& AChanger) {
        TypeRessource r = b.XiRessource->ArticleExistant(FProf);
        AChanger(r);
        test::ModifierPublie(*b.Publisher(), *b.XiRessource, FProf, r);
    }
    TResultatControleCFA Calculer() {
        TResultatControleCFA resultat;
        resultat.CalculerResultatControleCFARessourceNumero(&b, FProf);
        return resultat;
    }
};

TEST_F(ControleCFA, QuotitesSansA1NiA2) {
    CoursDeMatiere(Matiere(QStringLiteral("T1")), 0, 12, Semaines(1, 3));
    const TResultatControleCFA r = Calculer();
    EXPECT_EQ(r.ValT1Annuel(), 180);
    EXPECT_EQ(r.QuotiteAjustee, 1000);
    EXPECT_EQ(r.ValQuotiteCFA(true), r.ValQuotiteCFA(false));
    EXPECT_EQ(r.QuotiteT1Actualisee, 500);
    EXPECT_EQ(r.QuotiteT2Actualisee, 100);
    EXPECT_EQ(r.QuotiteT3Actualisee, 50);
    EXPECT_EQ(r.ValT1DisponibleAnnuel(), 320);
    EXPECT_EQ(r.StrModeCalculHS(), u"T3 réel"_s);
    // Weeks 1 and 2 realised, week 3 still scheduled.
    using V = TypeGenreAffichageVolumeRestant;
    EXPECT_EQ(r.ValT1Restant(V::VolumeRestantProgramme, {1, 2}), 60);
    EXPECT_EQ(r.ValT1Restant(V::VolumeRestantTheorique, {1, 2}), 380);
    EXPECT_EQ(r.ValT1Restant(V::VolumeRestantTheoriqueNonProgramme, {1, 2}), 320);
    EXPECT_EQ(r.ValA1Restant(V::VolumeRestantTheorique, {1, 2}), 0);
}

TEST_F(ControleCFA, SeuilHebdomadaire) {
    const uint32_t t1 = Matiere(QStringLiteral("T1"));
    const uint32_t t2 = Matiere(QStringLiteral("T2"));
    // Week 1: T1 4 h and T3 2 h, over the threshold alone. Week 2: T1 and T2 an hour each. Week 3:
    // T1 3 h 20 and T2 2 h 30, over the threshold only with T2.
    CoursDeMatiere(t1, 0, 48, {1});
    CoursDeMatiere(Matiere(QStringLiteral("T3")), 240, 24, {1});
    CoursDeMatiere(t1, 0, 12, {2});
    CoursDeMatiere(t2, 240, 12, {2});
    CoursDeMatiere(t1, 0, 40, {3});
    CoursDeMatiere(t2, 240, 30, {3});
    TResultatControleCFA r = Calculer();
    EXPECT_EQ(r.T2RealiseHebdomadaires.GetValeur(1), 0);
    EXPECT_EQ(r.HSSHebdomadaires.GetValeur(1), 45); // 60 over, capped
    EXPECT_EQ(r.T2RealiseHebdomadaires.GetValeur(2), 180);
    EXPECT_EQ(r.T2RealiseHebdomadaires.GetValeur(3), 0);
    EXPECT_EQ(r.HSSHebdomadaires.GetValeur(3), 0);
    EXPECT_EQ(r.ValHSSHebdomadaires(TypeDomaine::Complet()), 45);
    // In monthly mode no weekly overtime and no annual one.
    Changer([](TypeRessource& p) { p.QuotiteMensuelle = 600; });
    r = Calculer();
    EXPECT_EQ(r.ValHSSHebdomadaires(TypeDomaine::Complet()), 0);
    EXPECT_EQ(r.ValHSAAnnuel(), 0);
}

TEST_F(ControleCFA, CyclesEtMaximumHebdomadaire) {
    Changer([](TypeRessource& p) {
        p.QuotiteT1MaxCycle = 100;
        p.QuotiteT1MaxHebdo = 50;
    });
    CoursDeMatiere(Matiere(QStringLiteral("T1")), 0, 12, Semaines(49, 52));
    const TResultatControleCFA r = Calculer();
    EXPECT_EQ(r.DomaineDepassementT1Cycle(), TypeDomaine({47, 48, 49}));
    EXPECT_EQ(r.DomaineDepassementT1Hebdo(), Semaines(49, 52));
}

TEST_F(ControleCFA, TextesSignes) {
    TResultatControleCFA r;
    r.TempDispoHebdomadaires.SetValeur(3, -90);
    EXPECT_EQ(r.StrTempDisponibleHebdomadaires({3}), u"- "_s + TCustomTime::MinuteToString(90, false));
    EXPECT_EQ(r.StrTempDisponibleHebdomadaires({4}), QString());
    r.TempDispoHebdomadaires.SetValeur(4, 30);
    EXPECT_EQ(r.StrTempDisponibleHebdomadaires({4}), TCustomTime::MinuteToString(30, false));
    r.T1DisponibleAnnuel = -30;
    EXPECT_EQ(r.StrT1DisponibleAnnuel(), TCustomTime::MinuteToString(-30, false));
    EXPECT_EQ(r.StrHSAAnnuel(), QString());
    // Complementary hours of the months whose weeks all lie in the domain: those of the month of
    // week 10, and of no month when one of its weeks is missing.
    int debut = 0, fin = 0;
    TypeNombreMois mois = 0, rang = 0;
    TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(10, b.ParametresTemps->GetPremiereDate(), debut, fin,
                                                                  mois, rang);
    r.HCAMensuels.SetValeurMensuelle(rang, 90);
    EXPECT_EQ(r.StrTotalHCMensuelsCFA(&b, Semaines(debut, fin)), TCustomTime::MinuteToString(90, false));
    EXPECT_EQ(r.StrTotalHCMensuelsCFA(&b, Semaines(debut + 1, fin + 4)), QString());
    EXPECT_EQ(r.StrTotalHCMensuelsCFA(&b, TypeDomaine()), QString());
}

// No weekly quotas and no service: figures, not an exception.
TEST_F(ControleCFA, SansQuotites) {
    b.XiQuotitesProfesseur->Vider();
    Changer([](TypeRessource& p) { p.QuotiteService = 0; });
    CoursDeMatiere(Matiere(QStringLiteral("A1")), 0, 12, {1});
    CoursDeMatiere(Matiere(QStringLiteral("T1")), 240, 12, {1});
    TResultatControleCFA r;
    ASSERT_NO_THROW(r.CalculerResultatControleCFARessourceNumero(&b, FProf));
    EXPECT_EQ(r.ValA1Annuel(), 60);
    EXPECT_EQ(r.QuotiteT1Actualisee, 0);
    EXPECT_EQ(r.QuotiteAjustee, -60);
    EXPECT_EQ(r.T2RealiseHebdomadaires.GetValeur(1), 0);
}

} // namespace cacheoccupationressources_test
} // namespace zv
