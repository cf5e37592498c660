#include "services/fabriquesserviceslocaux.h"

#include "services/servicelettreenvoyee.h"
#include "services/servicemodificationtraduction.h"
#include "services/servicepublicationsurinternet.h"
#include "services/serviceslibelles.h"
#include "services/servicesignature.h"
#include "services/servicessms.h"

namespace zv {

void RecenserFabriquesServicesLocauxZV() {
    RecenserFabriqueServiceLocalZV(9, &FabriqueServiceZV<TServiceLettreEnvoyee>);
    RecenserFabriqueServiceLocalZV(13, &FabriqueServiceZV<TServiceSMSEnvoye>);
    RecenserFabriqueServiceLocalZV(14, &FabriqueServiceZV<TServiceSMSType>);
    RecenserFabriqueServiceLocalZV(16, &FabriqueServiceZV<TServiceSignature>);
    RecenserFabriqueServiceLocalZV(62, &FabriqueServiceZV<TServiceLibelleHeure>);
    RecenserFabriqueServiceLocalZV(63, &FabriqueServiceZV<TServiceLibelleSequence>);
    RecenserFabriqueServiceLocalZV(73, &FabriqueServiceZV<TServiceModificationTraduction>);
    RecenserFabriqueServiceLocalZV(99, &FabriqueServiceZV<TServicePublicationSurInternet>);
}

} // namespace zv
