#pragma once
// The relations between resources (a group and its components, a class and its TD and option
// groups, a room group and its rooms, each resource and itself): reading them, their extraction
// and visibility flags, the components of a group with a label, the resources associated with a
// resource and the weeks in which given resources take part in a course. Routines that move a
// current record put it back before returning unless moving it is what they are for.

#include "foundation/arrays/dynarray.h"
#include "foundation/containers/ensemble.h"
#include "foundation/domains/domaine.h"
#include "model/tables/genresressource.h"
#include "queries/links/ressourcesconcernees.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

class TBaseXiZV;
struct TypeRelationRessources;

// The relation from ARessource1 to ARessource2 becomes current; false when there is none.
bool AccederRelationEntre(TBaseXiZV& ABase, uint32_t ARessource1, uint32_t ARessource2);
// Nil when none; raises EExceptionArticleInexistant for a missing resource.
const TypeRelationRessources* ArticleRelationEntre(TBaseXiZV& ABase, uint32_t ARessource1, uint32_t ARessource2);
bool RessourceEnRelationAvecElleMeme(TBaseXiZV& ABase, uint32_t ARessource);
// The relation's second resource becomes the current resource.
bool AccederRessourceDeRelation(TBaseXiZV& ABase, uint32_t ARelation);
// The mother of the current resource becomes current.
bool AccederRessourceMere(TBaseXiZV& ABase);
// The mother of ARessource becomes current; on failure the former current resource stays.
bool AccederRessourceMereDe(TBaseXiZV& ABase, uint32_t ARessource);
// Both relations (0 when missing); true when one exists.
bool RelationsDansLesDeuxSens(TBaseXiZV& ABase, uint32_t ARessource1, uint32_t ARessource2, uint32_t& ARelation12,
                              uint32_t& ARelation21);
// For a resource of AGenre: true when its relations reach exactly one other resource of that kind.
bool UniqueRessourceDeMemeGenreLiee(TBaseXiZV& ABase, uint32_t ARessource, TypeGenreRessource AGenre,
                                    uint32_t& ARessourceLiee);
// For a class or a resource of AGenre: the resources of AGenre it contains outside the partition
// APartitionExclue (0: none left out).
TCardinalDynArray RessourcesLieesDeGenreHorsPartition(TBaseXiZV& ABase, uint32_t ARessource,
                                                      TypeGenreRessource AGenre, uint32_t APartitionExclue);
// A relation either way, or a link in the link cache.
bool RessourcesLieesOuEnRelation(TBaseXiZV& ABase, uint32_t ARessource1, uint32_t ARessource2);
// Extracted and visible: a resource by its own relation, a TD or option group by its class's
// relation to it; with AVersMere a TD or option group by its class's own relation and a room of
// a room group by the group's.
bool RessourceCouranteExtraiteEtVisualisable(TBaseXiZV& ABase, bool AVersMere);
bool EstRelationExtraiteEtVisualisable(TBaseXiZV& ABase, uint32_t ARessource, bool AVersMere);
// Visible by the relation with its class (TD and option groups) or with itself.
int32_t NombreRessourcesVisualisablesDeGenre(TBaseXiZV& ABase, TypeGenreRessource AGenre);
bool RessourceEstVisualisable(TBaseXiZV& ABase, uint32_t ARessource);
int32_t NombreSousRessourcesDe(TBaseXiZV& ABase, uint32_t ARessource);
int32_t NombreSousRessourcesDeLaRessourceCourante(TBaseXiZV& ABase);
// Each component of the group that is not a group, made current, in relation order.
bool PourChaqueComposanteDuGroupe(TBaseXiZV& ABase, uint32_t AGroupe, void* ADonnees, const TypeRappelParcours& ARappel);
bool PourChaqueComposanteDuGroupeCourant(TBaseXiZV& ABase, void* ADonnees, const TypeRappelParcours& ARappel);
// The names of a group's components by ascending number; empty for another resource.
QString LibelleComposantesDeLaRessourceCourante(TBaseXiZV& ABase, const QString& ASeparateur);
QString LibelleComposantesDuGroupe(TBaseXiZV& ABase, uint32_t AGroupe, const QString& ASeparateur);
// Adds the second resource of each existing relation.
void RessourcesDesRelations(TBaseXiZV& ABase, const TCardinalDynArray& ARelations, TypeEnsembleCardinal& AResultat);
// A class itself, the class of a TD or option group's partition; 0 otherwise.
uint32_t ClasseDeLaRessource(TBaseXiZV& ABase, uint32_t ARessource);

// Whether the resource takes part in the course in ADomaine: through its first relation with it,
// within the course's weeks for a course that is not mobile, and with APlaces within the placed
// weeks of a placed course.
bool RessourceParticipeAuCours(TBaseXiZV& ABase, uint32_t ARessource, uint32_t ACours, bool APlaces,
                               const TypeDomaine& ADomaine);
bool RessourceNonGroupeParticipeAuCours(TBaseXiZV& ABase, uint32_t ARessource, uint32_t ACours, bool APlaces,
                                        const TypeDomaine& ADomaine);
bool RessourceHorsGroupeDeSallesParticipeAuCours(TBaseXiZV& ABase, uint32_t ARessource, uint32_t ACours, bool APlaces,
                                                 const TypeDomaine& ADomaine);

// The resources associated with a resource: with AStructure its structure (components, TD and
// option groups, mother, rooms of a room group), with AHorsDiplome and ADansDiplome the resources
// linked to it outside and within its class. Ascending; empty without a flag.
TCardinalDynArray RessourcesAssociees(TBaseXiZV& ABase, uint32_t ARessource, bool AStructure, bool AHorsDiplome,
                                      bool ADansDiplome);
// The weeks of the relations of the resources and their associated resources with the course,
// within its placed weeks (APlaces) or its potential ones. Raises EExceptionArticleInexistant for
// a missing course.
TypeDomaine DomaineDesRessourcesAuCours(TBaseXiZV& ABase, const TCardinalDynArray& ARessources, bool AStructure,
                                        bool AHorsDiplome, bool ADansDiplome, bool APlaces, uint32_t ACours);
// The same over a cancelled course's relations, within its cancelled weeks.
TypeDomaine DomaineDesRessourcesAuCoursAnnule(TBaseXiZV& ABase, const TCardinalDynArray& ARessources, bool AStructure,
                                              bool AHorsDiplome, bool ADansDiplome, uint32_t AAnnulation);

} // namespace zv
