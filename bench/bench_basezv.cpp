// A whole base as a user has it: an establishment of 50 000 courses, 20 000 students, 2 000
// teachers and 2 000 rooms with their relations, grades and parameter blocks, generated once and
// saved (Arg 100), and one tenth of it (Arg 10) for the growth per 10x. Measured: opening the file
// into a new base, saving an opened base and writing its recovery copy, each beside its floor
// measured in the same run (reading the file's bytes; writing them to a new file with its fsync and
// rename). Each benchmark also reports the peak memory of its operation: a child forked from this
// process before any base was made resets the peak of its resident set (/proc/self/clear_refs, 5),
// reads VmRSS, runs the operation once and reads VmHWM; the difference is the memory the operation
// took at its peak.

#include "foundation/process/testsupportmemoire.h"
#include "model/base/testsupportbasezv.h"
#include "storage/sessions/sessiondetravail.h"
#include "storage/tasks/tachebackupnetbase.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

using namespace zv;

namespace {

QTemporaryDir& DossierBench() {
    static QTemporaryDir dossier;
    return dossier;
}

// Runs AOperation in a child forked from this process; AOperation returns the two figures it
// hands back, or exits with a non-zero code. Aborts the benchmark when the child fails.
template <class Operation>
std::pair<int64_t, int64_t> DansUnEnfant(const Operation& AOperation) {
    int tube[2];
    if (::pipe(tube) != 0)
        std::abort();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(tube[0]);
        int64_t resultat[2] = {-1, -1};
        try {
            const auto r = AOperation();
            resultat[0] = r.first;
            resultat[1] = r.second;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            std::_Exit(2);
        }
        if (::write(tube[1], resultat, sizeof resultat) != ssize_t(sizeof resultat))
            std::_Exit(3);
        std::_Exit(0);
    }
    ::close(tube[1]);
    int64_t resultat[2] = {-1, -1};
    const ssize_t lus = ::read(tube[0], resultat, sizeof resultat);
    ::close(tube[0]);
    int etat = 0;
    ::waitpid(pid, &etat, 0);
    if (lus != ssize_t(sizeof resultat) || !WIFEXITED(etat) || WEXITSTATUS(etat) != 0)
        std::abort();
    return {resultat[0], resultat[1]};
}

struct TFichierBase {
    QString Nom;
    int64_t Octets = 0;
    int64_t Enregistrements = 0;
    double PicOuvertureMo = 0;
    double PicEnregistrementMo = 0;
};

// The peak memory of AOperation in a child, after APreparation, in MB.
template <class Preparation, class Operation>
double PicMo(const Preparation& APreparation, const Operation& AOperation) {
    const auto [avant, pic] = DansUnEnfant([&] {
        test::TBaseGenereeEssai essai;
        APreparation(essai);
        {
            QFile clear(QStringLiteral("/proc/self/clear_refs"));
            if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
                std::_Exit(4);
        }
        const int64_t rss = test::StatutKo("VmRSS");
        AOperation(essai);
        return std::pair<int64_t, int64_t>(rss, test::StatutKo("VmHWM"));
    });
    return double(pic - avant) * 1024 / 1e6;
}

QString NomCopie(int64_t APourcent) {
    return DossierBench().path() + QStringLiteral("/enregistree%1.zvn").arg(APourcent);
}

void OuvrirCopie(test::TBaseGenereeEssai& AEssai, int64_t APourcent) {
    AEssai.Base().LireBaseDepuisFichiersParModes(NomCopie(APourcent), {TypeModeOuvertureFichier::GOF_LectureEcriture});
}

// The bases of 10 and 100 percent of the full size, each generated and saved by a child, then
// the peaks of their opening and saving: all of it on the first call, before this process has
// opened any base, so that every child starts from the same small heap.
const TFichierBase& FichierBase(int64_t APourcent) {
    static const std::map<int64_t, TFichierBase> fichiers = [] {
        std::map<int64_t, TFichierBase> f;
        for (int64_t pourcent : {10, 100}) {
            TFichierBase& fichier = f[pourcent];
            fichier.Nom = DossierBench().path() + QStringLiteral("/etablissement%1.zvn").arg(pourcent);
            const QString nom = fichier.Nom;
            fichier.Enregistrements = DansUnEnfant([&] {
                                          test::TBaseGenereeEssai essai;
                                          essai.Generer(double(pourcent) / 100);
                                          essai.Creer(nom);
                                          int64_t total = 0;
                                          for (int32_t i = 0; i < essai.Xi().NbTables(); ++i)
                                              total += essai.Xi().GetTableFromIndex(i)->NbArticles();
                                          return std::pair<int64_t, int64_t>(total, 0);
                                      }).first;
            fichier.Octets = QFile(nom).size();
            if (!QFile::copy(nom, NomCopie(pourcent)))
                std::abort();
            fichier.PicOuvertureMo = PicMo([](test::TBaseGenereeEssai&) {},
                                           [&](test::TBaseGenereeEssai& AEssai) {
                                               AEssai.Base().LireBaseDepuisFichiers(nom);
                                           });
            fichier.PicEnregistrementMo =
                PicMo([&](test::TBaseGenereeEssai& AEssai) { OuvrirCopie(AEssai, pourcent); },
                      [](test::TBaseGenereeEssai& AEssai) { AEssai.Base().Enregistrer(); });
        }
        return f;
    }();
    return fichiers.at(APourcent);
}

void AnnoterFichier(benchmark::State& AEtat, const TFichierBase& AFichier) {
    AEtat.counters["fichier_Mo"] = double(AFichier.Octets) / 1e6;
    AEtat.counters["enregistrements"] = double(AFichier.Enregistrements);
}

void AnnoterPic(benchmark::State& AEtat, const TFichierBase& AFichier, double APicMo) {
    AEtat.counters["pic_Mo"] = APicMo;
    AEtat.counters["pic_sur_fichier"] = APicMo * 1e6 / double(AFichier.Octets);
}

void BM_BaseZVOuverture(benchmark::State& AEtat) {
    const TFichierBase& fichier = FichierBase(AEtat.range(0));
    AnnoterPic(AEtat, fichier, fichier.PicOuvertureMo);
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto lecteur = std::make_unique<test::TBaseGenereeEssai>();
        AEtat.ResumeTiming();
        lecteur->Base().LireBaseDepuisFichiers(fichier.Nom);
        AEtat.PauseTiming();
        if (!lecteur->Base().EstChargee())
            std::abort();
        lecteur.reset();
        AEtat.ResumeTiming();
    }
    AnnoterFichier(AEtat, fichier);
}

void BM_BaseZVPlancherLecture(benchmark::State& AEtat) {
    const TFichierBase& fichier = FichierBase(AEtat.range(0));
    for (auto _ : AEtat) {
        QFile f(fichier.Nom);
        if (!f.open(QIODevice::ReadOnly))
            std::abort();
        const QByteArray octets = f.readAll();
        if (octets.size() != fichier.Octets)
            std::abort();
        benchmark::DoNotOptimize(octets.constData());
    }
    AnnoterFichier(AEtat, fichier);
}

void BM_BaseZVEnregistrement(benchmark::State& AEtat) {
    const TFichierBase& fichier = FichierBase(AEtat.range(0));
    AnnoterPic(AEtat, fichier, fichier.PicEnregistrementMo);
    test::TBaseGenereeEssai essai;
    OuvrirCopie(essai, AEtat.range(0));
    for (auto _ : AEtat)
        essai.Base().Enregistrer();
    AnnoterFichier(AEtat, fichier);
}

// The same bytes written to a new file in the folder, pushed to the disk and renamed over the
// file, as a save does.
void BM_BaseZVPlancherEcriture(benchmark::State& AEtat) {
    const TFichierBase& fichier = FichierBase(AEtat.range(0));
    QByteArray octets;
    {
        QFile f(fichier.Nom);
        if (!f.open(QIODevice::ReadOnly))
            std::abort();
        octets = f.readAll();
    }
    const QString cible = DossierBench().path() + QStringLiteral("/plancher%1.zvn").arg(AEtat.range(0));
    const QByteArray temporaire = QFile::encodeName(cible + QStringLiteral(".tmp"));
    for (auto _ : AEtat) {
        const int fd = ::open(temporaire.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, octets.constData(), size_t(octets.size())) != ssize_t(octets.size()) ||
            ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temporaire.constData(), QFile::encodeName(cible)) != 0)
            std::abort();
    }
    AnnoterFichier(AEtat, fichier);
}

class TSessionSuivieBenchZV : public TNetSessionDeTravail {
public:
    using TNetSessionDeTravail::TNetSessionDeTravail;
    bool EstSuivie() override { return true; }
};

// The recovery copy ".~zvn" that the 15-minute task writes beside a modified base (the pause the
// user feels), on the opened base; its floor is the save above (BM_BaseZVEnregistrement) and the
// plain write of the same bytes (BM_BaseZVPlancherEcriture).
void BM_BaseZVCopieSecours(benchmark::State& AEtat) {
    const TFichierBase& fichier = FichierBase(AEtat.range(0));
    test::TBaseGenereeEssai essai;
    OuvrirCopie(essai, AEtat.range(0));
    const Ref<TSessionSuivieBenchZV> session = Creer<TSessionSuivieBenchZV>(&essai.Base().Invocateurs(), &essai.Base());
    essai.Base().SetSession(session.get());
    auto tache = std::make_unique<TTacheBackupNetBase>(&essai.Base(), true, 15);
    for (auto _ : AEtat) {
        session->SignalerModification();
        Ref<IErreur> erreur;
        tache->Sauvegarder(erreur);
    }
    if (tache->NomFichierRecuperation().isEmpty())
        AEtat.SkipWithError("no recovery copy written");
    else
        AEtat.counters["copie_Mo"] = double(QFile(tache->NomFichierRecuperation()).size()) / 1e6;
    tache.reset();
    AnnoterFichier(AEtat, fichier);
}

} // namespace

BENCHMARK(BM_BaseZVCopieSecours)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BaseZVOuverture)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BaseZVPlancherLecture)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BaseZVEnregistrement)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BaseZVPlancherEcriture)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
