/*
 * Plays through the reward views as a player would, with a driver that shows views, taps, presses
 * back and advances time. The list tests take the cells of one leaderboard tooltip and configure
 * them again and again. The dialog tests present the gift or furniture dialog with a callback,
 * wait for it by name, close it and wait until it has gone. Hidden cells, payouts and callbacks
 * are checked by count, since showing or paying twice is the usual way for these to go wrong.
 */
#include "app/localization/Languages.h"
#include "config/player/PlayerLives.h"
#include "config/player/PlayerSettings.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/app/Screen.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Text.h"
#include "messages/events/RewardMessages.h"
#include "rewards/EventRewardView.h"
#include "rewards/RewardItemView.h"
#include "rewards/RewardListView.h"
#include "rewards/RewardTooltipView.h"
#include "rewards/TooltipManager.h"
#include "seasonpass/info/RewardedFurnitureInfoView.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// An id the list leaves out: with it among three items, two cells are shown.
constexpr int kUnknownItem = 4242;

RewardList Items(std::initializer_list<std::pair<int, int>> idsAndQuantities) {
    RewardList items;
    for (const auto& [id, quantity] : idsAndQuantities) {
        items.push_back(New<RewardItemMessage>(id, quantity));
    }
    return items;
}

class RewardViews : public GameFixture {
protected:
    /// The eight cells of the tooltip's list.
    Ref<RewardListView> List() {
        // The tooltip is brought up and given half a second before its list is handed out, so the
        // tests start with the cells in place.
        const Ref<GameObject> tooltip = driver.Show("events/leaderboard/RewardTooltipLeaderboardView");
        tooltip->GetComponent<RewardTooltipView>()->Show();
        driver.Advance(0.5);
        return Driver::Find("Rewards")->GetComponent<RewardListView>();
    }

    /// What each active cell shows: its picture's name, or its quantity.
    static std::vector<std::string> Shown(const Ref<RewardListView>& list) {
        std::vector<std::string> shown;
        for (const Ref<Transform>& cell : list->GetGameObject()->GetTransform()->Children()) {
            // Unused cells stay in the hierarchy switched off, so a plain count of children would
            // be too high.
            if (cell->GetGameObject()->ActiveSelf()) {
                const Ref<GameObject> icon = Driver::Find(Concat("Rewards/", cell->GetGameObject()->Name(), "/Icon"));
                shown.push_back(icon->GetComponent<Image>()->GetSprite()->Name());
            }
        }
        return shown;
    }
};

TEST_F(RewardViews, AListFillsItsCellsInOrderOrShowsOneBoxForSeveral) {
    const Ref<RewardListView> list = List();
    struct Case {
        EventRewardBoxType box;
        RewardList items;
        int shown;
    };
    // Nine items in eight cells show eight. With the referral box several items share one cell,
    // but a single item still shows; with Chest1 the list shows nothing.
    const std::vector<Case> cases{
        {EventRewardBoxType::None, Items({{1301, 50}, {kUnknownItem, 1}, {1300, 5}}), 2},
        {EventRewardBoxType::None, Items({{1301, 1}, {1300, 1}, {1212, 1}, {1000, 1}, {1210, 1}}), 5},
        {EventRewardBoxType::None, RewardList(9, New<RewardItemMessage>(1301, 1)), 8},
        {EventRewardBoxType::SocialReferral2, Items({{1301, 50}, {1300, 5}, {1212, 1}}), 1},
        {EventRewardBoxType::SocialReferral2, Items({{1300, 5}}), 1},
        {EventRewardBoxType::Chest1, Items({{1301, 50}, {1300, 5}}), 0},
    };
    for (const Case& c : cases) {
        // The same list is used for every case, so cells left over from a fuller one would show in
        // the count: the third fills eight and the next may show one.
        list->Config(c.items, {}, true, "", c.box);
        EXPECT_EQ(list->GetViewsShown(), c.shown) << Concat(c.box);
    }
    list->Config(Items({{1301, 50}, {1300, 5}, {1212, 1}}), {}, true, "", EventRewardBoxType::SocialReferral2);
    // The count is 1 with or without the box's picture, so the sprite's name tells which was
    // drawn: the gift for three items, the gem itself for one.
    EXPECT_THAT(Shown(list), testing::ElementsAre(testing::HasSubstr("MultipleRewards_Gift_02")));
    list->Config(Items({{1300, 5}}), {}, true, "", EventRewardBoxType::SocialReferral2);
    EXPECT_THAT(Shown(list), testing::ElementsAre(testing::HasSubstr("gem")));
}

// "100 coins" ran past the sides of a narrow tile, such as a league tier's: where the words do not fit, the tile says
// the figure alone beside the coin's picture, in every language.
TEST_F(RewardViews, ANarrowTileSaysItsCoinsAndGemsWhole) {
    const Ref<GameObject> tier = driver.Show("events/pvp/PVPRewardMeterItemView");
    ASSERT_TRUE(tier);
    const Ref<GameObject> tile = FindRecursively(tier, "Reward1");
    ASSERT_TRUE(tile && tile->GetComponent<RewardItemView>());
    // The tile and everything above it are switched on, since text under an inactive parent would
    // not be laid out and could not be measured.
    for (Ref<Transform> up = tile->GetTransform(); up; up = up->Parent()) {
        up->GetGameObject()->SetActive(true);
    }
    const Ref<Text> amount = FindRecursively(tile, "Amount")->GetComponent<Text>();
    for (const Language& language : kLanguages) {
        // The language is set before Configure, which writes the text, so the words measured
        // belong to that language.
        UserSettings().SetLanguageCode(std::string(language.code));
        for (const auto& [id, quantity] : {std::pair{1301, 100}, std::pair{1300, 25}}) {
            tile->GetComponent<RewardItemView>()->Configure(New<RewardItemMessage>(id, quantity), {}, false, "", false);
            // A step passes between the new text and the check of whether it fits its box.
            driver.Step();
            EXPECT_TRUE(amount->FitsBox()) << language.code << ": \"" << amount->GetText() << "\" runs past the tile";
            // The words differ between languages, so only the figure is looked for; it must not be
            // cut to make the text fit.
            EXPECT_THAT(amount->GetText(), testing::HasSubstr(quantity == 100 ? "100" : "25")) << language.code;
        }
    }
}

TEST_F(RewardViews, APieceOfFurnitureIsNamedByItsRoomsStrings) {
    const Ref<RewardListView> list = List();
    // The item id is 0 here: the piece is given by the third argument, and its name must come from
    // there.
    list->Config({New<RewardItemMessage>(0, 1, 4001)}, {}, true, "", EventRewardBoxType::None);
    ASSERT_EQ(list->GetViewsShown(), 1);
    EXPECT_EQ(Driver::Texts("Rewards/Reward1/Amount"), "Orchard Rocker");
}

TEST_F(RewardViews, ABoxOpensOneTooltipAtATimeThatATouchOutsideCloses) {
    const Ref<RewardListView> list = List();
    list->Config(Items({{1301, 50}, {1300, 5}}), {}, true, "", EventRewardBoxType::GiftBox1);
    const Ref<GameObject> box = Driver::Find("Rewards/Reward1");
    driver.Tap("Rewards/Reward1");
    driver.Advance(0.5);
    const Ref<GameObject> first = TooltipManager::Instance().CurrentObject();
    ASSERT_TRUE(first);
    // The second tap falls on the box while the first tooltip is open: the old one must go and a
    // new one come.
    driver.TapAt(Driver::ScreenCentre(*box));
    driver.Advance(0.5);
    // A Ref turns false when its object is destroyed, so this shows that the first tooltip has
    // gone, not just been hidden.
    EXPECT_FALSE(first);
    const Ref<GameObject> second = TooltipManager::Instance().CurrentObject();
    ASSERT_TRUE(second);
    driver.TapAt(Driver::ScreenCentre(*second));
    // A tap on the tooltip itself is not a touch outside and must leave it open.
    EXPECT_TRUE(second);
    // Near the screen's corner, away from both the tooltip and the box.
    driver.TapAt({5, 5});
    driver.Step();
    EXPECT_FALSE(second);
}

TEST_F(RewardViews, TheGiftDialogSpeedsUpOnceOnBackAndPaysItsHandlerOnce) {
    int completed = 0;
    // Starts from a known amount of energy, so that the time read below is owed to the reward
    // alone.
    UserLives().DebugSetEnergy(5);
    EventRewardView::PresentGiftDialog(EventRewardBoxType::Chest2, New<RewardList>(Items({{1301, 50}, {1210, 1}})),
                                       [&completed] { ++completed; });
    const Ref<EventRewardView> view = driver.WaitFor("EventRewardView")->GetComponent<EventRewardView>();
    driver.Advance(1);
    // The box type chooses which picture is present: Chest2 is there and Chest1 is not.
    EXPECT_TRUE(Driver::Find("EventRewardView/Chest2"));
    EXPECT_FALSE(Driver::Find("EventRewardView/Chest1"));
    EXPECT_EQ(Driver::Find("Gift")->GetComponent<RewardListView>()->GetViewsShown(), 2);
    const Ref<Animator> animator = Driver::Find("EventRewardView/Lists")->GetComponent<Animator>();
    driver.Back();
    // The second press must change nothing: the speed stays at 2 rather than doubling to 4, and
    // the dialog stays open.
    driver.Back();
    EXPECT_EQ(animator->Speed(), 2);
    EXPECT_TRUE(Driver::Find("EventRewardView"));
    view->HideDialog();
    // Read between the two calls to HideDialog. A second payout would lengthen the 3600 seconds,
    // and a second completion would raise the counter to 2.
    const int until = UserLives().TimeUntilInfiniteEnergyStop();
    view->HideDialog();
    driver.WaitGone("EventRewardView");
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(until, 3600);
    EXPECT_EQ(UserLives().TimeUntilInfiniteEnergyStop(), 3600);
}

// The dialog had three cells: a race's first prize of eight things showed three of them.
TEST_F(RewardViews, TheGiftDialogShowsEveryThingOfALargePrizeAboveItsButton) {
    EventRewardView::PresentGiftDialog(
        EventRewardBoxType::TotalWins3,
        New<RewardList>(
            Items({{1210, 1}, {1710, 1}, {1720, 1}, {1730, 1}, {1750, 1}, {1760, 1}, {1770, 1}, {1780, 1}})));
    driver.WaitFor("EventRewardView");
    driver.Advance(1);
    const Ref<GameObject> gift = Driver::Find("EventRewardView/Gift");
    ASSERT_TRUE(gift);
    // Eight different items, so all of them need a cell of their own.
    EXPECT_EQ(gift->GetComponent<RewardListView>()->GetViewsShown(), 8);
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    const Rect cells = RectUtility::ScreenBounds(*gift->GetComponent<RectTransform>());
    const Rect button = RectUtility::ScreenBounds(*Driver::Find("EventRewardView/Next")->GetComponent<RectTransform>());
    EXPECT_FALSE(cells.Overlaps(button));
    // The overlap with the screen equals the cells' own rectangle, which holds only if no part of
    // it lies outside.
    EXPECT_EQ(cells.Intersection(screen), cells);
}

// A daily bonus or a mailbox gift comes with no picture of its own: the rays would burst over an empty space.
TEST_F(RewardViews, TheGiftDialogShowsItsRaysOnlyAroundAPicture) {
    // The same single reward is given both times, so the box type alone accounts for the rays.
    for (const auto& [box, decorated] :
         {std::pair{EventRewardBoxType::None, false}, {EventRewardBoxType::Chest1, true}}) {
        EventRewardView::PresentGiftDialog(box, New<RewardList>(Items({{1301, 50}})));
        const Ref<EventRewardView> view = driver.WaitFor("EventRewardView")->GetComponent<EventRewardView>();
        driver.Advance(1);
        EXPECT_EQ(static_cast<bool>(Driver::Find("EventRewardView/Decorations")), decorated) << int(box);
        view->HideDialog();
        // The next round looks the dialog up by the same name, so this one has to be gone first.
        driver.WaitGone("EventRewardView");
    }
}

// The fourth place's star serves every place down to the tenth, and a board's entry gift too.
TEST_F(RewardViews, OnlyThePodiumsStarsOfABoardCarryTheirPlace) {
    // Rank 2 carries its number, while rank 4 and the qualification gift share a star without one.
    for (const auto& [box, place] : {std::pair{EventRewardBoxType::LeaderboardRank2, "2"},
                                     {EventRewardBoxType::LeaderboardRank4, ""},
                                     {EventRewardBoxType::LeaderboardQualification, ""}}) {
        EventRewardView::PresentGiftDialog(box, New<RewardList>(Items({{1301, 50}})));
        const Ref<EventRewardView> view = driver.WaitFor("EventRewardView")->GetComponent<EventRewardView>();
        driver.Advance(1);
        std::string shown;
        // All texts under the decorations are joined, so an empty result means that no text there
        // says anything, not just that one is blank.
        for (const Ref<Text>& text : Driver::Find("EventRewardView/Decorations")->GetComponentsInChildren<Text>()) {
            shown += text->GetText();
        }
        EXPECT_EQ(shown, place) << int(box);
        view->HideDialog();
        driver.WaitGone("EventRewardView");
    }
}

TEST_F(RewardViews, TheFurnitureDialogPlacesOnlyByItsButtonAndAcknowledgesAlsoOnBack) {
    struct Case {
        bool canPlace;
        bool pressButton;
        int placed;
        const char* label;
    };
    // When the piece can be placed, back must not place it and the button must. When it cannot,
    // the callback is a mere acknowledgement, so back calls it too.
    for (const Case& c :
         {Case{true, false, 0, "Place it"}, Case{true, true, 1, "Place it"}, Case{false, false, 1, "OK"}}) {
        int placed = 0;
        RewardedFurnitureInfoView::Present(kUnknownItem, c.canPlace, [&placed] { ++placed; });
        driver.WaitFor("SeasonPassPremiumItemInfoDialog");
        driver.Advance(1);
        // The close button is offered only where leaving and accepting differ.
        EXPECT_EQ(bool(Driver::Find("SeasonPassPremiumItemInfoDialog/Close")), c.canPlace);
        // The label is searched with its quotes, so "OK" cannot match inside a longer word.
        EXPECT_NE(Driver::Tree().find(Concat("\"", c.label, "\"")), std::string::npos) << c.label;
        c.pressButton ? driver.Tap("SeasonPassPremiumItemInfoDialog/Main") : driver.Back();
        driver.WaitGone("SeasonPassPremiumItemInfoDialog");
        // Checked after the dialog has gone, so a callback made while closing is counted too.
        EXPECT_EQ(placed, c.placed) << c.canPlace << c.pressButton;
    }
}

} // namespace
} // namespace velmora::test
