// The stored subjects and programme tables: rows built by hand, subject limits read under a new
// time grid, items of older files, addresses that older files do not hold, the SQL export and a
// base read back.

#include "model/curricula/testsupportcursus.h"

#include "foundation/errors/resultat.h"
#include "model/parameters/conversiongrillehoraire.h"
#include "stored/tables/testsupportlignes.h"

#include <gtest/gtest.h>

namespace zv {
namespace netprogrammes_test {
namespace {

using test::TOctets;

// A subject row: code, identifier, label, full name, colour, coefficient, limits, flags, owner.
QByteArray LigneMatiere(uint32_t AIdent, const QString& ALibelle, int32_t AMaxJour, int32_t AMaxHebdo,
                        uint32_t AProprietaire = 0) {
    return TOctets().Ligne()
        .Cardinal(AIdent).Chaine(QStringLiteral("MA")).Chaine(QString()).Chaine(ALibelle).Chaine(QString())
        .Cardinal(0x00FF0000).Cardinal(3).Brut(&AMaxJour, 4).Brut(&AMaxHebdo, 4).Octet(1).Octet(0)
        .Cardinal(AProprietaire)
        .Octets;
}

TEST(NetProgrammes, UneMatiereEcriteSeRelit) {
    test::TBaseCursusEssai b;
    TypeMatiere m = b.Xi().XiMatiere->ArticleExistant(b.FMatiere);
    m.CodeMatiere = QStringLiteral("MA");
    m.Libelle = QStringLiteral("Algèbre");
    m.CouleurMatiere = 0x00FF0000;
    m.CoeffCCCA = 3;
    m.MaxHeuresJour = 4;
    m.MaxHeuresHebdo = 12;
    m.EstPublie = true;
    b.Xi().XiMatiere->ModifierArticle(b.FMatiere, m);
    Ref<IErreur> erreur;
    EXPECT_EQ(test::EcrireLigne(b.Table("MATIERE"), b.FMatiere, erreur).toHex(),
              LigneMatiere(1, QStringLiteral("Algèbre"), 4, 12).toHex());
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    // An owner that has gone reads as none, without error.
    test::LireLigne(b.Table("MATIERE"), LigneMatiere(9, QStringLiteral("Chimie"), 2, 6, 31), erreur);
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    const uint32_t chimie = b.Xi().XiMatiere->NumeroDepuisIdent(9);
    ASSERT_NE(chimie, 0u);
    EXPECT_EQ(b.Xi().XiMatiere->ArticleExistant(chimie).Proprietaire, 0u);
    EXPECT_EQ(b.Xi().XiMatiere->ArticleExistant(chimie).MaxHeuresHebdo, 6);
}

TEST(NetProgrammes, LesLimitesDUneMatiereSuiventLaNouvelleGrille) {
    test::TBaseCursusEssai b;
    // The file's grid: 4 places an hour, 10 hours; the base's: 2 places an hour.
    TParametresTemps& temps = b.Xi().Temps;
    TypeValeursTemps ancienne;
    ancienne.PlacesParHeure = 4;
    temps.InitialiserTemps(ancienne);
    // Without conversion the limits are copied.
    Ref<IErreur> erreur;
    test::LireLigne(b.Table("MATIERE"), LigneMatiere(14, QStringLiteral("M14"), 4, 24), erreur);
    EXPECT_EQ(b.Xi().XiMatiere->ArticleExistant(b.Xi().XiMatiere->NumeroDepuisIdent(14)).MaxHeuresJour, 4);

    auto conversion = std::make_unique<TGestionConversionGrilleHoraire>(&temps, temps.JoursOuvres().GetValeur(), 10, 20);
    conversion->AffecterDonneesLues();
    conversion->AffecterDonneesChoisies();
    ASSERT_EQ(temps.PlacesParHeure(), 2);
    b.Xi().AjouterObjet(conversion.release(), true);
    const int32_t parSemaine = temps.NombrePlacesParSemaine();
    struct TCas {
        uint32_t Ident;
        int32_t Jour, Hebdo;
        int32_t JourAttendu, HebdoAttendu;
    };
    for (const TCas& c : {TCas{11, 4, 24, 2, 12}, TCas{12, 7, 9, 3, 4}, TCas{13, 60, 100000, 20, parSemaine}}) {
        test::LireLigne(b.Table("MATIERE"), LigneMatiere(c.Ident, QStringLiteral("M%1").arg(c.Ident), c.Jour, c.Hebdo),
                        erreur);
        ASSERT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
        const TypeMatiere& m = b.Xi().XiMatiere->ArticleExistant(b.Xi().XiMatiere->NumeroDepuisIdent(c.Ident));
        EXPECT_EQ(m.MaxHeuresJour, c.JourAttendu) << c.Ident;
        EXPECT_EQ(m.MaxHeuresHebdo, c.HebdoAttendu) << c.Ident;
    }
}

TEST(NetProgrammes, ProgrammesEtContenusDansChaqueDisposition) {
    test::TBaseCursusEssai b;
    test::TBaseXiCursus& xi = b.Xi();
    const uint32_t prof = b.AjouterRessource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    const uint32_t iProf = xi.XiRessource->IdentDepuisNumero(prof);
    const uint32_t p = xi.XiProgramme->Ajouter(TypeProgramme{0, QStringLiteral("Algèbre"), prof});
    const uint32_t c =
        xi.XiProgrammeContenu->Ajouter(TypeProgrammeContenu{0, p, QStringLiteral("Groupes"), QStringLiteral("Cours"), 3, 2, 1});
    Ref<IErreur> erreur;
    // A link without subject reads without error; its attachment number is kept as it stands.
    const QByteArray ligneRPR = TOctets().Ligne().Cardinal(1).Cardinal(1).Cardinal(0).Cardinal(iProf).Cardinal(7)
                                    .Octets;
    test::LireLigne(b.Table("RELATIONPROGRAMMERESSOURCE"), ligneRPR, erreur);
    ASSERT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    const uint32_t rpr = xi.XiRelationProgrammeRessource->NumeroDepuisIdent(1);
    // The programme is always written undeployed.
    EXPECT_EQ(test::EcrireLigne(b.Table("PRO"), p, erreur).toHex(),
              TOctets().Ligne().Cardinal(1).Chaine(QStringLiteral("Algèbre")).Cardinal(iProf).Octet(0).Octets.toHex());
    EXPECT_EQ(test::EcrireLigne(b.Table("CTN"), c, erreur).toHex(),
              TOctets().Ligne().Cardinal(1).Cardinal(1).Chaine(QStringLiteral("Groupes"))
                  .Chaine(QStringLiteral("Cours")).Cardinal(2).Cardinal(1).Cardinal(3).Octets.toHex());
    EXPECT_EQ(test::EcrireLigne(b.Table("RELATIONPROGRAMMERESSOURCE"), rpr, erreur).toHex(), ligneRPR.toHex());
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();

    // A deployed programme reads like any other.
    test::LireLigne(b.Table("PRO"), TOctets().Ligne().Cardinal(5).Chaine(QStringLiteral("Analyse")).Cardinal(iProf)
                                        .Octet(1).Octets,
                    erreur);
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    EXPECT_NE(xi.XiProgramme->ProgrammeDeRessourceEtNom(prof, QStringLiteral("Analyse")), 0u);

    // An item of an 11.x file has no delay; there are no addresses before 12.0.0.
    b.Base().SetVersionFichier(TypeVersion::Create({11, 0, 3, 0}), true);
    EXPECT_STREQ(b.Table("CTN").ClassType().FNom, "TNetProgrammeContenuAvant12_0_0");
    EXPECT_EQ(b.Base().GetNetTableParNom(QStringLiteral("URL")), nullptr);
    test::LireLigne(b.Table("CTN"),
                    TOctets().Ligne().Cardinal(9).Cardinal(1).Chaine(QString()).Chaine(QString()).Cardinal(1)
                        .Cardinal(4).Octets,
                    erreur);
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    EXPECT_EQ(xi.XiProgrammeContenu->DelaiDeContenu(xi.XiProgrammeContenu->NumeroDepuisIdent(9)), -1);
}

TEST(NetProgrammes, LesLignesEcritesSeRelisentALIdentique) {
    // Two bases alike in what these tables refer to.
    test::TBaseCursusEssai source;
    test::TBaseCursusEssai relue;
    for (const test::TBaseCursusEssai* b : {&source, &relue}) {
        b->AjouterRessource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
        b->AjouterMatiere(QStringLiteral("Physique"));
    }
    test::TBaseXiCursus& xi = source.Xi();
    const uint32_t prof = xi.XiRessource->NumeroDepuisIdent(1);
    const uint32_t p = xi.XiProgramme->Ajouter(TypeProgramme{0, QStringLiteral("Algèbre"), prof});
    const uint32_t c = xi.XiProgrammeContenu->Ajouter(TypeProgrammeContenu{0, p, QString(), QStringLiteral("Intro"), 4, 2, 1});
    xi.XiProgrammeContenu->Ajouter(TypeProgrammeContenu{0, p, QStringLiteral("Suite"), QString(), -1, 1, 2});
    const uint32_t url = xi.XiURL->Ajouter(TypeURL{0, QStringLiteral("https://exemple.fr")});
    xi.XiRelationURLProgrammeContenu->Ajouter(TypeRelationURLProgrammeContenu{0, c, url});
    xi.XiRelationProgrammeRessource->Ajouter(TypeRelationProgrammeRessource{0, p, source.FMatiere, prof, 2});
    xi.XiRelationMatieres->Ajouter(
        TypeRelationMatieres{0, source.FMatiere, xi.XiMatiere->MatiereDeLibelleEtCode(QStringLiteral("Physique"), {})});

    const Ref<IErreur> erreur =
        test::RecopierLignes(source, relue, {"RELATIONMATIERE", "PRO", "CTN", "RELATIONPROGRAMMERESSOURCE", "URL",
                                             "RELATIONURLPROGRAMMECONTENU"});
    ASSERT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    test::TBaseXiCursus& lu = relue.Xi();
    const uint32_t contenu = lu.XiProgrammeContenu->NumeroDepuisIdent(xi.XiProgrammeContenu->IdentDepuisNumero(c));
    ASSERT_NE(contenu, 0u);
    EXPECT_EQ(lu.XiProgrammeContenu->DelaiDeContenu(contenu), 4);
    EXPECT_EQ(lu.XiProgrammeContenu->DescriptionDeContenu(contenu), QStringLiteral("Intro"));
    EXPECT_EQ(lu.XiProgrammeContenu->SeancesDeContenu(lu.XiProgrammeContenu->NumeroDepuisIdent(2)), QStringLiteral("s3"));
    EXPECT_EQ(lu.XiProgramme->NomDeProgramme(lu.XiProgrammeContenu->ProgrammeDeContenu(contenu)), QStringLiteral("Algèbre"));
    EXPECT_EQ(lu.XiRelationURLProgrammeContenu->TexteURLsDeContenu(contenu), QStringLiteral("https://exemple.fr"));
    EXPECT_EQ(lu.XiRelationProgrammeRessource->NombreAttachementsDeProgramme(lu.XiProgramme->NumeroDepuisIdent(1)), 1);
    EXPECT_TRUE(lu.XiRelationMatieres->MatieresSontIncompatibles(
        relue.FMatiere, lu.XiMatiere->MatiereDeLibelleEtCode(QStringLiteral("Physique"), {})));
    // And written again, the rows are the same bytes.
    for (const char* tag : {"PRO", "CTN", "RELATIONPROGRAMMERESSOURCE", "URL", "RELATIONURLPROGRAMMECONTENU"}) {
        Ref<IErreur> e;
        EXPECT_EQ(test::EcrireLigne(relue.Table(tag), relue.Table(tag).Table()->NumeroDepuisIdent(1), e).toHex(),
                  test::EcrireLigne(source.Table(tag), source.Table(tag).Table()->NumeroDepuisIdent(1), e).toHex())
            << tag;
    }
}

TEST(NetProgrammes, LaDescriptionSqlSeChargeDansSqlite) {
    test::TBaseCursusEssai b;
    test::TBaseXiCursus& xi = b.Xi();
    const uint32_t prof = b.AjouterRessource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    const uint32_t p = xi.XiProgramme->Ajouter(TypeProgramme{0, QStringLiteral("Algèbre"), prof});
    xi.XiProgrammeContenu->Ajouter(TypeProgrammeContenu{0, p, QString(), QString(), -1, 2, 1});
    Ref<IErreur> erreur;
    test::LireLigne(b.Table("RELATIONPROGRAMMERESSOURCE"),
                    TOctets().Ligne().Cardinal(1).Cardinal(xi.XiProgramme->IdentDepuisNumero(p)).Cardinal(0)
                        .Cardinal(xi.XiRessource->IdentDepuisNumero(prof)).Cardinal(3).Octets,
                    erreur);
    ASSERT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    xi.XiURL->Ajouter(TypeURL{0, QStringLiteral("https://exemple.fr")});
    xi.XiRelationMatieres->Ajouter(TypeRelationMatieres{0, b.FMatiere, b.AjouterMatiere(QStringLiteral("Physique"))});

    std::vector<std::unique_ptr<TStructureTable>> tables;
    const QStringList instructions = test::ExporterSql(b.Base(), tables);
    const QString tout = instructions.join(QLatin1Char('\n'));
    const QString question = QStringLiteral(
        "SELECT P.NOM, P.ESTDEPLOYE, C.DELAI, COALESCE(R.IDENTMATIERE, 'NULL'), R.IDENTRPR FROM ZVN_PROGRAMME P JOIN "
        "ZVN_PROGRAMMECONTENU C ON C.IDENTPROGRAMME = P.IDENT JOIN ZVN_REL_PROGRAMMERESSOURCE R ON R.IDENTPROGRAMME "
        "= P.IDENT");
    const testsupportsql::TResultatSqlite resultat =
        testsupportsql::ExecuterSqlite(instructions, {question, QStringLiteral("SELECT COUNT(*) FROM ZVN_REL_MATIERES")});
    EXPECT_EQ(resultat.Erreurs, QString()) << tout.toStdString();
    EXPECT_TRUE(resultat.Sortie.startsWith(QStringLiteral("Algèbre|"))) << resultat.Sortie.toStdString();
    EXPECT_TRUE(resultat.Sortie.contains(QStringLiteral("|-1|NULL|3\n1"))) << resultat.Sortie.toStdString();
    EXPECT_FALSE(tout.contains(QStringLiteral("ZVN_URL")));
    for (const char* attendu :
         {"CONSTRAINT PK_ZVN_RELPROGRAMMERESSOURCE PRIMARY KEY (IDENT)",
          "CREATE UNIQUE INDEX IX_ZVN_RELPRGRRESSETMATIERE ON ZVN_REL_PROGRAMMERESSOURCE (IDENTPROGRAMME, "
          "IDENTMATIERE, IDENTRPR, IDENTRESSOURCE)",
          "CREATE  INDEX IX_ZVN_PROGRAMMECONTENU ON ZVN_PROGRAMMECONTENU (NOM, IDENTPROGRAMME)",
          "CREATE UNIQUE INDEX IX_ZVN_MATIERE ON ZVN_MATIERE (LIBELLE, CODEMATIERE)"})
        EXPECT_TRUE(tout.contains(QString::fromLatin1(attendu))) << attendu << "\n" << tout.toStdString();
}

} // namespace
} // namespace netprogrammes_test
} // namespace zv
