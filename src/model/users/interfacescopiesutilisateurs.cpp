#include "model/users/interfacescopiesutilisateurs.h"

namespace zv {

void DeclarerServicesCopiesUtilisateurs() {
    DeclarerServiceInvocable<IServiceCopieUtilisateur, TRelaisServiceCopieUtilisateur>();
    DeclarerServiceInvocable<IServiceCopieGroupeUtilisateur, TRelaisServiceCopieGroupeUtilisateur>();
    DeclarerServiceInvocable<IServiceAdministreUtilisateur, TRelaisServiceAdministreUtilisateur>();
}

} // namespace zv
