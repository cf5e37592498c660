#pragma once
// The engine's outward face: evaluate a course over a week domain, judge whether it can be posed,
// measure how urgent it is, and pose it at a place over chosen weeks (or lift it off), splitting
// it, lifting the courses in its way, placing the children of a parent course and keeping the
// family of moved courses. Every routine works on one open base and writes through its tables;
// transactions, rights and journals are the callers'. Splitting and compaction go through the
// course service of the base's proxy list (ServiceCoursDeBase).
//
// With the debug option "Tracer pose cours" on, each pose writes one line to the logging
// category "zv.placement.pose".

#include "foundation/containers/ensemble.h"
#include "foundation/domains/domaine.h"
#include "model/courses/etatcours.h"
#include "placement/diagnostic/diagnosticplace.h"
#include "placement/evaluation/evaluationcours.h"
#include "preferences/user/parametresutilisateurcalculateur.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QString>

#include <cstdint>
#include <map>
#include <memory>

namespace zv {

class TBaseXiZV;

Q_DECLARE_LOGGING_CATEGORY(lcPoseCours)

// The outcome of evaluating one course.
struct TypeEvaluationCours {
    uint32_t NumeroCours = 0;
    int32_t MeilleurePlace = 0; // the number of places when none
    TypeDomaine MeilleurDomaine;
    bool PlacePossibleToutesSemaines = false;
    bool MeilleurePlacePossible = false;
    bool CoursAReplacer = false;
    bool PereNonDeplacable = false;
    TypeDomaineParPlace MeilleurDomaineParPlace;
    TypeCategorieParPlace CategoriesSymptomesParPlace;

    TypeDomaine GetMeilleurDomaine(int32_t APlace, int32_t AHorairesParJour) const;
};

// The courses a pose ends with: the two parts of a split (0 when none, or when either is gone),
// the course worked on and the one that carries the placement.
struct TypeResultatPose {
    uint32_t NumCoursDansFraction = 0;
    uint32_t NumCoursHorsFraction = 0;
    uint32_t NumCours = 0;
    uint32_t NumCoursPose = 0;
    void Init() { *this = TypeResultatPose(); }
};

enum class TypeOptionPose : uint8_t { cExtraireCours };
using TypeOptionsPose = TEnsemble<TypeOptionPose::cExtraireCours, TypeOptionPose::cExtraireCours>;

// Asks only whether at least a number of weeks stay free at a place.
class TDiagnosticPlacePossibles : public TDiagnosticPlaceCours {
public:
    TDiagnosticPlacePossibles(const TypeDomaine& ADomaineInitial, bool APourPlacementManuel)
        : TDiagnosticPlaceCours(ADomaineInitial, APourPlacementManuel) {}
    void Initialiser(const TypeDomaine& ADomaineInitial, int32_t ANbSemaines, const TypeSymptomes& ASymptomesIgnores);
    void Clear() override;
    int32_t Ajouter(const TypeElementDiagnostic& AElement) override;
    bool PlacePossible() const override { return FNbSemainesPossibles >= FMinSemainesPossibles; }
    bool Complet() const override { return !PlacePossible(); }

private:
    TypeSymptomes FSymptomesIgnores;
    TypeDomaine FDomainePossible;
    int32_t FNbSemainesPossibles = 0;
    int32_t FMinSemainesPossibles = 0;
};

// ---- Evaluation

// The core: see the architecture notes. AEvaluation receives the evaluation (none when no week is
// evaluated); ADiagnostics and AValPlaces are optional.
void EvaluerCoursDetaille(TBaseXiZV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, TypeEvaluationCours& AResultat,
                          bool AUneSeanceSeulement, const TypePonderationsCalculateur& APonderations,
                          const TypeDomaine& ADomaineSelfGenantFixe, const TypeDomaine& ADomaineForce,
                          bool AProtegerFils, bool AIgnorerJoursFeries, bool APourPlacementManuel,
                          bool ACalculerMeilleurePlace, std::unique_ptr<TEvaluationCours>& AEvaluation,
                          TDiagnostics* ADiagnostics, TValPlaces* AValPlaces, TypeHoraire ADuree);
void EvaluerCoursSansDomaineForce(TBaseXiZV& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                  TypeEvaluationCours& AResultat, const TypePonderationsCalculateur& APonderations,
                                  const TypeDomaine& ADomaineSelfGenantFixe, bool AProtegerFils,
                                  bool AIgnorerJoursFeries, bool APourPlacementManuel, bool ACalculerMeilleurePlace,
                                  TDiagnostics* ADiagnostics, TValPlaces* AValPlaces);
void EvaluerCoursForce(TBaseXiZV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, TypeEvaluationCours& AResultat,
                       const TypePonderationsCalculateur& APonderations, const TypeDomaine& ADomaineSelfGenantFixe,
                       const TypeDomaine& ADomaineForce, bool AProtegerFils, bool AIgnorerJoursFeries,
                       bool APourPlacementManuel, bool ACalculerMeilleurePlace, TDiagnostics* ADiagnostics,
                       TValPlaces* AValPlaces, TypeHoraire ADuree);
std::unique_ptr<TEvaluationCours> EvaluerCoursEtGarder(TBaseXiZV& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                                       TypeEvaluationCours& AResultat,
                                                       const TypePonderationsCalculateur& APonderations,
                                                       const TypeDomaine& ADomaineSelfGenantFixe, bool AProtegerFils,
                                                       bool AIgnorerJoursFeries, bool APourPlacementManuel,
                                                       bool ACalculerMeilleurePlace, TDiagnostics* ADiagnostics,
                                                       TValPlaces* AValPlaces);
void EvaluerCours(TBaseXiZV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, TypeEvaluationCours& AResultat,
                  const TypePonderationsCalculateur& APonderations, bool AProtegerFils, bool AIgnorerJoursFeries,
                  TValPlaces* AValPlaces);
// 0 nothing to place, 1 only part of the occurrences can be placed, 2 all of them.
int32_t EvaluerPlacabilite(TBaseXiZV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, int32_t& ANbSemainesAPlacer,
                           int32_t& APlacablesTotal, int32_t& APlacablesMemePlace, bool AProtegerFils,
                           bool AIgnorerJoursFeries);
// The weeks still to place; for a parent the weeks of its fixed children leave ADomaine.
int32_t NbSemainesAPlacer(TBaseXiZV& ABase, uint32_t ACours, TypeDomaine& ADomaine, bool AImposesFixes);
bool CoursPlacable(TBaseXiZV& ABase, const TypeEvaluationCours& AEvaluation, const TypeDomaine& ADomaine,
                   bool AFractionnerCoursFixes);
void DomaineTraitementCours(TBaseXiZV& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                            TypeDomaine& ADomaineTraitement, bool AFractionnerCoursFixes);
// Lower is more urgent.
int32_t CalculerNonUrgence(TBaseXiZV& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                           const TypePonderationsCalculateur& APonderations, bool AProtegerFils,
                           bool APlacementSurJourFerie);

// ---- Impact of a change

// Resource -> weeks.
using TypeMappingRessourcesDomaines = std::map<uint32_t, TypeDomaine>;
// Every resource linked to a resource of the course (groups aside) whose relation meets ADomaine,
// itself included, mapped to the union of those relations' weeks within ADomaine.
void RessourcesModifieesParCours(TBaseXiZV& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                 TypeMappingRessourcesDomaines& AMapping);
// The courses (parents aside) of the mapped resources' relations meeting their weeks within
// ADomaine; only placed ones unless AAvecNonPlaces.
void CoursLiesAuxRessourcesModifiees(TBaseXiZV& ABase, const TypeMappingRessourcesDomaines& AMapping,
                                     const TypeDomaine& ADomaine, bool AAvecNonPlaces, TypeEnsembleCardinal& ACours);
// The other courses (parents aside) using over ADomaine a resource linked to one of the course's
// resources (groups aside).
void CoursEnConcurrence(TBaseXiZV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, TypeEnsembleCardinal& ACoursOut);

// ---- Posing

void PoserCours(TBaseXiZV& ABase, uint32_t ACours, TypeEtatCours AEtatChoisi, TypeResultatPose& AResultat,
                bool APourPlacementManuel, bool ADeposerGenants, const TypeDomaine& ADomaineTraitement,
                bool AVerrouillageActif, TypeOptionsPose AOptions, const TypeDomaine& ADomaineChoisi, int32_t APlace);
void PoserCoursAvecSelf(TBaseXiZV& ABase, uint32_t ACours, TypeEtatCours AEtatChoisi, TypeResultatPose& AResultat,
                        const TypeDomaine& ADomaineSelfGenantFixe, bool APourPlacementManuel, bool ADeposerGenants,
                        const TypeDomaine& ADomaineTraitement, bool AVerrouillageActif, TypeOptionsPose AOptions,
                        const TypeDomaine& ADomaineChoisi, int32_t APlace);
// A child or simple course only.
void DeposerCours(TBaseXiZV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, TypeResultatPose& AResultat,
                  bool APourPlacementManuel, TypeDomaine& ADomaineFait, TypeOptionsPose AOptions);
// When the engine session asks for it, every course leaves the family of moved courses.
void ReinitialiserFamilleCoursDeplaces(TBaseXiZV& ABase);
// After a mobile child was posed, its siblings' potential weeks follow.
void RecalculerDomainesPotentielsFreres(TBaseXiZV& ABase, uint32_t ACours);
// One line to the engine's trace.
void TracerCalcul(const QString& ATexte);
// Whether poses are traced ("Tracer pose cours").
bool TracePoseActive();

// One posing call. Counts itself among the placements under way on the base while it lives; the
// last one to end compacts the parents of the courses it lifted.
class TPlacementCours {
public:
    TPlacementCours(bool AAutoriserModifCoursVerrouilles, TBaseXiZV& ABaseXiZV, const TypeDomaine& ADomaineTraitement);
    ~TPlacementCours();
    TPlacementCours(const TPlacementCours&) = delete;
    TPlacementCours& operator=(const TPlacementCours&) = delete;

    TypeResultatPose PoserCoursSimpleOuFils(uint32_t ANumeroCours, TypeEtatCours AEtatChoisi, int32_t ANP,
                                            const TypeDomaine& ADomaineChoisi, TypeOptionsPose AOptions,
                                            bool ADeposerGenants, bool APourPlacementManuel,
                                            const TypeDomaine& ADomaineSelfGenantFixe);
    TypeResultatPose PoserCoursPere(uint32_t ANumeroCours, TypeEtatCours AEtatChoisi, int32_t ANP,
                                    const TypeDomaine& ADomaineChoisi, TypeOptionsPose AOptions, bool ADeposerGenants,
                                    bool APourPlacementManuel);
    const TypeEnsembleCardinal& CoursDeposes() const noexcept { return FCoursDeposes; }

private:
    // False (nothing lifted) when a genant is fixed, or is the course itself without a
    // self-blocking domain. ACoursAPoser follows the course when it is split by its own lifting.
    bool DeposerGenants(const TypeNumerosEtDomaines& AGenants, uint32_t& ACoursAPoser, TypeOptionsPose AOptions,
                        bool APourPlacementManuel, const TypeDomaine& ADomaineSelfGenantFixe);

    bool FAutoriserModificationCoursVerrouilles;
    TBaseXiZV& FBaseXiZV;
    TypeDomaine FDomaineTraitement;
    TypeEnsembleCardinal FCoursDeposes;
};

} // namespace zv
