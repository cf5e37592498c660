#include "model/calendars/interfacesjoursferies.h"

namespace zv {

void DeclarerServiceJourFerie() {
    DeclarerServiceInvocable<IServiceJourFerie, TRelaisServiceJourFerie>();
}

} // namespace zv
