#pragma once
// The symptoms ticked, per resource kind, in the extraction of the courses with constraints. They
// live in one bag of the user's preferences as one Boolean per pair, named after the kind and the
// symptom ("ProfesseurEx-_DOccupe"); the bag is stored as one tag-length-value block.

#include "model/tables/genresressource.h"
#include "preferences/bags/proprietesavecetats.h"

#include <array>
#include <memory>

namespace zv {

class IFormatter;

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
inline constexpr int cNombreGenresRessourceEx = int(TypeGenreRessourceEx::InvalideEx) + 1;
// Indexed by the ordinal of TypeGenreRessourceEx.
using TypeTableauSymptomeParGenreRessourceEx = std::array<TypeSymptomes, cNombreGenresRessourceEx>;

class TParametresUtilisateursAffExtractionCoursAvecContraintes {
public:
    TParametresUtilisateursAffExtractionCoursAvecContraintes();
    ~TParametresUtilisateursAffExtractionCoursAvecContraintes();
    TParametresUtilisateursAffExtractionCoursAvecContraintes(
        const TParametresUtilisateursAffExtractionCoursAvecContraintes&) = delete;
    TParametresUtilisateursAffExtractionCoursAvecContraintes& operator=(
        const TParametresUtilisateursAffExtractionCoursAvecContraintes&) = delete;

    // The bag's name of a pair: "ProfesseurEx-_DOccupe".
    static QString NomSymptome(TypeGenreRessourceEx AGenre, TypeSymptome ASymptome);

    // A pair whose name is absent (stored before that symptom existed) is not ticked.
    TypeTableauSymptomeParGenreRessourceEx TableauSymptomesCoches() const;
    // Gives every pair its Boolean, ticked or not.
    void SetTableauSymptomesCoches(const TypeTableauSymptomeParGenreRessourceEx& AValeur);

    bool SontModifies() const noexcept { return FParametresAffichage->SontModifies(); }
    void Reset() noexcept { FParametresAffichage->Reset(); }
    TProprietesAvecEtats& ParametresAffichage() noexcept { return *FParametresAffichage; }

    // The bag as one tag-length-value block; a damaged block raises and changes nothing.
    void Lire(IFormatter* AFormatter);
    void Ecrire(IFormatter* AFormatter) const;

private:
    std::unique_ptr<TProprietesAvecEtats> FParametresAffichage;
};

} // namespace zv
