#include "model/resources/interfacesressources.h"

namespace zv {

void DeclarerServicesRessourcesSpecifiques() {
    DeclarerServiceInvocable<IServiceProfesseur, TRelaisServiceProfesseur>();
    DeclarerServiceInvocable<IServiceSalle, TRelaisServiceSalle>();
    DeclarerServiceInvocable<IServiceTD, TRelaisServiceTD>();
    DeclarerServiceInvocable<IServiceOption, TRelaisServiceOption>();
    DeclarerServiceInvocable<IServiceGroupe, TRelaisServiceGroupe>();
    DeclarerServiceInvocable<IServiceClasse, TRelaisServiceClasse>();
}

} // namespace zv
