#pragma once
// Lists of objects and of interfaces, as the data objects of storages hold them.

#include "foundation/core/classe.h"
#include "foundation/core/interface.h"

#include <QtCore/QList>

#include <cstdint>

namespace zv {

// Objects in the order added; when it owns its objects, the list frees them when it is freed.
class TListeObjets : public TObject {
    ZV_CLASSE(TListeObjets, TObject)
public:
    explicit TListeObjets(bool AOwnsObjects = true) : FOwnsObjects(AOwnsObjects) {}
    TListeObjets(const TListeObjets&) = delete;
    TListeObjets& operator=(const TListeObjets&) = delete;
    ~TListeObjets() override;

    bool GetOwnsObjects() const noexcept { return FOwnsObjects; }
    void SetOwnsObjects(bool AOwnsObjects) noexcept { FOwnsObjects = AOwnsObjects; }

    int32_t Count() const noexcept { return int32_t(FObjets.size()); }
    TObject* Items(int32_t AIndex) const { return FObjets.at(AIndex); }
    const QList<TObject*>& Objets() const noexcept { return FObjets; }
    // The position of AObjet, or -1.
    int32_t IndexOf(const TObject* AObjet) const { return int32_t(FObjets.indexOf(AObjet)); }
    int32_t Add(TObject* AObjet);
    // Takes AObjet out of the list without freeing it; false when absent.
    bool Extract(const TObject* AObjet) { return FObjets.removeOne(AObjet); }

private:
    QList<TObject*> FObjets;
    bool FOwnsObjects;
};

// Interfaces in the order added, each counted while in the list.
class TListeInterfaces : public TObject {
    ZV_CLASSE(TListeInterfaces, TObject)
public:
    TListeInterfaces() = default;
    TListeInterfaces(const TListeInterfaces&) = delete;
    TListeInterfaces& operator=(const TListeInterfaces&) = delete;

    int32_t Count() const noexcept { return int32_t(FInterfaces.size()); }
    const Ref<IInterface>& Items(int32_t AIndex) const { return FInterfaces.at(AIndex); }
    const QList<Ref<IInterface>>& Interfaces() const noexcept { return FInterfaces; }
    int32_t IndexOf(IInterface* AInterface) const;
    int32_t Add(IInterface* AInterface);
    // False when absent.
    bool Remove(IInterface* AInterface);

private:
    QList<Ref<IInterface>> FInterfaces;
};

} // namespace zv
