// The stored external files: the row layout, the SQL shape with 64-bit sizes, and the files on
// disk brought back to the last save when a base of this version is read again.

#include "model/documents/testsupportfichierexterne.h"

#include "foundation/text/encodage.h"
#include "records/formatters/binaryformatter.h"
#include "storage/basefile/testsupportnetbase.h"
#include "storage/sql/structuretable.h"
#include "storage/sql/testsupportsql.h"
#include "stored/tables/testsupportexportsql.h"
#include "storage/units/codecarticle.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace zv {
namespace fichierexternenet_test {
namespace {

namespace g = genres_fichier_externe;

TEST(NetFichierExterne, DispositionDeLaLigne) {
    TypeNetFichierExterneCP f;
    f.Ident = 0x01020304;
    f.Genre = 10;
    f.CheminRelatif = QStringLiteral("é\\a.jpg");
    f.Taille = 0x00000000C0000001; // 3 GiB and one byte
    f.Checksum = QStringLiteral("AB");
    const QByteArray attendu = test::TOctets()
                                   .Hex("04030201")                    // Ident, Cardinal
                                   .Hex("0A000000")                    // Genre, Cardinal
                                   .Hex("08000000C3A95C612E6A7067")    // CheminRelatif, UTF-8 with its length
                                   .Hex("010000C000000000")            // Taille, Int64
                                   .Hex("020000004142")                // Checksum
                                   .Valeur();
    const TCodecArticle codec(TypeInfo<TypeNetFichierExterneCP>());
    TMemoryStream flux;
    TBinaryFormatter ecriture(TEncoding::UTF8(), &flux, false);
    codec.Ecrire(&f, ecriture);
    EXPECT_EQ(flux.Octets().toHex(' '), attendu.toHex(' '));

    TypeNetFichierExterneCP relu;
    TMemoryStream lecture(attendu);
    TBinaryFormatter formateur(TEncoding::UTF8(), &lecture, false);
    codec.Lire(&relu, formateur);
    EXPECT_EQ(relu.CheminRelatif, f.CheminRelatif);
    EXPECT_EQ(relu.Taille, f.Taille);
}

// The statements of the base's described tables with their rows, run in sqlite3; the sizes read back.
QString TaillesExportees(TNetBase& ABase) {
    std::vector<std::unique_ptr<TStructureTable>> tables;
    const testsupportsql::TResultatSqlite resultat = testsupportsql::ExecuterSqlite(
        test::ExporterSql(ABase, tables), {QStringLiteral("SELECT GENRE, CHEMINRELATIF, TAILLE FROM ZVN_FICHIEREXTERNE ORDER BY IDENT")});
    return resultat.Erreurs.isEmpty() ? resultat.Sortie : resultat.Erreurs;
}

TEST(NetFichierExterne, UnFichierDe3GioGardeSaTailleDansLaBaseEtLExport) {
    test::TBaseFichiersEssai base;
    ASSERT_TRUE(QDir().mkpath(base.Dossier(g::DocJoint)));
    QFile gros(base.Dossier(g::DocJoint) + QStringLiteral("/gros.bin"));
    ASSERT_TRUE(gros.open(QIODevice::WriteOnly));
    ASSERT_TRUE(gros.resize(int64_t(3) << 30)); // sparse: no block written
    gros.close();
    uint32_t numero = 0;
    base.Service().CreerEnregistrement(QStringLiteral("gros.bin"), g::DocJoint, QFileInfo(gros).size(), QString(), numero);
    base.Creer(QStringLiteral("petit.txt"), "abc", g::Photo);

    EXPECT_EQ(TaillesExportees(*base.FBase), QStringLiteral("1|gros.bin|3221225472\n10|petit.txt|3"));

    base.FBase->Creer(base.NomBase());
    base.FBase->FermerBase();
    test::TBaseFichiersEssai relue(base.FChemin);
    relue.FBase->LireBaseDepuisFichiers(relue.NomBase());
    ASSERT_TRUE(relue.Xi().Existe(numero));
    EXPECT_EQ(relue.Xi().TailleDeFichier(numero), int64_t(3) << 30);
}

struct RelectureFichiers : ::testing::Test {
    // A file saved as "v0" with the base, then changed to "v1" without saving.
    void Preparer(const TypeVersion& AVersionEcriture) {
        FSource = std::make_unique<test::TBaseFichiersEssai>(QString(), AVersionEcriture);
        FNumero = FSource->Creer(QStringLiteral("a.txt"), "v0");
        FSource->FBase->Creer(FSource->NomBase());
        FSource->Modifier(FNumero, "v1");
        ASSERT_EQ(FSource->Contenu(FNumero), QByteArray("v1"));
        FSource->FBase->FermerBase();
    }
    QByteArray Relire(uint32_t AEtats = 0) {
        test::TBaseFichiersEssai relue(FSource->FChemin);
        for (int etat = 0; etat < 32; ++etat)
            if (AEtats >> etat & 1u)
                relue.FBase->EntrerEtat(etat);
        relue.FBase->LireBaseDepuisFichiers(relue.NomBase());
        return relue.Contenu(FNumero);
    }
    QString Copies() const { return FSource->Xi().RepertoireTransaction(); }

    std::unique_ptr<test::TBaseFichiersEssai> FSource;
    uint32_t FNumero = 0;
};

TEST_F(RelectureFichiers, LaMemeVersionRendAuxFichiersLeurContenuEnregistre) {
    Preparer(TypeVersion::Create({13, 0, 0, 7}));
    EXPECT_EQ(Relire(), QByteArray("v0"));
    EXPECT_TRUE(QDir(Copies()).isEmpty());
}

TEST_F(RelectureFichiers, UneVersionPlusAncienneLaisseLesFichiers) {
    Preparer(TypeVersion::Create({12, 0, 0, 0}));
    EXPECT_EQ(Relire(), QByteArray("v1"));
    EXPECT_FALSE(QDir(Copies()).isEmpty());
}

TEST_F(RelectureFichiers, UneLectureDeFluxLaisseLesFichiers) {
    Preparer(TypeVersion::Create({13, 0, 0, 0}));
    EXPECT_EQ(Relire(1u << etats_net_base::ModeFlux), QByteArray("v1"));
}

TEST_F(RelectureFichiers, UnEnregistrementOublieLesCopies) {
    Preparer(TypeVersion::Create({13, 0, 0, 0}));
    ASSERT_FALSE(QDir(Copies()).isEmpty());
    test::TBaseFichiersEssai relue(FSource->FChemin);
    relue.FBase->LireBaseDepuisFichiers(relue.NomBase());
    relue.Modifier(FNumero, "v2");
    ASSERT_FALSE(QDir(Copies()).isEmpty());
    relue.FBase->Enregistrer();
    EXPECT_TRUE(QDir(Copies()).isEmpty());
    EXPECT_EQ(relue.Contenu(FNumero), QByteArray("v2"));
}

} // namespace
} // namespace fichierexternenet_test
} // namespace zv
