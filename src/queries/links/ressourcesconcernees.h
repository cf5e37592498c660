#pragma once
// Which resources matter when one resource is shown (its rooms, its class and groups, the groups
// linked to it) and walks over the courses of the current resource and the rooms of the current
// room group. A walk moves the current records of the tables it reads and puts each back, on
// every way out; its callback receives the base and the caller's data and answers true to stop.

#include "foundation/domains/domaine.h"
#include "foundation/time/intervaldatetime.h"
#include "model/tables/genresressource.h"
#include "queries/links/cacheliens.h"
#include "records/tables/xicourant.h"

#include <QtCore/QList>

#include <cstdint>
#include <functional>

namespace zv {

class TBaseXiZV;

// Keeps the current record of a table and puts it back at its end.
class TPositionCouranteSauvee {
public:
    explicit TPositionCouranteSauvee(const TXiCourant* AXi);
    ~TPositionCouranteSauvee();
    TPositionCouranteSauvee(const TPositionCouranteSauvee&) = delete;
    TPositionCouranteSauvee& operator=(const TPositionCouranteSauvee&) = delete;

private:
    TGestionCourant_* FGestion;
};

// Options of RessourcesConcernees.
namespace options_ressources_concernees {
inline constexpr uint32_t LiensDansDiplome = 0x1;
inline constexpr uint32_t LiensHorsDiplome = 0x2;
inline constexpr uint32_t GroupesDeLaSalle = 0x4;
inline constexpr uint32_t SallesDuGroupe = 0x8;
} // namespace options_ressources_concernees

// Options of RessourcesConcerneesDansDomaine: what each element brings besides itself.
namespace options_ressources_domaine {
inline constexpr uint16_t TDEtOptionsDeLaClasse = 0x0001;
inline constexpr uint16_t ComposantesDuGroupe = 0x0002; // with their classes, groups and links within
inline constexpr uint16_t ClasseDuGroupe = 0x0004;      // the class of a TD or option group
inline constexpr uint16_t LiensDansDiplome = 0x0008;    // of a TD or option group
inline constexpr uint16_t SallesDuGroupe = 0x0010;      // the rooms of a room group
inline constexpr uint16_t GroupeDeLaSalle = 0x0020;     // the room group of a room
inline constexpr uint16_t ClasseDeLaPartition = 0x0100;
inline constexpr uint16_t LiensHorsDiplomeClasse = 0x0200;
inline constexpr uint16_t LiensHorsDiplome = 0x0400; // of a TD or option group
} // namespace options_ressources_domaine

// What LeCoursConcerneLaRessource asks about.
enum class TypeCoursConcerne : uint8_t { Cours, CoursAnnule };

using TypeRappelParcours = std::function<bool(TBaseXiZV& ABase, void* ADonnees)>;

// The plural label of an extended kind ("Enseignants", "Salles"...); empty for guardians, staff,
// partitions and what is no kind.
QString LibelleGenreRessourceEx(TypeGenreRessourceEx AGenre);
// The numbers, in the same order, repeats kept.
TCardinalDynArray NumerosDeRessourcesEx(const TRessourceExDynArray& ARessources);

// {R}, with option 8 and R a room group its rooms, with option 4 and R a room the rooms the
// table links to it.
TCardinalDynArray SallesDeLaSalle(TBaseXiZV& ABase, uint32_t ASalle, uint32_t AOptions);
// The resources whose timetable matters to R's, each with the dates it matters in.
QList<TypeCardinalArrayOfTInterval> RessourcesConcerneesAvecIntervalles(TBaseXiZV& ABase, uint32_t ARessource,
                                                                       uint32_t AOptions,
                                                                       const TIntervalDatetimeDynArray& AIntervalles);
// Their numbers over the whole year, ascending.
TCardinalDynArray RessourcesConcernees(TBaseXiZV& ABase, uint32_t ARessource, uint32_t AOptions);

// The resources the designations bring in the weeks ADomaine, sorted: a student his groups, a
// partition its parts, a resource itself, each with what AOptions adds for its kind. A designation
// of no resource (a subject, a guardian, a staff member) stays as given.
TRessourceExDynArray RessourcesConcerneesDansDomaine(TBaseXiZV& ABase, const TRessourceExDynArray& ARessources,
                                                     const TypeDomaine& ADomaine, uint16_t AOptions);

// The courses of the resource whose weeks meet ADomaine (all with AToutesSemaines), in relation
// order; the relations of a room group with one course count once unless AChaqueRelation.
// AEleve (with AAvecEleve): only the weeks that student follows; APlacesSeulement: placed ones.
TCardinalDynArray CoursDeRessourceSurDomaine(TBaseXiZV& ABase, uint32_t ARessource, bool AChaqueRelation,
                                             uint32_t AEleve, bool AAvecEleve, bool APlacesSeulement,
                                             const TypeDomaine& ADomaine, bool AToutesSemaines);

// Whether the course (or the cancellation) in ADomaine concerns the resource: it holds one of the
// resources RessourcesConcerneesDansDomaine gives for ARessource (or of ARessources), and when
// both are student groups linked only for a time, the group has the course within that time.
bool LeCoursConcerneLaRessource(TBaseXiZV& ABase, TypeCoursConcerne AGenre, uint32_t ARessource, uint16_t AOptions,
                                const TypeDomaine& ADomaine, uint32_t ACours);
bool LeCoursConcerneLesRessources(TBaseXiZV& ABase, TypeCoursConcerne AGenre, uint32_t ARessource,
                                  const TCardinalDynArray& ARessources, const TypeDomaine& ADomaine, uint32_t ACours);

// The courses of the current resource, as CoursDeRessourceSurDomaine selects them, each made
// current in turn.
bool PourChaqueCoursDeLaRessourceCourante(TBaseXiZV& ABase, void* ADonnees, bool AChaqueRelation,
                                          const TypeDomaine& ADomaine, bool AToutesSemaines,
                                          const TypeRappelParcours& ARappel);
// The courses of the current room, then of each room of the kind whose room group it is, in the
// order of the index on kind; each room is made current while its courses are walked.
bool PourChaqueCoursDeLaSalleCouranteEtDeSesSalles(TBaseXiZV& ABase, void* ADonnees, bool AChaqueRelation,
                                                   const TypeDomaine& ADomaine, bool AToutesSemaines,
                                                   const TypeRappelParcours& ARappel);
// The resources of the current course whose relation weeks meet ADomaine (all with
// AToutesSemaines), in relation order, each made current with its relation; the relations of a
// room group with the course count once unless AChaqueRelation.
bool PourChaqueRessourceDuCoursCourant(TBaseXiZV& ABase, const TypeRappelParcours& ARappel, void* ADonnees,
                                       const TypeDomaine& ADomaine, bool AToutesSemaines, bool AChaqueRelation);
// The same for the resources of one kind, a room group's relations always counting once.
bool PourChaqueRessourceDeGenreDuCoursCourant(TBaseXiZV& ABase, TypeGenreRessource AGenre, void* ADonnees,
                                              const TypeDomaine& ADomaine, bool AToutesSemaines,
                                              const TypeRappelParcours& ARappel);
// The rooms of the current room group, each made current in turn.
bool PourChaqueSalleDuGroupeCourant(TBaseXiZV& ABase, void* ADonnees, const TypeRappelParcours& ARappel);
// The resources of the kind that a link between resources makes containers of the current
// resource, each made current.
bool PourChaqueRessourceDeGenreLieeALaRessourceCourante(TBaseXiZV& ABase, TypeGenreRessource AGenre, void* ADonnees,
                                                        const TypeRappelParcours& ARappel);
// The links between resources whose container has the kind, in the order (kind, number, kind,
// number), each made current: mode 0 all of them, 1 those shown, 2 those shown and extracted, any
// other none; without ATous only those whose member has the same kind.
bool PourChaqueRelationDeGenre(TBaseXiZV& ABase, int32_t AMode, TypeGenreRessource AGenre, bool ATous, void* ADonnees,
                               const TypeRappelParcours& ARappel);
// Makes the first resource of the kind, in the order of the index on kind, current; false, nothing
// moved, when there is none.
bool PositionnerSurPremiereRessourceDeGenre(TBaseXiZV& ABase, TypeGenreRessource AGenre);
// A callback adding the current resource to the TypeEnsembleCardinal of the data; never stops.
bool AjouterRessourceCouranteAuxNumeros(TBaseXiZV& ABase, void* ADonnees);

} // namespace zv
