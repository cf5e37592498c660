// The grades of a base: the bulk add of 50k and 500k grades through the checked add of the table
// (the unique index on assignment and student, the second index, the reference checks on the
// assignment and the student), beside its floor, the same number of records added to a table
// without index or reference; and the deletion of one student who has 50 grades (his grades, then
// him, each deletion checking that nothing refers to the record), beside its floor, the deletion of
// as many records from a table without index or reference.

#include "model/grading/testsupportnotation.h"

#include <benchmark/benchmark.h>

using namespace zv;

namespace {

constexpr int64_t cNotesParEleve = 50;

// A base with AEleves students and cNotesParEleve assignments, without grades.
struct TBaseNotes {
    explicit TBaseNotes(int64_t AEleves) {
        test::TBaseXiNotation& x = FBase.Xi();
        TypeMatiere m;
        m.Libelle = QStringLiteral("Maths");
        TypeServiceNotation s;
        x.XiServiceNotation->InitialiserArticle(s);
        s.NumeroMatiere = x.XiMatiere->Ajouter(m);
        const uint32_t service = x.XiServiceNotation->Ajouter(s);
        const uint32_t genre = x.XiGenreNotation->GenresOrdonnes().first();
        for (int64_t i = 0; i < cNotesParEleve; ++i) {
            TypeDevoir d;
            d.NumeroServiceNotation = service;
            d.NumeroGenreNotation = genre;
            d.DateDevoir = TDateTime(45000 + double(i));
            FDevoirs.append(x.XiDevoir->Ajouter(d));
        }
        for (int64_t i = 0; i < AEleves; ++i) {
            test::TypeEleveEssai e;
            e.Nom = QStringLiteral("Élève %1").arg(i);
            FEleves.append(x.XiEleve->Ajouter(e));
        }
    }
    void AjouterNotes() {
        TXiNoteDEleve& notes = *FBase.Xi().XiNoteDEleve;
        TypeNoteDEleve n;
        for (uint32_t eleve : FEleves)
            for (uint32_t devoir : FDevoirs) {
                n.NumeroEleve = eleve;
                n.NumeroDevoir = devoir;
                n.Note = TypeNote((eleve * 7 + devoir) % 5120);
                if (notes.Ajouter(n) == 0)
                    std::abort();
            }
    }
    test::TBaseNotationEssai FBase;
    TCardinalDynArray FDevoirs;
    TCardinalDynArray FEleves;
};

void BM_NotesAjoutEnMasse(benchmark::State& AEtat) {
    const int64_t nombre = AEtat.range(0);
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto base = std::make_unique<TBaseNotes>(nombre / cNotesParEleve);
        AEtat.ResumeTiming();
        base->AjouterNotes();
        AEtat.PauseTiming();
        base.reset();
        AEtat.ResumeTiming();
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * nombre);
}

// The same number of records added to a table without index or reference.
void BM_NotesPlancherAjout(benchmark::State& AEtat) {
    const int64_t nombre = AEtat.range(0);
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto base = std::make_unique<test::TBaseNotationEssai>();
        test::TXiEleveEssai& table = *base->Xi().XiEleve;
        test::TypeEleveEssai e;
        AEtat.ResumeTiming();
        for (int64_t i = 0; i < nombre; ++i)
            if (table.Ajouter(e) == 0)
                std::abort();
        AEtat.PauseTiming();
        base.reset();
        AEtat.ResumeTiming();
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * nombre);
}

// Each iteration deletes the next student with his grades.
void BM_NotesSuppressionEleve(benchmark::State& AEtat) {
    TBaseNotes base(AEtat.range(0) / cNotesParEleve);
    base.AjouterNotes();
    test::TBaseXiNotation& x = base.FBase.Xi();
    qsizetype suivant = 0;
    for (auto _ : AEtat) {
        const uint32_t eleve = base.FEleves[suivant++];
        x.XiNoteDEleve->SupprimerListe(x.XiNoteDEleve->NotesDEleve(eleve), TypeControleCS{});
        if (!x.XiEleve->Supprimer(eleve, TypeControleCS{}))
            std::abort();
    }
    AEtat.counters["notes"] = double(x.XiNoteDEleve->NbArticles());
}

// The deletion of as many records, one by one, from a table without index or reference.
void BM_NotesPlancherSuppression(benchmark::State& AEtat) {
    test::TBaseNotationEssai base;
    test::TXiEleveEssai& table = *base.Xi().XiEleve;
    test::TypeEleveEssai e;
    TCardinalDynArray numeros;
    for (int64_t i = 0; i < AEtat.range(0); ++i)
        numeros.append(table.Ajouter(e));
    qsizetype suivant = 0;
    for (auto _ : AEtat)
        for (int64_t i = 0; i <= cNotesParEleve; ++i)
            if (!table.Supprimer(numeros[suivant++], TypeControleCS{}))
                std::abort();
}

} // namespace

BENCHMARK(BM_NotesAjoutEnMasse)->Arg(50'000)->Arg(500'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_NotesPlancherAjout)->Arg(50'000)->Arg(500'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_NotesSuppressionEleve)->Arg(50'000)->Arg(500'000)->Unit(benchmark::kMicrosecond)->Iterations(500);
BENCHMARK(BM_NotesPlancherSuppression)->Arg(50'000)->Arg(500'000)->Unit(benchmark::kMicrosecond)->Iterations(500);
