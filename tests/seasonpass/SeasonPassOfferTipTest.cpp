#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/core/NamedEnum.h"
#include "engine/scene/Transform.h"
#include "seasonpass/SeasonPassEvent.h"
#include "seasonpass/SeasonPassManager.h"
#include "support/Rects.h"
#include "support/SeasonPassPlayerFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

struct OfferTipCase {
    DeviceShape shape;
    const char* locale;
    /// A premium holder is offered the upgrade, whose pages are others.
    bool upgrade;
};

/// The deluxe offer opened for the first time, with its explanation over it.
class SeasonPassOfferTipTest : public SeasonPassPlayerFixture, public testing::WithParamInterface<OfferTipCase> {
protected:
    DeviceShape Device() const override { return GetParam().shape; }
    void Configure(LaunchOptions& options) const override { options.locale = GetParam().locale; }
};

Rect Bounds(const Transform& part) {
    return RectUtility::ScreenBounds(RectTransform::Of(part));
}

// The explanation's bubble stood over the page's picture, the very pass it explains. It hangs from the picture's
// foot instead, on the card and clear of the button that turns the page, in every language.
TEST_P(SeasonPassOfferTipTest, TheDeluxeExplanationLeavesThePagesPictureInSightOnTheCard) {
    if (GetParam().upgrade) {
        ASSERT_TRUE(SeasonPassEvent::HandlePurchase(*season, SeasonPassEvent::PurchaseType::Premium, "test"));
    }
    SeasonPassManager::Instance().PresentSeasonPassPremiumInfoView(season, "test", {});
    const Ref<GameObject> shade = driver.WaitFor("SeasonPassPremiumInfoDialog_Deluxe/DeluxeTutorial");
    driver.Advance(1);
    const Ref<Transform> bubble = shade->GetTransform()->Find("Pointer/Tooltip");
    ASSERT_TRUE(bubble);
    const Ref<Transform> picture =
        FindRecursively(Driver::Find("SeasonPassPremiumInfoDialog_Deluxe")->GetTransform(), "Picture", true);
    ASSERT_TRUE(picture) << "a page with its picture shows";
    const Ref<Transform> art = picture->Find("Icon");
    ASSERT_TRUE(art);
    const Ref<Transform> next = Driver::Find("SeasonPassPremiumInfoDialog_Deluxe/Paging/Next")->GetTransform();
    const Rect shown = Bounds(*bubble);
    EXPECT_FALSE(shown.Overlaps(Bounds(*next))) << "the bubble runs into the page's button";
    EXPECT_FALSE(shown.Overlaps(Bounds(*art))) << "the bubble covers the page's picture";
    EXPECT_TRUE(Inside(shown, Bounds(*shade->GetTransform()))) << "the bubble leaves the card";
}

// The pages differ in height, and the explanation keeps room for itself on the first: the dialog stood centred, so its
// button to turn the page moved at each turn, and a second tap where it had stood turned nothing.
TEST_P(SeasonPassOfferTipTest, TheButtonThatTurnsThePagesStaysUnderTheFingerFromPageToPage) {
    if (GetParam().upgrade) {
        ASSERT_TRUE(SeasonPassEvent::HandlePurchase(*season, SeasonPassEvent::PurchaseType::Premium, "test"));
    }
    SeasonPassManager::Instance().PresentSeasonPassPremiumInfoView(season, "test", {});
    driver.WaitFor("SeasonPassPremiumInfoDialog_Deluxe/DeluxeTutorial");
    driver.Advance(1);
    const Ref<GameObject> next = Driver::Find("SeasonPassPremiumInfoDialog_Deluxe/Paging/Next");
    ASSERT_TRUE(next);
    const Vec2 aimedAt = Driver::ScreenCentre(*next);
    for (int turn = 1; turn < 6; ++turn) {
        driver.TapAt(aimedAt);
        driver.Advance(1);
        if (!next->ActiveInHierarchy()) {
            break;
        }
        EXPECT_NEAR(Driver::ScreenCentre(*next).y, aimedAt.y, 1) << "after turn " << turn;
    }
    EXPECT_FALSE(next->ActiveInHierarchy()) << "the taps reached the last page";
    EXPECT_FALSE(Driver::Find("SeasonPassPremiumInfoDialog_Deluxe/DeluxeTutorial")) << "the explanation was read on";
}

INSTANTIATE_TEST_SUITE_P(
    EachShapeAndLanguage, SeasonPassOfferTipTest,
    testing::Values(OfferTipCase{DeviceShape::Phone, "de_DE", false}, OfferTipCase{DeviceShape::Tablet, "de_DE", false},
                    OfferTipCase{DeviceShape::Phone, "ja_JP", false}, OfferTipCase{DeviceShape::Tablet, "ja_JP", false},
                    OfferTipCase{DeviceShape::Phone, "en_US", true}),
    [](const auto& test) {
        return Concat(EnumName(test.param.shape), "_", test.param.locale, test.param.upgrade ? "_Upgrade" : "");
    });

} // namespace
} // namespace velmora::test
