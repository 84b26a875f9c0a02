/*
 * Puts rewards on the shared queue and checks what the home makes of them: the header's counters,
 * the pickups in flight and the floating labels that follow a landing. The queued total covers
 * pickups that wait as well as those in flight, and falls as they land. Some tests start the
 * flights by handing PresentAtHome the home's HUDView, while others only let frames pass until a
 * pickup shows up. Totals are read from the queue itself, pictures and texts from the scene.
 */
#include "hud/RewardsQueue.h"
#include "config/player/PlayerWallet.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/ComponentSearch.h"
#include "home/doobers/CurrencyPictures.h"
#include "home/doobers/DooberBehaviour.h"
#include "hud/HUDView.h"
#include "leaderboards/races/TotalWinsManager.h"
#include "support/GameFixture.h"
#include "ui/text/floating/FloatingTextView.h"
#include "ui/text/fonts/FontController.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using Kind = RewardsQueue::Kind;

/// Long enough for a floating text to come in, not for it to go.
constexpr float kToastSeconds = 0.3f;

class RewardsQueueTest : public GameFixture {
protected:
    RewardsQueue& Queue() { return RewardsQueue::Instance(); }

    /// The counter's amount, as the home shows it.
    static std::string Shown(const char* counter) {
        // The text comes back as formatted for the screen, so 1000 coins read "1,000". The home
        // has to be up, since the counter is looked up by its path in the scene.
        return Driver::Find(Concat("Counters/", counter, "/Amount"))->GetComponent<FontController>()->GetText();
    }
};

TEST_F(RewardsQueueTest, ACounterCatchesUpAsEachPickupLands) {
    // The wallet already holds the rewards when they are queued, and the header shows it less what
    // is still queued: 1300 - (200 + 0 + 100) = 1000.
    UserWallet().SetCoins(1300);
    Queue().QueueCoins(200);
    Queue().QueueCoins(0);
    Queue().QueueCoins(100);
    Queue().QueueGems(5);
    driver.Advance(HUDView::kHeaderSeconds);
    EXPECT_EQ(Shown("Coins"), "1,000");
    Queue().PresentAtHome(*Driver::Find("world_map/WorldMapRootView")->GetComponent<HUDView>());
    driver.Step();
    // The first pickup is in flight and the second waits; neither counts twice.
    EXPECT_EQ(Queue().TotalQueuedCoins(), 300);
    EXPECT_EQ(Queue().TotalQueuedGems(), 5);
    // A total of exactly 100 also settles the order: the 200 must land first. Were the 100 to land
    // before it, the total would go from 300 to 200 to 0 and this wait would not be met.
    driver.WaitUntil([this] { return Queue().TotalQueuedCoins() == 100; }, "the first coins to land");
    driver.Advance(HUDView::kHeaderSeconds);
    EXPECT_EQ(Shown("Coins"), "1,200");
    driver.WaitUntil([this] { return Queue().TotalQueuedCoins() == 0; }, "the last coins to land");
    driver.Advance(HUDView::kHeaderSeconds);
    EXPECT_EQ(Shown("Coins"), "1,300");
}

TEST_F(RewardsQueueTest, TheLabelsOfKindsThatLandTogetherStackWithoutCovering) {
    Queue().QueueCoins(1950);
    Queue().QueueGems(8);
    Queue().PresentAtHome(*Driver::Find("world_map/WorldMapRootView")->GetComponent<HUDView>());
    const auto plates = [] {
        std::vector<Rect> shown;
        for (const Ref<FloatingTextView>& toast : FindObjectsOfType<FloatingTextView>()) {
            shown.push_back(RectUtility::ScreenBounds(RectTransform::Of(*toast->GetTransform()->Find("Plate"))));
        }
        return shown;
    };
    // Every floating text in the scene counts here, so the wait needs the coins' and the gems'
    // labels up at the same time.
    driver.WaitUntil([&] { return plates().size() == 2; }, "both labels to show");
    driver.Advance(kToastSeconds);
    // The plates are measured again after the pause, once they have come in. The size is asserted
    // before the two are indexed, as a label may have gone meanwhile.
    const std::vector<Rect> shown = plates();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FALSE(shown[0].Overlaps(shown[1])) << "the coins' label covers the gems'";
}

TEST_F(RewardsQueueTest, DiscardingDropsWhatIsPendingAndInFlight) {
    Queue().QueueGems(7);
    Queue().QueueSeasonPassPoints(3);
    // An amount of zero leaves the total at 7.
    Queue().AddQueued(Kind::Gems, 0);
    ASSERT_TRUE(driver.WaitFor("GemDooberCollect"));
    EXPECT_EQ(Queue().TotalQueuedGems(), 7);
    Queue().ConsumeAllDoobers();
    // A frame passes between the discarding and the search for the pickup in the scene.
    driver.Step();
    EXPECT_FALSE(Driver::Find("GemDooberCollect"));
    EXPECT_EQ(Queue().TotalQueuedGems() + Queue().TotalQueuedSeasonPassPoints(), 0);
}

/// A race's points and a match's currency pop up in their own pictures, one for each, and land with their amount.
TEST_F(RewardsQueueTest, APickupOfAFeaturesCurrencyPopsUpInItsPictureAndLandsWithItsAmount) {
    struct Case {
        Kind kind;
        const char* pickup;
        std::string picture;
    };
    for (const Case& test :
         {Case{Kind::TotalWinsRace, "CouponDooberCollect", TotalWinsManager::kCurrencyImagePath},
          Case{Kind::PVPCurrency, "StarDooberCollect", CurrencyPictures::Of(CurrencyType::PVPCurrency)}}) {
        SCOPED_TRACE(test.pickup);
        Queue().Add(test.kind, 2, 0);
        driver.Step();
        ASSERT_EQ(Queue().TotalQueued(test.kind), 2) << "the pickup is on its way";
        const std::string shown = Assets::Load<Sprite>(test.picture)->Name();
        // Gives an empty string for a picture that is absent, switched off or without a sprite, so
        // that the third one may be missing in any of these ways.
        const auto picture = [&](int i) {
            const Ref<GameObject> icon = Driver::Find(Concat(test.pickup, "/Pictures/Picture", i));
            const Ref<Image> image = icon ? icon->GetComponent<Image>() : nullptr;
            return image && image->IsActiveAndEnabled() && image->GetSprite() ? image->GetSprite()->Name() : "";
        };
        EXPECT_EQ(picture(0), shown);
        EXPECT_EQ(picture(1), shown);
        EXPECT_EQ(picture(2), "") << "one picture for each";

        driver.WaitUntil([&] { return Queue().TotalQueued(test.kind) == 0; }, "the pickup to land");
        driver.Advance(kToastSeconds);
        const Ref<FloatingTextView> toast = FindObjectOfType<FloatingTextView>();
        ASSERT_TRUE(toast) << "the landing says what came in";
        const Ref<Transform> plate = toast->GetTransform()->Find("Plate");
        ASSERT_TRUE(plate);
        EXPECT_EQ(plate->Find("Text")->GetComponent<FontController>()->GetText(), "+2");
        EXPECT_EQ(plate->Find("Icon")->GetComponent<Image>()->GetSprite()->Name(), shown);
        // The next case takes whichever floating text it finds, so this one's label gets time to
        // leave first.
        driver.Advance(3);
    }
}

} // namespace
} // namespace velmora::test
