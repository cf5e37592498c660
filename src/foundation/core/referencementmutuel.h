#pragma once
// Mutual referencing: a group of objects find one another by interface GUID without holding
// counted references to one another (no reference cycles). Each member keeps a counted reference
// to its own link and stores itself in it; the links hold their interfaces without counting.
//
//     auto* referencement = new TReferencementMutuelDInterfaces;   // owned by its links
//     FLien = referencement->GetLienInterfaces(IFoo::IID);
//     FLien->SetInterfaceLiee(static_cast<IFoo*>(this));
//     ...
//     Ref<IInterface> bar;
//     FLien->GetInterfaceDe(IBar::IID, bar);
//
// The registry belongs to its links: the last link destroyed destroys it. A registry left without
// links otherwise (none ever made, or all removed by SetLienInterfaces) is deleted by its creator.

#include "foundation/core/objetinterfacable.h"

#include <QtCore/QHash>

namespace zv {

class TLienInterfaces;

class ILienInterfaces : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{AD4279C9-5EB6-4632-A027-22506A81D04F}");
    // The interface stored in this link (a counted copy), or none.
    virtual void GetInterfaceLiee(Ref<IInterface>& AInterface) = 0;
    // Stores AInterface in this link, not counted.
    virtual void SetInterfaceLiee(IInterface* AInterface) = 0;
    // The interface stored in the link of AGuid (the link is created when absent).
    virtual void GetInterfaceDe(const TGUID& AGuid, Ref<IInterface>& AInterface) = 0;
    virtual void SetInterfaceDe(const TGUID& AGuid, IInterface* AInterface) = 0;
};

class TReferencementMutuelDInterfaces : public TObject {
    ZV_CLASSE(TReferencementMutuelDInterfaces, TObject)
public:
    TReferencementMutuelDInterfaces() = default;
    TReferencementMutuelDInterfaces(const TReferencementMutuelDInterfaces&) = delete;
    TReferencementMutuelDInterfaces& operator=(const TReferencementMutuelDInterfaces&) = delete;
    ~TReferencementMutuelDInterfaces() override;

    // The link of AGuid, created (and registered) when absent.
    Ref<ILienInterfaces> GetLienInterfaces(const TGUID& AGuid);
    // Registers ALien under AGuid, or removes AGuid when ALien is none. A link replaced or removed
    // no longer reaches the registry.
    void SetLienInterfaces(const TGUID& AGuid, TLienInterfaces* ALien);
    int GetNombreLiens() const { return int(FAssociations.size()); }

private:
    friend class TLienInterfaces;
    // The link is being destroyed: forgets it, and destroys this registry when no link is left.
    void OublierLien(const TGUID& AGuid);

    QHash<TGUID, TLienInterfaces*> FAssociations; // not counted
};

class TLienInterfaces : public TImplemente<TObjetInterfacable, ILienInterfaces> {
    ZV_CLASSE(TLienInterfaces, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // Registers itself in AReferencement under AGuid.
    TLienInterfaces(TReferencementMutuelDInterfaces* AReferencement, const TGUID& AGuid);
    ~TLienInterfaces() override;

    void GetInterfaceLiee(Ref<IInterface>& AInterface) override;
    void SetInterfaceLiee(IInterface* AInterface) override;
    void GetInterfaceDe(const TGUID& AGuid, Ref<IInterface>& AInterface) override;
    void SetInterfaceDe(const TGUID& AGuid, IInterface* AInterface) override;

private:
    friend class TReferencementMutuelDInterfaces;

    TReferencementMutuelDInterfaces* FReferencement; // none once the registry is gone
    TGUID FGuid;
    IInterface* FInterface = nullptr; // not counted
};

} // namespace zv
