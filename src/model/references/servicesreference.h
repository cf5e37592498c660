#pragma once
// The creations the initial records of the reference lists go through. The service layer gives
// the full services; what stands here is the least they do: a checked creation in a transaction.

#include "foundation/core/objetinterfacable.h"

#include <QtCore/QString>

namespace zv {

class TXiCivilite;
class TXiGenreEtablissement;

class IServiceCivilite : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{0C6F2B8E-4A17-4D3C-9E52-B81D7A3F6C05}");
    // The new civility's number; raises when the table refuses it.
    virtual uint32_t Creer(const QString& ANom) = 0;
};

class IServiceGenreEtablissement : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{7B3E9D14-C2A8-4F61-85D0-3E6A1C9B2F47}");
    virtual uint32_t Creer(const QString& ALibelle) = 0;
};

Ref<IServiceCivilite> CreerServiceCivilite(TXiCivilite* AXi);
Ref<IServiceGenreEtablissement> CreerServiceGenreEtablissement(TXiGenreEtablissement* AXi);

} // namespace zv
