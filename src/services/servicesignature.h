#pragma once
// The signature services: named images that report-card and transcript templates print. The
// shared class works on the table it is given; the application class, built on the base, adds
// the base's own deletion. No transaction is opened; a change needs a user connected otherwise
// than for consultation. The table refuses to delete a signature a template still names.

#include "model/messages/interfacessignatures.h"
#include "services/servicebase.h"

namespace zv {

class TXiSignature;

class TServiceSignatureCP : public TImplemente<TServiceBase, IServiceSignatureCP> {
    ZV_CLASSE(TServiceSignatureCP, TServiceBase)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceSignatureCP(TListeProxiesServicesInvocables* AProxies, TXiSignature* AXiSignature, TBaseXi* ABase);

    // An empty array makes a signature without image.
    void Creer(const QString& ALibelle, const QList<uint8_t>& ALogo, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroSignature, const QString& ALibelle) override;
    void ModifierLogo(uint32_t ANumeroSignature, const QList<uint8_t>& ALogo) override;
    void _Supprimer(uint32_t ANumeroSignature) override;

protected:
    void RecenserProxies() override;
    void DeclarerNumeros(IInfoServiceInvocable* AInfo) const;

    TXiSignature* FXiSignature;
};

class TServiceSignature : public TImplemente<TServiceSignatureCP, IServiceSignature> {
    ZV_CLASSE(TServiceSignature, TServiceSignatureCP)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceSignature(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV);

    // The shared operations, reached through this interface too.
    void Creer(const QString& A, const QList<uint8_t>& B, uint32_t& C) override { TServiceSignatureCP::Creer(A, B, C); }
    void ModifierLibelle(uint32_t A, const QString& B) override { TServiceSignatureCP::ModifierLibelle(A, B); }
    void ModifierLogo(uint32_t A, const QList<uint8_t>& B) override { TServiceSignatureCP::ModifierLogo(A, B); }
    void _Supprimer(uint32_t A) override { TServiceSignatureCP::_Supprimer(A); }

    // The same deletion, on the base's table.
    void Supprimer(uint32_t ANumeroSignature) override;

protected:
    void RecenserProxies() override;
};

} // namespace zv
