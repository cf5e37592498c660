#pragma once
// Which resources matter when one resource is shown (its rooms, its class and groups, the groups
// linked to it) and walks over the courses of the current resource and the rooms of the current
// room group. A walk moves the current records of the tables it reads and puts each back, on
// every way out; its callback receives the base and the caller's data and answers true to stop.

#include "foundation/domains/domaine.h"
#include "foundation/time/intervaldatetime.h"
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

using TypeRappelParcours = std::function<bool(TBaseXiZV& ABase, void* ADonnees)>;

// {R}, with option 8 and R a room group its rooms, with option 4 and R a room the rooms the
// table links to it.
TCardinalDynArray SallesDeLaSalle(TBaseXiZV& ABase, uint32_t ASalle, uint32_t AOptions);
// The resources whose timetable matters to R's, each with the dates it matters in.
QList<TypeCardinalArrayOfTInterval> RessourcesConcerneesAvecIntervalles(TBaseXiZV& ABase, uint32_t ARessource,
                                                                       uint32_t AOptions,
                                                                       const TIntervalDatetimeDynArray& AIntervalles);
// Their numbers over the whole year, ascending.
TCardinalDynArray RessourcesConcernees(TBaseXiZV& ABase, uint32_t ARessource, uint32_t AOptions);

// The courses of the resource whose weeks meet ADomaine (all with AToutesSemaines), in relation
// order; the relations of a room group with one course count once unless AChaqueRelation.
// AEleve (with AAvecEleve): only the weeks that student follows; APlacesSeulement: placed ones.
TCardinalDynArray CoursDeRessourceSurDomaine(TBaseXiZV& ABase, uint32_t ARessource, bool AChaqueRelation,
                                             uint32_t AEleve, bool AAvecEleve, bool APlacesSeulement,
                                             const TypeDomaine& ADomaine, bool AToutesSemaines);

// The courses of the current resource, as CoursDeRessourceSurDomaine selects them, each made
// current in turn.
bool PourChaqueCoursDeLaRessourceCourante(TBaseXiZV& ABase, void* ADonnees, bool AChaqueRelation,
                                          const TypeDomaine& ADomaine, bool AToutesSemaines,
                                          const TypeRappelParcours& ARappel);
// The rooms of the current room group, each made current in turn.
bool PourChaqueSalleDuGroupeCourant(TBaseXiZV& ABase, void* ADonnees, const TypeRappelParcours& ARappel);
// A callback adding the current resource to the TypeEnsembleCardinal of the data; never stops.
bool AjouterRessourceCouranteAuxNumeros(TBaseXiZV& ABase, void* ADonnees);

} // namespace zv
