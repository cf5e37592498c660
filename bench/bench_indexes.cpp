// Record tables with four sorted indexes against one std::map per index doing the same work, at
// several sizes: records of a name and four integers, unique indexes on Code and on the name
// (locale collation), non-unique ones on Groupe and on (Valeur, !Groupe).
//
// The operations of one size run in order on one table (and one set of maps): insert all, look-ups,
// walks, ranks, change every key, a transaction of n/10 mixed changes and its cancellation, delete
// one by one; then a bulk load into an empty table. Each runs once (Iterations(1)); a filter that
// skips a step makes the next one build what it needs, untimed.
//
// Sizes: ZV_BENCH_TAILLES="10000,100000" (default 10000,100000,1000000), or a filter on the size
// in the names (--benchmark_filter=/100000/).
//
// Memory per record: bytes in use in the allocator (glibc mallinfo2: arena in use plus mapped
// blocks) after the insertions minus before, divided by the count; Qt's containers and strings
// allocate through malloc, so everything is counted.

#include "foundation/types/comparateurs.h"
#include "records/indexes/indexcomparaison.h"
#include "records/tables/customxi.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace zv;

namespace bench_indexes {

struct TArticleIdx {
    QString Nom;
    int32_t Code = 0;
    int32_t Groupe = 0;
    int32_t Valeur = 0;
    uint32_t Lien = 0;
};
ZV_ARTICLE(TArticleIdx, ZV_CHAMP(Nom), ZV_CHAMP(Code), ZV_CHAMP(Groupe), ZV_CHAMP(Valeur), ZV_CHAMP(Lien))

int64_t OctetsAlloues() {
    const struct mallinfo2 infos = mallinfo2();
    return int64_t(infos.uordblks + infos.hblkhd);
}

std::vector<int32_t> Permutation(int32_t ANombre, int32_t ADebut, uint32_t AGraine) {
    std::vector<int32_t> v(static_cast<size_t>(ANombre));
    std::iota(v.begin(), v.end(), ADebut);
    std::shuffle(v.begin(), v.end(), std::mt19937(AGraine));
    return v;
}

// Names that the collation has to read past an accented word to tell apart.
QString Nom(int32_t AValeur) {
    static const char16_t* const mots[] = {u"Éloïse", u"eloise", u"Élodie", u"Bérénice", u"bernard", u"Cécile",
                                           u"cecile", u"Gaëlle", u"Hélène", u"helene", u"Jérôme", u"Loïc",
                                           u"Noël", u"noel", u"Zoé", u"zoe"};
    return QString::fromUtf16(mots[AValeur % 16]) + QStringLiteral(" %1").arg(AValeur, 7, 10, QLatin1Char('0'));
}

// The keys of one size: codes and names of the records as first inserted (record number i + 1
// gets index i) and as changed; groups of about 100 records.
struct TCles {
    int32_t N;
    std::vector<TArticleIdx> Initiaux;
    std::vector<TArticleIdx> Changes;
    std::vector<int32_t> OrdreLecture;     // record indexes in random order
    std::vector<int32_t> OrdreSuppression; // record numbers in random order

    explicit TCles(int32_t AN) : N(AN) {
        const int32_t groupes = std::max(1, AN / 100);
        std::mt19937 alea(7);
        const std::vector<int32_t> codes = Permutation(AN, 0, 1);
        const std::vector<int32_t> noms = Permutation(AN, 0, 2);
        const std::vector<int32_t> codes2 = Permutation(AN, AN, 3);
        const std::vector<int32_t> noms2 = Permutation(AN, AN, 4);
        for (int32_t i = 0; i < AN; ++i) {
            Initiaux.push_back({Nom(noms[size_t(i)]), codes[size_t(i)], int32_t(alea() % uint32_t(groupes)),
                                int32_t(alea() % 5000), 0});
            Changes.push_back({Nom(noms2[size_t(i)]), codes2[size_t(i)], int32_t(alea() % uint32_t(groupes)),
                               int32_t(alea() % 5000), 0});
        }
        OrdreLecture = Permutation(AN, 0, 5);
        OrdreSuppression = Permutation(AN, 1, 6);
    }

    // A record the transaction creates: keys above every other.
    TArticleIdx Nouveau(int32_t AI) const {
        return {Nom(3 * N + AI), 3 * N + AI, AI % std::max(1, N / 100), AI % 5000, 0};
    }
};

// The transaction's changes: 40% modifications, 30% creations, 30% deletions, interleaved; the
// modified and deleted records are distinct.
struct TChangement {
    enum TGenre { gModification, gCreation, gSuppression } Genre;
    uint32_t Numero; // modification, deletion
    int32_t I;       // the new record (creation) or the new keys (modification)
};

std::vector<TChangement> ChangementsTransaction(int32_t AN) {
    const int32_t total = std::max(10, AN / 10);
    const std::vector<int32_t> numeros = Permutation(AN, 1, 8);
    std::vector<TChangement> changements;
    size_t prochain = 0;
    for (int32_t i = 0; i < total; ++i) {
        switch (i % 10) {
        case 0: case 3: case 6: case 8:
            changements.push_back({TChangement::gModification, uint32_t(numeros[prochain++]), i});
            break;
        case 1: case 4: case 9:
            changements.push_back({TChangement::gCreation, 0, i});
            break;
        default:
            changements.push_back({TChangement::gSuppression, uint32_t(numeros[prochain++]), i});
            break;
        }
    }
    return changements;
}

// Keys changed by the transaction: a modification takes the record's changed name and code
// moved above the others, so they clash with nothing.
TArticleIdx Modification(const TCles& ACles, const TChangement& AChangement) {
    TArticleIdx a = ACles.Changes[size_t(AChangement.I)];
    a.Code += 4 * ACles.N;
    a.Nom += QStringLiteral(" t");
    return a;
}

// Today's record table.

class TXiIndexes : public TCustomXiDe<TArticleIdx> {
public:
    TXiIndexes() {
        FCode = CreerIndexParChamps(this, true, {QStringLiteral("Code")});
        FNom = CreerIndexParChamps(this, true, {QStringLiteral("Nom")});
        FGroupe = CreerIndexParChamps(this, false, {QStringLiteral("Groupe")});
        FValeur = CreerIndexParChamps(this, false, {QStringLiteral("Valeur"), QStringLiteral("!Groupe")});
    }
    // Reads the non-unique indexes, so that a step ends with every index ready to read.
    void Lire() {
        benchmark::DoNotOptimize(FGroupe->NbArticles());
        benchmark::DoNotOptimize(FValeur->NbArticles());
    }
    TIndexComparaison_* FCode;
    TIndexComparaison_* FNom;
    TIndexComparaison_* FGroupe;
    TIndexComparaison_* FValeur;
};

// Changes refused since the last step ended: none are expected, the keys never clash.
int64_t NombreRefus = 0;

void Compter(bool AFait) {
    if (!AFait)
        ++NombreRefus;
}

// Filling an empty table, as loading a base does: one batch, each index sorted once.
void Charger(TXiIndexes& AXi, const std::vector<TArticleIdx>& AArticles) {
    QList<const void*> donnees;
    donnees.reserve(qsizetype(AArticles.size()));
    for (const TArticleIdx& a : AArticles)
        donnees.append(&a);
    TCardinalDynArray numeros;
    static_cast<TCustomXi&>(AXi).AjouterListe(donnees, numeros);
    for (uint32_t n : numeros)
        Compter(n != 0);
    AXi.Lire();
}

// The baseline: records in a vector by number, free numbers in a set, one std::map per index
// ordered as the index is (key, then number for the non-unique ones), names by the same collation.

struct TMoinsTexte {
    bool operator()(const QString& A, const QString& B) const { return TBaseComparer::ComparerTexte(&A, &B) < 0; }
};

class TBaseMaps {
public:
    struct TAnnulation {
        TChangement::TGenre Genre;
        uint32_t Numero;
        TArticleIdx Ancien;
    };

    int32_t NbArticles() const { return FNombre; }
    const TArticleIdx* Donnees(uint32_t ANumero) const {
        return ANumero - 1u < FExiste.size() && FExiste[ANumero - 1u] ? &FArticles[ANumero - 1u] : nullptr;
    }

    uint32_t Ajouter(const TArticleIdx& A) {
        if (FCode.count(A.Code) || FNom.count(A.Nom))
            return 0;
        uint32_t numero;
        if (!FLibres.empty()) {
            numero = *FLibres.begin();
            FLibres.erase(FLibres.begin());
        } else {
            numero = uint32_t(FArticles.size()) + 1;
            FArticles.emplace_back();
            FExiste.push_back(false);
        }
        FArticles[numero - 1] = A;
        FExiste[numero - 1] = true;
        Indexer(numero, A);
        ++FNombre;
        if (FEnTransaction)
            FJournal.push_back({TChangement::gCreation, numero, {}});
        return numero;
    }

    bool Modifier(uint32_t ANumero, const TArticleIdx& A) {
        TArticleIdx& ancien = FArticles[ANumero - 1];
        const auto code = FCode.find(A.Code);
        const auto nom = FNom.find(A.Nom);
        if ((code != FCode.end() && code->second != ANumero) || (nom != FNom.end() && nom->second != ANumero))
            return false;
        if (FEnTransaction)
            FJournal.push_back({TChangement::gModification, ANumero, ancien});
        Desindexer(ANumero, ancien);
        ancien = A;
        Indexer(ANumero, A);
        return true;
    }

    bool Supprimer(uint32_t ANumero) {
        if (!Donnees(ANumero))
            return false;
        TArticleIdx& ancien = FArticles[ANumero - 1];
        Desindexer(ANumero, ancien);
        if (FEnTransaction)
            FJournal.push_back({TChangement::gSuppression, ANumero, std::move(ancien)});
        ancien = {};
        FExiste[ANumero - 1] = false;
        FLibres.insert(ANumero);
        --FNombre;
        return true;
    }

    void DebuterTransaction() {
        FEnTransaction = true;
        FJournal.clear();
    }

    // Undoes the journal from its end.
    void AnnulerTransaction() {
        FEnTransaction = false;
        for (auto it = FJournal.rbegin(); it != FJournal.rend(); ++it) {
            TArticleIdx& article = FArticles[it->Numero - 1];
            switch (it->Genre) {
            case TChangement::gCreation:
                Desindexer(it->Numero, article);
                article = {};
                FExiste[it->Numero - 1] = false;
                FLibres.insert(it->Numero);
                --FNombre;
                break;
            case TChangement::gModification:
                Desindexer(it->Numero, article);
                article = std::move(it->Ancien);
                Indexer(it->Numero, article);
                break;
            case TChangement::gSuppression:
                FLibres.erase(it->Numero);
                article = std::move(it->Ancien);
                FExiste[it->Numero - 1] = true;
                Indexer(it->Numero, article);
                ++FNombre;
                break;
            }
        }
        FJournal.clear();
    }

    // Builds each map from its sorted entries (an empty set of maps).
    void Charger(const std::vector<TArticleIdx>& AArticles) {
        FArticles = AArticles;
        FExiste.assign(AArticles.size(), true);
        FNombre = int32_t(AArticles.size());
        std::vector<std::pair<int32_t, uint32_t>> codes;
        std::vector<std::pair<QString, uint32_t>> noms;
        std::vector<std::pair<int32_t, uint32_t>> groupes;
        std::vector<std::tuple<int32_t, int32_t, uint32_t>> valeurs;
        for (uint32_t i = 0; i < uint32_t(AArticles.size()); ++i) {
            const TArticleIdx& a = AArticles[i];
            codes.emplace_back(a.Code, i + 1);
            noms.emplace_back(a.Nom, i + 1);
            groupes.emplace_back(a.Groupe, i + 1);
            valeurs.emplace_back(a.Valeur, -a.Groupe, i + 1);
        }
        std::sort(codes.begin(), codes.end());
        std::sort(noms.begin(), noms.end(),
                  [](const auto& A, const auto& B) { return TMoinsTexte()(A.first, B.first); });
        std::sort(groupes.begin(), groupes.end());
        std::sort(valeurs.begin(), valeurs.end());
        FCode = std::map<int32_t, uint32_t>(codes.begin(), codes.end());
        FNom = std::map<QString, uint32_t, TMoinsTexte>(noms.begin(), noms.end());
        FGroupe = std::set<std::pair<int32_t, uint32_t>>(groupes.begin(), groupes.end());
        FValeur = std::set<std::tuple<int32_t, int32_t, uint32_t>>(valeurs.begin(), valeurs.end());
    }

    std::map<int32_t, uint32_t> FCode;
    std::map<QString, uint32_t, TMoinsTexte> FNom;
    std::set<std::pair<int32_t, uint32_t>> FGroupe;
    std::set<std::tuple<int32_t, int32_t, uint32_t>> FValeur; // Valeur, then Groupe descending

private:
    void Indexer(uint32_t ANumero, const TArticleIdx& A) {
        FCode.emplace(A.Code, ANumero);
        FNom.emplace(A.Nom, ANumero);
        FGroupe.emplace(A.Groupe, ANumero);
        FValeur.emplace(A.Valeur, -A.Groupe, ANumero);
    }
    void Desindexer(uint32_t ANumero, const TArticleIdx& A) {
        FCode.erase(A.Code);
        FNom.erase(A.Nom);
        FGroupe.erase({A.Groupe, ANumero});
        FValeur.erase({A.Valeur, -A.Groupe, ANumero});
    }

    std::vector<TArticleIdx> FArticles;
    std::vector<bool> FExiste;
    std::set<uint32_t> FLibres;
    int32_t FNombre = 0;
    bool FEnTransaction = false;
    std::vector<TAnnulation> FJournal;
};

// The state of one size, kept from one step to the next.

enum class TEtape { eVide, eRempli, eChange, eEnTransaction };

struct TScenario {
    explicit TScenario(int32_t AN) : Cles(AN), Transaction(ChangementsTransaction(AN)) {}

    TCles Cles;
    std::vector<TChangement> Transaction;
    std::unique_ptr<TXiIndexes> Xi;
    std::unique_ptr<TBaseMaps> Maps;
    TEtape EtapeXi = TEtape::eVide;
    TEtape EtapeMaps = TEtape::eVide;
};

std::map<int32_t, std::unique_ptr<TScenario>>& Scenarios() {
    static std::map<int32_t, std::unique_ptr<TScenario>> scenarios;
    return scenarios;
}

TScenario& ScenarioDe(int32_t AN) {
    std::unique_ptr<TScenario>& s = Scenarios()[AN];
    if (!s) {
        // One size at a time in memory.
        Scenarios().clear();
        Scenarios()[AN] = std::make_unique<TScenario>(AN);
        return *Scenarios()[AN];
    }
    return *s;
}

void InsererTout(TXiIndexes& AXi, const TCles& ACles) {
    for (const TArticleIdx& a : ACles.Initiaux)
        Compter(AXi.Ajouter(a) != 0);
    AXi.Lire();
}

void InsererTout(TBaseMaps& AMaps, const TCles& ACles) {
    for (const TArticleIdx& a : ACles.Initiaux)
        Compter(AMaps.Ajouter(a) != 0);
}

void ChangerTout(TXiIndexes& AXi, const TCles& ACles) {
    for (const int32_t i : ACles.OrdreLecture)
        Compter(AXi.Modifier(uint32_t(i) + 1, ACles.Changes[size_t(i)]));
    AXi.Lire();
}

void ChangerTout(TBaseMaps& AMaps, const TCles& ACles) {
    for (const int32_t i : ACles.OrdreLecture)
        Compter(AMaps.Modifier(uint32_t(i) + 1, ACles.Changes[size_t(i)]));
}

template <class TTable>
void Transaction(TTable& ATable, const TScenario& AScenario) {
    ATable.DebuterTransaction();
    for (const TChangement& c : AScenario.Transaction) {
        switch (c.Genre) {
        case TChangement::gModification:
            Compter(ATable.Modifier(c.Numero, Modification(AScenario.Cles, c)));
            break;
        case TChangement::gCreation:
            Compter(ATable.Ajouter(AScenario.Cles.Nouveau(c.I)) != 0);
            break;
        case TChangement::gSuppression:
            Compter(ATable.Supprimer(c.Numero));
            break;
        }
    }
}

// Brings the table (or maps) of a scenario to a step, untimed by the caller.
void AmenerXi(TScenario& AS, TEtape AEtape) {
    if (AS.EtapeXi == AEtape)
        return;
    if (AS.EtapeXi == TEtape::eEnTransaction) {
        AS.Xi->AnnulerTransaction();
        AS.EtapeXi = TEtape::eChange;
    }
    if (AEtape == TEtape::eVide) {
        AS.Xi.reset();
        AS.EtapeXi = TEtape::eVide;
        return;
    }
    if (AS.EtapeXi == TEtape::eVide || (AS.EtapeXi == TEtape::eChange && AEtape == TEtape::eRempli)) {
        AS.Xi = std::make_unique<TXiIndexes>();
        InsererTout(*AS.Xi, AS.Cles);
        AS.EtapeXi = TEtape::eRempli;
    }
    if (AEtape == TEtape::eRempli)
        return;
    if (AS.EtapeXi == TEtape::eRempli) {
        ChangerTout(*AS.Xi, AS.Cles);
        AS.EtapeXi = TEtape::eChange;
    }
    if (AEtape == TEtape::eEnTransaction) {
        Transaction(*AS.Xi, AS);
        AS.Xi->Lire();
        AS.EtapeXi = TEtape::eEnTransaction;
    }
}

void AmenerMaps(TScenario& AS, TEtape AEtape) {
    if (AS.EtapeMaps == AEtape)
        return;
    if (AS.EtapeMaps == TEtape::eEnTransaction) {
        AS.Maps->AnnulerTransaction();
        AS.EtapeMaps = TEtape::eChange;
    }
    if (AEtape == TEtape::eVide) {
        AS.Maps.reset();
        AS.EtapeMaps = TEtape::eVide;
        return;
    }
    if (AS.EtapeMaps == TEtape::eVide || (AS.EtapeMaps == TEtape::eChange && AEtape == TEtape::eRempli)) {
        AS.Maps = std::make_unique<TBaseMaps>();
        InsererTout(*AS.Maps, AS.Cles);
        AS.EtapeMaps = TEtape::eRempli;
    }
    if (AEtape == TEtape::eRempli)
        return;
    if (AS.EtapeMaps == TEtape::eRempli) {
        ChangerTout(*AS.Maps, AS.Cles);
        AS.EtapeMaps = TEtape::eChange;
    }
    if (AEtape == TEtape::eEnTransaction) {
        Transaction(*AS.Maps, AS);
        AS.EtapeMaps = TEtape::eEnTransaction;
    }
}

// Time per operation, beside the total; a step in which a change was refused is reported as an
// error.
void ParOperation(benchmark::State& AEtat, int64_t ANombre) {
    if (NombreRefus > 0)
        AEtat.SkipWithError("changes refused");
    NombreRefus = 0;
    AEtat.counters["par_op"] = benchmark::Counter(double(ANombre), benchmark::Counter::kIsIterationInvariantRate |
                                                                       benchmark::Counter::kInvert);
}

int32_t Taille(const benchmark::State& AEtat) {
    return int32_t(AEtat.range(0));
}

// The steps, table then maps.

void BM_InsererTout_Table(benchmark::State& AEtat) {
    TScenario& s = ScenarioDe(Taille(AEtat));
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        AmenerXi(s, TEtape::eVide);
        s.Xi = std::make_unique<TXiIndexes>();
        const int64_t avant = OctetsAlloues();
        AEtat.ResumeTiming();
        InsererTout(*s.Xi, s.Cles);
        AEtat.PauseTiming();
        AEtat.counters["octets_par_article"] = double(OctetsAlloues() - avant) / s.Cles.N;
        s.EtapeXi = TEtape::eRempli;
        AEtat.ResumeTiming();
    }
    ParOperation(AEtat, s.Cles.N);
}

void BM_InsererTout_Maps(benchmark::State& AEtat) {
    TScenario& s = ScenarioDe(Taille(AEtat));
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        AmenerMaps(s, TEtape::eVide);
        s.Maps = std::make_unique<TBaseMaps>();
        const int64_t avant = OctetsAlloues();
        AEtat.ResumeTiming();
        InsererTout(*s.Maps, s.Cles);
        AEtat.PauseTiming();
        AEtat.counters["octets_par_article"] = double(OctetsAlloues() - avant) / s.Cles.N;
        s.EtapeMaps = TEtape::eRempli;
        AEtat.ResumeTiming();
    }
    ParOperation(AEtat, s.Cles.N);
}

// Every record by its code, then by its name, in random order.
void BM_ChercherCode_Table(benchmark::State& AEtat) {
    TScenario& s = ScenarioDe(Taille(AEtat));
    AmenerXi(s, TEtape::eRempli);
    TArticleIdx cle;
    for (auto _ : AEtat)
        for (const int32_t i : s.Cles.OrdreLecture) {
            cle.Code = s.Cles.Initiaux[size_t(i)].Code;
            Compter(s.Xi->FCode->ChercherNumero(&cle, 0) != 0);
        }
    ParOperation(AEtat, s.Cles.N);
}

void BM_ChercherCode_Maps(benchmark::State& AEtat) {
    TScenario& s = ScenarioDe(Taille(AEtat));
    AmenerMaps(s, TEtape::eRempli);
    for (auto _ : AEtat)
        for (const int32_t i : s.Cles.OrdreLecture)
            benchmark::DoNotOptimize(s.Maps->FCode.find(s.Cles.Initiaux[size_t(i)].Code)->second);
    ParOperation(AEtat, s.Cles.N);
}

// The same look-ups in a sorted array of (code, number).
void BM_ChercherCode_TableauTrie(benchmark::State& AEtat) {
    TScenario& s = ScenarioDe(Taille(AEtat));
    std::vector<std::pair<int32_t, uint32_t>> tableau;
    for (uint32_t i = 0; i < uint32_t(s.Cles.N); ++i)
        tableau.emplace_back(s.Cles.Initiaux[i].Code, i + 1);
    std::sort(tableau.begin(), tableau.end());
    for (auto _ : AEtat)
        for (const int32_t i : s.Cles.OrdreLecture) {
            const auto it = std::lower_bound(tableau.begin(), tableau.end(),
                                             std::pair<int32_t, uint32_t>(s.Cles.Initiaux[size_t(i)].Code, 0));
            benchmark::DoNotOptimize(it->second);
        }
    ParOperation(AEtat, s.Cles.N);
}

void BM_ChercherNom_Table(benchmark::State& AEtat) {
    TScenario& s = ScenarioDe(Taille(AEtat));
    AmenerXi(s, TEtape::eRempli);
    TArticleIdx cle;
    for (auto _ : AEtat)
        for (const int32_t i : s.Cles.OrdreLecture) {
            cle.Nom = s.Cles.Initiaux[size_t(i)].Nom;
            Compter(s.Xi->FNom->ChercherNumero(&cle, 0) != 0);
        }
    ParOperation(AEtat, s.Cles.N);
}

void BM_ChercherNom_Maps(benchmark::State& AEtat) {
    TScenario& s = ScenarioDe(Taille(AEtat));
    AmenerMaps(s, TEtape::eRempli);
    for (auto _ : AEtat)
        for (const int32_t i : s.Cles.OrdreLecture)
            benchmark::DoNotOptimize(s.Maps->FNom.find(s.Cles.Initiaux[size_t(i)].Nom)->second);
    ParOperation(AEtat, s.Cles.N);
}

// The first record of the group of each record, in random order (n look-ups).
void BM_PremierDuGroupe_Table(benchmark::State& AEtat) {
    TScenario& s = ScenarioDe(Taille(AEtat));
    AmenerXi(s, TEtape::eRempli);
    TArticleIdx cle;
    for (auto _ : AEtat)
        for (const int32_t i : s.Cles.OrdreLecture) {
            cle.Groupe = s.Cles.Initiaux[size_t(i)].Groupe;
            Compter(s.Xi->FGroupe->ChercherNumero(&cle, 0) != 0);
        }
    ParOperation(AEtat, s.Cles.N);
}

void BM_PremierDuGroupe_Maps(benchmark::State& AEtat) {
    TScenario& s = ScenarioDe(Taille(AEtat));
    AmenerMaps(s, TEtape::eRempli);
    for (auto _ : AEtat)
        for (const int32_t i : s.Cles.OrdreLecture)
            benchmark::DoNotOptimize(
                s.Maps->FGroupe.lower_bound({s.Cles.Initiaux[size_t(i)].Groupe, 0u})->second);
    ParOperation(AEtat, s.Cles.N);
}

// The name index, then the (Valeur, !Groupe) index, reading each record on the way.
void BM_Parcourir2_Table(benchmark::State& AEtat) {
    TScenario& s = ScenarioDe(Taille(AEtat));
    AmenerXi(s, TEtape::eRempli);
    for (auto _ : AEtat) {
        int64_t somme = 0;
        for (TIndexComparaison_* index : {s.Xi->FNom, s.Xi->FValeur}) {
            TypeParcoursIndexXi parcours;
            parcours.InitDebut(index);
            while (parcours.MoveNext())
                somme += s.Xi->Donnees(parcours.FNumero)->Lien + uint32_t(s.Xi->Donnees(parcours.FNumero)->Code);
        }
        benchmark::DoNotOptimize(somme);
    }
    ParOperation(AEtat, 2 * int64_t(s.Cles.N));
}

void BM_Parcourir2_Maps(benchmark::State& AEtat) {
    TScenario& s = ScenarioDe(Taille(AEtat));
    AmenerMaps(s, TEtape::eRempli);
    for (auto _ : AEtat) {
        int64_t somme = 0;
        for (const auto& [nom, numero] : s.Maps->FNom)
            somme += s.Maps->Donnees(numero)->Lien + uint32_t(s.Maps->Donnees(numero)->Code);
        for (const auto& entree : s.Maps->FValeur)
            somme += s.Maps->Donnees(std::get<2>(entree))->Lien + uint32_t(s.Maps->Donnees(std::get<2>(entree))->Code);
        benchmark::DoNotOptimize(somme);
    }
    ParOperation(AEtat, 2 * int64_t(s.Cles.N));
}

// The record at a random rank of the name index (n ranks); a std::map has no ranks.
void BM_NumeroDeRang_Table(benchmark::State& AEtat) {
    TScenario& s = ScenarioDe(Taille(AEtat));
    AmenerXi(s, TEtape::eRempli);
    for (auto _ : AEtat)
        for (const int32_t i : s.Cles.OrdreLecture)
            benchmark::DoNotOptimize(s.Xi->FNom->NumeroDeRang(i + 1));
    ParOperation(AEtat, s.Cles.N);
}

// Every record gets new keys in all four indexes, in random order.
void BM_ChangerTout_Table(benchmark::State& AEtat) {
    TScenario& s = ScenarioDe(Taille(AEtat));
    AmenerXi(s, TEtape::eRempli);
    for (auto _ : AEtat)
        ChangerTout(*s.Xi, s.Cles);
    s.EtapeXi = TEtape::eChange;
    ParOperation(AEtat, s.Cles.N);
}

void BM_ChangerTout_Maps(benchmark::State& AEtat) {
    TScenario& s = ScenarioDe(Taille(AEtat));
    AmenerMaps(s, TEtape::eRempli);
    for (auto _ : AEtat)
        ChangerTout(*s.Maps, s.Cles);
    s.EtapeMaps = TEtape::eChange;
    ParOperation(AEtat, s.Cles.N);
}

// n/10 changes in a transaction (4 in 10 modifications, 3 creations, 3 deletions), left open.
void BM_Transaction_Table(benchmark::State& AEtat) {
    TScenario& s = ScenarioDe(Taille(AEtat));
    AmenerXi(s, TEtape::eChange);
    for (auto _ : AEtat) {
        Transaction(*s.Xi, s);
        s.Xi->Lire();
    }
    s.EtapeXi = TEtape::eEnTransaction;
    ParOperation(AEtat, int64_t(s.Transaction.size()));
}

void BM_Transaction_Maps(benchmark::State& AEtat) {
    TScenario& s = ScenarioDe(Taille(AEtat));
    AmenerMaps(s, TEtape::eChange);
    for (auto _ : AEtat)
        Transaction(*s.Maps, s);
    s.EtapeMaps = TEtape::eEnTransaction;
    ParOperation(AEtat, int64_t(s.Transaction.size()));
}

// The cancellation of that transaction.
void BM_Annulation_Table(benchmark::State& AEtat) {
    TScenario& s = ScenarioDe(Taille(AEtat));
    AmenerXi(s, TEtape::eEnTransaction);
    for (auto _ : AEtat) {
        s.Xi->AnnulerTransaction();
        s.Xi->Lire();
    }
    s.EtapeXi = TEtape::eChange;
    ParOperation(AEtat, int64_t(s.Transaction.size()));
}

void BM_Annulation_Maps(benchmark::State& AEtat) {
    TScenario& s = ScenarioDe(Taille(AEtat));
    AmenerMaps(s, TEtape::eEnTransaction);
    for (auto _ : AEtat)
        s.Maps->AnnulerTransaction();
    s.EtapeMaps = TEtape::eChange;
    ParOperation(AEtat, int64_t(s.Transaction.size()));
}

// Every record, one by one in random order.
void BM_Supprimer_Table(benchmark::State& AEtat) {
    TScenario& s = ScenarioDe(Taille(AEtat));
    AmenerXi(s, TEtape::eChange);
    for (auto _ : AEtat)
        for (const int32_t numero : s.Cles.OrdreSuppression)
            Compter(s.Xi->Supprimer(uint32_t(numero)));
    AmenerXi(s, TEtape::eVide);
    ParOperation(AEtat, s.Cles.N);
}

void BM_Supprimer_Maps(benchmark::State& AEtat) {
    TScenario& s = ScenarioDe(Taille(AEtat));
    AmenerMaps(s, TEtape::eChange);
    for (auto _ : AEtat)
        for (const int32_t numero : s.Cles.OrdreSuppression)
            Compter(s.Maps->Supprimer(uint32_t(numero)));
    AmenerMaps(s, TEtape::eVide);
    ParOperation(AEtat, s.Cles.N);
}

// Every record into an empty table, in number order, as a base file gives them.
void BM_Charger_Table(benchmark::State& AEtat) {
    TScenario& s = ScenarioDe(Taille(AEtat));
    AmenerXi(s, TEtape::eVide);
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        s.Xi = std::make_unique<TXiIndexes>();
        AEtat.ResumeTiming();
        Charger(*s.Xi, s.Cles.Initiaux);
    }
    s.EtapeXi = TEtape::eRempli;
    AmenerXi(s, TEtape::eVide);
    ParOperation(AEtat, s.Cles.N);
}

void BM_Charger_Maps(benchmark::State& AEtat) {
    TScenario& s = ScenarioDe(Taille(AEtat));
    AmenerMaps(s, TEtape::eVide);
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        s.Maps = std::make_unique<TBaseMaps>();
        AEtat.ResumeTiming();
        s.Maps->Charger(s.Cles.Initiaux);
    }
    s.EtapeMaps = TEtape::eRempli;
    AmenerMaps(s, TEtape::eVide);
    ParOperation(AEtat, s.Cles.N);
}

std::vector<int64_t> Tailles() {
    std::vector<int64_t> tailles;
    const char* texte = std::getenv("ZV_BENCH_TAILLES");
    const std::string liste = texte && *texte ? texte : "10000,100000,1000000";
    size_t debut = 0;
    while (debut < liste.size()) {
        const size_t fin = std::min(liste.find(',', debut), liste.size());
        if (const long long n = std::atoll(liste.substr(debut, fin - debut).c_str()); n > 0)
            tailles.push_back(n);
        debut = fin + 1;
    }
    return tailles;
}

// Registered size by size, the steps of one size in order.
[[maybe_unused]] const bool enregistres = [] {
    using TFonction = void (*)(benchmark::State&);
    const std::pair<const char*, TFonction> etapes[] = {
        {"InsererTout/Table", BM_InsererTout_Table},
        {"InsererTout/Maps", BM_InsererTout_Maps},
        {"ChercherCode/Table", BM_ChercherCode_Table},
        {"ChercherCode/Maps", BM_ChercherCode_Maps},
        {"ChercherCode/TableauTrie", BM_ChercherCode_TableauTrie},
        {"ChercherNom/Table", BM_ChercherNom_Table},
        {"ChercherNom/Maps", BM_ChercherNom_Maps},
        {"PremierDuGroupe/Table", BM_PremierDuGroupe_Table},
        {"PremierDuGroupe/Maps", BM_PremierDuGroupe_Maps},
        {"Parcourir2/Table", BM_Parcourir2_Table},
        {"Parcourir2/Maps", BM_Parcourir2_Maps},
        {"NumeroDeRang/Table", BM_NumeroDeRang_Table},
        {"ChangerTout/Table", BM_ChangerTout_Table},
        {"ChangerTout/Maps", BM_ChangerTout_Maps},
        {"Transaction/Table", BM_Transaction_Table},
        {"Transaction/Maps", BM_Transaction_Maps},
        {"Annulation/Table", BM_Annulation_Table},
        {"Annulation/Maps", BM_Annulation_Maps},
        {"Supprimer/Table", BM_Supprimer_Table},
        {"Supprimer/Maps", BM_Supprimer_Maps},
        {"Charger/Table", BM_Charger_Table},
        {"Charger/Maps", BM_Charger_Maps},
    };
    for (const int64_t n : Tailles())
        for (const auto& [nom, fonction] : etapes)
            benchmark::RegisterBenchmark(nom, fonction)->Arg(n)->Iterations(1)->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace bench_indexes
