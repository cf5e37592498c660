#pragma once
// The creations and changes the initial records and the converters of the document tables go
// through. The service layer gives the full services; what stands here is the least they do: a
// checked change in a transaction of the table.

#include "foundation/core/objetinterfacable.h"

#include <QtCore/QString>

namespace zv {

struct TypeEnteteCP;
class TXiEntete;
class TXiMaquetteBulletin;
class TXiMaquetteReleve;

class IServiceEnteteCP : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{E0F98AA6-84E2-4F62-AFDA-B8CAF49D62B2}");
    // A letterhead made of the whole record AEntete; its number. Raises when the table refuses it.
    virtual uint32_t CreerSurModele(const TypeEnteteCP& AEntete) = 0;
    // Letterhead ANumeroEntete gets the fields of AEntete, its identifier kept.
    virtual void ModifierSurModele(uint32_t ANumeroEntete, const TypeEnteteCP& AEntete) = 0;
};

// The same for both layout tables.
class IServiceMaquette : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{BCF0147D-DA7B-4945-AC84-C8BD82BE533E}");
    // A new layout with the table's defaults and that label; its number.
    virtual uint32_t Creer(const QString& ALibelle) = 0;
    // Layout ANumero becomes the one default layout.
    virtual void ModifierEstParDefaut(uint32_t ANumero) = 0;
};

class IServiceMaquetteBulletin : public virtual IServiceMaquette {
public:
    static constexpr TGUID IID = Guid("{E255D413-C982-4721-96A2-18EF839BAC09}");
};

class IServiceMaquetteReleve : public virtual IServiceMaquette {
public:
    static constexpr TGUID IID = Guid("{39E2F2C1-6FDE-403E-9E29-14C2883B0075}");
};

Ref<IServiceEnteteCP> CreerServiceEntete(TXiEntete* AXi);
Ref<IServiceMaquetteBulletin> CreerServiceMaquetteBulletin(TXiMaquetteBulletin* AXi);
Ref<IServiceMaquetteReleve> CreerServiceMaquetteReleve(TXiMaquetteReleve* AXi);

} // namespace zv
