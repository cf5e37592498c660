#include "model/initialisation.h"

#include "foundation/core/metainfo.h"
#include "model/backups/ordrerechercherinfosarchive.h"
#include "model/courses/servicecours.h"
#include "model/curricula/interfacescursus.h"
#include "model/subjects/interfacesmatieres.h"
#include "model/grading/interfacesnotation.h"
#include "model/people/interfacesresponsables.h"
#include "model/bookings/interfacesreservations.h"
#include "model/parameters/interfaceslibellesheures.h"
#include "model/parameters/interfaceslibellessequences.h"
#include "model/documents/interfacesmodificationtraduction.h"
#include "model/messages/interfacesmessages.h"
#include "model/internships/interfacesstages.h"
#include "model/documents/fichierexterne.h"
#include "model/parameters/parametretype.h"
#include "stored/initialisation.h"

namespace zv {

void InitialiserModele() {
    InitialiserDeclarationsStockees();
    InitialiserParametresTypes();
    InitialiserFichiersExternes();
    DeclarerServiceCours();
    DeclarerServicesStage();
    DeclarerServicesCursus();
    DeclarerServicesMatieres();
    DeclarerServicesNotation();
    DeclarerServicesResponsables();
    DeclarerServicesReservations();
    DeclarerServicesLibellesHeures();
    DeclarerServicesLibellesSequences();
    DeclarerServicesModificationTraduction();
    DeclarerServicesMessages();
    DeclarerMetaInfoClasse(TOrdreRechercherInfosArchive::Classe());
}

} // namespace zv
