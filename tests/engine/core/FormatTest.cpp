/*
 * Checks number formatting where a picture has separate sections for positive, negative and zero
 * values.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

TEST(FormatTest, SectionsWriteTheirOwnSignsAndZeroAndLeaveTheOtherPicturesAlone) {
    const std::pair<int, std::string> signed_[] = {{100, "+100"}, {-25, "-25"}, {0, "0"}, {1500, "+1500"}};
    for (const auto& [value, text] : signed_) {
        EXPECT_EQ(Format("{0:+#;-#;0}", value), text) << value;
    }
    EXPECT_EQ(Format("{0:#' up';#' down'}", -3), "3' down'") << "the negative section writes no sign of its own";
    EXPECT_EQ(Format("{0:+#;-#}", 0), "+0") << "without a zero section, zero is positive";
    // 2.25 is exact in binary, so this is a true tie, and it rounds away from zero.
    EXPECT_EQ(Format("{0:+0.0;-0.0;0}", -2.25), "-2.3");
    EXPECT_EQ(Format("{0:D3} {1:F2} {2:n0}", 7, 1.5, 12345), "007 1.50 12,345");
}

} // namespace
} // namespace velmora::test
