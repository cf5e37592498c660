#pragma once
// The calendar of the course sheet: the domain bar shows one of the visible calendars (its choice,
// an index among them, is the user's current calendar); when the sheet shows courses and no class,
// TD group or option rubric of the sheet uses that calendar, the bar takes the calendar of the
// first such rubric whose calendar is visible. And the walk over the courses lying on a public
// holiday, limited on request to the user's extraction and visible courses.

#include "foundation/domains/domaine.h"
#include "queries/time/semainesferiees.h"

#include <QtCore/QList>

#include <cstdint>

namespace zv {

class TBaseXiZV;

// The kinds of the rubrics of the course sheet.
enum class TypeGenreRubrique : uint8_t { RubMatiere, RubProfesseur, RubGroupe, RubClasse, RubTD, RubOption, RubSalle, RubSalleDemande };

struct TRubrique {
    TypeGenreRubrique FGenreRubrique = TypeGenreRubrique::RubMatiere;
    uint32_t FNumeroRessource = 0; // 0: none
};

// What these routines read of the course sheet's model; the course sheet answers it.
class TModeleFicheCours {
public:
    virtual ~TModeleFicheCours() = default;
    // How many courses the sheet shows.
    virtual int32_t NombreCoursAffiches() const = 0;
    // In the sheet's order.
    virtual QList<TRubrique> Rubriques() const = 0;
};

// A class, TD group or option rubric whose resource's calendar is the calendar table's current
// record.
bool RubriqueUtiliseCalendrierCourant(TBaseXiZV& ABase, const TRubrique& ARubrique);
// Whether a rubric of the sheet uses the calendar the domain bar shows; the calendar table's
// current record is put back.
bool FicheCoursUtiliseCalendrierCourant(TBaseXiZV& ABase, const TModeleFicheCours& AFiche);
// For a class, TD group or option rubric whose resource has a visible calendar: the bar shows it.
bool SelectionnerCalendrierDeRubrique(TBaseXiZV& ABase, const TRubrique& ARubrique);
// The bar keeps a calendar that a rubric uses, else takes the first rubric's that it can show.
void SynchroniserCalendrierAvecFicheCours(TBaseXiZV& ABase, const TModeleFicheCours* AFiche);

// ParcourirCoursSurJoursFeriesSelon with, when AFiltrer, only the courses of the user's extraction
// that are visible.
bool ParcourirCoursSurJoursFeries(TBaseXiZV& ABase, const TypeRappelCoursFerie& ARappel, void* ADonnees, bool AFiltrer,
                                  const TypeDomaine& ADomaine);

} // namespace zv
