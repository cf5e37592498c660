#include "network/utilities/comparateurloginschiffres.h"

#include <cstring>

namespace zv {

namespace comparateurloginschiffres {

constexpr uint32_t Rot(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

void Melanger(uint32_t& a, uint32_t& b, uint32_t& c) {
    a -= c; a ^= Rot(c, 4);  c += b;
    b -= a; b ^= Rot(a, 6);  a += c;
    c -= b; c ^= Rot(b, 8);  b += a;
    a -= c; a ^= Rot(c, 16); c += b;
    b -= a; b ^= Rot(a, 19); a += c;
    c -= b; c ^= Rot(b, 4);  b += a;
}

void Finir(uint32_t& a, uint32_t& b, uint32_t& c) {
    c ^= b; c -= Rot(b, 14);
    a ^= c; a -= Rot(c, 11);
    b ^= a; b -= Rot(a, 25);
    c ^= b; c -= Rot(b, 16);
    a ^= c; a -= Rot(c, 4);
    b ^= a; b -= Rot(a, 14);
    c ^= b; c -= Rot(b, 24);
}

} // namespace comparateurloginschiffres

uint32_t HashJenkins(std::span<const uint8_t> AOctets, uint32_t AGraine) {
    using namespace comparateurloginschiffres;
    size_t longueur = AOctets.size();
    const uint8_t* k = AOctets.data();
    uint32_t a, b, c;
    a = b = c = 0xdeadbeefu + static_cast<uint32_t>(longueur) + AGraine;
    auto mot = [](const uint8_t* p, size_t n) {
        uint32_t v = 0;
        for (size_t i = 0; i < n; ++i)
            v |= static_cast<uint32_t>(p[i]) << (8 * i);
        return v;
    };
    while (longueur > 12) {
        a += mot(k, 4);
        b += mot(k + 4, 4);
        c += mot(k + 8, 4);
        Melanger(a, b, c);
        longueur -= 12;
        k += 12;
    }
    if (longueur == 0)
        return c;
    a += mot(k, std::min<size_t>(longueur, 4));
    if (longueur > 4)
        b += mot(k + 4, std::min<size_t>(longueur - 4, 4));
    if (longueur > 8)
        c += mot(k + 8, longueur - 8);
    Finir(a, b, c);
    return c;
}

bool TComparateurLoginsChiffres::Equals(const TypeLoginChiffre& ALeft, const TypeLoginChiffre& ARight) {
    return TypeLoginChiffre::ComparerPourIndex(ALeft.FValeurChiffree, ARight.FValeurChiffree, 0) == 0;
}

int32_t TComparateurLoginsChiffres::GetHashCode(const TypeLoginChiffre& AValue) {
    std::vector<uint8_t> clair;
    DechiffrerOctetsOuErreur(AValue.FValeurChiffree, clair);
    return static_cast<int32_t>(HashJenkins(clair, 0));
}

} // namespace zv
