// A service call between two processes' ends, both in this process: the client's stub marshals
// the call, the channel interlocutor enciphers it and the communication thread writes it on a
// Unix-domain socket; the serving side's thread reads it, its communication service hands it to
// the user-interface thread, the service answers, and the reply comes back the same way while
// the caller waits. The size is the number of bytes of the reply (a string of that many ASCII
// characters), the request staying small.
//
// The floor, measured in the same run: the same bytes over a raw socket pair between two threads
// (a 16-byte request, the reply of the size read whole), without framing, cipher or marshalling.

#include "foundation/invocation/serviceinvocable.h"
#include "network/channel/interlocuteurservicecommunication.h"
#include "network/channel/testsupportcanal.h"
#include "network/initialisation.h"
#include "proxies/serviceinvocable.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>

#include <benchmark/benchmark.h>

#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace zv {

class IDonneesBanc : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{A7E2C5F8-1B94-4D63-8E0A-3F6D92B1C47E}");
    virtual QString Repondre(int32_t ATaille) = 0;
};

ZV_SERVICE_INVOCABLE(IDonneesBanc, ZV_METHODE(Repondre, "ATaille"))

class TRelaisDonneesBanc : public TRelaisServiceInvocable<IDonneesBanc> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    QString Repondre(int32_t ATaille) override { return Relayer<0>(ATaille); }
};

class TServiceDonneesBanc : public TImplemente<TServiceInvocable, IDonneesBanc> {
    ZV_CLASSE(TServiceDonneesBanc, TServiceInvocable)
public:
    using TImplemente::TImplemente;
    QString Repondre(int32_t ATaille) override {
        if (FReponse.size() != ATaille)
            FReponse = QString(ATaille, QLatin1Char('a'));
        return FReponse;
    }

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IDonneesBanc>().get(), 4); }

private:
    QString FReponse;
};

} // namespace zv

using namespace zv;

namespace {

// Two ends connected over a socket of a private folder, made once.
struct TCanalBanc {
    TCanalBanc() {
        test::ApplicationCanal();
        InitialiserReseau();
        DeclarerServiceInvocable<IDonneesBanc, TRelaisDonneesBanc>();
        const QString chemin = FDossier.filePath(QStringLiteral("tube"));
        const TGUID cle = Guid("{2B8E4F60-C13A-4975-8D21-E0F7A6B3C914}");
        FServeur = Creer<TInterlocuteurLocalServiceCommunication>(0, TGUID{}, int32_t(0x80000004u),
                                                                  Creer<test::TPointDAttacheServeurTubeNomme>(chemin).get());
        CreerService<TServiceDonneesBanc>(FServeur->GetListeProxies());
        FClient = Creer<TInterlocuteurLocalServiceCommunication>(0, TGUID{}, int32_t(0x80000004u),
                                                                 Creer<TPointDAttacheClientTubeNomme>(chemin).get());
        FServeur->SetCle(cle);
        FClient->SetCle(cle);
        FServeur->SetActif(true);
        FClient->SetActif(true);
        QTimer battement;
        battement.start(20);
        const QDeadlineTimer garde(20000);
        while (FClient->GetInterlocuteurs().isEmpty() && !garde.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        FDonnees = FClient->GetInterlocuteurs().value(0)->GetListeProxies()->GetService<IDonneesBanc>();
    }

    QTemporaryDir FDossier;
    Ref<TInterlocuteurLocalServiceCommunication> FServeur;
    Ref<TInterlocuteurLocalServiceCommunication> FClient;
    Ref<IDonneesBanc> FDonnees;
};

TCanalBanc& CanalBanc() {
    static TCanalBanc c;
    return c;
}

void BM_AllerRetourCanal(benchmark::State& AEtat) {
    const Ref<IDonneesBanc> donnees = CanalBanc().FDonnees;
    if (!donnees) {
        AEtat.SkipWithError("not connected");
        return;
    }
    const auto taille = int32_t(AEtat.range(0));
    for (auto _ : AEtat) {
        QString reponse = donnees->Repondre(taille);
        benchmark::DoNotOptimize(reponse);
    }
    AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * taille);
}
BENCHMARK(BM_AllerRetourCanal)->Arg(16)->Arg(10000)->Arg(100000)->Arg(1000000)->UseRealTime();

bool LireTout(int ASocket, char* ADonnees, size_t ATaille) {
    size_t lus = 0;
    while (lus < ATaille) {
        const ssize_t n = read(ASocket, ADonnees + lus, ATaille - lus);
        if (n <= 0)
            return false;
        lus += size_t(n);
    }
    return true;
}

bool EcrireTout(int ASocket, const char* ADonnees, size_t ATaille) {
    size_t ecrits = 0;
    while (ecrits < ATaille) {
        const ssize_t n = write(ASocket, ADonnees + ecrits, ATaille - ecrits);
        if (n <= 0)
            return false;
        ecrits += size_t(n);
    }
    return true;
}

void BM_AllerRetourSocketBrut(benchmark::State& AEtat) {
    int paire[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paire) != 0) {
        AEtat.SkipWithError("socketpair");
        return;
    }
    const auto taille = size_t(AEtat.range(0));
    std::thread serveur([&] {
        std::vector<char> reponse(taille, 'a');
        char requete[16];
        while (LireTout(paire[1], requete, sizeof requete) && EcrireTout(paire[1], reponse.data(), taille)) {
        }
    });
    std::vector<char> recue(taille);
    const char requete[16] = {};
    for (auto _ : AEtat) {
        EcrireTout(paire[0], requete, sizeof requete);
        LireTout(paire[0], recue.data(), taille);
        benchmark::DoNotOptimize(recue.data());
    }
    shutdown(paire[0], SHUT_RDWR);
    serveur.join();
    close(paire[0]);
    close(paire[1]);
    AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(taille));
}
BENCHMARK(BM_AllerRetourSocketBrut)->Arg(16)->Arg(10000)->Arg(100000)->Arg(1000000)->UseRealTime();

} // namespace
