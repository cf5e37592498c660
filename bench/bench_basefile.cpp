// Base files: the stored-record codec on 10k and 100k records of 30 fields (encode, decode), and
// a whole base of one table written and read back at about 5 MB and 50 MB, each beside its floor
// measured the same way: a memcpy of the same bytes for the codec, a plain write or read of the
// same bytes for the file.

#include "foundation/domains/domaine.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "records/database/basexi.h"
#include "records/database/xiclientserveur.h"
#include "records/formatters/binaryformatter.h"
#include "storage/basefile/formateurszv.h"
#include "storage/basefile/netbase.h"
#include "storage/initialisation.h"
#include "storage/units/codecarticle.h"
#include "storage/units/netxi.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>
#include <unistd.h>
#include <vector>

using namespace zv;

namespace {

// 30 fields: 4 strings, 20 fixed-size values of 1 to 8 bytes, a week domain.
struct TArticle30 {
    uint32_t Ident = 0;
    QString Nom;
    QString Prenom;
    QString Code;
    int32_t E1 = 0, E2 = 0, E3 = 0, E4 = 0, E5 = 0, E6 = 0, E7 = 0, E8 = 0, E9 = 0, E10 = 0;
    uint8_t G1 = 0, G2 = 0, G3 = 0, G4 = 0;
    bool B1 = false, B2 = false;
    double D1 = 0, D2 = 0;
    TypeDomaine Domaine;
    uint16_t W1 = 0, W2 = 0;
    QString Commentaire;
    int64_t L1 = 0;
    uint32_t R1 = 0, R2 = 0, R3 = 0;
};
ZV_ARTICLE(TArticle30, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(Prenom), ZV_CHAMP(Code), ZV_CHAMP(E1), ZV_CHAMP(E2),
           ZV_CHAMP(E3), ZV_CHAMP(E4), ZV_CHAMP(E5), ZV_CHAMP(E6), ZV_CHAMP(E7), ZV_CHAMP(E8), ZV_CHAMP(E9), ZV_CHAMP(E10),
           ZV_CHAMP(G1), ZV_CHAMP(G2), ZV_CHAMP(G3), ZV_CHAMP(G4), ZV_CHAMP(B1), ZV_CHAMP(B2), ZV_CHAMP(D1), ZV_CHAMP(D2),
           ZV_CHAMP(Domaine), ZV_CHAMP(W1), ZV_CHAMP(W2), ZV_CHAMP(Commentaire), ZV_CHAMP(L1), ZV_CHAMP(R1), ZV_CHAMP(R2),
           ZV_CHAMP(R3))

std::vector<TArticle30> Articles(int64_t ANombre) {
    std::mt19937 alea(7);
    std::vector<TArticle30> articles(static_cast<size_t>(ANombre));
    for (int64_t i = 0; i < ANombre; ++i) {
        TArticle30& a = articles[size_t(i)];
        a.Ident = uint32_t(i + 1);
        a.Nom = QStringLiteral("Nom%1").arg(i);
        a.Prenom = QStringLiteral("Prénom");
        a.Code = QString::number(alea() % 100000);
        a.E1 = int32_t(alea());
        a.E5 = int32_t(i);
        a.G2 = uint8_t(alea());
        a.B1 = (i & 1) != 0;
        a.D1 = double(i) / 3;
        a.Domaine = TypeDomaine{int(i % 52 + 1)};
        a.W1 = uint16_t(i);
        a.Commentaire = QStringLiteral("commentaire de l'article %1").arg(i);
        a.L1 = int64_t(i) * 1000;
        a.R2 = uint32_t(i % 17);
    }
    return articles;
}

QByteArray Encoder(const TCodecArticle& ACodec, const std::vector<TArticle30>& AArticles) {
    TMemoryStream flux;
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    for (const TArticle30& a : AArticles)
        ACodec.Ecrire(&a, formateur);
    return flux.Octets();
}

void BM_CodecEncoder(benchmark::State& AEtat) {
    const TCodecArticle codec(TypeInfo<TArticle30>());
    const std::vector<TArticle30> articles = Articles(AEtat.range(0));
    int64_t octets = 0;
    for (auto _ : AEtat) {
        const QByteArray resultat = Encoder(codec, articles);
        octets = resultat.size();
        benchmark::DoNotOptimize(resultat.constData());
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * octets);
    AEtat.counters["octets"] = double(octets);
}

void BM_CodecDecoder(benchmark::State& AEtat) {
    const TCodecArticle codec(TypeInfo<TArticle30>());
    const QByteArray octets = Encoder(codec, Articles(AEtat.range(0)));
    std::vector<TArticle30> lus(static_cast<size_t>(AEtat.range(0)));
    for (auto _ : AEtat) {
        TMemoryStream flux(octets);
        TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
        for (TArticle30& a : lus)
            codec.Lire(&a, formateur);
        benchmark::DoNotOptimize(lus.data());
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * octets.size());
}

// The floor of the codec: copying the encoded bytes.
void BM_CodecPlancherMemcpy(benchmark::State& AEtat) {
    const TCodecArticle codec(TypeInfo<TArticle30>());
    const QByteArray octets = Encoder(codec, Articles(AEtat.range(0)));
    QByteArray copie(octets.size(), Qt::Uninitialized);
    for (auto _ : AEtat) {
        std::memcpy(copie.data(), octets.constData(), size_t(octets.size()));
        benchmark::DoNotOptimize(copie.data());
        benchmark::ClobberMemory();
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * octets.size());
}

// ---- A base of one table.

class TXiArticles30 : public TXiClientServeur<TArticle30> {
    ZV_CLASSE(TXiArticles30, TXiClientServeur<TArticle30>)
};

class TBaseXiBench : public TBaseXi {
    ZV_CLASSE(TBaseXiBench, TBaseXi)
public:
    using TBaseXi::TBaseXi;
    TXiArticles30* FArticles = nullptr;

protected:
    void DeclarerTables() override { FArticles = static_cast<TXiArticles30*>(AjouterTable(CreerObjet<TXiArticles30>())); }
};

class TNetBaseBench : public TNetBase {
    ZV_CLASSE(TNetBaseBench, TNetBase)
public:
    explicit TNetBaseBench(TBaseXiBench* ABaseXi) : TNetBase(0, ABaseXi, CreerListeNetFormatterClassZV().get()) {}
    void DeclarerNetDonnees() override {
        InstancierNetXi<TArticle30>(&TXiArticles30::Classe(), {1, 0, 0}, QStringLiteral("ARTICLES"));
    }
    int32_t VerifierVersion(int32_t ADetection, const TypeVersion& AVersion, Ref<IErreur>& AErreur) override {
        const int32_t verdict = TNetBase::VerifierVersion(ADetection, AVersion, AErreur);
        return verdict == 0 && ADetection == 1 ? 1 : verdict;
    }
};

struct TBaseBench {
    TBaseBench() {
        InitialiserStockage();
        FBaseXi = CreerBaseXi<TBaseXiBench>(0);
        FBase = std::make_unique<TNetBaseBench>(FBaseXi.get());
        FBase->InitialiserBaseVide();
    }
    ~TBaseBench() {
        FBase.reset();
        FBaseXi.reset();
    }
    std::unique_ptr<TBaseXiBench> FBaseXi;
    std::unique_ptr<TNetBaseBench> FBase;
};

// A base of ANombre records saved in ADossier; its file name.
QString BaseEcrite(const QTemporaryDir& ADossier, int64_t ANombre) {
    TBaseBench base;
    QList<const void*> donnees;
    const std::vector<TArticle30> articles = Articles(ANombre);
    for (const TArticle30& a : articles)
        donnees.append(&a);
    TCardinalDynArray numeros;
    base.FBaseXi->FArticles->AjouterListe(donnees, numeros);
    base.FBaseXi->FArticles->SetDernierIdent(int32_t(ANombre));
    const QString nom = ADossier.path() + QStringLiteral("/bench.zvn");
    QFile::remove(nom);
    base.FBase->Creer(nom);
    return nom;
}

void BM_BaseEcrire(benchmark::State& AEtat) {
    QTemporaryDir dossier;
    TBaseBench base;
    const std::vector<TArticle30> articles = Articles(AEtat.range(0));
    QList<const void*> donnees;
    for (const TArticle30& a : articles)
        donnees.append(&a);
    TCardinalDynArray numeros;
    base.FBaseXi->FArticles->AjouterListe(donnees, numeros);
    base.FBase->Creer(dossier.path() + QStringLiteral("/bench.zvn"));
    for (auto _ : AEtat)
        base.FBase->Enregistrer();
    const int64_t taille = QFile(dossier.path() + QStringLiteral("/bench.zvn")).size();
    AEtat.SetBytesProcessed(AEtat.iterations() * taille);
    AEtat.counters["octets"] = double(taille);
}

void BM_BaseLire(benchmark::State& AEtat) {
    QTemporaryDir dossier;
    const QString nom = BaseEcrite(dossier, AEtat.range(0));
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto base = std::make_unique<TBaseBench>();
        AEtat.ResumeTiming();
        base->FBase->LireBaseDepuisFichiers(nom);
        benchmark::DoNotOptimize(base->FBaseXi->FArticles->NbArticles());
        AEtat.PauseTiming();
        base.reset();
        AEtat.ResumeTiming();
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * QFile(nom).size());
}

// The floors of the file: the same bytes written over the file and flushed, and read back whole.
void BM_BasePlancherEcriture(benchmark::State& AEtat) {
    QTemporaryDir dossier;
    const QString nom = BaseEcrite(dossier, AEtat.range(0));
    QFile source(nom);
    source.open(QIODevice::ReadOnly);
    const QByteArray octets = source.readAll();
    QFile fichier(nom);
    fichier.open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    for (auto _ : AEtat) {
        fichier.resize(0);
        fichier.seek(0);
        fichier.write(octets);
        fichier.flush();
        ::fsync(fichier.handle());
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * octets.size());
}

void BM_BasePlancherLecture(benchmark::State& AEtat) {
    QTemporaryDir dossier;
    const QString nom = BaseEcrite(dossier, AEtat.range(0));
    int64_t taille = 0;
    for (auto _ : AEtat) {
        QFile fichier(nom);
        fichier.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        const QByteArray octets = fichier.readAll();
        taille = octets.size();
        benchmark::DoNotOptimize(octets.constData());
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * taille);
}

} // namespace

BENCHMARK(BM_CodecEncoder)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodecDecoder)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodecPlancherMemcpy)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
// About 5 MB and 50 MB of file.
BENCHMARK(BM_BaseEcrire)->Arg(33000)->Arg(330000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaseLire)->Arg(33000)->Arg(330000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasePlancherEcriture)->Arg(33000)->Arg(330000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasePlancherLecture)->Arg(33000)->Arg(330000)->Unit(benchmark::kMillisecond);
