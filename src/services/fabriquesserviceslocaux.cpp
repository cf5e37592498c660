#include "services/fabriquesserviceslocaux.h"

#include "services/servicemodificationtraduction.h"
#include "services/servicepublicationsurinternet.h"
#include "services/serviceressource.h"
#include "services/serviceslibelles.h"

namespace zv {

void RecenserFabriquesServicesLocauxZV() {
    RecenserFabriqueServiceLocalZV(62, &FabriqueServiceZV<TServiceLibelleHeure>);
    RecenserFabriqueServiceLocalZV(63, &FabriqueServiceZV<TServiceLibelleSequence>);
    RecenserFabriqueServiceLocalZV(73, &FabriqueServiceZV<TServiceModificationTraduction>);
    RecenserFabriqueServiceLocalZV(99, &FabriqueServiceZV<TServicePublicationSurInternet>);
    RecenserFabriqueServiceLocalZV(108, &FabriqueServiceZV<TServiceRessource>);
}

} // namespace zv
