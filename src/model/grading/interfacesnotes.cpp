#include "model/grading/interfacesnotes.h"

namespace zv {

void DeclarerServicesNotes() {
    DeclarerServiceInvocable<IServiceNoteDEleve, TRelaisServiceNoteDEleve>();
    DeclarerServiceInvocable<IServiceGenreNotation, TRelaisServiceGenreNotation>();
}

} // namespace zv
