#pragma once
// Who may change a protected course: its owner, an administrator of the data server, and the users
// or user groups its protection rows list (a child course follows its parent's rows). The queries
// read the current record of the course table; those that move it put it back.

#include "foundation/arrays/dynarray.h"
#include "model/users/protectionacces.h"

#include <cstdint>

namespace zv {

class TBaseXiZV;

// A protection row names the current course and AAdministre.
bool ProtectionExiste(TBaseXiZV& ABase, const TypeAdministre& AAdministre);
// Whether AAdministre may change the current course. Grantee number 0 never may; the owner test
// concerns user copies only, so a group copy with the owner's number is not the owner.
bool CoursAccessiblePour(TBaseXiZV& ABase, const TypeAdministre& AAdministre);
bool CoursProtegePourUtilisateur(TBaseXiZV& ABase, uint32_t ANumeroCopieUtilisateur);
// The same for course ACours, made current for the question.
bool CoursProtegePourUtilisateurDe(TBaseXiZV& ABase, uint32_t ACours, uint32_t ANumeroCopieUtilisateur);
// False for a course with free access; otherwise protected for the copy of the user logged in.
bool CoursCourantProtegePourUtilisateurCourant(TBaseXiZV& ABase);
// False when ACours does not exist.
bool CoursProtegePourUtilisateurCourant(TBaseXiZV& ABase, uint32_t ACours);
// The courses of the resource's course relations protected for the current user, ascending, once.
TCardinalDynArray CoursProtegesDeRessource(TBaseXiZV& ABase, uint32_t ARessource);

} // namespace zv
