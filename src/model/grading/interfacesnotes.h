#pragma once
// The grade and grade-kind services' interfaces, in slot order.

#include "foundation/invocation/serviceinvocable.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class IServiceNoteDEleve : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{F9C5768A-CED8-4122-BD4A-2483FD1557FA}");
    virtual void Creer(uint16_t ANote, uint32_t ANumeroEleve, uint32_t ANumeroDevoir, uint32_t& ANumeroCree) = 0;
    virtual void ModifierValeur(uint32_t ANumeroNoteDEleve, uint16_t ANote) = 0;
    virtual void Supprimer(uint32_t ANumeroNoteDEleve) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceNoteDEleve,
    ZV_METHODE(Creer, "ANote", "ANumeroEleve", "ANumeroDevoir", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierValeur, "ANumeroNoteDEleve", "ANote"),
    ZV_METHODE(Supprimer, "ANumeroNoteDEleve"))

class TRelaisServiceNoteDEleve : public TRelaisServiceInvocable<IServiceNoteDEleve> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(uint16_t ANote, uint32_t ANumeroEleve, uint32_t ANumeroDevoir, uint32_t& ANumeroCree) override { Relayer<0>(ANote, ANumeroEleve, ANumeroDevoir, ANumeroCree); }
    void ModifierValeur(uint32_t ANumeroNoteDEleve, uint16_t ANote) override { Relayer<1>(ANumeroNoteDEleve, ANote); }
    void Supprimer(uint32_t ANumeroNoteDEleve) override { Relayer<2>(ANumeroNoteDEleve); }
};

class IServiceGenreNotation : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{151DFD5D-B045-44D3-862E-344E1CF0A2DC}");
    virtual void ModifierLibelle(uint32_t ANumeroGenreNotation, const QString& ALibelle) = 0;
    virtual void ModifierCouleur(uint32_t ANumeroGenreNotation, int32_t ACouleur) = 0;
    virtual void ModifierAbreviation(uint32_t ANumeroGenreNotation, const QString& AAbreviation) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceGenreNotation,
    ZV_METHODE(ModifierLibelle, "ANumeroGenreNotation", "ALibelle"),
    ZV_METHODE(ModifierCouleur, "ANumeroGenreNotation", "ACouleur"),
    ZV_METHODE(ModifierAbreviation, "ANumeroGenreNotation", "AAbreviation"))

class TRelaisServiceGenreNotation : public TRelaisServiceInvocable<IServiceGenreNotation> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void ModifierLibelle(uint32_t ANumeroGenreNotation, const QString& ALibelle) override { Relayer<0>(ANumeroGenreNotation, ALibelle); }
    void ModifierCouleur(uint32_t ANumeroGenreNotation, int32_t ACouleur) override { Relayer<1>(ANumeroGenreNotation, ACouleur); }
    void ModifierAbreviation(uint32_t ANumeroGenreNotation, const QString& AAbreviation) override { Relayer<2>(ANumeroGenreNotation, AAbreviation); }
};

// Declares the interfaces invocable (model initialisation).
void DeclarerServicesNotes();

} // namespace zv
