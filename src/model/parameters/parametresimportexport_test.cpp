#include "model/parameters/netparametresimportexport.h"
#include "model/parameters/parametresimportexport.h"
#include "model/parameters/testsupportparametres.h"

#include <gtest/gtest.h>

namespace zv {
namespace parametresimportexport_test {

using namespace testsupportparametres;

TEST(ParametresImportExport, SqlImportsBytesDefaultsAndOldFiles) {
    TParametresImportSQL imports;
    imports.InitialiserNouvelleBase();
    EXPECT_EQ(imports.GetRec(tiaStage).NomFormat, QStringLiteral("ImportAutoSQL.xml"));
    EXPECT_EQ(NomImportAscii(tiaLienTDOptions), QStringLiteral("LiensTDOptions"));
    imports.SetActif(TypeImportAsciiAutomatique(0x80 | tiaCours), true);
    EXPECT_TRUE(imports.GetRec(tiaCours).Actif);

    TNetParametresImportSQL bloc(nullptr, &imports);
    TOctets attendu;
    attendu.Chaine("PRMIMPSQL");
    for (int i = 0; i < cNombreImportsAscii; ++i)
        attendu.Chaine("ImportAutoSQL.xml");
    for (int i = 0; i < cNombreImportsAscii; ++i)
        attendu.Octet(i == tiaCours ? 1 : 0);
    for (int i = 0; i < cNombreImportsAscii; ++i)
        attendu.Valeur(int32_t(0));
    for (int i = 0; i < cNombreImportsAscii; ++i)
        attendu.Double(0.75);
    for (int i = 0; i < cNombreImportsAscii; ++i)
        attendu.Valeur(int32_t(12));
    EXPECT_EQ(Ecrire(bloc).toHex(), attendu.Octets.toHex());

    // An 11.0.0 file has no such block.
    TParametresImportSQL anciennes;
    anciennes.InitialiserNouvelleBase();
    TNetParametresImportSQL blocAncien(nullptr, &anciennes);
    blocAncien.SetVersionLecture(TypeVersion::Create({11, 0, 0}));
    Lire(blocAncien, QByteArray());
    EXPECT_EQ(anciennes.GetRec(tiaMatiere).Intervalle, 12);
    TParametresImportSQL relues;
    TNetParametresImportSQL blocRelu(nullptr, &relues);
    Lire(blocRelu, attendu.Octets);
    EXPECT_TRUE(relues.GetRec(tiaCours).Actif);
}

TEST(ParametresImportExport, SqlExportOldLayoutsByVersion) {
    TParametresExportSQL export_;
    export_.InitialiserNouvelleBase();
    export_.SetEncodage(TypeEncodageFichier::TEF_ANSI);
    TNetParametresExportSQL bloc(nullptr, &export_);
    bloc.SetVersionLecture(TypeVersion::Create({9, 2}));
    Lire(bloc, TOctets().Chaine("R").Octet(1).Octet(2).Double(0.5).Valeur(int32_t(3)).Octet(1).Chaine("f.sql").Octets);
    EXPECT_EQ(export_.GetRec().Encodage, TypeEncodageFichier::TEF_Utf8);
    EXPECT_EQ(export_.GetRec().Frequence, TypeFrequenceImportExport::FE_HeureFixe);
    EXPECT_EQ(export_.GetRec().Format, TypeFormatSpecifiqueSQL::FSSQL_MySQL);
    bloc.SetVersionLecture(TypeVersion::Create({10, 4}));
    Lire(bloc, TOctets().Chaine("R").Octet(1).Octet(2).Double(0.5).Valeur(int32_t(3)).Octet(1).Chaine("f.sql").Octet(1).Octets);
    EXPECT_EQ(export_.GetRec().Encodage, TypeEncodageFichier::TEF_Unicode);
    bloc.SetVersionLecture(TypeVersion());
    const QByteArray octets = Ecrire(bloc);
    EXPECT_EQ(octets.toHex(), TOctets()
                                  .Chaine("PRMEXPSQL")
                                  .Chaine("R").Octet(1).Valeur(int32_t(2)).Double(0.5).Valeur(int32_t(3))
                                  .Valeur(int32_t(1)).Chaine("f.sql").Valeur(int32_t(1))
                                  .Octets.toHex());
}

TEST(ParametresImportExport, GradesProgramExportBytesAndOldLayout) {
    TParametresExportTirosco export_;
    export_.InitialiserNouvelleBase();
    TNetParametresExportTirosco bloc(nullptr, &export_);
    const QByteArray attendu = TOctets()
                                   .Chaine("PRMEXPTIROSCO")
                                   .Chaine("").Octet(0).Valeur(int32_t(0)).Double(0.75).Valeur(int32_t(12)).Valeur(int32_t(1))
                                   .Octets;
    EXPECT_EQ(Ecrire(bloc).toHex(), attendu.toHex());
    bloc.SetVersionLecture(TypeVersion::Create({10}));
    Lire(bloc, TOctets().Chaine("T").Octet(1).Octet(3).Double(0.5).Valeur(int32_t(4)).Octet(0).Octets);
    EXPECT_EQ(export_.GetRec().Frequence, TypeFrequenceImportExport::FE_IntervalleRegulier);
    EXPECT_EQ(export_.GetRec().GestionGroupe, TypeGestionGroupeExportVersTirosco::GGEP_Suppression);
    EXPECT_EQ(export_.GetRec().Repertoire, QStringLiteral("T"));
}

} // namespace parametresimportexport_test
} // namespace zv
