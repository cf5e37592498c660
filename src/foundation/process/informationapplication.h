#pragma once
// What the application tells of itself: its product name and its version.

#include "foundation/core/interface.h"
#include "foundation/types/version.h"

#include <QtCore/QString>

namespace zv {

class IInformationApplication : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{7B5833B4-72F4-4A21-A507-A09B19621F45}");
    virtual QString NomProduit() = 0;
    virtual TypeVersion Version() = 0;
};

} // namespace zv
