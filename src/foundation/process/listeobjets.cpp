#include "foundation/process/listeobjets.h"

#include <memory>
#include <utility>

namespace zv {

TListeObjets::~TListeObjets() {
    if (!FOwnsObjects)
        return;
    const QList<TObject*> objets = std::exchange(FObjets, {});
    for (TObject* objet : objets)
        std::unique_ptr<TObject> libere(objet);
}

int32_t TListeObjets::Add(TObject* AObjet) {
    FObjets.append(AObjet);
    return int32_t(FObjets.size()) - 1;
}

int32_t TListeInterfaces::IndexOf(IInterface* AInterface) const {
    for (qsizetype i = 0; i < FInterfaces.size(); ++i)
        if (FInterfaces.at(i).get() == AInterface)
            return int32_t(i);
    return -1;
}

int32_t TListeInterfaces::Add(IInterface* AInterface) {
    FInterfaces.append(Ref<IInterface>(AInterface));
    return int32_t(FInterfaces.size()) - 1;
}

bool TListeInterfaces::Remove(IInterface* AInterface) {
    const int32_t i = IndexOf(AInterface);
    if (i < 0)
        return false;
    // Released after the list no longer holds it, so the release may touch the list.
    Ref<IInterface> retire = FInterfaces.takeAt(i);
    return true;
}

} // namespace zv
