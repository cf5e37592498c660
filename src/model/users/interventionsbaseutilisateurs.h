#pragma once
// The rights service of the users base: what happens to the functional rights of a group read
// from the users file. An administrator group gets every right of both client kinds; another
// group read from a file of an older version has its rights brought to the current list, the
// rights it did not know being refused.

#include "foundation/core/objetinterfacable.h"
#include "foundation/types/version.h"

#include <array>

namespace zv {

struct TypeGroupeUtilisateurs;

class IInterventionsBaseUtilisateurs : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{0E6F4C1B-5A27-4D83-9B6E-2C71D8A4F395}");
    // The version of the users file read.
    virtual void SetVersionStockee(const TypeVersion& AVersion) = 0;
    virtual void InitialiserDroitsGroupeAdministrateur(TypeGroupeUtilisateurs& AGroupe) = 0;
    virtual void AdapterDroitsGroupe(TypeGroupeUtilisateurs& AGroupe) = 0;
};

class TInterventionsBaseUtilisateurs : public TImplemente<TObjetInterfacable, IInterventionsBaseUtilisateurs> {
    ZV_CLASSE(TInterventionsBaseUtilisateurs, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // ANombresDroits: how many rights each client kind has today.
    explicit TInterventionsBaseUtilisateurs(const std::array<uint32_t, 2>& ANombresDroits)
        : TImplemente(true), FNombresDroits(ANombresDroits) {}

    void SetVersionStockee(const TypeVersion& AVersion) override { FVersionStockee = AVersion; }
    const TypeVersion& VersionStockee() const { return FVersionStockee; }
    // Every right of both kinds granted, over the longer of the known list and the group's own.
    void InitialiserDroitsGroupeAdministrateur(TypeGroupeUtilisateurs& AGroupe) override;
    // A list shorter than today's is completed with refused rights; a longer one is kept.
    void AdapterDroitsGroupe(TypeGroupeUtilisateurs& AGroupe) override;

private:
    std::array<uint32_t, 2> FNombresDroits;
    TypeVersion FVersionStockee;
};

} // namespace zv
