// The evaluation framework: cells outside the grid, constraints dropped at Appliquer, the choice
// of the best weeks of a place, the catalogue's order and clean-up, and the series of elements.

#include "placement/evaluation/evaluation.h"

#include "placement/diagnostic/diagnosticplace.h"
#include "placement/diagnostic/valeurplace.h"
#include "placement/evaluation/testsupportevaluation.h"

#include <gtest/gtest.h>

namespace zv {
namespace evaluation_test {

using S = TypeSymptome;

// A context of nothing: 6 days of 20 slots.
class TContexteEssai : public TContexteEval {
public:
    TContexteEssai(const TypeDomaine& AEvalue, TypeHoraire ADuree)
        : TContexteEval(std::make_unique<TContexteMaster>(TypeGrille::DeCoins({0, 0}, {5, 19}), AEvalue), ADuree, 1) {}
    std::vector<TRessourceEvaluee*> RessourcesEvaluees() const override { return {}; }
};

// What every test constraint reports.
struct TJournal {
    QStringList Appels;
    int32_t Detruites = 0;
};

// Adds, at every cell, a course finding per (week, symptom) of its table; refuses to apply when
// asked to; may throw at Appliquer and hand a spy week chooser.
class TContrainteEssai : public TContrainte {
public:
    TContrainteEssai(TContexteEval& AContexte, TJournal& AJournal, QString ANom, bool AAppliquee)
        : TContrainte(AContexte), FJournal(AJournal), FNom(std::move(ANom)), FAppliquee(AAppliquee) {}
    ~TContrainteEssai() override { ++FJournal.Detruites; }
    bool Appliquer() override {
        FJournal.Appels << FNom + QStringLiteral(".Appliquer");
        if (FLever)
            throw Exception(QStringLiteral("échec"));
        return FAppliquee;
    }
    void CalculerDiagnostic(const TypeCoordGrille&, TDiagnosticPlace& ADiag) override {
        FJournal.Appels << FNom + QStringLiteral(".Diagnostic");
        for (const auto& [semaine, symptome] : FSymptomes) {
            TypeElementDiagnostic e;
            e.InitPourCours(symptome, TypeDomaine{int(semaine)});
            ADiag.Ajouter(e);
        }
    }
    void CalculerValeur(const TypeCoordGrille&, TValeurPlace& AValeur) override {
        FJournal.Appels << FNom + QStringLiteral(".Valeur");
        static_cast<TValeurPlaceCours&>(AValeur).AjouterValeur(1, TypeGenreValPlace::GVP_VoeuxCours, TypeDomaine{1});
    }
    std::unique_ptr<TEvaluateurDomaine> GetEvaluateurDomaine() override;

    TJournal& FJournal;
    QString FNom;
    bool FAppliquee;
    bool FLever = false;
    bool FAvecEspion = false;
    std::vector<std::pair<uint32_t, S>> FSymptomes;
};

// Accepts every week and notes the residue step.
class TEspion : public TEvaluateurDomaine {
public:
    explicit TEspion(TJournal& AJournal) : FJournal(AJournal) {}
    void ContribuerSemaine(uint32_t, TypeValeurSemaine&) override {}
    TypeAcceptationSemaine AccepterSemaine(uint32_t, bool, const TypeDomaine&) override {
        return TypeAcceptationSemaine::cSemaineAcceptee;
    }
    void CompleterDiagnosticToutRefuseCauseResidu(const TypeDomaine& ADomaine) override {
        FJournal.Appels << QStringLiteral("Residu ") + test::TexteDomaine(ADomaine);
    }
    TJournal& FJournal;
};

std::unique_ptr<TEvaluateurDomaine> TContrainteEssai::GetEvaluateurDomaine() {
    return FAvecEspion ? std::make_unique<TEspion>(FJournal) : nullptr;
}

// The generators of the tests read what to build from here.
struct TCommande {
    TJournal* Journal = nullptr;
    std::vector<std::function<void(TContrainteEssai&)>> Reglages; // one constraint per entry
};
TCommande GCommande;

class TMetaContrainteEssai : public TMetaContrainte {
public:
    void GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const override {
        int32_t n = 0;
        for (const auto& regler : GCommande.Reglages) {
            auto c = std::make_unique<TContrainteEssai>(AContexte, *GCommande.Journal, QStringLiteral("c%1").arg(n++), true);
            regler(*c);
            AjouterContrainte(std::move(c), AListe);
        }
    }
};

class TEvaluateurEssai : public TEvaluateur {
public:
    TEvaluateurEssai() : TEvaluateur({}, {&FabriqueMetaContrainte<TMetaContrainteEssai>}) {}
    std::unique_ptr<TContexteEval> CreerContexte(uint32_t, std::unique_ptr<TContexteMaster> AMaster, const TypeDomaine&,
                                                 TypeHoraire ADuree) override {
        auto contexte = std::make_unique<TContexteEssai>(AMaster->DomaineEvaluation(), ADuree);
        return contexte;
    }
    std::unique_ptr<TEvaluation> CreerEvaluationContexte(std::unique_ptr<TContexteEval> AContexte) override {
        return std::make_unique<test::TEvaluationEssai>(std::move(AContexte), FCoefs);
    }
    void PreparerContexte(TContexteEval&) override { FJournal->Appels << QStringLiteral("Preparer"); }
    TJournal* FJournal = nullptr;
    TypeCoefsValPlace FCoefs = TSessionMoteur::CoefsParDefaut();
};

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

struct Evaluation : ::testing::Test {
    TJournal FJournal;
    TEvaluateurEssai FEvaluateur;
    Evaluation() {
        GCommande = {&FJournal, {}};
        FEvaluateur.FJournal = &FJournal;
    }
    ~Evaluation() override { GCommande = {}; }
    std::unique_ptr<TEvaluation> Evaluer(const TypeDomaine& AEvalue = Semaines(1, 52), TypeHoraire ADuree = 2) {
        return FEvaluateur.Evaluer(1, std::make_unique<TContexteMaster>(TypeGrille::DeCoins({0, 0}, {5, 19}), AEvalue),
                                   {}, ADuree);
    }
};

TEST_F(Evaluation, CatalogueEtAbandonAuAppliquer) {
    GCommande.Reglages = {[](TContrainteEssai&) {}, [](TContrainteEssai& c) { c.FAppliquee = false; },
                          [](TContrainteEssai&) {}};
    auto evaluation = Evaluer();
    // Every generator, then the context, then each Appliquer; the refused one is freed at once.
    EXPECT_EQ(FJournal.Appels.join(u' '), QStringLiteral("Preparer c0.Appliquer c1.Appliquer c2.Appliquer"));
    EXPECT_EQ(FJournal.Detruites, 1);
    EXPECT_EQ(evaluation->NbContraintesAppliquees(), 2);

    // c1 is never asked for a diagnostic or a value.
    FJournal.Appels.clear();
    auto diag = evaluation->CreerDiagnosticPlace();
    auto valeur = evaluation->CreerValeurPlace();
    EXPECT_TRUE(evaluation->GetDiagnosticPlace({2, 3}, *diag, false));
    evaluation->GetValeurPlace({2, 3}, *valeur, false);
    EXPECT_EQ(FJournal.Appels.join(u' '), QStringLiteral("c0.Diagnostic c2.Diagnostic c0.Valeur c2.Valeur"));
    EXPECT_EQ(static_cast<TValeurPlaceCours&>(*valeur).Valeur(TypeGenreValPlace::GVP_VoeuxCours, 1), 2);
    evaluation.reset();
    EXPECT_EQ(FJournal.Detruites, 3);
}

TEST_F(Evaluation, HorsGrille) {
    GCommande.Reglages = {[](TContrainteEssai& c) { c.FSymptomes = {{3, S::_DOccupe}}; }};
    // A 2-slot course starts at slot 18 at the latest.
    auto evaluation = Evaluer();
    FJournal.Appels.clear();
    auto diag = evaluation->CreerDiagnosticPlace();
    auto valeur = evaluation->CreerValeurPlace();
    static_cast<TValeurPlaceCours&>(*valeur).AjouterValeur(5, TypeGenreValPlace::GVP_VoeuxCours, TypeDomaine{1});
    for (const TypeCoordGrille coord : {TypeCoordGrille{0, 19}, TypeCoordGrille{6, 0}, TypeCoordGrille{-1, 3}}) {
        EXPECT_FALSE(evaluation->GetDiagnosticPlace(coord, *diag, false));
        ASSERT_EQ(diag->NbElements(), 1);
        EXPECT_EQ(diag->Element(0).Symptome, S::_DHorsGrille);
        EXPECT_EQ(diag->Element(0).Domaine, TypeDomaine::Complet());
        evaluation->GetValeurPlace(coord, *valeur, false);
        EXPECT_EQ(static_cast<TValeurPlaceCours&>(*valeur).Valeur(TypeGenreValPlace::GVP_VoeuxCours, 1), 0);
    }
    EXPECT_TRUE(FJournal.Appels.isEmpty());
    // Nothing left to diagnose: the answer alone.
    diag->ClearPourDomaine({});
    EXPECT_TRUE(evaluation->GetDiagnosticPlace({0, 18}, *diag, true));
    EXPECT_EQ(diag->NbElements(), 0);
}

TEST_F(Evaluation, MeilleurDomaine) {
    struct Cas {
        const char* Nom;
        std::vector<std::pair<uint32_t, S>> Symptomes;
        TypeDomaine Demande;
        TypeDomaine Meilleur;
        TypeDomaine Impossible;
        std::vector<int> Categories;
    };
    const std::vector<Cas> cas = {
        {"libres", {}, Semaines(3, 5), Semaines(3, 5), {}, {0}},
        {"3 et 5 libres, 4 tolérée", {{4, S::_DIndispoCours}}, Semaines(3, 5), {3, 5}, {4}, {0}},
        {"3 tolérée, 4 occupée: 4 arrête le choix", {{3, S::_DIndispoCours}, {4, S::_DOccupe}}, {3, 4}, {3}, {3, 4}, {1}},
        {"voeu: possible", {{3, S::_DVoeuCours}}, {3, 4}, {3, 4}, {}, {0}},
        {"tout non forçable", {{3, S::_DOccupeVerrouille}, {4, S::_DOccupeProtege}}, {3, 4}, {}, {3, 4}, {}},
        {"non forçable et férié", {{3, S::_DOccupeVerrouille}, {4, S::_DJourFerie}}, {3, 4}, {4}, {3, 4}, {3}},
        {"rien demandé", {{3, S::_DOccupe}}, {}, {}, {}, {}},
        {"hors des semaines évaluées", {}, Semaines(9, 12), {9, 10}, {}, {0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        GCommande.Reglages = {[&c](TContrainteEssai& k) { k.FSymptomes = c.Symptomes; }};
        auto evaluation = Evaluer(Semaines(1, 10));
        TypeDomaine impossible{7};
        TypeCategoriesSymptomes categories{9};
        EXPECT_EQ(evaluation->MeilleurDomaine({1, 1}, c.Demande, false, impossible, categories), c.Meilleur);
        EXPECT_EQ(impossible, c.Impossible);
        TypeCategoriesSymptomes attendues;
        for (int k : c.Categories)
            attendues.Inclure(TypeCategorieSymptome(k));
        EXPECT_EQ(categories, attendues);
    }
}

TEST_F(Evaluation, ResiduEtEvaluateursDesContraintes) {
    GCommande.Reglages = {[](TContrainteEssai& c) {
        c.FSymptomes = {{3, S::_DOccupeVerrouille}, {4, S::_DOccupeVerrouille}};
        c.FAvecEspion = true;
    }};
    auto evaluation = Evaluer();
    TypeDomaine impossible;
    TypeCategoriesSymptomes categories;
    FJournal.Appels.clear();
    EXPECT_EQ(evaluation->MeilleurDomaine({0, 0}, Semaines(3, 6), false, impossible, categories), Semaines(5, 6));
    // Weeks 5 and 6 are free: no residue. Weeks 3 and 4 alone: every week refused.
    EXPECT_TRUE(evaluation->MeilleurDomaine({0, 0}, {3, 4}, false, impossible, categories).EstVide());
    EXPECT_FALSE(FJournal.Appels.join(u' ').contains(QStringLiteral("Residu")));
    EXPECT_TRUE(evaluation->MeilleurDomaine({0, 0}, {3, 4}, true, impossible, categories).EstVide());
    EXPECT_EQ(impossible, (TypeDomaine{3, 4}));
    EXPECT_EQ(FJournal.Appels.filter(QStringLiteral("Residu")), QStringList{QStringLiteral("Residu -")});
}

TEST_F(Evaluation, ExceptionsEtSerie) {
    GCommande.Reglages = {[](TContrainteEssai&) {}, [](TContrainteEssai& c) { c.FLever = true; },
                          [](TContrainteEssai&) {}};
    EXPECT_THROW(Evaluer(), Exception);
    EXPECT_EQ(FJournal.Detruites, 3);

    // A series: nothing to evaluate frees the master context.
    GCommande.Reglages = {[](TContrainteEssai&) {}};
    auto master = std::make_unique<TContexteMaster>(TypeGrille::DeCoins({0, 0}, {5, 19}), Semaines(1, 52));
    int32_t consommees = 0;
    FEvaluateur.EvaluerSerie([] { return 0u; }, {}, {}, 2, master, [&](TEvaluation&) { ++consommees; });
    EXPECT_FALSE(master);
    EXPECT_EQ(consommees, 0);

    // The base context cannot switch to the next element.
    master = std::make_unique<TContexteMaster>(TypeGrille::DeCoins({0, 0}, {5, 19}), Semaines(1, 52));
    uint32_t n = 0;
    try {
        FEvaluateur.EvaluerSerie([&n] { return ++n; }, {}, {}, 2, master, [&](TEvaluation&) { ++consommees; });
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Pour exploiter cette fonctionnalité il faut l'implémenter."));
    }
    EXPECT_FALSE(master);
    EXPECT_EQ(consommees, 1);
}

TEST_F(Evaluation, PlacesPossiblesParJour) {
    GCommande.Reglages = {[](TContrainteEssai& c) { c.FSymptomes = {{2, S::_DVoeuCours}}; }};
    auto evaluation = Evaluer(Semaines(1, 52), 20);
    auto diag = evaluation->CreerDiagnosticPlace();
    // One start cell a day for a course of the whole day; wishes leave them possible.
    EXPECT_EQ(evaluation->PlacesPossiblesParJour(*diag), (std::map<int32_t, int32_t>{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));
}

} // namespace evaluation_test
} // namespace zv
