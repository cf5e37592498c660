#include "foundation/types/randomobjet.h"

#include "foundation/errors/exception.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace zv {
namespace randomobjet_test {
namespace {

TEST(RandomObjet, EviteLesInterdits) {
    const std::vector<uint32_t> interdits{2, 4, 4, 0, 99};
    std::set<uint32_t> vus;
    for (int i = 0; i < 500; ++i) {
        const uint32_t v = TRandomObjet::GetCardinal(5, interdits);
        ASSERT_GE(v, 1u);
        ASSERT_LE(v, 5u);
        ASSERT_NE(v, 2u);
        ASSERT_NE(v, 4u);
        vus.insert(v);
    }
    EXPECT_EQ(vus, (std::set<uint32_t>{1, 3, 5}));
}

TEST(RandomObjet, SeuleValeurPermise) {
    const std::vector<uint32_t> interdits{1, 2, 3, 5, 6};
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(TRandomObjet::GetCardinal(6, interdits), 4u);
    EXPECT_EQ(TRandomObjet::GetCardinal(1, {}), 1u);
}

TEST(RandomObjet, AucuneValeurPermise) {
    const std::vector<uint32_t> tous{3, 1, 2, 2};
    EXPECT_THROW(TRandomObjet::GetCardinal(3, tous), ERangeError);
    EXPECT_THROW(TRandomObjet::GetCardinal(0, {}), ERangeError);
}

} // namespace
} // namespace randomobjet_test
} // namespace zv
