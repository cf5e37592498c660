#pragma once
// The half-board service's interface, in slot order: the lunch-break settings of a base the
// placement engine reads change only through it. Recesses are numbered 1 to 4; every operation
// raises the service's exception when it refuses.

#include "foundation/core/objetinterfacable.h"
#include "foundation/invocation/serviceinvocable.h"
#include "model/tables/genresressource.h"

#include <cstdint>

namespace zv {

class IServiceDemiPension : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{C2F123DC-D14F-4CBB-8F8C-38690E1C7882}");
    virtual void ModifierActivation(bool AActivation) = 0;
    virtual void ModifierDebut(uint32_t ADebut) = 0;
    virtual void ModifierFin(uint32_t AFin) = 0;
    virtual void ModifierDureeService(uint32_t ADureeService) = 0;
    virtual void ModifierGenresRessources(const TypeGenresRessourcesEx& AGenresRessourcesDemiPension) = 0;
    virtual void ModifierRegroupementAutourDP(bool ARegroupement) = 0;
    virtual void ModifierEspacementMinimumClasse(uint32_t AEspacementMinimum) = 0;
    virtual void ModifierEspacementMinimumProfesseur(uint32_t AEspacementMinimum) = 0;
    virtual void ModifierPlaceDemiJournee(int32_t APlaceDemiJournee) = 0;
    virtual void ModifierPauseActive(int32_t APause, bool AActive) = 0;
    virtual void ModifierPausePlace(int32_t APause, int32_t APlace) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceDemiPension,
    ZV_METHODE(ModifierActivation, "AActivation"),
    ZV_METHODE(ModifierDebut, "ADebut"),
    ZV_METHODE(ModifierFin, "AFin"),
    ZV_METHODE(ModifierDureeService, "ADureeService"),
    ZV_METHODE(ModifierGenresRessources, "AGenresRessourcesDemiPension"),
    ZV_METHODE(ModifierRegroupementAutourDP, "ARegroupement"),
    ZV_METHODE(ModifierEspacementMinimumClasse, "AEspacementMinimum"),
    ZV_METHODE(ModifierEspacementMinimumProfesseur, "AEspacementMinimum"),
    ZV_METHODE(ModifierPlaceDemiJournee, "APlaceDemiJournee"),
    ZV_METHODE(ModifierPauseActive, "APause", "AActive"),
    ZV_METHODE(ModifierPausePlace, "APause", "APlace"))

class TRelaisServiceDemiPension : public TRelaisServiceInvocable<IServiceDemiPension> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void ModifierActivation(bool AActivation) override { Relayer<0>(AActivation); }
    void ModifierDebut(uint32_t ADebut) override { Relayer<1>(ADebut); }
    void ModifierFin(uint32_t AFin) override { Relayer<2>(AFin); }
    void ModifierDureeService(uint32_t ADureeService) override { Relayer<3>(ADureeService); }
    void ModifierGenresRessources(const TypeGenresRessourcesEx& AGenresRessourcesDemiPension) override { Relayer<4>(AGenresRessourcesDemiPension); }
    void ModifierRegroupementAutourDP(bool ARegroupement) override { Relayer<5>(ARegroupement); }
    void ModifierEspacementMinimumClasse(uint32_t AEspacementMinimum) override { Relayer<6>(AEspacementMinimum); }
    void ModifierEspacementMinimumProfesseur(uint32_t AEspacementMinimum) override { Relayer<7>(AEspacementMinimum); }
    void ModifierPlaceDemiJournee(int32_t APlaceDemiJournee) override { Relayer<8>(APlaceDemiJournee); }
    void ModifierPauseActive(int32_t APause, bool AActive) override { Relayer<9>(APause, AActive); }
    void ModifierPausePlace(int32_t APause, int32_t APlace) override { Relayer<10>(APause, APlace); }
};

// Declares the interface invocable with its relay (InitialiserModele calls it).
void DeclarerServiceDemiPension();

} // namespace zv
