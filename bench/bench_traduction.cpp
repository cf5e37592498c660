// The translation dictionary at 1k, 10k and 100k texts: building its table from a module's texts
// and the program's map (what a language change does), and look-ups from one and from four
// threads at once, by name and by identifier, all going through its one lock.

#include "application/translation/dictionnairetraductions.h"

#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>

#include <random>

using namespace zv;

namespace {

QString NomTexte(int32_t AIndice) {
    return QStringLiteral("Unite%1_RS_Texte%2").arg(AIndice % 97).arg(AIndice);
}

// A module's "CHAINES" translating every other text, and the map of all of them.
struct TTextes {
    QByteArray Chaines;
    QString Drc;
};

TTextes Textes(int32_t N) {
    TTextes t;
    QString chaines = QStringLiteral("<chaines>\r\n");
    QString defines, table = QStringLiteral("STRINGTABLE\r\nBEGIN\r\n");
    for (int32_t i = 0; i < N; ++i) {
        const QString nom = NomTexte(i);
        if (i % 2 == 0)
            chaines += QStringLiteral("<chaine cle=\"%1\">Testo tradotto numero %2 &#224; &lt;</chaine>\r\n").arg(nom).arg(i);
        defines += QStringLiteral("#define %1 %2\r\n").arg(nom).arg(100000 - N + i, 5, 10, QChar(u'0'));
        table += QStringLiteral("\t%1,\tL\"Texte fran\\x00E7ais num\\x00E9ro %2\\r\\n\"\r\n").arg(nom).arg(i);
    }
    t.Chaines = (chaines + QStringLiteral("</chaines>\r\n")).toUtf8();
    t.Drc = defines + table + QStringLiteral("END\r\n");
    return t;
}

void BM_TraductionConstruireTable(benchmark::State& AEtat) {
    const TTextes textes = Textes(int32_t(AEtat.range(0)));
    for (auto _ : AEtat) {
        TTableTraductions table;
        TDictionnaireTraductions::ChargerChaines(textes.Chaines, table);
        TDictionnaireTraductions::AnalyserDrc(table, textes.Drc, KModuleProgramme);
        benchmark::DoNotOptimize(table.NombreArticles());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}
BENCHMARK(BM_TraductionConstruireTable)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One dictionary per size, made from a map file, shared by the threads of a run.
TDictionnaireTraductions* Dictionnaire(int32_t N) {
    static QTemporaryDir dossier;
    static QHash<int32_t, Ref<TDictionnaireTraductions>> dictionnaires;
    if (!dictionnaires.contains(N)) {
        const QString fichier = dossier.path() + QStringLiteral("/%1.drc").arg(N);
        QFile f(fichier);
        if (!f.open(QIODevice::WriteOnly))
            return nullptr;
        f.write(Textes(N).Drc.toLatin1());
        f.close();
        dictionnaires.insert(N, Creer<TDictionnaireTraductions>(fichier));
    }
    return dictionnaires.value(N).get();
}

struct TPreparation {
    TPreparation() {
        for (int32_t n : {1000, 10000, 100000})
            Dictionnaire(n);
    }
};

void BM_TraductionParIdentifiant(benchmark::State& AEtat) {
    static TPreparation preparation;
    const int32_t N = int32_t(AEtat.range(0));
    TDictionnaireTraductions* d = Dictionnaire(N);
    std::mt19937 alea(uint32_t(AEtat.thread_index()) + 1);
    std::uniform_int_distribution<int32_t> indice(0, N - 1);
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(d->TraduireRessource(uint32_t(100000 - N + indice(alea)), KModuleProgramme));
    AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_TraductionParIdentifiant)->Arg(1000)->Arg(10000)->Arg(100000)->Threads(1)->Threads(4)->UseRealTime();

void BM_TraductionParNom(benchmark::State& AEtat) {
    static TPreparation preparation;
    const int32_t N = int32_t(AEtat.range(0));
    TDictionnaireTraductions* d = Dictionnaire(N);
    QStringList noms;
    for (int32_t i = 0; i < 4096; ++i)
        noms.append(NomTexte(int32_t(std::mt19937(uint32_t(i + AEtat.thread_index() * 4096))() % uint32_t(N))));
    size_t i = 0;
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(d->Traduire(noms[qsizetype(i++ & 4095)]));
    AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_TraductionParNom)->Arg(1000)->Arg(10000)->Arg(100000)->Threads(1)->Threads(4)->UseRealTime();

} // namespace
