#pragma once
// A memory stream that the binary formatter can write and re-create: its whole content, then its
// position. It is not reference counted: its owner frees it.

#include "foundation/serialisation/flux.h"
#include "foundation/core/metainfo.h"
#include "foundation/serialisation/serialisation.h"

#include <type_traits>

namespace zv {

class TFluxSerialisable : public TMemoryStream, public IFSTout, public IAvecMetaInfoClasse {
    ZV_CLASSE(TFluxSerialisable, TMemoryStream)
public:
    // The virtual constructor of the family.
    TFluxSerialisable() = default;

    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
    int32_t _AddRef() override { return 1; }
    int32_t _Release() override { return 1; }

    // Only through a binary formatter (else EIntfCastError): the content as a sized block from
    // its beginning, then the position as a 64-bit integer. The position is kept.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // Appends the block at the position, then moves to the position read.
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    void GetMetaInfoClasse(Ref<IMetaInfoClasse>& AMetaInfo) override;

    // Class operation: attaches a TInstanciateurFluxSerialisable of T under IInstanciateur.
    template <class T>
    static void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo);
};

// Creates empty streams of its class, owned by the caller.
class TInstanciateurFluxSerialisable : public TCustomInstanciateur {
    ZV_CLASSE(TInstanciateurFluxSerialisable, TCustomInstanciateur)
public:
    using TCustomInstanciateur::TCustomInstanciateur;
};

template <class T>
void TFluxSerialisable::DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo) {
    if constexpr (!std::is_abstract_v<T>) {
        const TCustomInstanciateur::TypeFabrique fabrique = []() -> TObject* { return new T(); };
        Ref<IAvecConteneur> extension = Creer<TInstanciateurFluxSerialisable>(T::Classe(), fabrique);
        AMetaInfo->AjouterInterface(IInstanciateur::IID, extension.get());
    }
}

} // namespace zv
