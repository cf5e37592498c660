#pragma once
// Serialisable objects: the base of every object that a formatter can write and re-create from
// its class's meta-information name.
//
//     class TPoint : public TObjetSerialisable {
//         ZV_CLASSE(TPoint, TObjetSerialisable)
//     public:
//         explicit TPoint(bool ALibererAZero = false) : TObjetSerialisable(ALibererAZero) {}
//         void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
//             TObjetSerialisable::Serialiser(AFormateur, AFormat);
//             AFormateur->EcrireEntier(FX);
//         }
//         ...
//     };
//
// and, in the layer's registration function, DeclarerMetaInfoClasse(TPoint::Classe()).

#include "foundation/core/metainfo.h"
#include "foundation/serialisation/serialisation.h"

#include <type_traits>

namespace zv {

class TObjetSerialisable;

class IInstanciateurObjetSerialisable : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{A664AAF8-770B-407F-A93F-BDA33DEF5137}");
    // A new instance, constructed, unreferenced, freeing itself at zero as ALibererAZero says
    // (or as its class decides).
    virtual TObjetSerialisable* InstancierAvecLiberation(bool ALibererAZero) = 0;
};

class TObjetSerialisable : public TObjetInterfacable, public IFSTout, public virtual IAvecMetaInfoClasse {
    ZV_CLASSE(TObjetSerialisable, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AuChoix;
    // The virtual constructor of the family: every creatable descendant has a constructor taking
    // this flag (its instantiators call it).
    explicit TObjetSerialisable(bool ALibererAZero = false) : TObjetInterfacable(ALibererAZero) {}

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // The meta-information of the object's actual class, declared on the way.
    void GetMetaInfoClasse(Ref<IMetaInfoClasse>& AMetaInfo) override;

    // Class operation: attaches to AMetaInfo the instantiators of T, one for IInstanciateur and one
    // for IInstanciateurObjetSerialisable. An abstract class gets none.
    template <class T>
    static void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo);

protected:
    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override;
};

class TInstanciateurObjetSerialisable : public TImplemente<TCustomInstanciateur, IInstanciateurObjetSerialisable> {
    ZV_CLASSE(TInstanciateurObjetSerialisable, TCustomInstanciateur)
public:
    using TypeFabrique = TObjetSerialisable* (*)(bool ALibererAZero);

    TInstanciateurObjetSerialisable(const TClasse& AClasse, TypeFabrique AFabrique)
        : TImplemente(AClasse), FFabrique(AFabrique) {}

    // Creates with ALibererAZero false: the reader decides what becomes of the instance.
    TObject* Instancier() override;
    TObjetSerialisable* InstancierAvecLiberation(bool ALibererAZero) override;

private:
    TypeFabrique FFabrique;
};

template <class T>
void TObjetSerialisable::DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo) {
    if constexpr (!std::is_abstract_v<T>) {
        const TInstanciateurObjetSerialisable::TypeFabrique fabrique = [](bool ALibererAZero) -> TObjetSerialisable* {
            return new T(ALibererAZero);
        };
        for (const TGUID& guid : {IInstanciateur::IID, IInstanciateurObjetSerialisable::IID}) {
            // The reference is handed over to the meta-information; a refused extension goes with it.
            Ref<IAvecConteneur> extension = Creer<TInstanciateurObjetSerialisable>(T::Classe(), fabrique);
            AMetaInfo->AjouterInterface(guid, extension.get());
        }
    }
}

} // namespace zv
