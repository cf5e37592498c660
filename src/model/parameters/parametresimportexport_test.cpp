#include "model/parameters/netparametresimportexport.h"
#include "model/parameters/parametresimportexport.h"
#include "model/parameters/testsupportparametres.h"

#include "records/database/publisherbasexi.h"

#include <gtest/gtest.h>

namespace zv {
namespace parametresimportexport_test {

using namespace testsupportparametres;

// Keeps the last recorded change.
class TPersistanceImportExport : public TImplemente<TObjetInterfacable, IPersistanceParametresBase> {
    ZV_CLASSE(TPersistanceImportExport, TObjetInterfacable)
public:
    TPersistanceImportExport() : TImplemente(false) {}
    void NotifierModification(int32_t AIndex, const TCommandeModificationParametreBase::TypeParametres& AParametres,
                              bool) override {
        FIndex = AIndex;
        FArguments = TDictionnaireParametres(AParametres);
        ++FNombre;
    }
    bool ModificationLocale() override { return false; }
    int32_t PositionBase() override { return 0; }
    QString NomFichierBase() override { return QString(); }
    bool BaseChargee() override { return true; }
    int32_t FIndex = -1;
    int FNombre = 0;
    TDictionnaireParametres FArguments;
};

class TPublisherImportExport : public TPublisherParametresBase {
public:
    bool EvenementsSuspendus() override { return false; }
};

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

TEST(ParametresImportExport, CalendarExportBytesAndOldLayouts) {
    TParametresExportICAL export_;
    export_.InitialiserNouvelleBase();
    export_.SetNomFichier(TypeGenreRessourceImp(0x80 | SalleImp), QStringLiteral("salles"));
    TNetParametresExportICAL bloc(nullptr, &export_);
    const auto corps = [](int ANombre, int ASalle) {
        TOctets octets;
        for (int i = 0; i < ANombre; ++i)
            octets.Chaine("C:\\ICAL");
        for (int i = 0; i < ANombre; ++i)
            octets.Chaine(i == ASalle ? "salles" : "");
        for (int i = 0; i < ANombre; ++i)
            octets.Chaine(".ics");
        for (int i = 0; i < ANombre; ++i)
            octets.Octet(0);
        for (int i = 0; i < ANombre; ++i)
            octets.Valeur(int32_t(0));
        for (int i = 0; i < ANombre; ++i)
            octets.Double(0.75);
        for (int i = 0; i < ANombre; ++i)
            octets.Valeur(int32_t(12));
        for (int i = 0; i < ANombre; ++i)
            octets.Octet(0);
        for (int i = 0; i < ANombre; ++i)
            octets.Octet(1);
        return octets.Octets;
    };
    const QByteArray attendu = TOctets().Chaine("PRMEXPICAL").Octets + corps(cNombreGenresRessourceImp, SalleImp);
    EXPECT_EQ(Ecrire(bloc).toHex(), attendu.toHex());
    TParametresExportICAL relues;
    TNetParametresExportICAL blocRelu(nullptr, &relues);
    Lire(blocRelu, attendu);
    EXPECT_EQ(Ecrire(blocRelu).toHex(), attendu.toHex());

    // 11.x: the grouped layout over 17 kinds; the last two keep their values.
    TParametresExportICAL onze;
    onze.InitialiserNouvelleBase();
    onze.SetExtension(AucunImp, QStringLiteral(".x"));
    TNetParametresExportICAL blocOnze(nullptr, &onze);
    blocOnze.SetVersionLecture(TypeVersion::Create({11, 5}));
    Lire(blocOnze, TOctets().Chaine("PRMEXPICAL").Octets + corps(MatiereImp + 1, MatiereImp));
    EXPECT_EQ(onze.GetRec(MatiereImp).NomFichier, QStringLiteral("salles"));
    EXPECT_EQ(onze.GetRec(AucunImp).Extension, QStringLiteral(".x"));

    // Version 9: eight kinds one after the other, without the sections; the later kinds keep their values.
    TParametresExportICAL neuf;
    neuf.InitialiserNouvelleBase();
    TNetParametresExportICAL blocNeuf(nullptr, &neuf);
    blocNeuf.SetVersionLecture(TypeVersion::Create({9}));
    TOctets ancien;
    for (int genre : {ProfesseurImp, GroupeImp, ClasseImp, TDImp, OptionImp, SalleImp, EleveImp, ParentImp})
        ancien.Chaine("R").Chaine(QByteArray::number(genre)).Chaine(".i").Octet(1).Octet(2).Double(0.5)
            .Valeur(int32_t(genre)).Octet(1).Octet(0);
    Lire(blocNeuf, ancien.Octets);
    EXPECT_EQ(neuf.GetRec(SalleImp).NomFichier, QStringLiteral("6"));
    EXPECT_EQ(neuf.GetRec(ParentImp).Intervalle, ParentImp);
    EXPECT_EQ(neuf.GetRec(ParentImp).Frequence, TypeFrequenceImportExport::FE_HeureFixe);
    EXPECT_TRUE(neuf.GetRec(ParentImp).NomFichierAvecUID);
    EXPECT_FALSE(neuf.GetRec(ParentImp).NomFichierAvecCleUnique);
    EXPECT_EQ(neuf.GetRec(PartieImp).Repertoire, QStringLiteral("C:\\ICAL"));
    EXPECT_EQ(neuf.GetRec(PersonnelImp).Intervalle, 12);
}

TEST(ParametresImportExport, TextExportBytesRecordingAndOldLayout) {
    TParametresExportTexte export_;
    export_.InitialiserNouvelleBase();
    EXPECT_EQ(export_.GetRec(teaMatieresPerso).NomFichier, QStringLiteral("EXPAUTO_MatieresPerso."));
    EXPECT_EQ(export_.GetRec(teaStage).NomFichier, QStringLiteral("EXPAUTO_Stages"));
    EXPECT_EQ(NomExportAscii(teaParents), QStringLiteral("Parents"));

    TPersistanceImportExport persistance;
    export_.SetPersistance(&persistance);
    QStringList journal;
    struct TAbonne {
        QStringList* FJournal;
        void Sur(TPublisher*, std::span<const QString> AEvenement, void*) {
            FJournal->append(QStringList(AEvenement.begin(), AEvenement.end()).join(QLatin1Char('/')));
        }
    } abonne{&journal};
    TPublisherImportExport publisher;
    export_.SetPublisher(&publisher);
    publisher.GestionAbonnementParametreBase(TParametresExportTexte::Classe(), TypeOperation::cNotifGenerique,
                                             QString(), CallbackNotification<&TAbonne::Sur>(&abonne), true);
    export_.SetActif(teaCours, true);
    EXPECT_EQ(persistance.FIndex, TParametresExportTexte::opActif);
    EXPECT_EQ(persistance.FArguments.GetInteger(QStringLiteral("ATypeActif")), 7);
    EXPECT_TRUE(persistance.FArguments.GetBooleen(QStringLiteral("AActif")));
    EXPECT_EQ(journal, QStringList{QStringLiteral("ApresModification/TEXACTIF")});
    export_.SetActif(teaCours, true);
    EXPECT_EQ(persistance.FNombre, 1);
    // The recorded change replays on another base.
    TParametresExportTexte rejouees;
    rejouees.InitialiserNouvelleBase();
    rejouees.AffecterDepuisDictionnaire(persistance.FIndex, persistance.FArguments);
    EXPECT_TRUE(rejouees.GetRec(teaCours).Actif);

    TNetParametresExportTexte bloc(nullptr, &export_);
    TOctets attendu;
    attendu.Chaine("PRMEXPTXT");
    for (int i = 0; i < cNombreExportsAscii; ++i)
        attendu.Chaine("ExportAuto.xml");
    for (int i = 0; i < cNombreExportsAscii; ++i)
        attendu.Chaine("");
    for (int i = 0; i < cNombreExportsAscii; ++i)
        attendu.Chaine(QByteArray("EXPAUTO_" + NomExportAscii(TypeExportAsciiAutomatique(i)).toLatin1()));
    for (int i = 0; i < cNombreExportsAscii; ++i)
        attendu.Chaine(".txt");
    for (int i = 0; i < cNombreExportsAscii; ++i)
        attendu.Octet(i == teaCours ? 1 : 0);
    for (int i = 0; i < cNombreExportsAscii; ++i)
        attendu.Valeur(int32_t(0));
    for (int i = 0; i < cNombreExportsAscii; ++i)
        attendu.Double(0.75);
    for (int i = 0; i < cNombreExportsAscii; ++i)
        attendu.Valeur(int32_t(12));
    EXPECT_EQ(Ecrire(bloc).toHex(), attendu.Octets.toHex());
    TParametresExportTexte relues;
    TNetParametresExportTexte blocRelu(nullptr, &relues);
    Lire(blocRelu, attendu.Octets);
    EXPECT_EQ(Ecrire(blocRelu).toHex(), attendu.Octets.toHex());

    // Version 9: the kinds up to the parents, one after the other.
    TParametresExportTexte neuf;
    neuf.InitialiserNouvelleBase();
    TNetParametresExportTexte blocNeuf(nullptr, &neuf);
    blocNeuf.SetVersionLecture(TypeVersion::Create({9, 1}));
    TOctets ancien;
    for (int i = 0; i <= teaParents; ++i)
        ancien.Chaine("F").Chaine("R").Chaine(QByteArray::number(i)).Chaine(".e").Octet(1).Octet(3).Double(0.25)
            .Valeur(int32_t(i));
    Lire(blocNeuf, ancien.Octets);
    EXPECT_EQ(neuf.GetRec(teaParents).NomFichier, QStringLiteral("11"));
    EXPECT_EQ(neuf.GetRec(teaParents).Frequence, TypeFrequenceImportExport::FE_IntervalleRegulier);
    EXPECT_EQ(neuf.GetRec(teaLogisticien).NomFichier, QStringLiteral("EXPAUTO_Logisticiens"));
}

TEST(ParametresImportExport, TextImportBytesAndOldLayout) {
    TParametresImportTexte imports;
    imports.InitialiserNouvelleBase();
    imports.SetRepertoire(TypeImportAsciiAutomatique(0x80 | tiaLienTDOptions), QStringLiteral("L"));
    EXPECT_EQ(imports.GetRec(tiaLienTDOptions).Repertoire, QStringLiteral("L"));
    TNetParametresImportTexte bloc(nullptr, &imports);
    TOctets attendu;
    attendu.Chaine("PRMIMPTXT");
    for (int i = 0; i < cNombreImportsAscii; ++i)
        attendu.Chaine("ImportAuto.xml");
    for (int i = 0; i < cNombreImportsAscii; ++i)
        attendu.Chaine(i == tiaLienTDOptions ? "L" : "");
    for (int i = 0; i < cNombreImportsAscii; ++i)
        attendu.Octet(0);
    for (int i = 0; i < cNombreImportsAscii; ++i)
        attendu.Valeur(int32_t(0));
    for (int i = 0; i < cNombreImportsAscii; ++i)
        attendu.Double(0.75);
    for (int i = 0; i < cNombreImportsAscii; ++i)
        attendu.Valeur(int32_t(12));
    EXPECT_EQ(Ecrire(bloc).toHex(), attendu.Octets.toHex());
    TParametresImportTexte relues;
    TNetParametresImportTexte blocRelu(nullptr, &relues);
    Lire(blocRelu, attendu.Octets);
    EXPECT_EQ(Ecrire(blocRelu).toHex(), attendu.Octets.toHex());

    // Versions 9 and 10: the kinds one after the other, all 17 from 10.
    struct TCas {
        uint8_t Version;
        int Nombre;
    };
    for (const TCas cas : {TCas{9, tiaParents + 1}, TCas{10, cNombreImportsAscii}}) {
        TParametresImportTexte anciennes;
        anciennes.InitialiserNouvelleBase();
        TNetParametresImportTexte blocAncien(nullptr, &anciennes);
        blocAncien.SetVersionLecture(TypeVersion::Create({cas.Version}));
        TOctets ancien;
        for (int i = 0; i < cas.Nombre; ++i)
            ancien.Chaine("F").Chaine(QByteArray::number(i)).Octet(1).Octet(1).Double(0.5).Valeur(int32_t(i));
        Lire(blocAncien, ancien.Octets);
        EXPECT_EQ(anciennes.GetRec(tiaParents).Repertoire, QStringLiteral("12")) << cas.Version;
        EXPECT_EQ(anciennes.GetRec(tiaParents).Frequence, TypeFrequenceImportExport::FE_Enregistrement);
        EXPECT_EQ(anciennes.GetRec(tiaStage).Intervalle, cas.Version == 9 ? 12 : int(tiaStage)) << cas.Version;
    }
}

} // namespace parametresimportexport_test
} // namespace zv
