/*
 * Opens the chest event's dialogs and its progress strip in a running game and reads back what
 * their scene objects show. A test calls Follow to install one event with the player's saved
 * record of it, then configures a view with that event and checks names, texts and meter values.
 * The tests and the views meet in shared state, namely the event list, the saved record and the
 * clock, so these are set before a view is configured. Scene objects are found by slash-separated
 * names, which must match the templates' hierarchy.
 */
#include "engine/animation/Animator.h"
#include "engine/canvas/widgets/Slider.h"
#include "events/chest/ChestInfoView.h"
#include "events/chest/ChestManager.h"
#include "events/chest/ChestProgressView.h"
#include "messages/events/ChestMessages.h"
#include "messages/events/RewardMessages.h"
#include "messages/user/SavedFields.h"
#include "rewards/RewardTooltipView.h"
#include "support/GameFixture.h"
#include "ui/text/fonts/FontController.h"

namespace velmora::test {
namespace {

constexpr int64_t kMarch1 = 1'803'859'200; // midnight of 1 March 2027, UTC

/// A player at level 40 on 2 March 2027 following a chest of four days whose stages are reached at `stages` wins.
class ChestViews : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The event starts on a local date, so the zone is fixed to make that date's midnight
        // equal kMarch1 on whatever machine runs the test.
        Clock::SetTimeZone("UTC");
        At(kMarch1 + 86'400);
        SetSavedLevel(40);
    }

    // Sets the server time and the simulated clock to the same moment; with no skew between them,
    // code that reads either one agrees on `now`.
    void At(int64_t now) {
        App::State()->timeSkew = 0;
        App::State()->lastKnownServerTime = now;
        Clock::Simulate(now);
    }

    // Replaces the event list with a single chest and saves a record whose id and times agree with
    // it. `wins` is the count reached and `winsBefore` the count the strip starts its animation
    // from.
    Ptr<ChestEventMessage> Follow(std::vector<int> stages, int wins, int winsBefore = 0) {
        auto event = New<ChestEventMessage>();
        event->id = 7;
        event->localStartDate = "LD:2027-03-01";
        event->localDays = 4;
        for (int level : stages) {
            // The quantity grows with the goal, so a goal of 20 gives 2,000, and stages can be
            // told apart by their reward.
            event->rewards.push_back(New<LevelRewardMessage>(
                level, std::vector<Ptr<RewardItemMessage>>{New<RewardItemMessage>(1301, 100 * level)}));
        }
        ChestManager::ChestEvents() = {event};
        // The local pointer and the saved field refer to one record, so the fields filled in below
        // reach the player's save.
        auto record = kSavedChest.Of(Saved()) = New<UserChestEventMessage>();
        record->id = event->id;
        record->startTime = static_cast<int>(kMarch1);
        record->endTime = static_cast<int>(kMarch1 + 4 * 86'400);
        record->level = wins;
        record->lastLevel = winsBefore;
        return event;
    }

    // A call to Follow passed as an argument is evaluated first, so the event and the record exist
    // before the view does. The step after Configure lets the scene update once before the test
    // reads it.
    template <class View>
    Ref<View> Open(const char* path, const Ptr<ChestEventMessage>& event, Action<> closed = {}) {
        const Ref<View> view = driver.Show(path)->GetComponent<View>();
        view->Configure(event, false, std::move(closed));
        driver.Step();
        return view;
    }

    // Looks at the object's own active flag, not at its parents', and counts a missing object as
    // not shown. Text, in contrast, needs the object to exist.
    static bool Shown(std::string_view name) { return Driver::Find(name) && Driver::Find(name)->ActiveSelf(); }
    static std::string Text(std::string_view name) {
        return Driver::Find(name)->GetComponent<FontController>()->GetText();
    }
};

TEST_F(ChestViews, TheThreeStageDialogTicksTheStagesReachedAndLightsTheCurrentOne) {
    Open<ChestInfoView>(ChestInfoView::kTemplate, Follow({10, 20, 50}, 12));
    EXPECT_TRUE(Shown("Stage1/Gift/Check"));
    EXPECT_FALSE(Shown("Stage2/Gift/Check"));
    EXPECT_EQ(std::vector<bool>({Shown("Stage1/Highlight"), Shown("Stage2/Highlight"), Shown("Stage3/Highlight")}),
              std::vector<bool>({false, true, false}));
    EXPECT_EQ(Text("Stage3/Goal"), "50");
}

// Stages are numbered from one here. At 12 wins stage 1 is passed and there is no stage 4, so
// neither call may open a tooltip, while stage 2 asks for 20 - 12 = 8 more wins.
TEST_F(ChestViews, APassedStageShowsNoRewardsAndTheNextOneTellsTheWinsStillNeeded) {
    const Ref<ChestInfoView> view = Open<ChestInfoView>(ChestInfoView::kTemplate, Follow({10, 20, 50}, 12));
    view->ShowGiftInfo(1);
    view->ShowGiftInfo(4);
    driver.Advance(0.5);
    EXPECT_FALSE(Shown("Stage1/TooltipHolder"));
    view->ShowGiftInfo(2);
    driver.Advance(0.5);
    EXPECT_TRUE(Shown("Stage2/TooltipHolder"));
    EXPECT_EQ(Text("Stage2/TooltipHolder/Tooltip/Instruction"), "Win 8 more levels for these rewards!");
}

// Twelve wins against a goal of 10 would read 12 / 10 and a value of 1.2 if the meter were not
// capped.
TEST_F(ChestViews, TheOneStageDialogStopsItsMeterAtTheGoal) {
    Open<ChestInfoOneStageView>(ChestInfoOneStageView::kTemplate, Follow({10}, 12));
    EXPECT_EQ(Text("Meter/Progress"), "10 / 10");
    EXPECT_FLOAT_EQ(Driver::Find("Meter")->GetComponent<Slider>()->GetValue(), 1);
}

TEST_F(ChestViews, ADialogClosesItselfWhenTheChestEndsAndTellsItsOpenerOnce) {
    int closed = 0;
    const Ref<ChestInfoView> view =
        Open<ChestInfoView>(ChestInfoView::kTemplate, Follow({10, 20, 50}, 12), [&closed] { ++closed; });
    // One second after the record's end time, which lies four days after the start.
    At(kMarch1 + 4 * 86'400 + 1);
    driver.Advance(1.5);
    EXPECT_EQ(closed, 1);
    driver.Advance(1);
    // The reference turns false once the view is destroyed, and the extra second shows that the
    // callback does not run again on the way out.
    EXPECT_FALSE(view) << "the dialog has gone";
    EXPECT_EQ(closed, 1);
}

TEST_F(ChestViews, TheWinThatReachesAStageFillsTheStripAndTheNextStartsFromNothing) {
    const Ptr<ChestEventMessage> chest = Follow({10, 20, 50}, 10, 9);
    const Ref<ChestProgressView> strip = driver.Show(ChestProgressView::kTemplate)->GetComponent<ChestProgressView>();
    strip->Configure(chest, nullptr, true, {});
    EXPECT_EQ(Text("Meter/Progress"), "9 / 10");
    // The strip opened on the saved lastLevel of 9; the animation carries it to the record's level
    // of 10.
    strip->AnimateProgress();
    driver.Advance(1.5);
    EXPECT_EQ(Text("Meter/Progress"), "10 / 10");
    EXPECT_FLOAT_EQ(Driver::Find("Meter")->GetComponent<Slider>()->GetValue(), 1);
    EXPECT_TRUE(strip->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Complete"));

    // With the win marked as already shown, the stage from 10 to 20 is the current one, and its
    // meter counts from the previous goal: 10 - 10 = 0 out of 20 - 10 = 10.
    kSavedChest.Of(Saved())->lastLevel = 10;
    strip->Configure(chest, nullptr, false, {});
    EXPECT_EQ(Text("Meter/Progress"), "0 / 10");
}

// Equal goals leave a stage that spans no wins, which must not become the meter's range. At 10
// wins the strip goes on to the stage that ends at 20, hence 0 out of 10.
TEST_F(ChestViews, TwoStagesOfOneGoalStillFillTheStrip) {
    const Ref<ChestProgressView> strip = driver.Show(ChestProgressView::kTemplate)->GetComponent<ChestProgressView>();
    strip->Configure(Follow({10, 10, 20}, 10), nullptr, false, {});
    EXPECT_EQ(Text("Meter/Progress"), "0 / 10");
}

} // namespace
} // namespace velmora::test
