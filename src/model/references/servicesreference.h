#pragma once
// The civility and establishment-kind services' interfaces, in slot order, and the least services
// the initial records of the reference lists go through: a checked creation in a transaction, the
// other operations refused until the service layer's own services take the interfaces over.

#include "foundation/core/objetinterfacable.h"
#include "foundation/invocation/serviceinvocable.h"
#include "model/references/etablissements.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class TXiCivilite;
class TXiGenreEtablissement;

class IServiceCivilite : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{2ED23631-3E7F-4261-ACFE-FDB56C96266A}");
    virtual void Creer(const QString& ANom, uint32_t& ANumeroCree) = 0;
    virtual void ModifierNom(uint32_t ANumeroCivilite, const QString& ANom) = 0;
    virtual void Supprimer(uint32_t ANumeroCivilite) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCivilites, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceCivilite,
    ZV_METHODE(Creer, "ANom", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierNom, "ANumeroCivilite", "ANom"),
    ZV_METHODE(Supprimer, "ANumeroCivilite"),
    ZV_METHODE(SupprimerTableau, "ATableauCivilites", "AOption"))

class TRelaisServiceCivilite : public TRelaisServiceInvocable<IServiceCivilite> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ANom, uint32_t& ANumeroCree) override { Relayer<0>(ANom, ANumeroCree); }
    void ModifierNom(uint32_t ANumeroCivilite, const QString& ANom) override { Relayer<1>(ANumeroCivilite, ANom); }
    void Supprimer(uint32_t ANumeroCivilite) override { Relayer<2>(ANumeroCivilite); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCivilites, TypeOptionOperationTableau AOption) override { return Relayer<3>(ATableauCivilites, AOption); }
};

class IServiceGenreEtablissement : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{BDABB81C-79A7-4C2A-B9D7-EA5EA7173EA2}");
    virtual void CreerSurModele(const TypeGenreEtablissement& AGenreEtablissement, uint32_t& ANumeroCree) = 0;
    virtual void Creer(const QString& ALibelle, uint32_t& ANumeroCree) = 0;
    virtual void ModifierLibelle(uint32_t ANumeroGenreEtablissement, const QString& ALibelle) = 0;
    virtual void Supprimer(uint32_t ANumeroGenreEtablissement) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceGenreEtablissement,
    ZV_METHODE(CreerSurModele, "AGenreEtablissement", Sortant("ANumeroCree")),
    ZV_METHODE(Creer, "ALibelle", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierLibelle, "ANumeroGenreEtablissement", "ALibelle"),
    ZV_METHODE(Supprimer, "ANumeroGenreEtablissement"))

class TRelaisServiceGenreEtablissement : public TRelaisServiceInvocable<IServiceGenreEtablissement> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void CreerSurModele(const TypeGenreEtablissement& AGenreEtablissement, uint32_t& ANumeroCree) override { Relayer<0>(AGenreEtablissement, ANumeroCree); }
    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override { Relayer<1>(ALibelle, ANumeroCree); }
    void ModifierLibelle(uint32_t ANumeroGenreEtablissement, const QString& ALibelle) override { Relayer<2>(ANumeroGenreEtablissement, ALibelle); }
    void Supprimer(uint32_t ANumeroGenreEtablissement) override { Relayer<3>(ANumeroGenreEtablissement); }
};

Ref<IServiceCivilite> CreerServiceCivilite(TXiCivilite* AXi);
Ref<IServiceGenreEtablissement> CreerServiceGenreEtablissement(TXiGenreEtablissement* AXi);

// Declares the two interfaces invocable with their relays (InitialiserModele calls it).
void DeclarerServicesReference();

} // namespace zv
