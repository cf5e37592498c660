#pragma once
// An interfaced object to which extension objects can be attached, each answering for one
// interface GUID: asking the object for that interface yields the extension.

#include "foundation/objetinterfacable.h"

#include <QtCore/QHash>

namespace zv {

class IInterfaceExtensible : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{E9500582-8844-43F5-AF12-3923B0E5892D}");
    // Attaches AExtension as the answer for AGuid; false when it lacks AGuid or AGuid is taken.
    virtual bool AjouterInterface(const TGUID& AGuid, IAvecConteneur* AExtension) = 0;
};

class TObjetInterfacableExtensible : public TObjetInterfacable, public IInterfaceExtensible {
    ZV_CLASSE(TObjetInterfacableExtensible, TObjetInterfacable)
public:
    using TObjetInterfacable::TObjetInterfacable;
    ~TObjetInterfacableExtensible() override;

    bool AjouterInterface(const TGUID& AGuid, IAvecConteneur* AExtension) override;

protected:
    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override;
    bool LibereSesExtensions() const noexcept override { return true; }

private:
    // Interface of each extension for its GUID, not counted; created on the first attachment.
    std::unique_ptr<QHash<TGUID, IInterface*>> FExtensionsParGuid;
};

} // namespace zv
