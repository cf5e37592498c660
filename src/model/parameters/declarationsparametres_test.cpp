#include "model/parameters/declarationsparametres.h"

#include "model/parameters/netparametresbasezv.h"
#include "model/parameters/parametresbase.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/parameters/parametresimportexport.h"
#include "model/parameters/parametresplacement.h"
#include "model/parameters/parametressauvegarde.h"
#include "model/parameters/testsupportparametres.h"
#include "storage/sql/structuretable.h"
#include "storage/sql/testsupportsql.h"

#include <gtest/gtest.h>

#include <set>

namespace zv {
namespace declarationsparametres_test {

using namespace testsupportparametres;

// The twenty blocks of a new base of 20 places a day from Monday 2 January 2023.
struct TParametresEssai {
    TParametresTemps Temps;
    TParametresLibelleHeure LibellesHeure{&Temps};
    TParametresLibelleSequence LibellesSequence{&Temps};
    TParametresDemiPension DemiPension{&Temps, &LibellesHeure};
    TParametresSite Site{&Temps};
    TParametresConfiguration Configuration;
    TParametresProprietes Proprietes;
    TParametresModificationTraduction ModificationTraduction;
    TParametresStatutProfesseur StatutProfesseur;
    TParametresExportICAL ExportICAL;
    TParametresExportTirosco ExportTirosco;
    TParametresExportSQL ExportSQL;
    TParametresExportTexte ExportTexte;
    TParametresImportTexte ImportTexte;
    TParametresImportSQL ImportSQL;
    TParametresArchivage Archivage;
    TParametresSauvegarde Sauvegarde;
    TParametresSauvegardeMonoposte SauvegardeMonoposte;
    TParametresIndispoParDefaut IndispoParDefaut;
    TParametresNotation Notation;

    std::vector<TParametresBaseZV*> Blocs() {
        return {&Temps,        &LibellesHeure, &LibellesSequence, &DemiPension,  &Site,         &Configuration,
                &Proprietes,   &ModificationTraduction, &StatutProfesseur, &ExportICAL, &ExportTirosco, &ExportSQL,
                &ExportTexte,  &ImportTexte,   &ImportSQL,        &Archivage,    &Sauvegarde,   &SauvegardeMonoposte,
                &IndispoParDefaut, &Notation};
    }

    TParametresEssai() {
        TypeValeursTemps valeurs;
        valeurs.PremiereDate = TDateTime(44928);
        Temps.InitialiserTemps(valeurs);
        for (TParametresBaseZV* bloc : Blocs())
            if (bloc != &Temps)
                bloc->InitialiserNouvelleBase();
    }

    // The block of that very class.
    TParametresBaseZV* Bloc(const TClasse& AClasse) {
        for (TParametresBaseZV* bloc : Blocs())
            if (&bloc->ClassType() == &AClasse)
                return bloc;
        return nullptr;
    }
};

TEST(DeclarationsParametres, TwentyBlocksInCreationOrderEachStoredUnderItsTag) {
    const auto declarations = DeclarationsParametresBase();
    QStringList tags;
    for (const TDeclarationParametres& declaration : declarations)
        tags.append(declaration.FTag);
    EXPECT_EQ(tags, (QStringList{"PRMARCHV", "CFG", "PRMEXPICAL", "PRMEXPTIROSCO", "PRMEXPSQL", "PRMEXPTXT", "PRMIMPSQL",
                                 "PRMIMPTXT", "INDISPO", "ModifTraduction", "Notation", "PROPRIETES", "PRMSAUV",
                                 "PRMSAUVMONO", "STPR", "TPS", "LIBH", "DP", "LIBS", "SIT"}));
    EXPECT_EQ(DeclarationParametresDeTag(QStringLiteral("LIBH")), &declarations[16]);
    EXPECT_EQ(DeclarationParametresDeTag(QStringLiteral("libh")), nullptr);

    // Each stored block writes its tag first and reads back what it wrote; read in the list's order
    // the time block comes before the blocks that read it.
    TParametresEssai ecrits, relus;
    // A prefix is read without its plus sign.
    ecrits.Configuration.SetIndicatifSMSDefaut(QStringLiteral("33"));
    std::set<const TClasse*> classes;
    for (const TDeclarationParametres& declaration : declarations) {
        SCOPED_TRACE(declaration.FTag.toStdString());
        EXPECT_TRUE(classes.insert(declaration.FClasse).second);
        TParametresBaseZV* ecrit = ecrits.Bloc(*declaration.FClasse);
        ASSERT_NE(ecrit, nullptr);
        const std::unique_ptr<TNetParametresBaseZV> bloc = declaration.FFabrique(nullptr, ecrit);
        ASSERT_NE(bloc, nullptr);
        EXPECT_EQ(bloc->Nom(), declaration.FTag);
        EXPECT_EQ(bloc->Parametres(), ecrit);
        const QByteArray octets = Ecrire(*bloc);
        EXPECT_TRUE(octets.startsWith(TOctets().Chaine(declaration.FTag).Octets));

        const std::unique_ptr<TNetParametresBaseZV> blocRelu = declaration.FFabrique(nullptr, relus.Bloc(*declaration.FClasse));
        Lire(*blocRelu, octets);
        EXPECT_EQ(Ecrire(*blocRelu), octets);
    }
    // A block of another class is refused.
    EXPECT_EQ(declarations[0].FFabrique(nullptr, &ecrits.Temps), nullptr);
    EXPECT_EQ(declarations[0].FFabrique(nullptr, nullptr), nullptr);
}

// Every described block: its table, its index statements and one INSERT per row.
QStringList InstructionsSql(TParametresEssai& AParametres, TypeFormatSpecifiqueSQL AFormat, int& ANombreTables) {
    QStringList instructions;
    ANombreTables = 0;
    for (const TDeclarationParametres& declaration : DeclarationsParametresBase()) {
        TParametresBaseZV* bloc = AParametres.Bloc(*declaration.FClasse);
        TStructureTable structure(AFormat);
        if (!bloc->DeclarerStructure(structure))
            continue;
        ++ANombreTables;
        instructions.append(InstructionCreationTable(structure));
        instructions.append(InstructionsCreationIndex(structure));
        TDictionnaireStructureChamp champs;
        champs.AddTable(structure);
        for (int32_t ligne = 1; ligne <= bloc->NombreLignes(); ++ligne) {
            bloc->RemplirLigne(champs, ligne);
            instructions.append(InstructionInsertion(structure));
        }
    }
    return instructions;
}

TEST(DeclarationsParametres, TheSqlDescriptionsLoadIntoSqlite) {
    TParametresEssai parametres;
    using I = TParametresIndispoParDefaut;
    parametres.IndispoParDefaut.SetTableau(I::opIndispoParDefautProfesseur, {5, 3});
    parametres.IndispoParDefaut.SetTableau(I::opVoeuParDefautClasse, {8, 5});
    parametres.Archivage.SetOptionsArchivage(5);
    parametres.ExportSQL.SetNomFichier(QStringLiteral("l'export.sql"));

    int nombreTables = 0;
    const QStringList instructions = InstructionsSql(parametres, TypeFormatSpecifiqueSQL::FSSQL_Aucun, nombreTables);
    // The properties block has no table.
    EXPECT_EQ(nombreTables, 19);
    EXPECT_TRUE(instructions.contains(QStringLiteral(
        "CREATE TABLE ZVN_PARAM_BASES_INDISPODEFAUT (\r\n   PLACE INTEGER,\r\n   ENSEIGNANT_INDISPO VARCHAR (3),\r\n"
        "   ENSEIGNANT_VOEU VARCHAR (3),\r\n   PROMOTION_INDISPO VARCHAR (3),\r\n   PROMOTION_VOEU VARCHAR (3),\r\n"
        "   CONSTRAINT PK_ZVN_PB_INDISPODEFAUT PRIMARY KEY (PLACE))")));

    const struct {
        const char* Question;
        const char* Reponse;
    } cas[] = {
        {"SELECT COUNT(*) FROM ZVN_PARAM_BASES_LIBELHEURE", "20"},
        {"SELECT * FROM ZVN_PARAM_BASES_LIBELHEURE WHERE H_PLACE = 0", "0|08h00|oui|oui|oui|oui|08h30|non|non|non|non"},
        {"SELECT COUNT(*), MAX(H_SEQUENCE) FROM ZVN_PARAM_BASES_LIBELSEQ", "10|9"},
        {"SELECT PLACE || ENSEIGNANT_INDISPO || ENSEIGNANT_VOEU || PROMOTION_INDISPO || PROMOTION_VOEU "
         "FROM ZVN_PARAM_BASES_INDISPODEFAUT ORDER BY PLACE",
         "3ouinonnonnon\n5ouinonnonoui\n8nonnonnonoui"},
        {"SELECT JOURSOUVRES, DOMAINEVERROUILLAGE, PLACESPARJOUR, HEURESPARJOUR, PREMIEREDATE FROM ZVN_PARAM_BASES_TEMPS",
         "lundi, mardi, mercredi, jeudi, vendredi, samedi||20|10|2023-01-02 00:00:00"},
        {"SELECT DEBUT, FIN, DUREE, GENRESRESSOURCES, PAUSEACTIVE4, PAUSEPLACE4 FROM ZVN_PARAM_BASES_DEMIPENS",
         "8|12|2|ProfesseurEx, GroupeEx, ClasseEx, PartieEx, EleveEx|non|0"},
        {"SELECT * FROM ZVN_PARAM_BASES_SITE", "Aucune|non|1|non|10|non|19|3|3"},
        {"SELECT DEVISECOUTHORAIRE, GENRELIBELLEGRILLE, JOURSCONSERVATIONJOURNAUX, OLDEFFECTIFDESCOURSCALCULE "
         "FROM ZVN_PARAM_BASES_CONFIG",
         "€|Horaires|5|oui"},
        {"SELECT * FROM ZVN_PARAM_BASES_STATUTENS", "12|11090|3|2100|180|86100|7800"},
        {"SELECT BAREMENOTATION > 0, APPRECIATIONSOUSSERVICE, MATIERESOUSSERVICE FROM ZVN_PARAM_BASES_NOTATION", "1|non|oui"},
        {"SELECT * FROM ZVN_PARAM_BASES_MODIFTRADUC", "oui"},
        {"SELECT ARCHIVAGEACTIF, OPTIONS, HEUREARCHIVAGE LIKE '% 08:00:00', NOMBREARCHIVESMAX FROM ZVN_PARAM_BASE_ARCHIVAGE",
         "oui|5|1|15"},
        {"SELECT SAUVEGARDEACTIVE, FREQUENCESAUV, REPERTOIRESAUV, COMPTEURSAUV FROM ZVN_PARAM_BASE_SAUVEGARDE_MONOPOSTE",
         "oui|24|SauvegardesMonoposte|0"},
        {"SELECT COUNT(*) FROM ZVN_PARAM_BASE_SAUVEGARDE", "1"},
        {"SELECT COUNT(*), MIN(TYPE), MAX(FREQUENCE), MIN(EXTENSION) FROM ZVN_PARAM_BASE_EXPORT_ICAL",
         "19|AucunImp|FE_Fermeture|.ics"},
        {"SELECT TYPE, NOMFICHIERAVECCLEUNIQUE FROM ZVN_PARAM_BASE_EXPORT_ICAL LIMIT 1", "ProfesseurImp|oui"},
        {"SELECT * FROM ZVN_PARAM_BASE_EXPORT_TIROSCO", "|non|FE_Fermeture|1899-12-30 18:00:00|12|GGEP_ConservationDansListeGroupe"},
        {"SELECT FORMAT, NOMFICHIER, EXTENTION FROM ZVN_PARAM_BASE_EXPORT_SQL", "FSSQL_Aucun|l'export.sql|"},
        {"SELECT TYPE, NOMFICHIER FROM ZVN_PARAM_BASE_EXPORT_TEXTE LIMIT 1", "Matieres|EXPAUTO_Matieres"},
        {"SELECT COUNT(*), TYPE FROM ZVN_PARAM_BASE_EXPORT_TEXTE WHERE ROWID = 16", "1|Stages"},
        {"SELECT TYPE, FORMAT FROM ZVN_PARAM_BASE_IMPORT_SQL WHERE ROWID = 12", "LiensTDOptions|ImportAutoSQL.xml"},
        {"SELECT COUNT(*), TYPE FROM ZVN_PARAM_BASE_IMPORT_TEXTE WHERE ROWID = 17", "1|Stages"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Question);
        const testsupportsql::TResultatSqlite resultat =
            testsupportsql::ExecuterSqlite(instructions, {QString::fromUtf8(c.Question)});
        ASSERT_EQ(resultat.Erreurs, QString()) << instructions.join(QStringLiteral(";\n")).toStdString();
        EXPECT_EQ(resultat.Sortie, QString::fromUtf8(c.Reponse));
    }

    // The other flavours declare the same tables.
    for (TypeFormatSpecifiqueSQL format : {TypeFormatSpecifiqueSQL::FSSQL_MySQL, TypeFormatSpecifiqueSQL::FSSQL_Oracle}) {
        InstructionsSql(parametres, format, nombreTables);
        EXPECT_EQ(nombreTables, 19);
    }
}

TEST(DeclarationsParametres, RowsOutsideTheBlockSetNothing) {
    TParametresEssai parametres;
    parametres.IndispoParDefaut.SetTableau(TParametresIndispoParDefaut::opVoeuParDefautProfesseur, {7, 2});
    TStructureTable structure(TypeFormatSpecifiqueSQL::FSSQL_Aucun);
    ASSERT_TRUE(parametres.IndispoParDefaut.DeclarerStructure(structure));
    TDictionnaireStructureChamp champs;
    champs.AddTable(structure);
    const auto place = [&] { return champs.GetItem(QStringLiteral("PLACE"))->GetValeur(); };
    EXPECT_EQ(parametres.IndispoParDefaut.NombreLignes(), 2);
    parametres.IndispoParDefaut.RemplirLigne(champs, 0); // counts as row 1
    EXPECT_EQ(place(), QStringLiteral("2"));
    parametres.IndispoParDefaut.RemplirLigne(champs, 2);
    EXPECT_EQ(place(), QStringLiteral("7"));
    parametres.IndispoParDefaut.RemplirLigne(champs, 3);
    EXPECT_EQ(place(), QStringLiteral("7"));

    TStructureTable icalendar(TypeFormatSpecifiqueSQL::FSSQL_Aucun);
    ASSERT_TRUE(parametres.ExportICAL.DeclarerStructure(icalendar));
    TDictionnaireStructureChamp colonnes;
    colonnes.AddTable(icalendar);
    parametres.ExportICAL.RemplirLigne(colonnes, 20);
    EXPECT_EQ(colonnes.GetItem(QStringLiteral("TYPE"))->GetValeur(), QStringLiteral("''"));
    parametres.ExportICAL.RemplirLigne(colonnes, 19);
    EXPECT_EQ(colonnes.GetItem(QStringLiteral("TYPE"))->GetValeur(), QStringLiteral("'AucunImp'"));

    TStructureTable proprietes(TypeFormatSpecifiqueSQL::FSSQL_Aucun);
    EXPECT_FALSE(parametres.Proprietes.DeclarerStructure(proprietes));
    EXPECT_EQ(parametres.Proprietes.NombreLignes(), 1);
}

} // namespace declarationsparametres_test
} // namespace zv
