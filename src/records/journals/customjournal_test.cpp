#include "records/journals/customjournal.h"

#include "foundation/time/datetime.h"
#include "foundation/core/testsupport.h"
#include "records/journals/journalhttpperiodiquesimple.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace zv;

namespace customjournal_test {

namespace {

constexpr int64_t MiB = 1048576;

TDateTime Instant(int AAnnee, int AMois, int AJour, int AHeure = 12, int AMinute = 0, int ASeconde = 0,
                  int AMilli = 0) {
    return EncodeDate(AAnnee, AMois, AJour) + EncodeTime(AHeure, AMinute, ASeconde, AMilli).Valeur;
}

class Journaux : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FRacine.isValid());
        FInstant = Instant(2024, 3, 5, 14, 7, 9, 42);
        DefinirHorloge([this] { return FInstant; });
    }
    void TearDown() override { DefinirHorloge(nullptr); }

    // The journal folder does not exist until a line is written.
    QString Dossier() const { return FRacine.path() + QStringLiteral("/Journaux/J/"); }
    std::unique_ptr<TJournalHttpPeriodiqueSimple> Journal(bool AParJour, bool ADatee = true, bool ANoter = false,
                                                          int32_t ATailleMaxMo = 0) {
        auto j = std::make_unique<TJournalHttpPeriodiqueSimple>(QStringLiteral("J"), Dossier() + QStringLiteral(".log"),
                                                                AParJour, ADatee, ANoter, ATailleMaxMo, false);
        j->SetActif(true);
        return j;
    }
    QByteArray Octets(const QString& ANom) const {
        QFile f(Dossier() + ANom);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
    }
    // A journal file of the given size (sparse: nothing is written).
    void FauxFichier(const QString& ANom, int64_t ATaille) const {
        ASSERT_TRUE(QDir().mkpath(Dossier()));
        QFile f(Dossier() + ANom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(ATaille));
    }
    QStringList Fichiers() const { return QDir(Dossier()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir FRacine;
    TDateTime FInstant;
};

TEST_F(Journaux, NomsDeFichiersParJourEtParMois) {
    struct Cas {
        bool parJour;
        TDateTime date;
        const char* nom;
    };
    const Cas cas[] = {
        {true, Instant(2024, 3, 5), "2024-03-05.log"},       {false, Instant(2024, 3, 5), "2024-03.log"},
        {true, Instant(2024, 12, 31, 23, 59), "2024-12-31.log"}, {false, Instant(1999, 1, 9), "1999-01.log"},
    };
    for (const Cas& c : cas) {
        const auto j = Journal(c.parJour);
        EXPECT_EQ(j->NomFichierPourDate(c.date), Dossier() + QString::fromUtf8(c.nom));
    }
    const auto j = Journal(true);
    EXPECT_EQ(j->GetNomFichierCourant(), Dossier() + QStringLiteral("2024-03-05.log"));
    EXPECT_EQ(j->Dossier(), Dossier());
    EXPECT_EQ(j->Extension(), QStringLiteral(".log"));
    EXPECT_EQ(j->NomFichierComplet(QStringLiteral("2024-01")), Dossier() + QStringLiteral("2024-01.log"));
}

TEST_F(Journaux, LignesHorodateesEtIndentees) {
    struct Cas {
        bool datee;
        int32_t indentation;
        const char* texte;
        const char* ligne;
    };
    const Cas cas[] = {
        {true, 0, "message", "05/03/2024 14:07:09:042 : message\r\n"},
        {true, 2, "é", "05/03/2024 14:07:09:042 :   \xC3\xA9\r\n"},
        {false, 0, "brut", "brut\r\n"},
        {false, 3, "x", "   x\r\n"},
        {true, 0, "deux\r\nlignes\n", "05/03/2024 14:07:09:042 : deux\\r\\nlignes\\n\r\n"},
    };
    for (const Cas& c : cas) {
        QFile::remove(Dossier() + QStringLiteral("2024-03.log"));
        auto j = Journal(false, c.datee);
        j->SetIndentation(c.indentation);
        j->Ecrire(QString::fromUtf8(c.texte));
        j.reset(); // closes the file
        EXPECT_EQ(Octets(QStringLiteral("2024-03.log")), QByteArray(c.ligne)) << c.texte;
    }
}

TEST_F(Journaux, ChangementDeJourEtDeMois) {
    {
        auto j = Journal(true);
        FInstant = Instant(2024, 3, 5, 23, 59, 59, 999);
        j->Ecrire(QStringLiteral("avant"));
        FInstant = Instant(2024, 3, 6, 0, 0, 0, 0);
        j->Ecrire(QStringLiteral("après"));
    }
    {
        auto j = Journal(false);
        FInstant = Instant(2024, 1, 31, 23, 59);
        j->Ecrire(QStringLiteral("janvier"));
        FInstant = Instant(2024, 2, 1, 0, 0);
        j->Ecrire(QStringLiteral("février"));
    }
    EXPECT_EQ(Octets(QStringLiteral("2024-03-05.log")), QByteArray("05/03/2024 23:59:59:999 : avant\r\n"));
    EXPECT_EQ(Octets(QStringLiteral("2024-03-06.log")), QByteArray("06/03/2024 00:00:00:000 : apr\xC3\xA8s\r\n"));
    EXPECT_EQ(Octets(QStringLiteral("2024-01.log")), QByteArray("31/01/2024 23:59:00:000 : janvier\r\n"));
    EXPECT_EQ(Octets(QStringLiteral("2024-02.log")), QByteArray("01/02/2024 00:00:00:000 : f\xC3\xA9vrier\r\n"));
}

TEST_F(Journaux, ActivationNotee) {
    struct Cas {
        bool noter;
        const char* attendu;
    };
    const Cas cas[] = {
        {true, "05/03/2024 14:07:09:042 : Trace activée\r\n05/03/2024 14:07:09:042 : Trace désactivée\r\n"
               "05/03/2024 14:07:09:042 : Trace activée\r\n"},
        {false, "(absent)"},
    };
    for (const Cas& c : cas) {
        QDir(Dossier()).removeRecursively();
        {
            TJournalHttpPeriodiqueSimple j(QStringLiteral("J"), Dossier() + QStringLiteral(".log"), false, true, c.noter,
                                           0, false);
            EXPECT_FALSE(j.GetActif()); // made off
            j.SetActif(true);
            j.SetActif(true); // no change: nothing
            j.SetActif(false);
            EXPECT_FALSE(j.GetActif());
            j.SetActif(true);
        }
        EXPECT_EQ(Octets(QStringLiteral("2024-03.log")), QByteArray(c.attendu));
    }
}

TEST_F(Journaux, JournalEteintNEcritRien) {
    auto j = Journal(false);
    j->SetActif(false);
    j->EcrireSiActif(QStringLiteral("rien"));
    EXPECT_FALSE(QFileInfo::exists(FRacine.path() + QStringLiteral("/Journaux")));
    j->SetActif(true);
    j->EcrireSiActif(QStringLiteral("oui")); // creates the folder and its parents
    j.reset();
    EXPECT_EQ(Octets(QStringLiteral("2024-03.log")), QByteArray("05/03/2024 14:07:09:042 : oui\r\n"));
}

TEST_F(Journaux, ListeDesFichiersDuJournal) {
    FauxFichier(QStringLiteral("2024-02.log"), 1);
    FauxFichier(QStringLiteral("2024-01.log"), 1);
    FauxFichier(QStringLiteral("2024-01.txt"), 1);
    FauxFichier(QStringLiteral("2024-01.logx"), 1);
    ASSERT_TRUE(QDir().mkpath(Dossier() + QStringLiteral("old.log")));
    const auto j = Journal(false);
    EXPECT_EQ(j->ListeFichiers(), QStringList({QStringLiteral("2024-01.log"), QStringLiteral("2024-02.log")}));
}

TEST_F(Journaux, PurgeDesPlusAnciensAuNouveauFichier) {
    struct Fichier {
        const char* nom;
        int64_t taille;
    };
    struct Cas {
        int32_t tailleMaxMo;
        std::vector<Fichier> avant;
        QStringList apres; // besides the April file
    };
    const std::vector<Cas> cas = {
        {5, {{"2024-01.log", 3 * MiB}, {"2024-02.log", 2 * MiB}, {"2024-03.log", 1 * MiB}},
         {"2024-02.log", "2024-03.log"}},
        {0, {{"2024-01.log", 3 * MiB}, {"2024-02.log", 3 * MiB}}, {"2024-01.log", "2024-02.log"}},
        {-1, {{"2024-01.log", 3 * MiB}}, {"2024-01.log"}},
        {5, {{"2024-01.log", 3 * MiB}, {"2024-02.log", 2 * MiB}}, {"2024-01.log", "2024-02.log"}}, // exactly the cap
        {1, {{"2024-01.log", MiB}, {"2024-02.log", MiB}, {"2024-03.log", MiB}}, {"2024-03.log"}},
        // Other files of the folder are neither counted nor deleted.
        {1, {{"2023-12.txt", 9 * MiB}, {"2024-01.log", MiB}}, {"2023-12.txt", "2024-01.log"}},
        // Beyond 2 GiB and 4 GiB: a cap computed on 32 bits would wrap and delete everything.
        {2049, {{"2024-01.log", 2048 * MiB}, {"2024-02.log", 1024 * MiB}}, {"2024-02.log"}},
        {4097, {{"2024-01.log", 2048 * MiB}, {"2024-02.log", 2048 * MiB}}, {"2024-01.log", "2024-02.log"}},
    };
    for (const Cas& c : cas) {
        QDir(Dossier()).removeRecursively();
        for (const Fichier& f : c.avant)
            FauxFichier(QString::fromUtf8(f.nom), f.taille);
        FInstant = Instant(2024, 4, 1, 0, 0);
        auto j = Journal(false, true, false, c.tailleMaxMo);
        j->Ecrire(QStringLiteral("avril"));
        QStringList attendus = c.apres;
        attendus.append(QStringLiteral("2024-04.log"));
        attendus.sort();
        EXPECT_EQ(Fichiers(), attendus) << "cap " << c.tailleMaxMo;
    }
}

TEST_F(Journaux, PasDePurgeQuandLeFichierExiste) {
    FauxFichier(QStringLiteral("2024-01.log"), 3 * MiB);
    FauxFichier(QStringLiteral("2024-03.log"), 3 * MiB);
    auto j = Journal(false, true, false, 5);
    j->Ecrire(QStringLiteral("mars"));
    EXPECT_EQ(Fichiers(), QStringList({QStringLiteral("2024-01.log"), QStringLiteral("2024-03.log")}));
    // Called directly, it answers whether it deleted.
    EXPECT_TRUE(j->PurgerSelonTaille());
    EXPECT_FALSE(j->PurgerSelonTaille());
    EXPECT_EQ(Fichiers(), QStringList({QStringLiteral("2024-03.log")}));
}

TEST_F(Journaux, SuppressionDuFichierCourant) {
    auto j = Journal(true);
    j->Ecrire(QStringLiteral("un"));
    j->SupprimerFichier(QStringLiteral("2024-03-05"));
    EXPECT_FALSE(QFileInfo::exists(Dossier() + QStringLiteral("2024-03-05.log")));
    j->Ecrire(QStringLiteral("deux"));
    EXPECT_EQ(Octets(QStringLiteral("2024-03-05.log")), QByteArray("05/03/2024 14:07:09:042 : deux\r\n"));
    // Deleted behind the journal's back: the next line makes the file again.
    ASSERT_TRUE(QFile::remove(Dossier() + QStringLiteral("2024-03-05.log")));
    j->Ecrire(QStringLiteral("trois"));
    EXPECT_EQ(Octets(QStringLiteral("2024-03-05.log")), QByteArray("05/03/2024 14:07:09:042 : trois\r\n"));
}

TEST_F(Journaux, SuppressionLimiteeAuDossierDuJournal) {
    auto j = Journal(false);
    j->Ecrire(QStringLiteral("x"));
    const QString victime = FRacine.path() + QStringLiteral("/Journaux/victime.log");
    QFile v(victime);
    ASSERT_TRUE(v.open(QIODevice::WriteOnly));
    v.close();
    FauxFichier(QStringLiteral("...log"), 1);
    for (const QString& nom : QStringList{QStringLiteral("../victime"), QStringLiteral("..\\victime"),
                               FRacine.path() + QStringLiteral("/Journaux/victime"), QStringLiteral(".."),
                               QStringLiteral("."), QStringLiteral("sous/../../victime")})
        j->SupprimerFichier(nom);
    EXPECT_TRUE(QFileInfo::exists(victime));
    EXPECT_TRUE(QFileInfo::exists(Dossier() + QStringLiteral("...log")));
    EXPECT_TRUE(QFileInfo::exists(Dossier() + QStringLiteral("2024-03.log")));
}

class TJournalAvecEntete : public TJournalHttpPeriodiqueSimple {
public:
    using TJournalHttpPeriodiqueSimple::TJournalHttpPeriodiqueSimple;
    QString GetEntete() override { return QStringLiteral("# journal\r\n"); }
};

TEST_F(Journaux, EnteteEnTeteDeChaqueNouveauFichier) {
    {
        TJournalAvecEntete j(QStringLiteral("J"), Dossier() + QStringLiteral(".log"), true, false, false, 0, false);
        j.SetActif(true);
        j.Ecrire(QStringLiteral("a"));
        j.Ecrire(QStringLiteral("b"));
        FInstant = Instant(2024, 3, 6);
        j.Ecrire(QStringLiteral("c"));
    }
    EXPECT_EQ(Octets(QStringLiteral("2024-03-05.log")), QByteArray("# journal\r\na\r\nb\r\n"));
    EXPECT_EQ(Octets(QStringLiteral("2024-03-06.log")), QByteArray("# journal\r\nc\r\n"));
    // A journal reopening a file of the day appends to it.
    {
        TJournalAvecEntete j(QStringLiteral("J"), Dossier() + QStringLiteral(".log"), true, false, false, 0, false);
        j.SetActif(true);
        j.Ecrire(QStringLiteral("d"));
    }
    EXPECT_EQ(Octets(QStringLiteral("2024-03-06.log")), QByteArray("# journal\r\nc\r\nd\r\n"));
}

TEST_F(Journaux, AdministrationParInterface) {
    TJournalHttpPeriodiqueSimple j(QStringLiteral("J"), Dossier() + QStringLiteral(".log"), false, true, false, 0, true);
    Ref<IAdministrationJournal> admin = Supports<IAdministrationJournal>(static_cast<IActivationJournal*>(&j));
    ASSERT_TRUE(admin);
    EXPECT_EQ(admin->GetNom(), QStringLiteral("J"));
    EXPECT_EQ(admin->GetTypeContenu(), QStringLiteral("text/plain"));
    EXPECT_TRUE(admin->GetIndicateurAdministration());
    admin->SetActif(true);
    EXPECT_TRUE(j.GetActif());
    admin->SetTailleMaxMo(7);
    EXPECT_EQ(j.TailleMaxMo(), 7);
    admin = nullptr; // the journal does not free itself
    EXPECT_EQ(j.GetNom(), QStringLiteral("J"));
}

TEST_F(Journaux, Registre) {
    EXPECT_EQ(TrouverJournal(QStringLiteral("R")), nullptr);
    auto premier = std::make_unique<TJournalHttpPeriodiqueSimple>(QStringLiteral("R"), Dossier() + QStringLiteral(".log"),
                                                                  false, true, false, 0, false);
    EXPECT_EQ(TrouverJournal(QStringLiteral("R")), premier.get());
    TJournalHttpPeriodiqueSimple second(QStringLiteral("R"), Dossier() + QStringLiteral(".log"), false, true, false, 0,
                                        false);
    EXPECT_EQ(TrouverJournal(QStringLiteral("R")), &second);
    premier.reset();
    EXPECT_EQ(TrouverJournal(QStringLiteral("R")), &second);
    EXPECT_EQ(TrouverJournal(QStringLiteral("r")), nullptr); // names compare with case
}

TEST_F(Journaux, LibererJournauxLibereLesRestants) {
    // Left to the end of the program.
    CreerObjet<TJournalHttpPeriodiqueSimple>(QStringLiteral("Restant"), Dossier() + QStringLiteral(".log"), false, true,
                                             false, 0, false);
    // Held by an owner, who hands it over after the registry went.
    Ref<TJournalHttpPeriodiqueSimple> tenu = CreerObjet<TJournalHttpPeriodiqueSimple>(
        QStringLiteral("Tenu"), Dossier() + QStringLiteral(".log"), false, true, false, 0, false);
    tenu->SetActif(true);
    LibererJournaux();
    EXPECT_EQ(TrouverJournal(QStringLiteral("Restant")), nullptr);
    EXPECT_EQ(TrouverJournal(QStringLiteral("Tenu")), nullptr);
    tenu->Ecrire(QStringLiteral("encore"));
    tenu->Liberer();
    tenu = nullptr; // freed here, once
    EXPECT_EQ(Octets(QStringLiteral("2024-03.log")), QByteArray("05/03/2024 14:07:09:042 : encore\r\n"));
}

} // namespace
} // namespace customjournal_test
