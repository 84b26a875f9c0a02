#include "app/state/SaveNow.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "driver/HomeDriver.h"
#include "engine/core/Strings.h"
#include "messages/events/RewardMessages.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "messages/user/SavedFields.h"
#include "seasonpass/SeasonPassEvent.h"
#include "seasonpass/SeasonPassManager.h"
#include "support/GameFixture.h"
#include "support/KillFrames.h"
#include "support/Wallet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace velmora::test {
namespace {

/// The schedule's seasons run four weeks each and their ids come round every third season.
constexpr int64_t kSeason = 28 * 86'400;
constexpr int kReturningId = 900002;
/// The first day of a round of the returning id, and the round three seasons before it.
constexpr int64_t kRoundStarts = 1'805'932'800;
constexpr int64_t kOldRoundStarts = kRoundStarts - 3 * kSeason;
constexpr int kOldPoints = 120;

/// A player of the pass back after missing two seasons, whose record is of the returning id's old round: its points
/// reached and the premium pass bought, none of its rewards collected.
class SeasonPassReturnTest : public GameFixture {
protected:
    void SetUp() override {}

    /// Where the test keeps its arrival.
    static constexpr int kArrival = -1;

    static LaunchOptions Options(int frame) {
        LaunchOptions options = DefaultOptions();
        options.now = kRoundStarts + 7200;
        options.backend = "local";
        options.dataFolder /= Concat("pass-return-", frame);
        return options;
    }

    /// The arrival is made once, and each kill starts from a copy of its data folder, as a relaunch finds it.
    void Arrive(const LaunchOptions& options) {
        const std::filesystem::path arrival = Options(kArrival).dataFolder;
        if (!std::filesystem::exists(arrival)) {
            Launch(Options(kArrival));
            ArriveOnce();
        }
        LaunchOnACopyOf(arrival, options);
    }

    void ArriveOnce() {
        SetSavedLevel(SeasonPassManager::kMinLevel + 4);
        for (const Tutorials tutorial : {Tutorials::SeasonPassHUDIcon, Tutorials::SeasonPassFreeReward,
                                         Tutorials::SeasonPassPremium, Tutorials::SeasonPassDeluxe}) {
            UserTutorials().Complete(tutorial);
        }
        auto record = New<UserSeasonPassEventMessage>();
        record->id = kReturningId;
        record->startTime = static_cast<int>(kOldRoundStarts);
        record->endTime = static_cast<int>(kOldRoundStarts + kSeason);
        record->points = kOldPoints;
        record->premiumPurchased = true;
        record->lifetimePremiumPurchases = 1;
        kSavedSeasonPass.Of(Saved()) = record;
        SaveNow();
    }

    static Ptr<UserSeasonPassEventMessage> Record() { return App::User().Saved(kSavedSeasonPass); }

    /// What the player held, with the boosts of the home's gift to a player of the new economy who has had none.
    static Wallet WithTheFirstBoosts(Wallet held) {
        for (const Ptr<RewardItemMessage>& boost : AppConfig::InitialBoostBundleRewards()) {
            const auto owned = std::ranges::find(held.items, boost->id, &std::pair<int, int>::first);
            if (owned != held.items.end()) {
                owned->second += boost->quantity;
            } else {
                held.items.emplace_back(boost->id, boost->quantity);
            }
        }
        std::ranges::sort(held.items);
        return held;
    }
};

// The old round's record held the returning round inactive for all its days: no pass, no icon.
TEST_F(SeasonPassReturnTest, TheReturningRoundStartsAfreshOnceTheOldOnesRewardsArePaidOnceWhateverFrameAKillComesAt) {
    Wallet paid;
    // The shared frames cover each stage of the way after the pay-out: its own frame (0), with the write of the rewards
    // and the record together; the reward view on its way in over the pass (1 to 5); and that view up, waiting for the
    // player's press (120). What follows the press (the old round's end seen, the returning round's start) comes after
    // every relaunch, through the home's popups.
    for (const int frame : KillFrames()) {
        SCOPED_TRACE(Concat("killed ", frame, " frames after the old round paid"));
        const LaunchOptions options = Options(frame);
        Arrive(options);
        ASSERT_FALSE(SeasonPassManager::Instance().GetActiveEvent()) << "the old round's record runs nothing";
        const Wallet before = Wallet::Held();
        // As the home's popups do at the next visit.
        ASSERT_TRUE(SeasonPassManager::Instance().ShowDialogIfNeeded(true));
        driver.WaitUntil([] { return Record()->startTime == kOldRoundStarts && !Record()->rewardsCollected.empty(); },
                         "the old round's rewards");
        const Wallet atPayOut = Wallet::Held();
        driver.Step(frame);
        Kill();
        Launch(options);
        PassEveryHomePopupUntil(driver, [] {
            return SeasonPassManager::Instance().GetActiveEvent() && !Driver::Find("SeasonPassGenericView") &&
                   !Driver::Find("SeasonPassView") && HasCompletedTutorial(Tutorials::InitialBoostBundle);
        });
        const Wallet after = Wallet::Held();
        EXPECT_NE(after, before) << "the old round's rewards are not lost";
        if (frame == KillFrames().front()) {
            paid = after;
        }
        EXPECT_EQ(after, paid) << "nor paid twice";
        // The home's popups after the relaunch bring the first boosts' gift, which this player has not had yet; nothing
        // else comes after the pay-out.
        EXPECT_EQ(after, WithTheFirstBoosts(atPayOut)) << "nor paid again at the relaunch, at whatever frame";
        const Ptr<SeasonPassEventMessage> running = SeasonPassManager::Instance().GetActiveEvent();
        ASSERT_TRUE(running) << "the returning round runs";
        EXPECT_EQ(running->id, kReturningId);
        EXPECT_EQ(Record()->startTime, kRoundStarts);
        EXPECT_EQ(Record()->points, 0);
        EXPECT_FALSE(Record()->premiumPurchased);
        EXPECT_EQ(Record()->lifetimePremiumPurchases, 1);
        EXPECT_EQ(Record()->previousSeasonPassId, kReturningId);
        std::filesystem::remove_all(options.dataFolder);
        if (HasFailure()) {
            break;
        }
    }
    std::filesystem::remove_all(Options(kArrival).dataFolder);
}

} // namespace
} // namespace velmora::test
