#pragma once
// The evaluation of one element and the evaluator that builds it.
//
// An evaluation owns its context (which owns its master context) and the constraints kept after
// Appliquer. For a place it answers the diagnostic (every applied constraint in turn, until
// nothing is left to diagnose), the value, the direct blockers, and the best weeks: every
// candidate week gets a mark from the chain of week choosers (TEvaluateurDomaine), weeks are taken
// by ascending mark (lowest category, then highest value) and each chooser may refuse a week or
// end the choice. The first chooser, TEvaluateurDomainePossibilite, keeps the weeks of the lowest
// category found below the not-forcible one; a constraint may add its own (GetEvaluateurDomaine).
//
// The evaluator holds the catalogue: the factories of the generators, in the order in which their
// constraints are asked, and of the context initialisers (none is registered by the product).

#include "foundation/domains/domaine.h"
#include "foundation/types/typeinfo.h"
#include "placement/contextes/contexteeval.h"
#include "placement/evaluation/contrainte.h"
#include "placement/grilles/listes.h"
#include "placement/grilles/parplace.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace zv {

class TDiagnosticPlace;
class TEvaluation;
class TValeurPlace;

// Categories of symptoms 0 to 7, bit n for category n.
using TypeCategoriesSymptomes = TEnsemble<TypeCategorieSymptome(0), TypeCategorieSymptome(7)>;

// The mark of one week at one place: the higher the value the better, the lower the category the
// better; any category but 0 is impossible.
struct TypeValeurSemaine {
    int32_t ValReduite = 0;
    TypeCategorieSymptome Categorie = 0;

    static TypeValeurSemaine Create(TypeCategorieSymptome ACategorie, int32_t AValReduite) noexcept {
        return {AValReduite, ACategorie};
    }
    bool EstCategorieImpossible() const noexcept { return Categorie != 0; }
    // (category, -value): ascending keys put the best marks first.
    using TypeCle = std::pair<int32_t, int32_t>;
    TypeCle Cle() const noexcept { return {int32_t(Categorie), -ValReduite}; }
    static TypeValeurSemaine DeCle(const TypeCle& ACle) noexcept {
        return {-ACle.second, TypeCategorieSymptome(ACle.first)};
    }
};

enum class TypeAcceptationSemaine : uint8_t { cSemaineAcceptee, cSemaineRefusee, cSemaineRefuseeSaturation };

// One link of the chain that chooses the weeks of a place.
class TEvaluateurDomaine {
public:
    virtual ~TEvaluateurDomaine() = default;
    virtual void Initialiser(const TypeCoordGrille&, const TypeDomaine&) {}
    virtual void ContribuerSemaine(uint32_t ASemaine, TypeValeurSemaine& AValeur) = 0;
    // ADomaineSupp: the weeks accepted so far.
    virtual TypeAcceptationSemaine AccepterSemaine(uint32_t ASemaine, bool AAvecDomaineResidu,
                                                   const TypeDomaine& ADomaineSupp) = 0;
    // Every week was refused; ADomaineTeste is the requested weeks less the impossible ones.
    virtual void CompleterDiagnosticToutRefuseCauseResidu(const TypeDomaine&) {}
};

// Keeps the weeks of the lowest category found, provided it is forcible.
class TEvaluateurDomainePossibilite : public TEvaluateurDomaine {
public:
    explicit TEvaluateurDomainePossibilite(TEvaluation& AEval);
    ~TEvaluateurDomainePossibilite() override;

    void Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) override;
    void ContribuerSemaine(uint32_t ASemaine, TypeValeurSemaine& AValeur) override;
    TypeAcceptationSemaine AccepterSemaine(uint32_t ASemaine, bool AAvecDomaineResidu,
                                           const TypeDomaine& ADomaineSupp) override;
    const TDiagnosticPlace& Diagnostic() const noexcept { return *FDiag; }

private:
    TypeCategorieSymptome Categorie(uint32_t ASemaine);

    TEvaluation& FEval;
    std::unique_ptr<TDiagnosticPlace> FDiag;
    TypeCategorieSymptome FMeilleure = 255;
    std::array<TypeCategorieSymptome, 52> FEvalSemaine{};
    TypeCategorieSymptome FCategorieNonForcable;
};

class TEvaluation {
public:
    explicit TEvaluation(std::unique_ptr<TContexteEval> AContexte);
    // Cleans up, then frees the context with its master context.
    virtual ~TEvaluation();
    TEvaluation(const TEvaluation&) = delete;
    TEvaluation& operator=(const TEvaluation&) = delete;

    virtual std::vector<std::unique_ptr<TEvaluateurDomaine>> CreerEvaluateursDomaines();
    virtual TypeCoordGrille CoordPourFils(const TypeCoordGrille& ACoord, TEvaluation&) { return ACoord; }
    // Frees the applied constraints, the child evaluations and the cached week choosers.
    virtual void Nettoyer();
    virtual std::unique_ptr<TValeurPlace> CreerValeurPlace() = 0;
    virtual std::unique_ptr<TDiagnosticPlace> CreerDiagnosticPlace() = 0;
    // Appends the constraint and adds its categories.
    virtual void AjouterContrainte(std::unique_ptr<TContrainte> AContrainte);
    // Trims the list of applied constraints.
    void Finaliser();

    TContexteEval& Contexte() const noexcept { return *FContexte; }
    bool AvecContrainteDeCategorie(TypeCategorieContrainte ACategorie) const noexcept {
        return FCategoriesContraintes.Contient(ACategorie);
    }
    int32_t NbContraintesAppliquees() const noexcept { return int32_t(FContraintesAppliquees.size()); }
    TContrainte& ContrainteAppliquee(int32_t ARang) const { return *FContraintesAppliquees.at(size_t(ARang)); }
    // Child evaluations are diagnosed and valued after the constraints, at CoordPourFils.
    void AjouterEvaluationFils(std::unique_ptr<TEvaluation> AEvaluation);

    // Whether the cell lies in the evaluated grid. Outside, the diagnostic holds only _DHorsGrille.
    bool GetDiagnosticPlace(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag, bool ACumuler);
    void GetDiagnosticPlacePourDomaine(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag, const TypeDomaine& ADomaine);
    // Left cleared outside the evaluated grid.
    void GetValeurPlace(const TypeCoordGrille& ACoord, TValeurPlace& AValeur, bool ACumuler);
    TypeNumerosEtDomaines GetGenantsDirects(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) const;
    // The number of possible start cells per day of the evaluated grid.
    std::map<int32_t, int32_t> PlacesPossiblesParJour(TDiagnosticPlace& ADiag);
    // The best weeks of ADomaine at the cell; AImpossible the weeks whose mark is not of category 0,
    // ACategories the categories of the weeks kept.
    TypeDomaine MeilleurDomaine(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, bool AAvecDomaineResidu,
                                TypeDomaine& AImpossible, TypeCategoriesSymptomes& ACategories);

private:
    std::vector<std::unique_ptr<TEvaluateurDomaine>>& EvaluateursDomaines();

    std::unique_ptr<TContexteEval> FContexte;
    std::vector<std::unique_ptr<TContrainte>> FContraintesAppliquees;
    std::vector<std::unique_ptr<TEvaluation>> FEvaluationsFils;
    TypeCategoriesContraintes FCategoriesContraintes;
    std::vector<std::unique_ptr<TEvaluateurDomaine>> FEvaluateursDomaines;
    bool FEvaluateursDomainesEnCache = false;
};

// Builds evaluations of elements from its catalogue.
class TEvaluateur {
public:
    // The catalogue: initialisers and generators, in order.
    TEvaluateur(std::vector<TypeFabriqueInitialiseur> AInitialiseurs,
                const std::vector<TypeFabriqueMetaContrainte>& AMetaContraintes);
    virtual ~TEvaluateur();
    TEvaluateur(const TEvaluateur&) = delete;
    TEvaluateur& operator=(const TEvaluateur&) = delete;

    virtual std::unique_ptr<TContexteEval> CreerContexte(uint32_t ANumero, std::unique_ptr<TContexteMaster> AContexteMaster,
                                                         const TypeDomaine& ADomaineSelfGenantFixe, TypeHoraire ADuree) = 0;
    virtual std::unique_ptr<TEvaluation> CreerEvaluationContexte(std::unique_ptr<TContexteEval> AContexte) = 0;
    // Builds what the constraints declared they need (for courses, the cousinages).
    virtual void PreparerContexte(TContexteEval& AContexte) = 0;

    // Runs the initialisers on the master context, builds the context and the evaluation, and
    // applies the catalogue. An exception frees what was built and passes on.
    std::unique_ptr<TEvaluation> Evaluer(uint32_t ANumero, std::unique_ptr<TContexteMaster> AContexteMaster,
                                         const TypeDomaine& ADomaineSelfGenantFixe, TypeHoraire ADuree);
    // Every generator first (so that every constraint declares what it needs), then the context's
    // preparation, then Appliquer on each constraint in catalogue order: kept or freed.
    void AppliquerContraintes(TEvaluation& AEvaluation);

    using TypeSuivant = std::function<uint32_t()>;
    using TypeConsommateur = std::function<void(TEvaluation&)>;
    // Evaluates the elements ASuivant gives until it answers 0, reusing one evaluation switched
    // from element to element; AContexteMaster is consumed (and left empty) in every case.
    void EvaluerSerie(const TypeSuivant& ASuivant, const TContexteEval::TypeFiltreRessource& AFiltreRessource,
                      const TypeDomaine& ADomaineSelfGenantFixe, TypeHoraire ADuree,
                      std::unique_ptr<TContexteMaster>& AContexteMaster, const TypeConsommateur& AConsommateur);

    int32_t NbMetaContraintes() const noexcept { return int32_t(FMetaContraintes.size()); }

private:
    std::vector<TypeFabriqueInitialiseur> FInitialiseurs;
    std::vector<std::unique_ptr<TMetaContrainte>> FMetaContraintes;
};

} // namespace zv
