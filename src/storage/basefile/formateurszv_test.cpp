#include "storage/basefile/formateurszv.h"

#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "storage/basefile/testsupportnetbase.h"
#include "storage/errors/exceptionsnet.h"

#include <QtCore/QFile>

#include <gtest/gtest.h>

namespace zv {
namespace formateurszv_test {

using test::TOctets;

void EcrireFichierZV(const QString& ANom, const QByteArray& AOctets) {
    QFile f(ANom);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(AOctets);
}

class TVersionProgrammeZV {
public:
    explicit TVersionProgrammeZV(std::vector<uint8_t> ANumeros) : FAvant(TNetBase::VersionApplicationParDefaut()) {
        TNetBase::VersionApplicationParDefaut() = TypeVersion::Create(std::move(ANumeros));
    }
    ~TVersionProgrammeZV() { TNetBase::VersionApplicationParDefaut() = FAvant; }

private:
    TypeVersion FAvant;
};

// The writer description of headers 1.0 to 1.2: 256 bytes, the name then the version at 240.
QByteArray AncienneDescription(const QByteArray& ANom, std::array<uint32_t, 4> AVersion) {
    TOctets o;
    o.Octet(uint8_t(ANom.size())).Brut(ANom).Zeros(239 - int(ANom.size()));
    for (uint32_t n : AVersion)
        o.Cardinal(n);
    return o.Valeur();
}

QByteArray EnteteBase48(const QByteArray& AIdentifiant) {
    TOctets o;
    o.Integer(1).Cardinal(0).Octet(uint8_t(AIdentifiant.size())).Brut(AIdentifiant).Zeros(39 - int(AIdentifiant.size()));
    return o.Valeur();
}

// "PARAM" without payload and one table block of one room.
QByteArray SuiteUneSalle(const QByteArray& ANomBloc, const QByteArray& ANomSalle) {
    TOctets ligne;
    ligne.Cardinal(1).Integer(1).Ligne().Cardinal(1).Integer(int32_t(ANomSalle.size())).Brut(ANomSalle);
    TOctets o;
    o.Integer(5).Brut("PARAM").Integer(0);
    o.Integer(4).Brut("DATA").Integer(int32_t(ANomBloc.size())).Brut(ANomBloc).Integer(6).Brut("TNetXi");
    o.Integer(ligne.Taille()).Brut(ligne.Valeur());
    return o.Valeur();
}

struct TCasEntete {
    const char* FNom;
    QByteArray FEntete;
    uint8_t FGenre;
    QString FIdentifiant;
};

TEST(FormateursZV, LesEntetes10A13SontLus) {
    const QByteArray description = AncienneDescription("ZORVANE", {1, 0, 0, 0});
    TOctets e13, e12, e11, e10, qrx;
    e13.Hex("48080103").Cardinal(4).Integer(4).Cardinal(1).Cardinal(0).Cardinal(0).Cardinal(0).Brut(EnteteBase48("abc"));
    e12.Hex("48080102").Brut(description).Brut(EnteteBase48("abc"));
    e11.Hex("48080101").Brut(description).Integer(1).Octet(3).Brut("abc").Zeros(36);
    e10.Hex("48080100").Brut(description).Integer(1);
    qrx.Hex("48080102").Brut(AncienneDescription("qrx", {1, 0, 0, 0})).Brut(EnteteBase48(""));
    for (const TCasEntete& cas : {TCasEntete{"1.3", e13.Valeur(), 4, QStringLiteral("abc")},
                                  TCasEntete{"1.2", e12.Valeur(), 4, QStringLiteral("abc")},
                                  TCasEntete{"1.1", e11.Valeur(), 4, QStringLiteral("abc")},
                                  TCasEntete{"1.0", e10.Valeur(), 4, QString()},
                                  TCasEntete{"1.2 QRX", qrx.Valeur(), 2, QString()}}) {
        test::TBaseNetEssai essai;
        const QString nom = essai.Chemin(QStringLiteral("ancien.zvn"));
        EcrireFichierZV(nom, cas.FEntete + SuiteUneSalle("SALLES", "A101"));
        essai.Base().LireBaseDepuisFichiers(nom);
        EXPECT_EQ(essai.Xi().FSalles->NbArticles(), 1) << cas.FNom;
        if (essai.Xi().FSalles->NbArticles() == 1) {
            EXPECT_EQ(essai.Xi().FSalles->Donnees(1)->Nom, QStringLiteral("A101")) << cas.FNom;
        }
        EXPECT_EQ(essai.Base().GenreApplicationLu(), cas.FGenre) << cas.FNom;
        EXPECT_EQ(essai.Base().IdentifiantBase(), cas.FIdentifiant) << cas.FNom;
        EXPECT_EQ(essai.Base().VersionStockee(), TypeVersion::Create({1, 0, 0, 0})) << cas.FNom;
    }
}

TEST(FormateursZV, LaGenerationPrecedenteLitEnANSIEtRenommeDeuxTables) {
    TVersionProgrammeZV programme({9, 0, 0, 0});
    const QString avant = test::TNetBaseEssai::NomSalles();
    test::TNetBaseEssai::NomSalles() = QStringLiteral("LETTREENVOYEE");
    {
        TOctets o;
        o.Hex("0E0D0104").Cardinal(4).Cardinal(13).Cardinal(0);
        o.Integer(4).Cardinal(7).Cardinal(5).Cardinal(0).Cardinal(0).Brut(EnteteBase48("zv7"));
        test::TBaseNetEssai essai;
        const QString nom = essai.Chemin(QStringLiteral("zv7.zvn"));
        EcrireFichierZV(nom, o.Valeur() + SuiteUneSalle("COURRIERENVOYE", "\xE9t\xE9"));
        essai.Base().LireBaseDepuisFichiers(nom);
        ASSERT_EQ(essai.Xi().FSalles->NbArticles(), 1);
        EXPECT_EQ(essai.Xi().FSalles->Donnees(1)->Nom, QStringLiteral("été"));
        EXPECT_EQ(essai.Base().VersionStockee(), TypeVersion::Create({7, 5, 0, 0}));
        EXPECT_EQ(essai.Base().VersionFichier(), TypeVersion::Create({9, 0, 0, 0}));
    }
    test::TNetBaseEssai::NomSalles() = avant;

    TMemoryStream flux;
    TNetDataBaseFormatterZV7 formateur(&TNetDataBaseFormatterZV7::ClasseFormateur(), &flux, TEncoding::ANSI());
    struct TCas {
        const char* FNom;
        std::vector<uint8_t> FVersion;
        const char* FTraduit;
    };
    for (const TCas& cas : {TCas{"sms", {7, 9, 9}, "SMSENVOYE"}, TCas{"CourrierEnvoye", {7, 0, 0, 1}, "LETTREENVOYEE"},
                            TCas{"COURRIERENVOYE", {8, 0, 0}, "COURRIERENVOYE"}, TCas{"COURS", {1, 0, 0}, "COURS"}})
        EXPECT_EQ(formateur.TraduireNomNetDonnee(QString::fromLatin1(cas.FNom), TypeVersion::Create(cas.FVersion)),
                  QString::fromLatin1(cas.FTraduit))
            << cas.FNom;
}

TEST(FormateursZV, LeFormatMultiFichierNeLitQueSonEntete) {
    TVersionProgrammeZV programme({9, 0, 0, 0});
    test::TBaseNetEssai essai;
    const QString nom = essai.Chemin(QStringLiteral("kdw.zvn"));
    TOctets o;
    o.Word(3).Word(1).Word(1).Zeros(16).Word(5);
    EcrireFichierZV(nom, o.Valeur());
    essai.Base().LireBaseDepuisFichiers(nom);
    EXPECT_TRUE(essai.Base().EstChargee());
    EXPECT_EQ(essai.Base().VersionStockee(), TypeVersion::Create({3, 1, 1, 5}));
    EXPECT_EQ(essai.Xi().FSalles->NbArticles(), 0);

    // Before 3.1.1 the fourth number is 0.
    TOctets ancien;
    ancien.Word(3).Word(0).Word(9).Zeros(16).Word(5);
    TMemoryStream flux(ancien.Valeur());
    TSupFormatterKDWMultiFichier formateur(&TSupFormatterKDWMultiFichier::ClasseFormateur(), &flux, TEncoding::ANSI());
    TypeVersion version;
    uint8_t genre = 0;
    EXPECT_EQ(formateur.LireVersion(version, genre), 1);
    EXPECT_EQ(version, TypeVersion::Create({3, 0, 9, 0}));
    EXPECT_EQ(genre, 4);
}

TEST(FormateursZV, LesFichiersQuAucuneClasseNeConnaitSontRefuses) {
    Ref<TListeNetFormatterClass> liste = CreerListeNetFormatterClassZV();
    TOctets premierMot8;
    premierMot8.Word(8).Word(1).Word(1).Zeros(18);
    struct TCas {
        const char* FNom;
        QByteArray FOctets;
    };
    for (const TCas& cas : {TCas{"un octet", QByteArray(1, '\x48')}, TCas{"premier mot 8", premierMot8.Valeur()},
                            TCas{"vide", QByteArray()}}) {
        TMemoryStream flux(cas.FOctets);
        TypeVersion version;
        uint8_t genre = 0;
        TNetFormatterClass classe = nullptr;
        EXPECT_EQ(liste->DetecterFlux(&flux, QStringLiteral(".zvn"), genre, version, classe), -1) << cas.FNom;
    }
    test::TBaseNetEssai essai;
    TNetFormatterClass classe = nullptr;
    TypeVersion version;
    uint8_t genre = 0;
    EXPECT_EQ(liste->DetecterFichier(essai.Chemin(QStringLiteral("absent.zvn")), classe, genre, version), -3);
}

} // namespace formateurszv_test
} // namespace zv
