#include "model/parameters/interfacesechanges.h"

namespace zv {

void DeclarerServicesEchanges() {
    DeclarerServiceInvocable<IServiceExportICAL, TRelaisServiceExportICAL>();
    DeclarerServiceInvocable<IServiceExportTirosco, TRelaisServiceExportTirosco>();
    DeclarerServiceInvocable<IServiceExportSQL, TRelaisServiceExportSQL>();
    DeclarerServiceInvocable<IServiceExportTexte, TRelaisServiceExportTexte>();
    DeclarerServiceInvocable<IServiceImportSQL, TRelaisServiceImportSQL>();
    DeclarerServiceInvocable<IServiceImportTexte, TRelaisServiceImportTexte>();
}

} // namespace zv
