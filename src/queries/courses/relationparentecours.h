#pragma once
// Families of courses: a parent course whose weeks are shared out among its child courses. The
// routines move between a course, its parent, its children and its siblings, add up and count
// their weeks, recompute the potential weeks of the children and compare two courses of a family.
// Routines named after the current course read the current record of the course table; a walk
// makes each course (or relation) current in turn and puts every current record back, on every
// way out. The count of placements under way is the base's (TBaseXiZV::PlacementEnCours).

#include "foundation/domains/domaine.h"
#include "foundation/arrays/dynarray.h"
#include "queries/links/ressourcesconcernees.h"

#include <cstdint>

namespace zv {

class TBaseXiZV;

class TRelationParenteCours {
public:
    // The parent-child records naming the course as parent (pair order), then as child.
    static TCardinalDynArray Liste(TBaseXiZV& ABase, uint32_t ACours);
};

// A parent: true, nothing moves. A simple course: false. A child: its parent becomes the current
// course (and its parent-child record the current relation); false when no record names it.
bool AccederAuCoursPere(TBaseXiZV& ABase);
// The child of the first record naming the current course as parent becomes current.
bool AccederAuPremierCoursFils(TBaseXiZV& ABase);
// The current course when it is not a child; else its parent, 0 when no record names it.
uint32_t CoursPereDuCoursCourant(TBaseXiZV& ABase);
// A child's parent becomes the current course; any other current course stays.
void AccederCoursPereCourant(TBaseXiZV& ABase);

// The current course first with AAvecPere, then each of its children (a missing one, or one no
// longer recorded as its child, passed over).
bool PourChaqueCoursFilsDuCoursCourant(TBaseXiZV& ABase, const TypeRappelParcours& ARappel, void* ADonnees,
                                       bool AAvecPere);
// For a child only: the children of its parent in record order, itself only with AAvecLuiMeme.
bool PourChaqueCoursFrereDuCoursCourant(TBaseXiZV& ABase, const TypeRappelParcours& ARappel, void* ADonnees,
                                        bool AAvecLuiMeme);
// The parent-child records of the current course, as parent or child, ascending, each made the
// current relation.
bool PourChaqueRelationParenteDuCoursCourant(TBaseXiZV& ABase, const TypeRappelParcours& ARappel, void* ADonnees);

// The weeks of the placed children.
TypeDomaine DomaineDesCoursFilsPlaces(TBaseXiZV& ABase);
TypeDomaine DomaineDesCoursFilsPlaces(TBaseXiZV& ABase, uint32_t ACours);
// The weeks of the siblings (the course itself aside): placed ones; waiting ones not mobile.
TypeDomaine DomaineDesCoursFreresPlaces(TBaseXiZV& ABase);
TypeDomaine DomaineDesCoursFreresPlaces(TBaseXiZV& ABase, uint32_t ACours);
TypeDomaine DomaineDesCoursFreresNonPlaces(TBaseXiZV& ABase);
// Both together; empty for a parent and a superposable course.
TypeDomaine DomaineOccupeParLesCoursFreres(TBaseXiZV& ABase);
TypeDomaine DomaineOccupeParLesCoursFreres(TBaseXiZV& ABase, uint32_t ACours);
// The weeks of the parent (the course itself for a parent); empty for a simple course.
TypeDomaine DomaineDuCoursPere(TBaseXiZV& ABase);
TypeDomaine DomaineDuCoursPere(TBaseXiZV& ABase, uint32_t ACours);
int32_t NombreSemainesDuCoursPere(TBaseXiZV& ABase);
int32_t NombreSemainesDesCoursFreres(TBaseXiZV& ABase);
int32_t NombreCoursFilsDuCoursCourant(TBaseXiZV& ABase);
int32_t NombreCoursFilsPlaces(TBaseXiZV& ABase);
int32_t NombreCoursFilsNonPlaces(TBaseXiZV& ABase);

// The child's potential weeks become its weeks plus those of AD1 not in AD2; written only when
// that changes them.
void MettreAJourDomainePotentielDuFils(TBaseXiZV& ABase, uint32_t AFils, const TypeDomaine& AD1,
                                       const TypeDomaine& AD2);
// For a mobile course: every child of its family gets its weeks plus the parent's potential
// weeks that no placed child takes.
void RecalculerDomainesPotentielsDesFils(TBaseXiZV& ABase, uint32_t ACours);

// The checks of DifferencesEntreCours.
namespace differences_cours {
inline constexpr uint16_t Duree = 0x0001;
inline constexpr uint16_t Matiere = 0x0002;
inline constexpr uint16_t Typologie = 0x0004;
inline constexpr uint16_t PonderationAvantApport = 0x0008;
inline constexpr uint16_t PonderationApresApport = 0x0010;
inline constexpr uint16_t PonderationT2 = 0x0020;
inline constexpr uint16_t Protection = 0x0040;
inline constexpr uint16_t Proprietaire = 0x0080;
inline constexpr uint16_t Memo = 0x0100;
inline constexpr uint16_t Etat = 0x0200;
inline constexpr uint16_t Mobile = 0x0400;
inline constexpr uint16_t Fractionnement = 0x0800;
inline constexpr uint16_t Place = 0x1000;
inline constexpr uint16_t Semaines = 0x2000;
inline constexpr uint16_t Ressources = 0x4000;
inline constexpr uint16_t Site = 0x8000;
} // namespace differences_cours

// How ACours2 differs from ACours1 in the checks asked: 6 for the duration or subject, 2 for
// another field or the resources (added to what was found), 1 for the state, place or weeks; 0
// when they agree or one is missing.
uint32_t DifferencesEntreCours(TBaseXiZV& ABase, uint32_t ACours1, uint32_t ACours2, uint16_t AVerifications);

// Makes current the relation of the current course with the resource and order of the current
// relation; false when there is none.
bool AccederRelationHomologue(TBaseXiZV& ABase);

} // namespace zv
