#pragma once
// The creations the initial rows and converters of the grading tables go through. The service
// layer gives the full services; what stands here is the least they do: checked changes in a
// transaction of the table.

#include "foundation/arrays/dynarray.h"
#include "foundation/core/objetinterfacable.h"

#include <QtCore/QString>

namespace zv {

class TXiCalendrierNotation;
class TXiDecision;
class TXiPeriodeNotation;

class IServiceCalendrierNotation : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{4D8A2E61-9B37-4C05-A1F8-6E2B7D30C9A4}");
    // The example calendars and periods of a new grading set-up.
    virtual void CreerArticlesExemples() = 0;
    // Gives each calendar of ACalendriers the owner ACopieUtilisateur; a refused calendar is skipped.
    virtual void ModifierProprioCalendriers(const TCardinalDynArray& ACalendriers, uint32_t ACopieUtilisateur) = 0;
};

class IServiceDecision : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{B27E0C94-3F6D-48A1-9E5C-0D4A8B1F7263}");
    // The new decision's number; raises when the table refuses it.
    virtual uint32_t Creer(const QString& ALibelle) = 0;
};

Ref<IServiceCalendrierNotation> CreerServiceCalendrierNotation(TXiCalendrierNotation* ACalendriers,
                                                               TXiPeriodeNotation* APeriodes);
Ref<IServiceDecision> CreerServiceDecision(TXiDecision* ADecisions);

} // namespace zv
