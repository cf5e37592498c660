#include "preferences/clients/clientscours.h"

#include "preferences/clients/testsupportclients.h"
#include "preferences/clients/testsupportservicecours.h"

#include "model/courses/cours.h"
#include "model/courses/relationscours.h"
#include "model/resources/ressources.h"
#include "model/subjects/matieres.h"

#include <gtest/gtest.h>

namespace zv {
namespace clientscours_test {

using TNumeros = QList<uint32_t>;
using TOption = TypeOptionOperationTableau;

class TErreurEssai : public TResultat {
public:
    TErreurEssai() : TResultat(true) {}
    QString GetMessage() override { return QStringLiteral("Cours protégé"); }
    bool EstErreur() override { return true; }
};

// Refuses the courses of FRefuses (an error element each), raises when FLever, and hands back
// each course plus 100 as its resulting course.
class TServiceCours : public test::TServiceCoursEssai {
public:
    using TServiceCoursEssai::TServiceCoursEssai;

    Ref<IResultat> Tableau(std::span<const uint32_t> ACours, QList<uint32_t>* ADest, TOption AOption) {
        FOption = AOption;
        if (FLever)
            throw Exception(QStringLiteral("refusé"));
        const Ref<TResultatOperationTableau> resultat = zv::Creer<TResultatOperationTableau>(static_cast<TXiClientServeur_*>(nullptr));
        for (const uint32_t cours : ACours) {
            if (FRefuses.contains(cours)) {
                resultat->AjouterResultatElement(zv::Creer<TErreurEssai>().get(), cours, true);
            } else {
                resultat->AjouterSucces();
                if (ADest)
                    ADest->append(cours + 100);
            }
        }
        Ref<IResultat> final;
        resultat->GetResultatFinal(final, AOption);
        return final;
    }

    void ModifierPlace(uint32_t ANumeroCours, uint32_t& ANumeroCoursDest, uint32_t& ANumeroCoursHorsPlacement, int32_t,
                       TypeEtatCours, const TypeDomaine&, bool, bool, bool, bool, const TypeDomaine&, const TypeDomaine&,
                       bool) override {
        FAppels.append(QStringLiteral("ModifierPlace"));
        ANumeroCoursHorsPlacement = 55;
        if (FLever)
            throw Exception(QStringLiteral("Place refusée"));
        ANumeroCoursDest = ANumeroCours + 100;
    }
    Ref<IResultat> ModifierSiteTableau(std::span<const uint32_t> ACours, uint32_t, const TypeDomaine&,
                                       QList<uint32_t>& ADest, TOption AOption) override {
        FAppels.append(QStringLiteral("ModifierSiteTableau"));
        return Tableau(ACours, &ADest, AOption);
    }
    Ref<IResultat> CompacterTableau(std::span<const uint32_t> ACours, QList<uint32_t>& ADest, TOption AOption) override {
        FAppels.append(QStringLiteral("CompacterTableau"));
        return Tableau(ACours, &ADest, AOption);
    }
    Ref<IResultat> VerrouillerTableau(std::span<const uint32_t> ACours, TOption AOption) override {
        FAppels.append(QStringLiteral("VerrouillerTableau"));
        return Tableau(ACours, nullptr, AOption);
    }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ACours, const TypeDomaine&, bool AForcerLesDroits, bool,
                                    bool, uint32_t, TOption AOption) override {
        FAppels.append(QStringLiteral("SupprimerTableau"));
        FForcerLesDroits = AForcerLesDroits;
        return Tableau(ACours, nullptr, AOption);
    }
    Ref<IResultat> AjouterUneDisponibiliteTableau(std::span<const uint32_t> ACours, TypeGenreDisponibilite,
                                                  const TypeDomaine&, int32_t, int32_t, int32_t, int32_t,
                                                  int32_t& ATotalement, int32_t& APartiellement, int32_t& AProteges,
                                                  TOption AOption) override {
        FAppels.append(QStringLiteral("AjouterUneDisponibiliteTableau"));
        ATotalement = int32_t(ACours.size());
        APartiellement = 2;
        AProteges = 1;
        return Tableau(ACours, nullptr, AOption);
    }

    // Course creation: keeps what it was given; FRefuser raises a refusal carrying an error result,
    // FLever a plain exception; otherwise adds a real course (unless FNumeroCree is set).
    void Creer(uint32_t AMatiere, int32_t ADuree, std::span<const uint32_t> ARessources,
               const QList<TypeDomaine>& ADomaines, bool AEstVariable, const TypeDomaine& ADomaineCours,
               const TypeDomaine& ADomainePotentiel, int32_t ANombreSemaines, bool AEstMobile, bool AEstCumulable,
               TypeOptionsOrdreCours AOptionOrdre, uint32_t& ANumeroCree) override {
        FAppels.append(QStringLiteral("Creer"));
        FCreation = {AMatiere, ADuree, TNumeros(ARessources.begin(), ARessources.end()), ADomaines, AEstVariable,
                     ADomaineCours, ADomainePotentiel, ANombreSemaines, AEstMobile, AEstCumulable,
                     AOptionOrdre.EstVide()};
        Refuser();
        ANumeroCree = FNumeroCree ? FNumeroCree : AjouterCours();
    }
    void CreerPourReservationSalle(TypeDemandeurDemandeReservation AGenre, uint32_t ADemandeur, uint32_t AMatiere,
                                   int32_t ADuree, std::span<const uint32_t> ASalles, const QList<TypeDomaine>& ADomaines,
                                   const TypeDomaine& ADomaineCours, uint32_t ASite, uint32_t AEffectif,
                                   std::span<const uint32_t> ASousFamilles, QList<uint32_t>& ADemandesCrees,
                                   uint32_t& ANumeroCree) override {
        FAppels.append(QStringLiteral("CreerPourReservationSalle"));
        FReservation = {AGenre, ADemandeur, AMatiere, ADuree, TNumeros(ASalles.begin(), ASalles.end()), ADomaines,
                        ADomaineCours, ASite, AEffectif, TNumeros(ASousFamilles.begin(), ASousFamilles.end()),
                        ADemandesCrees};
        Refuser();
        ADemandesCrees.append(31);
        ANumeroCree = 41;
    }
    void CreerRelationCours(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ADomaine,
                            bool ATesterSiRessourceProtegee, uint32_t& ANumeroCree) override {
        FAppels.append(QStringLiteral("CreerRelationCours"));
        FTesterProtection = ATesterSiRessourceProtegee;
        Refuser();
        if (FNumeroCree) {
            ANumeroCree = FNumeroCree;
            return;
        }
        TBaseXiZV& xi = *BaseXiZVCourante();
        TypeRelationCours r;
        xi.XiRelationCours->InitialiserArticle(r);
        r.NumeroCours = ACours;
        r.NumeroRessource = ARessource;
        r.DomaineRelation = ADomaine;
        ANumeroCree = xi.XiRelationCours->Ajouter(r);
    }

    void Refuser() {
        if (FRefuser) {
            const Ref<TErreurEssai> erreur = zv::Creer<TErreurEssai>();
            throw EResultat(erreur.get());
        }
        if (FLever)
            throw Exception(QStringLiteral("refusé"));
    }
    static uint32_t AjouterCours() {
        TBaseXiZV& xi = *BaseXiZVCourante();
        TypeMatiere matiere;
        xi.XiMatiere->InitialiserArticle(matiere);
        static int compteur = 0;
        matiere.Libelle = QStringLiteral("Chimie %1").arg(++compteur);
        TypeCours c;
        xi.XiCours->InitialiserArticle(c);
        c.NumeroMatiere = xi.XiMatiere->Ajouter(matiere);
        return xi.XiCours->Ajouter(c);
    }
    static uint32_t AjouterSalle() {
        TBaseXiZV& xi = *BaseXiZVCourante();
        TypeRessource salle;
        xi.XiRessource->InitialiserRessourceDeGenre(salle, TypeGenreRessource::Salle);
        salle.Nom = QStringLiteral("B12");
        return xi.XiRessource->Ajouter(salle);
    }

    struct TypeCreation {
        uint32_t Matiere = 0;
        int32_t Duree = 0;
        TNumeros Ressources;
        QList<TypeDomaine> Domaines;
        bool EstVariable = false;
        TypeDomaine DomaineCours;
        TypeDomaine DomainePotentiel;
        int32_t NombreSemaines = 0;
        bool EstMobile = false;
        bool EstCumulable = false;
        bool SansOptionOrdre = false;
    } FCreation;
    struct TypeReservation {
        TypeDemandeurDemandeReservation Genre{};
        uint32_t Demandeur = 0;
        uint32_t Matiere = 0;
        int32_t Duree = 0;
        TNumeros Salles;
        QList<TypeDomaine> Domaines;
        TypeDomaine DomaineCours;
        uint32_t Site = 0;
        uint32_t Effectif = 0;
        TNumeros SousFamilles;
        TNumeros DemandesAvant; // the out array as the routine handed it over
    } FReservation;
    bool FTesterProtection = false;
    bool FRefuser = false;
    uint32_t FNumeroCree = 0;

    TNumeros FRefuses;
    bool FLever = false;
    bool FForcerLesDroits = true;
    TOption FOption = OOT_AnnulerSiErreur;
};

struct ClientsCours : ::testing::Test {
    test::TBaseOuverteEssai FBase;
    Ref<TServiceCours> FService = CreerService<TServiceCours>(FBase.Proxies());
};

TEST_F(ClientsCours, PlaceRoutineGivesTheCourseNowPlacedOrZero) {
    uint32_t horsPlacement = 0;
    const TypeDomaine domaine = TypeDomaine::Vide();
    EXPECT_EQ(clientscours::ModifierPlace(4, 10, TypeEtatCours::Pose, domaine, false, false, false, true, domaine, domaine,
                                          false, horsPlacement),
              104u);
    FService->FLever = true;
    horsPlacement = 0;
    EXPECT_EQ(clientscours::ModifierPlace(4, 10, TypeEtatCours::Pose, domaine, false, false, false, true, domaine, domaine,
                                          false, horsPlacement),
              0u);
    // The course out of placement stays as the service left it.
    EXPECT_EQ(horsPlacement, 55u);
}

TEST_F(ClientsCours, TableRoutinesHandBackTheResultingCourses) {
    const TypeDomaine domaine = TypeDomaine::Vide();
    int32_t nombre = -1;
    TNumeros dest{1};
    FService->FRefuses = {3};
    clientscours::ModifierSiteTableau({7, 3}, nombre, dest, 2, domaine);
    EXPECT_EQ(FService->FOption, OOT_ContinuerSiErreurRetourSucces);
    EXPECT_EQ(nombre, 1);
    EXPECT_EQ(dest, (TNumeros{107}));
    // An empty array calls nothing and leaves the resulting courses as they were.
    clientscours::ModifierSiteTableau({}, nombre, dest, 2, domaine);
    EXPECT_EQ(nombre, 0);
    EXPECT_EQ(dest, (TNumeros{107}));
    // A service that raises: the given courses, ascending, without duplicates.
    FService->FLever = true;
    nombre = -1;
    clientscours::ModifierSiteTableau({7, 3, 7}, nombre, dest, 2, domaine);
    EXPECT_EQ(nombre, 0);
    EXPECT_EQ(dest, (TNumeros{3, 7}));
    // The single-course form gives the course given.
    EXPECT_EQ(clientscours::ModifierSite(9, 2, domaine), 9u);
    FService->FLever = false;
    EXPECT_EQ(clientscours::ModifierSite(9, 2, domaine), 109u);
}

TEST_F(ClientsCours, CompactionWaitsForThePlacementUnderWay) {
    TNumeros dest;
    {
        TPlacementEnCours placement(FBase.Xi());
        clientscours::CompacterCoursDeBase(&FBase.Xi(), {7, 3, 7}, dest);
        EXPECT_EQ(dest, (TNumeros{3, 7}));
        EXPECT_EQ(clientscours::Compacter(7), 7u);
        EXPECT_TRUE(FService->FAppels.isEmpty());
    }
    clientscours::CompacterCoursDeBase(&FBase.Xi(), {7, 3}, dest);
    EXPECT_EQ(dest, (TNumeros{107, 103}));
    EXPECT_EQ(clientscours::Compacter(7), 107u);
}

TEST_F(ClientsCours, CountsOfLocksDeletionsAndAvailabilities) {
    int32_t nombre = -1;
    FService->FRefuses = {5};
    EXPECT_FALSE(clientscours::VerrouillerTableau({4, 5, 6}, nombre));
    EXPECT_EQ(nombre, 2);
    EXPECT_TRUE(clientscours::VerrouillerTableau({4, 6}, nombre));
    EXPECT_EQ(nombre, 2);

    int32_t nonSupprimes = -1;
    EXPECT_FALSE(clientscours::SupprimerTableau({4, 5, 6}, nonSupprimes, TypeDomaine::Vide(), true, false, 0));
    EXPECT_EQ(nonSupprimes, 1);
    EXPECT_FALSE(FService->FForcerLesDroits);

    FService->FAppels.clear();
    const TypeNombresDisponibilite vide = clientscours::AjouterUneDisponibiliteTableau(
        {}, TypeGenreDisponibilite::GRDisponibilite, TypeDomaine::Vide(), 0, 4, 0, 3);
    EXPECT_EQ(vide.TotalementTraites, 0);
    EXPECT_EQ(vide.PartiellementTraites, 0);
    EXPECT_EQ(vide.Proteges, 0);
    EXPECT_TRUE(FService->FAppels.isEmpty());
    const TypeNombresDisponibilite nombres = clientscours::AjouterUneDisponibiliteTableau(
        {4, 6, 8}, TypeGenreDisponibilite::GRDisponibilite, TypeDomaine::Vide(), 0, 4, 0, 3);
    EXPECT_EQ(nombres.TotalementTraites, 3);
    EXPECT_EQ(nombres.PartiellementTraites, 2);
    EXPECT_EQ(nombres.Proteges, 1);
}

TEST_F(ClientsCours, CourseCreationsPassTheirArgumentsAndStandOnTheNewCourse) {
    const TypeDomaine semaines1{1, 2}, semaines2{3}, potentiel{1, 2, 3, 4}, domaine{5, 6, 7};
    TXiCours& cours = *FBase.Xi().XiCours;

    // The pairs split in order; no course weeks, mobile, no ordering option.
    uint32_t numero = 0;
    EXPECT_TRUE(clientscours::CreerCoursAvecRessources(8, 3, {TypeCardinalDomaine::Create(11, semaines1),
                                                              TypeCardinalDomaine::Create(12, semaines2)},
                                                       true, potentiel, 4, true, numero));
    EXPECT_NE(numero, 0u);
    EXPECT_EQ(cours.GestionCourant()->NumeroArticleCourant(), numero);
    const auto& c = FService->FCreation;
    EXPECT_EQ(c.Matiere, 8u);
    EXPECT_EQ(c.Duree, 3);
    EXPECT_EQ(c.Ressources, (TNumeros{11, 12}));
    EXPECT_EQ(c.Domaines, (QList<TypeDomaine>{semaines1, semaines2}));
    EXPECT_TRUE(c.EstVariable);
    EXPECT_TRUE(c.DomaineCours.EstVide());
    EXPECT_EQ(c.DomainePotentiel, potentiel);
    EXPECT_EQ(c.NombreSemaines, 4);
    EXPECT_TRUE(c.EstMobile);
    EXPECT_TRUE(c.EstCumulable);
    EXPECT_TRUE(c.SansOptionOrdre);

    // On a domain: the domain as course and potential weeks, its week count, fixed, not cumulative.
    uint32_t surDomaine = 0;
    EXPECT_TRUE(clientscours::CreerCoursSurDomaine(9, 2, {TypeCardinalDomaine::Create(13, semaines1)}, false, domaine,
                                                   surDomaine));
    EXPECT_NE(surDomaine, numero);
    EXPECT_EQ(cours.GestionCourant()->NumeroArticleCourant(), surDomaine);
    EXPECT_EQ(c.Ressources, (TNumeros{13}));
    EXPECT_EQ(c.Domaines, (QList<TypeDomaine>{semaines1}));
    EXPECT_FALSE(c.EstVariable);
    EXPECT_EQ(c.DomaineCours, domaine);
    EXPECT_EQ(c.DomainePotentiel, domaine);
    EXPECT_EQ(c.NombreSemaines, 3);
    EXPECT_FALSE(c.EstMobile);
    EXPECT_FALSE(c.EstCumulable);
    EXPECT_TRUE(c.SansOptionOrdre);

    // For resources: each resource over the whole domain; the new course comes back.
    const uint32_t pourRessources = clientscours::CreerCoursSurDomainePourRessources(10, 1, {21, 22}, domaine, true);
    EXPECT_NE(pourRessources, 0u);
    EXPECT_EQ(cours.GestionCourant()->NumeroArticleCourant(), pourRessources);
    EXPECT_EQ(c.Ressources, (TNumeros{21, 22}));
    EXPECT_EQ(c.Domaines, (QList<TypeDomaine>{domaine, domaine}));
    EXPECT_EQ(c.DomaineCours, domaine);
    EXPECT_TRUE(c.EstVariable);
}

TEST_F(ClientsCours, BookingAndLinkCreations) {
    const TypeDomaine semaines{2, 3}, domaine{2, 3, 4};
    TNumeros demandes{99};
    uint32_t numero = 0;
    EXPECT_TRUE(clientscours::CreerPourReservationSalle(TypeDemandeurDemandeReservation::ddrProfesseur, 6, 8, 2,
                                                        {TypeCardinalDomaine::Create(14, semaines)}, domaine, 5, 30,
                                                        {71, 72}, demandes, numero));
    const auto& r = FService->FReservation;
    EXPECT_EQ(r.Genre, TypeDemandeurDemandeReservation::ddrProfesseur);
    EXPECT_EQ(r.Demandeur, 6u);
    EXPECT_EQ(r.Matiere, 8u);
    EXPECT_EQ(r.Duree, 2);
    EXPECT_EQ(r.Salles, (TNumeros{14}));
    EXPECT_EQ(r.Domaines, (QList<TypeDomaine>{semaines}));
    EXPECT_EQ(r.DomaineCours, domaine);
    EXPECT_EQ(r.Site, 5u);
    EXPECT_EQ(r.Effectif, 30u);
    EXPECT_EQ(r.SousFamilles, (TNumeros{71, 72}));
    EXPECT_TRUE(r.DemandesAvant.isEmpty());
    EXPECT_EQ(demandes, (TNumeros{31}));
    EXPECT_EQ(numero, 41u);

    const uint32_t cours = TServiceCours::AjouterCours();
    const uint32_t salle = TServiceCours::AjouterSalle();
    EXPECT_TRUE(clientscours::CreerRelationCours(cours, salle, semaines));
    EXPECT_TRUE(FService->FTesterProtection);
    TXiRelationCours& relations = *FBase.Xi().XiRelationCours;
    const uint32_t relation = relations.GestionCourant()->NumeroArticleCourant();
    ASSERT_NE(relation, 0u);
    EXPECT_EQ(relations.RelationUniqueDeCoursEtRessource(cours, salle), relation);
}

TEST_F(ClientsCours, FailedCreationsGiveFalseOrZero) {
    const TypeDomaine domaine{1, 2};
    const QList<TypeCardinalDomaine> paires{TypeCardinalDomaine::Create(11, domaine)};
    struct Cas {
        const char* Nom;
        bool Refuser;
        bool Lever;
        uint32_t NumeroCree; // a number the tables do not hold
    };
    for (const Cas& cas : {Cas{"refusal with an error result", true, false, 0},
                           Cas{"exception", false, true, 0},
                           Cas{"unknown record", false, false, 5000}}) {
        SCOPED_TRACE(cas.Nom);
        FService->FRefuser = cas.Refuser;
        FService->FLever = cas.Lever;
        FService->FNumeroCree = cas.NumeroCree;
        uint32_t numero = 0;
        EXPECT_FALSE(clientscours::CreerCoursAvecRessources(8, 3, paires, false, domaine, 2, false, numero));
        EXPECT_FALSE(clientscours::CreerCoursSurDomaine(8, 3, paires, false, domaine, numero));
        EXPECT_EQ(clientscours::CreerCoursSurDomainePourRessources(8, 3, {11}, domaine, false), 0u);
        EXPECT_FALSE(clientscours::CreerRelationCours(1, 11, domaine));
        if (cas.NumeroCree == 0) {
            TNumeros demandes{99};
            EXPECT_FALSE(clientscours::CreerPourReservationSalle(TypeDemandeurDemandeReservation::ddrUtilisateur, 6, 8,
                                                                 2, paires, domaine, 0, 0, {}, demandes, numero));
            // Emptied before the call, and left empty.
            EXPECT_TRUE(demandes.isEmpty());
        }
    }
}

TEST_F(ClientsCours, MissingServiceChangesNothing) {
    FBase.Proxies()->Vider();
    uint32_t horsPlacement = 0;
    const TypeDomaine domaine = TypeDomaine::Vide();
    EXPECT_EQ(clientscours::ModifierPlace(4, 10, TypeEtatCours::Pose, domaine, false, false, false, true, domaine, domaine,
                                          false, horsPlacement),
              0u);
    int32_t nombre = -1;
    EXPECT_FALSE(clientscours::VerrouillerTableau({4}, nombre));
    EXPECT_EQ(nombre, 0);
    EXPECT_FALSE(clientscours::ModifierAppelOblig(4, true));
    EXPECT_EQ(clientscours::CreerCoursSurDomainePourRessources(1, 2, {3}, domaine, false), 0u);
    uint32_t numero = 0;
    const QList<TypeCardinalDomaine> paires{TypeCardinalDomaine::Create(3, domaine)};
    EXPECT_FALSE(clientscours::CreerCoursAvecRessources(1, 2, paires, false, domaine, 0, false, numero));
    EXPECT_FALSE(clientscours::CreerCoursSurDomaine(1, 2, paires, false, domaine, numero));
    EXPECT_FALSE(clientscours::CreerRelationCours(1, 3, domaine));
    TNumeros demandes{99};
    EXPECT_FALSE(clientscours::CreerPourReservationSalle(TypeDemandeurDemandeReservation::ddrUtilisateur, 6, 1, 2,
                                                         paires, domaine, 0, 0, {}, demandes, numero));
    EXPECT_TRUE(demandes.isEmpty());
    TNumeros dest;
    clientscours::CompacterCoursDeBase(&FBase.Xi(), {7, 3, 7}, dest);
    EXPECT_EQ(dest, (TNumeros{3, 7}));
}

} // namespace clientscours_test
} // namespace zv
