#pragma once
// The columns of the lists of teaching services (services of a resource, hour counts), as far as
// the user preferences know them: their names, and the renaming of the names older versions saved
// the column choices under ("ColCoursRessourcesEnseignant" is now "ColServicesEnseignant").

#include "foundation/types/typeinfo.h"

#include <cstdint>

namespace zv {

class TProprietes;

enum class TypeColonneServices : uint8_t {
    ColServicesBidon, ColServicesEnseignant, ColServicesEtudiant, ColServicesFamille, ColServicesMatiere,
    ColServicesPromotion, ColServicesSalle, ColServicesType, ColServicesSite, ColServicesDureeCours,
    ColServicesPonderation, ColServicesEtat, ColServicesPlace, ColServicesTotal, ColServicesCout,
    ColServicesDureeCursus, ColServicesEcartCursus, ColServicesDureeApport, ColServicesEcartApport
};
ZV_ENUMERATION_NOMS(TypeColonneServices, ColServicesBidon, ColServicesEnseignant, ColServicesEtudiant,
                    ColServicesFamille, ColServicesMatiere, ColServicesPromotion, ColServicesSalle, ColServicesType,
                    ColServicesSite, ColServicesDureeCours, ColServicesPonderation, ColServicesEtat, ColServicesPlace,
                    ColServicesTotal, ColServicesCout, ColServicesDureeCursus, ColServicesEcartCursus,
                    ColServicesDureeApport, ColServicesEcartApport)

// Moves each entry saved under a former column name to the current name; the former family column
// becomes the subject-family column ("ColServicesFamille/GF_Matieres"). An entry already under the
// current name is kept and the former one dropped.
void ConvertirAnciensNomsColonnesServices(TProprietes& AProprietes);

} // namespace zv
