// The eye marks and extractions of a base of 5 000 and 50 000 courses with 2 000 and 20 000 students
// (a third of them the connected user's, a third another group's, a third nobody's):
//  - creating the visibility options, the students' marks and the extractions of the courses and
//    students;
//  - 5 000 and 50 000 student creations with the students' marks following the table, beside the
//    same creations with nothing following it (the floor);
//  - five updates of the course extractions of the hour-count settings, each to the courses of a
//    fifth of the subjects.
// The changes are published as the base-file layer publishes them.

#include "model/courses/cours.h"
#include "model/courses/relationscours.h"
#include "model/initialisation.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/people/eleves.h"
#include "model/references/listesreference.h"
#include "model/users/copiesutilisateurs.h"
#include "preferences/blocks/parametresdecomptes.h"
#include "preferences/extraction/extractionelements.h"
#include "preferences/visibility/optionsvisibilite.h"
#include "preferences/visibility/testsupportvisibilite.h"
#include "preferences/visibility/visibiliteelements.h"
#include "queries/testsupportrequetes.h"
#include "records/database/basexi.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace zv;

namespace {

class TBaseVisibiliteBench : public TBaseXi {
    ZV_CLASSE(TBaseVisibiliteBench, TBaseXi)
public:
    using TBaseXi::TBaseXi;
    TParametresConfiguration Configuration;
    TXiCopieGroupeUtilisateur* XiCopieGroupe = nullptr;
    TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
    TXiEleve* XiEleve = nullptr;
    TXiCours* XiCours = nullptr;

protected:
    void DeclarerTables() override {
        auto* civilites = AjouterTable(CreerObjet<TXiCivilite>());
        auto* pays = AjouterTable(CreerObjet<TXiPays>());
        auto* provinces = AjouterTable(CreerObjet<TXiProvince>());
        auto* lieux = AjouterTable(CreerObjet<TXiLieu>(pays));
        auto* modalites = AjouterTable(CreerObjet<TXiModaliteAdmission>());
        auto* assurances = AjouterTable(CreerObjet<TXiAssurance>());
        auto* mutuelles = AjouterTable(CreerObjet<TXiMutuelle>());
        auto* motifs = AjouterTable(CreerObjet<TXiMotifCotisation>());
        XiCopieGroupe = AjouterTable(CreerObjet<TXiCopieGroupeUtilisateur>());
        XiCopieUtilisateur = AjouterTable(CreerObjet<TXiCopieUtilisateur>([] { return 1u; }));
        XiEleve = AjouterTable(CreerObjet<TXiEleve>(&Configuration, assurances, civilites, XiCopieUtilisateur, nullptr,
                                                    lieux, modalites, motifs, mutuelles, pays, provinces));
        XiCours = AjouterTable(CreerObjet<TXiCours>(TTablesCours{}));
    }
};

struct TBaseRemplie {
    std::unique_ptr<TBaseVisibiliteBench> Base;
    uint32_t Copies[3] = {};
    int64_t ElevesCrees = 0;

    explicit TBaseRemplie(int64_t ACours) {
        InitialiserModele();
        Base = CreerBaseXi<TBaseVisibiliteBench>(0);
        test::PublierChangementsTables(*Base);
        for (uint32_t i = 1; i <= 2; ++i) {
            TypeCopieGroupeUtilisateur g;
            g.NoOriginal = i;
            g.Nom = QStringLiteral("Groupe %1").arg(i);
            const uint32_t groupe = Base->XiCopieGroupe->Ajouter(g);
            TypeCopieUtilisateur c;
            c.NoOriginal = i;
            c.Nom = QStringLiteral("Utilisateur %1").arg(i);
            c.NoCopieGroupe = groupe;
            Copies[i - 1] = Base->XiCopieUtilisateur->Ajouter(c);
        }
        AjouterEleves(ACours * 2 / 5);
        for (int64_t i = 0; i < ACours; ++i) {
            TypeCours c;
            Base->XiCours->InitialiserArticle(c);
            c.Duree = 2;
            if (Base->XiCours->Ajouter(c) == 0)
                std::abort();
        }
    }

    void AjouterEleves(int64_t ANombre) {
        for (int64_t i = 0; i < ANombre; ++i, ++ElevesCrees) {
            TypeEleve e;
            Base->XiEleve->InitialiserArticle(e);
            e.Nom = QStringLiteral("Nom%1").arg(ElevesCrees);
            e.Prenom = QStringLiteral("Prénom");
            e.Identifiant = QStringLiteral("ID%1").arg(ElevesCrees);
            e.Proprietaire = Copies[ElevesCrees % 3];
            if (Base->XiEleve->Ajouter(e) == 0)
                std::abort();
        }
    }
};

// The visibility options and the students' marks, following the student table.
struct TMarquesEleves {
    std::unique_ptr<TOptionsVisibilite> Options;
    std::unique_ptr<TVisibiliteEleves> Eleves;

    explicit TMarquesEleves(TBaseVisibiliteBench& ABase) {
        TPublisherBaseXi* publisher = ABase.Publisher();
        Options = std::make_unique<TOptionsVisibilite>(publisher, ABase.XiCopieGroupe, ABase.XiCopieUtilisateur,
                                                       publisher);
        Eleves = TVisibiliteElements::Creer<TVisibiliteEleves>(ABase.XiEleve, publisher, Options.get());
    }
};

void BM_MarquesEtExtractions(benchmark::State& AEtat) {
    TBaseRemplie remplie(AEtat.range(0));
    TBaseVisibiliteBench& base = *remplie.Base;
    for (auto _ : AEtat) {
        TMarquesEleves marques(base);
        TExtractionElements cours(base.XiCours);
        TExtractionElements eleves(base.XiEleve);
        benchmark::DoNotOptimize(marques.Eleves->ListeElementsAvecOeil().size() + cours.NombreElementsExtraits() +
                                 eleves.NombreElementsExtraits());
        AEtat.PauseTiming();
        // Freed out of the measure.
        {
            TMarquesEleves fin(std::move(marques));
        }
        AEtat.ResumeTiming();
    }
}
BENCHMARK(BM_MarquesEtExtractions)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

// range(1): 1 with the marks following the students, 0 without (the floor).
void BM_CreationsEleves(benchmark::State& AEtat) {
    const int64_t creations = AEtat.range(0);
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto base = std::make_unique<TBaseRemplie>(creations);
        std::unique_ptr<TMarquesEleves> marques;
        if (AEtat.range(1))
            marques = std::make_unique<TMarquesEleves>(*base->Base);
        AEtat.ResumeTiming();
        base->AjouterEleves(creations);
        AEtat.PauseTiming();
        // The connected user's students, one in three, are marked.
        if (marques && marques->Eleves->ListeElementsAvecOeil().size() != (base->ElevesCrees + 2) / 3)
            AEtat.SkipWithError("marks");
        marques.reset();
        base.reset();
        AEtat.ResumeTiming();
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * creations);
}
BENCHMARK(BM_CreationsEleves)
    ->Args({5000, 0})
    ->Args({5000, 1})
    ->Args({50000, 0})
    ->Args({50000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The hour-count settings over N courses of 20 subjects, each course with one of 200 teachers: five
// updates, each extracting the courses of four subjects (RemplacerExtraction, which rebuilds the
// course and cancelled-course extractions through the course queries).
void BM_MisesAJourExtractionCoursDecomptes(benchmark::State& AEtat) {
    test::TBaseRequetesEssai essai;
    TBaseXiZV& b = essai.Xi();
    TCardinalDynArray matieres;
    for (int i = 0; i < 20; ++i) {
        TypeMatiere m;
        b.XiMatiere->InitialiserArticle(m);
        m.Libelle = QStringLiteral("Matière %1").arg(i);
        matieres.append(b.XiMatiere->Ajouter(m));
    }
    TCardinalDynArray profs;
    for (int i = 0; i < 200; ++i)
        profs.append(essai.AjouterRessource(TypeGenreRessource::Professeur, QStringLiteral("Prof %1").arg(i)));
    for (int64_t i = 0; i < AEtat.range(0); ++i) {
        const uint32_t cours = essai.AjouterCours([&](TypeCours& c) { c.NumeroMatiere = matieres.at(i % 20); });
        TypeRelationCours r;
        b.XiRelationCours->InitialiserArticle(r);
        r.NumeroCours = cours;
        r.NumeroRessource = profs.at(i % 200);
        r.NumeroOrdre = 1;
        r.DomaineRelation = TypeDomaine::Complet();
        b.XiRelationCours->Ajouter(r);
    }
    TRessourcesCoursDecomptesRequetes ressources(b.RequetesCours, b.RequetesAnnulationCours);
    TTablesDecomptes tables;
    tables.XiCours = b.XiCours;
    tables.XiAnnulationCours = b.XiAnnulationCours;
    tables.XiMatiere = b.XiMatiere;
    tables.XiRessource = b.XiRessource;
    tables.Publisher = b.Publisher();
    tables.Ressources = &ressources;
    TParametresUtilisateursDecomptesHoraires decomptes(tables);
    for (auto _ : AEtat) {
        for (int mise = 0; mise < 5; ++mise)
            decomptes.RemplacerExtraction(matieres.mid(mise * 4, 4), {}, false, false, false);
        benchmark::DoNotOptimize(decomptes.CoursExtraits().NombreElementsExtraits());
    }
    if (decomptes.CoursExtraits().NombreElementsExtraits() != AEtat.range(0) / 5)
        AEtat.SkipWithError("courses extracted");
}
BENCHMARK(BM_MisesAJourExtractionCoursDecomptes)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace
