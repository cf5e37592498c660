#pragma once
// A host panel of an in-place entry: it gives the rectangle, in its client coordinates, where the
// entry field must lie. The editors pass a mode first (0 text, 1 duration, 2 time, integer or
// real), which the panels may ignore.

#include "foundation/core/interface.h"

#include <QtCore/QRect>

#include <cstdint>

namespace zv {

class IControleFacadeEdition : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{331FC059-5A73-43ED-A37E-DB928F064646}");
    virtual QRect RectangleEdition(int32_t AMode) = 0;
};

} // namespace zv
