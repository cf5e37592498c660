#include "model/absences/interfacessuivieleves.h"

namespace zv {

void DeclarerServicesSuiviEleves() {
    DeclarerServiceInvocable<IServiceAbsenceEleve, TRelaisServiceAbsenceEleve>();
    DeclarerServiceInvocable<IServiceAppel, TRelaisServiceAppel>();
    DeclarerServiceInvocable<IServiceAppreciation, TRelaisServiceAppreciation>();
}

} // namespace zv
