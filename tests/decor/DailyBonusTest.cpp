/*
 * Checks which tile of the daily bonus is due, who is offered it and how its dialog sounds. The
 * date tests write a last collection into the saved state and ask the manager for the tile due at
 * a chosen local time. Times are written as local seconds from a fixed Monday and turned into Unix
 * time for the zone being tried.
 */
#include "config/player/PlayerAccount.h"
#include "decor/dailybonus/DailyBonusManager.h"
#include "decor/dailybonus/DailyBonusView.h"
#include "engine/core/Time.h"
#include "messages/user/UserStateMessage.h"
#include "services/audio/AudioController.h"
#include "services/audio/AudioNode.h"
#include "support/GameFixture.h"

namespace velmora::test {
namespace {

/// Monday 28 December 2026, 00:00 UTC.
constexpr int64_t kMondayUtc = 1798416000;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;

class DailyBonus : public GameFixture {
protected:
    /// The Unix time at which the zone's clocks show that local time.
    static int64_t AtLocal(int64_t local) {
        // The offset is looked up by Unix time, which isn't known yet, so the local time serves as
        // a first guess and the next line looks it up again at the guess. In Asia/Tokyo, nine
        // hours ahead, 1798416000 becomes 1798383600.
        int64_t unix = local - Clock::UtcOffsetSeconds(local);
        return local - Clock::UtcOffsetSeconds(unix);
    }

    static void Collected(int64_t local, int tile) {
        Saved().dailyBonusCollectionTime = static_cast<int>(AtLocal(local));
        Saved().dailyBonusDay = tile;
    }

    static int DueAt(int64_t local) { return DailyBonusManager::Instance().DueTile(AtLocal(local)); }
};

// Each zone is west or east of UTC, up to the date line, so that its midnight falls on either side of UTC's.
TEST_F(DailyBonus, IsOfferedOncePerLocalDayAndCountsTheWeeksCollectionsInEveryZone) {
    struct Case {
        const char* what;
        int64_t collected; // local seconds from Monday 00:00; -1 for never
        int tile;
        int64_t now;
        int due; // the tile offered, -1 for none
    };
    // The tile counts collections within the week, not weekdays: after tile 0 on Monday, Wednesday
    // offers tile 1. A new week starts again at 0, even on the same weekday.
    const std::vector<Case> cases = {
        {"first collection on a Thursday", -1, 0, 3 * kDay + 10 * kHour, 0},
        {"Monday, then Wednesday", 10 * kHour, 0, 2 * kDay + 9 * kHour, 1},
        {"Sunday, then Monday", 6 * kDay + 12 * kHour, 5, 7 * kDay + 8 * kHour, 0},
        {"Tuesday at 23:00, then Wednesday at 00:30", kDay + 23 * kHour, 1, 2 * kDay + kHour / 2, 2},
        {"twice on one Tuesday", kDay + kHour, 1, kDay + 23 * kHour, -1},
        {"Tuesday, then the Tuesday a week later", kDay + 9 * kHour, 1, 8 * kDay + 8 * kHour, 0},
    };
    for (const char* zone : {"UTC", "America/Los_Angeles", "Asia/Tokyo", "Pacific/Kiritimati", "Pacific/Pago_Pago"}) {
        Clock::SetTimeZone(zone);
        for (const Case& c : cases) {
            SCOPED_TRACE(Concat(zone, ": ", c.what));
            if (c.collected < 0) {
                Saved().dailyBonusCollectionTime = 0;
                Saved().dailyBonusDay = 0;
            } else {
                Collected(kMondayUtc + c.collected, c.tile);
            }
            EXPECT_EQ(DueAt(kMondayUtc + c.now), c.due);
        }
    }
    // The zone is set for the whole process, so it's put back for the tests that follow.
    Clock::SetTimeZone("UTC");
}

TEST_F(DailyBonus, ADeviceClockBehindTheLastCollectionOffersNothing) {
    Collected(kMondayUtc + 3 * kDay, 2);
    // Collected on Thursday at 00:00 and asked on Wednesday at 00:00: an earlier day counts as
    // nothing due, not as a new day.
    EXPECT_EQ(DueAt(kMondayUtc + 2 * kDay), -1);
}

TEST_F(DailyBonus, IsForPlayersFromLevelFifteenOnTheNewEngine) {
    SetSavedLevel(DailyBonusManager::kMinLevel - 1);
    EXPECT_FALSE(DailyBonusManager::Instance().IsEnabled());
    EXPECT_FALSE(DailyBonusManager::Instance().ShowPopupIfNeeded());
    SetSavedLevel(DailyBonusManager::kMinLevel);
    // The level alone isn't enough: at the minimum level the account's engine flag decides.
    EXPECT_EQ(DailyBonusManager::Instance().IsEnabled(), UserAccount().IsNewPuzzleEngineAndEconomy());
}

// The template names the sound and its animator asks for it once today's tile is marked.
TEST_F(DailyBonus, TheDialogPlaysItsOpeningSoundOnceAsItOpens) {
    const auto openingSounds = [] {
        std::vector<float> volumes;
        for (const Ref<AudioNode>& node : AudioController::Instance().GetComponentsInChildren<AudioNode>(true)) {
            if (node->FileName().find("sfx_daily_bonus_open") != std::string::npos) {
                volumes.push_back(node->Volume());
            }
        }
        return volumes;
    };
    DailyBonusView::Present(2);
    driver.WaitFor("DailyBonusDialog");
    driver.Step(20);
    // Comparing the whole list checks both the count and the volume, so a second node with this
    // sound would fail too.
    EXPECT_EQ(openingSounds(), std::vector<float>{0.75f});
}

} // namespace
} // namespace velmora::test
