// Smart search: one keystroke in the search field over 5 000 and 50 000 entries (surnames, first
// names and classes of about 25 characters), the field's whole path (words cut, every entry
// scanned, the drop-down's list replaced and placed, the status line written), beside the floor of
// scanning the same upper-cased texts for the same words with QString::contains in the same run.
// Target: under 16 ms a keystroke at 50 000, within 3 times the floor, at most 12 times per 10
// times the entries.

#include "ui/controls/recherche/smartsearch.h"

#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

using namespace zv;

namespace {

void Application() {
    static int argc = 1;
    static char nom[] = "bench_recherche";
    static char* argv[] = {nom, nullptr};
    static const std::unique_ptr<QApplication> application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QApplication>(argc, argv);
    }();
}

TListeElements Entrees(int ANombre) {
    static const char* const syllabes[] = {"du", "pon", "mar", "tin", "ber", "nard", "le", "roy", "mo", "rel",
                                           "gau", "tier", "fa", "vre", "ro", "bert", "ri", "chard", "ga", "ré"};
    static const char* const prenoms[] = {"Marie", "Jean", "Lucie", "Paul", "Émile", "Chloé", "Louis", "Inès",
                                          "Hugo", "Léa", "Nathan", "Zoé"};
    std::mt19937 alea(42);
    TListeElements e;
    e.reserve(ANombre);
    for (int i = 0; i < ANombre; ++i) {
        QString nom;
        const int n = 2 + int(alea() % 3);
        for (int s = 0; s < n; ++s)
            nom += QString::fromUtf8(syllabes[alea() % std::size(syllabes)]);
        e.append(TStringItem{nom.toUpper() + QLatin1Char(' ') + QString::fromUtf8(prenoms[alea() % std::size(prenoms)]) +
                                 QStringLiteral(" %1e %2").arg(1 + alea() % 6).arg(QChar(u'A' + char16_t(alea() % 8))),
                             nullptr});
    }
    return e;
}

// The texts typed, one keystroke each.
const QString Frappes[] = {QStringLiteral("du"),      QStringLiteral("dup"),      QStringLiteral("dupo"),
                           QStringLiteral("dupon"),   QStringLiteral("dupon "),   QStringLiteral("dupon m"),
                           QStringLiteral("dupon ma"), QStringLiteral("dupon mar")};

void BM_FrappeChampRecherche(benchmark::State& AEtat) {
    Application();
    TMVbsSkinSmartSearch champ;
    champ.resize(300, 20);
    champ.show();
    champ.SetElements(Entrees(int(AEtat.range(0))));
    size_t i = 0;
    int64_t resultats = 0;
    for (auto _ : AEtat) {
        champ.SetTexteSansRecherche(Frappes[i++ % std::size(Frappes)]);
        champ.LancerRecherche();
        resultats += champ.ListeDeroulante()->Modele()->rowCount();
    }
    AEtat.counters["entrees"] = double(AEtat.range(0));
    AEtat.counters["resultats"] = benchmark::Counter(double(resultats), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrappeChampRecherche)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The floor: the upper-cased texts made beforehand, scanned for the same words.
void BM_PlancherParcours(benchmark::State& AEtat) {
    Application();
    const TListeElements e = Entrees(int(AEtat.range(0)));
    QStringList majuscules;
    for (const TStringItem& x : e)
        majuscules << MajusculesAscii(x.FString);
    QList<QStringList> mots;
    for (const QString& f : Frappes)
        mots << MajusculesAscii(f).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    size_t i = 0;
    int64_t resultats = 0;
    for (auto _ : AEtat) {
        const QStringList& m = mots[qsizetype(i++ % std::size(Frappes))];
        int n = 0;
        for (const QString& t : majuscules) {
            bool tous = true;
            for (const QString& w : m)
                if (!t.contains(w)) {
                    tous = false;
                    break;
                }
            n += tous;
        }
        resultats += n;
        benchmark::DoNotOptimize(n);
    }
    AEtat.counters["entrees"] = double(AEtat.range(0));
    AEtat.counters["resultats"] = benchmark::Counter(double(resultats), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlancherParcours)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace
