#pragma once
// Test helper (header only; tests include it, the program never): little-endian bytes built by
// hand, for the golden bytes the layout tests compare with.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QtEndian>

#include <cstdint>
#include <cstring>

namespace zv::test {

class TOctets {
public:
    // The mark that starts every stored row ("ArTi").
    TOctets& Ligne() { return Hex("41725469"); }
    TOctets& Hex(const char* AHex) {
        Octets += QByteArray::fromHex(AHex);
        return *this;
    }
    template <class T>
    TOctets& Valeur(T AValeur) {
        const T le = qToLittleEndian(AValeur);
        return Brut(&le, int(sizeof(T)));
    }
    TOctets& Octet(uint8_t AValeur) { return Valeur(AValeur); }
    TOctets& Booleen(bool AValeur) { return Octet(AValeur ? 1 : 0); }
    TOctets& Word(uint16_t AValeur) { return Valeur(AValeur); }
    TOctets& Cardinal(uint32_t AValeur) { return Valeur(AValeur); }
    TOctets& Integer(int32_t AValeur) { return Valeur(AValeur); }
    TOctets& Double(double AValeur) {
        uint64_t bits;
        std::memcpy(&bits, &AValeur, sizeof(bits));
        return Valeur(bits);
    }
    // An Integer byte count, then the UTF-8 bytes.
    TOctets& Chaine(const QString& ATexte) {
        const QByteArray utf8 = ATexte.toUtf8();
        Integer(int32_t(utf8.size()));
        Octets += utf8;
        return *this;
    }
    // A short string of 13 characters at most, in 14 bytes.
    TOctets& ChaineCourte(const QByteArray& AAnsi) {
        Octet(uint8_t(AAnsi.size()));
        Octets += AAnsi.leftJustified(13, '\0');
        return *this;
    }
    TOctets& Zeros(int ANombre) {
        Octets.append(ANombre, '\0');
        return *this;
    }
    TOctets& Brut(const QByteArray& AOctets) {
        Octets += AOctets;
        return *this;
    }
    TOctets& Brut(const void* ADonnees, int ANombre) {
        Octets.append(static_cast<const char*>(ADonnees), ANombre);
        return *this;
    }
    const QByteArray& Valeur() const noexcept { return Octets; }
    int Taille() const noexcept { return int(Octets.size()); }

    QByteArray Octets;
};

} // namespace zv::test
