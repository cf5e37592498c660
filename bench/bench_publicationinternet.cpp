// Refreshing the default tree of the web publication settings, as every reading of a base does,
// on a table that already holds the complete tree:
// - the manager's run, one look-up per node through the (parent, name, index) index, beside the
//   same walk finding each node by a scan of the table;
// - the walk alone on tables holding the tree 1, 10 and 100 times (the copies hang under root
//   nodes of other indexes), to see how each way grows with the number of nodes.

#include "model/initialisation.h"
#include "model/publication/netpublication.h"
#include "records/database/basexi.h"
#include "storage/units/netxi.h"

#include <benchmark/benchmark.h>

using namespace zv;

namespace {

class TBasePublicationBench : public TBaseXi {
    ZV_CLASSE(TBasePublicationBench, TBaseXi)
public:
    using TBaseXi::TBaseXi;
    TXiPublicationSurInternet* Xi = nullptr;

protected:
    void DeclarerTables() override {
        Xi = AjouterTable(CreerObjet<TXiPublicationSurInternet>());
        Xi->SetPersistance(Creer<TPersistanceBidonPourIdentsAuto>(Xi).get());
    }
};

std::unique_ptr<TBasePublicationBench> BaseAvecArbre() {
    InitialiserModele();
    auto base = CreerBaseXi<TBasePublicationBench>(0);
    Creer<TGestionnaireArticlesInitiauxPublicationSurInternet>(base->Xi, TypeVersion::Create({13, 0, 0}),
                                                               TSourcesPublication{})
        ->CreerArticlesObligatoires(false);
    return base;
}

// The default tree ACopies times: copy k > 0 under roots whose index is moved by 1000 k.
std::unique_ptr<TBasePublicationBench> BaseAvecCopies(int ACopies) {
    InitialiserModele();
    auto base = CreerBaseXi<TBasePublicationBench>(0);
    for (int k = 0; k < ACopies; ++k) {
        QList<uint32_t> peres;
        for (const TypeNoeudParDefaut& n : ArbrePublicationParDefaut()) {
            TypePublicationSurInternet r;
            r.IdentPere = n.Profondeur == 0 ? 0 : peres.value(n.Profondeur - 1);
            r.Nom = n.Nom;
            r.Indice = n.Indice + (n.Profondeur == 0 ? uint32_t(1000 * k) : 0);
            r.TypeVariable = n.Type;
            r.Valeur = n.Valeur;
            const uint32_t ident = base->Xi->IdentDepuisNumero(base->Xi->Ajouter(r));
            if (n.Type == TypeHttpVariable::TypeHttpCategorie) {
                peres.resize(n.Profondeur + 1);
                peres[n.Profondeur] = ident;
            }
        }
    }
    return base;
}

// The node (parent, name, index) found by reading every record.
uint32_t NoeudParParcours(const TXiPublicationSurInternet& AXi, const TCardinalDynArray& ANumeros, uint32_t APere,
                          const QString& ANom, uint32_t AIndice) {
    for (const uint32_t numero : ANumeros) {
        const TypePublicationSurInternet* n = AXi.Donnees(numero);
        if (n->IdentPere == APere && n->Indice == AIndice && n->Nom.compare(ANom, Qt::CaseInsensitive) == 0)
            return numero;
    }
    return 0;
}

// Walks the tree of every copy, finding each node one way or the other; the number of nodes found.
template <bool AParIndex>
int64_t Parcourir(const TXiPublicationSurInternet& AXi, int ACopies) {
    TCardinalDynArray numeros;
    if constexpr (!AParIndex)
        AXi.ListeNumeros(numeros);
    int64_t trouves = 0;
    for (int k = 0; k < ACopies; ++k) {
        QList<uint32_t> peres;
        for (const TypeNoeudParDefaut& n : ArbrePublicationParDefaut()) {
            const uint32_t pere = n.Profondeur == 0 ? 0 : peres.value(n.Profondeur - 1);
            const uint32_t indice = n.Indice + (n.Profondeur == 0 ? uint32_t(1000 * k) : 0);
            const uint32_t numero = AParIndex ? AXi.NumeroDeNoeud(pere, n.Nom, indice)
                                              : NoeudParParcours(AXi, numeros, pere, n.Nom, indice);
            trouves += numero != 0;
            if (n.Type == TypeHttpVariable::TypeHttpCategorie) {
                peres.resize(n.Profondeur + 1);
                peres[n.Profondeur] = numero ? AXi.Donnees(numero)->Ident : 0;
            }
        }
    }
    return trouves;
}

void BM_RafraichirArbreComplet(benchmark::State& AState) {
    auto base = BaseAvecArbre();
    const Ref<IGestionnaireArticlesInitiaux> gestionnaire =
        Creer<TGestionnaireArticlesInitiauxPublicationSurInternet>(base->Xi, TypeVersion::Create({13, 0, 0}),
                                                                   TSourcesPublication{});
    for (auto _ : AState)
        gestionnaire->CreerArticlesObligatoires(false);
    if (base->Xi->NbArticles() != ArbrePublicationParDefaut().size())
        AState.SkipWithError("the tree changed");
    AState.counters["noeuds"] = double(base->Xi->NbArticles());
}
BENCHMARK(BM_RafraichirArbreComplet)->Unit(benchmark::kMicrosecond);

// The same walk with a scan per node instead of the index (the values left alone).
void BM_RafraichirArbreParParcours(benchmark::State& AState) {
    auto base = BaseAvecArbre();
    int64_t trouves = 0;
    for (auto _ : AState)
        trouves = Parcourir<false>(*base->Xi, 1);
    if (trouves != ArbrePublicationParDefaut().size())
        AState.SkipWithError("nodes missing");
    AState.counters["noeuds"] = double(trouves);
}
BENCHMARK(BM_RafraichirArbreParParcours)->Unit(benchmark::kMicrosecond);

template <bool AParIndex>
void BM_ParcoursArbre(benchmark::State& AState) {
    const int copies = int(AState.range(0));
    auto base = BaseAvecCopies(copies);
    int64_t trouves = 0;
    for (auto _ : AState)
        trouves = Parcourir<AParIndex>(*base->Xi, copies);
    if (trouves != int64_t(base->Xi->NbArticles()))
        AState.SkipWithError("nodes missing");
    AState.counters["noeuds"] = double(trouves);
    AState.counters["par_noeud"] =
        benchmark::Counter(double(trouves), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ParcoursArbre<true>)->Name("BM_ParcoursArbreParIndex")->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParcoursArbre<false>)->Name("BM_ParcoursArbreParParcours")->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

} // namespace
