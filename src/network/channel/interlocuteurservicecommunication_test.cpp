#include "network/channel/interlocuteurservicecommunication.h"

#include "foundation/errors/exception.h"
#include "foundation/invocation/infoserviceinvocable.h"
#include "network/channel/finapplication.h"
#include "network/channel/testsupportcanal.h"
#include "network/initialisation.h"
#include "proxies/testsupportinterlocuteurs.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QtEndian>

#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>

namespace zv {
namespace interlocuteurservicecommunication_test {
namespace {

template <class P>
bool Pomper(P APredicat) {
    QTimer battement;
    battement.start(20);
    const QDeadlineTimer garde(20000);
    while (!APredicat() && !garde.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return APredicat();
}

class TAbonneEssai : public TImplemente<TObjetInterfacable, IAbonneInterlocuteurServiceCommunication> {
    ZV_CLASSE(TAbonneEssai, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TAbonneEssai() : TImplemente(true) {}
    void SurConnexion(IInterlocuteur*) override { ++FConnexions; }
    void SurDeconnexion(IInterlocuteur*) override { ++FDeconnexions; }
    void SurTrace(const QString&) override {}
    void SurErreur(IInterlocuteur*, const QString& AMessage) override { FErreurs << AMessage; }
    void SurDebutAttenteAppelSynchrone(IInterlocuteur*, int32_t ANumero) override { FDebuts << ANumero; }
    void SurFinAttenteAppelSynchrone(IInterlocuteur*, int32_t ANumero) override { FFins << ANumero; }
    int FConnexions = 0;
    int FDeconnexions = 0;
    QStringList FErreurs;
    QList<int32_t> FDebuts;
    QList<int32_t> FFins;
};

// Notifications served asynchronously (no reply), optionally with a negotiated close.
class TServiceNotificationEssai : public TImplemente<TServiceInvocable, INotificationEssai> {
    ZV_CLASSE(TServiceNotificationEssai, TServiceInvocable)
public:
    TServiceNotificationEssai(TListeProxiesServicesInvocables* AListe, uint32_t AAutorisations)
        : TImplemente(AListe), FAutorisations(AAutorisations) {}
    void Notifier(int32_t AValeur) override { FRecues << AValeur; }
    QList<int32_t> FRecues;

protected:
    void RecenserProxies() override {
        const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<INotificationEssai>();
        info->GetInfoMethodeDeNom(QStringLiteral("Notifier"))->FAutorisationsSpeciales = int32_t(FAutorisations);
        RecenserProxyGenerique(info.get(), 4, true);
    }

private:
    uint32_t FAutorisations;
};

const TGUID CleEssai = Guid("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}");
// The sender identifiers of the two ends.
const TGUID EmetteurServeur = Guid("{E3A4C9D1-6B72-4F18-9C05-2D8B7E61A4F3}");
const TGUID EmetteurClient = Guid("{5D9F0B2E-8C13-4A67-B4E9-71F6C3A8D025}");

class InterlocuteurServiceCommunication : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        InitialiserReseau();
        DeclarerEssaisProxies();
    }
    void SetUp() override {
        test::ApplicationCanal();
        OublierFinApplication();
        ASSERT_TRUE(FDossier.isValid());
        FChemin = FDossier.filePath(QStringLiteral("tube"));
    }
    void TearDown() override {
        if (FClient)
            FClient->SetActif(false);
        if (FServeur)
            FServeur->SetActif(false);
        if (FServeur)
            FServeur->GetListeProxies()->Vider();
    }

    // A serving process end with the test service and the notifications, and a client end.
    void Connecter(uint32_t AAutorisationsNotification = 0) {
        FServeur = Creer<TInterlocuteurLocalServiceCommunication>(0, EmetteurServeur,
                                                                  int32_t(0x80000000u | 4u),
                                                                  Creer<test::TPointDAttacheServeurTubeNomme>(FChemin).get());
        FService = CreerService<TServiceCalculEssai>(FServeur->GetListeProxies(), 4);
        FNotification = CreerService<TServiceNotificationEssai>(FServeur->GetListeProxies(), AAutorisationsNotification);
        FClient = Creer<TInterlocuteurLocalServiceCommunication>(0, EmetteurClient,
                                                                 int32_t(0x80000000u | 4u),
                                                                 Creer<TPointDAttacheClientTubeNomme>(FChemin).get());
        FServeur->SetCle(CleEssai);
        FClient->SetCle(CleEssai);
        FAbonneClient = Creer<TAbonneEssai>();
        FAbonneServeur = Creer<TAbonneEssai>();
        FClient->GetAbonnes().Abonner(FAbonneClient.get());
        FServeur->GetAbonnes().Abonner(FAbonneServeur.get());
        FServeur->SetActif(true);
        FClient->SetActif(true);
        ASSERT_TRUE(Pomper([&] { return FClient->GetInterlocuteurs().size() == 1 && FServeur->GetInterlocuteurs().size() == 1; }));
        FDistant = FClient->GetInterlocuteurs().first();
        FCalcul = FDistant->GetListeProxies()->GetService<ICalculEssai>();
        ASSERT_TRUE(FCalcul);
    }

    QTemporaryDir FDossier;
    QString FChemin;
    Ref<TInterlocuteurLocalServiceCommunication> FServeur;
    Ref<TInterlocuteurLocalServiceCommunication> FClient;
    Ref<TServiceCalculEssai> FService;
    Ref<TServiceNotificationEssai> FNotification;
    Ref<TAbonneEssai> FAbonneClient;
    Ref<TAbonneEssai> FAbonneServeur;
    Ref<IInterlocuteur> FDistant;
    Ref<ICalculEssai> FCalcul;
};

TEST_F(InterlocuteurServiceCommunication, UnAppelSynchroneTraverseLeCanalChiffre) {
    Connecter();
    QList<int32_t> liste;
    EXPECT_EQ(FCalcul->Traiter(12, QStringLiteral("abc"), liste), QStringLiteral("abc12"));
    EXPECT_EQ(liste, (QList<int32_t>{12, 3}));
    // The wait was announced and ended once, under the call's number.
    EXPECT_EQ(FAbonneClient->FDebuts, FAbonneClient->FFins);
    EXPECT_FALSE(FAbonneClient->FDebuts.isEmpty());
    // A service's exception comes back with its message.
    try {
        FCalcul->Echouer(QStringLiteral("refusé"), true);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("refusé"));
    }
}

TEST_F(InterlocuteurServiceCommunication, DeuxAppelsEnCoursObtiennentChacunLeurReponse) {
    Connecter();
    QString interne;
    QList<int32_t> listeInterne;
    // Started while the first call waits.
    QTimer::singleShot(0, [&] { interne = FCalcul->Traiter(2, QStringLiteral("interne"), listeInterne); });
    QList<int32_t> liste;
    EXPECT_EQ(FCalcul->Traiter(1, QStringLiteral("externe"), liste), QStringLiteral("externe1"));
    EXPECT_TRUE(Pomper([&] { return !interne.isEmpty(); }));
    EXPECT_EQ(interne, QStringLiteral("interne2"));
    EXPECT_EQ(listeInterne, (QList<int32_t>{2, 7}));
    EXPECT_EQ(liste, (QList<int32_t>{1, 7}));
}

TEST_F(InterlocuteurServiceCommunication, UnAppelNumeroZeroNaPasDeReponse) {
    Connecter();
    int reponses = 0;
    class TCompteur : public TAbonneServiceCommunication {
    public:
        explicit TCompteur(int& AReponses) : FReponses(AReponses) {}
        void SurReceptionDonnees(TypeCanal, QByteArray& ADonnees) override {
            if (ADonnees.size() > 16 && ADonnees.at(16) == 1)
                ++FReponses;
        }
        int& FReponses;
    };
    Ref<TCompteur> compteur = Creer<TCompteur>(reponses);
    FClient->AbonnerServiceCommunication(compteur.get());
    const Ref<INotificationEssai> notification = FDistant->GetListeProxies()->GetService<INotificationEssai>();
    notification->Notifier(5);
    ASSERT_TRUE(Pomper([&] { return FNotification->FRecues == QList<int32_t>{5}; }));
    QList<int32_t> liste;
    FCalcul->Traiter(1, QStringLiteral("x"), liste); // one reply, after the notification was served
    EXPECT_EQ(reponses, 1);
    FClient->DesabonnerServiceCommunication(compteur.get());
}

TEST_F(InterlocuteurServiceCommunication, UneFermetureNegocieeFermeLesDeuxBouts) {
    Connecter(cAutorisationFermetureNegociee);
    const Ref<INotificationEssai> notification = FDistant->GetListeProxies()->GetService<INotificationEssai>();
    notification->Notifier(9);
    ASSERT_TRUE(Pomper([&] { return FClient->GetInterlocuteurs().isEmpty() && FServeur->GetInterlocuteurs().isEmpty(); }));
    EXPECT_EQ(FNotification->FRecues, QList<int32_t>{9});
    EXPECT_EQ(FAbonneClient->FDeconnexions, 1);
    // Once disconnected, what it does not hold itself is refused.
    QByteArray reponse;
    try {
        FDistant->RecevoirAppel(TInterlocuteur::IdentifiantListePropre, ICalculEssai::IID, 3, {}, {}, reponse);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Le canal de communication a été fermé."));
    }
}

TEST_F(InterlocuteurServiceCommunication, UnAppelSynchroneParLInterlocuteurLocalLeve) {
    Connecter();
    QByteArray requete("r"), annexes, reponse("x");
    EXPECT_THROW(FClient->InvoquerService(TInterlocuteur::IdentifiantListePropre, ICalculEssai::IID, 3, requete, annexes, 0,
                                          false, reponse),
                 Exception);
    EXPECT_TRUE(reponse.isEmpty());
}

TEST_F(InterlocuteurServiceCommunication, UneInterruptionTermineLAttenteParEAbort) {
    Connecter();
    Ref<IInterlocuteurDistantServiceCommunication> distant = Supports<IInterlocuteurDistantServiceCommunication>(FDistant);
    ASSERT_TRUE(distant);
    // Interrupted as soon as its wait begins: the interruption comes back before the reply.
    class TInterrupteur : public TAbonneEssai {
    public:
        void SurDebutAttenteAppelSynchrone(IInterlocuteur* AInterlocuteur, int32_t ANumero) override {
            Supports<IInterlocuteurDistantServiceCommunication>(AInterlocuteur)->InterrompreAppel(ANumero, QStringLiteral("stop"));
        }
    };
    Ref<TInterrupteur> interrupteur = Creer<TInterrupteur>();
    FClient->GetAbonnes().Abonner(interrupteur.get());
    QList<int32_t> liste;
    try {
        FCalcul->Traiter(1, QStringLiteral("x"), liste);
        ADD_FAILURE() << "no exception";
    } catch (const EAbort& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("stop"));
    }
    FClient->GetAbonnes().Desabonner(interrupteur.get());
    // The late reply is ignored and the channel goes on.
    EXPECT_EQ(FCalcul->Traiter(4, QStringLiteral("y"), liste), QStringLiteral("y4"));
}

// A peer that answers the proxy recovery with raw bytes.
class TPairBrut {
public:
    explicit TPairBrut(const QString& AChemin) {
        FEcoute = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        const QByteArray c = QFile::encodeName(AChemin);
        std::memcpy(a.sun_path, c.constData(), size_t(c.size()));
        unlink(c.constData());
        bind(FEcoute, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(FEcoute, 1);
    }
    ~TPairBrut() {
        if (FThread.joinable())
            FThread.join();
        close(FEcoute);
    }
    // Sends the framed message, then reads until the other end closes.
    void Servir(const QByteArray& AMessage) {
        FThread = std::thread([this, AMessage] {
            const int s = accept(FEcoute, nullptr, nullptr);
            QByteArray trame(8, '\0');
            qToLittleEndian<uint64_t>(uint64_t(AMessage.size()) * 7, trame.data());
            trame += AMessage;
            [[maybe_unused]] auto n = send(s, trame.constData(), size_t(trame.size()), MSG_NOSIGNAL);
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

QByteArray Message(uint32_t AGenre, int32_t ANumero, int32_t ALongueurDite, uint8_t ASens, int ALongueur) {
    QByteArray m(36 + ALongueur, '\0');
    qToLittleEndian<uint32_t>(AGenre, m.data());
    qToLittleEndian<int32_t>(ANumero, m.data() + 8);
    qToLittleEndian<int32_t>(ALongueurDite, m.data() + 12);
    m[16] = char(ASens);
    return m;
}

TEST_F(InterlocuteurServiceCommunication, UnMessageIncoherentFermeLeCanal) {
    struct TCas {
        const char* FNom;
        QByteArray FMessage;
        bool FFerme;
    };
    const TCas cas[] = {
        {"trop court", QByteArray(20, '\0'), true},
        {"genre 4", Message(4, 1, 16, 1, 16), true},
        {"longueur fausse", Message(3, 1, 15, 1, 16), true},
        {"octet 16 à 2", Message(3, 1, 16, 2, 16), true},
        {"réponse tardive", Message(3, 999, 16, 1, 16), false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.FNom);
        TPairBrut pair(FChemin);
        pair.Servir(c.FMessage);
        Ref<TInterlocuteurLocalServiceCommunication> client = Creer<TInterlocuteurLocalServiceCommunication>(
            0, EmetteurClient, 4, Creer<TPointDAttacheClientTubeNomme>(FChemin).get());
        Ref<TAbonneEssai> abonne = Creer<TAbonneEssai>();
        client->GetAbonnes().Abonner(abonne.get());
        if (c.FFerme) {
            client->SetActif(true);
            ASSERT_TRUE(Pomper([&] { return !client->GetActif(); }));
            EXPECT_TRUE(abonne->FErreurs.contains(QStringLiteral("Les données reçues ont un format incorrect")))
                << abonne->FErreurs.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(abonne->FConnexions, 0);
        } else {
            // The recovery waits on: the channel stays open until it is stopped.
            QTimer::singleShot(200, [&] { client->SetActif(false); });
            client->SetActif(true);
            ASSERT_TRUE(Pomper([&] { return !client->GetActif(); }));
            EXPECT_FALSE(abonne->FErreurs.contains(QStringLiteral("Les données reçues ont un format incorrect")));
        }
        client->SetActif(false);
    }
}

} // namespace
} // namespace interlocuteurservicecommunication_test
} // namespace zv
