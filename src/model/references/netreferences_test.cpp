// The stored declarations of the reference lists and establishments: initial records, a file
// written and read back, and the layout chosen for each file version.

#include "model/references/testsupportreferences.h"

#include "foundation/errors/resultat.h"
#include "model/initialisation.h"
#include "model/parameters/parametresconfiguration.h"
#include "storage/errors/exceptionsnet.h"

#include "storage/sql/structuretable.h"
#include "storage/sql/testsupportsql.h"
#include "stored/tables/testsupportexportsql.h"

#include <gtest/gtest.h>


namespace zv {
namespace netreferences_test {
namespace {

TCardinalDynArray Numeros(const TCustomXi& AXi) {
    TCardinalDynArray numeros;
    AXi.ListeNumeros(numeros);
    return numeros;
}

QStringList Noms(TXiCivilite& AXi) {
    QStringList noms;
    for (uint32_t numero : Numeros(AXi))
        noms.append(AXi.NomDeCivilite(numero));
    return noms;
}

QStringList Libelles(TXiGenreEtablissement& AXi) {
    QStringList libelles;
    for (uint32_t numero : Numeros(AXi))
        libelles.append(AXi.ArticleExistant(numero).Libelle);
    return libelles;
}

TEST(NetReferences, UneNouvelleBaseALesArticlesInitiaux) {
    test::TBaseReferencesEssai base;
    EXPECT_EQ(Noms(*base.Xi().XiCivilite), (QStringList{"M.", "Mlle", "Mme"}));
    EXPECT_EQ(Libelles(*base.Xi().XiGenreEtablissement),
              (QStringList{"Centre de formation", QStringLiteral("Université"), QStringLiteral("Lycée")}));
    TXiEtablissement& etablissements = *base.Xi().XiEtablissement;
    ASSERT_EQ(etablissements.NbArticles(), 1);
    const uint32_t principal = etablissements.NumeroEtablissementPrincipal();
    ASSERT_NE(principal, 0u);
    const TypeEtablissement& e = etablissements.ArticleExistant(principal);
    EXPECT_EQ(e.Nom, TXiEtablissement::NomParDefaut());
    EXPECT_EQ(e.RangEtablissement, 0u);
    EXPECT_EQ(e.OrigineConstruction, TypeOrigineConstruction::OC_NouvelleBase);
    EXPECT_TRUE(Numeros(*base.Xi().XiPays).isEmpty());
}

// A base whose configuration names the establishment.
class TBaseXiReferencesConfigurees : public test::TBaseXiReferences {
public:
    using TBaseXiReferences::TBaseXiReferences;
    TParametresConfiguration* Configuration = nullptr;

protected:
    void DeclarerParametres() override { Configuration = AjouterParametres(new TParametresConfiguration()); }
};

TEST(NetReferences, LEtablissementPrincipalPrendLeNomDeLaConfiguration) {
    InitialiserModele();
    for (const QString& nom : {QStringLiteral("Université du Lac"), QString()}) {
        std::unique_ptr<TBaseXiReferencesConfigurees> xi = CreerBaseXi<TBaseXiReferencesConfigurees>(0);
        xi->Configuration->SetNomEtablissementSPR(nom);
        test::TNetBaseReferences base(xi.get());
        base.InitialiserBaseVide();
        const TXiEtablissement& etablissements = *xi->XiEtablissement;
        EXPECT_EQ(etablissements.ArticleExistant(etablissements.NumeroEtablissementPrincipal()).Nom,
                  nom.isEmpty() ? TXiEtablissement::NomParDefaut() : nom);
    }
}

struct FichierReferences : ::testing::Test {
    // Writes the base, then reads it into a fresh one.
    test::TBaseReferencesEssai& Relire() {
        const QString nom = FSource.Chemin(QStringLiteral("references.zvn"));
        FSource.Base().Creer(nom);
        FSource.Base().FermerBase();
        FRelue.Base().LireBaseDepuisFichiers(nom);
        return FRelue;
    }
    test::TBaseReferencesEssai FSource;
    test::TBaseReferencesEssai FRelue;
};

TEST_F(FichierReferences, LesReferencesSontEcritesParIdentEtRelues) {
    test::TBaseXiReferences& xi = FSource.Xi();
    // Leave a gap in the numbers so that identifiers and numbers differ.
    TypePays p;
    p.Code = QStringLiteral("XX");
    p.Nom = QStringLiteral("Provisoire");
    p.Nationalite = QStringLiteral("provisoire");
    const uint32_t provisoire = xi.XiPays->Ajouter(p);
    p.Code = QStringLiteral("FR");
    p.Nom = QStringLiteral("France");
    p.Nationalite = QStringLiteral("française");
    const uint32_t france = xi.XiPays->Ajouter(p);
    xi.XiPays->Supprimer(provisoire);
    TypeLieu l;
    l.Libelle = QStringLiteral("Lyon");
    l.NumeroPays = france;
    xi.XiLieu->Ajouter(l);

    TypeEtablissement e = xi.XiEtablissement->ArticleExistant(xi.XiEtablissement->NumeroEtablissementPrincipal());
    e.NumeroGenreEtablissement = xi.XiGenreEtablissement->GenreDeLibelle(QStringLiteral("Lycée"));
    e.NumeroRNE = QStringLiteral("0690001A");
    e.OrigineConstruction = TypeOrigineConstruction::OC_AUTRE;
    e.Sensible = true;
    xi.XiEtablissement->ModifierArticle(xi.XiEtablissement->NumeroEtablissementPrincipal(), e);

    test::TBaseXiReferences& relue = Relire().Xi();
    EXPECT_EQ(FRelue.Base().DernierResultatLecture(), nullptr)
        << FormaterResultatAvecDetails(FRelue.Base().DernierResultatLecture().get()).toStdString();
    ASSERT_EQ(relue.XiLieu->NbArticles(), 1);
    const TypeLieu& lyon = relue.XiLieu->ArticleExistant(Numeros(*relue.XiLieu)[0]);
    EXPECT_EQ(relue.XiPays->NomDePays(lyon.NumeroPays), QStringLiteral("France"));
    EXPECT_EQ(relue.XiPays->IdentDepuisNumero(lyon.NumeroPays), 2u);

    ASSERT_EQ(relue.XiEtablissement->NbArticles(), 1);
    const uint32_t principal = relue.XiEtablissement->NumeroEtablissementPrincipal();
    const TypeEtablissement& lu = relue.XiEtablissement->ArticleExistant(principal);
    EXPECT_EQ(relue.XiGenreEtablissement->ArticleExistant(lu.NumeroGenreEtablissement).Libelle, QStringLiteral("Lycée"));
    EXPECT_EQ(lu.NumeroRNE, QStringLiteral("0690001A"));
    EXPECT_EQ(lu.OrigineConstruction, TypeOrigineConstruction::OC_AUTRE);
    EXPECT_TRUE(lu.Sensible);
    EXPECT_EQ(Noms(*relue.XiCivilite), (QStringList{"M.", "Mlle", "Mme"}));
}

TEST_F(FichierReferences, UneTableDeCivilitesNonVideNeRecoitRien) {
    TXiCivilite& civilites = *FSource.Xi().XiCivilite;
    civilites.Supprimer(civilites.CiviliteDeNom(QStringLiteral("M.")));
    civilites.Supprimer(civilites.CiviliteDeNom(QStringLiteral("Mlle")));
    EXPECT_EQ(Noms(*Relire().Xi().XiCivilite), QStringList{"Mme"});
}

TEST_F(FichierReferences, UneTableDeCivilitesVideLuEnRecoitTrois) {
    TXiCivilite& civilites = *FSource.Xi().XiCivilite;
    civilites.SupprimerListe(Numeros(civilites));
    EXPECT_EQ(Noms(*Relire().Xi().XiCivilite), (QStringList{"M.", "Mlle", "Mme"}));
}

QString ClasseDe(TNetBase& ABase, const char* ATag) {
    TNetXi* table = ABase.GetNetTableParNom(QString::fromLatin1(ATag));
    return table ? QString::fromLatin1(table->ClassType().FNom) : QString();
}

TEST(NetReferences, LaDispositionSuitLaVersionDuFichier) {
    test::TBaseReferencesEssai base;
    TNetBase& b = base.Base();
    struct Cas {
        std::vector<uint8_t> FVersion;
        const char* FCivilite;
        const char* FGenre;
        const char* FProvince;
    };
    const Cas cas[] = {
        {{8, 0, 4}, "TNetCiviliteAvant10_0_2", "TNetGenreEtablissementAvant11_0_0", ""},
        {{8, 0, 5, 0}, "TNetCiviliteAvant10_0_2", "TNetGenreEtablissementAvant11_0_0", "TNetProvince"},
        {{10, 0, 1, 9}, "TNetCiviliteAvant10_0_2", "TNetGenreEtablissementAvant11_0_0", "TNetProvince"},
        {{10, 0, 2}, "TNetCivilite", "TNetGenreEtablissementAvant11_0_0", "TNetProvince"},
        {{10, 0, 2, 0}, "TNetCivilite", "TNetGenreEtablissementAvant11_0_0", "TNetProvince"},
        {{11, 0, 0}, "TNetCivilite", "TNetGenreEtablissement", "TNetProvince"},
    };
    for (const Cas& c : cas) {
        b.SetVersionFichier(TypeVersion::Create(c.FVersion), true);
        SCOPED_TRACE(TypeVersion::Create(c.FVersion).EnChaine().toStdString());
        EXPECT_EQ(ClasseDe(b, "CIVILITE"), QString::fromLatin1(c.FCivilite));
        EXPECT_EQ(ClasseDe(b, "GENREETABLISSEMENT"), QString::fromLatin1(c.FGenre));
        EXPECT_EQ(ClasseDe(b, "PROVINCE"), QString::fromLatin1(c.FProvince));
    }
    // Below its version of appearance a table numbers its records itself.
    b.SetVersionFichier(TypeVersion::Create({8, 0, 4}), true);
    TypeProvince p;
    p.Nom = QStringLiteral("Ontario");
    const uint32_t ontario = base.Xi().XiProvince->Ajouter(p);
    EXPECT_NE(base.Xi().XiProvince->IdentDepuisNumero(ontario), 0u);
}

TEST(NetReferences, UneDispositionAncienneLitLesChainesCourtesEtNeSEcritPas) {
    test::TBaseReferencesEssai base;
    base.Base().SetVersionFichier(TypeVersion::Create({10, 0, 1}), true);
    TNetXi* table = base.Base().GetNetTableParNom(QStringLiteral("CIVILITE"));
    ASSERT_NE(table, nullptr);
    TypeNetCiviliteAvant10_0_2 stocke;
    stocke.Ident = 4;
    TexteVersChaineCourte(stocke.Nom, QStringLiteral("Mme"));
    TypeCivilite civilite;
    Ref<IErreur> erreur;
    table->ConvertirVersMemoire(&stocke, &civilite, erreur, false);
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(civilite.Ident, 4u);
    EXPECT_EQ(civilite.Nom, QStringLiteral("Mme"));
    EXPECT_THROW(table->ConvertirVersStocke(&civilite, &stocke, 1, erreur), EExceptionSerialisationArticle);
}

TEST(NetReferences, LaDescriptionSqlSeChargeDansSqlite) {
    test::TBaseReferencesEssai base;
    test::TBaseXiReferences& xi = base.Xi();
    TypePays p;
    p.Code = QStringLiteral("FR");
    p.Nom = QStringLiteral("France");
    p.Nationalite = QStringLiteral("française");
    TypeLieu l;
    l.NumeroPays = xi.XiPays->Ajouter(p);
    l.Libelle = QStringLiteral("L'Isle-d'Abeau");
    xi.XiLieu->Ajouter(l);
    TypeEtablissement e;
    xi.XiEtablissement->InitialiserArticle(e);
    e.RangEtablissement = 2;
    e.NumeroRNE = QStringLiteral("0380001X");
    e.NumeroGenreEtablissement = xi.XiGenreEtablissement->GenreDeLibelle(QStringLiteral("Lycée"));
    xi.XiEtablissement->Ajouter(e);

    std::vector<std::unique_ptr<TStructureTable>> tables;
    const QStringList instructions = test::ExporterSql(base.Base(), tables);
    const testsupportsql::TResultatSqlite resultat =
        testsupportsql::ExecuterSqlite(instructions, {QStringLiteral("SELECT 'lignes', COUNT(*) FROM ZVN_CIVILITE")});
    EXPECT_EQ(resultat.Erreurs, QString()) << instructions.join(QStringLiteral(";\n")).toStdString();
    EXPECT_EQ(resultat.Sortie, QStringLiteral("lignes|3"));

    EXPECT_TRUE(instructions.contains(QStringLiteral(
        "CREATE TABLE ZVN_CIVILITE (\r\n   IDENT INTEGER NOT NULL,\r\n   NOM VARCHAR (25),\r\n"
        "   CONSTRAINT PK_ZVN_CIVILITE PRIMARY KEY (IDENT))")));
    EXPECT_TRUE(instructions.contains(QStringLiteral("CREATE UNIQUE INDEX IX_ZVN_LIBELLE ON ZVN_GENREETABLISSEMENT (LIBELLE)")));
    EXPECT_TRUE(instructions.contains(QStringLiteral("INSERT INTO ZVN_LIEU (IDENT, LIBELLE, IDENTPAYS) VALUES "
                                                     "(1, 'L''Isle-d''Abeau', 1)")));
    const QStringList etablissements = instructions.filter(QStringLiteral("INSERT INTO ZVN_ETABLISSEMENT"));
    ASSERT_EQ(etablissements.size(), 2);
    EXPECT_TRUE(etablissements[0].contains(QStringLiteral("'Principal', '', NULL, '', ''")));
    EXPECT_TRUE(etablissements[1].contains(QStringLiteral("'', '', 3, '0380001X'")));
    EXPECT_TRUE(etablissements[1].contains(QStringLiteral("'non', 'NouvelleBase'")));
}

} // namespace
} // namespace netreferences_test
} // namespace zv
