#pragma once
// Changes of the backup parameters of a base: the five values of a backup block written together
// in one transaction of the database, so that the task that follows them reconfigures itself once
// they all stand.

#include "foundation/core/objetinterfacable.h"
#include "foundation/time/datetime.h"

namespace zv {

class TBaseXiZV;

class IServiceSauvegarde : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{5B8E2D41-9C7A-4F36-A0E5-D3B1C6F84A27}");
    // AMonoposte: the standalone block, otherwise the other one.
    virtual void ModifierParametres(bool AMonoposte, bool ASauvegardeActive, int32_t AFrequenceSauvegarde,
                                    const QString& ARepertoireSauvegarde, int32_t ACompteurDerniereSauvegarde,
                                    TDateTime ADateDerniereSauvegarde) = 0;
};

class TServiceSauvegarde : public TImplemente<TObjetInterfacable, IServiceSauvegarde> {
    ZV_CLASSE(TServiceSauvegarde, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;

    // ABaseXi: not owned.
    explicit TServiceSauvegarde(TBaseXiZV* ABaseXi);

    // In a transaction of the database when it has a transaction provider; raises what the
    // transaction raises, and nothing changes then.
    void ModifierParametres(bool AMonoposte, bool ASauvegardeActive, int32_t AFrequenceSauvegarde,
                            const QString& ARepertoireSauvegarde, int32_t ACompteurDerniereSauvegarde,
                            TDateTime ADateDerniereSauvegarde) override;

private:
    TBaseXiZV* FBaseXi;
};

} // namespace zv
