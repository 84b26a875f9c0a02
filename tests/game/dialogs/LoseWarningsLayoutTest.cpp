#include "core/extensions/GameObjectExtensions.h"
#include "driver/Gallery.h"
#include "engine/text/Text.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using LoseWarningsLayout = GameFixture;

// A long warning beside the amount squeezed the amount to a digit's width, and "25" stood one digit a line.
TEST_F(LoseWarningsLayout, AForfeitedAmountStaysOnOneLineBesideALongWarningAtEachShape) {
    OnEachShape([&](DeviceShape) {
        driver.Show("puzzle/Game");
        const Ref<GameObject> shown =
            driver.Show("features/MultiWarningUpsell/MultiWarningUpsell_Currency_IconView_Static");
        FindRecursively(shown, "Quantity")->GetComponent<Text>()->SetText("25");
        FindRecursively(shown, "Warning")
            ->GetComponent<Text>()
            ->SetText("stars collected in this level, which the race counts towards your place");
        driver.Advance(1);
        EXPECT_EQ(Gallery::Flaws(*shown), std::vector<std::string>());
    });
}

} // namespace
} // namespace velmora::test
