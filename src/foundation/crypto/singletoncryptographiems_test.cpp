#include "foundation/crypto/singletoncryptographiems.h"

#include "foundation/errors/exception.h"
#include "foundation/serialisation/flux.h"
#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

#include <array>

using namespace zv;

namespace singletoncryptographiems_test {

namespace {

// A stream that is not in memory as far as the hash knows, handing out a few bytes per read.
class TFluxParMorceaux : public TStream {
public:
    explicit TFluxParMorceaux(QByteArray AOctets) : FMemoire(AOctets) {}
    int64_t Read(void* ABuffer, int64_t ANombre) override { return FMemoire.Read(ABuffer, std::min<int64_t>(ANombre, 5000)); }
    int64_t Write(const void* ABuffer, int64_t ANombre) override { return FMemoire.Write(ABuffer, ANombre); }
    int64_t Seek(int64_t AOffset, TSeekOrigin AOrigine) override { return FMemoire.Seek(AOffset, AOrigine); }
    void SetSize(int64_t ATaille) override { FMemoire.SetSize(ATaille); }

private:
    TMemoryStream FMemoire;
};

QString Hachage(uint32_t AAlgorithme, int ATaille, const QString& ATexte) {
    QByteArray hachage(ATaille, '\0');
    CalculerHachageTexte(AAlgorithme, ATexte, ATaille, hachage.data());
    return OctetsVersHexa(hachage.constData(), hachage.size());
}

} // namespace

// Vectors from the openssl command line (printf '%s' TEXT | openssl dgst -md5 / -sha1 / -sha256).
TEST(Hachage, AccordeAvecOpenssl) {
    struct Cas {
        const char* Texte;
        const char* MD5;
        const char* SHA1;
        const char* SHA256;
    };
    const Cas cas[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E", "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709",
         "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72", "A9993E364706816ABA3E25717850C26C9CD0D89D",
         "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
        {"Élève", "06F3DB971634515496692FE9D2004445", "46342BD70DE5DF0E58FC88655786F1A49030DB44",
         "86ACEEE09FD85753DE6EE0174A7DC0203DC96CD1161EE1A9D78C18A7B962A855"},
    };
    for (const Cas& c : cas) {
        const QString texte = QString::fromUtf8(c.Texte);
        EXPECT_EQ(Hachage(CALG_MD5, 16, texte), QLatin1String(c.MD5)) << c.Texte;
        EXPECT_EQ(Hachage(CALG_SHA1, 20, texte), QLatin1String(c.SHA1)) << c.Texte;
        EXPECT_EQ(Hachage(CALG_SHA_256, 32, texte), QLatin1String(c.SHA256)) << c.Texte;
        std::array<uint8_t, 16> md5;
        MD5Texte(texte, md5);
        EXPECT_EQ(Hexa16(md5.data()), QLatin1String(c.MD5));
    }
}

TEST(Hachage, TailleOuAlgorithmeIncorrects) {
    QByteArray tampon(20, 'x');
    EXPECT_EQ(test::MessageDe([&] { CalculerHachageTexte(CALG_MD5, QStringLiteral("abc"), 20, tampon.data()); }),
              QStringLiteral("La valeur de hachage n'a pas la taille attendue"));
    EXPECT_EQ(tampon, QByteArray(20, 'x')); // nothing written
    EXPECT_TRUE(test::MessageDe([&] { CalculerHachageTexte(0x1234, QStringLiteral("abc"), 16, tampon.data()); })
                    .startsWith(QStringLiteral("Échec de l'opération de hachage (0x")));
}

// 40 000 bytes "z": md5 B09D08C7..., sha1 695B6C15... (openssl dgst).
TEST(Hachage, FluxEntierPositionConservee) {
    const QByteArray contenu(40000, 'z');
    TFluxParMorceaux flux(contenu);
    flux.SetPosition(flux.GetSize());
    std::array<uint8_t, 16> md5;
    MD5Flux(&flux, md5);
    EXPECT_EQ(Hexa16(md5.data()), QStringLiteral("B09D08C720AD2C31721D9A2E774B4C92"));
    EXPECT_EQ(flux.GetPosition(), 40000);

    flux.SetPosition(123);
    uint8_t sha1[20];
    CalculerHachageFlux(CALG_SHA1, &flux, 20, sha1);
    EXPECT_EQ(Hexa20(sha1), QStringLiteral("695B6C15489D3334B740BE6CEEFADC6786EBA4B9"));
    EXPECT_EQ(flux.GetPosition(), 123);

    TMemoryStream memoire(contenu);
    memoire.SetPosition(7);
    MD5Flux(&memoire, md5);
    EXPECT_EQ(Hexa16(md5.data()), QStringLiteral("B09D08C720AD2C31721D9A2E774B4C92"));
    EXPECT_EQ(memoire.GetPosition(), 7);

    // The position comes back also when the hash fails.
    flux.SetPosition(50);
    EXPECT_THROW(CalculerHachageFlux(CALG_SHA1, &flux, 16, sha1), Exception);
    EXPECT_EQ(flux.GetPosition(), 50);
}

TEST(Hexa, OctetsVersHexaEtRetour) {
    const uint8_t octets[] = {0x00, 0x0A, 0x7F, 0xFF};
    EXPECT_EQ(OctetsVersHexa(octets, 4), QStringLiteral("000A7FFF"));
    EXPECT_EQ(OctetsVersHexa(octets, 0), QString());

    struct Cas {
        const char* Texte;
        qsizetype Taille;
        bool Lu;
        const char* Octets;
    };
    const Cas cas[] = {
        {"0A", 1, true, "0a"},   {"0a", 1, false, ""},      {"0A1", 1, false, ""},  {"0A1", 2, false, ""},
        {"", 0, true, ""},       {"FF00", 2, true, "ff00"}, {"0G", 1, false, ""},   {"0A", 2, false, ""},
        {" 0A", 1, false, ""},
    };
    for (const Cas& c : cas) {
        QByteArray octetsLus(c.Taille, '\x55');
        EXPECT_EQ(HexaVersOctets(QString::fromLatin1(c.Texte), octetsLus.data(), c.Taille), c.Lu) << c.Texte;
        EXPECT_EQ(octetsLus, c.Lu ? test::Hex(c.Octets) : QByteArray(c.Taille, '\x55')) << c.Texte;
    }
    uint8_t octet = 0;
    EXPECT_EQ(test::MessageDe<EConvertError>([&] { HexaVersOctetsOuErreur(u"0a", &octet, 1); }),
              QStringLiteral("Valeur héxadécimale incorrecte"));
}

TEST(SingletonCryptographieMS, FournisseurChargeUneFois) {
    ossl_provider_st* fournisseur = TSingletonCryptographieMS::GetContexte();
    ASSERT_NE(fournisseur, nullptr);
    EXPECT_EQ(TSingletonCryptographieMS::GetContexte(), fournisseur);
}
} // namespace singletoncryptographiems_test
