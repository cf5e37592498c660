#include "model/people/interfacesphotos.h"

namespace zv {

void DeclarerServicesPhotos() {
    DeclarerServiceInvocable<IServicePhoto, TRelaisServicePhoto>();
    DeclarerServiceInvocable<IServicePhotoServeur, TRelaisServicePhotoServeur>();
}

} // namespace zv
