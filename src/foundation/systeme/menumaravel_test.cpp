#include "foundation/systeme/menumaravel.h"

#include "foundation/process/optionscommunproduits.h"
#include "platform/cleregistre.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace menumaravel_test {
namespace {

TEST(MenuMaravel, EstVisible) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    DefinirFichierRacineRegistre(TRacineRegistre::HKEY_LOCAL_MACHINE, temp.filePath(QStringLiteral("m.ini")));
    const bool option = OptionsCommunProduits().VerifRegistreMenuMaravel;

    OptionsCommunProduits().VerifRegistreMenuMaravel = false;
    EXPECT_TRUE(TMenuMaravel::EstVisible());
    OptionsCommunProduits().VerifRegistreMenuMaravel = true;
    EXPECT_FALSE(TMenuMaravel::EstVisible()); // no key "UsageInterne"
    auto cle = TCleRegistre::Ouvrir(TRacineRegistre::HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Maravel\\UsageInterne"), true);
    ASSERT_TRUE(cle);
    EXPECT_FALSE(TMenuMaravel::EstVisible());
    for (const char* valeur : {"1 ", "0", "01", ""}) {
        ASSERT_TRUE(cle->EcrireChaine(QStringLiteral("MenuMaravel"), QString::fromUtf8(valeur)));
        EXPECT_FALSE(TMenuMaravel::EstVisible()) << valeur;
    }
    ASSERT_TRUE(cle->EcrireChaine(QStringLiteral("MenuMaravel"), QStringLiteral("1")));
    EXPECT_TRUE(TMenuMaravel::EstVisible());

    OptionsCommunProduits().VerifRegistreMenuMaravel = option;
    DefinirFichierRacineRegistre(TRacineRegistre::HKEY_LOCAL_MACHINE, QString());
}

} // namespace
} // namespace menumaravel_test
} // namespace zv
