#include "foundation/systeme/disqueinfos.h"

#include "foundation/systeme/mvpartition.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace zv {
namespace disqueinfos_test {
namespace {

TEST(DisqueInfos, StatutDepuisErreur) {
    struct Cas {
        int code;
        EDiskStatus statut;
    };
    const Cas cas[] = {
        {0, EDiskStatus::DS_DiskHasFiles},
        {ENOENT, EDiskStatus::DS_PathNotFound},
        {ENOTDIR, EDiskStatus::DS_PathNotFound},
        {ENOMEDIUM, EDiskStatus::DS_NoDiskInDrive},
        {EACCES, EDiskStatus::DS_DiskIsUnAccessible},
        {ENOSPC, EDiskStatus::DS_DiskIsFull},
        {EHOSTDOWN, EDiskStatus::DS_NetworkUnReachable},
        {ESTALE, EDiskStatus::DS_NetworkUnReachable},
        {EIO, EDiskStatus::DS_DiskIsCorrupted},
        {EMEDIUMTYPE, EDiskStatus::DS_DiskIsUnFormatted},
        {EROFS, EDiskStatus::DS_DiskIsWriteProtected},
        {EINVAL, EDiskStatus::DS_UnKnown},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TDisqueInfos::StatutDepuisErreur(c.code), c.statut) << c.code;
    EXPECT_EQ(TDisqueInfos::Message(EDiskStatus::DS_UnKnown), QStringLiteral("Le disque est inaccessible."));
    EXPECT_EQ(TDisqueInfos::Message(EDiskStatus::DS_NoDiskInDrive), QString());
}

TEST(DisqueInfos, GetStatutDisque) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    QString message = QStringLiteral("inchangé");
    EXPECT_EQ(TDisqueInfos::GetStatutDisque(temp.path(), &message, true), EDiskStatus::DS_DiskIsEmpty);
    EXPECT_EQ(message, QStringLiteral("inchangé"));
    QFile f(temp.filePath(QStringLiteral("f")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(TDisqueInfos::GetStatutDisque(temp.path(), &message, true), EDiskStatus::DS_DiskHasFiles);
    EXPECT_TRUE(TDisqueInfos::LeDisqueEstPret(temp.path(), nullptr, true));
    // Not a drive: the volume holding the file is probed.
    EXPECT_EQ(TDisqueInfos::GetStatutDisque(f.fileName(), nullptr, false), EDiskStatus::DS_DiskHasFiles);

    const QString absent = temp.filePath(QStringLiteral("absent"));
    EXPECT_EQ(TDisqueInfos::GetStatutDisque(absent, &message, true), EDiskStatus::DS_PathNotFound);
    EXPECT_TRUE(message.endsWith(QStringLiteral(" (") + absent + QStringLiteral("/)"))) << message.toStdString();
    EXPECT_GT(message.size(), absent.size() + 4); // the system's text comes first
    EXPECT_FALSE(TDisqueInfos::LeDisqueEstPret(absent, nullptr, false));
}

TEST(MVPartition, VolumesLocauxEtDistants) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    EXPECT_EQ(TMVPartition::GetVolumeInformation(QString()), 0u);
    EXPECT_FALSE(TMVPartition::EstDisqueDistant(QString()));
    const QString absent = temp.filePath(QStringLiteral("absent"));
    EXPECT_TRUE(TMVPartition::EstDisqueDistant(absent));
    EXPECT_EQ(TMVPartition::GetVolumeInformation(absent), 0u);
    EXPECT_FALSE(TMVPartition::EstDisqueDistant(temp.path()));
}

} // namespace
} // namespace disqueinfos_test
} // namespace zv
