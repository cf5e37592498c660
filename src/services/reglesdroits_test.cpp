// The rights a service checks where none is named, the forcing of rights on internal calls, and
// the base's internal scope in which the program's own work passes every check.

#include "services/servicebase.h"

#include "foundation/core/testsupport.h"
#include "services/testsupportservices.h"

#include <gtest/gtest.h>

namespace zv {
namespace reglesdroits_test {
namespace {

class TServiceRegles : public TServiceZV {
    ZV_CLASSE(TServiceRegles, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TServiceZV::TServiceZV;
    using TServiceBase::DebuterOperation;
    using TServiceBase::VerifierAdministrateurServeur;
    using TServiceBase::VerifierDroit;
    using TServiceBase::VerifierUtilisateurModification;

protected:
    void RecenserProxies() override {}
};

const QString CRefus = QStringLiteral("Droits insuffisants");

class ReglesDroits : public ::testing::Test {
protected:
    ReglesDroits() : FService(Creer<TServiceRegles>(nullptr, nullptr, &FBase.Xi())) {}

    // "" when the check passes, else its message.
    static QString Refus(const std::function<void()>& AVerification) {
        try {
            AVerification();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    }

    test::TBaseServicesEssai FBase;
    test::TUtilisateursEssai FUtilisateurs;
    Ref<TServiceRegles> FService;
};

} // namespace

TEST_F(ReglesDroits, SansDroitNommeSelonLaConnexion) {
    struct TCas {
        const char* FNom;
        int FConnexion; // 0 nobody, 1 consultation, 2 modification group, 3 administration group
        bool FModification;
        bool FAdministration;
    };
    const TCas cas[] = {
        {"personne", 0, false, false},
        {"consultation", 1, false, false},
        {"modification", 2, true, false},
        {"administration", 3, true, true},
    };
    const uint32_t modification = FUtilisateurs.AjouterGroupe(QStringLiteral("Modif"), TypeGenreAutorisation::GA_Modif, {});
    const uint32_t administration = FUtilisateurs.AjouterGroupe(QStringLiteral("Admin"), TypeGenreAutorisation::GA_Admin, {});
    for (const TCas& c : cas) {
        switch (c.FConnexion) {
        case 1:
            FUtilisateurs.Connecter(administration, TypeStatutConnexion::AutoriseConsult);
            break;
        case 2:
            FUtilisateurs.Connecter(modification);
            break;
        case 3:
            FUtilisateurs.Connecter(administration);
            break;
        default:
            break;
        }
        EXPECT_EQ(Refus([&] { FService->VerifierUtilisateurModification(); }), c.FModification ? QString() : CRefus) << c.FNom;
        EXPECT_EQ(Refus([&] { FService->VerifierAdministrateurServeur(); }), c.FAdministration ? QString() : CRefus) << c.FNom;
        {
            // The program's own work passes every check, a named right included.
            TPorteeInterneBaseZV interne(FBase.Xi());
            EXPECT_EQ(Refus([&] { FService->VerifierUtilisateurModification(); }), QString()) << c.FNom;
            EXPECT_EQ(Refus([&] { FService->VerifierAdministrateurServeur(); }), QString()) << c.FNom;
            EXPECT_EQ(Refus([&] { FService->VerifierDroit(false); }), QString()) << c.FNom;
        }
        EXPECT_EQ(Refus([&] { FService->VerifierDroit(false); }), CRefus) << c.FNom;
    }
}

// Forcing is honoured on a nested operation, on an outermost one only for an administrator, and
// always in the internal scope; never when not asked.
TEST_F(ReglesDroits, ForcageDesDroitsSurLesAppelsInternes) {
    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Modif"), TypeGenreAutorisation::GA_Modif, {}));
    {
        const TOperationServiceBaseZV exterieure = FService->DebuterOperation();
        EXPECT_EQ(FBase.Xi().OperationsServicesEnCours(), 1);
        EXPECT_FALSE(FService->ForcageAccepte(true));
        {
            const TOperationServiceBaseZV imbriquee = FService->DebuterOperation();
            EXPECT_TRUE(FService->ForcageAccepte(true));
            EXPECT_FALSE(FService->ForcageAccepte(false));
        }
        EXPECT_FALSE(FService->ForcageAccepte(true));
        TPorteeInterneBaseZV interne(FBase.Xi());
        EXPECT_TRUE(FService->ForcageAccepte(true));
        EXPECT_FALSE(FService->ForcageAccepte(false));
    }
    EXPECT_EQ(FBase.Xi().OperationsServicesEnCours(), 0);
    EXPECT_FALSE(FBase.Xi().EnPorteeInterne());

    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Admin"), TypeGenreAutorisation::GA_Admin, {}));
    const TOperationServiceBaseZV exterieure = FService->DebuterOperation();
    EXPECT_TRUE(FService->ForcageAccepte(true));
}

// An operation that raises is no longer counted.
TEST_F(ReglesDroits, UneOperationQuiLeveNEstPlusComptee) {
    EXPECT_EQ(Refus([&] {
                  const TOperationServiceBaseZV operation = FService->DebuterOperation();
                  EXPECT_EQ(FBase.Xi().OperationsServicesEnCours(), 1);
                  FService->VerifierUtilisateurModification();
              }),
              CRefus);
    EXPECT_EQ(FBase.Xi().OperationsServicesEnCours(), 0);
}

} // namespace reglesdroits_test
} // namespace zv
