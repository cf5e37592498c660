#pragma once
// The site service's interface, in slot order: the sites, the travel times between them and the
// site settings of the placement.

#include "foundation/invocation/serviceinvocable.h"
#include "model/parameters/parametresplacement.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class IServiceSite : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{26E27C67-A5BE-4C32-914A-FEF8AD8A29AB}");
    virtual void Creer(const QString& ANom, int32_t ACouleur, uint32_t& ANumeroCree) = 0;
    virtual void ModifierNom(uint32_t ANumeroSite, const QString& ANom) = 0;
    virtual void ModifierParDefaut(uint32_t ANumeroSite) = 0;
    virtual void ModifierCouleur(uint32_t ANumeroSite, int32_t ACouleur) = 0;
    virtual void ModifierDureeTrajet(uint32_t ANumeroTrajetSite, int32_t ADureeTrajet) = 0;
    virtual void ModifierGenreActivation(TypeGenreActivation AGenreActivation) = 0;
    virtual void ModifierActivationPause(TypeGenrePauseSite AGenre, bool AActivation) = 0;
    virtual void ModifierPositionPause(TypeGenrePauseSite AGenre, int32_t APosition) = 0;
    virtual void ModifierMaxChangements(TypeGenreRessourceSite AGenre, int32_t AMaxChangement) = 0;
    virtual void Supprimer(uint32_t ANumeroSite) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceSite,
    ZV_METHODE(Creer, "ANom", "ACouleur", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierNom, "ANumeroSite", "ANom"),
    ZV_METHODE(ModifierParDefaut, "ANumeroSite"),
    ZV_METHODE(ModifierCouleur, "ANumeroSite", "ACouleur"),
    ZV_METHODE(ModifierDureeTrajet, "ANumeroTrajetSite", "ADureeTrajet"),
    ZV_METHODE(ModifierGenreActivation, "AGenreActivation"),
    ZV_METHODE(ModifierActivationPause, "AGenre", "AActivation"),
    ZV_METHODE(ModifierPositionPause, "AGenre", "APosition"),
    ZV_METHODE(ModifierMaxChangements, "AGenre", "AMaxChangement"),
    ZV_METHODE(Supprimer, "ANumeroSite"))

class TRelaisServiceSite : public TRelaisServiceInvocable<IServiceSite> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ANom, int32_t ACouleur, uint32_t& ANumeroCree) override { Relayer<0>(ANom, ACouleur, ANumeroCree); }
    void ModifierNom(uint32_t ANumeroSite, const QString& ANom) override { Relayer<1>(ANumeroSite, ANom); }
    void ModifierParDefaut(uint32_t ANumeroSite) override { Relayer<2>(ANumeroSite); }
    void ModifierCouleur(uint32_t ANumeroSite, int32_t ACouleur) override { Relayer<3>(ANumeroSite, ACouleur); }
    void ModifierDureeTrajet(uint32_t ANumeroTrajetSite, int32_t ADureeTrajet) override { Relayer<4>(ANumeroTrajetSite, ADureeTrajet); }
    void ModifierGenreActivation(TypeGenreActivation AGenreActivation) override { Relayer<5>(AGenreActivation); }
    void ModifierActivationPause(TypeGenrePauseSite AGenre, bool AActivation) override { Relayer<6>(AGenre, AActivation); }
    void ModifierPositionPause(TypeGenrePauseSite AGenre, int32_t APosition) override { Relayer<7>(AGenre, APosition); }
    void ModifierMaxChangements(TypeGenreRessourceSite AGenre, int32_t AMaxChangement) override { Relayer<8>(AGenre, AMaxChangement); }
    void Supprimer(uint32_t ANumeroSite) override { Relayer<9>(ANumeroSite); }
};

// Declares the interfaces invocable (model initialisation).
void DeclarerServiceSite();

} // namespace zv
