#pragma once
// The course evaluator and the evaluation of one course: the complete, urgency and superposition
// catalogues of constraint kinds, the best place and best weeks of a course, the number of its
// occurrences that can be placed, and the place table (TValPlaces) that keeps, for every place of
// the week, its value, its impossible weeks, its causes per week and its best weeks.

#include "foundation/domains/domaine.h"
#include "model/courses/parametresdiagnostic.h"
#include "placement/diagnostic/diagnostics.h"
#include "placement/evaluation/evaluation.h"
#include "preferences/user/parametresutilisateurcalculateur.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace zv {

class TBaseXiZV;
class TCacheLiens;
class TValeurPlaceCours;

enum class TypeOptionContrainteZV : uint8_t { oeAvecValeursPlaces, oePourPlacementManuel, oeProtegerFilsVerrouilles };
using TypeOptionsContrainteZV =
    TEnsemble<TypeOptionContrainteZV::oeAvecValeursPlaces, TypeOptionContrainteZV::oeProtegerFilsVerrouilles>;
TypeOptionsContrainteZV OptionsContrainte(bool AAvecValeurs, bool APourPlacementManuel, bool AProtegerFilsVerrouilles);

using TypeCatalogue = std::vector<TypeFabriqueMetaContrainte>;
// The twenty kinds in the order they are asked.
const TypeCatalogue& CatalogueComplet();
// The complete order without the place value, TD grouping, yearly presence and days worked.
const TypeCatalogue& CatalogueUrgence();
const TypeCatalogue& CatalogueSuperposition();

class TEvaluationCours;

class TEvaluateurCours : public TEvaluateur {
public:
    // An explicit catalogue, no options.
    TEvaluateurCours(TBaseXiZV& ABaseXi, std::vector<TypeFabriqueInitialiseur> AInitialiseurs,
                     const TypeCatalogue& AMetaContraintes, TypeOptionsContrainteZV AOptions = {});
    // The complete catalogue less the ignored kinds (each removed once).
    static std::unique_ptr<TEvaluateurCours> CreateComplet(TBaseXiZV& ABaseXi, const TypeCatalogue& AContraintesIgnorees,
                                                           TypeOptionsContrainteZV AOptions);
    static std::unique_ptr<TEvaluateurCours> CreateSuperposition(TBaseXiZV& ABaseXi, TypeOptionsContrainteZV AOptions);
    static std::unique_ptr<TEvaluateurCours> CreateUrgence(TBaseXiZV& ABaseXi, TypeOptionsContrainteZV AOptions);

    // A duration of 0 is the course's own; an absent course raises the table's error.
    std::unique_ptr<TContexteEval> CreerContexte(uint32_t ACours, std::unique_ptr<TContexteMaster> AContexteMaster,
                                                 const TypeDomaine& ADomaineSelfGenantFixe, TypeHoraire ADuree) override;
    std::unique_ptr<TEvaluation> CreerEvaluationContexte(std::unique_ptr<TContexteEval> AContexte) override;
    void PreparerContexte(TContexteEval& AContexte) override;

    // The evaluation owns the master context.
    std::unique_ptr<TEvaluationCours> CreerEvaluation(uint32_t ACours, std::unique_ptr<TContexteMaster> AContexteMaster,
                                                      const TypeDomaine& ADomaineSelfGenantFixe, TypeHoraire ADuree);
    // The series loop: ASuivant gives the next course, 0 at the end.
    void EvaluerBoucle(const TypeSuivant& ASuivant, const TContexteEval::TypeFiltreRessource& AFiltreRessource,
                       const TypeConsommateur& AAggregateur, std::unique_ptr<TContexteMaster>& AContexteMaster,
                       const TypeDomaine& ADomaineSelfGenantFixe);

    // Each on a master context of its own over ADomaine, the default weights and the base's grid.
    // An empty AContraintesEval: the complete catalogue with AOptions; otherwise exactly that list
    // without options. The candidate cells are AGrilleUser's.
    static std::unique_ptr<TEvaluationCours> CreerEvaluationSimple(TBaseXiZV& ABaseXi, uint32_t ACours,
                                                                   const TypeDomaine& ADomaine, const TypeGrille& AGrilleUser,
                                                                   const TypeCatalogue& AContraintesEval,
                                                                   TypeOptionsContrainteZV AOptions);
    static std::unique_ptr<TEvaluationCours> CreerEvaluationPlaceUnique(TBaseXiZV& ABaseXi, uint32_t ACours,
                                                                        const TypeDomaine& ADomaine, int32_t APlace,
                                                                        TypeOptionsContrainteZV AOptions);
    // The courses that stand directly in the way at the place (superposition catalogue).
    static TypeNumerosEtDomaines GetGenantsDirects(TBaseXiZV& ABaseXi, uint32_t ACours, const TypeDomaine& ADomaine,
                                                   int32_t APlace, const TypeDomaine& ADomaineSelfGenantFixe,
                                                   TypeOptionsContrainteZV AOptions);

    TBaseXiZV& BaseXi() const noexcept { return FBaseXi; }
    TypeOptionsContrainteZV Options() const noexcept { return FOptions; }
    TCacheLiens* CacheLiens() const noexcept { return FCacheLiens; }

private:
    TBaseXiZV& FBaseXi;
    TypeOptionsContrainteZV FOptions;
    TCacheLiens* FCacheLiens;
};

class TEvaluationCours : public TEvaluation {
public:
    TEvaluationCours(std::unique_ptr<TContexteEval> AContexte, bool APourPlacementManuel);
    ~TEvaluationCours() override;

    std::unique_ptr<TValeurPlace> CreerValeurPlace() override;
    // Over the evaluated weeks, with the manual-placement flag.
    std::unique_ptr<TDiagnosticPlace> CreerDiagnosticPlace() override;
    bool BesoinValeursPlaces() const;
    void Nettoyer() override;
    // Possibility; for a mobile course, the weeks wanted then the best values.
    std::vector<std::unique_ptr<TEvaluateurDomaine>> CreerEvaluateursDomaines() override;

    // The estimate row of the place value, computed afresh at the cell.
    std::array<int32_t, 52> ValeursDeLaPlace(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine);
    bool GetDiagnosticPlace(int32_t APlace, TDiagnosticPlace& ADiag, bool ACumuler);
    using TEvaluation::GetDiagnosticPlace;
    // The number of weeks a mobile course takes at one place.
    int32_t NbSemainesMobilesRetenues() const;

    // The best cell of the evaluated grid and its weeks, by these keys in order: no forced week,
    // more weeks, higher value, a place of APlacesPrioritaires (then the course's own cell), nearer
    // the half-day split, earlier. True when that cell is clean and has a week. The per-cell
    // outputs are optional (none, or an empty grid, when not wanted).
    bool MeilleurePlaceCours(const TypeDomaine& ADomaine, int32_t ANombreSeances, bool AAvecDomaineResidu,
                             const std::vector<int32_t>& APlacesPrioritaires, TypeCoordGrille& AMeilleureCoord,
                             TypeDomaine& AMeilleurDomaine, TypeDomaineParPlace* ADomaineParCoord = nullptr,
                             TypeDomaineParPlace* ADomaineImpossibleParCoord = nullptr,
                             TypeCategorieParPlace* ACategorieParCoord = nullptr,
                             TIntegerParSemaineParPlace* AValeursDetaillees = nullptr);
    // How many of ANombreSeances occurrences can be placed, at one place and in all.
    bool NbSeancesPlacables(const TypeDomaine& ADomaine, int32_t ANombreSeances, int32_t& APlacablesMemePlace,
                            int32_t& APlacablesTotal);

    TContexteEvalCours& ContexteCours() const noexcept { return static_cast<TContexteEvalCours&>(Contexte()); }
    bool PourPlacementManuel() const noexcept { return FPourPlacementManuel; }

private:
    // The half-day distance of a cell.
    int32_t Distance(const TypeCoordGrille& ACoord) const;

    bool FPourPlacementManuel;
    int32_t FNbSemainesMobiles = 0;
    std::unique_ptr<TValeurPlaceCours> FValeurPlace;
};

// Takes the N first weeks (in value order) of a mobile course, then saturates.
class TEvaluateurDomaineMobile : public TEvaluateurDomaine {
public:
    explicit TEvaluateurDomaineMobile(const TEvaluationCours& AEvaluation) : FEvaluation(AEvaluation) {}
    void Initialiser(const TypeCoordGrille&, const TypeDomaine&) override {
        FNbSemaines = FEvaluation.NbSemainesMobilesRetenues();
    }
    void ContribuerSemaine(uint32_t, TypeValeurSemaine&) override {}
    TypeAcceptationSemaine AccepterSemaine(uint32_t ASemaine, bool AAvecDomaineResidu,
                                           const TypeDomaine& ARetenu) override;

private:
    const TEvaluationCours& FEvaluation;
    int32_t FNbSemaines = 0;
};

// Ranks the weeks by the place value of the cell.
class TEvaluateurDomaineMeilleurePlace : public TEvaluateurDomaine {
public:
    explicit TEvaluateurDomaineMeilleurePlace(TEvaluationCours& AEvaluation) : FEvaluation(AEvaluation) {}
    void Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) override {
        FValeurParSemaine.FValeurs = FEvaluation.ValeursDeLaPlace(ACoord, ADomaine);
    }
    void ContribuerSemaine(uint32_t ASemaine, TypeValeurSemaine& AValeur) override;
    TypeAcceptationSemaine AccepterSemaine(uint32_t, bool, const TypeDomaine&) override {
        return TypeAcceptationSemaine::cSemaineAcceptee;
    }

private:
    TEvaluationCours& FEvaluation;
    TypeIntegerParSemaine FValeurParSemaine;
};

// ---- The place table

struct TypeValPlace {
    std::array<int32_t, 52> ValInt{};
    TypeDomaine Impossible;
    std::array<TypeDiagnostics, 52> Diagnostics{};
    TypeDomaine MeilleurDomaine;
    bool PlacePossible = false;
    TypeCategorieSymptome CategorieMeilleurDomaine = 0;
};

class TValPlaces {
public:
    explicit TValPlaces(int32_t ANombrePlaces);

    // Every entry cleared, every week evaluated.
    void Init();
    TypeDomaine DomaineImpossible(int32_t APlace) const;
    TypeDiagnostics DiagnosticsALaPlace(int32_t APlace, const TypeDomaine& ADomaine) const;
    void SetMeilleurDomaine(int32_t APlace, int32_t ANbSemainesRequises, const TypeDomaine& AMeilleurDomaine,
                            const TypeDomaine& ADomaineImpossible, TypeCategorieSymptome ACategorieMeilleurDomaine);
    int32_t ValeurPlace(int32_t APlace, uint32_t ASemaine) const;
    // Wishes and no cause do not make the weeks impossible; the finding also goes to ADiagnostics.
    void Interdire(int32_t APlace, const TypeDomaine& ADomaine, TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                   TDiagnostics* ADiagnostics, uint32_t ANumeroRessource, uint32_t ANumeroRelationCours);
    // Adds each week's value within ADomaine, saturating.
    void IntegrerNouvelleValeur(int32_t APlace, const std::array<int32_t, 52>& AValeurs, const TypeDomaine& ADomaine);

    int32_t Nombre() const noexcept { return FNombre; }
    const TypeValPlace& Place(int32_t APlace) const { return FTable.at(size_t(APlace)); }
    const TypeDomaine& DomaineEvaluation() const noexcept { return FDomaineEvaluation; }
    void SetDomaineEvaluation(const TypeDomaine& ADomaine) noexcept { FDomaineEvaluation = ADomaine; }

private:
    TypeValPlace* Entree(int32_t APlace) noexcept;

    int32_t FNombre;
    std::vector<TypeValPlace> FTable;
    TypeDomaine FDomaineEvaluation;
};

// Symptoms 1 to 25 give the cause of the same rank, anything else DAucune.
TypeDiagnostic DiagnosticDeSymptome(TypeSymptome ASymptome) noexcept;

// A complete evaluator with place values over ADomaineEvaluation with the weights given, on a grid
// of ANbJours x ANbHoraires; the course's copy, when it exists, is lifted off the grid first.
std::unique_ptr<TEvaluationCours> CreerEvaluationCoursComplete(
    TBaseXiZV& ABase, uint32_t ACours, int32_t ANbJours, bool AProtegerFils, bool APourPlacementManuel,
    const TypePonderationsCalculateur& APonderations, const TypeDomaine& ADomaineSelfGenantFixe,
    uint32_t ANumeroCoursCopie, const TypeCatalogue& AContraintesIgnorees, TypeHoraire ADuree,
    const TypeDomaine& ADomaineEvaluation, int32_t ANbHoraires);
std::unique_ptr<TEvaluationCours> CreerEvaluationCoursSansValeurs(TBaseXiZV& ABase, uint32_t ACours, int32_t ANbJours,
                                                                  bool AProtegerFils, bool APourPlacementManuel,
                                                                  const TypeCatalogue& AContraintesIgnorees,
                                                                  const TypeDomaine& ADomaineEvaluation,
                                                                  int32_t ANbHoraires);
// Fills the place table (and the diagnostics when given) from the evaluation.
void RemplirValPlaces(TBaseXiZV& ABase, TValPlaces& AValPlaces, TEvaluationCours& AEvaluation,
                      bool APourPlacementManuel, const TypePonderationsCalculateur& APonderations,
                      TDiagnostics* ADiagnostics);

class TEvaluationUtilitaire {
public:
    TEvaluationUtilitaire() = delete;
    // The weeks in which the course, at that place for ADuree slots, meets an occupation (the five
    // occupation symptoms, ASymptomes those found); empty for a parent or a missing course.
    static TypeDomaine GetDomaineDeSuperposition(TBaseXiZV& ABaseXi, uint32_t ANumeroCours, int32_t APlace,
                                                 TypeHoraire ADuree, TypeSymptomes& ASymptomes);
    // The blocking courses of those resources at the place for those symptoms, within ADomaine.
    static TypeNumerosEtDomaines GetGenantsDesRessources(TEvaluationCours& AEvaluation,
                                                         const std::vector<uint32_t>& ANumeroRessources,
                                                         const TypeDomaine& ADomaine, int32_t APlace,
                                                         const TypeSymptomes& ASymptomes);
};

} // namespace zv
