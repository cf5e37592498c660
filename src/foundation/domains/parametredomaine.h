#pragma once
// The typed parameter holding a week domain.

#include "foundation/types/customparametre.h"
#include "foundation/domains/domaine.h"

namespace zv {

class IParametreDomaine : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{ED90B058-8BD8-4062-9AAF-1826BDFDCDC5}");
    virtual TypeDomaine GetValeur() = 0;
    virtual void SetValeur(const TypeDomaine& AValeur) = 0;
};

class TParametreDomaine : public TImplemente<TCustomParametre, IParametreDomaine> {
    ZV_CLASSE(TParametreDomaine, TCustomParametre)
public:
    explicit TParametreDomaine(bool ALibererAZero = false) : TImplemente(ALibererAZero) {}
    ~TParametreDomaine() override;

    TypeDomaine GetValeur() override { return FValeur; }
    // Empties the old value, then stores the new one.
    void SetValeur(const TypeDomaine& AValeur) override;

    // ASource must answer IParametreDomaine (EIntfCastError otherwise, and nothing changes).
    void Assigner(IInterface* ASource) override;
    void SerialiserValeur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserValeur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    static Ref<IMetaInfo> DeclarerMetaInfoValeur();

private:
    TypeDomaine FValeur;
};

} // namespace zv
