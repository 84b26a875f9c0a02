#include "store/OrderCredits.h"
#include "core/collections/Contributions.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// The crediting takes the first contribution of a product's kind, so a second one would never be heard.
TEST(OrderCredits, EachKindOfProductIsCreditedByOneContributionInTheOrderItAlwaysWas) {
    std::vector<StoreProductType> kinds;
    std::vector<std::string> names;
    for (const auto& item : Contributions<OrderCredits>::All()) {
        EXPECT_EQ(std::ranges::count(kinds, item.entry.kind), 0) << item.name << " credits a kind credited already";
        EXPECT_NE(item.entry.credit, nullptr) << item.name;
        kinds.push_back(item.entry.kind);
        names.push_back(item.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"bundle", "piggy bank", "season pass", "daily gem pack", "no forced ads",
                                               "chain rewards"}));
}

} // namespace
} // namespace velmora::test
