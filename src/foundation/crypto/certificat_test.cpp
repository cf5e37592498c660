#include "foundation/crypto/certificat.h"

#include "foundation/crypto/droitswindows.h"
#include "foundation/errors/exception.h"
#include "foundation/text/format.h"
#include "foundation/crypto/magasincertificats.h"
#include "foundation/crypto/singletoncryptographiems.h"
#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <sys/stat.h>

using namespace zv;

namespace certificat_test {

namespace {

// Made once with the openssl command line (test material only): two 1024-bit RSA keys and
// self-signed certificates for them, "serveur.exemple.test" with both extended usages and
// "autre.exemple.test" without any.
const char* const cCleServeur = R"(-----BEGIN PRIVATE KEY-----
MIICeAIBADANBgkqhkiG9w0BAQEFAASCAmIwggJeAgEAAoGBAMJqXsmQzk4+fBJI
OLkcHTHKxMOz7T/0LgJPRjKiIKj+bJi0b/hV4ljo/CWBhBcXDS4sp76YF+ANot0p
+Zb4OtXK8dNTzd+xMcJLg6FL1/8SOFo3htFXGnVfM5oOYLor9nls9fyYwe1TRHo4
E1gOtegB3tD9pLhhkVuke0demTbpAgMBAAECgYEAloaxOTNK6L3sZmNQt9ISsJik
XDoVOW0fql4ipdVtoCrNfjZGc2pbxCcwAwISeaY5aETe4+zyn2Evdjmnq8IqGj8O
FD3jFBZfuxcb9MASM7mICUO6arAiKMm7mnLSwvUIJM/JXICjRSVtbxv2OPL9id29
Ct9STTnld7kw3bPXEmECQQD0ah3TA2ecG/Bks4ooXMq3qc+FnimHIEICtWUvgb6m
Nwqro1ZlktlJybyxpyJa4nXEOi9EV92abcyhEPUo2E9dAkEAy6GIlNf65TAMFoEV
mDsaI/1o1+PhdyNvVAkOxIJYTa5FF8Pmnbz6i6amgyL666m6kkkj6BKe9joFf/yY
Wplo/QJBAJRbJSdEVcuoGc7GPAIr8NByvog4bLScm/TQ7k5bzsFNf6iXSIX3EPV9
ApBDBtNrylgFiVNOkjB+nUrW5Dias/ECQQC8m6vEIaBz8+LeXUXBMMzvlOItRRcq
oJmXPqR9AzYDDW1Vq8/JPqbZ/suwHxBGg3kZ0cD+TXELI4bAmxgKopmJAkAjPV0Q
KsDwQeqwn+wJokyGCCiEBt9dSSJZU3ITVczDDHMr1aVEwHlo3a1LicS9Vd6u2qCw
7klmOtPJuKJ/8zVQ
-----END PRIVATE KEY-----
)";

const char* const cCertificatServeur = R"(-----BEGIN CERTIFICATE-----
MIICPDCCAaWgAwIBAgIBATANBgkqhkiG9w0BAQsFADBDMR0wGwYDVQQDDBRzZXJ2
ZXVyLmV4ZW1wbGUudGVzdDEVMBMGA1UECgwMWm9ydmFuZSBUZXN0MQswCQYDVQQG
EwJGUjAeFw0yNDA5MDEyMjAwMDBaFw0yNTA4MzExMjAwMDBaMEMxHTAbBgNVBAMM
FHNlcnZldXIuZXhlbXBsZS50ZXN0MRUwEwYDVQQKDAxab3J2YW5lIFRlc3QxCzAJ
BgNVBAYTAkZSMIGfMA0GCSqGSIb3DQEBAQUAA4GNADCBiQKBgQDCal7JkM5OPnwS
SDi5HB0xysTDs+0/9C4CT0YyoiCo/myYtG/4VeJY6PwlgYQXFw0uLKe+mBfgDaLd
KfmW+DrVyvHTU83fsTHCS4OhS9f/EjhaN4bRVxp1XzOaDmC6K/Z5bPX8mMHtU0R6
OBNYDrXoAd7Q/aS4YZFbpHtHXpk26QIDAQABo0AwPjAdBgNVHSUEFjAUBggrBgEF
BQcDAgYIKwYBBQUHAwEwHQYDVR0OBBYEFKWmii/AXZkp5gfxxz/5zStcih7OMA0G
CSqGSIb3DQEBCwUAA4GBAFp+tTU5+Aq8Ta82U75c9aW0W/2u4XboJpG1FOkQczzs
QjOJfYKO9QYWksAFc1MqyIYM7Hxx3Kc6+MLfPd+aWrP2Anu1vX3hRdZRzF2iA1+0
ruXRnxctLXQEHgNOz7i5f2auJiJ9LeGYQ5nlQenOkeZgURX6kYyB8Storkl4WVdw
-----END CERTIFICATE-----
)";

const char* const cCertificatAutre = R"(-----BEGIN CERTIFICATE-----
MIIB3DCCAUWgAwIBAgIBAjANBgkqhkiG9w0BAQsFADAdMRswGQYDVQQDDBJhdXRy
ZS5leGVtcGxlLnRlc3QwHhcNMjQwMTAxMDAwMDAwWhcNMzQxMjMxMDAwMDAwWjAd
MRswGQYDVQQDDBJhdXRyZS5leGVtcGxlLnRlc3QwgZ8wDQYJKoZIhvcNAQEBBQAD
gY0AMIGJAoGBAMAalWu2Zjjznp66NHh989CuI55VeHR3RFGmVX4t2cSj2NiniEE4
WKUv5e3+2xlKEAJnWZukKLg3/SVRGDNZuTjmAldG2RVZmhs+s7sfaZYZVgpWRd+s
rRq/OUUW8AAJtAiOD/OPNTFtb229amowlVJDpf9UrMadaqQQbklEQov9AgMBAAGj
LDAqMAkGA1UdEwQCMAAwHQYDVR0OBBYEFFOLVQU/Is+mXHkSuynGaKNFNwCeMA0G
CSqGSIb3DQEBCwUAA4GBABngv64y1VPsidr3kaXKGDtNF60Bkrm4LUzSkmg5+SHh
3cw3gajxSKCjXNxy2phYy/e80owt0122Ryw2/ze/TSexBQuckZaEYjWbwUSd/g40
dAuk3YwxzHtBdlmzQOnlFRY8ZwdZ3vdaNIR27rShBeoyuUQ0oNLnxmsxUdc2Fwdv
-----END CERTIFICATE-----
)";

// openssl x509 -fingerprint -sha1
const char* const cEmpreinteServeur = "3F2168CD213E931CD9D89596FD297AD552AC1126";
const char* const cEmpreinteAutre = "FC0520657FE288E56A49108C73A6948053470193";
// printf abc | openssl dgst -sha1 -sign cle.pem
const char* const cSignatureAbc =
    "865909e1d66c96a19c77031df7567fff39f89cb5b42d72ddd863264d2bfa3faaf9ed0e0f1fc0181d20f4a1173ec2d100"
    "ea453e3394fe8556fc6ada006c9bcb14a7da509491a9582f43b5a438e1bff5bea0a81db66932e91a6e3709d9e44919a2"
    "4396f4223f79816535709bfd09e2e73f1d71a12f2140e2b60de64b7205e6ad6e";

Ref<ICertificat> Certificat(const char* APem) {
    Ref<ICertificat> certificat = CreerCertificat();
    certificat->Deserialiser(QByteArray(APem));
    return certificat;
}

QString Empreinte(ICertificat* ACertificat) {
    std::array<uint8_t, 20> empreinte;
    ACertificat->GetEmpreinteSha1(empreinte);
    return Hexa20(empreinte.data());
}

uint32_t Permissions(const QString& AChemin) {
    struct stat etat {};
    ::stat(QFile::encodeName(AChemin).constData(), &etat);
    return etat.st_mode & 0777;
}

void Ecrire(const QString& AChemin, const QByteArray& AContenu) {
    QFile fichier(AChemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(AContenu);
}

class Certificats : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDossier.isValid());
        QDir(FDossier.path()).mkpath(QStringLiteral("cles"));
        QDir(FDossier.path()).mkpath(QStringLiteral("machine/MY"));
        FAncienDossierCles = DossierClesPrivees();
        DefinirDossierClesPrivees(Chemin("cles"));
        FAncienDossierMachine = DossierMagasinsSysteme(true);
        DefinirDossierMagasinsSysteme(true, Chemin("machine"));
    }
    void TearDown() override {
        DefinirDossierClesPrivees(FAncienDossierCles);
        DefinirDossierMagasinsSysteme(true, FAncienDossierMachine);
    }
    QString Chemin(const char* ANom) const { return QDir(FDossier.path()).filePath(QString::fromLatin1(ANom)); }
    // The server's key in a container readable by everyone, as a fresh import might leave it.
    QString PoserCle() {
        const QString chemin = Chemin("cles/serveur.key");
        Ecrire(chemin, QByteArray(cCleServeur));
        ::chmod(QFile::encodeName(chemin).constData(), 0644);
        return chemin;
    }

    QTemporaryDir FDossier;
    QString FAncienDossierCles;
    QString FAncienDossierMachine;
};

} // namespace

TEST_F(Certificats, ProprietesDuCertificat) {
    const Ref<ICertificat> serveur = Certificat(cCertificatServeur);
    const Ref<ICertificat> autre = Certificat(cCertificatAutre);
    EXPECT_EQ(serveur->GetNomSujet(CERT_X500_NAME_STR), QStringLiteral("CN=serveur.exemple.test, O=Zorvane Test, C=FR"));
    EXPECT_EQ(serveur->GetNomSujet(CERT_SIMPLE_NAME_STR), QStringLiteral("serveur.exemple.test, Zorvane Test, FR"));
    EXPECT_EQ(serveur->GetNomSujet(CERT_OID_NAME_STR),
              QStringLiteral("2.5.4.3=serveur.exemple.test, 2.5.4.10=Zorvane Test, 2.5.4.6=FR"));

    TUsagesEtendus deux;
    deux.Inclure(TUsageEtendu::ueAuthentificationClient).Inclure(TUsageEtendu::ueAuthentificationServeur);
    EXPECT_EQ(serveur->GetUsagesEtendus(), deux);
    EXPECT_TRUE(autre->GetUsagesEtendus().EstVide());

    // 2024-09-01 22:00 and 2025-08-31 12:00 UTC, in local time, the day only.
    auto jourLocal = [](int a, int m, int j, int h) {
        return QDateToDateTime(QDateTime(QDate(a, m, j), QTime(h, 0), Qt::UTC).toLocalTime().date());
    };
    EXPECT_EQ(serveur->GetDebutValidite(), jourLocal(2024, 9, 1, 22));
    EXPECT_EQ(serveur->GetFinValidite(), jourLocal(2025, 8, 31, 12));

    EXPECT_EQ(Empreinte(serveur.get()), QLatin1String(cEmpreinteServeur));
    EXPECT_EQ(Empreinte(autre.get()), QLatin1String(cEmpreinteAutre));
}

TEST_F(Certificats, SerialisationEtErreurs) {
    const Ref<ICertificat> serveur = Certificat(cCertificatServeur);
    const QByteArray der = serveur->Serialiser();
    const Ref<ICertificat> relu = CreerCertificat();
    relu->Deserialiser(der);
    EXPECT_EQ(Empreinte(relu.get()), QLatin1String(cEmpreinteServeur));

    const Ref<ICertificat> vide = CreerCertificat();
    EXPECT_TRUE(test::MessageDe([&] { vide->Deserialiser(QByteArray("pas un certificat")); })
                    .startsWith(QStringLiteral("Erreur de désérialisation d'un certificat [0x")));
    EXPECT_EQ(vide->GetContexte(), nullptr);
    EXPECT_TRUE(test::MessageDe([&] { vide->Serialiser(); })
                    .startsWith(QStringLiteral("Erreur de sérialisation d'un certificat [0x00000016] : ")));
    EXPECT_TRUE(test::MessageDe([&] {
                    std::array<uint8_t, 20> e;
                    vide->GetEmpreinteSha1(e);
                }).startsWith(QStringLiteral("Erreur d'évaluation de l'empreinte numérique d'un certificat [0x")));
    EXPECT_EQ(vide->GetNomSujet(CERT_X500_NAME_STR), QString());
}

TEST_F(Certificats, ClePriveeEtSignature) {
    const Ref<ICertificat> serveur = Certificat(cCertificatServeur);
    const Ref<ICertificat> autre = Certificat(cCertificatAutre);
    bool presente = false;
    EXPECT_TRUE(serveur->ChercherClePrivee(presente));
    EXPECT_FALSE(presente);
    EXPECT_EQ(test::MessageDe([&] { serveur->SignerSha1(QByteArray("abc")); }),
              Format(QStringLiteral("Impossible d'accéder à la clé privée du certificat (0x00000002) : %s"),
                     {QString::fromLocal8Bit(strerror(ENOENT))}));

    PoserCle();
    EXPECT_TRUE(serveur->ChercherClePrivee(presente));
    EXPECT_TRUE(presente);
    presente = false;
    EXPECT_TRUE(autre->ChercherClePrivee(presente));
    EXPECT_FALSE(presente);
    EXPECT_EQ(serveur->SignerSha1(QByteArray("abc")).toHex(), QByteArray(cSignatureAbc));

    // A container that cannot be read makes the search fail, unless the key is found first.
    Ecrire(Chemin("cles/abime.key"), QByteArray("-----BEGIN PRIVATE KEY-----\nxx\n-----END PRIVATE KEY-----\n"));
    EXPECT_FALSE(autre->ChercherClePrivee(presente));
    EXPECT_TRUE(serveur->ChercherClePrivee(presente));
}

TEST_F(Certificats, DroitsDuConteneur) {
    const Ref<ICertificat> serveur = Certificat(cCertificatServeur);
    EXPECT_TRUE(test::MessageDe([&] { serveur->DonnerDroitsCleePrivee(QStringLiteral("D:NO_ACCESS_CONTROL")); })
                    .startsWith(QStringLiteral("Impossible d'accéder à la clé privée du certificat (0x00000002)")));
    const QString cle = PoserCle();
    // Everyone, or no access list at all: the program's group, never everyone.
    serveur->DonnerDroitsCleePrivee(QStringLiteral("D:NO_ACCESS_CONTROL"));
    EXPECT_EQ(Permissions(cle), 0640u);
    serveur->DonnerDroitsCleePrivee(QStringLiteral("D:(A;;GA;;;SY)(A;;GA;;;BA)"));
    EXPECT_EQ(Permissions(cle), 0600u);
    serveur->DonnerDroitsCleePrivee(QStringLiteral("D:(A;;GA;;;WD)"));
    EXPECT_EQ(Permissions(cle), 0640u);
    EXPECT_TRUE(test::MessageDe([&] { serveur->DonnerDroitsCleePrivee(QStringLiteral("D:(A;;GA")); })
                    .startsWith(QStringLiteral("Le descripteur de sécurité n'a pas pu être créé [0x00000016] : ")));
    EXPECT_EQ(Permissions(cle), 0640u);
}

TEST(DroitsWindows, Descripteurs) {
    struct Cas {
        const char* Descripteur;
        int Permissions; // 0: refused
    };
    const Cas cas[] = {
        {"D:NO_ACCESS_CONTROL", 0640},
        {"O:BAG:SYD:(A;;GA;;;SY)(A;;GA;;;BA)", 0600},
        {"O:BAG:SYD:PAI(A;;GA;;;SY)(A;;GR;;;NS)", 0640},
        {"D:(A;;GA;;;S-1-5-18)(A;;FA;;;S-1-5-21-1-2-3-1001)", 0640},
        {"D:(D;;GA;;;WD)(A;;GA;;;OW)", 0600},
        {"O:SY", 0600},
        {"", 0},
        {"X:(A;;GA;;;SY)", 0},
        {"D:(A;;GA;;SY)", 0},
        {"D:(Z;;GA;;;SY)", 0},
        {"D:(A;;GA;;;sy)", 0},
        {"D:(A;;GA;;;SY", 0},
        {"D:(A;;GA;;;SY)D:(A;;GA;;;SY)", 0},
        {"O:S-1-", 0},
        {"D:NO_ACCESS_CONTROLX", 0},
    };
    for (const Cas& c : cas) {
        const QString descripteur = QString::fromLatin1(c.Descripteur);
        if (c.Permissions == 0) {
            EXPECT_TRUE(test::MessageDe([&] { Creer<TDroitsWindows>(descripteur, true); })
                            .startsWith(QStringLiteral("Le descripteur de sécurité n'a pas pu être créé [0x00000016]")))
                << c.Descripteur;
        } else {
            EXPECT_EQ(Creer<TDroitsWindows>(descripteur, true)->Permissions(), uint32_t(c.Permissions)) << c.Descripteur;
        }
    }
}

TEST_F(Certificats, Magasin) {
    const Ref<IMagasinCertificats> magasin = OuvrirMagasinSysteme(QStringLiteral("MY"), true);
    EXPECT_EQ(magasin->GetHandle(), Chemin("machine/MY"));
    EXPECT_TRUE(magasin->GetCertificats().isEmpty());

    const QString cle = PoserCle();
    Ref<ICertificat> nouveau;
    magasin->Ajouter(Certificat(cCertificatServeur).get(), QStringLiteral("D:(A;;GA;;;SY)"), nouveau);
    ASSERT_TRUE(nouveau);
    EXPECT_EQ(Empreinte(nouveau.get()), QLatin1String(cEmpreinteServeur));
    EXPECT_EQ(Permissions(cle), 0600u);
    EXPECT_TRUE(QFileInfo::exists(Chemin("machine/MY/") + QLatin1String(cEmpreinteServeur) + QStringLiteral(".crt")));

    magasin->Ajouter(Certificat(cCertificatServeur).get(), QString(), nouveau); // replaces it
    magasin->Ajouter(Certificat(cCertificatAutre).get(), QString(), nouveau);
    Ecrire(Chemin("machine/MY/zz.crt"), QByteArray("pas un certificat"));
    const QList<Ref<ICertificat>> certificats = magasin->GetCertificats();
    ASSERT_EQ(certificats.size(), 2);
    EXPECT_EQ(Empreinte(certificats[0].get()), QLatin1String(cEmpreinteServeur)); // file-name order
    EXPECT_EQ(Empreinte(certificats[1].get()), QLatin1String(cEmpreinteAutre));

    std::array<uint8_t, 20> empreinte;
    HexaVersOctets(QString::fromLatin1(cEmpreinteAutre), empreinte.data(), 20);
    EXPECT_EQ(Empreinte(magasin->ChercherParEmpreinte(empreinte).get()), QLatin1String(cEmpreinteAutre));
    empreinte[0] ^= 1;
    EXPECT_FALSE(magasin->ChercherParEmpreinte(empreinte));
    EXPECT_EQ(Empreinte(magasin->ChercherParSujet(QStringLiteral("SERVEUR.exemple")).get()),
              QLatin1String(cEmpreinteServeur));
    EXPECT_FALSE(magasin->ChercherParSujet(QStringLiteral("inconnu")));

    Ref<ICertificat> rien;
    EXPECT_TRUE(test::MessageDe([&] { CreerMagasinCertificats()->Ajouter(Certificat(cCertificatAutre).get(), QString(), rien); })
                    .startsWith(QStringLiteral("Échec de l'ajout d'un certificat dans un magasin de certificats [0x")));
    EXPECT_FALSE(rien);
}

TEST_F(Certificats, MagasinsSysteme) {
    for (const char* nom : {"Absent", "..", "../machine", "", "MY/.."}) {
        EXPECT_TRUE(test::MessageDe([&] { OuvrirMagasinSysteme(QString::fromLatin1(nom), true); })
                        .startsWith(QStringLiteral("Impossible d'ouvrir le magasin de certificats \"") +
                                    QLatin1String(nom) + QStringLiteral("\" [0x")))
            << nom;
    }
    EXPECT_TRUE(test::MessageDe([] { OuvrirMagasinSysteme(QStringLiteral("MY"), false); }).startsWith(QStringLiteral("Impossible d'ouvrir")));
}
} // namespace certificat_test
