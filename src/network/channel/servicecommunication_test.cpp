#include "network/channel/servicecommunication.h"

#include "foundation/errors/exception.h"
#include "foundation/text/format.h"
#include "network/channel/finapplication.h"
#include "network/channel/reglagescanal.h"
#include "network/channel/testsupportcanal.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QtEndian>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>

namespace zv {
namespace servicecommunication_test {
namespace {

// What a subscriber saw, one line per event.
class TEnregistreur : public TAbonneServiceCommunication {
public:
    void SurDemarrage() override { FEvenements << QStringLiteral("Demarrage"); }
    void SurOuvertureCanal(TypeCanal ACanal) override {
        FCanal = ACanal;
        FEvenements << QStringLiteral("Ouverture");
    }
    void SurFermetureCanal(TypeCanal) override { FEvenements << QStringLiteral("Fermeture"); }
    void SurReceptionDonnees(TypeCanal, QByteArray& ADonnees) override {
        FRecus << ADonnees;
        FEvenements << QStringLiteral("Reception");
        if (FPrendre)
            ADonnees = QByteArray();
    }
    void SurErreur(TypeCanal, const QString& AMessage) override { FEvenements << QStringLiteral("Erreur ") + AMessage; }
    void SurArret() override { FEvenements << QStringLiteral("Arret"); }

    QStringList FEvenements;
    QList<QByteArray> FRecus;
    TypeCanal FCanal = CanalInvalide;
    bool FPrendre = false;
};

// Handles messages until APredicat holds (a guard ends a wait that would hang).
template <class P>
bool Pomper(P APredicat) {
    QTimer battement;
    battement.start(20);
    const QDeadlineTimer garde(20000);
    while (!APredicat() && !garde.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return APredicat();
}

class ServiceCommunication : public ::testing::Test {
protected:
    void SetUp() override {
        test::ApplicationCanal();
        ASSERT_TRUE(FDossier.isValid());
        FChemin = FDossier.filePath(QStringLiteral("tube"));
    }
    TServiceCommunication* NouveauService(IPointDAttacheCanauxCommunication* APoint, Ref<TEnregistreur>& AEnregistreur) {
        TServiceCommunication* s = CreerObjet<TServiceCommunication>();
        s->SetPointDAttache(APoint);
        AEnregistreur = Creer<TEnregistreur>();
        s->Abonner(AEnregistreur.get());
        FServices.push_back(s);
        return s;
    }
    void TearDown() override {
        for (auto i = FServices.size(); i > 0; --i) {
            FServices[i - 1]->SetActif(false);
            FServices[i - 1]->Retirer();
            FServices[i - 1]->Liberer();
        }
    }

    QTemporaryDir FDossier;
    QString FChemin;
    std::vector<TServiceCommunication*> FServices;
};

TEST_F(ServiceCommunication, ActivationSansSocketLeveLErreurEtLArretJamaisLeDemarrage) {
    struct TCas {
        const char* FNom;
        uint32_t FCode;
        bool FDossierOuvert;
    };
    for (const TCas& cas : {TCas{"pas de socket", 2u, false}, TCas{"dossier ouvert au groupe", 13u, true}}) {
        SCOPED_TRACE(cas.FNom);
        chmod(QFile::encodeName(FDossier.path()).constData(), cas.FDossierOuvert ? 0770 : 0700);
        Ref<TEnregistreur> e;
        TServiceCommunication* client = NouveauService(Creer<TPointDAttacheClientTubeNomme>(FChemin).get(), e);
        // "Communication impossible (0x00000002) : No such file or directory"
        const QString attendu =
            Format(QStringLiteral("Communication impossible (0x%0:.8x) : %1:s"), {cas.FCode, TexteErreurSysteme(cas.FCode)});
        try {
            client->SetActif(true);
            ADD_FAILURE() << "no exception";
        } catch (const Exception& ex) {
            EXPECT_EQ(ex.Message(), attendu);
        }
        EXPECT_FALSE(client->GetActif());
        EXPECT_FALSE(e->FEvenements.contains(QStringLiteral("Demarrage")));
        EXPECT_EQ(e->FEvenements.last(), QStringLiteral("Arret"));
        EXPECT_TRUE(e->FEvenements.contains(QStringLiteral("Erreur ") + attendu));
        client->SetActif(false); // inactive: nothing
    }
}

TEST_F(ServiceCommunication, NumerosDAppelDeUnA2147483647PuisUn) {
    Ref<TEnregistreur> e;
    TServiceCommunication* s = NouveauService(nullptr, e);
    EXPECT_EQ(s->NouveauNumeroAppel(), 1);
    EXPECT_EQ(s->NouveauNumeroAppel(), 2);
    s->DernierNumeroAppel() = 2147483646;
    EXPECT_EQ(s->NouveauNumeroAppel(), 2147483647);
    EXPECT_EQ(s->NouveauNumeroAppel(), 1);
}

TEST_F(ServiceCommunication, SansThreadLesDonneesSontJeteesEtLeParametreDiffuseAussitot) {
    Ref<TEnregistreur> e;
    TServiceCommunication* s = NouveauService(nullptr, e);
    QByteArray d("abc");
    s->EnvoyerDonnees(3, d, 1);
    EXPECT_TRUE(d.isEmpty());
    s->FermerCanal(3, QStringLiteral("x"));
    EXPECT_TRUE(e->FEvenements.isEmpty());
}

TEST_F(ServiceCommunication, UnMessageDe10000OctetsArriveEntierEtUneLectureDeZeroOctetFerme) {
    Ref<TEnregistreur> es;
    Ref<TEnregistreur> ec;
    TServiceCommunication* serveur = NouveauService(Creer<test::TPointDAttacheServeurTubeNomme>(FChemin).get(), es);
    TServiceCommunication* client = NouveauService(Creer<TPointDAttacheClientTubeNomme>(FChemin).get(), ec);
    serveur->SetActif(true);
    client->SetActif(true);
    ASSERT_TRUE(Pomper([&] { return es->FCanal != CanalInvalide && ec->FCanal != CanalInvalide; }));

    QByteArray message(10000, '\0');
    for (int i = 0; i < message.size(); ++i)
        message[i] = char(i * 7);
    const QByteArray copie = message;
    // The first subscriber takes the bytes: the one after it sees them empty.
    es->FPrendre = true;
    Ref<TEnregistreur> apres = Creer<TEnregistreur>();
    serveur->Abonner(apres.get());
    client->EnvoyerDonnees(ec->FCanal, message, 0);
    EXPECT_TRUE(message.isEmpty());
    ASSERT_TRUE(Pomper([&] { return !es->FRecus.isEmpty(); }));
    ASSERT_EQ(es->FRecus.size(), 1);
    EXPECT_EQ(es->FRecus[0], copie);
    ASSERT_EQ(apres->FRecus.size(), 1);
    EXPECT_TRUE(apres->FRecus[0].isEmpty());

    client->SetActif(false);
    EXPECT_TRUE(Pomper([&] { return es->FEvenements.contains(QStringLiteral("Fermeture")); }));
    EXPECT_TRUE(serveur->GetActif());
}

TEST_F(ServiceCommunication, LAttenteSeTermineAvecLApplicationOuSonDelai) {
    Ref<TEnregistreur> e;
    TServiceCommunication* serveur = NouveauService(Creer<test::TPointDAttacheServeurTubeNomme>(FChemin).get(), e);
    serveur->SetActif(true);
    bool termine = false;
    int arrets = 0;
    DefinirFinApplication([&] { return termine; }, [&] { ++arrets; });
    // A wait nothing ends but the application's end or the time limit.
    Ref<IParamAppelSynchroneServiceCommunication> param(Creer<TParamAppelSynchroneActivationServiceCommunication>(false));
    termine = true;
    serveur->Attendre(param.get(), 0, false);
    serveur->Attendre(param.get(), 50, true);
    DemanderFinApplication();
    EXPECT_EQ(arrets, 1);
    DefinirFinApplication({}, {});
    EXPECT_FALSE(ApplicationSeTermine());
    EXPECT_TRUE(serveur->GetActif());
}

// A peer that writes raw bytes on the client's channel.
class TPairBrut {
public:
    explicit TPairBrut(const QString& AChemin) {
        FEcoute = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        const QByteArray c = QFile::encodeName(AChemin);
        std::memcpy(a.sun_path, c.constData(), size_t(c.size()));
        bind(FEcoute, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(FEcoute, 1);
    }
    ~TPairBrut() {
        if (FThread.joinable())
            FThread.join();
        close(FEcoute);
    }
    // Accepts, writes ADonnees, then reads until the other end closes.
    void Servir(QByteArray ADonnees) {
        FThread = std::thread([this, ADonnees] {
            const int s = accept(FEcoute, nullptr, nullptr);
            [[maybe_unused]] auto n = send(s, ADonnees.constData(), size_t(ADonnees.size()), MSG_NOSIGNAL);
            char tampon[4096];
            while (recv(s, tampon, sizeof tampon, 0) > 0) {
            }
            close(s);
        });
    }

private:
    int FEcoute = -1;
    std::thread FThread;
};

TEST_F(ServiceCommunication, UnEnteteQuiNestPasUnMultipleFermeLeCanal) {
    TPairBrut pair(FChemin);
    QByteArray donnees(8 + 5, 'x');
    qToLittleEndian<uint64_t>(5, donnees.data()); // 5 is no multiple of the multiplier 7
    pair.Servir(donnees);
    Ref<TEnregistreur> e;
    TServiceCommunication* client = NouveauService(Creer<TPointDAttacheClientTubeNomme>(FChemin).get(), e);
    client->SetActif(true);
    ASSERT_TRUE(Pomper([&] { return e->FEvenements.contains(QStringLiteral("Fermeture")); }));
    EXPECT_TRUE(e->FEvenements.contains(QStringLiteral("Erreur Entête de message inccorect.")));
    EXPECT_TRUE(e->FRecus.isEmpty());
    EXPECT_TRUE(Pomper([&] { return !client->GetActif(); })); // the client's one channel is gone
}

} // namespace
} // namespace servicecommunication_test
} // namespace zv
