#include "model/base/netbasezv.h"

#include "application/identity/informationapplication.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/process/progression.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "model/base/testsupportnetbasezv.h"
#include "storage/basefile/testsupportnetbase.h"
#include "model/documents/maquettes.h"
#include "model/documents/modificationstraduction.h"
#include "model/grading/servicesnotation.h"
#include "model/parameters/parametresbase.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/parameters/parametresimportexport.h"
#include "model/parameters/parametreslibelles.h"
#include "model/parameters/parametresplacement.h"
#include "model/parameters/parametressauvegarde.h"
#include "model/parameters/parametrestemps.h"
#include "foundation/serialisation/testsupportoctets.h"
#include "stored/tables/testsupportlignes.h"
#include "records/formatters/binaryformatter.h"
#include "storage/basefile/netformatter.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/initialisation.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <gtest/gtest.h>

namespace zv {
namespace netbasezv_test {

using test::TOctets;

using TVersionProgramme = test::TVersionProgrammeEssai;

// The application information of a program of version AVersion, registered for one test.
struct TInformationEssai {
    explicit TInformationEssai(const TypeVersion& AVersion)
        : FInformation(Creer<TInformationApplicationZV>(TypeGenreApplicationMaravel::GAI_Monoposte, AVersion)) {
        TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, FInformation.get());
    }
    ~TInformationEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID); }
    Ref<IInformationApplication> FInformation;
};

// The names of the blocks of a base file, in file order.
QStringList BlocsDuFichier(const QString& ANomFichier) {
    QFile fichier(ANomFichier);
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    const QByteArray octets = fichier.readAll();
    TMemoryStream flux(octets);
    TSupFormatterZvnMonoFichier formateur(&TSupFormatterZvnMonoFichier::ClasseFormateur(), &flux, TEncoding::UTF8());
    QStringList noms;
    const std::unique_ptr<TSqueletteNetFichier> squelette = formateur.ConstruireSquelette();
    for (const TElementSquelette& element : squelette->FElementsSquelette)
        noms.append(element.FNom);
    return noms;
}

void EcrireFichierTexte(const QString& AChemin, const QByteArray& AContenu) {
    QDir().mkpath(QFileInfo(AChemin).absolutePath());
    QFile fichier(AChemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(AContenu);
}

QByteArray LireFichierTexte(const QString& AChemin) {
    QFile fichier(AChemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray("<absent>");
}

// ---- Names

TEST(NetBaseZV, NamesWithASuffixOrAVersion) {
    const QString dossier = QDir::currentPath();
    struct TCas {
        QString Nom;
        QString Attendu;
    };
    const TCas cas[] = {
        {"/bases/Cours.zvn", "/bases/Cours_V_12_0_1.zvn"},
        {"Cours.zvn", dossier + "/Cours_V_12_0_1.zvn"},
        {"/bases/2025.Cours.zvn", "/bases/2025.Cours_V_12_0_1.zvn"},
        {"/bases/Cours", "/bases/Cours_V_12_0_1"},
    };
    for (const TCas& c : cas) {
        QString nom = c.Nom;
        TNetBaseZV::NomAvecVersion(TypeVersion::Create({12, 0, 1, 9}), nom);
        EXPECT_EQ(nom, c.Attendu);
    }
    QString nom = QStringLiteral("/bases/Cours.zvn");
    TNetBaseZV::NomAvecSuffixe(QStringLiteral("_copie"), nom);
    EXPECT_EQ(nom, QStringLiteral("/bases/Cours_copie.zvn"));
}

// ---- Acceptance of old files

// An empty base file written by a program of version AVersion.
void EcrireBaseDeVersion(const QString& ANom, const TypeVersion& AVersion) {
    TVersionProgramme version(AVersion);
    TNetBaseClientServeurZV base(0, nullptr, CreerListeNetFormatterClassZV().get());
    base.InitialiserBaseVide();
    base.Creer(ANom);
    base.FermerBase();
}

TEST(NetBaseZV, FilesUpToThreeMajorVersionsOlderAreAccepted) {
    InitialiserStockage();
    QTemporaryDir dossier;
    const QString neuf = dossier.filePath("neuf.zvn");
    const QString ancien = dossier.filePath("ancien.zvn");
    const QString tropAncien = dossier.filePath("tropancien.zvn");
    const QString ulterieur = dossier.filePath("ulterieur.zvn");
    EcrireBaseDeVersion(neuf, TypeVersion::Create({12, 0, 1, 0}));
    EcrireBaseDeVersion(ancien, TypeVersion::Create({9, 5, 0, 0}));
    EcrireBaseDeVersion(tropAncien, TypeVersion::Create({8, 2, 0, 0}));
    EcrireBaseDeVersion(ulterieur, TypeVersion::Create({12, 1, 0, 0}));

    TInformationEssai information(TypeVersion::Create({12, 0, 2, 7}));
    TNetBaseClientServeurZV base(0, nullptr, CreerListeNetFormatterClassZV().get());
    uint8_t genre = 0;
    TypeVersion version;
    const auto refus = [&](const QString& ANom) -> QString {
        try {
            base.DetecterFormat(ANom, genre, version);
        } catch (const EExceptionNet& e) {
            return e.Message();
        }
        return {};
    };
    EXPECT_EQ(refus(neuf), QString());
    EXPECT_EQ(refus(ancien), QString());
    EXPECT_EQ(version, TypeVersion::Create({9, 5, 0, 0}));
    const QString message = refus(tropAncien);
    EXPECT_TRUE(message.startsWith(QStringLiteral("ZORVANE 2014 - 0.2.7 ne permet pas de relire les bases enregistrées "
                                                  "avec la version 2010 - 2.0.0. Vous devez d'abord télécharger ZORVANE 2011")))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith(QStringLiteral(" puis ouvrir et enregistrer votre base. "))) << message.toStdString();
    EXPECT_EQ(refus(ulterieur), QStringLiteral("Lecture de base ultérieure impossible"));
    EXPECT_EQ(refus(dossier.filePath("absent.zvn")), QStringLiteral("Le fichier n'existe pas !"));
}

// ---- Companion folder after a save as

class TProgressionEssai : public TImplemente<TObjetInterfacable, IDebutProgression, IProgression> {
    ZV_CLASSE(TProgressionEssai, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TProgressionEssai() : TImplemente(true) {}
    Ref<IProgression> DebuterProgression(const QString& ATitre, int32_t ANombrePas) override {
        FTitre = ATitre;
        FNombrePas = ANombrePas;
        return Ref<IProgression>(static_cast<IProgression*>(this));
    }
    void Avancer(int32_t ANombrePas) override { FPas += ANombrePas; }
    QString FTitre;
    int32_t FNombrePas = -1;
    int32_t FPas = 0;
};

struct TDossiersCompagnons {
    TDossiersCompagnons() : FBase(0, nullptr, CreerListeNetFormatterClassZV().get()) {
        EcrireFichierTexte(Chemin("Ancien/photo.jpg"), "photo");
        EcrireFichierTexte(Chemin("Ancien/UTILISATEURS/1.util"), "util");
        EcrireFichierTexte(Chemin("Nouveau/perime.txt"), "perime");
        EcrireFichierTexte(Chemin("Dehors/secret.txt"), "secret");
    }
    QString Chemin(const QString& ANom) const { return FDossier.filePath(ANom); }

    QTemporaryDir FDossier;
    TNetBaseClientServeurZV FBase;
};

TEST(NetBaseZV, SaveAsCopiesTheCompanionFolderWithoutLinks) {
    TDossiersCompagnons d;
    ASSERT_TRUE(QFile::link(d.Chemin("Dehors/secret.txt"), d.Chemin("Ancien/lien.txt")));
    ASSERT_TRUE(QFile::link(d.Chemin("Dehors"), d.Chemin("Ancien/dehors")));
    d.FBase.SetNomFichier(d.Chemin("Nouveau.zvn"), true);
    const auto progression = Creer<TProgressionEssai>();
    d.FBase.ApresEnregistrerSous(d.Chemin("Ancien.zvn"), progression.get());

    EXPECT_EQ(LireFichierTexte(d.Chemin("Nouveau/photo.jpg")), "photo");
    EXPECT_EQ(LireFichierTexte(d.Chemin("Nouveau/UTILISATEURS/1.util")), "util");
    EXPECT_FALSE(QFileInfo::exists(d.Chemin("Nouveau/perime.txt"))) << "the new folder is emptied first";
    EXPECT_FALSE(QFileInfo(d.Chemin("Nouveau/lien.txt")).exists()) << "a link is not followed out of the folder";
    EXPECT_FALSE(QFileInfo(d.Chemin("Nouveau/dehors")).exists());
    EXPECT_EQ(progression->FTitre, QStringLiteral("Copie des fichiers externes"));
    EXPECT_EQ(progression->FNombrePas, 2);
    EXPECT_EQ(progression->FPas, 2);
    EXPECT_EQ(LireFichierTexte(d.Chemin("Ancien/photo.jpg")), "photo") << "the old folder stays";
}

TEST(NetBaseZV, SaveAsUnderItsOwnNameCopiesNothing) {
    TDossiersCompagnons d;
    d.FBase.SetNomFichier(d.Chemin("Nouveau.zvn"), true);
    const auto progression = Creer<TProgressionEssai>();
    d.FBase.ApresEnregistrerSous(d.Chemin("Nouveau.zvn"), progression.get());
    EXPECT_EQ(LireFichierTexte(d.Chemin("Nouveau/perime.txt")), "perime");
    EXPECT_FALSE(QFileInfo::exists(d.Chemin("Nouveau/photo.jpg")));
    EXPECT_EQ(progression->FNombrePas, -1) << "no progression";
}

TEST(NetBaseZV, ALinkInPlaceOfTheNewFolderIsReplacedNotFollowed) {
    TDossiersCompagnons d;
    QDir(d.Chemin("Nouveau")).removeRecursively();
    ASSERT_TRUE(QFile::link(d.Chemin("Dehors"), d.Chemin("Nouveau")));
    d.FBase.SetNomFichier(d.Chemin("Nouveau.zvn"), true);
    d.FBase.ApresEnregistrerSous(d.Chemin("Ancien.zvn"), nullptr);
    EXPECT_EQ(LireFichierTexte(d.Chemin("Dehors/secret.txt")), "secret");
    EXPECT_FALSE(QFileInfo::exists(d.Chemin("Dehors/photo.jpg")));
    EXPECT_FALSE(QFileInfo(d.Chemin("Nouveau")).isSymLink());
    EXPECT_EQ(LireFichierTexte(d.Chemin("Nouveau/photo.jpg")), "photo");
}

// ---- A whole base

class BaseZV : public ::testing::Test {
protected:
    TVersionProgramme FVersion{TypeVersion::Create({12, 0, 2, 7})};
    test::TNetBaseZVEssai FEssai;
};

TEST_F(BaseZV, ANewBaseWritesItsBlocksInFileOrder) {
    const QString nom = FEssai.Chemin("Cours.zvn");
    FEssai.Base().Creer(nom);
    FEssai.Base().FermerBase();
    QStringList attendu{QStringLiteral("PARAMETRES"), QStringLiteral("PARAMBASE")};
    for (const QString& tag : test::TagsTablesStockeesZV())
        // Tables of older files only.
        if (tag != QLatin1String("LIBELLECLASSE") && tag != QLatin1String("LIBELLESALLE") &&
            tag != QLatin1String("PHO") && tag != QLatin1String("MEMOCOURS"))
            attendu.append(tag);
    attendu.append(QStringLiteral("NOTIFICATIONS"));
    const QStringList blocs = BlocsDuFichier(nom);
    EXPECT_EQ(blocs, attendu);
}

TEST_F(BaseZV, ATableMissingFromTheFileGetsItsInitialRows) {
    // A file older than the grading kinds has no block for them.
    FEssai.Base().SetVersionFichier(TypeVersion::Create({11, 5, 0, 0}), true);
    EXPECT_EQ(FEssai.Base().GetNetTableParNom(QStringLiteral("GENRENOTATION")), nullptr);
    EXPECT_NE(FEssai.Base().GetNetTableParNom(QStringLiteral("SERVICENOTATION")), nullptr);
    FEssai.Base().InitialiserBaseVide();

    TMemoryStream flux;
    {
        TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
        QStringList tables = test::TagsTablesStockeesZV();
        tables.removeAll(QStringLiteral("GENRENOTATION"));
        Ref<IErreur> erreur;
        FEssai.Base().EcrireTablesDans(formateur, tables, erreur);
    }
    test::TNetBaseZVEssai relue;
    relue.Xi().Vider();
    ASSERT_EQ(relue.Xi().XiGenreNotation->NbArticles(), 0);
    flux.SetPosition(0);
    TBinaryFormatter lecteur(TEncoding::UTF8(), &flux, false);
    relue.Base().LireBaseDepuisFlux(lecteur);
    EXPECT_GT(relue.Xi().XiGenreNotation->NbArticles(), 0);
}


// ---- The parameter block of older files, built by hand

constexpr uint32_t cSeparateur = 0xFFEFCDABu;

TOctets& Activation(TOctets& AOctets) {
    // Old layout: Byte active, signed byte frequency, Double time, Integer interval.
    return AOctets.Octet(1).Octet(2).Double(0.75).Integer(3);
}

// "TPS" to "CFG" of a file of AVersion: a grid of 4 places a day, 2 hours a day.
TOctets DebutParametres(bool AAvant11) {
    TOctets o;
    if (AAvant11)
        o.Zeros(24);
    o.Chaine("TPS").Double(45000).Valeur(int64_t(0)).Octet(0).Cardinal(0x1F).Double(0).Cardinal(4).Cardinal(2);
    o.Chaine("DP").Octet(0).Cardinal(1).Cardinal(2).Cardinal(1).Cardinal(0).Octet(0).Cardinal(0).Cardinal(0)
        .Cardinal(1);
    for (int pause = 0; pause < 4; ++pause)
        o.Octet(0).Octet(0);
    o.Chaine("LIBH");
    for (int place = 0; place < 4; ++place)
        for (const char* libelle : {"08h00", "08h30"})
            o.ChaineCourte(libelle).Octet(1).Octet(1).Octet(1).Octet(1);
    if (!AAvant11) {
        o.Chaine("LIBS");
        for (const char* libelle : {"S1", "S2"})
            o.ChaineCourte(libelle).Octet(1).Octet(0).Octet(1).Octet(0);
    }
    o.Chaine("SIT").Integer(0);
    for (int pause = 0; pause < 3; ++pause)
        o.Octet(0).Integer(0);
    o.Integer(1).Integer(1);
    o.Chaine("STPR");
    for (int valeur = 0; valeur < 8; ++valeur)
        o.Integer(0);
    o.Chaine("CFG").Octet(0).Octet(0).Octet(0).Octet(0).Chaine("index.htm").Octet(1).Octet(0).Octet(0)
        .Cardinal(5).Integer(0).Integer(0).Chaine("+33").Octet(0).Octet(1).Cardinal(0);
    if (!AAvant11)
        o.Cardinal(0);
    return o;
}

TEST_F(BaseZV, AFileOf10_5ReadsTheOlderBlockOrder) {
    TOctets o = DebutParametres(true);
    o.Chaine("ancien");
    Activation(o.Chaine("T")).Octet(1); // grades program
    o.Cardinal(cSeparateur);
    o.Octet(1).Integer(24).Chaine("S").Double(0); // backups
    o.Cardinal(cSeparateur);
    o.Octet(1).Double(0.5).Integer(3).Chaine("A").Double(0).Octet(1); // archiving
    o.Cardinal(cSeparateur);
    for (int genre = 0; genre < 16; ++genre) // text exports
        Activation(o.Chaine(QStringLiteral("F%1").arg(genre)).Chaine("r").Chaine("n").Chaine("txt"));
    for (int genre = 0; genre < 17; ++genre) // text imports
        Activation(o.Chaine(QStringLiteral("I%1").arg(genre)).Chaine("r"));
    for (int genre = 0; genre <= 11; ++genre) // iCalendar, from teachers to supervisors, without parts
        if (genre != 5)
            Activation(o.Chaine(QStringLiteral("C%1").arg(genre)).Chaine("n").Chaine("ics")).Octet(0).Octet(1);
    o.Octet(1).Chaine("M").Integer(5).Double(0); // standalone backups
    Activation(o.Chaine("E")).Octet(1).Chaine("x.sql").Octet(0); // SQL export
    o.Cardinal(cSeparateur);
    o.Chaine("ModifTraduction").Octet(1).Integer(1).Chaine("Classe").Chaine("Division");
    o.Chaine("INDISPO").Integer(2).Integer(3).Integer(1).Integer(0).Integer(0).Integer(0);
    o.Chaine("PROPRIETES").Double(45001).Cardinal(cSeparateur).Chaine("<carte/>");
    o.Cardinal(7).Zeros(4);

    TNetBaseClientServeurZV& base = FEssai.Base();
    base.SetVersionFichier(TypeVersion::Create({10, 5, 0, 0}), true);
    TMemoryStream flux(o.Octets);
    TSupFormatterZvnMonoFichier formateur(&TSupFormatterZvnMonoFichier::ClasseFormateur(), &flux, TEncoding::UTF8());
    base.Fichier()->LireParametres(formateur);
    EXPECT_EQ(flux.GetPosition(), flux.GetSize());

    const TBaseXiZV& xi = FEssai.Xi();
    EXPECT_EQ(xi.ParametresTemps->GetPlacesParJour(), 4);
    EXPECT_EQ(xi.ParametresConfiguration->GetNomFichierHTML(), QStringLiteral("index.htm"));
    EXPECT_EQ(xi.ParametresExportTirosco->GetRec().Repertoire, QStringLiteral("T"));
    EXPECT_EQ(xi.ParametresSauvegarde->GetRec().RepertoireSauvegarde, QStringLiteral("S"));
    EXPECT_EQ(xi.ParametresArchivage->GetRec().RepertoireArchivage, QStringLiteral("A"));
    EXPECT_EQ(xi.ParametresExportTexte->GetRec(TypeExportAsciiAutomatique(15)).NomFormat, QStringLiteral("F15"));
    EXPECT_EQ(xi.ParametresImportTexte->GetRec(TypeImportAsciiAutomatique(16)).NomFormat, QStringLiteral("I16"));
    EXPECT_EQ(xi.ParametresExportICAL->GetRec(MaitreDeStageImp).Repertoire, QStringLiteral("C11"));
    EXPECT_EQ(xi.ParametresSauvegardeMonoposte->GetRec().RepertoireSauvegarde, QStringLiteral("M"));
    EXPECT_EQ(xi.ParametresExportSQL->GetRec().NomFichier, QStringLiteral("x.sql"));
    EXPECT_EQ(xi.ParametresIndispoParDefaut->GetTableau(TParametresIndispoParDefaut::TypeIndispoParDefaut(0)),
              (TIntegerDynArray{1, 3}));
    EXPECT_EQ(xi.ParametresProprietes->GetCarteIdentite(), QStringLiteral("<carte/>"));
    ASSERT_EQ(xi.XiModificationTraduction->NbArticles(), 1);
}

TEST_F(BaseZV, AFileOf11_0_0_3HasNoSqlImportBlock) {
    TNetBaseClientServeurZV& base = FEssai.Base();
    base.SetVersionFichier(TypeVersion::Create({11, 0, 0, 3}), true);

    TOctets o = DebutParametres(false);
    o.Chaine("PRMARCHV").Octet(1).Cardinal(0).Double(0.5).Integer(3).Chaine("A").Double(0).Octet(1).Octet(1).Octet(1);
    o.Chaine("PRMSAUV").Octet(1).Integer(2).Chaine("S").Integer(0).Double(0);
    o.Chaine("PRMSAUVMONO").Octet(1).Integer(2).Chaine("M").Integer(0).Double(0);
    // iCalendar over the first 17 kinds, field by field.
    o.Chaine("PRMEXPICAL");
    for (int genre = 0; genre < 17; ++genre)
        o.Chaine(QStringLiteral("C%1").arg(genre));
    for (int genre = 0; genre < 17; ++genre)
        o.Chaine("n");
    for (int genre = 0; genre < 17; ++genre)
        o.Chaine("ics");
    for (int champ : {1, 4, 8, 4, 1, 1})
        for (int genre = 0; genre < 17; ++genre)
            champ == 8 ? o.Double(0.5) : champ == 4 ? o.Integer(1) : o.Octet(0);
    o.Chaine("PRMEXPTIROSCO").Chaine("T").Octet(1).Integer(2).Double(0.75).Integer(3).Integer(1);
    o.Chaine("PRMEXPSQL").Chaine("E").Octet(1).Integer(2).Double(0.75).Integer(3).Integer(0).Chaine("x.sql").Integer(0);
    o.Chaine("PRMEXPTXT");
    for (int genre = 0; genre < 16; ++genre)
        o.Chaine(QStringLiteral("F%1").arg(genre));
    for (int champ = 0; champ < 3; ++champ)
        for (int genre = 0; genre < 16; ++genre)
            o.Chaine("r");
    for (int champ : {1, 4, 8, 4})
        for (int genre = 0; genre < 16; ++genre)
            champ == 8 ? o.Double(0.5) : champ == 4 ? o.Integer(1) : o.Octet(0);
    o.Chaine("PRMIMPTXT");
    for (int genre = 0; genre < 17; ++genre)
        o.Chaine(QStringLiteral("I%1").arg(genre));
    for (int genre = 0; genre < 17; ++genre)
        o.Chaine("r");
    for (int champ : {1, 4, 8, 4})
        for (int genre = 0; genre < 17; ++genre)
            champ == 8 ? o.Double(0.5) : champ == 4 ? o.Integer(1) : o.Octet(0);
    o.Cardinal(cSeparateur);
    o.Chaine("ModifTraduction").Octet(0);
    o.Chaine("INDISPO").Integer(1).Integer(2).Integer(0).Integer(0).Integer(0);
    o.Chaine("PROPRIETES").Double(45001).Cardinal(cSeparateur).Chaine("<carte/>").Octet(0).Cardinal(0).Octet(0);
    o.Chaine("Notation").Integer(20);

    TMemoryStream flux(o.Octets);
    TSupFormatterZvnMonoFichier formateur(&TSupFormatterZvnMonoFichier::ClasseFormateur(), &flux, TEncoding::UTF8());
    base.Fichier()->LireParametres(formateur);
    EXPECT_EQ(flux.GetPosition(), flux.GetSize());
    const TBaseXiZV& xi = FEssai.Xi();
    EXPECT_EQ(xi.ParametresLibelleSequence->GetHoraire(1), QStringLiteral("S2"));
    EXPECT_EQ(xi.ParametresExportICAL->GetRec(MatiereImp).Repertoire, QStringLiteral("C16"));
    EXPECT_EQ(xi.ParametresImportTexte->GetRec(TypeImportAsciiAutomatique(16)).NomFormat, QStringLiteral("I16"));
    EXPECT_EQ(xi.ParametresProprietes->GetCarteIdentite(), QStringLiteral("<carte/>"));
    EXPECT_EQ(xi.ParametresNotation->GetBaremeNotation(), 20);
    EXPECT_EQ(xi.XiModificationTraduction->NbArticles(), 0);
}

} // namespace netbasezv_test
} // namespace zv

namespace netbasezv_allerretour_test {
using namespace zv;
// Each block of a base file, by name.
QMap<QString, QByteArray> BlocsEtOctets(const QString& ANomFichier) {
    QFile fichier(ANomFichier);
    EXPECT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray octets = fichier.readAll();
    TMemoryStream flux(octets);
    TSupFormatterZvnMonoFichier formateur(&TSupFormatterZvnMonoFichier::ClasseFormateur(), &flux, TEncoding::UTF8());
    QMap<QString, QByteArray> blocs;
    const std::unique_ptr<TSqueletteNetFichier> squelette = formateur.ConstruireSquelette();
    for (const TElementSquelette& element : squelette->FElementsSquelette)
        blocs.insert(element.FNom, octets.mid(element.FDebut, element.FTaille));
    return blocs;
}

TEST(NetBaseZVAllerRetour, ABaseReadAndSavedAgainKeepsEveryBlock) {
    netbasezv_test::TVersionProgramme version{TypeVersion::Create({12, 0, 2, 7})};
    test::TNetBaseZVEssai premier;
    const QString nom = premier.Chemin(QStringLiteral("Cours.zvn"));
    premier.Base().Creer(nom);
    premier.Base().FermerBase();
    test::TNetBaseZVEssai second;
    try {
        second.Base().LireBaseDepuisFichiers(nom);
    } catch (const EExceptionNet& e) {
        FAIL() << FormaterResultatAvecDetails(const_cast<EExceptionNet&>(e).GetResultat().get()).toStdString();
    }
    const QString copie = premier.Chemin(QStringLiteral("Copie.zvn"));
    second.Base().SetNomFichier(copie);
    second.Base().Enregistrer();
    const QMap<QString, QByteArray> avant = BlocsEtOctets(nom);
    const QMap<QString, QByteArray> apres = BlocsEtOctets(copie);
    EXPECT_EQ(avant.keys(), apres.keys());
    // The file's own block carries its identity and dates; every other block is kept byte for byte.
    for (auto it = avant.begin(); it != avant.end(); ++it) {
        if (it.key() != QLatin1String("PARAMETRES")) {
            EXPECT_TRUE(it.value() == apres.value(it.key())) << it.key().toStdString();
        }
    }
}
} // namespace netbasezv_allerretour_test

namespace netbasezv_perte_test {
using namespace zv;

// Rows that cannot be written (here the report-card layouts of a base still on the layout of
// 11.0.0, which is read and never written) are left out of the file: the save says so instead of
// passing for a success.
TEST(NetBaseZVEnregistrement, RowsThatCannotBeWrittenFailTheSave) {
    netbasezv_test::TVersionProgramme version{TypeVersion::Create({12, 0, 2, 7})};
    test::TNetBaseZVEssai essai;
    essai.Base().SetVersionFichier(TypeVersion::Create({11, 0, 0, 0}), true);
    ASSERT_GT(essai.Xi().XiMaquetteBulletin->NbArticles(), 0);
    try {
        essai.Base().Creer(essai.Chemin(QStringLiteral("Cours.zvn")));
        ADD_FAILURE() << "the save passed for a success";
    } catch (EExceptionEcritureFichier& e) {
        EXPECT_TRUE(FormaterResultatAvecDetails(e.GetResultat().get()).contains(QStringLiteral("MAQUETTEBULLETIN")));
    }
}
} // namespace netbasezv_perte_test

namespace netbasezv_copie_test {
using namespace zv;

// A copy is written through a clone on the same database: the copy reads back with the base's
// blocks, and the base's parameter blocks stay bound to the base once the clone is gone.
TEST(NetBaseZVCopie, ACopyReadsBackAndLeavesTheBaseBound) {
    netbasezv_test::TVersionProgramme version{TypeVersion::Create({12, 0, 2, 7})};
    test::TNetBaseZVEssai premier;
    const QString nom = premier.Chemin(QStringLiteral("Cours.zvn"));
    premier.Base().Creer(nom);
    IPersistanceParametresBase* liaison = premier.Xi().ParametresTemps->GetPersistance();
    ASSERT_NE(liaison, nullptr);

    const QString copie = premier.Chemin(QStringLiteral("Copie.zvn"));
    const Ref<IResultat> resultat = premier.Base().CreerCopie(copie, true);
    ASSERT_FALSE(resultat) << resultat->GetMessage().toStdString();
    EXPECT_EQ(premier.Xi().ParametresTemps->GetPersistance(), liaison);
    EXPECT_EQ(premier.Base().NomFichier(), QFileInfo(nom).absoluteFilePath());

    test::TNetBaseZVEssai second;
    try {
        second.Base().LireBaseDepuisFichiers(copie);
    } catch (const EExceptionNet& e) {
        FAIL() << FormaterResultatAvecDetails(const_cast<EExceptionNet&>(e).GetResultat().get()).toStdString();
    }
    EXPECT_EQ(second.Xi().ParametresTemps->PlacesParHeure(), premier.Xi().ParametresTemps->PlacesParHeure());
    EXPECT_EQ(second.Base().IdentifiantBase(), premier.Base().IdentifiantBase());
}

} // namespace netbasezv_copie_test

namespace netbasezv_enregistrersous_test {
using namespace zv;

// A base created on disk, then saved under another name: it goes on with the new file, its blocks
// still bound, and its companion folder goes with it.
TEST(NetBaseZVEnregistrementSous, TheBaseGoesOnWithTheNewFileAndItsFolder) {
    netbasezv_test::TVersionProgramme version{TypeVersion::Create({12, 0, 2, 7})};
    test::TNetBaseZVEssai premier;
    const QString ancien = premier.Chemin(QStringLiteral("Ancien.zvn"));
    premier.Base().CreerBase(ancien, {}, [&](TNetBase*) { premier.Xi().InitialiserParametres(); });
    IPersistanceParametresBase* liaison = premier.Xi().ParametresTemps->GetPersistance();
    ASSERT_NE(liaison, nullptr);
    QDir().mkpath(premier.Chemin(QStringLiteral("Ancien/PHOTO")));
    QFile photo(premier.Chemin(QStringLiteral("Ancien/PHOTO/p.jpg")));
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    photo.write("photo");
    photo.close();

    const QString nouveau = premier.Chemin(QStringLiteral("Nouveau.zvn"));
    premier.Base().EnregistrerSous(nouveau);
    EXPECT_EQ(premier.Base().NomFichier(), QFileInfo(nouveau).absoluteFilePath());
    EXPECT_EQ(premier.Xi().ParametresTemps->GetPersistance(), liaison);
    EXPECT_TRUE(QFile::exists(premier.Chemin(QStringLiteral("Nouveau/PHOTO/p.jpg"))));

    test::TNetBaseZVEssai second;
    try {
        second.Base().LireBaseDepuisFichiers(nouveau);
    } catch (const EExceptionNet& e) {
        FAIL() << FormaterResultatAvecDetails(const_cast<EExceptionNet&>(e).GetResultat().get()).toStdString();
    }
    EXPECT_EQ(second.Xi().ParametresTemps->PlacesParHeure(), premier.Xi().ParametresTemps->PlacesParHeure());
}

} // namespace netbasezv_enregistrersous_test
