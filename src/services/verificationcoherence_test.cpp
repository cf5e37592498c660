// The consistency check of courses and resources: what each step finds and repairs, the modes of
// a whole-base pass, guarded service calls, and the tests service that runs it from outside. The
// course, resource and partition services are test services that note their calls.

#include "services/verificationcoherence.h"

#include "foundation/core/testsupport.h"
#include "model/courses/relationscours.h"
#include "model/links/disponibilites.h"
#include "model/links/partitions.h"
#include "model/links/testsupportservicepartition.h"
#include "model/parameters/parametrestemps.h"
#include "preferences/clients/testsupportservicecours.h"
#include "preferences/clients/testsupportserviceressource.h"
#include "services/servicetests.h"
#include "services/testsupportservices.h"

#include <gtest/gtest.h>

#include <functional>

namespace zv {
namespace verificationcoherence_test {
namespace {

using C = TypeCauseReparation;
using E = TypeEtatCours;
using G = TypeGenreRessource;

const TypeDomaine CSemaines{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// Removes courses and relations for real; a removal can be made to raise.
class TServiceCours : public test::TServiceCoursEssai {
public:
    TServiceCours(TListeProxiesServicesInvocables* AListe, TBaseXiZV* ABase) : TServiceCoursEssai(AListe), FBase(ABase) {}

    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCours, const TypeDomaine&, bool, bool, bool, uint32_t,
                                    TypeOptionOperationTableau) override {
        FAppels.append(QStringLiteral("SupprimerTableau"));
        FPlacementPendantSuppression = FBase->PlacementEnCours();
        if (FCoursVerifiePendantSuppression)
            FReponseVerification = VerifierCoursNumero(*FBase, FCoursVerifiePendantSuppression);
        if (FRefuserSuppression)
            throw Exception(QStringLiteral("Suppression refusée"));
        for (const uint32_t cours : ATableauCours) {
            for (const uint32_t lien : FBase->XiRelationCours->RelationsDeCours(cours))
                FBase->XiRelationCours->Supprimer(lien);
            FBase->XiCours->Supprimer(cours);
        }
        return {};
    }
    // A father course becomes a simple course in place of its children, with their weeks.
    Ref<IResultat> CompacterTableau(std::span<const uint32_t> ATableauCours, QList<uint32_t>& ATableauCoursDest,
                                    TypeOptionOperationTableau) override {
        FAppels.append(QStringLiteral("CompacterTableau"));
        for (const uint32_t pere : ATableauCours) {
            for (const uint32_t lien : FBase->XiRelationParenteCours->RelationsDePere(pere)) {
                const uint32_t fils = FBase->XiRelationParenteCours->ArticleExistant(lien).NumeroCoursFils;
                FBase->XiRelationParenteCours->Supprimer(lien);
                // The child's resources pass to the father.
                for (const uint32_t relation : FBase->XiRelationCours->RelationsDeCours(fils)) {
                    TypeRelationCours r = FBase->XiRelationCours->ArticleExistant(relation);
                    r.NumeroCours = pere;
                    FBase->XiRelationCours->ModifierArticle(relation, r);
                }
                FBase->XiCours->Supprimer(fils);
            }
            TypeCours cours = FBase->XiCours->ArticleExistant(pere);
            cours.ParenteCours = TypeParenteCours::CoursSimple;
            cours.DomaineCours = cours.DomainePotentiel = CSemaines;
            cours.NombreSemaines = CSemaines.NombreSemaines();
            FBase->XiCours->ModifierArticle(pere, cours);
            ATableauCoursDest.append(pere);
        }
        return {};
    }
    void ModifierRelationCours(uint32_t ANumeroRelationCours, const TypeDomaine& ADomaine) override {
        FAppels.append(QStringLiteral("ModifierRelationCours %1").arg(ANumeroRelationCours));
        TypeRelationCours relation = FBase->XiRelationCours->ArticleExistant(ANumeroRelationCours);
        relation.DomaineRelation = ADomaine;
        FBase->XiRelationCours->ModifierArticle(ANumeroRelationCours, relation);
    }
    void SupprimerRelationCours(uint32_t ANumeroRelationCours, bool AAussiLesFils) override {
        FAppels.append(QStringLiteral("SupprimerRelationCours %1 %2").arg(ANumeroRelationCours).arg(AAussiLesFils));
        FBase->XiRelationCours->Supprimer(ANumeroRelationCours);
    }

    TBaseXiZV* FBase;
    bool FRefuserSuppression = false;
    bool FPlacementPendantSuppression = false;
    uint32_t FCoursVerifiePendantSuppression = 0;
    bool FReponseVerification = false;
};

class TServiceRessource : public test::TServiceRessourceEssai {
public:
    using TServiceRessourceEssai::TServiceRessourceEssai;
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRessources, TypeOptionOperationTableau AOption) override {
        FAppels.append(QStringLiteral("SupprimerTableau %1 %2").arg(ATableauRessources.front()).arg(int(AOption)));
        return {};
    }
};

class VerificationCoherence : public ::testing::Test {
protected:
    VerificationCoherence() {
        FAdministrateurs = FUtilisateurs.AjouterGroupe(QStringLiteral("Admin"), TypeGenreAutorisation::GA_Admin, {});
        FUtilisateurs.Connecter(FAdministrateurs);
        FCours = CreerService<TServiceCours>(&FBase.FProxies, &Xi());
        FRessources = CreerService<TServiceRessource>(&FBase.FProxies);
        FPartitions = CreerService<test::TServicePartitionEssai>(&FBase.FProxies, &Xi());
        CreerService<TServiceTests>(&FBase.FProxies, nullptr, &Xi());
        FProf = FBase.AjouterRessource(G::Professeur, QStringLiteral("Dupont"));
    }
    TBaseXiZV& Xi() { return FBase.Xi(); }
    int32_t N() { return Xi().ParametresTemps->NombrePlacesParSemaine(); }
    const TypeCours& Cours(uint32_t ANumero) { return Xi().XiCours->ArticleExistant(ANumero); }
    // A consistent simple course of the teacher over CSemaines, unplaced, changed by AChanger.
    uint32_t CoursSimple(const std::function<void(TypeCours&)>& AChanger = {}) {
        const uint32_t numero = FBase.AjouterCours([&](TypeCours& c) {
            c.ParenteCours = TypeParenteCours::CoursSimple;
            c.Etat = E::APoser;
            c.Place = N();
            c.Duree = 2;
            c.DomaineCours = c.DomainePotentiel = CSemaines;
            c.NombreSemaines = CSemaines.NombreSemaines();
            c.Fractionnement = TypeGenreFractionnement::NonFractionnable;
            c.CoursMobile = false;
            c.Protection = TypeProtectionAcces::AccesLibre;
            c.Proprietaire = 0;
            c.Compactabilite = {};
            c.CauseReparation = {};
            if (AChanger)
                AChanger(c);
        });
        FBase.Relier(numero, FProf, CSemaines);
        return numero;
    }
    uint32_t Indispo(uint32_t ARessource, int32_t ADebut, int32_t AFin) {
        TypeDisponibiliteRessource d;
        Xi().XiDisponibiliteRessource->InitialiserArticle(d);
        d.Genre = TypeGenreDisponibilite::GRDisponibilite;
        d.NumeroRessource = ARessource;
        d.PlaceDebut = ADebut;
        d.PlaceFin = AFin;
        d.DomaineDisponibilite = CSemaines;
        return Xi().XiDisponibiliteRessource->Ajouter(d);
    }
    QList<std::pair<int32_t, int32_t>> IndisposDe(uint32_t ARessource) {
        QList<std::pair<int32_t, int32_t>> r;
        for (const uint32_t n : Xi().XiDisponibiliteRessource->DisponibilitesDeRessource(ARessource)) {
            const TypeDisponibiliteRessource& d = Xi().XiDisponibiliteRessource->ArticleExistant(n);
            r.append({d.PlaceDebut, d.PlaceFin});
        }
        return r;
    }

    test::TBaseServicesEssai FBase;
    test::TUtilisateursEssai FUtilisateurs;
    uint32_t FAdministrateurs = 0;
    Ref<TServiceCours> FCours;
    Ref<TServiceRessource> FRessources;
    Ref<test::TServicePartitionEssai> FPartitions;
    uint32_t FProf = 0;
};

} // namespace

TEST_F(VerificationCoherence, UnCoursSainPasseSansCause) {
    const uint32_t cours = CoursSimple();
    EXPECT_TRUE(VerifierCoursNumero(Xi(), cours));
    TVerificationCoherence reparation(Xi(), true, true);
    EXPECT_TRUE(reparation.VerifierCoursNumero(cours));
    EXPECT_TRUE(Cours(cours).CauseReparation.EstVide());
    EXPECT_TRUE(FCours->FAppels.isEmpty());
    EXPECT_TRUE(VerifierCoursNumero(Xi(), 9999)); // no such course
}

TEST_F(VerificationCoherence, DureePlaceEtEtatRepares) {
    // 20 places a day, 2 an hour.
    struct Cas {
        const char* Nom;
        std::function<void(TypeCours&)> Changer;
        int32_t Duree;
        bool Deplace; // unplaced and put EnEchec
        C Cause;
    };
    const Cas cas[] = {
        {"duree nulle", [](TypeCours& c) { c.Duree = 0; }, 2, false, C::DureeInvalide},
        {"duree au-dela du jour", [](TypeCours& c) { c.Duree = 25; }, 20, false, C::DureeInvalide},
        {"pose sans place", [](TypeCours& c) { c.Etat = E::Pose; }, 2, true, C::EtatInvalide},
        {"debordement du jour", [](TypeCours& c) { c.Etat = E::Pose; c.Place = 19; }, 2, true, C::PlaceInvalide},
        {"place au-dela de la semaine", [&](TypeCours& c) { c.Place = N() + 3; }, 2, true, C::PlaceInvalide},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        const uint32_t detecte = CoursSimple(k.Changer);
        const TypeCours avant = Cours(detecte);
        EXPECT_FALSE(VerifierCoursNumero(Xi(), detecte));
        EXPECT_EQ(Cours(detecte).Duree, avant.Duree);
        EXPECT_EQ(Cours(detecte).Place, avant.Place);
        EXPECT_TRUE(Cours(detecte).CauseReparation.Contient(k.Cause));

        const uint32_t repare = CoursSimple(k.Changer);
        TVerificationCoherence verification(Xi(), true, true);
        EXPECT_FALSE(verification.VerifierCoursNumero(repare));
        EXPECT_EQ(Cours(repare).Duree, k.Duree);
        EXPECT_TRUE(Cours(repare).CauseReparation.Contient(k.Cause));
        if (k.Deplace) {
            EXPECT_EQ(Cours(repare).Place, N());
            EXPECT_EQ(Cours(repare).Etat, E::EnEchec);
            EXPECT_EQ(Cours(repare).RaisonEchec, TypeRaisonEchec::Indetermine);
        }
        // Repaired, the course now checks out.
        EXPECT_TRUE(VerifierCoursNumero(Xi(), repare));
    }
}

TEST_F(VerificationCoherence, CoursLocalJamaisExamine) {
    const uint32_t cours = CoursSimple([](TypeCours& c) {
        c.Duree = 0;
        c.Persistance = TypePersistance::epLocale;
    });
    TVerificationCoherence verification(Xi(), true, true);
    EXPECT_TRUE(verification.VerifierCoursNumero(cours));
    EXPECT_EQ(Cours(cours).Duree, 0);
}

TEST_F(VerificationCoherence, DomainesEtSemainesDUnCoursSimple) {
    // Weeks beyond the year are clipped, the potential domain follows a fixed course's domain.
    const uint32_t cours = CoursSimple([](TypeCours& c) {
        c.DomaineCours = TypeDomaine{1, 2, 3};
        c.DomainePotentiel = TypeDomaine::DeValeur(TypeDomaine{1, 2, 3, 4}.Valeur() | 1); // week 0
        c.NombreSemaines = 7;
    });
    TVerificationCoherence verification(Xi(), true, true);
    EXPECT_FALSE(verification.VerifierCoursNumero(cours));
    EXPECT_EQ(Cours(cours).DomainePotentiel.Valeur(), TypeDomaine({1, 2, 3}).Valeur());
    EXPECT_EQ(Cours(cours).NombreSemaines, 3);
    EXPECT_TRUE(Cours(cours).CauseReparation.Contient(C::DomainePotentielInvalide));
    EXPECT_TRUE(Cours(cours).CauseReparation.Contient(C::NombreSeancesInvalide));
    // Its relation now reaches beyond the course's weeks: reduced through the course service.
    EXPECT_TRUE(Cours(cours).CauseReparation.Contient(C::DomaineRelationInvalide));
    const uint32_t lien = Xi().XiRelationCours->RelationsDeCours(cours).front();
    EXPECT_EQ(Xi().XiRelationCours->ArticleExistant(lien).DomaineRelation.Valeur(), TypeDomaine({1, 2, 3}).Valeur());
    EXPECT_TRUE(VerifierCoursNumero(Xi(), cours));
}

TEST_F(VerificationCoherence, RelationsEnDoubleFusionneesEtCoursSansRessourceSupprime) {
    const uint32_t cours = CoursSimple();
    const uint32_t double1 = FBase.Relier(cours, FProf, TypeDomaine{11}, 2);
    TVerificationCoherence verification(Xi(), true, true);
    EXPECT_FALSE(verification.VerifierCoursNumero(cours));
    EXPECT_TRUE(Cours(cours).CauseReparation.Contient(C::DoublonRelationCours));
    EXPECT_TRUE(FCours->FAppels.contains(QStringLiteral("SupprimerRelationCours %1 1").arg(double1)));
    EXPECT_EQ(Xi().XiRelationCours->RelationsDeCours(cours).size(), 1);

    // A fixed course whose weeks meet no resource is put Pose, then removed by the course service
    // with a placement counted in progress.
    const uint32_t seul = CoursSimple([](TypeCours& c) { c.Etat = E::Impose; c.Place = 2; });
    Xi().XiRelationCours->Supprimer(Xi().XiRelationCours->RelationsDeCours(seul).front());
    FBase.Relier(seul, FProf, TypeDomaine{40});
    EXPECT_FALSE(VerifierCoursNumero(Xi(), seul));
    EXPECT_TRUE(Cours(seul).CauseReparation.Contient(C::CoursSansRessource));
    EXPECT_FALSE(FCours->FAppels.contains(QStringLiteral("SupprimerTableau")));
    TVerificationCoherence suppression(Xi(), true, true);
    EXPECT_FALSE(suppression.VerifierCoursNumero(seul));
    EXPECT_FALSE(Xi().XiCours->Existe(seul));
    EXPECT_TRUE(FCours->FPlacementPendantSuppression);
    EXPECT_FALSE(Xi().PlacementEnCours());
}

TEST_F(VerificationCoherence, CoursPereCompacteEtEtatDesFils) {
    // A father with a single child is compacted by the course service.
    const uint32_t pere = FBase.AjouterCours([&](TypeCours& c) {
        c.ParenteCours = TypeParenteCours::CoursPere;
        c.Place = N();
        c.Duree = 2;
    });
    const uint32_t fils = CoursSimple([](TypeCours& c) { c.ParenteCours = TypeParenteCours::CoursFils; });
    Xi().XiRelationParenteCours->Ajouter({0, pere, fils});
    TVerificationCoherence detection(Xi(), false, true);
    EXPECT_FALSE(detection.VerifierCoursNumero(pere));
    EXPECT_TRUE(Cours(pere).CauseReparation.Contient(C::CompactageInvalide));
    EXPECT_TRUE(FCours->FAppels.isEmpty());
    TVerificationCoherence reparation(Xi(), true, true);
    reparation.VerifierCoursNumero(pere);
    EXPECT_TRUE(FCours->FAppels.contains(QStringLiteral("CompacterTableau")));
    EXPECT_EQ(Cours(pere).ParenteCours, TypeParenteCours::CoursSimple);

    // Two children, one failed: the father takes the higher-ranked state and no place.
    const uint32_t pere2 = FBase.AjouterCours([&](TypeCours& c) {
        c.ParenteCours = TypeParenteCours::CoursPere;
        c.Etat = E::Pose;
        c.Place = 3;
        c.Duree = 2;
    });
    const uint32_t a = CoursSimple([](TypeCours& c) {
        c.ParenteCours = TypeParenteCours::CoursFils;
        c.Etat = E::Pose;
        c.Place = 4;
        c.DomaineCours = c.DomainePotentiel = TypeDomaine{1, 2};
        c.NombreSemaines = 2;
    });
    const uint32_t b = CoursSimple([](TypeCours& c) {
        c.ParenteCours = TypeParenteCours::CoursFils;
        c.DomaineCours = c.DomainePotentiel = TypeDomaine{3, 4};
        c.NombreSemaines = 2;
        c.Etat = E::EnEchec;
    });
    Xi().XiRelationParenteCours->Ajouter({0, pere2, a});
    Xi().XiRelationParenteCours->Ajouter({0, pere2, b});
    TVerificationCoherence famille(Xi(), true, true);
    EXPECT_FALSE(famille.VerifierCoursNumero(pere2));
    EXPECT_EQ(Cours(pere2).Place, N());
    EXPECT_EQ(Cours(pere2).Etat, E::EnEchec);
    EXPECT_TRUE(Cours(pere2).CauseReparation.Contient(C::PlacePereInvalide));
    EXPECT_TRUE(Cours(pere2).CauseReparation.Contient(C::EtatPereInvalide));
}

TEST_F(VerificationCoherence, ToutChevauchementDesFilsCompte) {
    // The first two children share week 2, the last one meets neither: the father becomes
    // superposable and mobile although the week counts alone would not say so.
    const uint32_t pere = FBase.AjouterCours([&](TypeCours& c) {
        c.ParenteCours = TypeParenteCours::CoursPere;
        c.Place = N();
        c.Duree = 2;
        c.Fractionnement = TypeGenreFractionnement::NonFractionnable;
        c.CoursMobile = false;
    });
    for (const TypeDomaine& semaines : {TypeDomaine{1, 2}, TypeDomaine{2, 3}, TypeDomaine{10}}) {
        const uint32_t fils = CoursSimple([&](TypeCours& c) {
            c.ParenteCours = TypeParenteCours::CoursFils;
            c.DomaineCours = c.DomainePotentiel = semaines;
            c.NombreSemaines = 1;
        });
        Xi().XiRelationParenteCours->Ajouter({0, pere, fils});
    }
    TVerificationCoherence verification(Xi(), true, true);
    EXPECT_FALSE(verification.VerifierCoursNumero(pere));
    EXPECT_EQ(Cours(pere).Fractionnement, TypeGenreFractionnement::Superposable);
    EXPECT_TRUE(Cours(pere).CoursMobile);
    EXPECT_TRUE(Cours(pere).CauseReparation.Contient(C::FractionnementInvalide));
}

TEST_F(VerificationCoherence, IndisponibilitesQuiSeChevauchent) {
    struct Cas {
        const char* Nom;
        std::pair<int32_t, int32_t> Premiere, Seconde;
        QList<std::pair<int32_t, int32_t>> Apres;
    };
    const Cas cas[] = {
        {"queue", {10, 14}, {12, 20}, {{10, 14}, {15, 20}}},
        {"couverte", {10, 20}, {12, 14}, {{10, 20}}},
        {"coupee en deux", {12, 14}, {10, 20}, {{12, 14}, {10, 11}, {15, 20}}},
        {"disjointes", {1, 3}, {4, 6}, {{1, 3}, {4, 6}}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        const uint32_t prof = FBase.AjouterRessource(G::Professeur, QString::fromLatin1(k.Nom));
        Indispo(prof, k.Premiere.first, k.Premiere.second);
        Indispo(prof, k.Seconde.first, k.Seconde.second);
        const QList<std::pair<int32_t, int32_t>> avant = IndisposDe(prof);
        TVerificationCoherence detection(Xi(), false, true);
        EXPECT_EQ(detection.VerifierIndisponibilitesRessources(), k.Apres == avant);
        EXPECT_EQ(IndisposDe(prof), avant);
        TVerificationCoherence reparation(Xi(), true, true);
        reparation.VerifierIndisponibilitesRessources();
        EXPECT_EQ(IndisposDe(prof), k.Apres);
        EXPECT_EQ(reparation.CausesTrouvees().Contient(C::IndisponibiliteInvalide), k.Apres != avant);
        TVerificationCoherence encore(Xi(), false, true);
        EXPECT_TRUE(encore.VerifierIndisponibilitesRessources());
    }
}

TEST_F(VerificationCoherence, Ressources) {
    TypeRessource sansNom;
    Xi().XiRessource->InitialiserRessourceDeGenre(sansNom, G::Professeur);
    sansNom.Code = QStringLiteral("ABC");
    const uint32_t abc = Xi().XiRessource->Ajouter(sansNom);
    const uint32_t salle = FBase.AjouterRessource(G::Salle, QStringLiteral("S1"));
    TypeRessource s = Xi().XiRessource->ArticleExistant(salle);
    s.Prenom = QStringLiteral("Jean");
    Xi().XiRessource->ModifierArticle(salle, s);
    const uint32_t promotion = FBase.AjouterRessource(G::Classe, QStringLiteral("L1"));

    TVerificationCoherence detection(Xi(), false, true);
    EXPECT_FALSE(detection.VerifierRessources());
    EXPECT_TRUE(Xi().XiRessource->ArticleExistant(abc).Nom.isEmpty());
    EXPECT_TRUE(Xi().XiRessource->ArticleExistant(abc).CauseReparation.Contient(C::NomRessourceVide));
    EXPECT_TRUE(FPartitions->FAppels.isEmpty());

    TVerificationCoherence reparation(Xi(), true, true);
    reparation.VerifierRessources();
    EXPECT_EQ(Xi().XiRessource->ArticleExistant(abc).Nom, QStringLiteral("ABC"));
    EXPECT_TRUE(Xi().XiRessource->ArticleExistant(salle).Prenom.isEmpty());
    EXPECT_TRUE(Xi().XiRessource->ArticleExistant(salle).CauseReparation.Contient(C::PrenomInvalide));
    EXPECT_EQ(FPartitions->FAppels, QStringList{QStringLiteral("Creer")});
    EXPECT_TRUE(Xi().XiRessource->ArticleExistant(promotion).CauseReparation.Contient(C::PartitionOptionManquante));
    TVerificationCoherence encore(Xi(), false, true);
    EXPECT_TRUE(encore.VerifierRessources());
}

TEST_F(VerificationCoherence, ModesDeLaVerificationDeLaBase) {
    Indispo(FProf, 10, 14);
    Indispo(FProf, 12, 20);
    const uint32_t cours = CoursSimple([](TypeCours& c) { c.Duree = 0; });
    TCardinalDynArray repares;

    // Detect mode stops after the first faulty step: the courses are not examined.
    EXPECT_TRUE(VerifierBaseComplete(Xi(), false, false, repares));
    EXPECT_TRUE(Cours(cours).CauseReparation.EstVide());
    EXPECT_TRUE(repares.isEmpty());
    // Extraction: every fault reported and collected, nothing repaired.
    EXPECT_TRUE(VerifierBaseComplete(Xi(), false, true, repares));
    EXPECT_TRUE(Cours(cours).CauseReparation.Contient(C::DureeInvalide));
    EXPECT_EQ(Cours(cours).Duree, 0);
    EXPECT_EQ(repares, TCardinalDynArray{cours});
    EXPECT_EQ(IndisposDe(FProf).size(), 2);
    // Repair, then nothing left to find.
    EXPECT_TRUE(VerifierBaseComplete(Xi(), true, true, repares));
    EXPECT_EQ(Cours(cours).Duree, 2);
    EXPECT_EQ(IndisposDe(FProf), (QList<std::pair<int32_t, int32_t>>{{10, 14}, {15, 20}}));
    EXPECT_FALSE(VerifierBaseComplete(Xi(), false, true, repares));
    EXPECT_TRUE(Cours(cours).CauseReparation.EstVide());
}

TEST_F(VerificationCoherence, PasseSansReparationApresDesSuppressions) {
    // Free numbers below the last course and relation: the pass's copy of the links still reaches
    // every record.
    const uint32_t supprime = CoursSimple();
    const uint32_t pere = FBase.AjouterCours([&](TypeCours& c) {
        c.ParenteCours = TypeParenteCours::CoursPere;
        c.Place = N();
        c.Duree = 2;
        c.DomaineCours = c.DomainePotentiel = CSemaines;
        c.NombreSemaines = CSemaines.NombreSemaines();
    });
    const uint32_t a = CoursSimple([](TypeCours& c) {
        c.ParenteCours = TypeParenteCours::CoursFils;
        c.DomaineCours = c.DomainePotentiel = TypeDomaine{1, 2, 3, 4, 5};
        c.NombreSemaines = 5;
    });
    const uint32_t b = CoursSimple([](TypeCours& c) {
        c.ParenteCours = TypeParenteCours::CoursFils;
        c.DomaineCours = c.DomainePotentiel = TypeDomaine{6, 7, 8, 9, 10};
        c.NombreSemaines = 5;
    });
    Xi().XiRelationParenteCours->Ajouter({0, pere, a});
    Xi().XiRelationParenteCours->Ajouter({0, pere, b});
    for (const uint32_t fils : {a, b}) {
        const uint32_t lien = Xi().XiRelationCours->RelationsDeCours(fils).front();
        TypeRelationCours relation = Xi().XiRelationCours->ArticleExistant(lien);
        relation.DomaineRelation = Cours(fils).DomaineCours;
        Xi().XiRelationCours->ModifierArticle(lien, relation);
    }
    FBase.Relier(pere, FProf, CSemaines);
    const uint32_t sain = CoursSimple();
    Xi().XiRelationCours->Supprimer(Xi().XiRelationCours->RelationsDeCours(supprime).front());
    Xi().XiCours->Supprimer(supprime);
    ASSERT_LT(Xi().XiCours->ProchainNumero(), sain);
    TCardinalDynArray repares;
    EXPECT_FALSE(VerifierBaseComplete(Xi(), false, true, repares));
    for (const uint32_t cours : {pere, a, b, sain})
        EXPECT_TRUE(Cours(cours).CauseReparation.EstVide()) << cours;
}

TEST_F(VerificationCoherence, AppelDeServiceQuiEchoueEtCheckPendantLaBase) {
    // The removal raises: the course stays, the pass goes on to the next course.
    const uint32_t seul = CoursSimple();
    Xi().XiRelationCours->Supprimer(Xi().XiRelationCours->RelationsDeCours(seul).front());
    const uint32_t suivant = CoursSimple([](TypeCours& c) { c.Duree = 0; });
    FCours->FRefuserSuppression = true;
    // A single-course check asked during the pass answers at once with success.
    FCours->FCoursVerifiePendantSuppression = suivant;
    TCardinalDynArray repares;
    EXPECT_TRUE(VerifierBaseComplete(Xi(), true, true, repares));
    EXPECT_TRUE(Xi().XiCours->Existe(seul));
    EXPECT_TRUE(FCours->FReponseVerification);
    EXPECT_EQ(Cours(suivant).Duree, 2);
    EXPECT_EQ(repares, (TCardinalDynArray{seul, suivant}));
    EXPECT_FALSE(VerificationBaseEnCours(Xi()));
    EXPECT_FALSE(VerifierCoursNumero(Xi(), seul)); // outside a pass, checked again
}

TEST_F(VerificationCoherence, ServiceDesTests) {
    const uint32_t garde = CoursSimple([](TypeCours& c) { c.Duree = 30; });
    const uint32_t seul = CoursSimple();
    Xi().XiRelationCours->Supprimer(Xi().XiRelationCours->RelationsDeCours(seul).front());
    const Ref<IServiceTests> service = FBase.FProxies.GetService<IServiceTests>();
    TCardinalDynArray repares;
    bool resultat = false;
    service->VerifierBase(TypeGenreVerification::AvecReparation, repares, resultat);
    EXPECT_TRUE(resultat);
    EXPECT_FALSE(Xi().XiCours->Existe(seul));
    EXPECT_EQ(repares, TCardinalDynArray{garde}); // the removed course is not returned
    service->VerifierBase(TypeGenreVerification::AvecArret, repares, resultat);
    EXPECT_FALSE(resultat);
    EXPECT_TRUE(repares.isEmpty());

    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Planning"), TypeGenreAutorisation::GA_Modif, {}));
    EXPECT_EQ(test::MessageDe([&] { service->VerifierBase(TypeGenreVerification::AvecExtraction, repares, resultat); }),
              QStringLiteral("Droits insuffisants"));
}

} // namespace verificationcoherence_test
} // namespace zv
