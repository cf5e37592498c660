#include "foundation/crypto/chiffreuraes128.h"

#include "foundation/crypto/reglagescryptographie.h"
#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zv;

namespace chiffreuraes128_test {

namespace {

TGUID GuidDe(const QByteArray& AOctets) {
    TGUID guid;
    std::memcpy(&guid, AOctets.constData(), sizeof guid);
    return guid;
}

const QByteArray cCle = test::Hex("000102030405060708090a0b0c0d0e0f");

} // namespace

TEST(ChiffreurAES128, TailleAvecPadding) {
    const std::pair<int, int> cas[] = {{0, 16}, {1, 16}, {15, 16}, {16, 32}, {17, 32}, {31, 32}, {32, 48}};
    for (auto [sans, avec] : cas)
        EXPECT_EQ(TChiffreurAES128::TailleAvecPadding(sans), avec) << sans;
}

// Vectors from the openssl command line:
//   printf '%s' TEXT | openssl enc -aes-128-cbc -K 000102030405060708090a0b0c0d0e0f -iv 0..0 -nosalt
TEST(ChiffreurAES128, AccordeAvecOpenssl) {
    struct Cas {
        uint32_t Mode;
        const char* Vecteur;
        const char* Clair;
        const char* Chiffre;
    };
    const Cas cas[] = {
        {TChiffreurAES128::cModeCBC, nullptr, "", "954f64f2e4e86e9eee82d20216684899"},
        {TChiffreurAES128::cModeCBC, nullptr, "hello", "5d8749e2af7531b2bf6661e9e5daf012"},
        {TChiffreurAES128::cModeCBC, nullptr, "0123456789abcdef",
         "281567ab2f4cf0d73d3198225b8b83938e0d4fe286966ba47afeab038d2e3acc"},
        {TChiffreurAES128::cModeCBC, nullptr, "0123456789abcdef0",
         "281567ab2f4cf0d73d3198225b8b8393726d817d3fbf99e414c56378a120f71d"},
        {TChiffreurAES128::cModeCBC, "101112131415161718191a1b1c1d1e1f", "hello", "32f6d6ea1ec8872debccea8596d9c3c3"},
        {TChiffreurAES128::cModeECB, nullptr, "hello", "5d8749e2af7531b2bf6661e9e5daf012"},
    };
    for (const Cas& c : cas) {
        TChiffreurAES128 chiffreur(GuidDe(cCle), c.Mode);
        if (c.Vecteur)
            chiffreur.SetVecteurInitialisation(GuidDe(test::Hex(c.Vecteur)));
        const QByteArray clair(c.Clair);
        const QByteArray chiffre = chiffreur.Chiffrer(clair);
        EXPECT_EQ(chiffre.toHex(), QByteArray(c.Chiffre)) << c.Clair;
        EXPECT_EQ(chiffreur.Dechiffrer(chiffre), clair) << c.Clair;
        // Each message starts again from the vector.
        EXPECT_EQ(chiffreur.Chiffrer(clair), chiffre) << c.Clair;
    }
}

TEST(ChiffreurAES128, ModesAllerRetour) {
    const QByteArray clair("0123456789abcdef");
    for (uint32_t mode : {TChiffreurAES128::cModeCBC, TChiffreurAES128::cModeECB, TChiffreurAES128::cModeOFB,
                          TChiffreurAES128::cModeCFB}) {
        TChiffreurAES128 chiffreur(mode);
        EXPECT_EQ(chiffreur.GetMode(), mode);
        const QByteArray chiffre = chiffreur.Chiffrer(clair);
        EXPECT_EQ(chiffre.size(), 32) << mode;
        EXPECT_EQ(chiffreur.Dechiffrer(chiffre), clair) << mode;
    }
    EXPECT_THROW(TChiffreurAES128(5), EExceptionChiffrement);
}

TEST(ChiffreurAES128, CleImporteeOuGeneree) {
    TChiffreurAES128 importe(GuidDe(cCle), TChiffreurAES128::cModeCBC);
    EXPECT_EQ(importe.GetCle(), GuidDe(cCle));
    EXPECT_EQ(importe.GetVecteurInitialisation(), TGUID());

    TChiffreurAES128 a(TChiffreurAES128::cModeCBC);
    TChiffreurAES128 b(TChiffreurAES128::cModeCBC);
    EXPECT_NE(a.GetCle(), b.GetCle());
    TChiffreurAES128 copie(a.GetCle(), TChiffreurAES128::cModeCBC);
    EXPECT_EQ(copie.Dechiffrer(a.Chiffrer(QByteArray("secret"))), QByteArray("secret"));
}

TEST(ChiffreurAES128, RefusDeDechiffrer) {
    TChiffreurAES128 chiffreur(GuidDe(cCle), TChiffreurAES128::cModeCBC);
    const QByteArray chiffre = chiffreur.Chiffrer(QByteArray("0123456789abcdef"));

    TChiffreurAES128 autre(TChiffreurAES128::cModeCBC);
    QByteArray clair(chiffre.size(), '\0');
    int32_t taille = -1;
    EXPECT_FALSE(autre.TryDechiffrer(chiffre.constData(), clair.data(), int32_t(chiffre.size()), taille));
    EXPECT_EQ(clair, QByteArray(chiffre.size(), '\0')); // wiped
    EXPECT_EQ(taille, -1);
    EXPECT_EQ(test::MessageDe<EExceptionChiffrement>([&] { autre.Dechiffrer(chiffre); }),
              QStringLiteral("Échec de l'opération de chiffrement"));

    // Sizes that are not a positive multiple of 16.
    for (int n : {0, 15, 17}) {
        QByteArray tampon(32, '\0');
        EXPECT_FALSE(chiffreur.TryDechiffrer(chiffre.constData(), tampon.data(), n, taille)) << n;
    }
}

TEST(ChiffreurAES128, TailleDeSortieIncorrecte) {
    TChiffreurAES128 chiffreur(GuidDe(cCle), TChiffreurAES128::cModeCBC);
    const QByteArray clair(16, 'a');
    QByteArray sortie(48, 'x');
    for (int taille : {16, 48, 0}) {
        EXPECT_EQ(test::MessageDe<EExceptionChiffrement>(
                      [&] { chiffreur.Chiffrer(clair.constData(), 16, sortie.data(), taille); }),
                  QStringLiteral("Échec de l'opération de chiffrement"));
        EXPECT_EQ(sortie, QByteArray(48, 'x'));
    }
    chiffreur.Chiffrer(clair.constData(), 16, sortie.data(), 32);
    EXPECT_EQ(sortie.left(32), chiffreur.Chiffrer(clair));
    EXPECT_EQ(sortie.mid(32), QByteArray(16, 'x'));
}

TEST(ChiffreurAES128, VecteurDuReglage) {
    TReglagesCryptographie::Definir(TReglageCryptographie::rcVecteurAES, test::Hex("101112131415161718191a1b1c1d1e1f"));
    TChiffreurAES128 chiffreur(GuidDe(cCle), TChiffreurAES128::cModeCBC);
    TReglagesCryptographie::Retablir(TReglageCryptographie::rcVecteurAES);
    EXPECT_EQ(chiffreur.Chiffrer(QByteArray("hello")).toHex(), QByteArray("32f6d6ea1ec8872debccea8596d9c3c3"));
    EXPECT_EQ(TChiffreurAES128(GuidDe(cCle), TChiffreurAES128::cModeCBC).GetVecteurInitialisation(), TGUID());
}

TEST(ChiffreurAES128, MessageAvecCode) {
    const EExceptionChiffrement e(0x1234);
    EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Échec de l'opération de chiffrement (0x00001234) : ")))
        << e.Message().toStdString();
}
} // namespace chiffreuraes128_test
