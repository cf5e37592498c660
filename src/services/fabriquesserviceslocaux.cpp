#include "services/fabriquesserviceslocaux.h"

#include "services/serviceabsenceeleve.h"
#include "services/serviceappel.h"
#include "services/serviceeleve.h"
#include "services/servicefamille.h"
#include "services/servicemodificationtraduction.h"
#include "services/servicepublicationsurinternet.h"
#include "services/serviceressource.h"
#include "services/serviceslibelles.h"

namespace zv {

void RecenserFabriquesServicesLocauxZV() {
    RecenserFabriqueServiceLocalZV(18, &FabriqueServiceZV<TServiceAbsenceEleve>);
    RecenserFabriqueServiceLocalZV(22, &FabriqueServiceZV<TServiceAppel>);
    RecenserFabriqueServiceLocalZV(23, &FabriqueServiceZV<TServiceAppreciation>);
    RecenserFabriqueServiceLocalZV(44, &FabriqueServiceZV<TServiceEleve>);
    RecenserFabriqueServiceLocalZV(52, &FabriqueServiceZV<TServiceFamille>);
    RecenserFabriqueServiceLocalZV(62, &FabriqueServiceZV<TServiceLibelleHeure>);
    RecenserFabriqueServiceLocalZV(63, &FabriqueServiceZV<TServiceLibelleSequence>);
    RecenserFabriqueServiceLocalZV(73, &FabriqueServiceZV<TServiceModificationTraduction>);
    RecenserFabriqueServiceLocalZV(99, &FabriqueServiceZV<TServicePublicationSurInternet>);
    RecenserFabriqueServiceLocalZV(108, &FabriqueServiceZV<TServiceRessource>);
}

} // namespace zv
