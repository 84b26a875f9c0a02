/*
 * Launches the game at a chosen player level and device shape, then reads event currencies back
 * from the live HUD by object name. The helpers search the HUD's object tree anew on each call, so
 * they follow the HUD of the latest launch. One test compares the amount in the top bar and the
 * play button's pictures with the running event; the other steps time forward to catch the
 * currency dropdown opening and closing. Both depend on the arrival steps having run first.
 */
#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/graphics/Sprite.h"
#include "hud/HUDView.h"
#include "hud/RewardsQueue.h"
#include "hud/currencies/OtherCurrenciesView.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "support/GameFixture.h"
#include "ui/text/fonts/FontController.h"
#include "vip/VIPManager.h"

namespace velmora::test {
namespace {

/// The events' currencies in the HUD's top bar and on the play button, for a player at home with the built-in backend,
/// the first room finished, past every popup.
class EventCurrenciesHUDTest : public GameFixture {
protected:
    // The data folder's name carries both level and shape, as in "currencies-21-" and the shape's
    // name, so the launches within one test don't share a folder. The level is set before the room
    // is finished, and the popups are passed last, once both have had their effect.
    void Arrive(int level, DeviceShape shape) {
        LaunchOptions options = DefaultOptions();
        options.device = shape;
        options.backend = "local";
        options.dataFolder /= Concat("currencies-", level, "-", EnumName(shape));
        Launch(options);
        driver.Run(Concat("player ", level));
        driver.Run("finish 462");
        PassEveryHomePopup(driver);
    }

    static Ref<HUDView> HUD() { return HUDView::AtHome(); }

    static Ref<GameObject> Part(std::string_view name) { return FindRecursively(HUD()->GetGameObject(), name); }

    // False for a part that is missing as well as for one that is hidden, itself or through a
    // parent, so a false answer doesn't tell the two apart.
    static bool Shows(std::string_view name) {
        const Ref<GameObject> part = Part(name);
        return part && part->ActiveInHierarchy();
    }

    static Ref<OtherCurrenciesView> Currencies() {
        const Ref<GameObject> part = Part("WorldMapRootViewOtherCurrencies");
        return part ? part->GetComponent<OtherCurrenciesView>() : nullptr;
    }

    // Empty when the view or its animator is missing, which matches neither "Open" nor "Closed"
    // and so fails the comparison instead of dereferencing null.
    static std::string DropdownState() {
        const Ref<OtherCurrenciesView> view = Currencies();
        const Ref<Animator> animator = view ? view->GetComponent<Animator>() : nullptr;
        return animator ? std::string(animator->CurrentStateName()) : "";
    }

    /// The play button's currency pictures that show, by their sprites.
    static std::vector<std::string> PlayButtonPictures() {
        std::vector<std::string> shown;
        // Looks for Currency0 to Currency3; a slot that is absent or hidden is skipped, so the
        // result's size is the number of pictures showing.
        for (int i = 0; i < 4; ++i) {
            const Ref<GameObject> icon = Part(Concat("Currency", i));
            if (icon && icon->ActiveInHierarchy()) {
                const Ref<Image> image = icon->GetComponent<Image>();
                shown.push_back(image->GetSprite() ? image->GetSprite()->Name() : "");
            }
        }
        return shown;
    }
};

TEST_F(EventCurrenciesHUDTest, TheFestivalsTicketsSitInTheWideTopBarLessWhatIsStillFlyingAndThePlayButtonWearsThem) {
    for (const DeviceShape shape : {DeviceShape::Phone, DeviceShape::Tablet}) {
        SCOPED_TRACE(EnumName(shape));
        Arrive(20, shape);
        driver.Advance(1);
        EXPECT_FALSE(Shows("WorldMapRootViewOtherCurrencies")) << "no event runs for the player yet";
        EXPECT_TRUE(PlayButtonPictures().empty());

        // A second launch one level higher: 20 is the last level without the event here, 21 has
        // it.
        Arrive(21, shape);
        driver.Advance(1);
        const Ptr<LTE> festival = LTEManager::Instance().GetLTEOnHUD();
        ASSERT_TRUE(festival);
        ASSERT_TRUE(Shows("WorldMapRootViewOtherCurrencies"));
        ASSERT_TRUE(Currencies()->FocusedCell());
        EXPECT_EQ(Currencies()->ActiveCurrency(), OtherCurrenciesView::Currency::LTE);
        EXPECT_EQ(Currencies()->FocusedCell()->ShownAmount(), festival->Tickets());
        EXPECT_FALSE(Shows("CurrencyDropdown")) << "one currency has nothing to drop down";
        EXPECT_EQ(DropdownState(), "Closed") << "nor is it shown off";
        ASSERT_EQ(PlayButtonPictures().size(), 1u);
        EXPECT_TRUE(festival->CurrencyImagePath().ends_with(PlayButtonPictures()[0]) ||
                    PlayButtonPictures()[0].ends_with(festival->CurrencyImagePath()));

        // Queued tickets count as still on their way: with 50 held and 20 queued the cell shows
        // 30, and clearing the queue brings it back to 50.
        RewardsQueue::Instance().Queue(RewardsQueue::Kind::Tickets, 20);
        driver.Advance(1);
        EXPECT_EQ(Currencies()->FocusedCell()->ShownAmount(), festival->Tickets() - 20);
        RewardsQueue::Instance().Clear(RewardsQueue::Kind::Tickets);
        driver.Advance(1);
        EXPECT_EQ(Currencies()->FocusedCell()->ShownAmount(), festival->Tickets());
    }
}

TEST_F(EventCurrenciesHUDTest, WithTheVIPTicketsTooTheDropdownOpensOnceForTwoSecondsAndItsArrowOpensItAgain) {
    Arrive(VIPManager::kMinLevel, DeviceShape::Phone);
    driver.Run("vip 3");
    ASSERT_TRUE(VIPManager::Instance().HasEarnedTicket());
    ASSERT_EQ(OtherCurrenciesView::GetNumCurrencies(false), 2);
    // The demonstration runs at the first showing of the HUD that holds both.
    HUD()->SendToBackground();
    // The checks fall at 1.2 seconds, while the dropdown is held open, and at 3.7 seconds after
    // the further 2.5, when it has closed by itself.
    driver.Advance(1.2);
    EXPECT_TRUE(Shows("CurrencyDropdown"));
    EXPECT_EQ(DropdownState(), "Open");
    EXPECT_TRUE(Shows("VIP")) << "the dropdown lists the currency that is not in focus";
    // Reads the entry's own active flag, since the dropdown around it is open at this point.
    EXPECT_FALSE(FindRecursively(Part("Dropdown"), "LTE")->ActiveSelf())
        << "the focused currency stays out of the dropdown";
    driver.Advance(2.5);
    EXPECT_EQ(DropdownState(), "Closed");

    // The same button opens and closes; each tap gets half a second for the animator to reach its
    // new state before it is read.
    driver.Tap("CurrencyDropdown");
    driver.Advance(0.5);
    EXPECT_EQ(DropdownState(), "Open");
    driver.Tap("CurrencyDropdown");
    driver.Advance(0.5);
    EXPECT_EQ(DropdownState(), "Closed");
}

} // namespace
} // namespace velmora::test
