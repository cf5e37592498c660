#pragma once
// Test helper (header only; tests include it, the program never): property bags in the
// tag-length-value form built by hand, and the formatter of the preferences
// (preferences/bags/testsupportpreferences.h).

#include "foundation/serialisation/testsupportoctets.h"
#include "preferences/bags/testsupportpreferences.h"

#include <cstring>

namespace zv::test {

// "TLVtlv", the count, then the entries in the order given, which must be the bag's name order
// (names compared without regard to case).
class TSacTLV {
public:
    TSacTLV& Integer(const char* ANom, int32_t AValeur) { return Entree(ANom, 0, TOctets().Integer(AValeur).Octets); }
    TSacTLV& Cardinal(const char* ANom, uint32_t AValeur) { return Entree(ANom, 1, TOctets().Cardinal(AValeur).Octets); }
    TSacTLV& Booleen(const char* ANom, bool AValeur) { return Entree(ANom, 5, TOctets().Booleen(AValeur).Octets); }
    // A set: its first bytes in hexadecimal, the others up to 32 zero.
    TSacTLV& Ensemble(const char* ANom, const char* AHex) {
        QByteArray octets = QByteArray::fromHex(AHex);
        octets.append(32 - octets.size(), '\0');
        return Entree(ANom, 7, octets);
    }
    // A nested bag: no value length.
    TSacTLV& Sac(const char* ANom, const TSacTLV& ASac) {
        Nom(ANom).Octet(6).Brut(ASac.Octets());
        ++FNombre;
        return *this;
    }
    // The integers of a list, as children "_0", "_1"... (fewer than ten).
    TSacTLV& Integers(const char* ANom, std::initializer_list<int32_t> AValeurs) {
        TSacTLV liste;
        int i = 0;
        for (int32_t v : AValeurs)
            liste.Integer(QByteArray("_" + QByteArray::number(i++)).constData(), v);
        return Sac(ANom, liste);
    }

    QByteArray Octets() const { return TOctets().Brut("TLVtlv", 6).Integer(FNombre).Brut(FEntrees.Octets).Octets; }

private:
    TOctets& Nom(const char* ANom) { return FEntrees.Integer(int32_t(std::strlen(ANom))).Brut(ANom, int(std::strlen(ANom))); }
    TSacTLV& Entree(const char* ANom, uint8_t AType, const QByteArray& AValeur) {
        Nom(ANom).Octet(AType).Integer(int32_t(AValeur.size())).Brut(AValeur);
        ++FNombre;
        return *this;
    }

    TOctets FEntrees;
    int32_t FNombre = 0;
};

} // namespace zv::test
