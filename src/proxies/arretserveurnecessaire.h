#pragma once
// The mark of exceptions after which the serving side must stop (a base file that could not be
// flushed...): an interlocutor answers no reply for them and raises them again.

#include "foundation/core/interface.h"

namespace zv {

class IArretServeurNecessaire : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{8E6B87A8-2F6E-4EA4-BAA3-102AA4D8CA5E}");
};

} // namespace zv
