#pragma once
// Test helper (header only; tests include it, the program never): while a THasardImpose lives,
// OpenSSL's RAND_bytes hands out the bytes it is given, over and over, and counts its calls.

#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/rand.h>

#include <QtCore/QByteArray>

namespace zv::test {

class THasardImpose {
public:
    explicit THasardImpose(QByteArray AOctets) : FAncienne(RAND_get_rand_method()) {
        Courant() = this;
        FOctets = std::move(AOctets);
        RAND_set_rand_method(&cMethode);
    }
    ~THasardImpose() {
        RAND_set_rand_method(FAncienne);
        Courant() = nullptr;
    }
    THasardImpose(const THasardImpose&) = delete;
    THasardImpose& operator=(const THasardImpose&) = delete;

    int Appels() const { return FAppels; }

private:
    static THasardImpose*& Courant() {
        static THasardImpose* courant = nullptr;
        return courant;
    }
    static int Octets(unsigned char* ATampon, int ANombre) {
        THasardImpose* h = Courant();
        ++h->FAppels;
        for (int i = 0; i < ANombre; ++i)
            ATampon[i] = uint8_t(h->FOctets[h->FPosition++ % h->FOctets.size()]);
        return 1;
    }
    static int Etat() { return 1; }

    static constexpr RAND_METHOD cMethode = {nullptr, &Octets, nullptr, nullptr, &Octets, &Etat};

    const RAND_METHOD* FAncienne;
    QByteArray FOctets;
    qsizetype FPosition = 0;
    int FAppels = 0;
};

} // namespace zv::test
