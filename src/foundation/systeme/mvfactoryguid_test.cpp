#include "foundation/systeme/mvfactoryguid.h"

#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

namespace zv {
namespace mvfactoryguid_test {
namespace {

TEST(MVFactoryGUID, NouveauxIdentifiants) {
    const QString a = TMVFactoryGUID::CreateGUID();
    const QString b = TMVFactoryGUID::CreateGUID();
    static const QRegularExpression forme(QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
    EXPECT_TRUE(forme.match(a).hasMatch()) << a.toStdString();
    EXPECT_NE(a, b);
    TGUID relu;
    ASSERT_TRUE(StringToGUID(a, relu));
    EXPECT_EQ(GUIDToString(relu), a);
    const TGUID g = TMVFactoryGUID::CreateTGUID();
    EXPECT_FALSE(g.EstNul());
    EXPECT_EQ(g.D3 >> 12, 4); // a random (version 4) GUID
}

} // namespace
} // namespace mvfactoryguid_test
} // namespace zv
