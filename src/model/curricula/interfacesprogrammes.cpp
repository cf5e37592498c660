#include "model/curricula/interfacesprogrammes.h"

namespace zv {

void DeclarerServicesProgrammes() {
    DeclarerServiceInvocable<IServiceProgramme, TRelaisServiceProgramme>();
    DeclarerServiceInvocable<IServiceProgrammeContenu, TRelaisServiceProgrammeContenu>();
}

} // namespace zv
