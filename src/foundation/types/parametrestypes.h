#pragma once
// Interfaces of the typed parameters (objects holding one value of a type), as far as the typed
// arrays use them: reading and writing the value. The parameters themselves live in the model
// layer.

#include "foundation/core/interface.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

class TObject;

class IParametreCardinal : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{3876637E-0BD0-4A5F-89D1-E4C5525CB419}");
    virtual uint32_t GetValeur() = 0;
    virtual void SetValeur(uint32_t AValeur) = 0;
};

class IParametreInteger : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{F90C7656-A512-40A2-928E-3ECD57D22DBF}");
    virtual int32_t GetValeur() = 0;
    virtual void SetValeur(int32_t AValeur) = 0;
};

class IParametreString : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{6D8697E6-0023-4FFE-B7F1-DEFE28B0A871}");
    virtual QString GetValeur() = 0;
    virtual void SetValeur(const QString& AValeur) = 0;
};

class IParametreObject : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{0EFE5CD3-C97E-4E1B-B966-5FC10B683F84}");
    virtual TObject* GetValeur() = 0;
    virtual void SetValeur(TObject* AValeur) = 0;
};

} // namespace zv
