#include "model/base/tablesstockeeszv.h"

#include "model/base/testsupportnetbasezv.h"
#include "stored/tables/declarationnetxi.h"

#include <gtest/gtest.h>

namespace zv {
namespace tablesstockeeszv_test {

TEST(TablesStockeesZV, TheBlocksOfABaseFileInTheirOrder) {
    QStringList tags;
    for (const TTableStockeeZV& table : TablesStockeesZV())
        tags.append(table.FTag);
    EXPECT_EQ(tags.size(), 152);
    EXPECT_EQ(tags, test::TagsTablesStockeesZV());
}

TEST(TablesStockeesZV, EachTagIsTheOneItsDeclarationWrites) {
    for (const TTableStockeeZV& table : TablesStockeesZV()) {
        if (table.FDeclaration) {
            EXPECT_EQ(table.FDeclaration().FTag, table.FTag);
        } else if (table.FTag != QLatin1String("LIBELLESALLE")) {
            EXPECT_NE(table.FInstancier, nullptr) << table.FTag.toStdString() << " is never registered";
        }
    }
}

} // namespace tablesstockeeszv_test
} // namespace zv
