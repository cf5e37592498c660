#include "foundation/systeme/mvregistry.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace mvregistry_test {
namespace {

TEST(MVRegistry, SetBase) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    DefinirFichierRacineRegistre(TRacineRegistre::HKEY_CURRENT_USER, temp.filePath(QStringLiteral("u.ini")));
    DefinirFichierRacineRegistre(TRacineRegistre::HKEY_LOCAL_MACHINE, temp.filePath(QStringLiteral("m.ini")));

    TMVRegistry registre;
    EXPECT_EQ(registre.RootKey(), TRacineRegistre::HKEY_CURRENT_USER);
    EXPECT_FALSE(registre.WriteString(QStringLiteral("v"), QStringLiteral("1"))); // no key open
    EXPECT_EQ(registre.ReadString(QStringLiteral("v")), QString());

    ASSERT_TRUE(registre.SetBase(QStringLiteral("Software\\Maravel\\Outils"), TRacineRegistre::Aucune));
    EXPECT_EQ(registre.CurrentPath(), QStringLiteral("Software\\Maravel\\Outils"));
    EXPECT_TRUE(TCleRegistre::Existe(TRacineRegistre::HKEY_CURRENT_USER, QStringLiteral("Software\\Maravel\\Outils")));
    EXPECT_TRUE(registre.WriteString(QStringLiteral("v"), QStringLiteral("1")));
    EXPECT_TRUE(registre.ValueExists(QStringLiteral("v")));
    EXPECT_EQ(registre.ReadString(QStringLiteral("v")), QStringLiteral("1"));

    ASSERT_TRUE(registre.SetBase(QStringLiteral("Software\\Maravel\\Outils\\"), TRacineRegistre::HKEY_LOCAL_MACHINE));
    EXPECT_EQ(registre.RootKey(), TRacineRegistre::HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(registre.ValueExists(QStringLiteral("v")));
    registre.CloseKey();
    EXPECT_EQ(registre.CurrentPath(), QString());

    DefinirFichierRacineRegistre(TRacineRegistre::HKEY_CURRENT_USER, QString());
    DefinirFichierRacineRegistre(TRacineRegistre::HKEY_LOCAL_MACHINE, QString());
}

} // namespace
} // namespace mvregistry_test
} // namespace zv
