#pragma once
// Where a course dropped at a place of the grid may go: the weeks to place, whether the courses
// occupying the place must be lifted, and the problems found (an empty set when the placement can
// proceed). The evaluation comes from an evaluation cache (ICacheEvaluation), which the course
// sheet may answer from what it already holds; TCacheEvaluationMoteur evaluates afresh.

#include "foundation/containers/ensemble.h"
#include "foundation/domains/domaine.h"
#include "placement/operations/placementcours.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>
#include <memory>

namespace zv {

class TBaseXiZV;

// One evaluation for a manual placement, with its place table and course diagnostics.
struct TEvaluationEnCache {
    TypeEvaluationCours Resultat;
    std::unique_ptr<TDiagnostics> Diagnostics;
    std::unique_ptr<TValPlaces> ValPlaces;
};

class ICacheEvaluation {
public:
    virtual ~ICacheEvaluation() = default;
    // The course evaluated over ADomaine for ADuree slots (0: its own), the weeks of
    // ADomaineDiagnostic diagnosed besides; public holidays ignored with APlacementSurJourFerie.
    virtual const TEvaluationEnCache& EvaluationCours(uint32_t ACours, const TypeDomaine& ADomaine, TypeHoraire ADuree,
                                                      const TypeDomaine& ADomaineDiagnostic,
                                                      bool APlacementSurJourFerie) = 0;
};

// Evaluates at every call (the tables may have changed in between).
class TCacheEvaluationMoteur : public ICacheEvaluation {
public:
    explicit TCacheEvaluationMoteur(TBaseXiZV& ABase) : FBase(ABase) {}
    const TEvaluationEnCache& EvaluationCours(uint32_t ACours, const TypeDomaine& ADomaine, TypeHoraire ADuree,
                                              const TypeDomaine& ADomaineDiagnostic,
                                              bool APlacementSurJourFerie) override;

private:
    TBaseXiZV& FBase;
    TEvaluationEnCache FEvaluation;
};

// In the order the grid looks for the one it shows.
enum class TypeResultDomainePlacement : uint8_t {
    ResultPresenceCoursVerrOuProtege, ResultPasAssezSallesLibresPourGroupe, ResultPeriodeCoursNonCompriseDansFiltreTravail,
    ResultPeriodeCoursVerrouilleNonModifiable, ResultDansPeriodeCoursOuDansPeriodeFrere, ResultDansPeriodeVerouille,
    ResultCoursProtege, ResultDroitsInsuffisant, ResultCumulableNonComprisDansPotentiel
};
using TypeResultsDomainePlacement = TEnsemble<TypeResultDomainePlacement::ResultPresenceCoursVerrOuProtege,
                                              TypeResultDomainePlacement::ResultCumulableNonComprisDansPotentiel>;

// The title (empty when the grid shows none) and the text of the first member present; both
// empty for an empty set.
struct TypeMessageDomainePlacement {
    QString Titre;
    QString Texte;
};
TypeMessageDomainePlacement MessageDomainePlacement(const TypeResultsDomainePlacement& AResultats);

struct TypeInfosDeRecherche {
    int32_t PlaceDeRecherche = 0;
    int32_t DureeDeRecherche = 0;
    // In: the weeks the user designated (possibly none); out: the weeks to place.
    TypeDomaine DomaineDeRecherche;
};

class TDomainePlacement {
public:
    // ADroitModifierCours: whether the connected user may modify courses.
    TDomainePlacement(TBaseXiZV& AXiB, ICacheEvaluation& ACacheEvaluation, std::function<bool()> ADroitModifierCours);

    // ADomaineOrigine: the weeks of the block dragged; ADomaineRecherche: the weeks to search in.
    TypeResultsDomainePlacement GetDomainePlacementCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaineOrigine,
                                                               bool APlacementSurJourFerie,
                                                               bool& ADepositionnementNecessaire,
                                                               TypeInfosDeRecherche& APlaceChoisie,
                                                               const TypeDomaine& ADomaineRecherche);

private:
    TypeResultsDomainePlacement ResultatsDiagnostics(const TEvaluationEnCache& AEvaluation, int32_t APlace,
                                                     const TypeDomaine& ADomaine, bool& ADepositionnementNecessaire) const;

    TBaseXiZV& FXiB;
    ICacheEvaluation& FCacheEvaluation;
    std::function<bool()> FDroitModifierCours;
};

// The lines TracerMultiligne writes: the text cut at each carriage return, a line feed that
// begins a segment dropped (a segment made of a line feed alone giving an empty line).
QStringList LignesMultiligne(const QString& ATexte);
// Writes the text to the engine's trace, one call per line.
void TracerMultiligne(const QString& ATexte);

} // namespace zv
