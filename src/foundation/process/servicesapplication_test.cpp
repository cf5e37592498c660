#include "foundation/process/servicesapplication.h"

#include "foundation/errors/erreur.h"
#include "foundation/process/listeobjets.h"
#include "foundation/process/stockageparthread.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <cfenv>
#include <functional>
#include <stdexcept>
#include <thread>

using namespace zv;

namespace servicesapplication_test {

namespace {

using D = TypeDeclenchementServiceMaravel;
using P = TypePrioriteServiceMaravel;

// Notes its name in a journal and runs an action when invoked.
class TServiceTest : public TServiceMaravelNonReentrant {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceTest(QString ANom, QStringList* AJournal, std::function<bool()> AAction = {})
        : FNom(std::move(ANom)), FJournal(AJournal), FAction(std::move(AAction)) {}
    bool Invoquer() override {
        FJournal->append(FNom);
        return FAction ? FAction() : true;
    }

private:
    QString FNom;
    QStringList* FJournal;
    std::function<bool()> FAction;
};

class ServicesApplication : public ::testing::Test {
protected:
    void SetUp() override { TServicesApplication::Finaliser(); }
    void TearDown() override { TServicesApplication::Finaliser(); }

    Ref<TServiceTest> Service(const QString& ANom, std::function<bool()> AAction = {}) {
        return Creer<TServiceTest>(ANom, &FJournal, std::move(AAction));
    }
    QStringList Invoquer(D ADeclenchement, bool* AResultat = nullptr) {
        FJournal.clear();
        const bool r = TServicesApplication::Invoquer(ADeclenchement);
        if (AResultat)
            *AResultat = r;
        return std::exchange(FJournal, {});
    }

    QStringList FJournal;
};

} // namespace

// By priority, then in registration order; inactive services and other triggers are skipped.
TEST_F(ServicesApplication, OrdreDesPriorites) {
    const auto dernier = Service("dernier"), indifferent = Service("indifférent"), premier1 = Service("premier1"),
               premier2 = Service("premier2"), inactif = Service("inactif"), idle = Service("idle");
    EXPECT_TRUE(TServicesApplication::Ajouter(dernier.get(), D::dsiBouclePrincApp, P::psiEnDernier, true));
    TServicesApplication::Ajouter(indifferent.get(), D::dsiBouclePrincApp, P::psiIndifferent, true);
    TServicesApplication::Ajouter(premier1.get(), D::dsiBouclePrincApp, P::psiEnPremier, true);
    TServicesApplication::Ajouter(inactif.get(), D::dsiBouclePrincApp, P::psiEnPremier, false);
    TServicesApplication::Ajouter(premier2.get(), D::dsiBouclePrincApp, P::psiEnPremier, true);
    TServicesApplication::Ajouter(idle.get(), D::dsiIdle, P::psiEnPremier, true);

    EXPECT_EQ(Invoquer(D::dsiBouclePrincApp), (QStringList{"premier1", "premier2", "indifférent", "dernier"}));
    EXPECT_EQ(Invoquer(D::dsiIdle), QStringList{"idle"});
}

TEST_F(ServicesApplication, AjouterDeplaceEtEnleverRetire) {
    const auto service = Service("s");
    EXPECT_FALSE(TServicesApplication::Enlever(service.get())); // no list yet
    EXPECT_TRUE(TServicesApplication::Ajouter(service.get(), D::dsiIdle, P::psiIndifferent, true));
    EXPECT_FALSE(TServicesApplication::Ajouter(service.get(), D::dsiBouclePrincApp, P::psiEnDernier, false));
    EXPECT_TRUE(service->GetServiceActif()); // moving does not deactivate
    EXPECT_EQ(Invoquer(D::dsiIdle), QStringList{});
    EXPECT_EQ(Invoquer(D::dsiBouclePrincApp), QStringList{"s"});

    EXPECT_TRUE(TServicesApplication::Enlever(service.get()));
    EXPECT_FALSE(TServicesApplication::Enlever(service.get()));
    EXPECT_EQ(Invoquer(D::dsiBouclePrincApp), QStringList{});
    EXPECT_EQ(service->NombreReferences(), 1); // the lists released it
}

TEST_F(ServicesApplication, ResultatEstLaConjonction) {
    bool resultat = false;
    EXPECT_EQ(Invoquer(D::dsiIdle, &resultat), QStringList{});
    EXPECT_TRUE(resultat);

    const auto a = Service("a"), b = Service("b", [] { return false; }), c = Service("c");
    for (const auto& s : {a, b, c})
        TServicesApplication::Ajouter(s.get(), D::dsiIdle, P::psiIndifferent, true);
    EXPECT_EQ(Invoquer(D::dsiIdle, &resultat), (QStringList{"a", "b", "c"}));
    EXPECT_FALSE(resultat);
}

// A service invoking the services of its own trigger is skipped in the nested invocation, and
// runs normally afterwards.
TEST_F(ServicesApplication, PasDeReentree) {
    QStringList imbrique;
    bool dejaImbrique = false;
    const auto autre = Service("autre");
    Ref<TServiceTest> modal = Service("modal", [&] {
        if (!dejaImbrique) {
            dejaImbrique = true;
            const QStringList avant = FJournal;
            FJournal.clear();
            TServicesApplication::Invoquer(D::dsiBouclePrincApp);
            imbrique = std::exchange(FJournal, avant);
        }
        return true;
    });
    TServicesApplication::Ajouter(modal.get(), D::dsiBouclePrincApp, P::psiEnPremier, true);
    TServicesApplication::Ajouter(autre.get(), D::dsiBouclePrincApp, P::psiEnDernier, true);

    EXPECT_EQ(Invoquer(D::dsiBouclePrincApp), (QStringList{"modal", "autre"}));
    EXPECT_EQ(imbrique, QStringList{"autre"});
    EXPECT_EQ(Invoquer(D::dsiBouclePrincApp), (QStringList{"modal", "autre"}));
}

// The raising service's guard is released and the services after it are not invoked.
TEST_F(ServicesApplication, ExceptionDUnService) {
    const auto leve = Service("lève", []() -> bool { throw std::runtime_error("panne"); });
    const auto apres = Service("après");
    TServicesApplication::Ajouter(leve.get(), D::dsiIdle, P::psiEnPremier, true);
    TServicesApplication::Ajouter(apres.get(), D::dsiIdle, P::psiEnDernier, true);
    EXPECT_THROW(TServicesApplication::Invoquer(D::dsiIdle), std::runtime_error);
    EXPECT_EQ(FJournal, QStringList{"lève"});
    EXPECT_TRUE(leve->Entrer());
    leve->Sortir();
}

// A service removed during an invocation is still invoked in it when it came later; one that
// removes itself stays alive until its run ends.
TEST_F(ServicesApplication, EnleverPendantUneInvocation) {
    Ref<TServiceTest> plusTard = Service("plus tard");
    TServiceTest* retireur = nullptr;
    {
        const Ref<TServiceTest> r = Service("retireur", [&] {
            TServicesApplication::Enlever(plusTard.get());
            TServicesApplication::Enlever(retireur); // the lists held the last reference
            return true;
        });
        retireur = r.get();
        TServicesApplication::Ajouter(r.get(), D::dsiIdle, P::psiEnPremier, true);
    }
    TServicesApplication::Ajouter(plusTard.get(), D::dsiIdle, P::psiEnPremier, true);
    EXPECT_EQ(Invoquer(D::dsiIdle), (QStringList{"retireur", "plus tard"}));
    EXPECT_EQ(Invoquer(D::dsiIdle), QStringList{});
}

TEST_F(ServicesApplication, ArreterDesactiveSansRetirer) {
    const auto a = Service("a"), b = Service("b");
    TServicesApplication::Arreter(); // no list yet
    TServicesApplication::Ajouter(a.get(), D::dsiIdle, P::psiEnPremier, true);
    TServicesApplication::Ajouter(b.get(), D::dsiBouclePrincApp, P::psiEnDernier, true);
    TServicesApplication::Arreter();
    EXPECT_FALSE(a->GetServiceActif());
    EXPECT_FALSE(b->GetServiceActif());
    EXPECT_EQ(Invoquer(D::dsiIdle), QStringList{});
    a->SetServiceActif(true);
    EXPECT_EQ(Invoquer(D::dsiIdle), QStringList{"a"});
}

TEST_F(ServicesApplication, EnvironnementFlottantParDefautEnregistre) {
    ASSERT_EQ(std::fesetround(FE_DOWNWARD), 0);
    TServicesApplication::Invoquer(D::dsiIdle);
    std::fesetround(FE_TONEAREST);
    std::fenv_t courant;
    std::fegetenv(&courant);
    std::fesetenv(&EnvironnementFlottantParDefaut());
    EXPECT_EQ(std::fegetround(), FE_DOWNWARD);
    std::fesetenv(&courant);
    TServicesApplication::Invoquer(D::dsiIdle);
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

TEST(ServiceMaravelNonReentrant, EntrerSortir) {
    const auto service = Creer<TServiceTest>("s", nullptr);
    EXPECT_FALSE(service->GetServiceActif());
    EXPECT_TRUE(service->Entrer());
    EXPECT_FALSE(service->Entrer());
    service->Sortir();
    EXPECT_TRUE(service->Entrer());
    service->Sortir();
    EXPECT_TRUE(service.As<IServiceMaravel>());
}

namespace {

// Treats its objects: gives back an error naming how many there are, when asked to.
class TServiceObjetsTest : public TServiceObjets {
public:
    explicit TServiceObjetsTest(bool AOwnsObjects) : TServiceObjets(nullptr) {
        DefinirStockage(new TStockageObjetsParThread(this, AOwnsObjects));
    }
    bool FErreur = false;

protected:
    void Traiter(Ref<IErreur>& AErreur) override {
        if (FErreur)
            AErreur = Creer<TErreur>(QString::number(Objets()->Count()) + " objets");
    }
};

struct TAbonneErreurs {
    QStringList FMessages;
    void SurErreur(IErreur* AErreur) { FMessages.append(AErreur->GetMessage()); }
};

} // namespace

TEST(ServiceObjets, AjouterEnleverChercher) {
    auto service = std::make_unique<TServiceObjetsTest>(false);
    TListeObjets a, b;
    EXPECT_TRUE(service->Ajouter(&a));
    EXPECT_FALSE(service->Ajouter(&a));
    EXPECT_TRUE(service->Ajouter(&b));
    EXPECT_EQ(service->Chercher(&b), 1);
    EXPECT_TRUE(service->Enlever(&a));
    EXPECT_FALSE(service->Enlever(&a));
    EXPECT_EQ(service->Chercher(&a), -1);
    EXPECT_EQ(service->Chercher(&b), 0);
}

// The storage is cleaned before the treatment (the objects of an ended thread are adopted), and
// every subscriber of SurErreur is told about the error the treatment gives back; the service
// answers True in any case.
TEST(ServiceObjets, InvoquerNettoieTraiteEtSignaleLErreur) {
    auto service = std::make_unique<TServiceObjetsTest>(true);
    TAbonneErreurs premier, second;
    service->GetSurErreur()->Ajouter(Lier<&TAbonneErreurs::SurErreur>(&premier));
    service->GetSurErreur()->Ajouter(Lier<&TAbonneErreurs::SurErreur>(&second));
    service->Ajouter(new TListeObjets());
    EXPECT_TRUE(service->Invoquer());
    EXPECT_TRUE(premier.FMessages.isEmpty());

    std::thread([&] { service->Ajouter(new TListeObjets()); }).join();
    service->FErreur = true;
    EXPECT_TRUE(service->Invoquer());
    EXPECT_EQ(premier.FMessages, QStringList{"2 objets"});
    EXPECT_EQ(second.FMessages, QStringList{"2 objets"});
}

namespace {

class TServiceInterfacesTest : public TServiceInterfaces {
public:
    using TServiceInterfaces::TServiceInterfaces;
    int FTraitements = 0;

protected:
    void Traiter(Ref<IErreur>&) override { FTraitements += Interfaces()->Count(); }
};

class TSingletonTest : public TSingletonServiceInterfaces<TSingletonTest> {
public:
    static Ref<IServiceMaravel> GetService(bool ACreer) {
        if (!GService && ACreer) {
            GService = std::make_unique<TServiceInterfacesTest>();
            RecenserPourFinalisation<TSingletonTest>();
        }
        return GService.get();
    }
    static void Finaliser() { GService.reset(); }
    static inline std::unique_ptr<TServiceInterfacesTest> GService;
};

} // namespace

TEST(ServiceInterfaces, StockageParDefautEtSingleton) {
    const auto erreur = Creer<TErreur>("e");
    EXPECT_FALSE(TSingletonTest::Enlever(erreur.get()));
    TSingletonTest::SetServiceActif(false);
    EXPECT_EQ(TSingletonTest::GService, nullptr); // neither made the service

    EXPECT_TRUE(TSingletonTest::Ajouter(erreur.get()));
    ASSERT_NE(TSingletonTest::GService, nullptr);
    EXPECT_FALSE(TSingletonTest::Ajouter(erreur.get()));
    EXPECT_FALSE(TSingletonTest::GService->GetServiceActif());
    TSingletonTest::SetServiceActif(true);
    EXPECT_TRUE(TSingletonTest::GService->GetServiceActif());
    TSingletonTest::GService->Invoquer();
    EXPECT_EQ(TSingletonTest::GService->FTraitements, 1);
    EXPECT_EQ(TSingletonTest::GService->GetStockage()->GetProprietaire(), TSingletonTest::GService.get());

    EXPECT_TRUE(TSingletonTest::Enlever(erreur.get()));
    EXPECT_FALSE(TSingletonTest::Enlever(erreur.get()));
    EXPECT_EQ(erreur->NombreReferences(), 1);
    TSingletonTest::Finaliser();
}
} // namespace servicesapplication_test
