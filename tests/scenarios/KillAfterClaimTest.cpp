#include "app/state/SaveNow.h"
#include "config/player/Tutorials.h"
#include "engine/core/Strings.h"
#include "mastery/MasteryChain.h"
#include "mastery/MasteryManager.h"
#include "messages/content/DIYMessages.h"
#include "messages/events/RewardMessages.h"
#include "messages/quests/QuestMessages.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "messages/sweepstakes/SweepstakesMessages.h"
#include "quests/PlayerQuests.h"
#include "quests/QuestQueries.h"
#include "quests/QuestRecords.h"
#include "seasonpass/SeasonPassEvent.h"
#include "seasonpass/SeasonPassManager.h"
#include "support/GameFixture.h"
#include "support/KillFrames.h"
#include "support/RunningSweepstakes.h"
#include "support/Wallet.h"
#include "sweepstakes/SweepstakesManager.h"

#include <cctype>

namespace velmora::test {
namespace {

/// Within a season of the season pass, which the schedule writes around the day of the game's clock.
constexpr int64_t kInASeason = 1810000000;
constexpr int kQuestCoins = 300;
/// The sweepstakes' second prize, in gems.
constexpr int kSecondPrize = 1;
constexpr int kSecondPrizeGems = 50;
constexpr char kMasteriesShow[] = "1";
constexpr int kMasteryLevel = 60;
/// Past the second level of the masteries' chain of won levels.
constexpr int kWinsForTheSecondMastery = 300;
/// Enough for the sweepstakes meter's first tiers.
constexpr int kTicketsEarned = 40;

/// One way by which a reward that the player claims reaches them, outside the store: it is set up and saved, then
/// claimed as its button does.
struct ClaimPath {
    const char* name;
    /// The game's clock, when the path needs a time of its own.
    int64_t now;
    /// The layout of the HUD, when the path needs one that shows it (the masteries show on a phone on its side).
    const char* portraitMode;
    void (*arrive)();
    void (*claim)();
    /// Whether the claim is still offered, as after a kill that came before it was saved.
    bool (*claimable)();
    /// What the claim adds to in the feature's own currency, where it pays one.
    int (*own)() = nullptr;
};

void PrintTo(const ClaimPath& path, std::ostream* out) {
    *out << path.name;
}

std::string questId;

Ptr<UserQuestProgressMessage> TheQuest() {
    return PlayerQuests::GetQuestById(questId, false);
}

/// The masteries' chain of won levels, with its counts read afresh.
Ptr<MasteryChain> WinsChain() {
    MasteryManager::Instance().Refresh();
    for (const Ptr<MasteryChain>& chain : MasteryManager::Instance().GetMasteryChains()) {
        if (chain->Chain.front()->Type == "WinCount") {
            return chain;
        }
    }
    return nullptr;
}

Ptr<SeasonPassEventMessage> TheSeason() {
    return SeasonPassManager::Instance().GetActiveEvent();
}

Ptr<UserSweepstakesMessage> TheSweepstakes() {
    return App::User().User()->sweepstakes;
}

/// The first of the sweepstakes meter's tiers that pays something and that the player's tickets have reached,
/// unclaimed.
int TierToClaim() {
    const Ptr<UserSweepstakesMessage> record = TheSweepstakes();
    const auto& tiers = SweepstakesManager::MeterRewards();
    for (int index = 0; record && index < std::ssize(tiers); ++index) {
        if (tiers[index] && !tiers[index]->items.empty() &&
            tiers[index]->level <= SweepstakesManager::Instance().TicketCount() &&
            !record->claimedRewards.contains(tiers[index]->level)) {
            return index;
        }
    }
    return -1;
}

const ClaimPath kPaths[] = {
    {"quest", 0, nullptr,
     [] {
         App::State()->lastKnownServerTime = TimeUtils::ServerTimeNow();
         QuestMessage definition;
         definition.type = "CollectColor1";
         definition.target = 10;
         definition.rewardType = RewardItemMessage::CoinItemId;
         definition.rewardQuantity = kQuestCoins;
         const Ptr<UserQuestProgressMessage> quest = CreateQuest(definition, TodayStartDate(), 1, true);
         quest->Progress = definition.target;
         App::User().User()->activeQuests.push_back(quest);
         questId = quest->Id;
     },
     [] { Claim(TheQuest()); }, [] { return TheQuest() && !TheQuest()->Claimed; }},
    {"season pass step", kInASeason, nullptr,
     [] {
         App::User().User()->level = SeasonPassManager::kMinLevel;
         const Ptr<SeasonPassEventMessage> season = SeasonPassManager::Instance().StartNextEvent();
         ASSERT_TRUE(season) << "a season to climb";
         SeasonPassEvent::SetPoints(*season, SeasonPassEvent::GetMaxPoints(*season));
     },
     [] { SeasonPassEvent::CollectReward(*TheSeason(), 1, SeasonPassEvent::RewardType::Regular); },
     [] {
         return TheSeason() && SeasonPassEvent::CanCollectReward(*TheSeason(), 1, SeasonPassEvent::RewardType::Regular);
     }},
    {"sweepstakes prize", 0, nullptr,
     [] {
         const Ptr<UserSweepstakesMessage> record = RunSweepstakes();
         record->claimInstructions = New<ClaimInstructionsMessage>();
         record->claimInstructions->prizeIndex = kSecondPrize;
         App::State()->userConfig->sweepstakes->secondPrizeGems = kSecondPrizeGems;
     },
     [] { SweepstakesManager::Instance().GrantReward(); },
     [] { return TheSweepstakes() && !TheSweepstakes()->rewardClaimed; }},
    {"sweepstakes meter tier", 0, nullptr,
     [] {
         RunSweepstakes();
         SweepstakesManager::Instance().EarnTickets(kTicketsEarned);
     },
     [] { SweepstakesManager::Instance().ClaimReward(TierToClaim(), false); }, [] { return TierToClaim() == 0; },
     [] { return SweepstakesManager::Instance().TicketCount(); }},
    {"mastery level", 0, kMasteriesShow,
     [] {
         App::User().User()->level = kMasteryLevel;
         App::User().User()->shownMasteryBackfillLevelUpView = true;
         App::User().CompleteTutorial(Tutorials::ProfileMastery);
         App::User().User()->totalGamesWon = kWinsForTheSecondMastery;
         ASSERT_TRUE(WinsChain()) << "a chain of won levels";
     },
     [] { MasteryManager::Instance().HandlePopupsAndToasts(MasteryToastTiming::HUDView); },
     [] { return WinsChain() && !WinsChain()->Chain[1]->Claimed; }},
};

/// What a claim can add to: the player's wallet and the feature's own currency.
struct Holdings {
    Wallet wallet;
    int own = 0;

    bool operator==(const Holdings&) const = default;
    friend void PrintTo(const Holdings& held, std::ostream* out) {
        PrintTo(held.wallet, out);
        *out << ", " << held.own << " of the feature's own";
    }
};

class KillAfterClaimTest : public GameFixture, public testing::WithParamInterface<ClaimPath> {
protected:
    void SetUp() override {}
    void TearDown() override { MasteryManager::Instance().Forget(); }

    static LaunchOptions Options(const ClaimPath& path, int frame) {
        LaunchOptions options = DefaultOptions();
        options.backend = "local";
        options.dataFolder /= Concat(ReplaceAll(path.name, " ", "-"), "-", frame);
        if (path.now > 0) {
            options.now = path.now;
        }
        if (path.portraitMode) {
            options.settings["DEBUG_PORTRAIT_MODE"] = path.portraitMode;
        }
        return options;
    }

    static Holdings HeldFor(const ClaimPath& path) { return {Wallet::Held(), path.own ? path.own() : 0}; }

    void Arrive(const ClaimPath& path, int frame) {
        std::filesystem::remove_all(Options(path, frame).dataFolder);
        Launch(Options(path, frame));
        path.arrive();
        SaveNow();
        ASSERT_TRUE(path.claimable()) << "nothing to claim";
    }
};

// Each path is a test of its own, so that the paths run side by side.
TEST_P(KillAfterClaimTest, AKillAtAnyFrameAfterAClaimLeavesItPaidExactlyOnce) {
    const ClaimPath& path = GetParam();
    Arrive(path, -1);
    const Holdings before = HeldFor(path);
    path.claim();
    driver.Step(10);
    const Holdings credited = HeldFor(path);
    ASSERT_NE(credited, before) << "the claim paid nothing";
    EXPECT_FALSE(path.claimable()) << "a claim is offered once";
    for (const int frame : KillFrames()) {
        SCOPED_TRACE(Concat("killed ", frame, " frames after the claim"));
        Arrive(path, frame);
        path.claim();
        driver.Step(frame);
        Kill();
        Launch(Options(path, frame));
        // A claim that the kill cut short before it was saved is still offered, and the player claims it again.
        if (path.claimable()) {
            path.claim();
            driver.Step(10);
        }
        EXPECT_EQ(HeldFor(path), credited);
        EXPECT_FALSE(path.claimable());
        std::filesystem::remove_all(Options(path, frame).dataFolder);
        if (HasFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Every, KillAfterClaimTest, testing::ValuesIn(kPaths), [](const auto& test) {
    std::string name = test.param.name;
    std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

} // namespace
} // namespace velmora::test
