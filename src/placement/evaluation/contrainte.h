#pragma once
// Constraints and their generators: the plug-in points of the placement engine.
//
// A constraint kind is a pair of classes. Its generator (a TMetaContrainte) looks at the element
// under evaluation and appends zero or more constraint objects (TContrainte) to a list, each
// through AjouterContrainte. The evaluator then builds the cousinages, and asks every constraint
// to Appliquer itself: a constraint answering False has nothing to check and is freed at once.
// For every place asked, each applied constraint adds its findings (CalculerDiagnostic) and its
// preferences (CalculerValeur), and may hand one extra week chooser (GetEvaluateurDomaine).
//
// To add a kind: derive from TContrainte (about the course), TContrainteRessource (about one
// evaluated resource) or TContrainteCousins (working from the cousinages of a resource); write its
// generator; put the generator's factory in the evaluator's catalogue, whose order is the order
// in which constraints are asked.

#include "foundation/domains/domaine.h"
#include "placement/contextes/cousinage.h"
#include "placement/grilles/grille.h"
#include "placement/grilles/listes.h"
#include "placement/grilles/parplace.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace zv {

class TContexteEval;
class TContexteMaster;
class TDiagnosticPlace;
class TEvaluateurDomaine;
class TValeurPlace;

// A constraint whose verdict in one week depends on other weeks.
enum class TypeCategorieContrainte : uint8_t { cCategorieContrainteInterSemaine };
using TypeCategoriesContraintes =
    TEnsemble<TypeCategorieContrainte::cCategorieContrainteInterSemaine, TypeCategorieContrainte::cCategorieContrainteInterSemaine>;

class TContrainte {
public:
    explicit TContrainte(TContexteEval& AContexte) : FContexte(&AContexte) {}
    virtual ~TContrainte();
    TContrainte(const TContrainte&) = delete;
    TContrainte& operator=(const TContrainte&) = delete;

    // Run once the object is fully built, before it joins a list (a constructor cannot reach the
    // overrides of the kind): the place for declarations to the context.
    virtual void ApresCreation() {}
    // Prepares the constraint; False when it has nothing to check.
    virtual bool Appliquer() = 0;
    // Adds the constraint's preferences at a start cell.
    virtual void CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& ACibleValeur);
    // Adds the constraint's findings at a start cell.
    virtual void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) = 0;
    // An extra chooser of weeks; the evaluation owns what it gets.
    virtual std::unique_ptr<TEvaluateurDomaine> GetEvaluateurDomaine();
    virtual TypeCategoriesContraintes GetCategories() const { return {}; }

    TContexteEval& Contexte() const noexcept { return *FContexte; }

protected:
    TContexteEval* FContexte;
};

// Grows by 10.
struct TypeListeContraintes {
    std::vector<std::unique_ptr<TContrainte>> FItems;
    int32_t Count() const noexcept { return int32_t(FItems.size()); }
};

class TContrainteRessource : public TContrainte {
public:
    // ARessource: none for a constraint about the course itself.
    TContrainteRessource(TContexteEval& AContexte, TRessourceEvaluee* ARessource)
        : TContrainte(AContexte), FRessource(ARessource) {}
    TRessourceEvaluee* Ressource() const noexcept { return FRessource; }

protected:
    TRessourceEvaluee* FRessource;
};

// A constraint that works from the cousinages of its resource. Appliquer walks the cousinages of
// the dependences it handles, in the order of TypeDependanceCousinage, hands each accepted one to
// its Contribuer... step, and answers Finaliser. What blocks each start cell is kept in
// FGenantsParPlace.
class TContrainteCousins : public TContrainteRessource {
public:
    TContrainteCousins(TContexteEval& AContexte, bool AContrainteMemeJour, TRessourceEvaluee* ARessource);
    ~TContrainteCousins() override;

    // Declares the handled dependences to the resource, so that the context builds only the
    // cousinages some constraint needs.
    void ApresCreation() override;
    bool Appliquer() override;

    virtual TypeDependancesCousinages DependancesGerees() const {
        return {TypeDependanceCousinage::cFixe, TypeDependanceCousinage::cSynchrone};
    }
    // True: the constraint's blockers are kept whole, not net of the context's direct ones.
    virtual bool AvecSurDiagnostic() const { return false; }
    virtual void Initialiser() {}
    virtual bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance);
    virtual void ContribuerCousinageFixe(TCousinage& ACousinage) = 0;
    virtual void ContribuerCousinageSynchrone(TCousinage&) {}
    virtual void ContribuerCousinageNonPlace(TCousinage&) {}
    virtual void ContribuerCousinageHorsDomaine(TCousinage&, bool /*AEstSelf*/) {}
    virtual bool Finaliser() { return true; }

    // The cousin course, or the evaluated course when the cousinage has none.
    uint32_t NumeroCousinage(const TCousinage& ACousinage) const noexcept;
    // The weeks in which the context already records that cousin as blocking the cell; none with
    // AvecSurDiagnostic or without direct blockers.
    TypeDomaine DomaineGenantDirect(const TypeCoordGrille& ACoord, const TCousinage& ACousinage) const;
    // Registers the cousinage at the cell over its weeks of the cell's day less the direct ones;
    // answers those weeks (nothing is registered when they are none).
    TypeDomaine AjouterGenantCousin(const TypeCoordGrille& ACoord, TCousinage& ACousinage);
    void AjouterGenantSurDomaine(const TypeCoordGrille& ACoord, TCousinage& ACousinage, const TypeDomaine& ADomaine);
    bool CousinDansGrilleEval(const TCousinage& ACousinage) const noexcept;
    // Latest registration first: each cousinage registered at the cell over weeks meeting
    // ADomaine, as its cousin number with (its same-day or all-days weeks) within ADomaine.
    TypeNumerosEtDomaines GenantsALaPlace(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, bool AMemeJour) const;

    bool ContrainteMemeJour() const noexcept { return FContrainteMemeJour; }
    bool AvecSurDiagnosticActif() const noexcept { return FAvecSurDiagnostic; }

protected:
    // The cousinages registered at the cell, latest first, with the weeks of each registration.
    template <class F>
    void PourChaqueGenant(const TypeCoordGrille& ACoord, F&& AFaire) const;

    bool FAvecSurDiagnostic = false;
    bool FContrainteMemeJour;
    std::unique_ptr<TInfosParPlace> FGenantsParPlace;
    TypeEnsembleObjet<TCousinage> FGenantsSynchrones;

private:
    int32_t ReferenceDe(TCousinage& ACousinage);

    // FGenantsParPlace holds ranks in this list.
    std::vector<TCousinage*> FCousinagesReferences;
    std::unordered_map<const TCousinage*, int32_t> FRangs;
};

// The generator of one constraint kind: stateless, built by the evaluator from its catalogue.
class TMetaContrainte {
public:
    virtual ~TMetaContrainte() = default;
    // Appends the constraints of the kind for the element of the context.
    virtual void GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const = 0;
    // Runs the constraint's ApresCreation and appends it.
    static void AjouterContrainte(std::unique_ptr<TContrainte> AContrainte, TypeListeContraintes& AListe);
};

// An optional preparation of the master context before each evaluation.
class TInitialiseurContexte {
public:
    virtual ~TInitialiseurContexte() = default;
    virtual void Initialiser(TContexteMaster& AContexteMaster) = 0;
};

// The catalogues of an evaluator are lists of factories.
using TypeFabriqueMetaContrainte = std::unique_ptr<TMetaContrainte> (*)();
using TypeFabriqueInitialiseur = std::unique_ptr<TInitialiseurContexte> (*)();
template <class T>
std::unique_ptr<TMetaContrainte> FabriqueMetaContrainte() {
    return std::make_unique<T>();
}
template <class T>
std::unique_ptr<TInitialiseurContexte> FabriqueInitialiseur() {
    return std::make_unique<T>();
}

template <class F>
void TContrainteCousins::PourChaqueGenant(const TypeCoordGrille& ACoord, F&& AFaire) const {
    if (!FGenantsParPlace)
        return;
    for (const TInfoPlace* info = FGenantsParPlace->GetInfo(ACoord); info; info = info->FInfoSuivante)
        AFaire(*FCousinagesReferences[size_t(info->Reference)], info->Domaine);
}

} // namespace zv
