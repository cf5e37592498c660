#include "preferences/clients/clientscours.h"

#include "preferences/clients/testsupportclients.h"
#include "preferences/clients/testsupportservicecours.h"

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
    TNumeros dest;
    clientscours::CompacterCoursDeBase(&FBase.Xi(), {7, 3, 7}, dest);
    EXPECT_EQ(dest, (TNumeros{3, 7}));
}

} // namespace clientscours_test
} // namespace zv
