#include "model/references/interfacesreferences.h"

namespace zv {

void DeclarerServicesListesReference() {
    DeclarerServiceInvocable<IServiceAssurance, TRelaisServiceAssurance>();
    DeclarerServiceInvocable<IServiceActiviteEntreprise, TRelaisServiceActiviteEntreprise>();
    DeclarerServiceInvocable<IServiceLieu, TRelaisServiceLieu>();
    DeclarerServiceInvocable<IServiceLienParente, TRelaisServiceLienParente>();
    DeclarerServiceInvocable<IServiceModaliteAdmission, TRelaisServiceModaliteAdmission>();
    DeclarerServiceInvocable<IServiceMotifCotisation, TRelaisServiceMotifCotisation>();
    DeclarerServiceInvocable<IServiceMutuelle, TRelaisServiceMutuelle>();
    DeclarerServiceInvocable<IServiceProfession, TRelaisServiceProfession>();
    DeclarerServiceInvocable<IServiceSituation, TRelaisServiceSituation>();
    DeclarerServiceInvocable<IServicePays, TRelaisServicePays>();
    DeclarerServiceInvocable<IServiceProvince, TRelaisServiceProvince>();
}

} // namespace zv
