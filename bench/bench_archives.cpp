// Archives of a base: building and extracting the archive of a base with its photos, against the
// floor of copying the same bytes without zip, and gathering the list of a base's backups, with
// each backup's identity card read as the list window reads it, against the folder listing alone.

#include "application/identity/informationapplication.h"
#include "model/backups/lecteurcarteidentitezv.h"
#include "model/backups/utilitaireparametresbase.h"
#include "model/base/testsupportnetbasezv.h"
#include "storage/archives/constructeurarchive.h"
#include "storage/archives/emplacementarchiver.h"
#include "storage/archives/gestionarchives.h"
#include "storage/basefile/testsupportnetbase.h"
#include "storage/sessions/instanciateurbase.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace zv {
namespace bench_archives {

// Photos are JPEG files: bytes that do not compress.
constexpr int KTaillePhoto = 16 * 1024;

bool Ecrire(const QString& AChemin, const QByteArray& AContenu) {
    QDir().mkpath(QFileInfo(AChemin).absolutePath());
    QFile f(AChemin);
    return f.open(QIODevice::WriteOnly) && f.write(AContenu) == AContenu.size();
}

// A base "B" of 1 MB with one user file and APhotos photos in folders of 100.
struct TBasePhotos {
    QTemporaryDir Dossier;
    QString Base;
    int64_t Octets = 0;

    explicit TBasePhotos(int APhotos) {
        std::mt19937 alea(42);
        auto octets = [&](int ATaille) {
            QByteArray b(ATaille, Qt::Uninitialized);
            for (char& c : b)
                c = char(alea());
            return b;
        };
        Base = Dossier.filePath(QStringLiteral("B.zvn"));
        Ecrire(Base, octets(1 << 20));
        Ecrire(Dossier.filePath(QStringLiteral("B/UTILISATEURS/01_0000002a_00.util")), octets(4096));
        Octets = (1 << 20) + 4096;
        for (int i = 0; i < APhotos; ++i) {
            Ecrire(Dossier.filePath(QStringLiteral("B/PHOTO/%1/%2.jpg").arg(i / 100).arg(i)), octets(KTaillePhoto));
            Octets += KTaillePhoto;
        }
    }
};

void BM_ConstruireArchive(benchmark::State& AEtat) {
    const TBasePhotos base(int(AEtat.range(0)));
    const QString archive = base.Dossier.filePath(QStringLiteral("B(zvn).zip"));
    for (auto _ : AEtat)
        TConstructeurArchiveBaseSansProfils::CreateBaseNonChargee(base.Base, uint16_t(TypeFichierAnnexeArchive::FAA_Photos))
            ->LancerConstruction(archive);
    AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * base.Octets);
}
BENCHMARK(BM_ConstruireArchive)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_ExtraireArchive(benchmark::State& AEtat) {
    const TBasePhotos base(int(AEtat.range(0)));
    const QString archive = base.Dossier.filePath(QStringLiteral("B(zvn).zip"));
    TConstructeurArchiveBaseSansProfils::CreateBaseNonChargee(base.Base, uint16_t(TypeFichierAnnexeArchive::FAA_Photos))
        ->LancerConstruction(archive);
    const QString destination = base.Dossier.filePath(QStringLiteral("extraite"));
    for (auto _ : AEtat) {
        QString nom = QStringLiteral("N");
        if (!Decompacter(archive, destination, false, nom, QStringLiteral(".zvn"), nullptr, false))
            AEtat.SkipWithError("extraction");
        AEtat.PauseTiming();
        QDir(destination).removeRecursively();
        AEtat.ResumeTiming();
    }
    AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * base.Octets);
}
BENCHMARK(BM_ExtraireArchive)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

// The floor: the same files read and written one by one, folders made, without zip.
void BM_CopierSansZip(benchmark::State& AEtat) {
    const TBasePhotos base(int(AEtat.range(0)));
    const QString copie = base.Dossier.filePath(QStringLiteral("copie"));
    QStringList fichiers{base.Base};
    for (const QString& dossier : {QStringLiteral("B/UTILISATEURS"), QStringLiteral("B/PHOTO")}) {
        QList<QString> pile{base.Dossier.filePath(dossier)};
        while (!pile.isEmpty()) {
            const QDir d(pile.takeLast());
            for (const QFileInfo& f : d.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
                f.isDir() ? pile.append(f.filePath()) : fichiers.append(f.filePath());
        }
    }
    const int racine = base.Dossier.path().size();
    for (auto _ : AEtat) {
        for (const QString& f : fichiers) {
            const QString cible = copie + f.mid(racine);
            QDir().mkpath(QFileInfo(cible).absolutePath());
            QFile source(f), destination(cible);
            if (!source.open(QIODevice::ReadOnly) || !destination.open(QIODevice::WriteOnly) ||
                destination.write(source.readAll()) != source.size())
                AEtat.SkipWithError("copie");
        }
        AEtat.PauseTiming();
        QDir(copie).removeRecursively();
        AEtat.ResumeTiming();
    }
    AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * base.Octets);
}
BENCHMARK(BM_CopierSansZip)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

// The backups of base B among those of other bases, and dated archives beside them.
void BM_ListeSauvegardes(benchmark::State& AEtat) {
    QTemporaryDir dossier;
    const int nombre = int(AEtat.range(0));
    for (int i = 0; i < nombre; ++i) {
        Ecrire(dossier.filePath(QStringLiteral("sauv/B%1.sauv").arg(i + 1, 2, 10, QLatin1Char('0'))), "s");
        Ecrire(dossier.filePath(QStringLiteral("sauv/Autre%1.sauv").arg(i + 1, 2, 10, QLatin1Char('0'))), "s");
        Ecrire(dossier.filePath(QStringLiteral("arch/B_2024%1_18h30.arch.zip").arg(101 + i % 28, 4, 10, QLatin1Char('0'))), "a");
    }
    for (auto _ : AEtat) {
        const QList<TypeAffichageListeArchi> lignes = RecupererListeArchives(
            QStringLiteral("/b/B.zvn"), dossier.filePath(QStringLiteral("sauv")), dossier.filePath(QStringLiteral("arch")), nullptr);
        benchmark::DoNotOptimize(lignes.size());
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * nombre);
}
BENCHMARK(BM_ListeSauvegardes)->Arg(24)->Arg(240)->Arg(2400)->Unit(benchmark::kMicrosecond);


// Arg 0 backups of base B, each a real new base file, beside as many of another base; Arg 1: 1 to
// read each card through an auxiliary base (TLecteurCarteIdentiteZV, as the list window does),
// 0 for the folder listing alone, the floor.
void BM_ListeSauvegardesAvecCartes(benchmark::State& AEtat) {
    const int nombre = int(AEtat.range(0));
    const test::TVersionProgrammeEssai programme(VersionProgramme());
    test::TNetBaseZVEssai modele;
    const QString base = modele.Chemin(QStringLiteral("B.zvn"));
    modele.Base().Creer(base);
    QTemporaryDir dossier;
    const QString sauvegardes = dossier.filePath(QStringLiteral("sauv"));
    QDir().mkpath(sauvegardes);
    for (int i = 0; i < nombre; ++i) {
        const QString numero = QStringLiteral("%1.sauv").arg(i + 1, 2, 10, QLatin1Char('0'));
        if (!QFile::copy(base, sauvegardes + QStringLiteral("/B") + numero) ||
            !QFile::copy(base, sauvegardes + QStringLiteral("/Autre") + numero)) {
            AEtat.SkipWithError("copie");
            return;
        }
    }
    const Ref<IInstanciateurBase> instanciateur = Creer<test::TInstanciateurBaseZVEssai>();
    const Ref<TLecteurCarteIdentiteZV> lecteur = Creer<TLecteurCarteIdentiteZV>(instanciateur.get());
    ILecteurCarteIdentite* lecture = AEtat.range(1) ? lecteur.get() : nullptr;
    for (auto _ : AEtat) {
        const QList<TypeAffichageListeArchi> lignes =
            RecupererListeArchives(QStringLiteral("/b/B.zvn"), sauvegardes, QString(), lecture);
        if (lignes.size() != nombre || (lecture && lignes.first().TexteCarte.isEmpty()))
            AEtat.SkipWithError("liste");
        benchmark::DoNotOptimize(lignes.size());
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * nombre);
    AEtat.counters["octets_base"] = double(QFileInfo(base).size());
}
BENCHMARK(BM_ListeSauvegardesAvecCartes)
    ->Args({24, 0})
    ->Args({24, 1})
    ->Args({240, 0})
    ->Args({240, 1})
    ->Unit(benchmark::kMillisecond);

// What a card costs before any read: the auxiliary base of the reader made and freed, once per backup.
void BM_BaseAuxiliaireDuLecteur(benchmark::State& AEtat) {
    const Ref<IInstanciateurBase> instanciateur = Creer<test::TInstanciateurBaseZVEssai>();
    for (auto _ : AEtat) {
        const TUtilitaireParametresBaseZV lecteur(QStringLiteral("/b/B01.sauv"), instanciateur.get());
        benchmark::DoNotOptimize(lecteur.NetBase());
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()));
}
BENCHMARK(BM_BaseAuxiliaireDuLecteur)->Unit(benchmark::kMillisecond);

} // namespace bench_archives
} // namespace zv
