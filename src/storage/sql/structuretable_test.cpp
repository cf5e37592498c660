#include "storage/sql/structuretable.h"

#include <gtest/gtest.h>

namespace zv {
namespace structuretable_test {
namespace {

using F = TypeFormatSpecifiqueSQL;

// A column of a table of flavour AFormat, so that it has the flavour.
template <class TChamp, class... A>
TChamp* Champ(TStructureTable& ATable, A&&... AArguments) {
    return ATable.AjouterChamp(std::make_unique<TChamp>(std::forward<A>(AArguments)...));
}

TEST(StructureChamp, DeclarationsEtValeursParFormat) {
    for (F format : {F::FSSQL_Aucun, F::FSSQL_MySQL, F::FSSQL_Oracle}) {
        SCOPED_TRACE(int(format));
        const bool mysql = format == F::FSSQL_MySQL;
        const bool oracle = format == F::FSSQL_Oracle;
        TStructureTable t(format);

        auto* chaine = Champ<TStructureChampChaine>(t, QStringLiteral("NOM"), 10);
        chaine->SetValeur(QStringLiteral("l'heure d'été et plus"));
        EXPECT_EQ(chaine->GetDeclaration(), QStringLiteral("VARCHAR (10)"));
        EXPECT_EQ(chaine->GetValeur(), QStringLiteral("'l''heure d'''"));
        chaine->SetValeur(QStringLiteral("a\\b\r\nc"));
        EXPECT_EQ(chaine->GetValeur(), mysql    ? QStringLiteral("'a\\\\b\r\nc'")
                                       : oracle ? QStringLiteral("'a\\b\\nc'")
                                                : QStringLiteral("'a\\b\r\nc'"));
        const QString avant = chaine->GetValeur();
        chaine->SetValeur(uint32_t(5)); // another kind: ignored
        EXPECT_EQ(chaine->GetValeur(), avant);

        auto* cardinal = Champ<TStructureChampCardinal>(t, QStringLiteral("IDENT"));
        cardinal->FNullInterdit = true;
        cardinal->SetValeur(uint32_t(4294967295u));
        EXPECT_EQ(cardinal->Declaration(),
                  mysql ? QStringLiteral("INTEGER UNSIGNED NOT NULL") : QStringLiteral("INTEGER NOT NULL"));
        EXPECT_EQ(cardinal->GetValeur(), QStringLiteral("4294967295"));

        auto* reference = Champ<TStructureChampReference>(t, QStringLiteral("IDENTPAYS"));
        EXPECT_EQ(reference->GetValeur(), QStringLiteral("NULL"));
        reference->SetValeur(uint32_t(12));
        EXPECT_EQ(reference->GetValeur(), QStringLiteral("12"));

        auto* entier = Champ<TStructureChampInteger>(t, QStringLiteral("N"));
        entier->SetValeur(int32_t(-7));
        EXPECT_EQ(entier->GetValeur(), QStringLiteral("-7"));

        auto* reel = Champ<TStructureChampDouble>(t, QStringLiteral("X"));
        reel->SetValeur(1.5);
        EXPECT_EQ(reel->GetValeur(), mysql ? QStringLiteral("'1.5'") : QStringLiteral("'1,5'"));

        auto* date = Champ<TStructureChampDate>(t, QStringLiteral("D"));
        date->SetValeur((EncodeDate(2024, 3, 1) + EncodeTime(8, 30, 0, 0).Valeur).Valeur);
        EXPECT_EQ(date->GetDeclaration(), oracle ? QStringLiteral("DATE") : QStringLiteral("DATETIME"));
        EXPECT_EQ(date->GetValeur(), oracle ? QStringLiteral("To_Date('2024-03-01 08:30:00', 'YYYY-MM-DD HH24:MI:SS')")
                                            : QStringLiteral("'2024-03-01 08:30:00'"));

        auto* booleen = Champ<TStructureChampBoolean>(t, QStringLiteral("B"));
        EXPECT_EQ(booleen->GetDeclaration(), QStringLiteral("VARCHAR (3)"));
        EXPECT_EQ(booleen->GetValeur(), QStringLiteral("'non'"));
        booleen->SetValeur(true);
        EXPECT_EQ(booleen->GetValeur(), QStringLiteral("'oui'"));

        auto* domaine = Champ<TStructureChampDomaine>(t, QStringLiteral("DOM"));
        EXPECT_EQ(domaine->GetValeur(), QStringLiteral("''"));
        domaine->SetValeur(TypeDomaine{45, 2, 1});
        EXPECT_EQ(domaine->GetValeur(), QStringLiteral("'01,02,45'"));

        auto* tableau = Champ<TStructureChampIntegerDynArray>(t, QStringLiteral("T"));
        tableau->SetValeur(QList<int32_t>{3, -1, 20});
        EXPECT_EQ(tableau->GetValeur(), QStringLiteral("'3,-1,20'"));

        EXPECT_EQ(t.GetChampDepuisNom(QStringLiteral("identpays")), reference);
        EXPECT_EQ(t.GetChampDepuisNom(QStringLiteral("ABSENT")), nullptr);
    }
}

TEST(StructureTable, Instructions) {
    TStructureTable pays(F::FSSQL_Aucun);
    pays.FNomTable = QStringLiteral("ZVN_PAYS");
    auto* identPays = Champ<TStructureChampCardinal>(pays, QStringLiteral("IDENT"));
    pays.SetContraintePK({QStringLiteral("PK_ZVN_PAYS"), {identPays}});

    TStructureTable lieu(F::FSSQL_Aucun);
    lieu.FNomTable = QStringLiteral("ZVN_LIEU");
    auto* ident = Champ<TStructureChampCardinal>(lieu, QStringLiteral("IDENT"));
    ident->FNullInterdit = true;
    auto* libelle = Champ<TStructureChampChaine>(lieu, QStringLiteral("LIBELLE"), 30);
    auto* identPaysLieu = Champ<TStructureChampReference>(lieu, QStringLiteral("IDENTPAYS"));
    lieu.SetContraintePK({QStringLiteral("PK_ZVN_LIEU"), {ident}});
    lieu.AjouterContrainteFK({QStringLiteral("FK_LIEUPAYS"), identPaysLieu, &pays, identPays});
    lieu.AjouterIndex({QStringLiteral("IX_ZVN_LIEU"), {libelle}, true});
    lieu.AjouterIndex({QStringLiteral("IX_ZVN_LIEU2"), {libelle, identPaysLieu}, false});

    EXPECT_EQ(InstructionCreationTable(lieu),
              QStringLiteral("CREATE TABLE ZVN_LIEU (\r\n   IDENT INTEGER NOT NULL,\r\n   LIBELLE VARCHAR (30),\r\n"
                             "   IDENTPAYS INTEGER,\r\n   CONSTRAINT PK_ZVN_LIEU PRIMARY KEY (IDENT),\r\n"
                             "   CONSTRAINT FK_LIEUPAYS FOREIGN KEY (IDENTPAYS) REFERENCES ZVN_PAYS (IDENT))"));
    EXPECT_EQ(InstructionsCreationIndex(lieu),
              (QStringList{QStringLiteral("CREATE UNIQUE INDEX IX_ZVN_LIEU ON ZVN_LIEU (LIBELLE)"),
                           QStringLiteral("CREATE  INDEX IX_ZVN_LIEU2 ON ZVN_LIEU (LIBELLE, IDENTPAYS)")}));

    TDictionnaireStructureChamp champs;
    champs.AddTable(lieu);
    champs.GetItem(QStringLiteral("IDENT"))->SetValeur(uint32_t(3));
    champs.GetItem(QStringLiteral("LIBELLE"))->SetValeur(QStringLiteral("Saint-Étienne"));
    EXPECT_EQ(champs.GetItem(QStringLiteral("absent")), nullptr);
    EXPECT_EQ(InstructionInsertion(lieu), QStringLiteral("INSERT INTO ZVN_LIEU (IDENT, LIBELLE, IDENTPAYS) VALUES "
                                                         "(3, 'Saint-Étienne', NULL)"));
    EXPECT_EQ(InstructionSuppressionTable(lieu), QStringLiteral("DROP TABLE ZVN_LIEU"));

    TStructureTable mysql(F::FSSQL_MySQL);
    mysql.FNomTable = QStringLiteral("ZVN_X");
    Champ<TStructureChampCardinal>(mysql, QStringLiteral("IDENT"));
    EXPECT_EQ(InstructionCreationTable(mysql),
              QStringLiteral("CREATE TABLE IF NOT EXISTS ZVN_X (\r\n   IDENT INTEGER UNSIGNED) COLLATE latin1_general_cs"));
    EXPECT_EQ(InstructionSuppressionTable(mysql), QStringLiteral("DROP TABLE IF EXISTS ZVN_X"));
}

} // namespace
} // namespace structuretable_test
} // namespace zv
