#pragma once
// What the week editors may change in a selection of courses: how many are mobile, placed or
// have an editable number of lessons, the bounds of that number, the union of their weeks, the
// weeks that can be edited and those on which the courses disagree. Built course by course from
// the current record of the course table. Nothing is editable when the connected user's
// authorisation mode is 2 (consultation).

#include "foundation/core/interface.h"
#include "foundation/domains/domaine.h"

#include <cstdint>

namespace zv {

class TBaseXiZV;

// The period display of courses, as the screens reach it.
class IAffichagePeriodeZV : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{01D8C7FA-3E6D-4DFA-AED4-5DB36853AAFD}");
};

struct TypeEditabiliteCours {
    int32_t NombreAvecPotentiel = 0;
    int32_t NombreAvecDomaineCours = 0;
    int32_t NombreAvecEditeurSessions = 0;
    int32_t MinimumNbSessions = 0;
    int32_t MaximumNbSessions = 0;
    int32_t MinimumSessionsPotentielles = 0;
    // The common number of weeks, -1 when the courses differ.
    int32_t ValeurNbSessions = 0;
    TypeDomaine CumulDomainePotentiel;
    TypeDomaine DomainePotentielEditable;
    TypeDomaine DifferenceDomainesPotentiels;
    TypeDomaine CumulDomaineCours;
    TypeDomaine DomaineCoursEditable;
    TypeDomaine DifferenceDomainesCours;
    TypeDomaine DomaineRessourceEditable;

    void Initialise() { *this = TypeEditabiliteCours(); }
    void RemplirEditabiliteCoursCourant(TBaseXiZV& ABase);
    // The course made current for the call; a missing one leaves the summary as it was.
    void RemplirEditabiliteCoursNumero(TBaseXiZV& ABase, uint32_t ACours);
    // With AReplacer the summary of the current course alone; otherwise merged into this one.
    void AjouterEditabiliteCoursCourant(TBaseXiZV& ABase, bool AReplacer);
    void AjouterEditabiliteCoursNumero(TBaseXiZV& ABase, uint32_t ACours, bool AReplacer);
    // The current course's counts taken off (never below 0); the weeks stay.
    void EnleverEditabiliteCoursCourantSansMajDomaines(TBaseXiZV& ABase);

    // Whether the two summaries call for a different display.
    static bool EditabiliteDiffere(const TypeEditabiliteCours& A, const TypeEditabiliteCours& B);
};

} // namespace zv
