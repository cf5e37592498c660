#include "application/modeles/recuperateurconfiguration.h"

#include "foundation/process/informationapplication.h"
#include "foundation/xml/documentxml.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace zv;

namespace recuperateurconfiguration_test {

namespace {

class TInformationEssai : public TImplemente<TObjetInterfacable, IInformationApplication> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TInformationEssai(std::vector<uint8_t> ANumeros) : TImplemente(true), FNumeros(std::move(ANumeros)) {}
    QString NomProduit() override { return QStringLiteral("ZORVANE"); }
    TypeVersion Version() override { return TypeVersion::Create(FNumeros); }

private:
    std::vector<uint8_t> FNumeros;
};

class Modeles : public ::testing::Test {
protected:
    Ref<TRecuperateurConfiguration> Recuperateur(std::vector<uint8_t> ANumeros) {
        const Ref<IInformationApplication> information = Creer<TInformationEssai>(std::move(ANumeros));
        return Creer<TRecuperateurConfiguration>(information.get(), FDossier.path());
    }
    void Ecrire(const QString& ANom, const QByteArray& AContenu) {
        ASSERT_TRUE(QDir().mkpath(FDossier.filePath(QStringLiteral("Modeles"))));
        QFile f(FDossier.filePath(QStringLiteral("Modeles/") + ANom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AContenu);
    }
    static QByteArray Racine(const char* AVersion) {
        return QByteArray("<ROOT VERSION=\"") + AVersion + "\"/>";
    }
    static QString VersionDe(const std::unique_ptr<TDocumentXml>& ADocument) {
        return ADocument ? ADocument->Racine().Attribut(QStringLiteral("VERSION")) : QStringLiteral("(aucun)");
    }

    QTemporaryDir FDossier;
};

TEST_F(Modeles, EnregistreSousLesDeuxPremiersNumeros) {
    const Ref<TRecuperateurConfiguration> r = Recuperateur({12, 0, 2, 7});
    TDocumentXml document;
    document.Charger(QString::fromUtf8(Racine("12.0.2.7")));
    r->EnregistrerModele(document);
    EXPECT_TRUE(QFile::exists(FDossier.filePath(QStringLiteral("Modeles/12- 0.mxcfg"))));
    // The running version's own model is not a model for itself.
    EXPECT_EQ(VersionDe(r->ChargerModele()), QStringLiteral("(aucun)"));
    EXPECT_EQ(VersionDe(Recuperateur({12, 1})->ChargerModele()), QStringLiteral("12.0.2.7"));
}

TEST_F(Modeles, LePlusRecentAvantLaVersionCourante) {
    Ecrire(QStringLiteral("11- 5.mxcfg"), Racine("11.5"));
    Ecrire(QStringLiteral("11-12.mxcfg"), Racine("11.12"));
    Ecrire(QStringLiteral("9- 0.mxcfg"), Racine("9.0"));
    Ecrire(QStringLiteral("12- 3.mxcfg"), Racine("12.3"));
    Ecrire(QStringLiteral("11-x.mxcfg"), Racine("11.x"));
    Ecrire(QStringLiteral("11-13-1.mxcfg"), Racine("11.13.1"));
    Ecrire(QStringLiteral("11-14.xcfg"), Racine("11.14"));
    struct Cas {
        std::vector<uint8_t> version;
        const char* attendue;
    };
    const Cas cas[] = {{{12, 0, 2, 7}, "11.12"}, {{12, 4}, "12.3"}, {{11, 12}, "11.5"}, {{10}, "9.0"}, {{9, 0}, "(aucun)"}};
    for (const Cas& c : cas)
        EXPECT_EQ(VersionDe(Recuperateur(c.version)->ChargerModele()), QString::fromUtf8(c.attendue)) << c.attendue;
}

TEST_F(Modeles, ModeleIlliOuSansRacineROOT) {
    Ecrire(QStringLiteral("11- 0.mxcfg"), Racine("11.0"));
    Ecrire(QStringLiteral("11- 2.mxcfg"), "<root VERSION=\"11.2\"/>");
    EXPECT_EQ(VersionDe(Recuperateur({12, 0})->ChargerModele()), QStringLiteral("(aucun)"));
    Ecrire(QStringLiteral("11- 2.mxcfg"), "<ROOT VERSION=");
    EXPECT_EQ(VersionDe(Recuperateur({12, 0})->ChargerModele()), QStringLiteral("(aucun)"));
}

} // namespace

} // namespace recuperateurconfiguration_test
