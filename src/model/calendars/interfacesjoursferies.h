#pragma once
// The public holiday service's interface, in slot order.

#include "foundation/invocation/serviceinvocable.h"
#include "foundation/time/datetime.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class IServiceJourFerie : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{6CB248DB-A90E-4C0E-8667-61BEA6CAD89C}");
    virtual void Ajouter(TDateTime ADebut, TDateTime AFin, uint32_t& ANumeroCree) = 0;
    virtual void Supprimer(uint32_t ANumeroJourFerie) = 0;
    virtual void SupprimerPeriode(TDateTime ADebut, TDateTime AFin) = 0;
    virtual void SupprimerHorsDates(TDateTime ADebut, TDateTime AFin) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceJourFerie,
    ZV_METHODE(Ajouter, "ADebut", "AFin", Sortant("ANumeroCree")),
    ZV_METHODE(Supprimer, "ANumeroJourFerie"),
    ZV_METHODE(SupprimerPeriode, "ADebut", "AFin"),
    ZV_METHODE(SupprimerHorsDates, "ADebut", "AFin"))

class TRelaisServiceJourFerie : public TRelaisServiceInvocable<IServiceJourFerie> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Ajouter(TDateTime ADebut, TDateTime AFin, uint32_t& ANumeroCree) override { Relayer<0>(ADebut, AFin, ANumeroCree); }
    void Supprimer(uint32_t ANumeroJourFerie) override { Relayer<1>(ANumeroJourFerie); }
    void SupprimerPeriode(TDateTime ADebut, TDateTime AFin) override { Relayer<2>(ADebut, AFin); }
    void SupprimerHorsDates(TDateTime ADebut, TDateTime AFin) override { Relayer<3>(ADebut, AFin); }
};

// Declares the interfaces invocable (model initialisation).
void DeclarerServiceJourFerie();

} // namespace zv
