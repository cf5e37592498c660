#pragma once
// Why a course cannot take a place, and the symptoms a caller of the course services accepts to
// override when it asks for a placement.

#include "foundation/types/typeinfo.h"

#include <cstdint>

namespace zv {

// Why a course cannot take a place; the placement's course diagnostics in the same order.
enum class TypeSymptome : uint8_t {
    _DAucune, _DOccupe, _DOccupeVerrouille, _DOccupeVerrouilleSouple, _DOccupeProtege, _DGroupeSature,
    _DEspacementCours, _DIndispoCours, _DIndispoRessource, _DVoeuCours, _DVoeuRessource, _DMatieresIncompatibles,
    _DMaxHeureJourMatiere, _DMaxHeureHebdoMatiere, _DDemiPension, _DJourFerie, _DMaxHeureJourRessource,
    _DMaxHeureHebdoRessource, _DHorsGrille, _DSitesHeureTransition, _DSitesDureeTrajet, _DSitesNbTransitions,
    _DMaxJoursAnnuelsRessource, _DMaxJoursTravailles, _DMaxDemiJoursTravailles, _DPauses
};
ZV_ENUMERATION_NOMS(TypeSymptome, _DAucune, _DOccupe, _DOccupeVerrouille, _DOccupeVerrouilleSouple, _DOccupeProtege,
                    _DGroupeSature, _DEspacementCours, _DIndispoCours, _DIndispoRessource, _DVoeuCours,
                    _DVoeuRessource, _DMatieresIncompatibles, _DMaxHeureJourMatiere, _DMaxHeureHebdoMatiere,
                    _DDemiPension, _DJourFerie, _DMaxHeureJourRessource, _DMaxHeureHebdoRessource, _DHorsGrille,
                    _DSitesHeureTransition, _DSitesDureeTrajet, _DSitesNbTransitions, _DMaxJoursAnnuelsRessource,
                    _DMaxJoursTravailles, _DMaxDemiJoursTravailles, _DPauses)

// One 32-bit word, bit n for symptom n.
using TypeSymptomes = TEnsemble<TypeSymptome::_DAucune, TypeSymptome::_DPauses>;

// The symptoms a caller accepts to override; crosses to another process as its bytes.
struct TypeParametresDiagnostic {
    TypeSymptomes FSymptomesAcceptes;
    bool TotalementLibres = false;

    // Every symptom a caller may override (none of occupation, saturation, resource
    // unavailability or wish), and not totally free.
    void Clear() noexcept {
        FSymptomesAcceptes = TypeSymptomes{};
        for (int32_t s = int32_t(TypeSymptome::_DEspacementCours); s <= int32_t(TypeSymptome::_DPauses); ++s)
            if (TypeSymptome(s) != TypeSymptome::_DIndispoRessource && TypeSymptome(s) != TypeSymptome::_DVoeuCours &&
                TypeSymptome(s) != TypeSymptome::_DVoeuRessource)
                FSymptomesAcceptes.Inclure(TypeSymptome(s));
        TotalementLibres = false;
    }
    // The accepted symptoms, with no symptom and the wishes, which never forbid a place.
    TypeSymptomes SymptomesAcceptes() const noexcept {
        TypeSymptomes s = FSymptomesAcceptes;
        s.Inclure(TypeSymptome::_DAucune);
        s.Inclure(TypeSymptome::_DVoeuCours);
        s.Inclure(TypeSymptome::_DVoeuRessource);
        return s;
    }
};

} // namespace zv
