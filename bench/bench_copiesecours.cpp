// The recovery copy of an open base: the pause the user feels while the 15-minute task writes
// ".~zvn" beside a modified base (the copy written whole in a private folder, pushed to the disk,
// given its rights and renamed into place), beside the plain save of the same base, its floor.
// Bases of 20k and 200k courses (about 1 MB and 11 MB on disk).

#include "storage/sessions/sessiondetravail.h"
#include "storage/sessions/testsupportnetbasetrans.h"
#include "storage/tasks/tachebackupnetbase.h"

#include <QtCore/QFileInfo>

#include <benchmark/benchmark.h>

#include <memory>

using namespace zv;
using namespace zv::test;

namespace {

class TNetBaseCopiableBench : public TNetBaseTransEssai {
public:
    using TNetBaseTransEssai::TNetBaseTransEssai;

protected:
    std::unique_ptr<TNetBase> CreerClone() override {
        return std::make_unique<TNetBaseTransEssai>(static_cast<TBaseXiNet*>(BaseXi()),
                                                    Etats() | 1u << etats_net_base::SansPersonnalisation, Position());
    }
};

class TSessionSuivieBench : public TNetSessionDeTravail {
public:
    using TNetSessionDeTravail::TNetSessionDeTravail;
    bool EstSuivie() override { return true; }
};

// A base of ANombre courses saved on disk, with its work session and its recovery task.
struct TBaseCopieBench {
    explicit TBaseCopieBench(int64_t ANombre) {
        FEssai.FBase.reset();
        FEssai.FBase = std::make_unique<TNetBaseCopiableBench>(FEssai.FBaseXi.get());
        FEssai.FBase->InitialiserBaseVide();
        TypeCoursNet cours;
        for (int64_t i = 0; i < ANombre; ++i) {
            cours.Ident = 0;
            cours.Nom = QStringLiteral("Cours de la semaine %1").arg(i);
            cours.Domaine = TypeDomaine{int(i % 52 + 1)};
            cours.Duree = int32_t(i % 8 + 1);
            cours.Actif = (i & 1) != 0;
            FEssai.Xi().FCours->Ajouter(cours);
        }
        FEssai.Base().Creer(FEssai.Chemin(QStringLiteral("Etablissement.zvn")));
        FSession = Creer<TSessionSuivieBench>(&FEssai.Base().Invocateurs(), &FEssai.Base());
        FEssai.Base().SetSession(FSession.get());
        FTache = std::make_unique<TTacheBackupNetBase>(&FEssai.Base(), true, 15);
    }
    ~TBaseCopieBench() { FTache.reset(); }

    TBaseTransEssai FEssai;
    Ref<TSessionSuivieBench> FSession;
    std::unique_ptr<TTacheBackupNetBase> FTache;
};

void BM_CopieSecours(benchmark::State& AEtat) {
    TBaseCopieBench base(AEtat.range(0));
    for (auto _ : AEtat) {
        base.FSession->SignalerModification();
        Ref<IErreur> erreur;
        base.FTache->Sauvegarder(erreur);
    }
    const QString copie = base.FTache->NomFichierRecuperation();
    if (copie.isEmpty())
        AEtat.SkipWithError("no recovery copy written");
    AEtat.counters["octets"] = double(QFileInfo(copie).size());
}
BENCHMARK(BM_CopieSecours)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the same base saved to its own file.
void BM_EnregistrementPlancher(benchmark::State& AEtat) {
    TBaseCopieBench base(AEtat.range(0));
    for (auto _ : AEtat)
        base.FEssai.Base().Enregistrer();
    AEtat.counters["octets"] = double(QFileInfo(base.FEssai.Base().NomFichier()).size());
}
BENCHMARK(BM_EnregistrementPlancher)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
