#include "events/EventManager.h"

#include "app/App.h"
#include "app/state/GameState.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "events/booststreak/BoostStreakManager.h"
#include "events/chest/ChestManager.h"
#include "events/streakchest/StreakChestManager.h"
#include "events/survivalstreak/SurvivalStreakManager.h"
#include "events/teamchest/TeamChestManager.h"
#include "game/levels/PuzzleManager.h"
#include "hud/RewardsQueue.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/races/InfiniteEnergyBoostManager.h"
#include "leaderboards/races/ThreeRoundStreakManager.h"
#include "leaderboards/races/TotalWinsManager.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/seasonpass/PiggyBankMessages.h"
#include "piggybank/PiggyBankManager.h"
#include "puzzle/boosts/BoostController.h"
#include "puzzle/boosts/SuperRainbowManager.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelRules.h"
#include "pvp/match/PVPManager.h"
#include "pvp/tournament/GDTManager.h"
#include "seasonpass/SeasonPassManager.h"
#include "services/time/TimeUtils.h"
#include "sweepstakes/SweepstakesManager.h"
#include "vip/VIPManager.h"

namespace velmora {

namespace {

constexpr int kMinStreakChestLevel = 30;
constexpr int kMinSeasonPassLevel = 41;
constexpr int kPiggyBankGemsPerWin = 25;
constexpr int64_t kHighPriorityPopupGap = 2;
constexpr int64_t kPopupGap = 30;

struct Caches {
    OrderedMap<std::string, bool> _cacheSupportedVersions;
    std::map<std::pair<std::string, int>, int64_t> _cacheLDStringTimes;
    /// The clock skew for which the local dates' times hold.
    int64_t _cacheLDStringHash = -1;
};

Global<EventManager> instance;
Global<Caches> caches;

bool SurvivalStreakActive() {
    return GameController::Instance().State().survivalStreakActive;
}

/// The skew between the server's clock and the device's.
int64_t TimeSkew() {
    return TimeUtils::ServerTimeNow() - TimeUtils::UnixTime();
}

void EndSurvivalStreakLevel(bool won) {
    if (SurvivalStreakActive()) {
        SurvivalStreakManager::Instance().HandleGameEnd(won);
    }
}

/// Leaving before the first move costs nothing: each paid boost used goes back into the inventory.
void RefundPaidBoosts() {
    if (!BoostController::IsInstantiated()) {
        return;
    }
    BoostController& boosts = BoostController::Instance();
    for (const int itemId : GameController::Instance().State().allPaidItemsUsed) {
        if (const Ptr<Boost> boost = boosts.GetBoostForItemId(itemId, true)) {
            boosts.AddBoost(boost, 1, false);
        }
    }
}

bool HasActiveBoostStreak() {
    return App::Config().IsBoostStreak() && App::User().ActiveBoostStreakEvent();
}

void FeedTeamChest(const PuzzleMessage& puzzle) {
    TeamChestManager& teamChest = TeamChestManager::Instance();
    if (teamChest.GetCurrentOrStartNextEvent()) {
        teamChest.IncrementScore(TeamChestScore(puzzle));
    }
}

void CountLeaderboardItems(const Ptr<LTE>& lte, int collectionItems, int secondaryCollectionItems) {
    const std::vector<Ptr<LeaderboardEventMessage>> leaderboards = LeaderboardManager::Instance().ActiveEvents();
    // TODO(leaderboards): add the items to each event's score, the colour's or, for the level's own event, the tickets.
    if (lte) {
        App::User().EarnTickets(lte, collectionItems);
        RewardsQueue::Instance().QueueTickets(collectionItems);
        return;
    }
    for (const Ptr<LeaderboardEventMessage>& leaderboard : leaderboards) {
        RewardsQueue::Instance().QueueColorLeaderboard(leaderboard->collectColor >= 1 ? secondaryCollectionItems
                                                                                      : collectionItems);
    }
}

} // namespace

EventManager& EventManager::Instance() {
    return *instance;
}

void EventManager::OnPuzzleGameStart(const Ptr<PuzzleMessage>& puzzle) {
    if (puzzle->IsTeamContestLevel()) {
        return;
    }
    if (!App::User().IsInfiniteEnergy()) {
        App::User().AddEnergy(-1);
    }
    if (const Ptr<StreakChestEvent> streakChest = StreakChestManager::Instance().GetActiveStreakChestEvent()) {
        streakChest->LevelStarted();
    }
    // TODO(chest): the chest's and the boost streak's user records note the event's current level as `lastLevel`.
    VIPManager::Instance().HandleGameStart();
    if (SurvivalStreakActive()) {
        SurvivalStreakManager::Instance().HandleGameStart();
    }
}

void EventManager::OnPuzzleGameWin(const Ptr<PuzzleMessage>& puzzle, int collectionItems, int secondaryCollectionItems,
                                   int movesRemaining, int vipTickets, int vipTicketsDropped, int pvpCurrency,
                                   int gdtCurrency, int infiniteEnergyBoostScore) {
    if (puzzle->IsTeamContestLevel()) {
        FeedTeamChest(*puzzle);
        return;
    }
    const Ptr<LTE> lte = GetLTE(*puzzle);
    const int level = puzzle->level;
    App::User().AddEnergy(1);
    if (const Ptr<StreakChestEvent> streakChest = StreakChestManager::Instance().GetActiveStreakChestEvent();
        streakChest && level >= kMinStreakChestLevel) {
        streakChest->LevelWon(true);
    }
    if (const Ptr<SeasonPassEventMessage> pass = SeasonPassManager::Instance().GetActiveEvent();
        pass && level >= kMinSeasonPassLevel) {
        SeasonPassManager::Instance().LevelWon(*pass, level, IsHardLevel(*puzzle));
    }
    if (SweepstakesManager::Instance().IsActive()) {
        SweepstakesManager::Instance().LevelWon(level, IsHardLevel(*puzzle));
    }
    if (level >= 1) {
        if (App::Config().IsChestEvent() && App::User().ActiveChestEvent()) {
            ChestManager::Instance().AdvanceLevel();
        }
        if (HasActiveBoostStreak()) {
            BoostStreakManager::Instance().AdvanceLevel();
        }
        FeedTeamChest(*puzzle);
    }
    // TODO(lte): the event's user record counts the level, and the levels won without a ticket.
    if (collectionItems > 0 || secondaryCollectionItems > 0) {
        CountLeaderboardItems(lte, collectionItems, secondaryCollectionItems);
    }
    if (const Ptr<PiggyBankEventMessage> bank =
            PiggyBankManager::Instance().GetActivePiggyBankEvent(PiggyBankType::Persistent)) {
        PiggyBankManager::AddGems(*bank, PiggyBankGems(bank->rewardsMultiplier, movesRemaining));
    }
    VIPManager::Instance().HandleGameWon(vipTickets, vipTicketsDropped);
    PVPManager::Instance().HandleGameWon(pvpCurrency);
    GDTManager::Instance().HandleGameWon(gdtCurrency);
    SuperRainbowManager::HandlePuzzleResult(true);
    EndSurvivalStreakLevel(true);
    TotalWinsManager::Instance().HandleGameWon();
    InfiniteEnergyBoostManager::Instance().HandleGameWon(infiniteEnergyBoostScore);
    ThreeRoundStreakManager::Instance().HandleGameWon();
}

void EventManager::OnPuzzleGameEarlyExit(const Ptr<PuzzleMessage>& puzzle) {
    if (puzzle->IsTeamContestLevel()) {
        return;
    }
    App::User().AddEnergy(1);
    if (const Ptr<StreakChestEvent> streakChest = StreakChestManager::Instance().GetActiveStreakChestEvent()) {
        streakChest->LevelEarlyExit();
    }
    RefundPaidBoosts();
    // TODO(quests): set each active standard quest's progress back to where the level began.
    SuperRainbowManager::HandlePuzzleResult(false);
    EndSurvivalStreakLevel(false);
    ThreeRoundStreakManager::Instance().HandleGameLost();
}

void EventManager::OnPuzzleGameLose(const Ptr<PuzzleMessage>& puzzle) {
    if (puzzle->IsTeamContestLevel()) {
        return;
    }
    if (puzzle->level >= 1 && HasActiveBoostStreak()) {
        BoostStreakManager::Instance().RetreatLevel();
    }
    SuperRainbowManager::HandlePuzzleResult(false);
    EndSurvivalStreakLevel(false);
    ThreeRoundStreakManager::Instance().HandleGameLost();
}

bool EventManager::IsActive(int64_t startTime, int64_t endTime) {
    const int64_t now = TimeUtils::ServerTimeNow();
    const int64_t last = TimeUtils::LastKnownServerTimeNow();
    const bool started = last >= startTime || (now >= startTime && last + kEarlyStartSeconds >= startTime);
    return started && now < endTime && last < endTime;
}

bool EventManager::IsCompleted(int64_t endTime) {
    return TimeUtils::ServerTimeNow() >= endTime || TimeUtils::LastKnownServerTimeNow() >= endTime;
}

bool EventManager::GetCachedLDStringTime(const std::string& localStartDate, int localDays, int64_t& time) {
    Caches& cache = *caches;
    if (cache._cacheLDStringHash != TimeSkew()) {
        cache._cacheLDStringHash = TimeSkew();
        cache._cacheLDStringTimes.clear();
        return false;
    }
    const auto found = cache._cacheLDStringTimes.find({localStartDate, localDays});
    if (found == cache._cacheLDStringTimes.end()) {
        return false;
    }
    time = found->second;
    return true;
}

int64_t EventManager::LocalMidnightOfDay(const std::string& localStartDate, int days) {
    if (int64_t cached = 0; GetCachedLDStringTime(localStartDate, days, cached)) {
        return cached;
    }
    const DateTime day = TimeUtils::ParseLDStringToUTC(localStartDate);
    const DateTime shifted = day + std::chrono::days(days);
    const int64_t time =
        GetAdjustedStartOrEndTime(TimeUtils::GetUnixTimeFromDate(TimeUtils::ShiftToLocalMidnightTime(shifted)));
    caches->_cacheLDStringTimes[{localStartDate, days}] = time;
    return time;
}

int64_t EventManager::GetStartDate(const std::string& localStartDate) {
    return LocalMidnightOfDay(localStartDate, 0);
}

int64_t EventManager::GetEndDate(const std::string& localStartDate, int localDays) {
    return LocalMidnightOfDay(localStartDate, localDays);
}

bool EventManager::IsVersionSupported(const std::string& version) {
    if (version.empty()) {
        return true;
    }
    OrderedMap<std::string, bool>& cache = caches->_cacheSupportedVersions;
    if (const auto found = cache.find(version); found != cache.end()) {
        return found->second;
    }
    const bool supported = GameState::CompareVersion(version, AppConfig::VERSION()) <= 0;
    cache[version] = supported;
    return supported;
}

int EventManager::PiggyBankGems(float rewardsMultiplier, int movesRemaining) {
    const float gems = rewardsMultiplier * float(movesRemaining + kPiggyBankGemsPerWin);
    return static_cast<int>(std::nearbyint(gems));
}

bool EventManager::CanShowEventPopup(bool highPriority) {
    const int64_t now = TimeUtils::ServerTimeNow();
    int& last = App::User().lastEventPopupTime;
    if (last > now) {
        last = static_cast<int>(now);
    }
    return last <= now - (highPriority ? kHighPriorityPopupGap : kPopupGap);
}

void EventManager::RecordEventPopup() {
    App::User().lastEventPopupTime = static_cast<int>(TimeUtils::ServerTimeNow());
}

bool EventManager::ShowHighPriorityPopupsIfNeeded(const Action<>& completionHandler, bool /*portrait*/) {
    // TODO(events): start the due chest, boost streak and leaderboard events and present their introductions,
    // results and boards, and the expired limited-time room; none of them runs yet.
    completionHandler.InvokeIfSet();
    return false;
}

bool EventManager::ShowPopupsIfNeeded() {
    // TODO(lte): remind of a limited-time room or furniture event that starts within a day.
    return false;
}

bool EventManager::ShowEventsTabFTUEIfNeeded() {
    // TODO(events): the events-tab tutorial, once the scheduler has events to show in it.
    return false;
}

Ptr<LTE> EventManager::GetLTEOnHUD() const {
    if (const Ptr<LTE> own = App::User().GetLTE(); own && !own->IsExpired()) {
        return own;
    }
    return LTEManager::Instance().ActiveLTE();
}

Ptr<LTE> EventManager::GetLTEOfPuzzleAtHome(bool checkHomeLTE) const {
    if (checkHomeLTE) {
        if (const Ptr<LTE> own = App::User().GetLTE(); own && !own->IsExpired()) {
            return own;
        }
    }
    // TODO(leaderboards): else the LTE of the first active leaderboard event that has one.
    return LTEManager::Instance().ActiveLTE();
}

Ptr<PuzzleMessage> EventManager::GetPuzzleAtHome(bool checkHomeLTE) const {
    const Ptr<PuzzleMessage> puzzle = PuzzleManager::Instance().GetPuzzle();
    if (puzzle) {
        const Ptr<LTE> lte = GetLTEOfPuzzleAtHome(checkHomeLTE);
        puzzle->lteID = lte ? lte->id : 0;
    }
    return puzzle;
}

Ptr<LTE> EventManager::TicketLTE() const {
    const Ptr<PuzzleMessage> puzzle = GetPuzzleAtHome(true);
    return puzzle ? GetLTE(*puzzle) : nullptr;
}

std::string EventManager::TicketImagePath() const {
    // TODO(lte): the currency picture of the ticket event.
    return {};
}

int EventManager::CollectColor() const {
    for (const Ptr<LeaderboardEventMessage>& leaderboard : LeaderboardManager::Instance().ActiveEvents()) {
        if (leaderboard->collectColor > 0) {
            return leaderboard->collectColor;
        }
    }
    return 0;
}

} // namespace velmora
