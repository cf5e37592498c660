#pragma once
// The half-board service: the only road by which the lunch-break settings of a base change. Each
// value is checked against the time grid before it is written; a slot beyond the last slot of the
// day, a recess outside 1 to 4 or a recess slot another active recess already holds is refused with
// "Modification impossible" and the settings stay as they were. The settings' setters do nothing
// for an unchanged value. A change needs a user connected otherwise than for consultation.

#include "model/parameters/interfacesdemipension.h"
#include "services/servicebase.h"

namespace zv {

class TServiceDemiPension : public TImplemente<TServiceZV, IServiceDemiPension> {
    ZV_CLASSE(TServiceDemiPension, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    void ModifierActivation(bool AActivation) override;
    // The first slot of the lunch window and the first slot after it; no order between them.
    void ModifierDebut(uint32_t ADebut) override;
    void ModifierFin(uint32_t AFin) override;
    void ModifierDureeService(uint32_t ADureeService) override;
    // The half-board is active exactly when the set is not empty.
    void ModifierGenresRessources(const TypeGenresRessourcesEx& AGenresRessourcesDemiPension) override;
    void ModifierRegroupementAutourDP(bool ARegroupement) override;
    void ModifierEspacementMinimumClasse(uint32_t AEspacementMinimum) override;
    void ModifierEspacementMinimumProfesseur(uint32_t AEspacementMinimum) override;
    void ModifierPlaceDemiJournee(int32_t APlaceDemiJournee) override;
    void ModifierPauseActive(int32_t APause, bool AActive) override;
    void ModifierPausePlace(int32_t APause, int32_t APlace) override;

protected:
    void RecenserProxies() override;

private:
    // Opens the operation and checks the user; the block to write.
    TParametresDemiPension& Parametres() const;
    int32_t DernierePlaceJour() const;
    // "Modification impossible" unless AValide.
    void Exiger(bool AValide) const;
};

// Brings stored half-board settings back into range through the base's half-board service (the
// consistency check's first step): the half-day slot of an active half-board onto the lunch
// window's first slot, each minimum spacing into 0 to the places of an hour. Every call is guarded:
// a refusal or a missing service leaves that setting as it was.
void ReparerParametresDemiPension(TBaseXiZV& ABase);

} // namespace zv
