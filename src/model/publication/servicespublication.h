#pragma once
// The changes the initial records of the web publication settings go through. The service layer
// gives the full service; what stands here is the least it does: checked changes, each in a
// transaction of the table.

#include "foundation/core/objetinterfacable.h"
#include "model/publication/httpchaine.h"

#include <QtCore/QString>

namespace zv {

class TXiPublicationSurInternet;

class IServicePublicationSurInternet : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{6C2F8A41-D37B-4E95-8A16-B04E72C93D58}");
    // The new setting's value is its default value too. Raises when the table refuses it.
    virtual void Creer(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice, const QString& AValeur,
                       TypeHttpVariable ATypeVariable, uint32_t& ANumeroCree, bool APublie, bool AModifie) = 0;
    virtual void ModifierValeur(uint32_t ANumeroPublicationSurInternet, const QString& AValeur, bool AModifie) = 0;
    virtual void ModifierPublie(uint32_t ANumeroPublicationSurInternet, bool APublie, bool AModifie) = 0;
    virtual void Supprimer(uint32_t ANumeroPublicationSurInternet) = 0;
};

Ref<IServicePublicationSurInternet> CreerServicePublicationSurInternet(TXiPublicationSurInternet* AXi);

} // namespace zv
