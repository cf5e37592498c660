#pragma once
// The course cancellation service's interface, in slot order.

#include "foundation/domains/domaine.h"
#include "foundation/invocation/serviceinvocable.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class IServiceAnnulationCours : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{AF93A5AB-E19B-4D96-BC15-DC98FAA87924}");
    virtual void ModifierMotif(uint32_t ANumeroAnnulationCours, uint32_t ANumeroMotif) = 0;
    virtual void SupprimerLienCours(uint32_t ANumeroAnnulationCours) = 0;
    virtual Ref<IResultat> ModifierMotifTableau(std::span<const uint32_t> ATableauAnnulations, uint32_t ANumeroMotif, TypeOptionOperationTableau AOption) = 0;
    virtual void Supprimer(uint32_t ANumeroAnnulationCours, const TypeDomaine& ADomaine) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAnnulations, const TypeDomaine& ADomaine, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceAnnulationCours,
    ZV_METHODE(ModifierMotif, "ANumeroAnnulationCours", "ANumeroMotif"),
    ZV_METHODE(SupprimerLienCours, "ANumeroAnnulationCours"),
    ZV_METHODE(ModifierMotifTableau, "ATableauAnnulations", "ANumeroMotif", "AOption"),
    ZV_METHODE(Supprimer, "ANumeroAnnulationCours", "ADomaine"),
    ZV_METHODE(SupprimerTableau, "ATableauAnnulations", "ADomaine", "AOption"))

class TRelaisServiceAnnulationCours : public TRelaisServiceInvocable<IServiceAnnulationCours> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void ModifierMotif(uint32_t ANumeroAnnulationCours, uint32_t ANumeroMotif) override { Relayer<0>(ANumeroAnnulationCours, ANumeroMotif); }
    void SupprimerLienCours(uint32_t ANumeroAnnulationCours) override { Relayer<1>(ANumeroAnnulationCours); }
    Ref<IResultat> ModifierMotifTableau(std::span<const uint32_t> ATableauAnnulations, uint32_t ANumeroMotif, TypeOptionOperationTableau AOption) override { return Relayer<2>(ATableauAnnulations, ANumeroMotif, AOption); }
    void Supprimer(uint32_t ANumeroAnnulationCours, const TypeDomaine& ADomaine) override { Relayer<3>(ANumeroAnnulationCours, ADomaine); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAnnulations, const TypeDomaine& ADomaine, TypeOptionOperationTableau AOption) override { return Relayer<4>(ATableauAnnulations, ADomaine, AOption); }
};

// Declares the interfaces invocable (model initialisation).
void DeclarerServiceAnnulationCours();

} // namespace zv
