// Courses in the inner loops and at opening.
// - 10^7 reads of a course's state and parenthood (EstPlace and EstCoursPere, in place) on tables
//   of 10 000 and 100 000 courses, beside the floor of the same two fields read from a plain
//   vector of records in the same order.
// - The bulk add of 10 000 and 100 000 course-resource relations with their two indexes and their
//   two references checked: one by one through the checked add, and as one load into the empty
//   table (what reading a base does), beside the floor of the same load into a table of the same
//   record without index or reference.

#include "model/courses/relationscours.h"
#include "model/initialisation.h"
#include "records/database/basexi.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

using namespace zv;

namespace {

constexpr int64_t cLectures = 10000000;

class TBaseCoursBench : public TBaseXi {
    ZV_CLASSE(TBaseCoursBench, TBaseXi)
public:
    using TBaseXi::TBaseXi;
    TXiRessource* XiRessource = nullptr;
    TXiCours* XiCours = nullptr;
    TXiRelationCours* XiRelationCours = nullptr;

protected:
    void DeclarerTables() override {
        XiRessource = AjouterTable(CreerObjet<TXiRessource>(TTablesRessource{}));
        XiCours = AjouterTable(CreerObjet<TXiCours>(TTablesCours{}));
        XiRelationCours = AjouterTable(CreerObjet<TXiRelationCours>(XiCours, XiRessource));
    }
};

// The same record, no index but the identifiers', no reference.
class TXiRelationsNues : public TXiClientServeur<TypeRelationCours> {
    ZV_CLASSE(TXiRelationsNues, TXiClientServeur<TypeRelationCours>)
};

class TBaseRelationsNues : public TBaseXi {
    ZV_CLASSE(TBaseRelationsNues, TBaseXi)
public:
    using TBaseXi::TBaseXi;
    TXiRelationsNues* XiRelationCours = nullptr;

protected:
    void DeclarerTables() override { XiRelationCours = AjouterTable(CreerObjet<TXiRelationsNues>()); }
};

constexpr TypeEtatCours cEtats[] = {TypeEtatCours::EnEchec, TypeEtatCours::Impose, TypeEtatCours::TjsPose,
                                    TypeEtatCours::Pose, TypeEtatCours::APoser, TypeEtatCours::NonPlacable};

// ANombre courses of every state and parenthood; the numbers in a random order.
std::vector<uint32_t> RemplirCours(TXiCours& AXi, int64_t ANombre, std::vector<TypeCours>* ACopie = nullptr) {
    std::mt19937 alea(23);
    std::vector<uint32_t> numeros;
    for (int64_t i = 0; i < ANombre; ++i) {
        TypeCours c;
        AXi.InitialiserArticle(c);
        c.Etat = cEtats[alea() % 6];
        c.ParenteCours = TypeParenteCours(alea() % 3);
        c.Ident = uint32_t(i + 1);
        const uint32_t numero = AXi.AjouterArticleLocal(c);
        if (numero == 0)
            std::abort();
        numeros.push_back(numero);
        if (ACopie)
            ACopie->push_back(c);
    }
    std::shuffle(numeros.begin(), numeros.end(), alea);
    return numeros;
}

void BM_EtatEtParenteEnPlace(benchmark::State& AEtat) {
    InitialiserModele();
    auto base = CreerBaseXi<TBaseCoursBench>(0);
    const std::vector<uint32_t> numeros = RemplirCours(*base->XiCours, AEtat.range(0));
    const TXiCours& xi = *base->XiCours;
    for (auto _ : AEtat) {
        uint32_t somme = 0;
        size_t i = 0;
        for (int64_t n = 0; n < cLectures; ++n) {
            somme += uint32_t(xi.EstPlace(numeros[i])) + 2 * uint32_t(xi.EstCoursPere(numeros[i]));
            if (++i == numeros.size())
                i = 0;
        }
        benchmark::DoNotOptimize(somme);
    }
}

// The floor: the same fields of records in a plain vector, indexed by number.
void BM_EtatEtParentePlancherVecteur(benchmark::State& AEtat) {
    InitialiserModele();
    auto base = CreerBaseXi<TBaseCoursBench>(0);
    std::vector<TypeCours> copie;
    const std::vector<uint32_t> numeros = RemplirCours(*base->XiCours, AEtat.range(0), &copie);
    for (auto _ : AEtat) {
        uint32_t somme = 0;
        size_t i = 0;
        for (int64_t n = 0; n < cLectures; ++n) {
            const TypeCours& c = copie[numeros[i] - 1];
            somme += uint32_t(EstEtatPlace(c.Etat)) + 2 * uint32_t(c.ParenteCours == TypeParenteCours::CoursPere);
            if (++i == numeros.size())
                i = 0;
        }
        benchmark::DoNotOptimize(somme);
    }
}

// ANombre relations between 1 000 courses and 300 resources, two orders per pair at most, in a
// random order.
struct TJeuRelations {
    explicit TJeuRelations(int64_t ANombre) {
        InitialiserModele();
        Modele = CreerBaseXi<TBaseCoursBench>(0);
        Remplir(*Modele);
        std::mt19937 alea(31);
        for (int64_t i = 0; i < ANombre; ++i) {
            TypeRelationCours r;
            Modele->XiRelationCours->InitialiserArticle(r);
            r.Ident = uint32_t(i + 1);
            r.NumeroCours = 1 + uint32_t(i % 1000);
            r.NumeroRessource = 1 + uint32_t((i / 1000) % 300);
            r.NumeroOrdre = 1 + int32_t(i / 300000);
            r.DomaineRelation = TypeDomaine{1 + int(i % 52)};
            Relations.push_back(r);
        }
        std::shuffle(Relations.begin(), Relations.end(), alea);
        for (const TypeRelationCours& r : Relations)
            Pointeurs.append(&r);
    }
    static void Remplir(TBaseCoursBench& ABase) {
        RemplirCours(*ABase.XiCours, 1000);
        for (int i = 0; i < 300; ++i) {
            TypeRessource r;
            ABase.XiRessource->InitialiserRessourceDeGenre(r, TypeGenreRessource(i % 6));
            r.Ident = uint32_t(i + 1);
            if (ABase.XiRessource->AjouterArticleLocal(r) == 0)
                std::abort();
        }
    }
    std::unique_ptr<TBaseCoursBench> Modele;
    std::vector<TypeRelationCours> Relations;
    QList<const void*> Pointeurs;
};

void BM_RelationsAjoutControle(benchmark::State& AEtat) {
    const TJeuRelations jeu(AEtat.range(0));
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto base = CreerBaseXi<TBaseCoursBench>(0);
        TJeuRelations::Remplir(*base);
        AEtat.ResumeTiming();
        for (const TypeRelationCours& r : jeu.Relations)
            if (base->XiRelationCours->Ajouter(r) == 0)
                std::abort();
        AEtat.PauseTiming();
        base.reset();
        AEtat.ResumeTiming();
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}

void BM_RelationsChargement(benchmark::State& AEtat) {
    const TJeuRelations jeu(AEtat.range(0));
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto base = CreerBaseXi<TBaseCoursBench>(0);
        TJeuRelations::Remplir(*base);
        TCardinalDynArray numeros;
        AEtat.ResumeTiming();
        static_cast<TCustomXi*>(base->XiRelationCours)->AjouterListe(jeu.Pointeurs, numeros);
        base->XiRelationCours->NbArticles();
        AEtat.PauseTiming();
        if (numeros.size() != jeu.Pointeurs.size() || numeros.contains(0))
            std::abort();
        base.reset();
        AEtat.ResumeTiming();
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}

// The floor: the same load into a table without index or reference.
void BM_RelationsPlancherSansIndex(benchmark::State& AEtat) {
    const TJeuRelations jeu(AEtat.range(0));
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto base = CreerBaseXi<TBaseRelationsNues>(0);
        TCardinalDynArray numeros;
        AEtat.ResumeTiming();
        static_cast<TCustomXi*>(base->XiRelationCours)->AjouterListe(jeu.Pointeurs, numeros);
        AEtat.PauseTiming();
        base.reset();
        AEtat.ResumeTiming();
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}

} // namespace

BENCHMARK(BM_EtatEtParenteEnPlace)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EtatEtParentePlancherVecteur)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RelationsAjoutControle)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RelationsChargement)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RelationsPlancherSansIndex)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
