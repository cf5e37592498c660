#pragma once
// Typed parameters: small serialisable objects holding one value of one type. TCustomParametre
// holds what does not depend on the type; each typed class holds the value and gives the value
// operations, in this order:
//   - Assigner: takes the value of another parameter, through the typed class's interface
//     (EIntfCastError when the source lacks it);
//   - SerialiserValeur, DeserialiserValeur: the value through a formatter;
//   - the class operation DeclarerMetaInfoValeur (static Ref<IMetaInfo> DeclarerMetaInfoValeur()):
//     the value type's meta-information.
//
// Declaring a typed class (DeclarerMetaInfoClasse) links its meta-information with its value
// type's: the class carries the value type (IAvecMetaInfoTypeDonnee), the value type names the
// parameter class that holds it (IAvecClasseParametre; the last class declared for it wins).

#include "foundation/serialisation/objetserialisable.h"

#include <type_traits>

namespace zv {

class IAvecMetaInfoTypeDonnee : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{562E19EB-E9DE-4043-8C4C-C79148289B61}");
    virtual Ref<IMetaInfo> GetMetaInfoTypeDonnee() = 0;
};

class IAvecClasseParametre : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{C4474EA3-44F0-4A50-B99A-5DFF3744F4F9}");
    virtual const TClasse* GetClasseParametre() = 0;
    virtual void SetClasseParametre(const TClasse* AClasse) = 0;
};

// Attached to a parameter class's meta-information: its value type's meta-information.
class TAvecMetaInfoTypeDonnee : public TImplemente<TObjetInterfacable, IAvecMetaInfoTypeDonnee> {
    ZV_CLASSE(TAvecMetaInfoTypeDonnee, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TAvecMetaInfoTypeDonnee(IMetaInfo* AMetaInfo) : TImplemente(true), FMetaInfo(AMetaInfo) {}

    Ref<IMetaInfo> GetMetaInfoTypeDonnee() override { return FMetaInfo; }

private:
    Ref<IMetaInfo> FMetaInfo;
};

// Attached to a value type's meta-information: the parameter class that holds it.
class TAvecClasseParametre : public TImplemente<TObjetInterfacable, IAvecClasseParametre> {
    ZV_CLASSE(TAvecClasseParametre, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TAvecClasseParametre(const TClasse* AClasse) : TImplemente(true), FClasse(AClasse) {}

    const TClasse* GetClasseParametre() override { return FClasse; }
    void SetClasseParametre(const TClasse* AClasse) override { FClasse = AClasse; }

private:
    const TClasse* FClasse;
};

class TCustomParametre : public TImplemente<TObjetSerialisable, IFSElements, IFSPourTrace> {
    ZV_CLASSE(TCustomParametre, TObjetSerialisable)
public:
    explicit TCustomParametre(bool ALibererAZero = false) : TImplemente(ALibererAZero) {}

    virtual void Assigner(IInterface* ASource) = 0;
    virtual void SerialiserValeur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserValeur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;

    // The whole form: the inherited data, then the value.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // The value alone.
    void SerialiserElements(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserElements(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // The value as the element "Valeur".
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // Class operation: the instantiators of T, then the link with its value type (see above).
    template <class T>
    static void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo);
};

// Links a parameter class's meta-information and its value type's, unless the class already
// carries its value type.
void DeclarerTypeDonnee(IMetaInfoClasse* AClasseParametre, IMetaInfo* AMetaInfoTypeDonnee);

template <class T>
void TCustomParametre::DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo) {
    TObjetSerialisable::DeclarerInstanciateurs<T>(AMetaInfo);
    if constexpr (!std::is_abstract_v<T>)
        DeclarerTypeDonnee(AMetaInfo, T::DeclarerMetaInfoValeur().get());
}

} // namespace zv
