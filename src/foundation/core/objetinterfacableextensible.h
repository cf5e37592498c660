#pragma once
// An interfaced object to which extension objects can be attached, each answering for one
// interface GUID: asking the object for that interface yields the extension.

#include "foundation/core/objetinterfacable.h"

#include <QtCore/QHash>

#include <memory>

namespace zv {

class IInterfaceExtensible : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{E9500582-8844-43F5-AF12-3923B0E5892D}");
    // Attaches AExtension as the answer for AGuid; false when it lacks AGuid or AGuid is taken.
    virtual bool AjouterInterface(const TGUID& AGuid, IAvecConteneur* AExtension) = 0;
};

class TObjetInterfacableExtensible : public TObjetInterfacable, public virtual IInterfaceExtensible {
    ZV_CLASSE(TObjetInterfacableExtensible, TObjetInterfacable)
public:
    using TObjetInterfacable::TObjetInterfacable;
    ~TObjetInterfacableExtensible() override;

    bool AjouterInterface(const TGUID& AGuid, IAvecConteneur* AExtension) override;

protected:
    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override;
    // Until the destructor frees them itself.
    bool LibereSesExtensions() const noexcept override { return !FExtensionsLiberees; }

private:
    struct TExtension {
        void* FInterface;             // the extension's interface for the GUID, as QueryInterface gave it
        IAvecConteneur* FExtension;   // the extension itself
    };
    // The extension of each GUID, not counted; created on the first attachment.
    std::unique_ptr<QHash<TGUID, TExtension>> FExtensionsParGuid;
    bool FExtensionsLiberees = false;
};

} // namespace zv
