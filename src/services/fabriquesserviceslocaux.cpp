#include "services/fabriquesserviceslocaux.h"

#include "services/serviceabsenceeleve.h"
#include "services/serviceappel.h"
#include "services/servicedemipension.h"
#include "services/serviceeleve.h"
#include "services/servicefamille.h"
#include "services/servicelettreenvoyee.h"
#include "services/servicemodificationtraduction.h"
#include "services/servicepublicationsurinternet.h"
#include "services/serviceressource.h"
#include "services/servicesignature.h"
#include "services/serviceslibelles.h"
#include "services/servicessms.h"

namespace zv {

void RecenserFabriquesServicesLocauxZV() {
    RecenserFabriqueServiceLocalZV(9, &FabriqueServiceZV<TServiceLettreEnvoyee>);
    RecenserFabriqueServiceLocalZV(13, &FabriqueServiceZV<TServiceSMSEnvoye>);
    RecenserFabriqueServiceLocalZV(14, &FabriqueServiceZV<TServiceSMSType>);
    RecenserFabriqueServiceLocalZV(16, &FabriqueServiceZV<TServiceSignature>);
    RecenserFabriqueServiceLocalZV(18, &FabriqueServiceZV<TServiceAbsenceEleve>);
    RecenserFabriqueServiceLocalZV(22, &FabriqueServiceZV<TServiceAppel>);
    RecenserFabriqueServiceLocalZV(23, &FabriqueServiceZV<TServiceAppreciation>);
    RecenserFabriqueServiceLocalZV(40, &FabriqueServiceZV<TServiceDemiPension>);
    RecenserFabriqueServiceLocalZV(44, &FabriqueServiceZV<TServiceEleve>);
    RecenserFabriqueServiceLocalZV(52, &FabriqueServiceZV<TServiceFamille>);
    RecenserFabriqueServiceLocalZV(62, &FabriqueServiceZV<TServiceLibelleHeure>);
    RecenserFabriqueServiceLocalZV(63, &FabriqueServiceZV<TServiceLibelleSequence>);
    RecenserFabriqueServiceLocalZV(73, &FabriqueServiceZV<TServiceModificationTraduction>);
    RecenserFabriqueServiceLocalZV(99, &FabriqueServiceZV<TServicePublicationSurInternet>);
    RecenserFabriqueServiceLocalZV(108, &FabriqueServiceZV<TServiceRessource>);
}

} // namespace zv
