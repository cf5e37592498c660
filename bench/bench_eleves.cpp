// The bulk add of students: 2 000, 20 000 and 200 000 students added one by one into an empty
// student table through its checked add (18 sorted indexes, 12 references checked against the
// reference lists), beside two floors measured the same way: the same adds into a table of the
// same record without indexes or references, and a copy of the records into a plain vector.

#include "model/initialisation.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/people/eleves.h"
#include "model/users/copiesutilisateurs.h"
#include "records/database/basexi.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace zv;

namespace {

// The student table and the tables it refers to.
class TBaseEleves : public TBaseXi {
    ZV_CLASSE(TBaseEleves, TBaseXi)
public:
    using TBaseXi::TBaseXi;
    TParametresConfiguration Configuration;
    TXiCivilite* XiCivilite = nullptr;
    TXiPays* XiPays = nullptr;
    TXiLieu* XiLieu = nullptr;
    TXiModaliteAdmission* XiModaliteAdmission = nullptr;
    TXiEleve* XiEleve = nullptr;

protected:
    void DeclarerTables() override {
        XiCivilite = AjouterTable(CreerObjet<TXiCivilite>());
        XiPays = AjouterTable(CreerObjet<TXiPays>());
        auto* provinces = AjouterTable(CreerObjet<TXiProvince>());
        XiLieu = AjouterTable(CreerObjet<TXiLieu>(XiPays));
        XiModaliteAdmission = AjouterTable(CreerObjet<TXiModaliteAdmission>());
        auto* assurances = AjouterTable(CreerObjet<TXiAssurance>());
        auto* mutuelles = AjouterTable(CreerObjet<TXiMutuelle>());
        auto* motifs = AjouterTable(CreerObjet<TXiMotifCotisation>());
        AjouterTable(CreerObjet<TXiCopieGroupeUtilisateur>());
        auto* copies = AjouterTable(CreerObjet<TXiCopieUtilisateur>([] { return 0u; }));
        XiEleve = AjouterTable(CreerObjet<TXiEleve>(&Configuration, assurances, XiCivilite, copies, nullptr, XiLieu,
                                                    XiModaliteAdmission, motifs, mutuelles, XiPays, provinces));
    }
};

// The same record, no index but the identifiers', no reference.
class TXiElevesNus : public TXiClientServeur<TypeEleve> {
    ZV_CLASSE(TXiElevesNus, TXiClientServeur<TypeEleve>)
};

class TBaseElevesNus : public TBaseXi {
    ZV_CLASSE(TBaseElevesNus, TBaseXi)
public:
    using TBaseXi::TBaseXi;
    TXiElevesNus* XiEleve = nullptr;

protected:
    void DeclarerTables() override { XiEleve = AjouterTable(CreerObjet<TXiElevesNus>()); }
};

struct TListes {
    std::vector<uint32_t> Civilites, Pays, Lieux, Modalites;
};

TListes RemplirListes(TBaseEleves& ABase) {
    TListes listes;
    for (const char* nom : {"M.", "Mme", "Mlle"}) {
        TypeCivilite c;
        c.Nom = QString::fromUtf8(nom);
        listes.Civilites.push_back(ABase.XiCivilite->Ajouter(c));
    }
    for (int i = 0; i < 20; ++i) {
        TypePays p;
        p.Code = QStringLiteral("P%1").arg(i);
        p.Nom = QStringLiteral("Pays %1").arg(i);
        p.Nationalite = QStringLiteral("Nationalité %1").arg(i);
        listes.Pays.push_back(ABase.XiPays->Ajouter(p));
    }
    for (int i = 0; i < 50; ++i) {
        TypeLieu l;
        l.Libelle = QStringLiteral("Ville %1").arg(i);
        l.NumeroPays = listes.Pays[size_t(i) % listes.Pays.size()];
        listes.Lieux.push_back(ABase.XiLieu->Ajouter(l));
    }
    for (int i = 0; i < 5; ++i) {
        TypeModaliteAdmission m;
        m.Libelle = QStringLiteral("Modalité %1").arg(i);
        listes.Modalites.push_back(ABase.XiModaliteAdmission->Ajouter(m));
    }
    return listes;
}

// ANombre students with distinct identities, in no particular order of name.
std::vector<TypeEleve> Eleves(TXiEleve& AXi, const TListes& AListes, int64_t ANombre) {
    static const char* const cPrenoms[] = {"Léa", "Hugo", "Chloé", "Louis", "Emma", "Jules", "Inès", "Nathan"};
    std::vector<TypeEleve> eleves;
    eleves.reserve(size_t(ANombre));
    for (int64_t i = 0; i < ANombre; ++i) {
        TypeEleve e;
        AXi.InitialiserArticle(e);
        const uint64_t melange = uint64_t(i) * 2654435761u % uint64_t(ANombre);
        e.Nom = QStringLiteral("Nom%1").arg(melange);
        e.Prenom = QString::fromUtf8(cPrenoms[i % 8]);
        e.Identifiant = QStringLiteral("ID%1").arg(i);
        e.NumeroNational = QStringLiteral("%1").arg(i, 11, 10, QLatin1Char('0'));
        e.InfoNaissance.Date = EncodeDate(2000 + int(i % 10), 1 + int(i % 12), 1 + int(i % 28));
        e.NumeroCivilite = AListes.Civilites[size_t(i) % AListes.Civilites.size()];
        e.Adresse.Ville = AListes.Lieux[size_t(i) % AListes.Lieux.size()];
        e.Adresse.NumeroPays = AListes.Pays[size_t(i) % AListes.Pays.size()];
        e.InfoNaissance.NumeroLieu = AListes.Lieux[size_t(i * 7) % AListes.Lieux.size()];
        e.InfoNaissance.Nationalite = AListes.Pays[size_t(i * 3) % AListes.Pays.size()];
        e.InfoAnnee.NumeroModaliteAdmission = AListes.Modalites[size_t(i) % AListes.Modalites.size()];
        e.Email = QStringLiteral("eleve%1@exemple.fr").arg(i);
        eleves.push_back(std::move(e));
    }
    return eleves;
}

void BM_ElevesAjoutControle(benchmark::State& AEtat) {
    InitialiserModele();
    auto modele = CreerBaseXi<TBaseEleves>(0);
    const std::vector<TypeEleve> eleves = Eleves(*modele->XiEleve, RemplirListes(*modele), AEtat.range(0));
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto base = CreerBaseXi<TBaseEleves>(0);
        RemplirListes(*base);
        AEtat.ResumeTiming();
        for (const TypeEleve& e : eleves)
            if (base->XiEleve->Ajouter(e) == 0)
                std::abort();
        AEtat.PauseTiming();
        base.reset();
        AEtat.ResumeTiming();
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}

void BM_ElevesPlancherSansIndex(benchmark::State& AEtat) {
    InitialiserModele();
    auto modele = CreerBaseXi<TBaseEleves>(0);
    const std::vector<TypeEleve> eleves = Eleves(*modele->XiEleve, RemplirListes(*modele), AEtat.range(0));
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto base = CreerBaseXi<TBaseElevesNus>(0);
        AEtat.ResumeTiming();
        for (const TypeEleve& e : eleves)
            if (base->XiEleve->Ajouter(e) == 0)
                std::abort();
        AEtat.PauseTiming();
        base.reset();
        AEtat.ResumeTiming();
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}

void BM_ElevesPlancherVecteur(benchmark::State& AEtat) {
    InitialiserModele();
    auto modele = CreerBaseXi<TBaseEleves>(0);
    const std::vector<TypeEleve> eleves = Eleves(*modele->XiEleve, RemplirListes(*modele), AEtat.range(0));
    for (auto _ : AEtat) {
        std::vector<TypeEleve> copie;
        for (const TypeEleve& e : eleves)
            copie.push_back(e);
        benchmark::DoNotOptimize(copie.data());
        AEtat.PauseTiming();
        copie = {};
        AEtat.ResumeTiming();
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}

} // namespace

BENCHMARK(BM_ElevesAjoutControle)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ElevesPlancherSansIndex)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ElevesPlancherVecteur)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
