// Commits and their replay: one transaction changing one record and committed, which appends one
// command to the base file and waits for it to reach the disk (fdatasync), beside the same append
// left with the system (the floor); and the opening of a base whose file holds 1k, 10k or 100k
// commands appended since its last save, which replays them, beside the opening of the same base
// saved whole.

#include "storage/sessions/testsupportnetbasetrans.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace zv;
using namespace zv::test;

namespace {

using M = TypeModeOuvertureFichier;

// A base of 1000 rooms on disk, both command switches on.
std::unique_ptr<TBaseTransEssai> BaseSurDisque(bool ASynchroniser) {
    auto essai = std::make_unique<TBaseTransEssai>();
    for (int i = 0; i < 1000; ++i)
        essai->AjouterSalle(QStringLiteral("Salle %1").arg(i).toUtf8().constData());
    essai->Creer(QStringLiteral("base.zvn"));
    if (!ASynchroniser) {
        // Opened without its lock, the file takes appends as a plain write.
        essai->Base().FichierVerrouille()->FermerVerrou();
        Ref<IErreur> erreur;
        essai->Base().Fichier()->Ouvrir(M::GOF_LectureEcriture, erreur);
    }
    return essai;
}

void CommitUneCommande(benchmark::State& AEtat, bool ASynchroniser) {
    const auto essai = BaseSurDisque(ASynchroniser);
    TypeSalleNet salle = *essai->Xi().FSalles->Donnees(1);
    int64_t n = 0;
    for (auto _ : AEtat) {
        Ref<ITransactionBase> t = essai->Base().DebuterTransaction(false);
        salle.Nom = QStringLiteral("Salle renommée %1").arg(++n);
        essai->Xi().FSalles->ModifierArticle(1, &salle);
        t->Valider();
    }
    AEtat.SetItemsProcessed(AEtat.iterations());
}

void BM_CommitUneCommande(benchmark::State& AEtat) { CommitUneCommande(AEtat, true); }
BENCHMARK(BM_CommitUneCommande)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_CommitUneCommandeSansSynchro(benchmark::State& AEtat) { CommitUneCommande(AEtat, false); }
BENCHMARK(BM_CommitUneCommandeSansSynchro)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A base file holding N rooms: added after its save as N commands, or saved whole.
struct TFichierEssai {
    TFichierEssai(int64_t ANombre, bool ACommandes) {
        if (!ACommandes)
            for (int64_t i = 0; i < ANombre; ++i)
                FEssai.AjouterSalle(QStringLiteral("Salle %1").arg(i).toUtf8().constData());
        FEssai.Creer(QStringLiteral("base.zvn"));
        if (ACommandes) {
            Ref<ITransactionBase> t = FEssai.Base().DebuterTransaction(false);
            for (int64_t i = 0; i < ANombre; ++i)
                FEssai.AjouterSalle(QStringLiteral("Salle %1").arg(i).toUtf8().constData());
            t->Valider();
        }
        FNom = FEssai.Base().NomFichier();
        FEssai.Base().FermerBase();
    }
    TBaseTransEssai FEssai;
    QString FNom;
};

void Ouvrir(benchmark::State& AEtat, bool ACommandes) {
    const TFichierEssai fichier(AEtat.range(0), ACommandes);
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto lecteur = std::make_unique<TBaseTransEssai>();
        AEtat.ResumeTiming();
        lecteur->Base().LireBaseDepuisFichiersParModes(fichier.FNom, {M::GOF_LectureSeule});
        benchmark::DoNotOptimize(lecteur->Xi().FSalles->NbArticles());
        AEtat.PauseTiming();
        lecteur.reset();
        AEtat.ResumeTiming();
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}

void BM_OuvrirEnRejouantLesCommandes(benchmark::State& AEtat) { Ouvrir(AEtat, true); }
BENCHMARK(BM_OuvrirEnRejouantLesCommandes)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_OuvrirSauvegardeeEntiere(benchmark::State& AEtat) { Ouvrir(AEtat, false); }
BENCHMARK(BM_OuvrirSauvegardeeEntiere)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
