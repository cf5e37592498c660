#pragma once
// The creations the initial records of the absence and cancellation reasons go through. The
// service layer gives the full services; what stands here is the least they do: a checked creation
// in a transaction of the table.

#include "foundation/core/objetinterfacable.h"

#include <QtCore/QString>

namespace zv {

class TXiMotifAbsence;
class TXiMotifAnnulation;
struct TypeMotifAbsence;

class IServiceMotifAbsence : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{F9FC9432-9D52-4454-9744-8AB4299D2B0E}");
    // The whole record; the new reason's number. Raises when the table refuses it.
    virtual uint32_t CreerSurModele(const TypeMotifAbsence& AMotif) = 0;
};

class IServiceMotifAnnulation : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{AF5F0E7F-51E5-4B8F-9A39-029713A60BE4}");
    // The new reason's number. Raises when the table refuses it (a name already used).
    virtual uint32_t Creer(const QString& AMotif, bool AEstDefaut) = 0;
};

Ref<IServiceMotifAbsence> CreerServiceMotifAbsence(TXiMotifAbsence* AXi);
Ref<IServiceMotifAnnulation> CreerServiceMotifAnnulation(TXiMotifAnnulation* AXi);

} // namespace zv
