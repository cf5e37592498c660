#pragma once
// The symptoms ticked, per resource kind, in the extraction of the courses with constraints. They
// live in one bag of the user's preferences as one Boolean per pair, named after the kind and the
// symptom ("ProfesseurEx-_DOccupe"); the bag is stored as one tag-length-value block.

#include "model/courses/parametresdiagnostic.h"
#include "model/tables/genresressource.h"
#include "preferences/bags/proprietesavecetats.h"

#include <array>
#include <memory>

namespace zv {

class IFormatter;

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
