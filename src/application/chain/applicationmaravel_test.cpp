#include "application/chain/applicationcommunemaravel.h"

#include "application/chain/modecommit.h"
#include "application/chain/testsupportchain.h"
#include "application/identity/testsupportidentity.h"
#include "application/settings/persistanceparametresapplicatif.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/core/testsupport.h"
#include "foundation/errors/exception.h"
#include "foundation/process/messagesimple.h"
#include "foundation/process/servicesapplication.h"
#include "foundation/process/testsupportprocess.h"
#include "proxies/gestionnaireinterlocuteurs.h"

#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>

using namespace zv;

namespace applicationmaravel_test {

namespace {

class IServiceLien : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{D293AFBF-7C1D-4001-8D8D-617FF0E118DC}");
};

class TServiceLien : public TImplemente<TObjetInterfacable, IServiceLien> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceLien() : TImplemente(true) {}
};

// A leaf of the chain that notes its steps and registers one service of its own.
class TApplicationEssai : public TApplicationCommuneMaravel {
    ZV_CLASSE(TApplicationEssai, TApplicationCommuneMaravel)
public:
    TApplicationEssai(QStringList* AEtapes, IInformationApplication* AInformation)
        : TApplicationCommuneMaravel(AInformation, nullptr), FEtapes(AEtapes) {}

    void Initialize() override {
        TApplicationCommuneMaravel::Initialize();
        TSingletonDictionnaireExtensions::AjouterExtension(IServiceLien::IID, Creer<TServiceLien>().get());
        FEtapes->append(QStringLiteral("Initialize"));
        if (FEchecInitialisation)
            Exception(QStringLiteral("Initialisation impossible")).Raise();
    }
    void LancerApplication() override {
        TApplicationCommuneMaravel::LancerApplication();
        FEtapes->append(QStringLiteral("LancerApplication"));
        if (FLancement)
            FLancement();
    }
    void AvantTerminerApplication() override { FEtapes->append(QStringLiteral("AvantTerminerApplication")); }
    void TerminerApplication() override {
        FEtapes->append(QStringLiteral("TerminerApplication"));
        TApplicationCommuneMaravel::TerminerApplication();
    }
    void Finalize() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IServiceLien::IID);
        FEtapes->append(QStringLiteral("Finalize"));
        TApplicationCommuneMaravel::Finalize();
    }

    bool FEchecInitialisation = false;
    std::function<void()> FLancement;

private:
    QStringList* FEtapes;
};

// The standalone edition's name, for the temporary folder.
class TApplicationMonoposte : public TApplicationCommuneMaravel {
    ZV_CLASSE(TApplicationMonoposte, TApplicationCommuneMaravel)
public:
    explicit TApplicationMonoposte(IInformationApplication* AInformation)
        : TApplicationCommuneMaravel(AInformation, nullptr) {
        FNom = QStringLiteral("Prog");
    }
};

// Answers false (work left) AAFaire times, then true; counts its runs.
class TServiceCompte : public TServiceMaravelNonReentrant {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceCompte(int AAFaire = 0, std::function<void(int)> AAction = {})
        : FAFaire(AAFaire), FAction(std::move(AAction)) {}
    bool Invoquer() override {
        ++FPasses;
        if (FAction)
            FAction(FPasses);
        return FPasses > FAFaire;
    }
    int FPasses = 0;

private:
    int FAFaire;
    std::function<void(int)> FAction;
};

template <class I>
bool Recense() {
    Ref<I> i;
    return TSingletonDictionnaireExtensions::TryGet(i);
}

class Chaine : public test::TEnvironnementApplication {
protected:
    void SetUp() override {
        test::TEnvironnementApplication::SetUp();
        QDir().mkpath(FRacine + QStringLiteral("tmp"));
        FPile = Creer<TPileGestionMessageSimple>(Creer<TGestionMessageSimpleCallback>(
                                                     [this](const QString& AMessage, const QString&, uint8_t) {
                                                         FMessages.append(AMessage);
                                                         return 6;
                                                     },
                                                     nullptr, false)
                                                     .get());
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, FPile.get());
        FApplication = std::make_unique<TApplicationEssai>(&FEtapes, FInformation.get());
        FApplication->DeclarerInstance();
        FApplication->MulticastEventsManager().GetInvocateur<TNotifFermetureApplication>()->Ajouter(
            Lier<&Chaine::SurFermeture>(this));
    }
    void TearDown() override {
        FApplication.reset();
        // What the constructor registered, for an application that was never finalised.
        for (const TGUID& guid : {IInformationApplication::IID, IDossierSpecial::IID, IPileGestionMessageSimple::IID})
            TSingletonDictionnaireExtensions::SupprimerExtension(guid);
        TServicesApplication::Finaliser();
        test::TEnvironnementApplication::TearDown();
    }
    void SurFermeture(TApplicationMaravel*) { ++FFermetures; }
    // A fresh application for the next case of a table.
    void Recommencer() {
        TearDown();
        FEtapes.clear();
        FMessages.clear();
        FFermetures = 0;
        SetUp();
    }
    // A service of the trigger, counting its runs.
    Ref<TServiceCompte> Service(TypeDeclenchementServiceMaravel ADeclenchement, int AAFaire = 0,
                                std::function<void(int)> AAction = {}) {
        const Ref<TServiceCompte> service = Creer<TServiceCompte>(AAFaire, std::move(AAction));
        TServicesApplication::Ajouter(service.get(), ADeclenchement, TypePrioriteServiceMaravel::psiIndifferent, true);
        return service;
    }
    void ExpectToutRetire() {
        EXPECT_FALSE(Recense<IServiceLien>());
        EXPECT_FALSE(Recense<IModeCommit>());
        EXPECT_FALSE(Recense<IGestionnaireInterlocuteurs>());
        EXPECT_FALSE(Recense<IListePersistanceParametresApplicatif>());
        EXPECT_FALSE(Recense<IDossierSpecial>());
        EXPECT_FALSE(Recense<IInformationApplication>());
        EXPECT_EQ(FApplication->CompteurInitialisations(), 0);
        EXPECT_EQ(FFermetures, 1);
    }

    QStringList FEtapes;
    QStringList FMessages;
    int FFermetures = 0;
    Ref<IPileGestionMessageSimple> FPile;
    Ref<IInformationApplication> FInformation =
        Creer<test::TInformationApplicationEssai>(QStringLiteral("ZORVANE"), TypeVersion::Create({12, 0, 2, 7}));
    std::unique_ptr<TApplicationEssai> FApplication;
};

} // namespace

// Launched, every link's services are there; stopped and finalised, none is, and the end event
// fired once.
TEST_F(Chaine, ExecutionComplete) {
    FApplication->FLancement = [this] {
        EXPECT_TRUE(Recense<IServiceLien>());
        EXPECT_TRUE(Recense<IModeCommit>());
        EXPECT_TRUE(Recense<IGestionnaireInterlocuteurs>());
        EXPECT_TRUE(Recense<IListePersistanceParametresApplicatif>());
        EXPECT_TRUE(Recense<IDossierSpecial>());
        EXPECT_EQ(FApplication->CompteurInitialisations(), 1);
        QTimer::singleShot(0, [this] { FApplication->Terminer(); });
    };
    FApplication->Execute();
    EXPECT_EQ(FEtapes, (QStringList{"Initialize", "LancerApplication", "AvantTerminerApplication",
                                    "TerminerApplication", "Finalize"}));
    EXPECT_TRUE(FMessages.isEmpty());
    ExpectToutRetire();
    EXPECT_EQ(InstanceApplication(), FApplication.get());
    EXPECT_EQ(TApplicationCommuneMaravel::GetApplicationCommuneMaravel(), FApplication.get());
}

// A later link's Initialize raising: its message once, no run, every link's withdrawals.
TEST_F(Chaine, EchecDInitialisation) {
    FApplication->FEchecInitialisation = true;
    FApplication->Execute();
    EXPECT_EQ(FMessages, QStringList{"Initialisation impossible"});
    EXPECT_EQ(FEtapes, (QStringList{"Initialize", "Finalize"}));
    ExpectToutRetire();
}

// Something that is no Exception still lets the stop work and Finalize run, then goes on.
TEST_F(Chaine, AutreChoseQuUneExceptionFinalise) {
    FApplication->FLancement = [] { throw std::runtime_error("pas une Exception"); };
    EXPECT_THROW(FApplication->Execute(), std::runtime_error);
    EXPECT_EQ(FEtapes, (QStringList{"Initialize", "LancerApplication", "TerminerApplication", "Finalize"}));
    ExpectToutRetire();
}

// A launch that fails never enters the loop: EAbort silently, another Exception shown; the stop
// work runs and the services are stopped.
TEST_F(Chaine, EchecDuLancement) {
    struct TCas {
        std::function<void()> FLever;
        QStringList FMessages;
    };
    const TCas cas[] = {
        {[] { EAbort(QStringLiteral("abandon")).Raise(); }, {}},
        {[] { Exception(QStringLiteral("Lancement refusé")).Raise(); }, {"Lancement refusé"}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.FMessages.join("").toStdString());
        if (&c != cas)
            Recommencer();
        const Ref<TServiceCompte> boucle = Service(TypeDeclenchementServiceMaravel::dsiBouclePrincApp);
        const Ref<TServiceCompte> idle = Service(TypeDeclenchementServiceMaravel::dsiIdle);
        FApplication->FLancement = c.FLever;
        FApplication->Execute();
        EXPECT_EQ(FMessages, c.FMessages);
        EXPECT_EQ(FEtapes, (QStringList{"Initialize", "LancerApplication", "TerminerApplication", "Finalize"}));
        EXPECT_EQ(boucle->FPasses, 0);
        EXPECT_EQ(idle->FPasses, 0);
        EXPECT_FALSE(boucle->GetServiceActif());
        // The quit asked outside the loop leaves later loops (modal windows) working.
        bool tourne = false;
        QEventLoop attente;
        QTimer::singleShot(0, &attente, [&] {
            tourne = true;
            attente.quit();
        });
        attente.exec();
        EXPECT_TRUE(tourne);
    }
}

// Idle passes repeat while a service has work left, and stop when all are done: none while the
// loop waits for events. Once stopped, nothing runs any more.
TEST_F(Chaine, PassesIdleEtServicesDeLaBouclePrincipale) {
    int passesAuReveil = -1;
    Ref<TServiceCompte> idle;
    // Once all is done, the loop waits; a timer wakes it a little later.
    idle = Service(TypeDeclenchementServiceMaravel::dsiIdle, 2, [&](int APasse) {
        if (APasse == 3)
            QTimer::singleShot(30, [&] {
                passesAuReveil = idle->FPasses;
                FApplication->Terminer();
            });
    });
    const Ref<TServiceCompte> boucle = Service(TypeDeclenchementServiceMaravel::dsiBouclePrincApp);
    FApplication->Execute();
    EXPECT_EQ(passesAuReveil, 3);
    EXPECT_GE(boucle->FPasses, 3); // also after the loop
    const int idles = idle->FPasses, boucles = boucle->FPasses;
    EXPECT_TRUE(TServicesApplication::Invoquer(TypeDeclenchementServiceMaravel::dsiIdle));
    EXPECT_TRUE(TServicesApplication::Invoquer(TypeDeclenchementServiceMaravel::dsiBouclePrincApp));
    EXPECT_EQ(idle->FPasses, idles);
    EXPECT_EQ(boucle->FPasses, boucles);
}

// An exception escaping a turn, from a service or from an event handler, is shown and the loop
// goes on; an EAbort there is silent.
TEST_F(Chaine, ExceptionDUnTourMontreeEtBoucleContinue) {
    // First pass: the service raises; then the timer's handler raises; second pass: EAbort, and
    // the quit.
    const Ref<TServiceCompte> idle = Service(TypeDeclenchementServiceMaravel::dsiIdle, 0, [this](int APasse) {
        if (APasse == 1)
            Exception(QStringLiteral("Panne du service")).Raise();
        if (APasse == 2) {
            QTimer::singleShot(0, [this] { FApplication->Terminer(); });
            EAbort(QStringLiteral("silence")).Raise();
        }
    });
    QTimer minuteur;
    minuteur.setSingleShot(true);
    QObject::connect(&minuteur, &QTimer::timeout, [] { Exception(QStringLiteral("Panne du minuteur")).Raise(); });
    FApplication->FLancement = [&] { minuteur.start(0); };
    FApplication->Execute();
    EXPECT_EQ(FMessages, (QStringList{"Panne du service", "Panne du minuteur"}));
    EXPECT_GE(idle->FPasses, 2);
    EXPECT_TRUE(FEtapes.contains("TerminerApplication"));
}

// SIGTERM and the end of the session (SIGHUP) stop the program as a quit request: the stop work
// runs.
TEST_F(Chaine, SignauxDArretFontLArretNormal) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        if (signal != SIGTERM)
            Recommencer();
        FApplication->FLancement = [signal] { QTimer::singleShot(0, [signal] { ::kill(::getpid(), signal); }); };
        FApplication->Execute();
        EXPECT_EQ(FEtapes, (QStringList{"Initialize", "LancerApplication", "AvantTerminerApplication",
                                        "TerminerApplication", "Finalize"}));
    }
}

TEST_F(Chaine, ModeCommitDejaRecenseGarde) {
    const Ref<IModeCommit> autre = Creer<TModeCommitApplication>();
    TSingletonDictionnaireExtensions::AjouterExtension(IModeCommit::IID, autre.get());
    FApplication->FLancement = [this, &autre] {
        EXPECT_EQ(TSingletonDictionnaireExtensions::Get<IModeCommit>(), autre);
        EXPECT_FALSE(autre->EcritureCommandesSuspendue());
        FApplication->Terminer();
    };
    FApplication->Execute();
    EXPECT_FALSE(Recense<IModeCommit>());
}

// "<temporary folder>/Maravel/Prog-12-TApplicationMonoposte/", made owner-only.
TEST_F(Chaine, RepertoireUserTemp) {
    FApplication.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IDossierSpecial::IID);
    TApplicationMonoposte application(FInformation.get());
    const QString chemin = application.RepertoireUserTemp();
    EXPECT_TRUE(chemin.endsWith("/Maravel/Prog-12-TApplicationMonoposte/")) << chemin.toStdString();
    EXPECT_TRUE(chemin.startsWith(FRacine + QStringLiteral("tmp/"))) << chemin.toStdString();
    EXPECT_TRUE(QFileInfo(chemin).isDir());
    EXPECT_EQ(QFileInfo(chemin).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
}

TEST(InstanceApplication, SansDeclarationOuDUneAutreClasse) {
    EXPECT_EQ(test::MessageDe([] { InstanceApplication(); }), "Maravel : Application non initialisée");
    TApplicationDBMaravel application(nullptr, nullptr);
    application.DeclarerInstance();
    EXPECT_EQ(InstanceApplication(), &application);
    EXPECT_EQ(test::MessageDe([] { TApplicationCommuneMaravel::GetApplicationCommuneMaravel(); }),
              TexteTranstypageIncorrect());
}

} // namespace applicationmaravel_test
