#pragma once
// The queries on courses: their resources, parents and children, protections, models, typologies,
// lessons and oral exams.
// Each object keeps the blocks, tables and earlier query objects the database gives it.

#include "foundation/arrays/dynarray.h"
#include "foundation/containers/liste.h"
#include "foundation/domains/cardinaldomaine.h"
#include "foundation/domains/domaine.h"
#include "foundation/containers/mappingcardinalinteger.h"
#include "foundation/time/intervaldatetime.h"
#include "foundation/time/semaineetplace.h"
#include "model/courses/etatcours.h"
#include "model/resources/ressources.h"
#include "records/database/requetesxi.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

namespace zv {

class TFactoryTypeSemaineEtPlace;
class TParametresTemps;
class TRequetesCours;
class TRequetesEleves;
class TRequetesElevesCours;
class TRequetesParametresTemps;
class TRequetesRessources;
class TXiAbsenceEleve;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiCours;
class TXiDemandeReservation;
class TXiDisponibiliteCours;
class TXiJourFerie;
class TXiMatiere;
class TXiModeleCours;
class TXiOral;
class TXiPonderation;
class TXiProgramme;
class TXiProgrammeContenu;
class TXiProtectionCours;
class TXiProtectionModeleCours;
class TXiRegroupementCours;
class TXiRelationCours;
class TXiRelationDocumentJoint;
class TXiRelationOralEleve;
class TXiRelationParenteCours;
class TXiRelationProgrammeRessource;
class TXiRelationRessourceEleve;
class TXiRessource;
class TXiTypologieCours;
struct TypeAbsenceEleve;
struct TypeCours;

// Minutes of the courses an absence makes a student miss: all of them, and those with compulsory
// roll call.
struct TypeDureesAbsence {
    int32_t Minutes = 0;
    int32_t MinutesAppelOblig = 0;
    friend bool operator==(const TypeDureesAbsence&, const TypeDureesAbsence&) = default;
};

// Sets of course states and of kinships, one byte each, bit n for value n: 63 every state, 14 the
// placed ones.
using TypeEtatsCours = TEnsemble<TypeEtatCours::EnEchec, TypeEtatCours::NonPlacable>;
using TypeParentesCours = TEnsemble<TypeParenteCours::CoursPere, TypeParenteCours::CoursSimple>;
inline constexpr TypeEtatsCours cTousEtatsCours{TypeEtatCours::EnEchec, TypeEtatCours::Impose, TypeEtatCours::TjsPose,
                                                TypeEtatCours::Pose,    TypeEtatCours::APoser, TypeEtatCours::NonPlacable};
inline constexpr TypeEtatsCours cEtatsCoursPlaces{TypeEtatCours::Impose, TypeEtatCours::TjsPose, TypeEtatCours::Pose};

class TRequetesCours : public TRequetesXi {
    ZV_CLASSE(TRequetesCours, TRequetesXi)
public:
    TRequetesCours(TXiCours* AXiCours, TParametresTemps* AParametresTemps, TXiDisponibiliteCours* AXiDisponibiliteCours,
                   TRequetesParametresTemps* ARequetesParametresTemps, TRequetesRessources* ARequetesRessources,
                   TXiRelationDocumentJoint* AXiRelationDocumentJoint,
                   TXiRelationProgrammeRessource* AXiRelationProgrammeRessource,
                   TXiProgrammeContenu* AXiProgrammeContenu, TXiProgramme* AXiProgramme, TXiPonderation* AXiPonderation,
                   TXiJourFerie* AXiJourFerie, TXiDemandeReservation* AXiDemandeReservation, TXiRessource* AXiRessource,
                   TXiRelationCours* AXiRelationCours, TXiRegroupementCours* AXiRegroupementCours,
                   TXiRelationParenteCours* AXiRelationParenteCours);

    TXiCours* XiCours() const noexcept { return FXiCours; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TXiDisponibiliteCours* XiDisponibiliteCours() const noexcept { return FXiDisponibiliteCours; }
    TRequetesParametresTemps* RequetesParametresTemps() const noexcept { return FRequetesParametresTemps; }
    TRequetesRessources* RequetesRessources() const noexcept { return FRequetesRessources; }
    TXiRelationDocumentJoint* XiRelationDocumentJoint() const noexcept { return FXiRelationDocumentJoint; }
    TXiRelationProgrammeRessource* XiRelationProgrammeRessource() const noexcept { return FXiRelationProgrammeRessource; }
    TXiProgrammeContenu* XiProgrammeContenu() const noexcept { return FXiProgrammeContenu; }
    TXiProgramme* XiProgramme() const noexcept { return FXiProgramme; }
    TXiPonderation* XiPonderation() const noexcept { return FXiPonderation; }
    TXiJourFerie* XiJourFerie() const noexcept { return FXiJourFerie; }
    TXiDemandeReservation* XiDemandeReservation() const noexcept { return FXiDemandeReservation; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TXiRelationCours* XiRelationCours() const noexcept { return FXiRelationCours; }
    TXiRegroupementCours* XiRegroupementCours() const noexcept { return FXiRegroupementCours; }
    TXiRelationParenteCours* XiRelationParenteCours() const noexcept { return FXiRelationParenteCours; }

    // ---- Resources of a course
    // In relation order (by resource, then order), one pair per relation whose weeks meet ADomaine
    // and whose resource's kind is in AGenres (a missing resource counts as a room): the resource
    // and the weeks of the relation within ADomaine. Empty for an empty domain.
    TypeListeCardinalDomaine RessourcesEtDomainesDuCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                         const TypeGenresRessource& AGenres) const;
    // The resources of those pairs: ascending and each once, or with AEnListe one per relation in
    // relation order.
    TCardinalDynArray RessourcesDuCours(uint32_t ACours, const TypeDomaine& ADomaine, const TypeGenresRessource& AGenres,
                                        bool AEnListe = false) const;
    // Every week, every kind.
    TCardinalDynArray RessourcesDuCoursToutesSemaines(uint32_t ACours, bool AEnListe = false) const;
    // Within the course's weeks (any week for a mobile course); empty for a missing course.
    TCardinalDynArray RessourcesDuCoursDansDomaine(uint32_t ACours, const TypeGenresRessource& AGenres,
                                                   const TypeDomaine& ADomaine) const;
    // The audience within the potential weeks: classes, TD and option groups, and groups with
    // AAvecGroupes; a part a group of the course already holds is left out.
    TCardinalDynArray PublicDuCours(uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecGroupes) const;
    bool RessourceEstDansCours(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t ARessource) const;
    // The weeks of the resource in the course within ADomaine.
    TypeDomaine DomaineRessourceDansCours(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t ARessource) const;
    int32_t NombreRelationsDuCours(uint32_t ACours) const;
    // The pairs of RessourcesEtDomainesDuCours with the weeks a group of the course covers taken
    // out of its classes, TD and option groups: such a part keeps its other weeks (all its
    // relations together), appended after the others, possibly with no week left, and goes when a
    // group has exactly its weeks.
    TypeListeCardinalDomaine RessourcesEtDomainesHorsComposantes(uint32_t ACours, const TypeDomaine& ADomaine,
                                                                 const TypeGenresRessource& AGenres) const;
    TCardinalDynArray RessourcesHorsComposantes(uint32_t ACours, const TypeDomaine& ADomaine,
                                                const TypeGenresRessource& AGenres) const;

    // ---- Courses of a resource
    TCardinalDynArray CoursDeLaRessource(uint32_t ARessource) const;
    // The courses in the states asked, with the resource's weeks in them (cut to the placed weeks
    // of a placed course); a course without such a week is left out. In relation order.
    TypeListeCardinalDomaine CoursEtDomainesDeLaRessource(uint32_t ARessource, const TypeEtatsCours& AEtats) const;
    TCardinalDynArray CoursDeLaRessourceDansDomaine(uint32_t ARessource, const TypeDomaine& ADomaine,
                                                    const TypeEtatsCours& AEtats) const;
    // The teachers of the resource's courses, in the weeks the resource has them within ADomaine.
    TCardinalDynArray ProfesseursDesCoursDeLaRessource(uint32_t ARessource, const TypeDomaine& ADomaine) const;
    // Over the placed courses, parents aside, of the resource in ADomaine: those starting between
    // the two places; whether one (other than ACoursExclu) takes a place between them; whether
    // one takes APlace.
    TCardinalDynArray CoursPlacesDeLaRessourceEntrePlaces(uint32_t ARessource, const TypeDomaine& ADomaine,
                                                          int32_t APremierePlace, int32_t ADernierePlace) const;
    bool RessourceOccupeeEntrePlaces(uint32_t ARessource, const TypeDomaine& ADomaine, int32_t APremierePlace,
                                     int32_t ADernierePlace, uint32_t ACoursExclu) const;
    bool RessourceOccupeeALaPlace(uint32_t ARessource, const TypeDomaine& ADomaine, int32_t APlace) const;

    // ---- Parents and children
    // The parent of a child course (0 when no relation names it), the course itself otherwise.
    // Raises EExceptionArticleInexistant for a missing course.
    uint32_t CoursPere(uint32_t ACours) const;
    // Ascending.
    TCardinalDynArray CoursFils(uint32_t APere) const;
    int32_t NombreCoursFils(uint32_t APere) const { return int32_t(CoursFils(APere).size()); }
    // The other children of the course's parent; raises as CoursPere.
    TCardinalDynArray CoursFreres(uint32_t ACours) const;
    TCardinalDynArray CoursFilsSelonEtatDansDomaine(uint32_t APere, const TypeEtatsCours& AEtats,
                                                    const TypeDomaine& ADomaine) const;
    // The courses of the kinships asked; with AAvecFils the children of every parent as well.
    TCardinalDynArray FiltrerCoursSelonParente(const TCardinalDynArray& ACours, const TypeParentesCours& AParentes,
                                               bool AAvecFils) const;
    // The smallest place of the children; the places of the week when none is placed.
    int32_t PremierePlaceDesFils(uint32_t APere) const;
    // The smallest place of the children placed in ADomaine starting the week the parent does;
    // the places of the week when none.
    int32_t PlaceDuPremierFilsDansDomaine(uint32_t APere, const TypeDomaine& ADomaine) const;
    // Whether every child of the course's parent has the parent's value: true for a simple course
    // (FilsDeMemePlace compares, and finds no child) and, but for FilsDeMemeEffectif and
    // FilsDeMemePlace, when the course's compacting settings do not ask for the check. Raise
    // EExceptionArticleInexistant for a missing course, parent or child, but FilsDeMemeDuree,
    // true for a missing course.
    bool FilsDeMemeDuree(uint32_t ACours) const;
    bool FilsDeMemeTypologie(uint32_t ACours) const;
    bool FilsDeMemePlace(uint32_t ACours) const;
    bool FilsDeMemeMemo(uint32_t ACours) const;
    bool FilsDeMemePonderationAvantApport(uint32_t ACours) const;
    bool FilsDeMemePonderationApresApport(uint32_t ACours) const;
    bool FilsDeMemePonderationT2(uint32_t ACours) const;
    bool FilsDeMemeEffectif(uint32_t ACours) const;
    bool FilsDeMemeMatiere(uint32_t ACours) const;
    // The course has the subject, and so do all its children when that is checked.
    bool CoursEstDeMatiere(uint32_t ACours, uint32_t AMatiere) const;
    // One of the courses, parents replaced by their children, is in one of the states.
    bool UnCoursDansEtats(const TCardinalDynArray& ACours, const TypeEtatsCours& AEtats) const;
    // One existing child of the course cannot be placed.
    bool PereAvecFilsNonPlacable(uint32_t ACours) const;
    // Whether the course is shown in the weeks ADomaine (the display domain): a child is judged by
    // its parent with AParLePere. A course not placed, or a placed parent with a child that cannot
    // be placed, by its potential weeks; a placed course without weeks is in every domain, another
    // by its weeks. False for a missing course.
    bool CoursPresentDansDomaine(uint32_t ACours, const TypeDomaine& ADomaine, bool AParLePere) const;
    QString NomRegroupementDuCours(uint32_t ACours) const;
    // The wishes and availabilities of the course, those of its parent for a child.
    TCardinalDynArray DisponibilitesDuCours(uint32_t ACours) const;

    // ---- Other tests
    // The course has a resource other than ARessource and, for a group, its components.
    bool CoursAvecAutresRessources(uint32_t ARessource, uint32_t ACours) const;
    // Two resources of one category (teachers, groups, classes with their parts, rooms) share a
    // week of ADomaine. Raises EExceptionArticleInexistant for a missing relation.
    bool RessourcesDeMemeCategorieSimultanees(uint32_t ACours, const TypeDomaine& ADomaine) const;

    // ---- Time, dates and programmes
    // Time answers need places per hour: without them every duration, volume and date is 0 or empty.
    // Volumes count places times weeks times 2. Raise EExceptionArticleInexistant for a missing course.
    int32_t VolumeDuCoursDansDomaine(uint32_t ACours, const TypeDomaine& ADomaine) const;
    int32_t VolumeTotalDuCours(uint32_t ACours) const;
    // The teaching time within ADomaine in seconds: a placed course counts its places week by week
    // (public holidays left out unless AAvecJoursFeries, excluded places left out); a course without
    // a place spreads its total time evenly over its potential weeks, the first ones taking the
    // remainder a second each, and AApproximatif tells when its weeks do not make its number of
    // weeks and only some of them are asked. 0 for a missing course and one in a state not asked.
    int32_t DureeDansDomaineEnSecondes(uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecNonPlaces,
                                       bool AAvecNonPlacables, bool AAvecJoursFeries, bool& AApproximatif) const;
    int32_t DureeHorsPlacesExcluesEnSecondes(uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecNonPlaces,
                                             bool AAvecNonPlacables, bool AAvecJoursFeries, bool& AApproximatif,
                                             const TypeEnsemblesParSemaine& APlacesExclues) const;
    int32_t DureeDansDomaineEnMinutes(uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecNonPlaces,
                                      bool AAvecNonPlacables, bool AAvecJoursFeries, bool& AApproximatif) const;
    int32_t DureeHorsPlacesExcluesEnMinutes(uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecNonPlaces,
                                            bool AAvecNonPlacables, bool AAvecJoursFeries, bool& AApproximatif,
                                            const TypeEnsemblesParSemaine& APlacesExclues) const;
    int32_t MinutesDePlaces(int32_t ANombreCreneaux, int32_t APlacesParCreneau) const;
    // By the first week within the reference domain (none first), then the place (a parent's first
    // child's), the duration and the number.
    TCardinalDynArray TrierListeCoursParDatePremiereSeanceDansDomaine(const TCardinalDynArray& ACours,
                                                                      const TypeDomaine& ADomaineReference) const;
    // The days the resource has the placed course (not a parent), one interval per day.
    TIntervalDatetimeDynArray JoursDuCoursPourLaRessource(uint32_t ACours, uint32_t ARessource) const;
    TIntervalDatetimeDynArray JoursDuCoursPourLaRessourceDansDomaine(uint32_t ACours, uint32_t ARessource,
                                                                     const TypeDomaine& ADomaine) const;
    bool CoursDeLaRessourceDansIntervalles(uint32_t ACours, uint32_t ARessource,
                                           const TIntervalDatetimeDynArray& AIntervalles) const;
    // When a placed course starts in week ASemaine; for another course, the end of the week's last
    // working day (+0.999).
    TDateTime DebutDuCoursDansLaSemaine(uint32_t ACours, int32_t ASemaine) const;
    TDateTime DateDuCoursDansLaSemaine(uint32_t ACours, int32_t ASemaine) const;
    // The resources of one entry of a programme for a subject, of the kinds asked.
    TCardinalDynArray RessourcesDuProgramme(uint32_t AProgramme, uint32_t AIdentRPR, uint32_t AMatiere,
                                            const TypeGenresRessource& AGenres) const;
    // The programme of the resource one of whose entries for the subject has exactly those
    // teachers, classes, TD and option groups; 0 when none.
    uint32_t ProgrammeDeRessourcesEtMatiere(uint32_t ARessource, uint32_t AMatiere,
                                            const TCardinalDynArray& ARessources) const;
    uint32_t ProgrammeDuCoursDansDomaine(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t ARessource,
                                         bool ASansTestEtat) const;
    uint32_t ProgrammeDuCoursDansLaSemaine(uint32_t ACours, int32_t ASemaine, uint32_t ARessource,
                                           bool ASansTestEtat) const;
    // The content of the programme that lesson ANumeroSeance (from 1) falls in; 0 beyond them.
    uint32_t ContenuDuProgrammePourLaSeance(int32_t ANumeroSeance, uint32_t AProgramme) const;

private:
    // Places per hour are set.
    bool TempsDefini() const;
    // ACondition: the compacting setting that asks for the check (-1: always).
    bool FilsDeMemeChamp(uint32_t ACours, int32_t ACondition, bool AAvecCoursSimple,
                         const std::function<bool(const TypeCours&, const TypeCours&)>& AEgaux) const;

    TXiCours* FXiCours;
    TParametresTemps* FParametresTemps;
    TXiDisponibiliteCours* FXiDisponibiliteCours;
    TRequetesParametresTemps* FRequetesParametresTemps;
    TRequetesRessources* FRequetesRessources;
    TXiRelationDocumentJoint* FXiRelationDocumentJoint;
    TXiRelationProgrammeRessource* FXiRelationProgrammeRessource;
    TXiProgrammeContenu* FXiProgrammeContenu;
    TXiProgramme* FXiProgramme;
    TXiPonderation* FXiPonderation;
    TXiJourFerie* FXiJourFerie;
    TXiDemandeReservation* FXiDemandeReservation;
    TXiRessource* FXiRessource;
    TXiRelationCours* FXiRelationCours;
    TXiRegroupementCours* FXiRegroupementCours;
    TXiRelationParenteCours* FXiRelationParenteCours;
};

class TRequetesCoursProtectionDemande : public TRequetesXi {
    ZV_CLASSE(TRequetesCoursProtectionDemande, TRequetesXi)
public:
    TRequetesCoursProtectionDemande(TXiCours* AXiCours, TXiOral* AXiOral, TXiDisponibiliteCours* AXiDisponibiliteCours,
                                    TRequetesCours* ARequetesCours, TParametresTemps* AParametresTemps,
                                    TXiRelationParenteCours* AXiRelationParenteCours,
                                    TXiProtectionCours* AXiProtectionCours);

    TXiCours* XiCours() const noexcept { return FXiCours; }
    TXiOral* XiOral() const noexcept { return FXiOral; }
    TXiDisponibiliteCours* XiDisponibiliteCours() const noexcept { return FXiDisponibiliteCours; }
    TRequetesCours* RequetesCours() const noexcept { return FRequetesCours; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TXiRelationParenteCours* XiRelationParenteCours() const noexcept { return FXiRelationParenteCours; }
    TXiProtectionCours* XiProtectionCours() const noexcept { return FXiProtectionCours; }

    // Whether the selected courses can be grouped under one parent: ACours becomes the selection
    // with each parent replaced by its children, AEchec the failure word (echecfusioncours.h,
    // 0x0001 when possible) and the answer the parent the selection already has (0: none). Raises
    // EExceptionArticleInexistant for a parent that cannot be read.
    uint32_t ControlerRegroupementSousPere(TypeEnsembleCardinal& ACours, uint16_t& AEchec) const;

private:
    TXiCours* FXiCours;
    TXiOral* FXiOral;
    TXiDisponibiliteCours* FXiDisponibiliteCours;
    TRequetesCours* FRequetesCours;
    TParametresTemps* FParametresTemps;
    TXiRelationParenteCours* FXiRelationParenteCours;
    TXiProtectionCours* FXiProtectionCours;
};

class TRequetesModelesCours : public TRequetesXi {
    ZV_CLASSE(TRequetesModelesCours, TRequetesXi)
public:
    TRequetesModelesCours(TXiModeleCours* AXiModeleCours, TParametresTemps* AParametresTemps,
                          TXiProtectionModeleCours* AXiProtectionModeleCours, TXiCopieUtilisateur* AXiCopieUtilisateur,
                          TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur);

    TXiModeleCours* XiModeleCours() const noexcept { return FXiModeleCours; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TXiProtectionModeleCours* XiProtectionModeleCours() const noexcept { return FXiProtectionModeleCours; }
    TXiCopieUtilisateur* XiCopieUtilisateur() const noexcept { return FXiCopieUtilisateur; }
    TXiCopieGroupeUtilisateur* XiCopieGroupeUtilisateur() const noexcept { return FXiCopieGroupeUtilisateur; }

    // A template is open to every user copy when free, or limited to the users' profiles; a
    // protected one to the administrators of the current data server and to the copies and
    // group copies its protections name. False for a missing template or copy.
    bool ModeleCoursAccessible(uint32_t AModele, uint32_t ACopieUtilisateur) const;
    // By name.
    TCardinalDynArray ModelesCoursAccessibles(uint32_t ACopieUtilisateur) const;
    // The table's default duration for a missing template; 0 without places per hour.
    int32_t DureeModeleEnMinutes(uint32_t AModele) const;

private:
    TXiModeleCours* FXiModeleCours;
    TParametresTemps* FParametresTemps;
    TXiProtectionModeleCours* FXiProtectionModeleCours;
    TXiCopieUtilisateur* FXiCopieUtilisateur;
    TXiCopieGroupeUtilisateur* FXiCopieGroupeUtilisateur;
};

class TRequetesTypologieCours : public TRequetesXi {
    ZV_CLASSE(TRequetesTypologieCours, TRequetesXi)
public:
    TRequetesTypologieCours(TXiTypologieCours* AXiTypologieCours, TParametresTemps* AParametresTemps);

    TXiTypologieCours* XiTypologieCours() const noexcept { return FXiTypologieCours; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }

private:
    TXiTypologieCours* FXiTypologieCours;
    TParametresTemps* FParametresTemps;
};

class TRequetesSeance : public TRequetesXi {
    ZV_CLASSE(TRequetesSeance, TRequetesXi)
public:
    TRequetesSeance(TXiCours* AXiCours, TParametresTemps* AParametresTemps,
                    TFactoryTypeSemaineEtPlace* AFactoryTypeSemaineEtPlace, TRequetesElevesCours* ARequetesElevesCours,
                    TRequetesEleves* ARequetesEleves, TRequetesCours* ARequetesCours, TXiRessource* AXiRessource,
                    TXiAbsenceEleve* AXiAbsenceEleve, TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                    TXiRelationCours* AXiRelationCours);

    TXiCours* XiCours() const noexcept { return FXiCours; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TFactoryTypeSemaineEtPlace* FactoryTypeSemaineEtPlace() const noexcept { return FFactoryTypeSemaineEtPlace; }
    TRequetesElevesCours* RequetesElevesCours() const noexcept { return FRequetesElevesCours; }
    TRequetesEleves* RequetesEleves() const noexcept { return FRequetesEleves; }
    TRequetesCours* RequetesCours() const noexcept { return FRequetesCours; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TXiAbsenceEleve* XiAbsenceEleve() const noexcept { return FXiAbsenceEleve; }
    TXiRelationRessourceEleve* XiRelationRessourceEleve() const noexcept { return FXiRelationRessourceEleve; }
    TXiRelationCours* XiRelationCours() const noexcept { return FXiRelationCours; }

    // A window is ADomaine from APremierePlace of its first week to ADernierePlace of its last,
    // the weeks between counting whole. A séance is added when the course's occurrence in its week
    // (from its place, Duree places long, running into the next week) meets the window of that
    // week; adding an existing séance changes nothing.

    // The placed course (not a parent) through its relations with the resource (any resource when
    // 0) of the kind, in the student's weeks in the resource when a student is given; without a
    // resource every week of the course in ADomaine counts too.
    void AjouterSeancesDuCours(TypeEnsembleSeance& ASeances, uint32_t ACours, const TypeDomaine& ADomaine,
                               int32_t APremierePlace, int32_t ADernierePlace, uint32_t ARessource,
                               TypeGenreRessource AGenre, uint32_t AEleve) const;
    // Through each membership of the student. Raises EExceptionArticleInexistant for a missing
    // membership or course relation the indexes give.
    void SeancesDeEleve(TypeEnsembleSeance& ASeances, uint32_t AEleve, const TypeDomaine& ADomaine,
                        int32_t APremierePlace, int32_t ADernierePlace) const;
    void SeancesDeRessource(TypeEnsembleSeance& ASeances, uint32_t ARessource, const TypeDomaine& ADomaine,
                            int32_t APremierePlace, int32_t ADernierePlace, TypeGenreRessource AGenre) const;
    void SeancesDeProfesseur(TypeEnsembleSeance& ASeances, uint32_t AProfesseur, const TypeDomaine& ADomaine,
                             int32_t APremierePlace, int32_t ADernierePlace) const;
    // From (SemaineDebut, PlaceDebut) to (SemaineFin, PlaceFin); all zero for a missing absence.
    TypeIntervalSemaineEtPlace IntervalleDeLAbsence(uint32_t AAbsence) const;
    // The minutes of the student's séances in ADomaine the absence covers. Raise
    // EExceptionArticleInexistant for a missing absence.
    TypeDureesAbsence DureesDeLAbsence(uint32_t AAbsence, const TypeDomaine& ADomaine) const;
    // The same for a period from APremierePlace of ADomaine's first week to ADernierePlace of its last.
    TypeDureesAbsence DureesDeLAbsenceSurPeriode(uint32_t AAbsence, const TypeDomaine& ADomaine,
                                                 int32_t APremierePlace, int32_t ADernierePlace) const;
    // Adds the minutes the absence makes the student miss to the entry of each course's subject.
    void MinutesAbsenceParMatiere(uint32_t AAbsence, TMappingCardinalInteger& AMinutes, bool AAppelObligSeulement,
                                  const TypeDomaine& ADomaine) const;
    // Adds the minutes of the student's courses (unplaced ones too) in ADomaine to the entry of
    // each course's subject among the keys of AMatieres.
    void MinutesDeCoursParMatiere(uint32_t AEleve, const TypeDomaine& ADomaine, const TMappingCardinalInteger& AMatieres,
                                  TMappingCardinalInteger& AMinutes, bool AAppelObligSeulement) const;
    // Seconds of the séance the student's absences leave him present; for a course outside the
    // grid, its time in the week (AApproximatif written then only).
    int32_t DureePresenceEleveALaSeance(const TypeSeance& ASeance, uint32_t AEleve, bool AAvecNonPlaces,
                                        bool& AApproximatif) const;

private:
    // Of the course's séance in week ASemaine; false when it has no place.
    bool OccurrenceDuCours(const TypeCours& ACours, uint32_t ASemaine, TypeIntervalSemaineEtPlace& AOccurrence) const;
    bool SeanceDansFenetre(const TypeCours& ACours, uint32_t ASemaine, const TypeDomaine& ADomaine,
                           int32_t APremierePlace, int32_t ADernierePlace) const;
    int32_t MinutesDePlaces(int32_t APlaces) const;
    // The séances of the absence's student from APremierePlace of its first week to ADernierePlace of
    // its last, measured against the absence, séance by séance in ADomaine.
    void ParcourirSeancesAbsence(const TypeAbsenceEleve& AAbsence, const TypeDomaine& ADomaine, int32_t APremierePlace,
                                 int32_t ADernierePlace,
                                 const std::function<void(const TypeCours&, int32_t AMinutes)>& AAjouter) const;

    TXiCours* FXiCours;
    TParametresTemps* FParametresTemps;
    TFactoryTypeSemaineEtPlace* FFactoryTypeSemaineEtPlace;
    TRequetesElevesCours* FRequetesElevesCours;
    TRequetesEleves* FRequetesEleves;
    TRequetesCours* FRequetesCours;
    TXiRessource* FXiRessource;
    TXiAbsenceEleve* FXiAbsenceEleve;
    TXiRelationRessourceEleve* FXiRelationRessourceEleve;
    TXiRelationCours* FXiRelationCours;
};

enum class TypeEtatEleveOral : uint8_t {
    eeo_OK, eeo_PresentCoursAbsentOral, eeo_PresentOralAbsentCours, eeo_PresentOralDepassantHoraire,
    eeo_AbsentCoursAbsentOral
};

struct TypeEleveOralAvecEtat {
    uint32_t NumeroEleve = 0;
    TypeEtatEleveOral EtatEleveOral = TypeEtatEleveOral::eeo_OK;
    friend bool operator==(const TypeEleveOralAvecEtat&, const TypeEleveOralAvecEtat&) = default;
};
using TypeArrayElevesOralAvecEtat = QList<TypeEleveOralAvecEtat>;

// Why an oral cannot be made on a course (bits).
inline constexpr uint8_t cPbOralSansEleve = 1;
inline constexpr uint8_t cPbOralPasUneSemaine = 2;
inline constexpr uint8_t cPbOralNonPlace = 4;
inline constexpr uint8_t cPbOralExistant = 8;
inline constexpr uint8_t cPbOralSemainesVerrouillees = 16;
inline constexpr uint8_t cPbOralPereOuFils = 32;

struct TypeBilanCreationOraux {
    TCardinalDynArray CoursAptes;
    TCardinalDynArray CoursInaptes;
    int32_t SansEleve = 0;
    int32_t PasUneSemaine = 0; // not counted when also unplaced
    int32_t NonPlaces = 0;
    int32_t AvecOral = 0;
    int32_t Verrouilles = 0;
    int32_t PeresOuFils = 0;
};

class TRequetesOral : public TRequetesXi {
    ZV_CLASSE(TRequetesOral, TRequetesXi)
public:
    TRequetesOral(TParametresTemps* AParametresTemps, TRequetesCours* ARequetesCours,
                  TRequetesElevesCours* ARequetesElevesCours, TXiMatiere* AXiMatiere, TXiCours* AXiCours,
                  TXiRelationOralEleve* AXiRelationOralEleve, TXiOral* AXiOral);

    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TRequetesCours* RequetesCours() const noexcept { return FRequetesCours; }
    TRequetesElevesCours* RequetesElevesCours() const noexcept { return FRequetesElevesCours; }
    TXiMatiere* XiMatiere() const noexcept { return FXiMatiere; }
    TXiCours* XiCours() const noexcept { return FXiCours; }
    TXiRelationOralEleve* XiRelationOralEleve() const noexcept { return FXiRelationOralEleve; }
    TXiOral* XiOral() const noexcept { return FXiOral; }

    TypeDomaine DomaineDeLOral(uint32_t AOral) const;
    TCardinalDynArray OrauxSurDomaine(const TypeDomaine& ADomaine) const;
    bool DureeOralSuffisante(int32_t ANombreEleves, int32_t ADureeEnPlaces, int32_t AMinutesParEleve) const;
    // The ordered students first, then the course's students without an order.
    TypeArrayElevesOralAvecEtat ElevesDeLOralAvecEtat(uint32_t AOral) const;
    // The student's start in minutes from the start of the course, -1 when beyond its end.
    int32_t DecalageEleveDansOral(uint32_t AOral, uint32_t AEleve) const;
    // Bit n for state n; 16 without students; the bit of eeo_OK only when alone.
    uint8_t EtatsDeLOral(uint32_t AOral) const;
    bool OralComplet(uint32_t AOral) const { return EtatsDeLOral(AOral) == 1; }
    // Raises EExceptionArticleInexistant when the oral or its course is missing.
    bool OralPubliable(uint32_t AOral) const;
    TCardinalDynArray OrauxPubliables(const TCardinalDynArray& AOraux) const;
    bool CoursAOral(uint32_t ACours) const;
    bool CoursAvecOral(const TCardinalDynArray& ACours) const;
    bool OralPublie(const TCardinalDynArray& AOraux) const;
    uint8_t ProblemesCreationOral(uint32_t ACours, bool AVerifierPlacement) const;
    TypeBilanCreationOraux BilanCreationOraux(const TCardinalDynArray& ACours) const;

private:
    TParametresTemps* FParametresTemps;
    TRequetesCours* FRequetesCours;
    TRequetesElevesCours* FRequetesElevesCours;
    TXiMatiere* FXiMatiere;
    TXiCours* FXiCours;
    TXiRelationOralEleve* FXiRelationOralEleve;
    TXiOral* FXiOral;
};

} // namespace zv
