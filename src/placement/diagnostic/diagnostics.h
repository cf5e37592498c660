#pragma once
// The findings of a course evaluation kept place by place and cause by cause, for the grids that
// colour each place for the course being moved: free, tolerated (only teaching constraints
// exceeded), public holiday or blocked, for the course itself, for each (resource, course-resource
// relation) of the course, and cumulated. Filled while the place table is filled (TValPlaces).

#include "foundation/containers/ensemble.h"
#include "foundation/domains/domaine.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace zv {

class TBaseXiZV;

// The causes, in the order of the symptoms (TypeSymptome).
enum class TypeDiagnostic : uint8_t {
    DAucune, DOccupe, DOccupeVerrouille, DOccupeVerrouilleSouple, DOccupeProtege, DGroupeSature, DEspacementCours,
    DIndispoCours, DIndispoRessource, DVoeuCours, DVoeuRessource, DMatieresIncompatibles, DMaxHeureJourMatiere,
    DMaxHeureHebdoMatiere, DDemiPension, DJourFerie, DMaxHeureJourRessource, DMaxHeureHebdoRessource, DHorsGrille,
    DSitesHeureTransition, DSitesDureeTrajet, DSitesNbTransitions, DMaxJoursAnnuelsRessource, DMaxJoursTravailles,
    DMaxDemiJoursTravailles, DPauses
};
inline constexpr int cNombreDiagnostics = 26;
// One 32-bit word.
using TypeDiagnostics = TEnsemble<TypeDiagnostic::DAucune, TypeDiagnostic::DPauses>;

enum class TypeGenreDiagnostic : uint8_t { DiagnoPourCours, DiagnoPourRessource };
enum class TypeGenreDomaine : uint8_t { DToutDomaine, DHorsDomaineCours, DDomaineCours, DDomainePotentiel };

// Per place: the tolerated, holiday and blocking weeks, then the weeks of each cause.
class TDiagnostic {
public:
    explicit TDiagnostic(int32_t ANombrePlaces);

    void Initialiser();
    // Nothing for DAucune or a place out of range.
    void Ajouter(int32_t APlace, const TypeDomaine& ADomaine, TypeDiagnostic ACause);
    TypeDomaine DomaineTolere(int32_t APlace) const { return Entree(APlace, cTolere); }
    TypeDomaine DomaineFerie(int32_t APlace) const { return Entree(APlace, cFerie); }
    TypeDomaine DomaineBloquant(int32_t APlace) const { return Entree(APlace, cBloquant); }
    // The union of (weeks of the cause within ADomaineDiagno) over the causes of the set.
    TypeDomaine DomaineParDiagnostics(int32_t APlace, const TypeDiagnostics& ARaisonDiagno,
                                      const TypeDomaine& ADomaineDiagno) const;
    // The causes whose weeks meet ADomaineDiagno.
    TypeDiagnostics DiagnosticsParDomaine(int32_t APlace, const TypeDomaine& ADomaineDiagno) const;
    int32_t Nombre() const noexcept { return FNombre; }

private:
    static constexpr int cTolere = 0, cFerie = 1, cBloquant = 2, cPremiereCause = 3;
    using TypeEntree = std::array<TypeDomaine, cPremiereCause + cNombreDiagnostics>;
    TypeDomaine Entree(int32_t APlace, int ARang) const;

    int32_t FNombre;
    std::vector<TypeEntree> FTable;
};

struct TypeElementTableDiagno {
    uint32_t NumeroRessource = 0;
    uint32_t NumeroRelationCours = 0;
    std::unique_ptr<TDiagnostic> ODiagnostic;
};

class TDiagnostics {
public:
    TDiagnostics(TBaseXiZV& ABase, int32_t ANombrePlaces);
    ~TDiagnostics();
    TDiagnostics(const TDiagnostics&) = delete;
    TDiagnostics& operator=(const TDiagnostics&) = delete;

    // The four cumuls are emptied and kept; the per-resource diagnostics go.
    void Initialiser(bool ACoursContraintEstUnPere);
    // Resource 0 stands for the resource table's current record; the relation is 0 for a parent
    // course, and relation 0 otherwise stands for the relation table's current record. None when
    // absent and not ACreer.
    TDiagnostic* DiagnosticDeRessource(uint32_t ANumeroRessource, uint32_t ANumeroRelationCours, bool ACreer);
    // A resource finding on a resource that does not exist is ignored.
    void Ajouter(int32_t APlace, const TypeDomaine& ADomaine, TypeDiagnostic ACause, TypeGenreDiagnostic AGenre,
                 uint32_t ANumeroRessource, uint32_t ANumeroRelationCours);
    TypeDomaine FiltreDomaine(const TypeDomaine& ADomaine, TypeGenreDomaine AGenre) const;

    // The bucket in the course diagnostic and in the resources cumul, filtered.
    TypeDomaine DomaineTolereCours(int32_t APlace, TypeGenreDomaine AGenre) const;
    TypeDomaine DomaineFerieCours(int32_t APlace, TypeGenreDomaine AGenre) const;
    TypeDomaine DomaineBloquantCours(int32_t APlace, TypeGenreDomaine AGenre) const;
    TypeDomaine DomaineBloquantCours(int32_t APlace, const TypeDomaine& AFiltreDomaine) const;
    TypeDomaine DomaineBloquant(int32_t APlace, uint32_t ANumeroRessource, uint32_t ANumeroRelationCours,
                                TypeGenreDomaine AGenre) const;
    // The weeks of ADomaineFiltre in which at least one place of the week is neither blocked nor a
    // holiday for the course or its resources other than rooms; filtered.
    TypeDomaine DomaineUnePlaceLibre(const TypeDomaine& ADomaineFiltre, TypeGenreDomaine AGenre) const;

    TypeDomaine DomaineParDiagnosticsCours(int32_t APlace, const TypeDiagnostics& ARaison, const TypeDomaine& ADomaine) const;
    TypeDiagnostics DiagnosticsCoursParDomaine(int32_t APlace, const TypeDomaine& ADomaine) const;
    TypeDomaine DomaineParDiagnosticsCumulSurDomainePlace(int32_t APlace, const TypeDiagnostics& ARaison,
                                                          const TypeDomaine& ADomaine) const;
    TypeDiagnostics DiagnosticsCumulSurDomainePlaceParDomaine(int32_t APlace, const TypeDomaine& ADomaine) const;
    TypeDomaine DomaineParDiagnosticsRessource(int32_t APlace, const TypeDiagnostics& ARaison, const TypeDomaine& ADomaine,
                                               uint32_t ANumeroRessource, uint32_t ANumeroRelationCours) const;
    TypeDiagnostics DiagnosticsRessourceParDomaine(int32_t APlace, const TypeDomaine& ADomaine, uint32_t ANumeroRessource,
                                                   uint32_t ANumeroRelationCours) const;
    TypeDomaine DomaineParDiagnosticsCumulRessources(int32_t APlace, const TypeDiagnostics& ARaison,
                                                     const TypeDomaine& ADomaine) const;
    TypeDiagnostics DiagnosticsCumulRessourcesParDomaine(int32_t APlace, const TypeDomaine& ADomaine) const;

    void SetDomaineCours(const TypeDomaine& ADomaine) noexcept { FDomaineCours = ADomaine; }
    void SetDomainePotentiel(const TypeDomaine& ADomaine) noexcept { FDomainePotentiel = ADomaine; }
    int32_t NombrePlaces() const noexcept { return FNombrePlaces; }
    bool CoursContraintEstUnPere() const noexcept { return FCoursContraintEstUnPere; }
    int32_t NbDiagnosticsRessources() const noexcept { return int32_t(FTableDiagnosticsRessources.size()); }

private:
    // The key of an entry, resolved as DiagnosticDeRessource says.
    std::pair<uint32_t, uint32_t> Cle(uint32_t ANumeroRessource, uint32_t ANumeroRelationCours) const;
    const TDiagnostic* Trouver(uint32_t ANumeroRessource, uint32_t ANumeroRelationCours) const;

    TBaseXiZV& FBaseXi;
    int32_t FNombrePlaces;
    bool FCoursContraintEstUnPere = false;
    TypeElementTableDiagno FDiagnosticCours;
    TypeElementTableDiagno FCumulDiagnosticsRessources;
    TypeElementTableDiagno FCumulDiagnosticsRessourcesSansSalle;
    TypeElementTableDiagno FCumulTousDiagnoSurDomaineCours;
    std::map<std::pair<uint32_t, uint32_t>, TypeElementTableDiagno> FTableDiagnosticsRessources;
    TypeDomaine FDomaineCours;
    TypeDomaine FDomainePotentiel;
};

} // namespace zv
