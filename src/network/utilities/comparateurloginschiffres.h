#pragma once
// Equality of enciphered logins, for dictionaries keyed by them (the read marks of the dynamic
// information): equal when their values compare equal under mode 0, hashed on their clear bytes.

#include "foundation/core/objetinterfacable.h"
#include "foundation/crypto/loginchiffre.h"

#include <cstdint>
#include <span>

namespace zv {

class IComparateurEgaliteLogins : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{3F0B8C0E-52A4-4D0B-9B7E-4C2E6A1D9F31}");
    virtual bool Equals(const TypeLoginChiffre& ALeft, const TypeLoginChiffre& ARight) = 0;
    // Raises "Erreur de déchiffrement." for a login that cannot be deciphered.
    virtual int32_t GetHashCode(const TypeLoginChiffre& AValue) = 0;
};

class TComparateurLoginsChiffres : public TImplemente<TObjetInterfacable, IComparateurEgaliteLogins> {
    ZV_CLASSE(TComparateurLoginsChiffres, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TComparateurLoginsChiffres() : TImplemente(true) {}

    bool Equals(const TypeLoginChiffre& ALeft, const TypeLoginChiffre& ARight) override;
    int32_t GetHashCode(const TypeLoginChiffre& AValue) override;
};

// Bob Jenkins' lookup3 hash of bytes (hashlittle).
uint32_t HashJenkins(std::span<const uint8_t> AOctets, uint32_t AGraine);

} // namespace zv
