#pragma once
// The objects and interfaces a reader finds by name while it reads a base's data: the base
// ("NetBase") and its database ("BaseXi").

#include "foundation/serialisation/serialisation.h"
#include "foundation/core/objetinterfacable.h"

#include <QtCore/QHash>

namespace zv {

class TContexteSerialisation : public TImplemente<TObjetInterfacable, IContexteSerialisation> {
    ZV_CLASSE(TContexteSerialisation, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TContexteSerialisation() : TImplemente(true) {}

    // An absent name is the caller's error: none is answered.
    TObject* GetObjetNomme(const QString& ANom) override { return FObjets.value(ANom); }
    void SetObjetNomme(const QString& ANom, TObject* AObjet) override;
    void GetInterfaceNommee(const QString& ANom, Ref<IInterface>& AValeur) override { AValeur = FInterfaces.value(ANom); }
    void SetInterfaceNommee(const QString& ANom, IInterface* AValeur) override;

private:
    QHash<QString, TObject*> FObjets;
    QHash<QString, Ref<IInterface>> FInterfaces;
};

} // namespace zv
