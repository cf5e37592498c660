#include "model/base/instanciateurbasezv.h"

#include "foundation/core/dictionnaireextensions.h"
#include "storage/basefile/formateurszv.h"

namespace zv {

Ref<TListeNetFormatterClass> TCustomInstanciateurBaseZV::GetListeNetFormatterClass() {
    return CreerListeNetFormatterClassZV();
}

Ref<IServicePublicationBase> TCustomInstanciateurBaseZV::GetServicePublication() {
    Ref<IServicePublicationBase> service;
    TSingletonDictionnaireExtensions::TryGet(service);
    return service;
}

bool TCustomInstanciateurBaseZV::AvecPatcheurs(TNetBase*) {
    return true;
}

} // namespace zv
