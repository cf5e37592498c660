#include "records/journals/journalexception.h"

#include "foundation/time/datetime.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/process/testsupportprocess.h"
#include "foundation/core/testsupport.h"
#include "records/journals/customjournal.h"
#include "records/journals/journalhttpperiodiquesimple.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace zv;

namespace journalexception_test {

namespace {

TDateTime Instant(int AAnnee, int AMois, int AJour, int AHeure, int AMinute, int ASeconde = 0, int AMilli = 0) {
    return EncodeDate(AAnnee, AMois, AJour) + EncodeTime(AHeure, AMinute, ASeconde, AMilli).Valeur;
}

class JournalExceptions : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FRacine.isValid());
        FInstant = Instant(2024, 3, 5, 14, 7, 9, 42);
        DefinirHorloge([this] { return FInstant; });
    }
    void TearDown() override { DefinirHorloge(nullptr); }

    QString Journaux() const { return FRacine.path() + QStringLiteral("/Journaux/"); }
    QString Fichier(const QString& ANom) const { return Journaux() + QStringLiteral("JournalExceptions/") + ANom; }
    QByteArray Octets(const QString& ANom) const {
        QFile f(Fichier(ANom));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
    }

    QTemporaryDir FRacine;
    TDateTime FInstant;
};

TEST_F(JournalExceptions, LignesDeMessages) {
    {
        Ref<IJournalException> j = Creer<TJournalException>(Journaux());
        j->JournaliserMessage(QStringLiteral("L"), QStringLiteral("M"));
        j->JournaliserMessage(QString(), QStringLiteral("sans libellé"));
        j->JournaliserMessage(QStringLiteral("Import"), QStringLiteral("ligne 1\r\nligne 2"));
    }
    EXPECT_EQ(Octets(QStringLiteral("2024-03.log")),
              QByteArray("05/03/2024 14:07:09:042 : [L] M\r\n"
                         "05/03/2024 14:07:09:042 : [] sans libell\xC3\xA9\r\n"
                         "05/03/2024 14:07:09:042 : [Import] ligne 1\\r\\nligne 2\r\n"));
}

TEST_F(JournalExceptions, LignesDExceptions) {
    Ref<TJournalException> j = Creer<TJournalException>(Journaux());
    // Outside any handler the address is zero.
    j->JournaliserException(EConvertError(QStringLiteral("M")), QStringLiteral("Import"));
    try {
        throw EListError(QStringLiteral("Doublons non autorisés"));
    } catch (const Exception& e) {
        j->JournaliserException(e, QStringLiteral("Liste"));
    }
    j = nullptr;
    const QStringList lignes = QString::fromUtf8(Octets(QStringLiteral("2024-03.log"))).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lignes.size(), 3);
    EXPECT_EQ(lignes[0], QStringLiteral("05/03/2024 14:07:09:042 : [Import][EConvertError][00000000] M"));
    const QRegularExpression forme(
        QStringLiteral("^05/03/2024 14:07:09:042 : \\[Liste\\]\\[EListError\\]\\[[0-9A-F]{8}\\] Doublons non autorisés$"));
    EXPECT_TRUE(forme.match(lignes[1]).hasMatch()) << lignes[1].toStdString();
    EXPECT_NE(lignes[1].mid(39, 8), QStringLiteral("00000000"));
    EXPECT_TRUE(lignes[2].isEmpty());
}

TEST_F(JournalExceptions, ReglagesDuJournal) {
    Ref<TJournalException> j = Creer<TJournalException>(FRacine.path() + QStringLiteral("/Journaux")); // no separator
    TJournalHttpPeriodiqueSimple* p = j->Journal();
    EXPECT_EQ(TrouverJournal(QStringLiteral("JournalExceptions")), p);
    EXPECT_TRUE(p->GetActif());
    EXPECT_TRUE(p->GetIndicateurAdministration());
    EXPECT_EQ(p->TailleMaxMo(), 5);
    EXPECT_EQ(p->GetNomFichierCourant(), Fichier(QStringLiteral("2024-03.log")));
    j = nullptr;
    EXPECT_EQ(TrouverJournal(QStringLiteral("JournalExceptions")), nullptr); // freed with it
}

TEST_F(JournalExceptions, UnFichierParMoisPurgeA5Mio) {
    ASSERT_TRUE(QDir().mkpath(Fichier(QString())));
    for (const auto& [nom, taille] : {std::pair{"2023-11.log", 2}, {"2023-12.log", 3}, {"2024-01.log", 1}}) {
        QFile f(Fichier(QString::fromUtf8(nom)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(int64_t(taille) * 1048576));
    }
    Ref<IJournalException> j = Creer<TJournalException>(Journaux());
    FInstant = Instant(2024, 1, 31, 23, 59);
    j->JournaliserMessage(QStringLiteral("L"), QStringLiteral("janvier")); // the file exists: no purge
    FInstant = Instant(2024, 2, 1, 0, 0);
    j->JournaliserMessage(QStringLiteral("L"), QStringLiteral("février"));
    j = nullptr;
    EXPECT_EQ(QDir(Fichier(QString())).entryList(QDir::Files, QDir::Name),
              QStringList({QStringLiteral("2023-12.log"), QStringLiteral("2024-01.log"), QStringLiteral("2024-02.log")}));
    EXPECT_TRUE(Octets(QStringLiteral("2024-01.log")).endsWith("31/01/2024 23:59:00:000 : [L] janvier\r\n"));
    EXPECT_EQ(Octets(QStringLiteral("2024-02.log")), QByteArray("01/02/2024 00:00:00:000 : [L] f\xC3\xA9vrier\r\n"));
}

using test::TDossierSpecialEssai;

TEST_F(JournalExceptions, ServiceDuDictionnaire) {
    JournaliserMessageException(QStringLiteral("L"), QStringLiteral("personne")); // none registered: nothing
    EXPECT_EQ(test::MessageDe([] { EnregistrerJournalException(); }),
              QStringLiteral("Extension non recensée {97D44588-E77B-4674-AF7C-41BC63C241CF}"));

    Ref<IDossierSpecial> dossiers = Creer<TDossierSpecialEssai>(FRacine.path() + QStringLiteral("/travail/"));
    TSingletonDictionnaireExtensions::AjouterExtension(IDossierSpecial::IID, dossiers.get());
    EnregistrerJournalException();
    JournaliserMessageException(QStringLiteral("L"), QStringLiteral("M"));
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournalException::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IDossierSpecial::IID);

    QFile f(FRacine.path() + QStringLiteral("/travail/Journaux/JournalExceptions/2024-03.log"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("05/03/2024 14:07:09:042 : [L] M\r\n"));
}

TEST_F(JournalExceptions, FinDuProgrammeDansLUnOuLAutreOrdre) {
    // The registry of journals goes first, then the journal's owner.
    Ref<IJournalException> j = Creer<TJournalException>(Journaux());
    LibererJournaux();
    j->JournaliserMessage(QStringLiteral("L"), QStringLiteral("après"));
    j = nullptr;
    // The owner goes first, then the registry.
    j = Creer<TJournalException>(Journaux());
    j = nullptr;
    LibererJournaux();
    EXPECT_EQ(Octets(QStringLiteral("2024-03.log")), QByteArray("05/03/2024 14:07:09:042 : [L] apr\xC3\xA8s\r\n"));
}

} // namespace
} // namespace journalexception_test
