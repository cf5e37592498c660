#pragma once
// The translation-change service's interface, in slot order, and the interface of the
// subscribers told after every change (the graphic client of an open base re-applies the
// replacements).

#include "foundation/invocation/serviceinvocable.h"

#include <QtCore/QString>

#include <span>

namespace zv {

class IServiceModificationTraduction : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{00844130-1467-4D0A-8FAA-B8D9277609D6}");
    virtual void ModifierAvecRemplacement(bool AAvecRemplacement) = 0;
    // Paired by position: the program's texts and their replacements (empty: no replacement).
    virtual void ModifierOuAjouterTraductions(std::span<const QString> AValeursDefauts,
                                              std::span<const QString> AValeursModifiees) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceModificationTraduction,
    ZV_METHODE(ModifierAvecRemplacement, "AAvecRemplacement"),
    ZV_METHODE(ModifierOuAjouterTraductions, "AValeursDefauts", "AValeursModifiees"))

class TRelaisServiceModificationTraduction : public TRelaisServiceInvocable<IServiceModificationTraduction> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void ModifierAvecRemplacement(bool AAvecRemplacement) override { Relayer<0>(AAvecRemplacement); }
    void ModifierOuAjouterTraductions(std::span<const QString> AValeursDefauts,
                                      std::span<const QString> AValeursModifiees) override {
        Relayer<1>(AValeursDefauts, AValeursModifiees);
    }
};

class INotifieurModificationTraduction : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{4E9696AD-6F15-48B2-B4FA-EED1C623DE45}");
    virtual void ApresModificationsTraduction() = 0;
};
ZV_SERVICE_INVOCABLE(INotifieurModificationTraduction, ZV_METHODE(ApresModificationsTraduction))

class TRelaisNotifieurModificationTraduction : public TRelaisServiceInvocable<INotifieurModificationTraduction> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void ApresModificationsTraduction() override { Relayer<0>(); }
};

// Declares the interfaces above invocable with their relays (InitialiserModele calls it).
void DeclarerServicesModificationTraduction();

} // namespace zv
