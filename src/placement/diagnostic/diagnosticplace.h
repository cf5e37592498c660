#pragma once
// The diagnostic of one place: what the constraints found there (a symptom, its weeks, the
// resource concerned and the courses that stand in the way), whether the place is possible, and
// the category of each week. One object is reused for every place of a grid: Clear empties it
// without freeing per place.

#include "foundation/domains/domaine.h"
#include "placement/contextes/cousinage.h"
#include "placement/diagnostic/symptomes.h"
#include "placement/grilles/allocateurobjets.h"
#include "placement/grilles/listes.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace zv {

// A course that blocks the place over some weeks.
class TInfoGenant {
public:
    TypeDomaine Domaine;
    uint32_t NumeroCousin = 0; // 0: the evaluated course itself
    int32_t Contribution = 0;
    TInfoGenant* InfoSuivante = nullptr;
};

struct TypeElementDiagnostic {
    TRessourceEvaluee* Ressource = nullptr; // none for a finding about the course itself
    TypeSymptome Symptome = TypeSymptome::_DAucune;
    TypeDomaine Domaine;
    uint32_t NombreGenants = 0;
    TypeEnsembleObjet<TRessourceCousine> RessourcesCousines;
    TInfoGenant* InfoGenants = nullptr;

    void InitPourRessource(TypeSymptome ASymptome, TRessourceEvaluee* ARessource, const TypeDomaine& ADomaine);
    void InitPourCours(TypeSymptome ASymptome, const TypeDomaine& ADomaine) { InitPourRessource(ASymptome, nullptr, ADomaine); }
    bool EstSymptomeCours() const noexcept { return Ressource == nullptr; }
    // The genants, latest first, as (course, weeks, contribution); 0 stands for ANumeroCoursEvalue.
    int32_t GetGenants(uint32_t ANumeroCoursEvalue, TypeNumerosEtDomaines& AListe) const;
};
using TypeListeDiagnostics = std::vector<TypeElementDiagnostic>;

class TDiagnosticPlace {
public:
    explicit TDiagnosticPlace(const TypeDomaine& ADomaineDiagInitial);
    virtual ~TDiagnosticPlace() = default;
    TDiagnosticPlace(const TDiagnosticPlace&) = delete;
    TDiagnosticPlace& operator=(const TDiagnosticPlace&) = delete;

    virtual void Clear();
    // Nothing is left to diagnose.
    virtual bool Complet() const { return FDomaineDiag.EstVide(); }
    // Only symptoms that never forbid a place.
    virtual bool PlacePossible() const { return (FSymptomes - cSymptomesPossibles).EstVide(); }
    virtual bool RenseignerGenants(TypeSymptome) const { return true; }
    // Appends a copy without genants; answers its position.
    virtual int32_t Ajouter(const TypeElementDiagnostic& AElement);
    // Nothing for a negative position or an empty domain.
    virtual void AjouterGenant(int32_t ARefDiag, uint32_t ANumeroGenant, const TypeDomaine& ADomaine,
                               int32_t AContribution);
    virtual void SetSymptomeHorsGrille();
    virtual TypeDomaine DomaineDesSymptomes(const TypeSymptomes& ASymptomes) const;
    virtual QString Dump(const QString& APrefixe) const;
    virtual TypeCategorieSymptome CategoriserSymptomes(const TypeSymptomes& ASymptomes) const = 0;
    virtual TypeCategorieSymptome CategorieNonForcable() const = 0;

    void ClearPourDomaine(const TypeDomaine& ADomaine);
    // A finding on the cousinage's resource (on the course when it has none) with its cousin as
    // genant over ADomaine; answers its position.
    int32_t AjouterCousinageSurDomaine(TypeSymptome ASymptome, const TCousinage& ACousinage, const TypeDomaine& ADomaine);
    int32_t AjouterCousinageMemeJour(TypeSymptome ASymptome, const TCousinage& ACousinage) {
        return AjouterCousinageSurDomaine(ASymptome, ACousinage, ACousinage.DomaineCousinageMemeJour);
    }
    TypeSymptomes TousSymptomes(const TypeDomaine& ADomaine) const;
    TypeSymptomes TousSymptomesSemaine(uint32_t ASemaine) const;
    TypeCategorieSymptome CategoriserSymptomesSemaine(uint32_t ASemaine) const {
        return CategoriserSymptomes(TousSymptomesSemaine(ASemaine));
    }
    TypeListeDiagnostics TousElements() const { return {FElements.begin(), FElements.begin() + FNbElements}; }
    // The findings meeting ADomaine, each reduced to the weeks in common.
    TypeListeDiagnostics TousElements(const TypeDomaine& ADomaine) const;

    const TypeSymptomes& Symptomes() const noexcept { return FSymptomes; }
    const TypeDomaine& DomaineInitial() const noexcept { return FDomaineInitial; }
    const TypeDomaine& DomaineDiag() const noexcept { return FDomaineDiag; }
    void SetDomaineDiag(const TypeDomaine& ADomaine) noexcept { FDomaineDiag = ADomaine; }
    void SetDomaineInitial(const TypeDomaine& ADomaine) noexcept { FDomaineInitial = ADomaine; }
    int32_t NbElements() const noexcept { return FNbElements; }
    const TypeElementDiagnostic& Element(int32_t ARang) const { return FElements.at(size_t(ARang)); }
    int32_t NbBlocsGenants() const noexcept { return FAllocateurGenants.NbBlocs(); }
    bool FAvecRessourcesCousines = false;

protected:
    TAllocateurObjets<TInfoGenant> FAllocateurGenants{10};
    int32_t FElementsAlloues = 0;
    int32_t FNbElements = 0;
    TypeListeDiagnostics FElements;
    TypeSymptomes FSymptomes;
    TypeDomaine FDomaineInitial;
    TypeDomaine FDomaineDiag;
};

class TDiagnosticPlaceCours : public TDiagnosticPlace {
public:
    TDiagnosticPlaceCours(const TypeDomaine& ADomaineDiagInitial, bool APourPlacementManuel)
        : TDiagnosticPlace(ADomaineDiagInitial), FPourPlacementManuel(APourPlacementManuel) {}

    TypeCategorieSymptome CategoriserSymptomes(const TypeSymptomes& ASymptomes) const override {
        return CategorieDesSymptomes(ASymptomes, FPourPlacementManuel);
    }
    TypeCategorieSymptome CategorieNonForcable() const override { return cCategorieNonForcable; }
    TypeDomaine DomaineDesSymptomes(const TypeSymptomes& ASymptomes) const override {
        return TDiagnosticPlace::DomaineDesSymptomes(ASymptomes) * FDomaineInitial;
    }
    // The findings on that resource; with a relation, only those whose resource stands for it.
    TypeListeDiagnostics GetListeDiagnosticsDeRessource(uint32_t ANumeroRessource, uint32_t ANumeroRelationCours) const;
    TypeDomaine DomaineDesSymptomesDeRessource(const TypeSymptomes& ASymptomes, uint32_t ANumeroRessource,
                                               uint32_t ANumeroRelationCours) const;
    bool PourPlacementManuel() const noexcept { return FPourPlacementManuel; }

private:
    bool FPourPlacementManuel;
};

// Findings merged by (resource, symptom).
class TDomaineParSymptomeEtRessource {
public:
    struct TypeCouple {
        TRessourceEvaluee* Ressource;
        TypeSymptome Symptome;
        friend bool operator==(const TypeCouple&, const TypeCouple&) = default;
    };
    struct TypeEntree {
        TypeCouple Couple;
        TypeDomaine Domaine;
    };
    void AddEltDiag(const TypeElementDiagnostic& AElement);
    void Clear() {
        FIndex.clear();
        FEntrees.clear();
    }
    static TypeElementDiagnostic CoupleToEltDiag(const TypeEntree& AEntree);
    // In the order the pairs first came.
    const std::vector<TypeEntree>& Entrees() const noexcept { return FEntrees; }

private:
    struct THash {
        size_t operator()(const TypeCouple& C) const noexcept {
            return std::hash<const void*>()(C.Ressource) * 31u + size_t(C.Symptome);
        }
    };
    std::unordered_map<TypeCouple, size_t, THash> FIndex;
    std::vector<TypeEntree> FEntrees;
};

} // namespace zv
