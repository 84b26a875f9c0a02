#include "app/backend/Tracker.h"
#include "app/backend/WebSocketManager.h"
#include "app/state/SaveNow.h"
#include "config/player/AppUser.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/PlayerWallet.h"
#include "config/player/Tutorials.h"
#include "decor/dailybonus/DailyBonusManager.h"
#include "decor/dailybonus/DailyBonusView.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentSearch.h"
#include "events/streakchest/StreakChest.h"
#include "events/streakchest/StreakChestManager.h"
#include "hud/HUDPopupChain.h"
#include "hud/HUDView.h"
#include "mastery/MasteryChain.h"
#include "mastery/MasteryManager.h"
#include "messages/content/DIYMessages.h"
#include "messages/events/RewardMessages.h"
#include "messages/events/StreakChestMessages.h"
#include "messages/events/TeamChestMessages.h"
#include "messages/pvp/GDTMessages.h"
#include "messages/quests/QuestMessages.h"
#include "messages/referral/ReferralMessages.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "messages/sweepstakes/SweepstakesMessages.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "messages/user/UserFlags.h"
#include "messages/user/UserStateMessage.h"
#include "pvp/tournament/GDTManager.h"
#include "pvp/tournament/GDTRoundInfos.h"
#include "pvp/tournament/GDTRules.h"
#include "pvp/tournament/views/GDTRewardViews.h"
#include "quests/PlayerQuests.h"
#include "quests/QuestQueries.h"
#include "quests/QuestRecords.h"
#include "referral/ReferralRewards.h"
#include "referral/SocialReferralManager.h"
#include "referral/views/SocialReferralView.h"
#include "rewards/EventRewardView.h"
#include "seasonpass/SeasonPassEvent.h"
#include "seasonpass/SeasonPassManager.h"
#include "services/time/TimeUtils.h"
#include "support/GameFixture.h"
#include "support/KillFrames.h"
#include "support/RunningSweepstakes.h"
#include "support/TeamPlayerFixture.h"
#include "support/TodaysQuest.h"
#include "support/Wallet.h"
#include "sweepstakes/SweepstakesManager.h"
#include "teams/TeamAPI.h"
#include "teams/TeamListener.h"
#include "teams/TeamsService.h"
#include "teams/contest/TeamContest.h"
#include "teams/contest/TeamContestAPI.h"
#include "teams/contest/TeamContestManager.h"
#include "teams/teamchest/TeamChestManager.h"
#include "tools/debug/DebugLevels.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

namespace velmora::test {
namespace {

/// Within a season of the season pass, which the schedule writes around the day of the game's clock.
constexpr int64_t kInASeason = 1810000000;
/// The sweepstakes' second prize, in gems.
constexpr int kSecondPrize = 1;
constexpr int kSecondPrizeGems = 50;
constexpr char kMasteriesShow[] = "1";
constexpr int kMasteryLevel = 60;
/// Past the second level of the masteries' chain of won levels.
constexpr int kWinsForTheSecondMastery = 300;
/// Enough for the sweepstakes meter's first tiers.
constexpr int kTicketsEarned = 40;
/// Within the first day of a tournament of the content's schedule.
constexpr int64_t kInATournament = 1797469200;
constexpr int kTournamentLevel = 50;
/// Within a week of the streak chest, which the schedule starts each Tuesday.
constexpr int64_t kInAStreakChest = 1798000000;
constexpr int kStreakChestLevel = 45;
constexpr double kAMomentAtHome = 2;
constexpr int kGemsForTheStreakChest = 1000;
constexpr int kReferrerLevel = 40;
/// The backend's first friend redeems a code ten minutes after it is handed out.
constexpr int64_t kUntilTheFriendJoins = 11 * 60;
constexpr int kTeamLevel = 250;
/// The backend answers its debug calls, by which a test plays a team contest out, only with this setting.
constexpr char kContestDebugSetting[] = "VELMORA_CONTEST_DEBUG";
constexpr int kBotMembers = 12;
constexpr int kLevelsToOpenTheSecondTier = 10;
/// The backend's debug call ends a contest a minute after it is made.
constexpr double kUntilAnExpiringContestEnds = 61;
constexpr int kTeammate = 9001;
/// A member's most, of which two open the team chest's first level.
constexpr int kKeysGiven = 48;
/// A level whose start offers the boosts that the first boosts' gift holds.
constexpr int kFirstBoostsLevel = 20;

/// One way by which a reward that the player claims reaches them, outside the store: it is set up and saved, then
/// claimed as its button does.
struct ClaimPath {
    const char* name;
    /// The game's clock, when the path needs a time of its own.
    int64_t now;
    /// The layout of the HUD, when the path needs one that shows it (the masteries show on a phone on its side).
    const char* portraitMode;
    void (*arrive)(Driver&);
    void (*claim)(Driver&);
    /// Whether the claim is still offered, as after a kill that came before it was saved.
    bool (*claimable)();
    /// What the claim adds to in the feature's own currency, where it pays one.
    int (*own)() = nullptr;
    /// Lays out again after a relaunch what the path set up beside the save, such as an event that the schedule does
    /// not hold.
    void (*again)(Driver&) = nullptr;
    /// The day's bonus is left to be collected, as the path's own.
    bool leavesTheDailyBonus = false;
    /// A count of the player's that the claim moves with its pay-out, such as the quests completed.
    int (*count)() = nullptr;
    /// Where the claim only brings its pay-out's view, the player's press on that view, which the kill may come
    /// before; after a relaunch the game offers that view again, so a claim cut short is taken there.
    void (*collect)(Driver&) = nullptr;
    /// The arrival is long (a contest played out through the backend), so it is made once, and each claim starts
    /// from a copy of its data folder, as a relaunch finds it.
    bool arrivesOnce = false;
    /// What the kill does to the writes that the game has under way on other threads: a path whose claim once waited
    /// for a save on another thread is killed before that save reaches the disk.
    Engine::WritesUnderWay writesUnderWay = Engine::WritesUnderWay::Finish;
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
    return App::User().Saved(kSavedSweepstakes);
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

/// Takes what a claim's gift holds, as its button does once the gift has opened.
void TakeTheGift(Driver& driver) {
    driver.WaitFor("EventRewardView");
    driver.Advance(1.5);
    driver.Tap("EventRewardView/Next");
}

int DueBonusTile() {
    return DailyBonusManager::Instance().DueTile(TimeUtils::ServerTimeNow());
}

Ptr<StreakChestEventMessage> TheStreakChest() {
    return StreakChestManager::Instance().GetActiveStreakChestEvent();
}

/// The streak chests of the schedule, which the game reads once it has logged in, and a moment at home after it, in
/// which the game saves what it has joined of its own accord.
void ReadTheSchedulesStreakChests(Driver& driver) {
    driver.WaitUntil([] { return !StreakChestManager::StreakChestEvents().empty(); }, "the schedule's streak chests");
    driver.Advance(kAMomentAtHome);
}

Ptr<UserStreakChestMessage> TheStreakChestRecord() {
    const Ptr<StreakChestEventMessage> event = TheStreakChest();
    return event ? StreakChest::UserStreakChest(*event) : nullptr;
}

/// The tournament's finals, decided: the player's match placed first in the bracket given.
void DecideTheFinals(GDTBracket bracket) {
    SetSavedLevel(kTournamentLevel);
    const Ptr<UserGDTEventMessage> record = GDTManager::Instance().UserEvent();
    ASSERT_TRUE(GDTManager::Instance().ActiveEvent() && record) << "a tournament runs";
    auto finals = record->rounds.emplace_back(New<UserGDTRoundMessage>());
    finals->roundIndex = GDTRoundInfos::RoundCount() - 1;
    finals->bracket = bracket;
    finals->completed = true;
    auto match = finals->matches.emplace_back(New<UserGDTMatchMessage>());
    match->matchId = 1;
    match->roundIndex = finals->roundIndex;
    match->version = 2;
    match->matchState = GDTMatchState::Completed;
    match->rank = 1;
    ASSERT_FALSE(GDTManager::RewardsForRank(GDTManager::Instance().ActiveEvent(), bracket, 1).empty());
}

/// The finals over and their results closed, as the results' view goes on to the finals' reward when it closes.
void CloseTheFinalsResults(Driver& driver) {
    const Ptr<UserGDTRoundMessage> finals = GDTManager::Instance().UserEvent()->rounds.back();
    finals->showingCompletionFlow = finals->matches.back()->showingCompletionFlow = true;
    Clock::Simulate(EndTime(finals) + 1);
    GDTManager::Instance().CompletionFlow();
    driver.WaitFor("GDTRewardView");
}

bool TheFinalsRewardIsOffered() {
    const Ptr<UserGDTEventMessage> record = GDTManager::Instance().UserEvent();
    return record && !record->rewardsClaimed;
}

/// Collects the finals' reward on its view, which the home offers again after a relaunch.
void CollectTheFinalsReward(Driver& driver) {
    if (!TheFinalsRewardIsOffered()) {
        return;
    }
    if (!Driver::Find("GDTRewardView")) {
        ASSERT_TRUE(GDTManager::Instance().OfferUnclaimedFinalsReward()) << "the finals' reward offered again";
    }
    driver.WaitFor("GDTRewardView");
    driver.Advance(1);
    driver.Tap("GDTRewardView/Collect");
}

int TheTournamentsFinishes() {
    const Ptr<UserGDTEventMessage> record = GDTManager::Instance().UserEvent();
    return record ? record->top1kDiamondFinishes * 1000 + record->top1kGoldFinishes : -1;
}

/// The friend whom the backend has redeem the player's code, once they are past the first tier's level.
int friendId = 0;

Ptr<ReferredUserMessage> TheFriend() {
    for (const Ptr<ReferredUserMessage>& user : SocialReferralManager::Referrals()) {
        if (user && user->id == friendId) {
            return user;
        }
    }
    return nullptr;
}

void FetchTheFriends(Driver& driver) {
    SocialReferralManager::Instance().RefreshReferrals(false, true);
    driver.WaitUntil([] { return TheFriend() != nullptr; }, "the friend who redeemed the code");
}

/// A player whose code a friend redeemed ten minutes after it was handed out, now past the first tier's level.
void ReferAFriend(Driver& driver) {
    SetSavedLevel(kReferrerLevel);
    SocialReferralManager::Instance().RequestCode();
    driver.WaitUntil([] { return !SocialReferralManager::Codes().empty(); }, "the player's code");
    driver.Advance(1);
    Clock::Simulate(Clock::UnixSeconds() + kUntilTheFriendJoins);
    SocialReferralManager::Instance().RefreshReferrals(false, true);
    driver.WaitUntil([] { return !SocialReferralManager::Referrals().empty(); }, "the friend");
    friendId = SocialReferralManager::Referrals().front()->id;
    ASSERT_GE(TheFriend()->level, ReferralRewards::ByFriendLevel().front()->level);
}

/// Claims the friend's first tier on the referrals' dialog, as its button does.
void ClaimTheFriendsFirstTier(Driver& driver) {
    if (!TheFriend()) {
        FetchTheFriends(driver);
    }
    SocialReferralView::Present(false);
    driver.WaitFor("SocialReferralDialog");
    driver.Advance(1);
    const auto tiers = FindObjectsOfType<SocialReferralRewardItemView>();
    const auto first = std::ranges::find_if(tiers, [](const Ref<SocialReferralRewardItemView>& tier) {
        return tier->ReferredUserProfile && tier->ReferredUserProfile->id == friendId && tier->Index == 0;
    });
    ASSERT_NE(first, tiers.end()) << "the friend's first tier on the dialog";
    (*first)->OnClaimPressed();
    TakeTheGift(driver);
}

bool TheFriendsFirstTierIsOffered() {
    return !SocialReferralManager::Instance().IsReferralRewardClaimed(friendId, 0);
}

constexpr int kTeamChest = 77;

/// A teammate's keys, as the socket brings them, which with the player's own open the first chest.
void ATeammateGivesKeys() {
    TeammatesGaveKeys(kTeamChest, {{kTeammate, kKeysGiven}});
}

/// The team chest, which no schedule holds, as the game reads it from one, and the teammate's keys that the team's
/// socket brings.
void ScheduleTheTeamChest(Driver& driver) {
    ScheduleTeamChestEvent(kTeamChest);
    TeamChestManager::Instance().Reload();
    driver.WaitUntil([] { return TeamChestManager::Instance().Progress() != nullptr; }, "the team's keys");
    ATeammateGivesKeys();
}

/// A player of the teams' level, logged in with the socket up, alone in a new team.
void LeadANewTeam(Driver& driver) {
    SetSavedLevel(kTeamLevel);
    driver.WaitUntil([] { return Tracker::LoggedIn(); }, "the login");
    WebSocketManager::Instance().ReconnectIfNeeded(true);
    driver.WaitUntil([] { return WebSocketManager::Instance().IsConnected(); }, "the socket");
    TeamAPI::Instance().CreateTeam("Key Keepers", "", "cat", 200, false, "FR", 0, [](bool) {});
    driver.WaitUntil([] { return TeamListener::Instance().Team() != nullptr; }, "the new team");
}

/// A player alone in a new team who gave keys to a team chest that has just ended.
void FillATeamChest(Driver& driver) {
    LeadANewTeam(driver);
    ScheduleTeamChest(kTeamChest);
    ASSERT_TRUE(TeamChestManager::Instance().StartNextEvent());
    driver.WaitUntil([] { return TeamChestManager::Instance().Progress() != nullptr; }, "the team's keys");
    TeamChestManager::Instance().IncrementScore(kKeysGiven);
    ATeammateGivesKeys();
    driver.Advance(1);
    App::User().Saved(kSavedTeamChest)->endTime = static_cast<int>(TimeUtils::ServerTimeNow() - 1);
    ASSERT_TRUE(TeamChestManager::Instance().CurrentChestLevel()) << "the team's keys open a chest";
}

bool TheTeamChestIsOffered() {
    const Ptr<TeamChestEventMessage> event = TeamChestManager::Instance().CurrentEvent();
    return event && CanBeClaimed(*event);
}

/// Sends a result of the player's own on a contest level, as a level's start and end do.
void SendOwnResult(Driver& driver, int contest, int level, const char* action) {
    const auto answered = std::make_shared<bool>(false);
    TeamContestAPI::Instance().Update(
        contest, level, action, "0", "", "", "", [answered] { *answered = true; },
        [answered](std::string) { *answered = true; });
    driver.WaitUntil([answered] { return *answered; }, action);
}

/// The team's finished contests, as the home loads them after a launch.
void LoadTheContestsResults(Driver& driver) {
    driver.WaitUntil([] { return PlayerTeam::Team() != nullptr; }, "the team");
    const auto reloaded = std::make_shared<bool>(false);
    TeamListener::Instance().Reload([reloaded](bool, Ptr<TeamProfileJson>) { *reloaded = true; });
    driver.WaitUntil([reloaded] { return *reloaded; }, "the team's profile");
    TeamContestManager::Instance().Reload();
    driver.WaitUntil([] { return !TeamContestManager::Instance().History().empty(); }, "the contest's results");
}

/// A leader whose team of bots, with the player's own win on its first level, finished a contest that the backend's
/// debug calls play out.
void FinishATeamContest(Driver& driver) {
    setenv(kContestDebugSetting, "1", 1);
    LeadANewTeam(driver);
    driver.Run(Concat("contest addbots ", kBotMembers));
    driver.Advance(1);
    driver.Run("contest enroll");
    driver.Run(Concat("contest wait ", static_cast<int>(TeamContestState::Active)));
    const int contest = TeamContestManager::Instance().Current()->Id();
    SendOwnResult(driver, contest, 0, "start");
    SendOwnResult(driver, contest, 0, "win");
    for (int level = 2; level <= kLevelsToOpenTheSecondTier; ++level) {
        driver.Run(Concat("contest teamwin ", level));
    }
    driver.Run("contest expire");
    driver.Advance(kUntilAnExpiringContestEnds);
    driver.Run(Concat("contest wait ", static_cast<int>(TeamContestState::None)));
    LoadTheContestsResults(driver);
}

bool TheContestsPlaceIsOffered() {
    const std::vector<Ptr<TeamContestStatsJson>> history = TeamContestManager::Instance().History();
    return !history.empty() && history.back()->id > App::User().Saved(kSavedLastRewardedTeamContestId);
}

/// The first boosts' gift, which the home offers once to a player of the new economy whose next level starts with
/// boosts.
void OfferTheFirstBoosts(Driver&) {
    SetSavedFlag(UserFlags::IsNewPuzzleEngineAndEconomy, true);
    DebugLevels::SetLevel(kFirstBoostsLevel);
}

/// Takes the gift as its button does, offering it first where the home has not put it up by itself (the home's own
/// offer may still wait to be shown, and the gift is offered once at a level).
void TakeTheFirstBoosts(Driver& driver) {
    if (const Ref<HUDView> hud = HUDView::AtHome(); hud && !Driver::Find("InitialBoostBundleRewardView")) {
        (void)hud->Popups().ShowInitialBoostBundleIfNeeded();
    }
    const Ref<GameObject> gift = driver.WaitFor("InitialBoostBundleRewardView");
    driver.Advance(1);
    gift->GetComponent<EventRewardView>()->HideDialog();
}

bool TheFirstBoostsAreOffered() {
    return !HasCompletedTutorial(Tutorials::InitialBoostBundle);
}

const ClaimPath kPaths[] = {
    {.name = "quest",
     .arrive =
         [](Driver&) {
             App::State()->lastKnownServerTime = TimeUtils::ServerTimeNow();
             questId = GiveTodaysQuest("CollectColor1", 10, 10)->Id;
         },
     .claim = [](Driver&) { Claim(TheQuest()); },
     .claimable = [] { return TheQuest() && !TheQuest()->Claimed; },
     .count = [] { return App::User().Saved(kSavedQuestsCompleted); }},
    {"season pass step", kInASeason, nullptr,
     [](Driver&) {
         SetSavedLevel(SeasonPassManager::kMinLevel);
         const Ptr<SeasonPassEventMessage> season = SeasonPassManager::Instance().StartNextEvent();
         ASSERT_TRUE(season) << "a season to climb";
         SeasonPassEvent::SetPoints(*season, SeasonPassEvent::GetMaxPoints(*season));
     },
     [](Driver&) { SeasonPassEvent::CollectReward(*TheSeason(), 1, SeasonPassEvent::RewardType::Regular); },
     [] {
         return TheSeason() && SeasonPassEvent::CanCollectReward(*TheSeason(), 1, SeasonPassEvent::RewardType::Regular);
     }},
    {.name = "sweepstakes prize",
     .arrive =
         [](Driver&) {
             const Ptr<UserSweepstakesMessage> record = RunSweepstakes();
             record->claimInstructions = New<ClaimInstructionsMessage>();
             record->claimInstructions->prizeIndex = kSecondPrize;
             App::State()->userConfig->sweepstakes->secondPrizeGems = kSecondPrizeGems;
         },
     .claim = [](Driver&) { SweepstakesManager::Instance().GrantReward(); },
     .claimable = [] { return TheSweepstakes() && !TheSweepstakes()->rewardClaimed; },
     .writesUnderWay = Engine::WritesUnderWay::Lost},
    {.name = "sweepstakes meter tier",
     .arrive =
         [](Driver&) {
             RunSweepstakes();
             SweepstakesManager::Instance().EarnTickets(kTicketsEarned);
         },
     .claim = [](Driver&) { SweepstakesManager::Instance().ClaimReward(TierToClaim(), false); },
     .claimable = [] { return TierToClaim() == 0; },
     .own = [] { return SweepstakesManager::Instance().TicketCount(); },
     .writesUnderWay = Engine::WritesUnderWay::Lost},
    {"mastery level", 0, kMasteriesShow,
     [](Driver&) {
         SetSavedLevel(kMasteryLevel);
         App::User().Saved(kSavedMasteryBackfillShown) = true;
         UserTutorials().Complete(Tutorials::ProfileMastery);
         SetSavedGamesWon(kWinsForTheSecondMastery);
         ASSERT_TRUE(WinsChain()) << "a chain of won levels";
     },
     [](Driver&) { MasteryManager::Instance().HandlePopupsAndToasts(MasteryToastTiming::HUDView); },
     [] { return WinsChain() && !WinsChain()->Chain[1]->Claimed; }},
    {.name = "daily bonus",
     .arrive =
         [](Driver&) {
             SetSavedLevel(DailyBonusManager::kMinLevel);
             App::User().User()->dailyBonusCollectionTime = 0;
             ASSERT_TRUE(DailyBonusManager::Instance().IsEnabled());
         },
     .claim =
         [](Driver& driver) {
             if (!Driver::Find("DailyBonusDialog")) {
                 DailyBonusView::Present(DueBonusTile());
             }
             driver.WaitFor("DailyBonusDialog")->GetComponent<DailyBonusView>()->CollectReward();
             TakeTheGift(driver);
         },
     .claimable = [] { return DueBonusTile() >= 0; },
     .leavesTheDailyBonus = true,
     .writesUnderWay = Engine::WritesUnderWay::Lost},
    {.name = "streak chest",
     .now = kInAStreakChest,
     .arrive =
         [](Driver& driver) {
             SetSavedLevel(kStreakChestLevel);
             UserWallet().DebugSetGems(kGemsForTheStreakChest);
             ReadTheSchedulesStreakChests(driver);
             ASSERT_TRUE(TheStreakChest() && TheStreakChestRecord()) << "a streak chest runs";
             TheStreakChestRecord()->streakWins = StreakChest::MaxRewardLevel(*TheStreakChest());
         },
     .claim = [](Driver&) { StreakChest::Redeem(*TheStreakChest()); },
     .claimable =
         [] {
             return TheStreakChestRecord() && StreakChest::ReadyToRedeem(*TheStreakChestRecord(), *TheStreakChest());
         },
     .again = ReadTheSchedulesStreakChests},
    {.name = "tournament finals",
     .now = kInATournament,
     .arrive = [](Driver&) { DecideTheFinals(GDTBracket::Primary); },
     .claim = CloseTheFinalsResults,
     .claimable = TheFinalsRewardIsOffered,
     .count = TheTournamentsFinishes,
     .collect = CollectTheFinalsReward},
    {.name = "tournament finals of the second bracket",
     .now = kInATournament,
     .arrive = [](Driver&) { DecideTheFinals(GDTBracket::Secondary); },
     .claim = CloseTheFinalsResults,
     .claimable = TheFinalsRewardIsOffered,
     .count = TheTournamentsFinishes,
     .collect = CollectTheFinalsReward},
    {.name = "referrers reward",
     .arrive = ReferAFriend,
     .claim = ClaimTheFriendsFirstTier,
     .claimable = TheFriendsFirstTierIsOffered},
    {.name = "first boosts",
     .arrive = OfferTheFirstBoosts,
     .claim = TakeTheFirstBoosts,
     .claimable = TheFirstBoostsAreOffered,
     .writesUnderWay = Engine::WritesUnderWay::Lost},
    {.name = "team chest",
     .arrive = FillATeamChest,
     .claim = [](Driver&) { TeamChestManager::Instance().GrantCurrentChestReward(); },
     .claimable = TheTeamChestIsOffered,
     .again = ScheduleTheTeamChest},
    {.name = "team contest place",
     .arrive = FinishATeamContest,
     .claim = [](Driver&) { TeamContestManager::Instance().ShowResultDialogIfNeeded(); },
     .claimable = TheContestsPlaceIsOffered,
     .again = LoadTheContestsResults,
     .arrivesOnce = true},
};

/// What a claim can add to: the player's wallet and the feature's own currency.
struct Holdings {
    Wallet wallet;
    int own = 0;
    int count = 0;

    bool operator==(const Holdings&) const = default;
    friend void PrintTo(const Holdings& held, std::ostream* out) {
        PrintTo(held.wallet, out);
        *out << ", " << held.own << " of the feature's own, a count of " << held.count;
    }
};

class KillAfterClaimTest : public GameFixture, public testing::WithParamInterface<ClaimPath> {
protected:
    void SetUp() override {}
    void TearDown() override {
        MasteryManager::Instance().Forget();
        unsetenv(kContestDebugSetting);
    }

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

    static Holdings HeldFor(const ClaimPath& path) {
        return {Wallet::Held(), path.own ? path.own() : 0, path.count ? path.count() : 0};
    }

    /// The press on the claim's view, where the path has one.
    void Collect(const ClaimPath& path) {
        if (path.collect) {
            path.collect(driver);
            driver.Step(10);
        }
    }

    /// Where a path that arrives once keeps its arrival.
    static constexpr int kArrival = -2;

    void Arrive(const ClaimPath& path, int frame) {
        std::filesystem::remove_all(Options(path, frame).dataFolder);
        takesTodaysDailyBonus = !path.leavesTheDailyBonus;
        const std::filesystem::path arrival = Options(path, kArrival).dataFolder;
        if (path.arrivesOnce && !std::filesystem::exists(arrival)) {
            Launch(Options(path, kArrival));
            path.arrive(driver);
            SaveNow();
        }
        if (path.arrivesOnce) {
            LaunchOnACopyOf(arrival, Options(path, frame));
            path.again(driver);
        } else {
            Launch(Options(path, frame));
            path.arrive(driver);
            SaveNow();
        }
        ASSERT_TRUE(path.claimable()) << "nothing to claim";
    }
};

// Each path is a test of its own, so that the paths run side by side.
TEST_P(KillAfterClaimTest, AKillAtAnyFrameAfterAClaimLeavesItPaidExactlyOnce) {
    const ClaimPath& path = GetParam();
    Arrive(path, -1);
    const Holdings before = HeldFor(path);
    path.claim(driver);
    driver.Step(10);
    Collect(path);
    const Holdings credited = HeldFor(path);
    ASSERT_NE(credited, before) << "the claim paid nothing";
    EXPECT_FALSE(path.claimable()) << "a claim is offered once";
    for (const int frame : KillFrames()) {
        SCOPED_TRACE(Concat("killed ", frame, " frames after the claim"));
        Arrive(path, frame);
        path.claim(driver);
        driver.Step(frame);
        Kill(path.writesUnderWay);
        Launch(Options(path, frame));
        if (path.again) {
            path.again(driver);
        }
        // A claim that the kill cut short before it was saved is still offered, and the player claims it again.
        if (path.collect) {
            Collect(path);
        } else if (path.claimable()) {
            path.claim(driver);
            driver.Step(10);
        }
        EXPECT_EQ(HeldFor(path), credited);
        EXPECT_FALSE(path.claimable());
        std::filesystem::remove_all(Options(path, frame).dataFolder);
        if (HasFailure()) {
            break;
        }
    }
    std::filesystem::remove_all(Options(path, kArrival).dataFolder);
}

INSTANTIATE_TEST_SUITE_P(Every, KillAfterClaimTest, testing::ValuesIn(kPaths), [](const auto& test) {
    std::string name = test.param.name;
    std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

} // namespace
} // namespace velmora::test
