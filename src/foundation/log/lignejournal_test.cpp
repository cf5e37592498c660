#include "foundation/log/lignejournal.h"

#include "foundation/time/datetime.h"
#include "foundation/text/formatsettings.h"
#include "foundation/core/testsupport.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace zv;

namespace lignejournal_test {

namespace {

class LigneJournal : public ::testing::Test {
protected:
    void TearDown() override { DefinirHorloge(nullptr); }
};

TEST_F(LigneJournal, HorodatageAuMillieme) {
    struct Cas {
        int a, m, j, h, n, s, ms;
        const char* attendu;
    };
    const Cas cas[] = {
        {2024, 3, 5, 14, 7, 9, 42, "05/03/2024 14:07:09:042"},
        {2024, 1, 31, 23, 59, 59, 999, "31/01/2024 23:59:59:999"},
        {2024, 2, 1, 0, 0, 0, 0, "01/02/2024 00:00:00:000"},
        {1999, 12, 9, 7, 5, 3, 1, "09/12/1999 07:05:03:001"},
    };
    for (const Cas& c : cas) {
        const TDateTime t = EncodeDate(c.a, c.m, c.j) + EncodeTime(c.h, c.n, c.s, c.ms).Valeur;
        DefinirHorloge([t] { return t; });
        EXPECT_EQ(HorodatageJournal(), QString::fromUtf8(c.attendu));
    }
}

TEST_F(LigneJournal, HorodatageAvecLesSeparateursDesReglages) {
    DefinirHorloge([] { return EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 42).Valeur; });
    TFormatSettings& reglages = FormatSettings();
    const TFormatSettings avant = reglages;
    reglages.DateSeparator = QLatin1Char('.');
    reglages.TimeSeparator = QLatin1Char('h');
    EXPECT_EQ(HorodatageJournal(), QStringLiteral("05.03.2024 14h07h09h042"));
    reglages = avant;
}

TEST_F(LigneJournal, FinsDeLigneEchappees) {
    struct Cas {
        const char16_t* texte;
        const char16_t* attendu;
    };
    const Cas cas[] = {
        {u"une ligne", u"une ligne"},
        {u"a\r\nb", u"a\\r\\nb"},
        {u"a\nb\rc", u"a\\nb\\rc"},
        {u"fin\r\n", u"fin\\r\\n"},
        {u"x\u2028y\u2029z\u0085", u"x\\u2028y\\u2029z\\u0085"},
        {u"v\vf\f", u"v\\u000Bf\\u000C"},
        {u"C:\\tab\tok", u"C:\\tab\tok"}, // backslash and tab stay
        {u"", u""},
    };
    for (const Cas& c : cas) {
        const QString echappe = EchapperFinsDeLigne(QString::fromUtf16(c.texte));
        EXPECT_EQ(echappe, QString::fromUtf16(c.attendu));
        EXPECT_FALSE(echappe.contains(QLatin1Char('\n')) || echappe.contains(QLatin1Char('\r')));
    }
}

TEST_F(LigneJournal, DossiersCreesSansDroitsPourLesAutres) {
    QTemporaryDir racine;
    ASSERT_TRUE(racine.isValid());
    const mode_t masque = umask(0); // even with nothing masked
    const QString dossier = racine.path() + QStringLiteral("/a/b/c");
    const bool cree = CreerDossierJournal(dossier);
    umask(masque);
    ASSERT_TRUE(cree);
    for (const QString& d : QStringList{racine.path() + QStringLiteral("/a"), racine.path() + QStringLiteral("/a/b"), dossier}) {
        const QFileInfo info(d);
        EXPECT_TRUE(info.isDir()) << d.toStdString();
        EXPECT_EQ((info.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther)).toInt(), 0)
            << d.toStdString();
        EXPECT_TRUE(info.permissions() & QFile::WriteOwner);
    }
    EXPECT_TRUE(CreerDossierJournal(dossier)); // already there
    // A plain file in the way cannot become a folder.
    QFile fichier(racine.path() + QStringLiteral("/f"));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    EXPECT_FALSE(CreerDossierJournal(racine.path() + QStringLiteral("/f/g")));
}

} // namespace
} // namespace lignejournal_test
