#pragma once
// The web publication settings service's interface, in slot order, and the least service the
// initial records go through: checked changes, each in a transaction of the table (a new setting's
// value is its default value too), the other operations refused until the service layer's own
// service takes the interface over.

#include "foundation/core/objetinterfacable.h"
#include "model/publication/httpchaine.h"
#include "foundation/invocation/serviceinvocable.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QString>

namespace zv {

class TXiPublicationSurInternet;

class IServicePublicationSurInternet : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{5E91DA43-F4A4-4B48-8489-7E046B56EB0C}");
    virtual void Creer(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice, const QString& AValeur, TypeHttpVariable ATypeVariable, uint32_t& ANumeroCree, bool APublie, bool AModifie) = 0;
    virtual void ModifierValeur(uint32_t ANumeroPublicationSurInternet, const QString& AValeur, bool AModifie) = 0;
    virtual void ModifierIndice(uint32_t ANumeroPublicationSurInternet, uint32_t AIndice) = 0;
    virtual void ModifierPublie(uint32_t ANumeroPublicationSurInternet, bool APublie, bool AModifie) = 0;
    virtual void Supprimer(uint32_t ANumeroPublicationSurInternet) = 0;
};
ZV_SERVICE_INVOCABLE(IServicePublicationSurInternet,
    ZV_METHODE(Creer, "AIdentPere", "ANom", "AIndice", "AValeur", "ATypeVariable", Sortant("ANumeroCree"), "APublie", "AModifie"),
    ZV_METHODE(ModifierValeur, "ANumeroPublicationSurInternet", "AValeur", "AModifie"),
    ZV_METHODE(ModifierIndice, "ANumeroPublicationSurInternet", "AIndice"),
    ZV_METHODE(ModifierPublie, "ANumeroPublicationSurInternet", "APublie", "AModifie"),
    ZV_METHODE(Supprimer, "ANumeroPublicationSurInternet"))

class TRelaisServicePublicationSurInternet : public TRelaisServiceInvocable<IServicePublicationSurInternet> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice, const QString& AValeur, TypeHttpVariable ATypeVariable, uint32_t& ANumeroCree, bool APublie, bool AModifie) override { Relayer<0>(AIdentPere, ANom, AIndice, AValeur, ATypeVariable, ANumeroCree, APublie, AModifie); }
    void ModifierValeur(uint32_t ANumeroPublicationSurInternet, const QString& AValeur, bool AModifie) override { Relayer<1>(ANumeroPublicationSurInternet, AValeur, AModifie); }
    void ModifierIndice(uint32_t ANumeroPublicationSurInternet, uint32_t AIndice) override { Relayer<2>(ANumeroPublicationSurInternet, AIndice); }
    void ModifierPublie(uint32_t ANumeroPublicationSurInternet, bool APublie, bool AModifie) override { Relayer<3>(ANumeroPublicationSurInternet, APublie, AModifie); }
    void Supprimer(uint32_t ANumeroPublicationSurInternet) override { Relayer<4>(ANumeroPublicationSurInternet); }
};

Ref<IServicePublicationSurInternet> CreerServicePublicationSurInternet(TXiPublicationSurInternet* AXi);

// Declares the interface invocable (model initialisation).
void DeclarerServicePublicationSurInternet();

} // namespace zv
