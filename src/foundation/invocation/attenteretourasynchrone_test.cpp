#include "foundation/invocation/attenteretourasynchrone.h"

#include "foundation/errors/exception.h"
#include "foundation/core/testsupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QObject>
#include <QtCore/QTimer>
#include <QtCore/QVariant>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace zv {
namespace attenteretourasynchrone_test {
namespace {

class AttenteRetourAsynchrone : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char nom[] = "foundation_tests";
        static char* argv[] = {nom, nullptr};
        GApplication = std::make_unique<QCoreApplication>(argc, argv);
    }
    static void TearDownTestSuite() { GApplication.reset(); }
    void TearDown() override {
        SignalerFermetureApplication(false);
        DefinirListeurFenetres(nullptr);
    }

    // A guard against a wait that never returns: after 10 s it sets AFini itself and notes it.
    struct TGarde {
        std::atomic<bool>& FFini;
        bool FDeclenchee = false;
        QTimer FMinuterie;
        explicit TGarde(std::atomic<bool>& AFini) : FFini(AFini) {
            FMinuterie.setSingleShot(true);
            QObject::connect(&FMinuterie, &QTimer::timeout, [this] {
                FDeclenchee = true;
                FFini = true;
            });
            FMinuterie.start(10000);
        }
    };

    static inline std::unique_ptr<QCoreApplication> GApplication;
};

TEST_F(AttenteRetourAsynchrone, ReveilleeDepuisUnAutreThread) {
    Ref<IAttenteRetourAsynchrone> attente = CreerAttenteRetourAsynchrone();
    IAttenteRetourAsynchrone* brut = attente.get();
    std::atomic<bool> fini = false;
    TGarde garde(fini);
    std::thread travail([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        fini = true;
        brut->Reveiller();
    });
    while (!fini)
        attente->Attendre();
    travail.join();
    EXPECT_FALSE(garde.FDeclenchee);
}

TEST_F(AttenteRetourAsynchrone, InterrompueDepuisUnAutreThread) {
    Ref<IAttenteRetourAsynchrone> attente = CreerAttenteRetourAsynchrone();
    IAttenteRetourAsynchrone* brut = attente.get();
    std::atomic<bool> fini = false;
    TGarde garde(fini);
    std::thread annulation([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        brut->Interrompre();
    });
    QString message;
    try {
        while (!fini)
            attente->Attendre();
    } catch (const EAbort& e) {
        message = e.Message();
    }
    annulation.join();
    EXPECT_EQ(message, QStringLiteral("Le traitement a été interrompu."));
    EXPECT_FALSE(garde.FDeclenchee);
    // And it stays interrupted.
    EXPECT_THROW(attente->Attendre(), EAbort);
}

TEST_F(AttenteRetourAsynchrone, ApplicationEnFermeture) {
    Ref<IAttenteRetourAsynchrone> attente = CreerAttenteRetourAsynchrone();
    SignalerFermetureApplication(true);
    EXPECT_EQ(test::MessageDe<EAbort>([&] { attente->Attendre(); }),
              QStringLiteral("Fermeture de l'application en cours"));
    // A delay of 0 lasts until the application terminates: here it returns at once.
    AttendreEnTraitantMessages(0);
    AttendreEnTraitantMessages(100000);
    // Interruption is reported first.
    attente->Interrompre();
    EXPECT_EQ(test::MessageDe<EAbort>([&] { attente->Attendre(); }),
              QStringLiteral("Le traitement a été interrompu."));
}

TEST_F(AttenteRetourAsynchrone, AttenteMinuteeRevientApresLeDelai) {
    QElapsedTimer chrono;
    chrono.start();
    AttendreEnTraitantMessages(100);
    EXPECT_GE(chrono.elapsed(), 100);
    AttendreEnTraitantMessages(-5);
}

TEST_F(AttenteRetourAsynchrone, AttenteMinuteeTraiteLesMessages) {
    bool traite = false;
    QTimer::singleShot(10, [&] { traite = true; });
    AttendreEnTraitantMessages(60);
    EXPECT_TRUE(traite);
}

TEST_F(AttenteRetourAsynchrone, AttenteMinuteeSArreteALaFermeture) {
    // A delay of 0 would last forever; a handler that signals the end stops it.
    QTimer::singleShot(20, [] { SignalerFermetureApplication(true); });
    AttendreEnTraitantMessages(0);
    EXPECT_TRUE(ApplicationEnFermeture());
}

QList<QObject*> GFenetres;

TEST_F(AttenteRetourAsynchrone, DesactiverFenetresRendExactementCellesDesactivees) {
    QObject active, dejaDesactivee, nouvelle;
    active.setProperty("enabled", true);
    dejaDesactivee.setProperty("enabled", false);
    GFenetres = {&active, &dejaDesactivee};
    DefinirListeurFenetres([] { return GFenetres; });

    Ref<IAttenteRetourAsynchrone> attente = CreerAttenteRetourAsynchrone();
    attente->DesactiverFenetres(true);
    EXPECT_FALSE(active.property("enabled").toBool());
    EXPECT_FALSE(dejaDesactivee.property("enabled").toBool());

    // A second call adds the windows opened since; a window destroyed meanwhile is skipped.
    nouvelle.setProperty("enabled", true);
    auto detruite = std::make_unique<QObject>();
    detruite->setProperty("enabled", true);
    GFenetres = {&active, &dejaDesactivee, &nouvelle, detruite.get()};
    attente->DesactiverFenetres(true);
    EXPECT_FALSE(nouvelle.property("enabled").toBool());
    detruite.reset();
    GFenetres = {&active, &dejaDesactivee, &nouvelle};

    attente->DesactiverFenetres(false);
    EXPECT_TRUE(active.property("enabled").toBool());
    EXPECT_TRUE(nouvelle.property("enabled").toBool());
    EXPECT_FALSE(dejaDesactivee.property("enabled").toBool());

    // Freed while windows are disabled: they are enabled again.
    attente->DesactiverFenetres(true);
    attente = nullptr;
    EXPECT_TRUE(active.property("enabled").toBool());
    EXPECT_FALSE(dejaDesactivee.property("enabled").toBool());
    GFenetres.clear();
}

} // namespace
} // namespace attenteretourasynchrone_test
} // namespace zv
