#pragma once
// Room-group counts and walks over the subjects of resources. The routines work on the current
// records of the tables (the current resource, the current course) and leave every current record
// where they found it.

#include "foundation/domains/domaine.h"
#include "model/tables/genresressource.h"

#include <cstdint>
#include <functional>

namespace zv {

class TBaseXiZV;

// For the current resource and the current course: the largest number, over the weeks of ADomaine,
// of the relations of that resource in that course holding the week; 0 when none.
int32_t MaxRelationsParSemaine(TBaseXiZV& ABase, const TypeDomaine& ADomaine);
// For the current course: its room relations whose room is the group or one of its rooms.
int32_t NombreSallesDeCoursDansGroupe(TBaseXiZV& ABase, uint32_t AGroupe);
// The rooms of the group (its links to itself aside).
int32_t NombreSallesDuGroupe(TBaseXiZV& ABase, uint32_t AGroupe);
// The smallest room count the current room group can be given: the largest of its number of
// rooms, of the rooms of the group one of its courses (parents aside) uses, and of its largest
// number of simultaneous courses over the week.
int32_t NombreSallesMinimumDuGroupe(TBaseXiZV& ABase);

bool ExisteMatiereDeRessource(TBaseXiZV& ABase, uint32_t AMatiere, TypeGenreRessource AGenre, uint32_t ARessource);
bool ExisteMatierePersoDeRessource(TBaseXiZV& ABase, uint32_t AMatierePerso, TypeGenreRessource AGenre,
                                   uint32_t ARessource);
// With the resource's own kind; false for a resource that does not exist.
bool RessourceAMatiere(TBaseXiZV& ABase, uint32_t AMatiere, uint32_t ARessource);
bool RessourceAMatierePerso(TBaseXiZV& ABase, uint32_t AMatierePerso, uint32_t ARessource);

// A callback of the walks over subjects: the relation and its subject are current; an answer other
// than 0 stops the walk and is its answer.
using TypeRappelMatiere = std::function<int32_t(TBaseXiZV& ABase, void* ADonnees)>;
// The resource-subject relations of the resource, in the order of their subjects.
int32_t PourChaqueMatiereDeRessource(TBaseXiZV& ABase, TypeGenreRessource AGenre, uint32_t ARessource,
                                     void* ADonnees, const TypeRappelMatiere& ARappel);
int32_t PourChaqueMatiereDeRessourceCourante(TBaseXiZV& ABase, const TypeRappelMatiere& ARappel, void* ADonnees);
// Every resource-subject relation of the kind, by resource then subject.
int32_t PourChaqueMatiereDeGenre(TBaseXiZV& ABase, TypeGenreRessource AGenre, const TypeRappelMatiere& ARappel,
                                 void* ADonnees);
int32_t NombreMatieresDeGenre(TBaseXiZV& ABase, TypeGenreRessource AGenre);

} // namespace zv
