/*
 * Opens the boost streak's intro dialog for two kinds of joined event in turn, checks its timer,
 * and closes it through its button. Each pass saves a new record with the same dates, so the
 * difference in the timer comes from the event. The clock is fixed before a record is written,
 * because the time left is reckoned from it.
 */
#include "events/booststreak/BoostStreakIntroView.h"

#include "app/App.h"
#include "engine/core/Time.h"
#include "events/booststreak/BoostStreakManager.h"
#include "messages/events/BoostStreakMessages.h"
#include "messages/user/SavedFields.h"
#include "support/GameFixture.h"
#include "ui/text/fonts/FontController.h"

namespace velmora::test {
namespace {

constexpr int64_t kMarch1 = 1'803'859'200; // midnight of 1 March 2027, UTC
constexpr int64_t kDay = 86'400;
// The player of the new engine and economy sees the dialog's variant of it.
constexpr char kDialog[] = "BoostStreakIntroDialog_Arctic";

/// A player at noon on 2 March 2027 who has joined either a streak of a week from 1 March or the permanent one.
class BoostStreakViews : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Clock::SetTimeZone("UTC");
        App::State()->timeSkew = 0;
        App::State()->lastKnownServerTime = kMarch1 + kDay + kDay / 2;
        Clock::Simulate(kMarch1 + kDay + kDay / 2);
    }

    static Ptr<BoostStreakEventMessage> Join(bool permanent) {
        Ptr<BoostStreakEventMessage> event = BoostStreakManager::AlwaysOnEvent();
        if (!permanent) {
            event = New<BoostStreakEventMessage>();
            event->id = 3;
            event->localStartDate = "LD:2027-03-01";
            event->localDays = 7;
        }
        auto record = kSavedBoostStreak.Of(Saved()) = New<UserBoostStreakEventMessage>();
        record->id = event->id;
        // The record keeps seconds in an int, and the later time, 1,804,464,000, still fits in 32
        // bits. The permanent event gets these dates too, so its hidden timer is not due to a
        // missing end.
        record->startTime = static_cast<int>(kMarch1);
        record->endTime = static_cast<int>(kMarch1 + 7 * kDay);
        return event;
    }

    static bool Shown(const std::string& name) {
        const Ref<GameObject> found = Driver::Find(name);
        return found && found->ActiveInHierarchy();
    }
};

TEST_F(BoostStreakViews, TheIntroCountsDownAScheduledStreakButShowsNoEndForThePermanentOne) {
    struct Case {
        bool permanent;
        bool timer;
        const char* left;
    };
    // The end is midnight of 8 March, 5 days 12 hours after noon on the 2nd. A few seconds have
    // run by the time the label is read, and the unfinished hour is dropped, which gives 11h.
    for (const Case c : {Case{false, true, "5 days 11h"}, Case{true, false, ""}}) {
        SCOPED_TRACE(c.permanent ? "permanent" : "scheduled");
        int closed = 0;
        BoostStreakIntroView::Present(Join(c.permanent), true, [&closed] { ++closed; });
        driver.WaitFor(kDialog);
        driver.Advance(2);
        EXPECT_EQ(Shown(Concat(kDialog, "/Timer")), c.timer);
        if (c.timer) {
            EXPECT_EQ(Driver::Find(Concat(kDialog, "/Timer/Time"))->GetComponent<FontController>()->GetText(), c.left);
        }
        EXPECT_EQ(closed, 0) << "the dialog stays until it is closed";
        driver.Tap(Concat(kDialog, "/Play"));
        driver.Advance(1);
        EXPECT_EQ(closed, 1);
    }
}

} // namespace
} // namespace velmora::test
