#include "application/options/chargementoptions.h"
#include "application/options/optionswrapper.h"
#include "application/options/optionswrapperdebug.h"
#include "application/options/optionswrapperlibrairies.h"
#include "application/options/optionswrapperrtti.h"
#include "application/options/optionswrappertest.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/core/testsupport.h"
#include "foundation/process/messagesimple.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <cstddef>

using namespace zv;

namespace optionswrapper_test {

struct TypeInterieur {
    int32_t avant = 0;
    bool inner = false;
    uint32_t sansOption = 0;
};
ZV_ARTICLE(TypeInterieur, ZV_CHAMP(avant, DeclOption{"avant"}), ZV_CHAMP(inner, DeclOption{"le champ intérieur"}),
           ZV_CHAMP(sansOption))

struct TypeOptionsEssai {
    QString nom;
    TypeInterieur outer;
    TypeOptionAssert mode = TypeOptionAssert::cAssertStd;
    TEnsemble<TypeOptionAssert::cAssertStd, TypeOptionAssert::cAssertDialogue> modes;
    double date = 0;
    int64_t nonLie = 0;
    bool sansDescription = false;
};
ZV_ARTICLE(TypeOptionsEssai, DeclNomOptions{"Options Essai"}, ZV_CHAMP(nom, DeclOption{"le nom"}), ZV_CHAMP(outer),
           ZV_CHAMP(mode, DeclOption{"le mode"}), ZV_CHAMP(modes, DeclOption{"les modes"}),
           ZV_CHAMP(date, DeclOption{"la date"}), ZV_CHAMP(nonLie, DeclOption{"un Int64 de record"}),
           ZV_CHAMP(sansDescription))

namespace {

TypeOptionsEssai GEssai;

class TOptionsWrapperEssai : public TOptionsWrapperRTTI<TypeOptionsEssai> {
    ZV_CLASSE(TOptionsWrapperEssai, TOptionsWrapperRTTIBase)
public:
    TOptionsWrapperEssai() {
        TypeOptionsEssai defauts;
        defauts.nom = QStringLiteral("défaut");
        Installer(GEssai, defauts);
    }
};

// The option's number, or -1.
int32_t Numero(const TOptionsWrapper& AListe, const QString& APath) {
    for (int32_t i = 0; i < AListe.GetNbOptions(); ++i)
        if (AListe.GetStrIdentifiant(i) == APath)
            return i;
    return -1;
}

class TEditeurEssai : public TImplemente<TObjetInterfacable, IOptionSaisiesDiverses> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TEditeurEssai() : TImplemente(true) {}
    bool SaisirValeur(TypeValeurProp& AValeur, const QString& ACaption, int32_t AMinEnum, const QStringList& AListeEnum,
                      QWidget*) override {
        FTitres << ACaption;
        FMinEnum = AMinEnum;
        FListeEnum = AListeEnum;
        if (AValeur.TypeProp == TypeTypeProp::tvInteger)
            AValeur = TypeValeurProp(AValeur.VInteger + 1);
        return FValider;
    }
    QStringList FTitres;
    int32_t FMinEnum = -1;
    QStringList FListeEnum;
    bool FValider = true;
};

class Options : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDossier.isValid());
        TOptionsWrapper::DefinirDossierFichiers(FDossier.path());
        OptionsDebug() = OptionsDebugRelease;
        TestOptionsParametrables() = TestOptionsParametrablesConstantes();
    }
    void TearDown() override {
        if (FPile)
            TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        TOptionsWrapper::DefinirDossierFichiers(QString());
        OptionsDebug() = OptionsDebugRelease;
        OptionsLibrairies() = OptionsLibrairiesParDefaut;
        OptionsCommunProduits() = OptionsCommunProduitsParDefaut;
        TestOptionsParametrables() = TestOptionsParametrablesConstantes();
        GEssai = TypeOptionsEssai();
    }
    void EcrireFichier(const QString& ANom, const QByteArray& AContenu) {
        QFile f(ANom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AContenu);
    }

    // The user agrees to read the development options file (nobody answering refuses it).
    void RepondreOui() {
        FPile = Creer<TPileGestionMessageSimple>(
            Creer<TGestionMessageSimpleCallback>([](const QString&, const QString&, uint8_t) { return int32_t(6); },
                                                 nullptr, false)
                .get());
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, FPile.get());
    }

    QTemporaryDir FDossier;
    Ref<IPileGestionMessageSimple> FPile;
};

TEST_F(Options, TextesDesValeursDeChaqueGenre) {
    TOptionsWrapperTest liste;
    liste.Initialiser();
    struct Cas {
        const char* path;
        const char* type;
        const char* valeur;
    };
    const Cas cas[] = {
        {"NotreBool", "Boolean", "FALSE"},
        {"NotreInt", "Integer", "3"},
        {"MesOptions.MaChaine", "STRING", "Yep"},
        {"MesOptions.MonEnum", "TypeEnumPourTest", "Deux"},
        {"MesOptions.MesSemaines", "Set", "[1..52]"},
        {"MesOptions.UnCardinal", "Cardinal", "1500"},
        {"MesOptions.UnInt64", "Int64", "99999999999"},
        {"MesOptions.UnExtended", "Extended", "3,14159265358979"},
        {"TesOptions.TonSetOfType", "TypeEnumPourTest", "[Un, Quatre]"},
        {"TesOptions.TonSetOfNonType", "Set", "[1..3,8..9]"},
        {"TesOptions.UneDate", "TDateTime", "05/11/2001"},
    };
    EXPECT_EQ(liste.GetNbOptions(), int32_t(std::size(cas)));
    for (const Cas& c : cas) {
        const int32_t n = Numero(liste, QString::fromUtf8(c.path));
        ASSERT_GE(n, 0) << c.path;
        EXPECT_EQ(liste.GetStrType(n), QString::fromUtf8(c.type)) << c.path;
        EXPECT_EQ(liste.GetStrValeur(n), QString::fromUtf8(c.valeur)) << c.path;
        EXPECT_TRUE(liste.GetEstValeurParDefaut(n)) << c.path;
    }
    EXPECT_EQ(liste.GetStrDescription(Numero(liste, QStringLiteral("TesOptions.TonSetOfType"))),
              QStringLiteral("set of typé"));
    // Options are numbered in the bag's order: names in order, nested bags by their paths.
    EXPECT_EQ(liste.GetStrIdentifiant(0), QStringLiteral("MesOptions.MaChaine"));
    EXPECT_EQ(liste.GetStrIdentifiant(6), QStringLiteral("NotreBool"));
    EXPECT_EQ(liste.GetStrIdentifiant(int32_t(std::size(cas))), QString());

    // A value beyond the names shows its position; set members by their names.
    TypeTestOptionsParametrables& o = TestOptionsParametrables();
    o.MesOptions.MonEnum = static_cast<TypeEnumPourTest>(9);
    o.TesOptions.TonSetOfType = {TypeEnumPourTest::Deux, TypeEnumPourTest::Trois};
    o.NotreBool = true;
    liste.Initialiser();
    EXPECT_EQ(liste.GetStrValeur(Numero(liste, QStringLiteral("MesOptions.MonEnum"))), QStringLiteral("9"));
    EXPECT_EQ(liste.GetStrValeur(Numero(liste, QStringLiteral("TesOptions.TonSetOfType"))),
              QStringLiteral("[Deux, Trois]"));
    EXPECT_FALSE(liste.GetEstValeurParDefaut(Numero(liste, QStringLiteral("NotreBool"))));
    EXPECT_TRUE(liste.GetEstValeurParDefaut(Numero(liste, QStringLiteral("NotreInt"))));
}

TEST_F(Options, ChampsDesRecordsDOptions) {
    TOptionsWrapperEssai liste;
    EXPECT_EQ(liste.NomOptions(), QStringLiteral("Options Essai"));
    QStringList noms;
    for (const TypeOptionRTTI& o : liste.Opts())
        noms << o.Name;
    EXPECT_EQ(noms, QStringList({QStringLiteral("nom"), QStringLiteral("outer.avant"), QStringLiteral("outer.inner"),
                                 QStringLiteral("mode"), QStringLiteral("modes"), QStringLiteral("date"),
                                 QStringLiteral("nonLie")}));
    const TypeOptionRTTI& inner = liste.Opts()[2];
    EXPECT_EQ(inner.Offset, offsetof(TypeOptionsEssai, outer) + offsetof(TypeInterieur, inner));
    EXPECT_EQ(inner.Descr, QStringLiteral("le champ intérieur"));
    EXPECT_EQ(inner.Taille, 1u);

    // Bound both ways; the Int64 of a record is not an option of the list.
    GEssai.outer.inner = true;
    GEssai.mode = TypeOptionAssert::cAssertDialogue;
    GEssai.modes = {TypeOptionAssert::cAssertAsmInt3};
    GEssai.date = EncodeDate(2024, 3, 5).Valeur;
    liste.Initialiser();
    EXPECT_EQ(liste.GetNbOptions(), 6);
    EXPECT_EQ(Numero(liste, QStringLiteral("nonLie")), -1);
    EXPECT_EQ(liste.GetStrValeur(Numero(liste, QStringLiteral("outer.inner"))), QStringLiteral("TRUE"));
    EXPECT_EQ(liste.GetStrValeur(Numero(liste, QStringLiteral("mode"))), QStringLiteral("cAssertDialogue"));
    EXPECT_EQ(liste.GetStrValeur(Numero(liste, QStringLiteral("modes"))), QStringLiteral("[cAssertAsmInt3]"));
    EXPECT_EQ(liste.GetStrValeur(Numero(liste, QStringLiteral("date"))), QStringLiteral("05/03/2024"));
    EXPECT_FALSE(liste.GetEstValeurParDefaut(Numero(liste, QStringLiteral("nom"))));

    EXPECT_TRUE(liste.EditerOptionNumero(Numero(liste, QStringLiteral("outer.inner")), nullptr));
    EXPECT_TRUE(liste.AffecterValeurParDefautAOptionNumero(Numero(liste, QStringLiteral("nom"))));
    EXPECT_TRUE(liste.AffecterValeurParDefautAOptionNumero(Numero(liste, QStringLiteral("mode"))));
    liste.Valider();
    EXPECT_FALSE(GEssai.outer.inner);
    EXPECT_EQ(GEssai.nom, QStringLiteral("défaut"));
    EXPECT_EQ(GEssai.mode, TypeOptionAssert::cAssertStd);
    EXPECT_EQ(GEssai.modes, (TEnsemble<TypeOptionAssert::cAssertStd, TypeOptionAssert::cAssertDialogue>{
                                TypeOptionAssert::cAssertAsmInt3}));
}

TEST_F(Options, ListesDesLibrairiesEtDesProduits) {
    TOptionsWrapperLibrairies librairies;
    librairies.Initialiser();
    EXPECT_EQ(librairies.NomOptions(), QStringLiteral("Options Librairies"));
    const int32_t n = Numero(librairies, QStringLiteral("assertions.asm_int_3"));
    ASSERT_GE(n, 0);
    EXPECT_EQ(librairies.GetStrType(n), QStringLiteral("TypeOptionAssert"));
    EXPECT_EQ(librairies.GetStrValeur(n), QStringLiteral("cAssertStd"));
    EXPECT_EQ(librairies.GetStrValeur(Numero(librairies, QStringLiteral("reseau.TaillePaquetsFlux"))),
              QStringLiteral("64"));
    EXPECT_EQ(librairies.GetStrValeur(Numero(librairies, QStringLiteral("resultatbase.profondeurpileappels"))),
              QStringLiteral("-1"));
    EXPECT_EQ(librairies.GetStrDescription(Numero(librairies, QStringLiteral("xi.verifindexes"))),
              QStringLiteral("vérification des indexes"));

    TOptionsWrapperCommunProduits produits;
    produits.Initialiser();
    EXPECT_EQ(produits.NomOptions(), QStringLiteral("Options CommunProduits"));
    QStringList identifiants;
    for (int32_t i = 0; i < produits.GetNbOptions(); ++i)
        identifiants.append(produits.GetStrIdentifiant(i));
    EXPECT_EQ(identifiants.join(QLatin1Char(' ')).toStdString(),
              "BackupAutoActif debug EspaceClientTest.url EspaceClientTest.urlactive infosdynserviceweb.urltest "
              "infosdynserviceweb.urltestactive RapportErreurTest.url RapportErreurTest.urlactive "
              "sauvegardeserveur.changementinterdit sauvegardeserveur.enminutes VerifRegistreMenuMaravel");
}

TEST_F(Options, EditionParLEditeurBooleenSansEditeur) {
    TOptionsWrapperTest liste;
    liste.Initialiser();
    Ref<TEditeurEssai> editeur = Creer<TEditeurEssai>();
    liste.SetOptionSaisiesDiverses(editeur.get());
    EXPECT_TRUE(liste.EditerOptionNumero(Numero(liste, QStringLiteral("NotreBool")), nullptr));
    EXPECT_EQ(liste.GetStrValeur(Numero(liste, QStringLiteral("NotreBool"))), QStringLiteral("TRUE"));
    EXPECT_TRUE(editeur->FTitres.isEmpty());

    EXPECT_TRUE(liste.EditerOptionNumero(Numero(liste, QStringLiteral("MesOptions.MonEnum")), nullptr));
    EXPECT_EQ(editeur->FTitres, QStringList({QStringLiteral("Modification de MesOptions.MonEnum (TypeEnumPourTest)")}));
    EXPECT_EQ(editeur->FMinEnum, 0);
    EXPECT_EQ(editeur->FListeEnum.size(), 7);
    EXPECT_EQ(liste.GetStrValeur(Numero(liste, QStringLiteral("MesOptions.MonEnum"))), QStringLiteral("Trois"));

    editeur->FValider = false;
    EXPECT_TRUE(liste.EditerOptionNumero(Numero(liste, QStringLiteral("NotreInt")), nullptr));
    EXPECT_EQ(liste.GetStrValeur(Numero(liste, QStringLiteral("NotreInt"))), QStringLiteral("3"));
    liste.Valider();
    EXPECT_TRUE(TestOptionsParametrables().NotreBool);
    EXPECT_EQ(TestOptionsParametrables().MesOptions.MonEnum, TypeEnumPourTest::Trois);
}

TEST_F(Options, FichierDeDebogageLuDesLeDemarrage) {
    RepondreOui();
    TOptionsWrapperDebug liste;
    const QString fichier = liste.FichierSauvegarde();
    EXPECT_TRUE(fichier.startsWith(FDossier.path() + QStringLiteral("/Options ZV Debug_")));
    EXPECT_TRUE(fichier.endsWith(QStringLiteral("_POD.xml")));

    OptionsDebug().TimeoutResoluteurIntegre = 60;
    liste.Initialiser();
    liste.ToFile();
    const QString texte = [&] {
        QFile f(fichier);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }();
    EXPECT_TRUE(texte.contains(QStringLiteral("<Integer nom=\"Timeout résoluteur intégré\" val=\"60\" />"))) << texte.toStdString();

    // A file holding one option leaves the others as start-up set them.
    EcrireFichier(fichier, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Options>\n"
                           "  <Integer nom=\"Timeout r\xC3\xA9soluteur int\xC3\xA9gr\xC3\xA9\" val=\"60\"/>\n</Options>\n");
    OptionsDebug() = OptionsDebugRelease;
    OptionsLibrairies().debug = true;
    ChargerOptionsAuDemarrage();
    EXPECT_EQ(OptionsDebug().TimeoutResoluteurIntegre, 60);
    EXPECT_TRUE(OptionsDebug().NumeroCoursDansColonne); // the development value
    EXPECT_TRUE(QFile::exists(fichier));

    // "Valeur par défaut" in a development run gives the release value.
    liste.Initialiser();
    const int32_t n = Numero(liste, QStringLiteral("NumeroCoursDansColonne"));
    EXPECT_FALSE(liste.GetEstValeurParDefaut(n));
    liste.AffecterValeurParDefautAOptionNumero(n);
    liste.Valider();
    EXPECT_FALSE(OptionsDebug().NumeroCoursDansColonne);
}

TEST_F(Options, LectureRefuseeParLUtilisateur) {
    TOptionsWrapperDebug liste;
    OptionsDebug().TimeoutResoluteurIntegre = 60;
    liste.Initialiser();
    liste.ToFile();
    OptionsDebug() = OptionsDebugRelease;

    QStringList questions;
    Ref<IPileGestionMessageSimple> pile = Creer<TPileGestionMessageSimple>(
        Creer<TGestionMessageSimpleCallback>(
            [&](const QString& AMessage, const QString&, uint8_t) {
                questions << AMessage;
                return int32_t(7);
            },
            nullptr, false)
            .get());
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, pile.get());
    liste.FromFile();
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    EXPECT_EQ(OptionsDebug().TimeoutResoluteurIntegre, 180);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].startsWith(QStringLiteral("Voulez-vous lire le fichier xml (TOptionsWrapperDebug) d'options")));
    EXPECT_TRUE(QFile::exists(liste.FichierSauvegarde()));
}

TEST_F(Options, SansPersonnePourRepondreLeFichierNEstPasLu) {
    TOptionsWrapperTest liste;
    EcrireFichier(liste.FichierSauvegarde(),
                  "<?xml version=\"1.0\"?>\n<Options><Integer nom=\"NotreInt\" val=\"7\"/></Options>");
    liste.FromFile();
    EXPECT_EQ(TestOptionsParametrables().NotreInt, 3);
    EXPECT_TRUE(QFile::exists(liste.FichierSauvegarde()));
}

TEST_F(Options, FichierIlliSupprimeValeursGardees) {
    const QByteArray debut = "<?xml version=\"1.0\"?>\n";
    struct Cas {
        const char* nom;
        QByteArray contenu;
    };
    const Cas cas[] = {
        {"XML coupé", debut + "<Options><Integer nom=\"NotreInt\" val=\"7\"/><Boolean"},
        {"autre racine", debut + "<Racine><Integer nom=\"NotreInt\" val=\"7\"/></Racine>"},
        {"balise inconnue", debut + "<Options><Integer nom=\"NotreInt\" val=\"7\"/><Entier nom=\"x\" val=\"1\"/></Options>"},
        {"valeur non numérique", debut + "<Options><Integer nom=\"NotreInt\" val=\"sept\"/></Options>"},
        {"genre différent", debut + "<Options><Boolean nom=\"NotreBool\" val=\"-1\"/>"
                                    "<String nom=\"NotreInt\">7</String></Options>"},
        {"vide", QByteArray()},
    };
    RepondreOui();
    for (const Cas& c : cas) {
        TOptionsWrapperTest liste;
        EcrireFichier(liste.FichierSauvegarde(), c.contenu);
        liste.FromFile();
        EXPECT_FALSE(QFile::exists(liste.FichierSauvegarde())) << c.nom;
        EXPECT_EQ(TestOptionsParametrables().NotreInt, 3) << c.nom;
        EXPECT_FALSE(TestOptionsParametrables().NotreBool) << c.nom;
    }
    // An enumeration value outside the enumeration is not taken; the file is kept.
    TOptionsWrapperTest liste;
    EcrireFichier(liste.FichierSauvegarde(),
                  debut + "<Options><Proprietes nom=\"MesOptions\"><Integer nom=\"MonEnum\" val=\"200\"/>"
                          "</Proprietes><Integer nom=\"NotreInt\" val=\"7\"/></Options>");
    liste.FromFile();
    EXPECT_EQ(TestOptionsParametrables().MesOptions.MonEnum, TypeEnumPourTest::Deux);
    EXPECT_EQ(TestOptionsParametrables().NotreInt, 7);
    EXPECT_TRUE(QFile::exists(liste.FichierSauvegarde()));
    liste.DeleteFile();
    EXPECT_FALSE(QFile::exists(liste.FichierSauvegarde()));
}

} // namespace

} // namespace optionswrapper_test
