#include "storage/archives/gestionarchives.h"

#include "foundation/core/dictionnaireextensions.h"
#include "storage/archives/constructeurarchive.h"
#include "storage/archives/testsupportarchives.h"
#include "storage/archives/zipper.h"
#include "storage/initialisation.h"
#include "storage/sessions/instanciateurbase.h"
#include "storage/sessions/listenetbases.h"
#include "storage/sessions/testsupportnetbasetrans.h"

#include <QtCore/QDateTime>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace gestionarchives_test {

using test::EcrireFichierArchive;
using test::LireFichierArchive;

TDateTime Le(int AAnnee, int AMois, int AJour, int AHeure, int AMinute) {
    return TDateTime(EncodeDate(AAnnee, AMois, AJour).Valeur + EncodeTime(AHeure, AMinute, 0, 0).Valeur);
}

bool Dater(const QString& AChemin, TDateTime ADate) {
    QFile f(AChemin);
    return f.open(QIODevice::ReadWrite) && f.setFileTime(DateTimeToQDateTime(ADate), QFileDevice::FileModificationTime);
}

TEST(ArchivesDatees, DecodageDuNom) {
    struct TCas {
        const char* Nom;
        const char* Base; // nullptr: refused
        TDateTime Date;
    };
    const TCas cas[] = {
        {"X_20240131_18h30.arch.zip", "X", Le(2024, 1, 31, 18, 30)},
        {"/archives/Base_20240229_07h05.ARCH.ZIP", "Base", Le(2024, 2, 29, 7, 5)},
        {"Ma_base_20231231_23h59.arch.zip", "Ma_base", Le(2023, 12, 31, 23, 59)},
        {"X_20241331_18h30.arch.zip", nullptr, {}},   // month 13
        {"Base_20230229_07h05.arch.zip", nullptr, {}}, // no 29 February 2023
        {"_20240229_07h05.arch.zip", nullptr, {}},     // nothing before the stamp
        {"X_20240131_24h30.arch.zip", nullptr, {}},
        {"X_20240131_18h60.arch.zip", nullptr, {}},
        {"X_02024013_18h30.arch.zip", nullptr, {}},
        {"X_20240131_18h30.zip", nullptr, {}},
        {"X_20240131-18h30.arch.zip", nullptr, {}},
    };
    for (const TCas& c : cas) {
        QString base, horodatage;
        TDateTime date;
        const bool decode = DecoderNomArchiveDatee(QString::fromUtf8(c.Nom), base, horodatage, date);
        EXPECT_EQ(decode, c.Base != nullptr) << c.Nom;
        if (decode && c.Base) {
            EXPECT_EQ(base, QString::fromUtf8(c.Base)) << c.Nom;
            EXPECT_EQ(horodatage.size(), 15) << c.Nom;
            EXPECT_EQ(date, c.Date) << c.Nom;
        }
    }
}

// Gives each file a card naming it.
class TLecteurCarteEssai : public TImplemente<TObjetInterfacable, ILecteurCarteIdentite> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TLecteurCarteEssai() : TImplemente(true) {}
    QString TexteCarteFichier(const QString& ANomFichier) override { return QStringLiteral("fichier ") + QFileInfo(ANomFichier).fileName(); }
    QString TexteCarteArchive(const QString& ANomArchive, const QString& AExtension) override {
        return QStringLiteral("archive ") + QFileInfo(ANomArchive).fileName() + QLatin1Char(' ') + AExtension;
    }
};

// Keeps the jobs queued, or runs each at once when AImmediat.
class TGestionEssai : public TImplemente<TObjetInterfacable, IGestionTraitementDiffere> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TGestionEssai(bool AImmediat) : TImplemente(true), FImmediat(AImmediat) {}
    void RecenserMenu(QMenu*) override {}
    void RecenserItemMenu(QAction*) override {}
    bool AjouterNotifyEvent(TObject*, bool, TNotifyEvent) override { return false; }
    bool DeclencherMenu(const QString&, QObject*, bool) override { return false; }
    bool Ajouter(ITraitementDiffere* ATraitement) override {
        if (FImmediat)
            return ATraitement->PeutEtreExecute() && ATraitement->Executer();
        FTraitements << Ref<ITraitementDiffere>(ATraitement);
        return true;
    }
    bool AjouterCallback(TProcTraitementDiffere, void*) override { return false; }
    bool TraitementsEnAttente() override { return !FTraitements.isEmpty(); }
    bool FImmediat;
    QList<Ref<ITraitementDiffere>> FTraitements;
};

class ListeArchives : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(FDossier.isValid()); }
    QString Chemin(const QString& AFin) const { return FDossier.path() + QLatin1Char('/') + AFin; }
    QString Fichier(const QString& AFin, TDateTime ADate) {
        EXPECT_TRUE(EcrireFichierArchive(Chemin(AFin), AFin.toUtf8()));
        EXPECT_TRUE(Dater(Chemin(AFin), ADate));
        return Chemin(AFin);
    }
    QTemporaryDir FDossier;
};

// The backups of the base, its archives in sub-folders and its dated archives, most recent first;
// what belongs to another base, or has no valid stamp, is left out.
TEST_F(ListeArchives, SauvegardesEtArchivesDeLaBase) {
    Fichier(QStringLiteral("sauv/X01.sauv"), Le(2024, 3, 5, 10, 0));
    Fichier(QStringLiteral("sauv/X02.sauv"), Le(2024, 3, 6, 11, 0));
    Fichier(QStringLiteral("sauv/X.zvn"), Le(2024, 3, 7, 11, 0));
    Fichier(QStringLiteral("sauv/Y01.sauv"), Le(2024, 3, 7, 11, 0));
    Fichier(QStringLiteral("arch/X_20240131_18h30.arch.zip"), Le(2025, 1, 1, 0, 0));
    Fichier(QStringLiteral("arch/X_20241331_18h30.arch.zip"), Le(2025, 1, 1, 0, 0));
    Fichier(QStringLiteral("arch/XY_20240131_18h30.arch.zip"), Le(2025, 1, 1, 0, 0));
    Fichier(QStringLiteral("arch/lundi/X.arch.zip"), Le(2024, 2, 12, 9, 0));
    Fichier(QStringLiteral("arch/mardi/X.arch"), Le(2024, 2, 13, 9, 0));
    Fichier(QStringLiteral("arch/mardi/X.arch.zip"), Le(2024, 2, 13, 9, 0));
    const Ref<TLecteurCarteEssai> lecteur = Creer<TLecteurCarteEssai>();
    const QList<TypeAffichageListeArchi> lignes =
        RecupererListeArchives(QStringLiteral("/ailleurs/X.zvn"), Chemin(QStringLiteral("sauv")), Chemin(QStringLiteral("arch")),
                               lecteur.get());
    QStringList vues;
    for (const TypeAffichageListeArchi& l : lignes)
        vues << QStringLiteral("%1 %2 %3")
                    .arg(l.TypeArchi == TypeEnumereTypeArchi::Sauvegarde ? QStringLiteral("S") : QStringLiteral("A"),
                         DateTimeToQDateTime(l.DateArchi).toString(QStringLiteral("yyyy-MM-dd hh:mm")), l.TexteCarte);
    EXPECT_EQ(vues, (QStringList{"S 2024-03-06 11:00 fichier X02.sauv", "S 2024-03-05 10:00 fichier X01.sauv",
                                 "A 2024-02-13 09:00 fichier X.arch", "A 2024-02-12 09:00 archive X.arch.zip .zvn",
                                 "A 2024-01-31 18:30 archive X_20240131_18h30.arch.zip .zvn"}));
    EXPECT_EQ(lignes.first().CheminCompletBase, Chemin(QStringLiteral("sauv/X02.sauv")));
    // No folders, no reader: nothing, and lines without card.
    EXPECT_TRUE(RecupererListeArchives(QStringLiteral("X.zvn"), QString(), Chemin(QStringLiteral("absent")), nullptr).isEmpty());
    EXPECT_EQ(RecupererListeArchives(QStringLiteral("X.zvn"), Chemin(QStringLiteral("sauv")), QString(), nullptr).first().TexteCarte,
              QString());
}

// Names are compared as they are: a base whose name holds "[", "]", "?" or "*" finds its own backups
// and archives, and none of another base that such a name would match as a pattern.
TEST_F(ListeArchives, UnNomAvecDesCaracteresDeMotifSeCompareTelQuel) {
    const QStringList noms{"B[1]", "B1", "B?", "BX", "B*", "BZZ"};
    for (const QString& n : noms) {
        Fichier(QStringLiteral("sauv/") + n + QStringLiteral("01.sauv"), Le(2024, 3, 5, 10, 0));
        Fichier(QStringLiteral("arch/") + n + QStringLiteral("_20240131_18h30.arch.zip"), Le(2025, 1, 1, 0, 0));
    }
    for (const QString& n : {QStringLiteral("B[1]"), QStringLiteral("B?"), QStringLiteral("B*")}) {
        SCOPED_TRACE(n.toStdString());
        QStringList vus;
        for (const TypeAffichageListeArchi& l : RecupererListeArchives(QStringLiteral("/ailleurs/") + n + QStringLiteral(".zvn"),
                                                                       Chemin(QStringLiteral("sauv")), Chemin(QStringLiteral("arch")),
                                                                       nullptr))
            vus << QFileInfo(l.CheminCompletBase).fileName();
        EXPECT_EQ(vus, (QStringList{n + QStringLiteral("01.sauv"), n + QStringLiteral("_20240131_18h30.arch.zip")}));
    }
}

// The card of an archive's base is read from its first ".zvn" entry, once extracted.
TEST_F(ListeArchives, LaCarteDUneArchiveSeLitDansSaBase) {
    class TLecteurContenu : public TLecteurCarteIdentiteArchives {
    public:
        QString TexteCarteFichier(const QString& ANomFichier) override {
            FLus << ANomFichier;
            return QString::fromUtf8(LireFichierArchive(ANomFichier));
        }
        QStringList FLus;
    };
    const QString archive = Chemin(QStringLiteral("a.zip"));
    ASSERT_TRUE(test::EcrireZipBrut(archive, {{"lisez-moi.txt", "texte"}, {"X.ZVN", "<CARTEIDENTITE/>"}, {"Y.zvn", "autre"}}));
    const Ref<TLecteurContenu> lecteur = Creer<TLecteurContenu>();
    EXPECT_EQ(lecteur->TexteCarteArchive(archive, QStringLiteral(".zvn")), QStringLiteral("<CARTEIDENTITE/>"));
    ASSERT_EQ(lecteur->FLus.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(lecteur->FLus[0])); // the extracted copy is gone
    EXPECT_EQ(lecteur->TexteCarteArchive(archive, QStringLiteral(".sauv")), QString());
    EXPECT_EQ(lecteur->TexteCarteArchive(Chemin(QStringLiteral("absente.zip")), QStringLiteral(".zvn")), QString());
}

// Opening the backup of 5 March 2024 of B waits for the windows to close, then opens it saved as
// B_SauvegardeDu05-03-2024.zvn beside B; when that fails, B is opened again.
TEST_F(ListeArchives, RestaurerUneSauvegardeLaDonneSousUnNomDate) {
    const QString b = Fichier(QStringLiteral("B.zvn"), Le(2024, 3, 1, 8, 0));
    Fichier(QStringLiteral("sauv/B03.sauv"), Le(2024, 3, 5, 14, 0));
    const QList<TypeAffichageListeArchi> lignes = RecupererListeArchives(b, Chemin(QStringLiteral("sauv")), QString(), nullptr);
    ASSERT_EQ(lignes.size(), 1);
    EXPECT_EQ(LibelleRestauration(lignes[0]), QStringLiteral("SauvegardeDu05-03-2024"));

    const Ref<TGestionEssai> gestion = Creer<TGestionEssai>(false);
    const Ref<test::TRemplacementBaseEssai> remplacement = Creer<test::TRemplacementBaseEssai>();
    remplacement->FFichesOuvertes = 2; // the first attempt closes one, one is left
    ASSERT_TRUE(RestaurerLigne(lignes[0], b, remplacement.get(), gestion.get(), nullptr));
    ASSERT_EQ(gestion->FTraitements.size(), 1);
    ITraitementDiffere* traitement = gestion->FTraitements[0].get();
    EXPECT_FALSE(traitement->PeutEtreExecute());
    EXPECT_TRUE(traitement->PeutEtreExecute());
    EXPECT_TRUE(remplacement->FOuvertures.isEmpty());
    EXPECT_TRUE(traitement->Executer());
    const QString restauree = Chemin(QStringLiteral("B_SauvegardeDu05-03-2024.zvn"));
    EXPECT_EQ(LireFichierArchive(restauree), QByteArray("sauv/B03.sauv"));
    EXPECT_EQ(remplacement->FOuvertures, (QList<QPair<QString, QString>>{{lignes[0].CheminCompletBase, restauree}}));

    remplacement->FOuvertures.clear();
    remplacement->FRefus << lignes[0].CheminCompletBase;
    EXPECT_TRUE(traitement->Executer());
    EXPECT_EQ(remplacement->FOuvertures, (QList<QPair<QString, QString>>{{lignes[0].CheminCompletBase, restauree}, {b, QString()}}));
    remplacement->FRefus << b;
    EXPECT_FALSE(traitement->Executer());
}

// An archive of the list is unpacked into its own folder under its own name before it replaces
// the displayed base under "ArchiveDu...".
TEST_F(ListeArchives, RestaurerUneArchiveLaDecompacteDAbord) {
    const QString x = Fichier(QStringLiteral("arch/source/X.zvn"), Le(2024, 1, 1, 0, 0));
    const QString archive = Chemin(QStringLiteral("arch/X_20240131_18h30.arch.zip"));
    TConstructeurArchiveBaseSansProfils::CreateBaseNonChargee(x, 0)->LancerConstruction(archive);
    const QList<TypeAffichageListeArchi> lignes = RecupererListeArchives(Chemin(QStringLiteral("X.zvn")), QString(),
                                                                         Chemin(QStringLiteral("arch")), nullptr);
    ASSERT_EQ(lignes.size(), 1);
    EXPECT_EQ(LibelleRestauration(lignes[0]), QStringLiteral("ArchiveDu31-01-2024"));
    const Ref<test::TRemplacementBaseEssai> remplacement = Creer<test::TRemplacementBaseEssai>();
    const Ref<TGestionEssai> gestion = Creer<TGestionEssai>(true);
    ASSERT_TRUE(RestaurerLigne(lignes[0], Chemin(QStringLiteral("X.zvn")), remplacement.get(), gestion.get(), nullptr));
    EXPECT_EQ(LireFichierArchive(Chemin(QStringLiteral("arch/X.zvn"))), QByteArray("arch/source/X.zvn"));
    EXPECT_EQ(LireFichierArchive(Chemin(QStringLiteral("X_ArchiveDu31-01-2024.zvn"))), QByteArray("arch/source/X.zvn"));
}

// An archive of the list that holds no base is not offered in place of the displayed one.
TEST_F(ListeArchives, UneArchiveSansBaseNeRemplaceRien) {
    const QString archive = Chemin(QStringLiteral("arch/X_20240131_18h30.arch.zip"));
    QDir().mkpath(Chemin(QStringLiteral("arch")));
    ASSERT_TRUE(test::EcrireZipBrut(archive, {{"Lisez-moi.txt", "texte"}}));
    const QList<TypeAffichageListeArchi> lignes = RecupererListeArchives(Chemin(QStringLiteral("X.zvn")), QString(),
                                                                         Chemin(QStringLiteral("arch")), nullptr);
    ASSERT_EQ(lignes.size(), 1);
    const Ref<test::TIHMArchivesEssai> ihm = Creer<test::TIHMArchivesEssai>();
    const Ref<test::TRemplacementBaseEssai> remplacement = Creer<test::TRemplacementBaseEssai>();
    const Ref<TGestionEssai> gestion = Creer<TGestionEssai>(false);
    EXPECT_FALSE(RestaurerLigne(lignes[0], Chemin(QStringLiteral("X.zvn")), remplacement.get(), gestion.get(), ihm.get()));
    EXPECT_TRUE(gestion->FTraitements.isEmpty());
    EXPECT_EQ(ihm->FErreurs.size(), 1);
    EXPECT_EQ(QDir(Chemin(QStringLiteral("arch"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"X_20240131_18h30.arch.zip"});
}

// The restore command proposes the archive's name without ".arch.zip" and "_Archive", unpacks
// under the name confirmed and opens it.
TEST_F(ListeArchives, LaCommandeDeRecuperationOuvreLaBaseDecompactee) {
    const QString x = Fichier(QStringLiteral("source/X.zvn"), Le(2024, 1, 1, 0, 0));
    EXPECT_TRUE(EcrireFichierArchive(Chemin(QStringLiteral("source/X/PHOTO/p.jpg")), "photo"));
    const QString archive = Chemin(QStringLiteral("X_20240131_18h30.arch.zip"));
    TConstructeurArchiveBaseSansProfils::CreateBaseNonChargee(x, uint16_t(TypeFichierAnnexeArchive::FAA_Photos))
        ->LancerConstruction(archive);
    const Ref<test::TIHMArchivesEssai> ihm = Creer<test::TIHMArchivesEssai>();
    ihm->FBaseRecuperee = Chemin(QStringLiteral("ici/Neuve.zvn"));
    const Ref<test::TRemplacementBaseEssai> remplacement = Creer<test::TRemplacementBaseEssai>();
    QString nouvelle;
    ASSERT_TRUE(RecupererBase(*ihm, remplacement.get(), false, 0, archive, nouvelle));
    EXPECT_EQ(ihm->FBaseProposee, Chemin(QStringLiteral("X_20240131_18h30_Archive.zvn")));
    EXPECT_EQ(nouvelle, Chemin(QStringLiteral("ici/Neuve.zvn")));
    EXPECT_EQ(LireFichierArchive(Chemin(QStringLiteral("ici/Neuve/PHOTO/p.jpg"))), QByteArray("photo"));
    EXPECT_EQ(remplacement->FOuvertures, (QList<QPair<QString, QString>>{{nouvelle, QString()}}));
    EXPECT_EQ(ihm->FProgressions, QStringList{"Patientez..."});
}

// A build that fails is shown to the user and leaves no file.
TEST_F(ListeArchives, UnArchivageEchoueEstSignaleSansLaisserDeFichier) {
    const Ref<test::TIHMArchivesEssai> ihm = Creer<test::TIHMArchivesEssai>();
    ihm->FBaseAArchiver = Fichier(QStringLiteral("B.zvn"), Le(2024, 1, 1, 0, 0));
    ihm->FArchive = Chemin(QStringLiteral("absent/B.zip"));
    EXPECT_FALSE(ArchiverBase(*ihm, nullptr, 0));
    ASSERT_EQ(ihm->FErreurs.size(), 1);
    EXPECT_TRUE(ihm->FErreurs[0].startsWith(QStringLiteral("Impossible d'archiver la base ! | "))) << ihm->FErreurs[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(ihm->FArchive));
    // A base file that went missing gives no archive either.
    ihm->FArchive = Chemin(QStringLiteral("B.zip"));
    class TBaseDisparue : public TConstructeurArchiveBaseSansProfils {
    public:
        explicit TBaseDisparue(const QString& ANom) : TConstructeurArchiveBaseSansProfils(ANom, 0, false) {}
    } disparue(Chemin(QStringLiteral("disparue.zvn")));
    EXPECT_THROW(disparue.LancerConstruction(ihm->FArchive), Exception);
    EXPECT_FALSE(QFileInfo::exists(ihm->FArchive));
    EXPECT_TRUE(QDir(FDossier.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size() == 1);
    // An archive named as the base would delete it.
    ihm->FErreurs.clear();
    ihm->FArchive = ihm->FBaseAArchiver;
    EXPECT_FALSE(ArchiverBase(*ihm, nullptr, 0));
    EXPECT_EQ(ihm->FErreurs.size(), 1);
    EXPECT_EQ(LireFichierArchive(ihm->FBaseAArchiver), QByteArray("B.zvn"));
}

class TServicePublicationArchives : public TImplemente<TObjetInterfacable, IServicePublicationBase> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServicePublicationArchives() : TImplemente(true) {}
    void AjouterProxiesBase(TNetBase*) override {}
    void RetirerProxiesBase(TNetBase*) override {}
    void SetContexteSerialisation(IContexteSerialisation*) override {}
};

class TInstanciateurArchives : public TCustomInstanciateurBase {
    ZV_CLASSE(TInstanciateurArchives, TCustomInstanciateurBase)
public:
    TInstanciateurArchives() : TCustomInstanciateurBase(true) {}
    void Instancier(int32_t ARang, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
        auto* baseXi = CreerBaseXi<test::TBaseXiNet>(ARang).release();
        ABaseXi = baseXi;
        auto* base = new test::TNetBaseTransEssai(baseXi, 0, ARang);
        base->SetPersonnalisation(this);
        ANetBase = base;
    }
    Ref<IServicePublicationBase> GetServicePublication() override { return FService; }
    Ref<TServicePublicationArchives> FService = Creer<TServicePublicationArchives>();
};

class TSessionArchives : public TNetSessionDeTravail {
public:
    using TNetSessionDeTravail::TNetSessionDeTravail;
    bool EstSuivie() override { return true; }
};

// Archiving the displayed base while it holds unsaved changes asks to save it first; archiving
// another base asks nothing.
TEST_F(ListeArchives, LaBaseAfficheeModifieeEstEnregistreeSurDemande) {
    InitialiserStockage();
    const Ref<TInstanciateurArchives> instanciateur = Creer<TInstanciateurArchives>();
    const Ref<TListeNetBases> liste = Creer<TListeNetBases>(instanciateur.get(), nullptr);
    TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, static_cast<IListeNetBases*>(liste.get()));
    auto* base = static_cast<TNetBaseTrans*>(liste->CreerNetBase(0, nullptr));
    base->InitialiserBaseVide();
    base->Creer(Chemin(QStringLiteral("Affichee.zvn")));
    const Ref<TSessionArchives> session = Creer<TSessionArchives>(&base->Invocateurs(), base);
    base->SetSession(session.get());
    session->SignalerModification();
    const QString autre = Fichier(QStringLiteral("Autre.zvn"), Le(2024, 1, 1, 0, 0));

    const Ref<test::TIHMArchivesEssai> ihm = Creer<test::TIHMArchivesEssai>();
    const Ref<test::TRemplacementBaseEssai> remplacement = Creer<test::TRemplacementBaseEssai>();
    ihm->FBaseAArchiver = Chemin(QStringLiteral("Affichee.zvn"));
    EXPECT_TRUE(ArchiverBase(*ihm, remplacement.get(), 0));
    EXPECT_EQ(ihm->FQuestions, QStringList{"Désirez-vous enregistrer votre base ?"});
    EXPECT_EQ(remplacement->FEnregistrements, 1);
    EXPECT_TRUE(QFileInfo::exists(Chemin(QStringLiteral("Affichee(zvn).zip"))));

    ihm->FQuestions.clear();
    ihm->FReponse = false;
    EXPECT_TRUE(ArchiverBase(*ihm, remplacement.get(), 0));
    EXPECT_EQ(remplacement->FEnregistrements, 1);

    ihm->FQuestions.clear();
    ihm->FBaseAArchiver = autre;
    EXPECT_TRUE(ArchiverBase(*ihm, remplacement.get(), 0));
    EXPECT_TRUE(ihm->FQuestions.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(Chemin(QStringLiteral("Autre(zvn).zip"))));
    // Built for the loaded base, the archive takes the base saved, from its open file.
    const QString chargee = Chemin(QStringLiteral("chargee.zip"));
    TConstructeurArchiveBaseSansProfils(Chemin(QStringLiteral("Affichee.zvn")), 0, true, 0).LancerConstruction(chargee);
    TMVAbUnZipper zip;
    zip.Ouvrir(chargee);
    ASSERT_EQ(zip.Chercher(QStringLiteral("Affichee.zvn")), 0);
    EXPECT_EQ(zip.ExtraireEnMemoire(zip.Elements()[0]), LireFichierArchive(Chemin(QStringLiteral("Affichee.zvn"))));

    base->SetSession(nullptr);
    liste->Vider();
    TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
}

} // namespace gestionarchives_test
} // namespace zv
