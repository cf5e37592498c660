#pragma once
// The resources of an evaluated course and their cousinages: for each resource, the other courses
// (cousins) that use it or a resource linked to it, with the weeks and the cell where each sits,
// sorted by how the cousin depends on the evaluation. Constraints work from these lists and never
// read the tables. Every object here comes from the allocators of the evaluation context.

#include "foundation/domains/domaine.h"
#include "foundation/types/typeinfo.h"
#include "model/courses/cours.h"
#include "model/resources/ressources.h"
#include "placement/grilles/grille.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zv {

class TBaseXiZV;
template <class T>
class TAllocateurObjets;

enum class TypeDependanceCousinage : uint8_t {
    cFixe,             // another course at a known cell in evaluated weeks (or the course itself, held fixed)
    cSynchrone,        // declared, never built here
    cSynchroneSelf,    // the evaluated course itself, moving with the evaluation
    cHorsDomaine,      // another course placed outside the evaluated weeks
    cHorsDomaineSelf,  // the evaluated course itself outside the evaluated weeks
    cNonPlace          // another course not placed in some evaluated weeks
};
ZV_ENUMERATION_NOMS(TypeDependanceCousinage, cFixe, cSynchrone, cSynchroneSelf, cHorsDomaine, cHorsDomaineSelf, cNonPlace)
inline constexpr int cNombreDependancesCousinage = 6;
using TypeDependancesCousinages = TEnsemble<TypeDependanceCousinage::cFixe, TypeDependanceCousinage::cNonPlace>;

enum class TypeCategorieCousinage : uint8_t { cParSuperposition, cParOccurrences };

class TCousinage;
class TRessourceEvaluee;

// A resource as a cousin sees it.
class TRessourceCousine {
public:
    virtual ~TRessourceCousine() = default;
};

class TRessourceZV : public TRessourceCousine {
public:
    uint32_t FNumero = 0;
    TypeRessource FContenu;

    void Initialiser(uint32_t ANumero, const TypeRessource& AContenu) {
        FNumero = ANumero;
        FContenu = AContenu;
    }
    // A room counting more than one room.
    bool EstGroupeSalles() const noexcept {
        return FContenu.Genre == TypeGenreRessource::Salle && FContenu.NombreSalles > 1;
    }
};

class TCousinage {
public:
    virtual ~TCousinage() = default;

    TRessourceEvaluee* RessourceEvaluee = nullptr;
    TRessourceCousine* RessourceCousine = nullptr;
    TypeHoraire DureeCousin = 0;
    TypeCoordGrille CoordCousin;             // invalid when the cousin is not placed
    TypeDomaine DomaineCousinageTousJours;   // whatever the day
    TypeDomaine DomaineCousinageMemeJour;    // on the cousin's day
    std::vector<TypeDomaine> DomaineCousinageParJour; // one per day of the grid, or none
    uint32_t FNumeroCousin = 0;              // 0: the evaluated course itself

    uint32_t NumeroCousin(uint32_t ANumeroSelf) const noexcept { return FNumeroCousin ? FNumeroCousin : ANumeroSelf; }
    TypeDomaine GetDomaineCousinage(int32_t AJour) const noexcept {
        if (DomaineCousinageParJour.empty())
            return DomaineCousinageTousJours;
        return AJour >= 0 && size_t(AJour) < DomaineCousinageParJour.size() ? DomaineCousinageParJour[size_t(AJour)]
                                                                          : TypeDomaine();
    }
    bool AvecDomainesParJour() const noexcept { return !DomaineCousinageParJour.empty(); }
};

using TypeListeCousinages = std::vector<TCousinage*>;

class TRessourceEvaluee {
public:
    virtual ~TRessourceEvaluee() = default;

    const TypeListeCousinages& GetCousinages(TypeDependanceCousinage ADependance) const noexcept {
        return FCousinages[size_t(ADependance)];
    }
    // False when no constraint asked for ADependance, or, but outside the evaluated weeks, when
    // the cousinage holds neither on the cousin's day nor per day; otherwise it is appended.
    bool DeclarerCousinage(TCousinage* ACousinage, TypeDependanceCousinage ADependance);
    void AjouterDependancesCousinages(const TypeDependancesCousinages& ADependances) noexcept {
        FDependencesCousinage = FDependencesCousinage | ADependances;
    }
    const TypeDependancesCousinages& DependancesCousinages() const noexcept { return FDependencesCousinage; }
    void ClearCousinages() noexcept;
    bool DejaAvecCousinages() const noexcept;

    virtual int GetCategorie() const = 0;
    // Whether a cousin on ACousine occupies this resource.
    virtual bool CouvertePar(const TRessourceCousine* ACousine) const = 0;

protected:
    std::array<TypeListeCousinages, cNombreDependancesCousinage> FCousinages;
    TypeDependancesCousinages FDependencesCousinage;
};

class TCousinageZV;

class TRessourceEvalueeZV : public TRessourceEvaluee {
public:
    uint32_t FNumero = 0;
    TypeRessource FContenu;
    TypeDomaine FDomainePresenceParEcho; // present only through a room of its room group
    std::vector<uint32_t> FRelationsAssociees;
    TypeDomaine FDomainePresence;

    void Initialiser(const TRessourceZV& ARessource, const std::vector<uint32_t>& ARelations,
                     const TypeDomaine& ADomainePresence, const TypeDomaine& ADomainePresenceParEcho);
    bool EstGroupeSalles() const noexcept {
        return FContenu.Genre == TypeGenreRessource::Salle && FContenu.NombreSalles > 1;
    }
    int GetCategorie() const override { return EstGroupeSalles() ? 1 : 0; }
    // This resource itself; for a TD or option group, any promotion as well.
    bool CouvertePar(const TRessourceCousine* ACousine) const override;

    const std::vector<TRessourceEvalueeZV*>& SallesReportGroupe() const noexcept { return FSallesReportGroupe; }
    void DeclarerSalleReportGroupe(TRessourceEvalueeZV* ARessource);
    // Gives every cousinage of the six lists, then itself, back to their allocators.
    void FreeAvecCousinages(TAllocateurObjets<TRessourceEvalueeZV>& AAllocateurRessources,
                            TAllocateurObjets<TCousinageZV>& AAllocateurCousinages);
    // Moves the cousinages to AVers when it is the same resource with the same presence, no
    // cousinage yet and the same relations once those of each resource's own course are read as 0.
    bool TransfererCousinagesSiJumelles(TBaseXiZV& ABase, uint32_t ACoursOld, uint32_t ACoursNew,
                                        TRessourceEvalueeZV* AVers);

private:
    std::vector<TRessourceEvalueeZV*> FSallesReportGroupe;
};

class TCousinageZV : public TCousinage {
public:
    uint32_t FNumeroRelation = 0;
    TypeCours FContenuCours;
    bool FCousinProtege = false; // protected against the current user

    void Initialiser(TBaseXiZV& ABase, TRessourceEvaluee* ARessourceEvaluee, TRessourceCousine* ARessourceCousine,
                     uint32_t ANumeroRelation, uint32_t ANumeroCours, const TypeCoordGrille& ACoordCousin,
                     const TypeDomaine& ADomaineTousJours, const TypeDomaine& ADomaineMemeJour,
                     std::vector<TypeDomaine> ADomainesParJour, const TypeCours& AContenuCours);
    TRessourceEvalueeZV* RessourceEvalueeZV() const noexcept { return static_cast<TRessourceEvalueeZV*>(RessourceEvaluee); }
    TRessourceZV* RessourceCousineZV() const noexcept { return static_cast<TRessourceZV*>(RessourceCousine); }
};

} // namespace zv
