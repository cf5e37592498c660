#pragma once
// The signature services' interfaces, in slot order: the shared one, whose operations come first,
// and the base's own.

#include "foundation/invocation/serviceinvocable.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class IServiceSignatureCP : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{5B196696-8E92-40DB-874E-AD499827FCCC}");
    virtual void Creer(const QString& ALibelle, const QList<uint8_t>& ALogo, uint32_t& ANumeroCree) = 0;
    virtual void ModifierLibelle(uint32_t ANumeroSignature, const QString& ALibelle) = 0;
    virtual void ModifierLogo(uint32_t ANumeroSignature, const QList<uint8_t>& ALogo) = 0;
    virtual void _Supprimer(uint32_t ANumeroSignature) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceSignatureCP,
    ZV_METHODE(Creer, "ALibelle", "ALogo", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierLibelle, "ANumeroSignature", "ALibelle"),
    ZV_METHODE(ModifierLogo, "ANumeroSignature", "ALogo"),
    ZV_METHODE(_Supprimer, "ANumeroSignature"))

class TRelaisServiceSignatureCP : public TRelaisServiceInvocable<IServiceSignatureCP> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ALibelle, const QList<uint8_t>& ALogo, uint32_t& ANumeroCree) override { Relayer<0>(ALibelle, ALogo, ANumeroCree); }
    void ModifierLibelle(uint32_t ANumeroSignature, const QString& ALibelle) override { Relayer<1>(ANumeroSignature, ALibelle); }
    void ModifierLogo(uint32_t ANumeroSignature, const QList<uint8_t>& ALogo) override { Relayer<2>(ANumeroSignature, ALogo); }
    void _Supprimer(uint32_t ANumeroSignature) override { Relayer<3>(ANumeroSignature); }
};

class IServiceSignature : public virtual IServiceSignatureCP {
public:
    static constexpr TGUID IID = Guid("{C616A0C3-7691-4EE2-B2E3-B29C8E6AADAB}");
    virtual void Supprimer(uint32_t ANumeroSignature) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceSignature,
    ZV_METHODE(Creer, "ALibelle", "ALogo", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierLibelle, "ANumeroSignature", "ALibelle"),
    ZV_METHODE(ModifierLogo, "ANumeroSignature", "ALogo"),
    ZV_METHODE(_Supprimer, "ANumeroSignature"),
    ZV_METHODE(Supprimer, "ANumeroSignature"))

class TRelaisServiceSignature : public TRelaisServiceInvocable<IServiceSignature> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ALibelle, const QList<uint8_t>& ALogo, uint32_t& ANumeroCree) override { Relayer<0>(ALibelle, ALogo, ANumeroCree); }
    void ModifierLibelle(uint32_t ANumeroSignature, const QString& ALibelle) override { Relayer<1>(ANumeroSignature, ALibelle); }
    void ModifierLogo(uint32_t ANumeroSignature, const QList<uint8_t>& ALogo) override { Relayer<2>(ANumeroSignature, ALogo); }
    void _Supprimer(uint32_t ANumeroSignature) override { Relayer<3>(ANumeroSignature); }
    void Supprimer(uint32_t ANumeroSignature) override { Relayer<4>(ANumeroSignature); }
};

// Declares the interfaces invocable (model initialisation).
void DeclarerServicesSignatures();

} // namespace zv
