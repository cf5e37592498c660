#pragma once
// The application's base instantiator: its bases read and write the formats of the application's
// formatter classes, and are published to the publication service registered in the dictionary
// of extensions, if any.

#include "storage/sessions/instanciateurbase.h"

namespace zv {

class TListeNetFormatterClass;

class TCustomInstanciateurBaseZV : public TCustomInstanciateurBase {
    ZV_CLASSE(TCustomInstanciateurBaseZV, TCustomInstanciateurBase)
public:
    using TCustomInstanciateurBase::TCustomInstanciateurBase;

    // A new list of the application's formatter classes.
    virtual Ref<TListeNetFormatterClass> GetListeNetFormatterClass();
    Ref<IServicePublicationBase> GetServicePublication() override;
    // Whether the corrective patches may run on ANetBase once read.
    virtual bool AvecPatcheurs(TNetBase* ANetBase);
};

} // namespace zv
