#pragma once
// The evaluation context of one element (a course): the start cells evaluated, its duration, its
// evaluated resources with their cousinages and the direct blocking courses met while building
// them. It owns its master context.

#include "foundation/domains/domaine.h"
#include "foundation/time/intervaldatetime.h"
#include "model/courses/cours.h"
#include "placement/contextes/contextemaster.h"
#include "placement/contextes/cousinage.h"
#include "placement/grilles/allocateurobjets.h"
#include "placement/grilles/parplace.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace zv {

class TContexteEval {
public:
    TContexteEval(std::unique_ptr<TContexteMaster> AContexteMaster, TypeHoraire ADureeEvaluee, uint32_t ANumeroEvalue);
    virtual ~TContexteEval();
    TContexteEval(const TContexteEval&) = delete;
    TContexteEval& operator=(const TContexteEval&) = delete;

    using TypeFiltreRessource = std::function<bool(const TRessourceEvaluee*)>;
    // Switches the context to another element; not possible here.
    virtual void Rebrancher(uint32_t ANumeroEvalue, const TypeFiltreRessource& AFiltreRessource);
    virtual std::vector<TRessourceEvaluee*> RessourcesEvaluees() const = 0;

    uint32_t CoursEvalue() const noexcept { return FCoursEvalue; }
    const TypeGrille& GrilleEval() const noexcept { return FGrilleEval; }
    const TypeDomaine& DomaineEvalue() const noexcept { return FDomaineEvalue; }
    TypeHoraire DureeEvaluee() const noexcept { return FDureeEvaluee; }
    TContexteMaster* ContexteMaster() const noexcept { return FContexteMaster.get(); }
    const TypeGrille& GrilleMaster() const noexcept { return FContexteMaster->GrilleMaster(); }
    // Returns the master context and forgets it.
    std::unique_ptr<TContexteMaster> _DetacherContexteMaster() noexcept { return std::move(FContexteMaster); }
    // Records that cousin ANumeroCousin blocks that start cell over those weeks (union).
    void AjouterGenantDirect(const TypeCoordGrille& ACoord, uint32_t ANumeroCousin, const TypeDomaine& ADomaine);
    // None until the first direct genant.
    const TDomaineParIdParPlace* GenantsDirects() const noexcept { return FGenantsDirects.get(); }

protected:
    // The fields of a new element on the same master context.
    void InitialiserPour(uint32_t ANumeroEvalue);

    uint32_t FCoursEvalue = 0;
    TypeGrille FGrilleEval;
    std::unique_ptr<TContexteMaster> FContexteMaster;
    TypeDomaine FDomaineEvalue;
    TypeHoraire FDureeEvaluee = 0;
    std::unique_ptr<TDomaineParIdParPlace> FGenantsDirects;
};

class TContexteEvalCours : public TContexteEval {
public:
    static constexpr int32_t cTailleBlocs = 50;

    // Reads the course (raises "Article inexistant" when absent) and builds its evaluated resources.
    TContexteEvalCours(std::unique_ptr<TContexteMasterZV> AContexteMaster, const TypeDomaine& ADomaineSelfGenantFixe,
                       TypeHoraire ADureeEvaluee, uint32_t ACours);
    ~TContexteEvalCours() override;

    std::vector<TRessourceEvaluee*> RessourcesEvaluees() const override;
    const std::vector<TRessourceEvalueeZV*>& RessourcesEvalueesZV() const noexcept { return FRessourcesEvaluees; }
    TContexteMasterZV& MasterZV() const noexcept { return static_cast<TContexteMasterZV&>(*FContexteMaster); }
    TBaseXiZV& BaseXi() const noexcept { return FBaseXi; }
    const TypeCours& ContenuCoursEvalue() const noexcept { return FContenuCoursEvalue; }
    const TypeDomaine& DomaineModeleRessource() const noexcept { return FDomaineModeleRessource; }
    const TypeDomaine& DomaineSelfGenantFixe() const noexcept { return FDomaineSelfGenantFixe; }
    bool EstRebranche() const noexcept { return FEstRebranche; }

    // The resource (remembered once read); none when it does not exist.
    TRessourceZV* GetRessourceZV(uint32_t ANumeroRessource);
    // The resource model's weeks outside the course's potential weeks, plus those of ADomaine within.
    TypeDomaine GetDomaineRessource(const TypeDomaine& ADomaine) const;
    // A cousinage declared to ARessourceEvaluee, or none (empty domain, or refused).
    TCousinageZV* CreerCousinage(TRessourceEvalueeZV* ARessourceEvaluee, TRessourceZV* ARessourceCousine,
                                 uint32_t ANumeroRelation, uint32_t ANumeroCours, const TypeDomaine& ADomaineCousinage,
                                 const TIntervalDatetimeDynArray& AIntervallesLien, const TypeCours& AContenuCours,
                                 TypeDependanceCousinage ADependance);
    // Builds the cousinages of every evaluated resource; after a switch, resources that took over
    // their predecessor's cousinages keep them. AProtegerFilsVerrouilles: the locked children of
    // the evaluated parent count as cousins.
    void PreparerCousinages(bool AProtegerFilsVerrouilles);
    void Rebrancher(uint32_t ANumeroEvalue, const TypeFiltreRessource& AFiltreRessource) override;

    // Blocks held by the three allocators (for checks that nothing piles up).
    int32_t NbBlocsAlloues() const noexcept;

private:
    void ConstruireRessourcesEvaluees();
    void LibererRessourcesEvaluees(std::vector<TRessourceEvalueeZV*>& ARessources);
    void PreparerCousinagesDe(TRessourceEvalueeZV* ARessource, bool AProtegerFilsVerrouilles);

    TypeDomaine FDomaineModeleRessource;
    TypeDomaine FDomaineSelfGenantFixe;
    TBaseXiZV& FBaseXi;
    TypeCours FContenuCoursEvalue;
    TAllocateurObjets<TRessourceZV> FAllocateurRessources{cTailleBlocs};
    TAllocateurObjets<TCousinageZV> FAllocateurCousinages{cTailleBlocs};
    TAllocateurObjets<TRessourceEvalueeZV> FAllocateurRessourcesEvaluees{cTailleBlocs};
    std::map<uint32_t, TRessourceZV*> FMappingRessources;
    TRessourceZV* FCacheRessource = nullptr;
    std::vector<TRessourceEvalueeZV*> FRessourcesEvaluees;
    bool FEstRebranche = false;
};

} // namespace zv
