#pragma once
// The read of an external file for another process: the peer names the file by its record (the
// number crosses as the record's identifier) and receives a stream of its own, read whole and
// positioned at 0, checked against the record as the external-file service reads it. The method
// carries the special authorisation 8.

#include "foundation/core/objetinterfacable.h"
#include "foundation/invocation/serviceinvocable.h"
#include "foundation/serialisation/fluxserialisable.h"
#include "proxies/servicebasetransactionnel.h"

#include <cstdint>

namespace zv {

class TXiFichierExterne;

class IServiceFichierExterneServeur : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{3CB31A0A-1D36-474F-B2CA-572D5D5F8BCD}");
    // AStream: a new stream the caller owns, none on failure. A record that does not exist, or a
    // file that cannot be read or no longer matches its record, raises the external-file result
    // (codes 6, 5, 4); a path that leaves its kind's folder raises "Chemin de fichier externe
    // refusé : %s" and nothing is read.
    virtual void GetStreamFichierServeur(uint32_t ANumeroFichierExterne, TFluxSerialisable*& AStream) = 0;
};

ZV_SERVICE_INVOCABLE(IServiceFichierExterneServeur,
    ZV_METHODE(GetStreamFichierServeur, "ANumeroFichierExterne", Sortant("AStream")))

class TRelaisServiceFichierExterneServeur : public TRelaisServiceInvocable<IServiceFichierExterneServeur> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void GetStreamFichierServeur(uint32_t ANumeroFichierExterne, TFluxSerialisable*& AStream) override {
        Relayer<0>(ANumeroFichierExterne, AStream);
    }
};

class TServiceFichierExterneServeur : public TImplemente<TServiceBaseTransactionnel, IServiceFichierExterneServeur> {
    ZV_CLASSE(TServiceFichierExterneServeur, TServiceBaseTransactionnel)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    static constexpr int32_t CAutorisationLecture = 8;

    // The content is read through the base's external-file service (IServiceFichierExterne on
    // AProxies).
    TServiceFichierExterneServeur(TListeProxiesServicesInvocables* AProxies, TXiFichierExterne* ATable, TBaseXi* ABaseXi)
        : TImplemente(AProxies, ABaseXi), FTable(ATable) {}

    void GetStreamFichierServeur(uint32_t ANumeroFichierExterne, TFluxSerialisable*& AStream) override;

protected:
    void RecenserProxies() override;

private:
    TXiFichierExterne* FTable; // not owned
};

// Registers the service on AProxies, the local proxies of the base.
void RecenserServiceFichierExterneServeur(TListeProxiesServicesInvocables* AProxies, TXiFichierExterne* ATable,
                                          TBaseXi* ABaseXi);

} // namespace zv
