#include "model/bookings/interfacesreservations.h"

namespace zv {

void DeclarerServicesReservations() {
    DeclarerServiceInvocable<IServiceDemandeReservation, TRelaisServiceDemandeReservation>();
}

} // namespace zv
