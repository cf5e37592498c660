#pragma once
// The interfaces of two reference lists that courses and rooms point to, in slot order: hourly
// costs and web addresses.

#include "foundation/invocation/serviceinvocable.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class IServiceCoutHoraire : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{CCE27A26-BD82-452D-A0F9-2D741285A42E}");
    virtual void Creer(double AValeur, uint32_t& ANumeroCree) = 0;
    virtual void Modifier(uint32_t ANumeroCoutHoraire, double AValeur) = 0;
    virtual void Supprimer(uint32_t ANumeroCoutHoraire) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCoutsHoraires, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceCoutHoraire,
    ZV_METHODE(Creer, "AValeur", Sortant("ANumeroCree")),
    ZV_METHODE(Modifier, "ANumeroCoutHoraire", "AValeur"),
    ZV_METHODE(Supprimer, "ANumeroCoutHoraire"),
    ZV_METHODE(SupprimerTableau, "ATableauCoutsHoraires", "AOption"))

class TRelaisServiceCoutHoraire : public TRelaisServiceInvocable<IServiceCoutHoraire> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(double AValeur, uint32_t& ANumeroCree) override { Relayer<0>(AValeur, ANumeroCree); }
    void Modifier(uint32_t ANumeroCoutHoraire, double AValeur) override { Relayer<1>(ANumeroCoutHoraire, AValeur); }
    void Supprimer(uint32_t ANumeroCoutHoraire) override { Relayer<2>(ANumeroCoutHoraire); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCoutsHoraires, TypeOptionOperationTableau AOption) override { return Relayer<3>(ATableauCoutsHoraires, AOption); }
};

class IServiceURL : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{A5990828-B7D0-4F4F-B5E5-FB95EA9C664B}");
    virtual void Creer(const QString& ANom, uint32_t& ANumeroCree) = 0;
    virtual void ModifierNom(uint32_t ANumeroURL, const QString& ANom) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauURL, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceURL,
    ZV_METHODE(Creer, "ANom", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierNom, "ANumeroURL", "ANom"),
    ZV_METHODE(SupprimerTableau, "ATableauURL", "AOption"))

class TRelaisServiceURL : public TRelaisServiceInvocable<IServiceURL> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ANom, uint32_t& ANumeroCree) override { Relayer<0>(ANom, ANumeroCree); }
    void ModifierNom(uint32_t ANumeroURL, const QString& ANom) override { Relayer<1>(ANumeroURL, ANom); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauURL, TypeOptionOperationTableau AOption) override { return Relayer<2>(ATableauURL, AOption); }
};

// Declares the interfaces invocable with their relays (InitialiserModele calls it).
void DeclarerServicesListesCours();

} // namespace zv
