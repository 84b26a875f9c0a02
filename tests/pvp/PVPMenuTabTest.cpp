#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Transform.h"
#include "home/cells/CellBehaviour.h"
#include "hud/HUDView.h"
#include "hud/currencies/EventCurrencies.h"
#include "hud/episodes/EpisodeView.h"
#include "hud/menu/BottomMenuHudButtonView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/pvp/PVPMessages.h"
#include "pvp/LocalPairing.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/PVPMatch.h"
#include "pvp/match/PVPTab.h"
#include "pvp/match/views/PVPFTUEView.h"
#include "pvp/match/views/PVPRewardMeterView.h"
#include "support/GameFixture.h"
#include "support/MatchDays.h"
#include "ui/views/ViewManager.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

/// At noon of a match day, a level-60 player past the matches' introduction, paired by the local backend, at home in
/// their own room with the match's currency earned and none of it spent.
class PVPMenuTabTest : public GameFixture {
protected:
    void SetUp() override {
        Launch(AtNoonOnTheLocalBackend());
        SetSavedLevel(60);
        for (const Tutorials tutorial : {Tutorials::PVPIntro, Tutorials::PVPEnterEpisode, Tutorials::GDTIntro}) {
            UserTutorials().Complete(tutorial);
        }
        ASSERT_TRUE(PairByTheLocalBackend(driver));
        driver.Run("match currency 200");
        driver.Advance(1);
    }

    /// A tap on the match currency's pill on the HUD.
    static void TapCurrency() { EventCurrencies::Of(OtherCurrenciesView::Currency::PVP)->tapped(); }

    static bool InMatchRoom() {
        const Ptr<ExpansionMessage> room = GetExpansion(PVPManager::Instance().CurrentMatch());
        return room && UserRooms().ActiveExpansionID() == room->id;
    }

    static bool ListOpen() { return static_cast<bool>(ViewManager::Main()->GetViewComponent<EpisodeView>()); }

    static Ref<BottomMenuHudButtonView> Tab() {
        return Driver::Find("Bar/Tabs/PVP")->GetComponent<BottomMenuHudButtonView>();
    }
};

TEST_F(PVPMenuTabTest, FromAnotherRoomTheTabAndTheRailsIconCountWhatWaitsAndPointAtTheCellsTheCurrencyBuys) {
    const PVPManager& manager = PVPManager::Instance();
    ASSERT_GE(manager.NumCellsCanBeCompleted(), 1);
    ASSERT_EQ(manager.NumberOfUnclaimedRewards(), 0);
    const std::string waiting = Concat(manager.NumCellsCanBeCompleted());
    EXPECT_EQ(Tab()->BadgeText(), waiting);
    EXPECT_TRUE(Tab()->ArrowShown());
    driver.Advance(HUDView::kHeaderSeconds * 2);
    const Ref<GameObject> icon = Driver::Find("PVPHUDIcon(Clone)/Container");
    ASSERT_TRUE(icon && icon->ActiveInHierarchy());
    const Ref<GameObject> badge = Driver::Find("PVPHUDIcon(Clone)/Container/Badge");
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->ActiveSelf()) << "no reward waits, but cells do";
    EXPECT_EQ(Driver::Texts("PVPHUDIcon(Clone)/Container/Badge"), waiting);
}

// The count stood at the middle of the tab's top, where the chosen tab's raised disc carries its sign: it covered the
// crossed swords. It stands on the disc's shoulder, off the sign's middle, chosen or not, and clear of the next tab.
TEST_F(PVPMenuTabTest, TheTabsCountStandsOnItsDiscsShoulderChosenOrNot) {
    const auto bounds = [](const GameObject& object) {
        return RectUtility::ScreenBounds(*object.GetComponent<RectTransform>());
    };
    ASSERT_FALSE(Tab()->BadgeText().empty());
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen ? "chosen" : "not chosen");
        Tab()->SetIsOn(chosen);
        driver.Advance(1);
        const Ref<GameObject> container = Driver::Find(chosen ? "Bar/Tabs/PVP/On" : "Bar/Tabs/PVP/Off");
        ASSERT_TRUE(container && container->ActiveInHierarchy());
        const Ref<Transform> disc = container->GetTransform()->GetChild(0);
        const Rect sign = bounds(*disc->GetChild(0)->GetGameObject());
        const Rect badge = bounds(*Driver::Find("Bar/Tabs/PVP/Badge"));
        EXPECT_GT(badge.Center().x, sign.Center().x + sign.width / 4) << "it stands over the sign's middle";
        EXPECT_GT(badge.Center().y, sign.Center().y + sign.height / 4) << "it stands over the sign's middle";
        EXPECT_LT(badge.XMax(), bounds(*Driver::Find("Tabs/VIP")).x) << "it reaches over the next tab";
    }
}

TEST_F(PVPMenuTabTest, TheFirstVisitShowsTheRulesAndThenTheMatchesCard) {
    ASSERT_FALSE(HasCompletedTutorial(Tutorials::PVPEpisodeView));
    driver.Tap("Bar/Tabs/PVP");
    driver.WaitFor("PVPInfoDialog");
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::PVPEpisodeView));
    driver.Tap("PVPInfoDialog/Okay");
    driver.WaitUntil([] { return static_cast<bool>(ViewManager::Main()->GetViewComponent<EpisodeView>()); },
                     "the room list");
    EXPECT_EQ(ViewManager::Main()->GetViewComponent<EpisodeView>()->State(), kPVPTab);

    driver.Run("back");
    driver.Advance(1);
    driver.Tap("Bar/Tabs/PVP");
    driver.Advance(1);
    EXPECT_FALSE(Driver::Find("PVPInfoDialog")) << "the rules show once";
}

/// The tap waits for the matches' introduction; it used to choose the tab anyway and put out the cells' icons, leaving
/// a home where nothing showed what to tap, and then to open nothing at all until the home's popups came to the
/// introduction, which could take several visits. It now brings the introduction, which shows the way on.
TEST_F(PVPMenuTabTest, BeforeTheIntroductionATapOnTheTabBringsItAndChoosesNoTab) {
    UserTutorials().Forget(Tutorials::PVPIntro);
    ASSERT_FALSE(HasCompletedTutorial(Tutorials::PVPIntro));
    driver.Tap("Bar/Tabs/PVP");
    EXPECT_FALSE(Tab()->IsOn()) << "the tab is not chosen";
    EXPECT_TRUE(Driver::Find("Tabs/Career")->GetComponent<BottomMenuHudButtonView>()->IsOn());
    EXPECT_FALSE(ListOpen());
    ASSERT_TRUE(PVPFTUEView::Current());
    EXPECT_TRUE(PVPFTUEView::Current()->IsIntroTutorialActive());
}

/// The row of tabs over the open list of rooms has the same tab. A tap on it before the introduction started the
/// introduction under the list, where nobody saw it, and a second tap chose the tab: the player found an opponent and
/// went into the match's room before the introduction came over the home. The list makes way for it now.
TEST_F(PVPMenuTabTest, BeforeTheIntroductionATapOnTheListsTabClosesTheListAndBringsIt) {
    UserTutorials().Forget(Tutorials::PVPIntro);
    driver.Tap("Bar/Tabs/Career");
    driver.WaitUntil(&ListOpen, "the room list");
    driver.Advance(1);
    ASSERT_FALSE(PVPFTUEView::Current() && PVPFTUEView::Current()->IsIntroTutorialActive());
    driver.Tap("EpisodeView/Tabs/PVP");
    driver.Advance(2);
    EXPECT_FALSE(ListOpen()) << "the introduction shows over the home, not under the list";
    ASSERT_TRUE(PVPFTUEView::Current());
    EXPECT_TRUE(PVPFTUEView::Current()->IsIntroTutorialActive());
    EXPECT_TRUE(Driver::Find("PVPFTUEView/IntroTutorial/Card/Go")->ActiveInHierarchy());
    EXPECT_FALSE(Tab()->IsOn()) << "the tab is not chosen";
}

TEST_F(PVPMenuTabTest, TheCurrencysPillLeadsIntoTheMatchRoomAndDoesNothingOnceThere) {
    ASSERT_FALSE(InMatchRoom());
    TapCurrency();
    driver.WaitUntil(&InMatchRoom, "the match room");
    EXPECT_TRUE(PVPManager::Instance().CurrentlyInPVPExpansion());
    driver.Advance(2);

    TapCurrency();
    driver.Advance(1);
    EXPECT_TRUE(InMatchRoom());
    EXPECT_FALSE(ListOpen()) << "inside the room the pill opens nothing";
}

TEST_F(PVPMenuTabTest, NewlyReachedRewardsShowOnTheMeterOnceBeforeTheButtonGoesOn) {
    PVPManager& manager = PVPManager::Instance();
    UserTutorials().Complete(Tutorials::PVPEpisodeView);
    int first = 0;
    for (const Ptr<PVPRewardMessage>& reward : manager.ActiveEvent()->rewards) {
        if (reward->levelReward && !reward->levelReward->items.empty()) {
            first = reward->levelReward->level;
            break;
        }
    }
    ASSERT_GT(first, 0);
    manager.UserEvent()->points = first;
    ASSERT_EQ(manager.NumberOfUnclaimedRewards(), 1);

    driver.Tap("Bar/Tabs/PVP");
    driver.WaitFor("PVPRewardMeterView");
    EXPECT_FALSE(InMatchRoom());
    FindObjectsOfType<PVPRewardMeterView>().front()->CloseButtonPressed();
    driver.WaitUntil(&InMatchRoom, "the match room, once the new rewards were seen");
    EXPECT_EQ(manager.LastUnclaimedRewardsShownAmount(), 1);

    driver.Advance(2);

    TapCurrency();
    driver.Advance(1);
    EXPECT_TRUE(FindObjectsOfType<PVPRewardMeterView>().empty()) << "the same rewards are not shown twice";
    EXPECT_TRUE(InMatchRoom());
}

// The points tip that the meter shows by itself a moment after it opens hangs above the info button of the points it
// explains, not over the reward cards on the track under them.
TEST_F(PVPMenuTabTest, TheMetersOwnPointsTipStandsClearOfTheRewardCards) {
    UserTutorials().Complete(Tutorials::PVPReward);
    driver.Run("match meter");
    const Ref<GameObject> meter = driver.WaitFor("PVPRewardMeterView");
    driver.Advance(2);
    const Ref<GameObject> tip = Driver::Find("PVPRewardMeterView/Tip/Tooltip");
    ASSERT_TRUE(tip && tip->ActiveInHierarchy()) << "the tip showed by itself";
    const RectTransform& space = *meter->GetComponent<RectTransform>();
    const Rect bubble = RectUtility::BoundsIn(*tip->GetComponent<RectTransform>(), space);
    const Ref<GameObject> card =
        FindRecursively(Driver::Find("PVPRewardMeterView/Track/Viewport/Content/Tiers"), "Tile");
    ASSERT_TRUE(card) << "the track holds the tiers' cards";
    const Rect cards = RectUtility::BoundsIn(*card->GetComponent<RectTransform>(), space);
    EXPECT_GE(bubble.y, cards.YMax()) << "the bubble's foot stays above the cards";
    const Rect button =
        RectUtility::BoundsIn(*Driver::Find("PVPRewardMeterView/Points/Press")->GetComponent<RectTransform>(), space);
    EXPECT_GE(bubble.y, button.YMax() - 2) << "it hangs above the info button, not over it";
    EXPECT_TRUE(bubble.x <= button.Center().x && button.Center().x <= bubble.XMax())
        << "and its tail, at its foot, points down at the button";
}

} // namespace
} // namespace velmora::test
