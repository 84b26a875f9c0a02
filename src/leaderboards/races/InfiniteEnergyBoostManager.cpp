#include "leaderboards/races/InfiniteEnergyBoostManager.h"

#include "app/App.h"
#include "app/control/AppController.h"
#include "app/control/AppSteps.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "engine/canvas/RectTransform.h"
#include "events/rewards/EventRewardView.h"
#include "events/rewards/Rewards.h"
#include "game/dialogs/warnings/CurrencyLoseWarnings.h"
#include "game/levels/SavedLevelChecks.h"
#include "home/HomeController.h"
#include "hud/RewardsQueue.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/races/InfiniteEnergyBoostPuzzleCounter.h"
#include "leaderboards/races/infiniteenergy/InfiniteEnergyBoostPanels.h"
#include "leaderboards/views/PlayerOnBoard.h"
#include "messages/events/RewardMessages.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/user/UserStateMessage.h"
#include "puzzle/control/BoardProgress.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelHooks.h"
#include "puzzle/screen/PuzzleView.h"
#include "puzzle/screen/PuzzleViewController.h"
#include "services/assets/PrefabLoader.h"
#include "services/device/DeviceUtils.h"

namespace velmora {

using namespace LeaderboardEvent;

namespace {

constexpr int kNewEngineMinLevel = 55;
constexpr int kOldEngineMinLevel = 130;

Global<InfiniteEnergyBoostManager> instance;

bool IsOn() {
    return App::Config().IsInfiniteEnergyBoost();
}

void LevelWon(const LevelResult& result) {
    InfiniteEnergyBoostManager::Instance().HandleGameWon(result.board.infiniteEnergyBoostScore);
}

void LevelEnded(const LevelResult&, LevelOutcome) {
    InfiniteEnergyBoostManager::Instance().EnrollInExperiments();
}

void ExperimentsUpdated(bool online) {
    if (!online) {
        InfiniteEnergyBoostManager::Instance().EnrollInExperiments();
    }
}

/// Outside team contests, what a rainbow clears counts for the race the player is in.
void RainbowCleared(const Ref<Transform>& place, int tiles) {
    InfiniteEnergyBoostManager& boost = InfiniteEnergyBoostManager::Instance();
    if (tiles > 0 && !GameController::Instance().Puzzle()->IsTeamContestLevel() && boost.FindActiveUserEvent()) {
        boost.AwardScoreAndSpawnPuzzleCounter(place, tiles);
    }
}

ForfeitedCurrency ForfeitedScore(const LevelResult& level) {
    return {level.board.infiniteEnergyBoostScore, InfiniteEnergyBoostManager::CurrencyIconResourcePath,
            "MULTI_WARNING_UPSELL:INF_ENERGY_BOOST_RAINBOW", "MULTI_WARNING_UPSELL:INF_ENERGY_BOOST_RAINBOW"};
}

/// A saved level keeps its race points only while the player is still in a running race.
void CleanSavedLevel(PuzzleMessage&, AppBoardLevelState& state) {
    if (!InfiniteEnergyBoostManager::Instance().FindActiveUserEvent()) {
        state.infiniteEnergyBoostScore = 0;
    }
}

} // namespace

InfiniteEnergyBoostManager& InfiniteEnergyBoostManager::Instance() {
    return *instance;
}

int InfiniteEnergyBoostManager::MinLevel() {
    return std::max(App::User().IsNewPuzzleEngineAndEconomy() ? kNewEngineMinLevel : kOldEngineMinLevel,
                    LeaderboardManager::MinLevel());
}

bool InfiniteEnergyBoostManager::IsThisRace(const LeaderboardEventMessage& event) {
    return GroupKey(event) == kGroupKey;
}

std::vector<Ptr<LeaderboardEventMessage>> InfiniteEnergyBoostManager::ActiveRaces() {
    std::vector<Ptr<LeaderboardEventMessage>> races = LeaderboardManager::Instance().ActiveEvents();
    std::erase_if(races, [](const Ptr<LeaderboardEventMessage>& event) { return !IsThisRace(*event); });
    return races;
}

void InfiniteEnergyBoostManager::HandleGameWon(int score) {
    if (!IsOn()) {
        return;
    }
    for (const Ptr<LeaderboardEventMessage>& event : ActiveRaces()) {
        if (const Ptr<UserLeaderboardEventMessage> record = UserEvent(*event); record && record->bucketID > 0) {
            SetScore(*event, Score(*event) + score);
        }
    }
    if (score >= 1) {
        RewardsQueue::Instance().QueueInfiniteEnergyScore(score);
    }
}

Ptr<UserLeaderboardEventMessage> InfiniteEnergyBoostManager::FindActiveUserEvent() const {
    if (!IsOn()) {
        return nullptr;
    }
    for (const Ptr<LeaderboardEventMessage>& event : ActiveRaces()) {
        const Ptr<UserLeaderboardEventMessage> record = UserEvent(*event);
        if (record && record->bucketID > 0 && !IsCompleted(*event) && !record->seenCompleteFlow) {
            return record;
        }
    }
    return nullptr;
}

void InfiniteEnergyBoostManager::AwardScoreAndSpawnPuzzleCounter(const Ref<Transform>& spawnTransform, int count) {
    if (!IsOn()) {
        return;
    }
    GameController& game = GameController::Instance();
    game.AddInfiniteEnergyBoostScore(count);
    const Ptr<PuzzleViewController> screen = game.GetPuzzleViewController();
    const Ref<PuzzleView> view = screen ? screen->GetPuzzleView() : nullptr;
    const Ref<RectTransform> target = view ? view->InfiniteEnergyBoostFlyTarget() : nullptr;
    if (!target) {
        return;
    }
    const Ref<GameObject> made =
        PrefabLoader::InstantiateOnObject(target->GetGameObject(), InfiniteEnergyBoostPuzzleCounter::kTemplate);
    if (const Ref<InfiniteEnergyBoostPuzzleCounter> counter =
            made ? made->GetComponent<InfiniteEnergyBoostPuzzleCounter>() : nullptr) {
        counter->Initialize(spawnTransform, count);
    }
}

Ptr<UserLeaderboardEventMessage>
InfiniteEnergyBoostManager::CreateUserLeaderboardEventMessage(const LeaderboardEventMessage& e, int score) {
    if (!IsOn()) {
        return nullptr;
    }
    const Ptr<UserLeaderboardEventMessage> existing = UserEvent(e);
    if (existing && existing->bucketID > 0) {
        Log::Error("Infinite Energy Boost event already exists id={0}", e.id);
        return nullptr;
    }
    const bool receivedQualifyGift = existing && existing->receivedQualifyGift;
    StartTrackingExperiments();
    const Ptr<UserLeaderboardEventMessage> record =
        LeaderboardManager::Instance().CreateUserLeaderboardEventMessage(e, score);
    if (record) {
        record->receivedQualifyGift = receivedQualifyGift;
    }
    return record;
}

void InfiniteEnergyBoostManager::StartTrackingExperiments() {
    if (IsOn()) {
        Experiment800_InfiniteEnergyBoostSecondIterationArctic::Instance().StartTracking();
        Experiment801_InfiniteEnergyBoostSecondIterationCandy::Instance().StartTracking();
    }
}

void InfiniteEnergyBoostManager::EnrollInExperiments() {
    if (IsOn()) {
        Experiment800_InfiniteEnergyBoostSecondIterationArctic::Instance().Enroll();
        Experiment801_InfiniteEnergyBoostSecondIterationCandy::Instance().Enroll();
    }
}

void InfiniteEnergyBoostManager::InteractWithExperiments() {
    if (IsOn()) {
        Experiment800_InfiniteEnergyBoostSecondIterationArctic::Instance().UserInteractedWithFeature();
        Experiment801_InfiniteEnergyBoostSecondIterationCandy::Instance().UserInteractedWithFeature();
    }
}

bool InfiniteEnergyBoostManager::CompleteFTUEIfNeeded() {
    AppUser& user = App::User();
    if (!IsOn() || !App::Config().IsLeaderboard() || user.IsTutorialCompleted(Tutorials::InfiniteEnergyBoost)) {
        return false;
    }
    user.CompleteTutorial(Tutorials::InfiniteEnergyBoost);
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->EnableHUD();
        home->Refresh(true, true);
    }
    return true;
}

bool InfiniteEnergyBoostManager::ShowJoinLevelStartToasterIfNeeded(const Ref<GameObject>& container) const {
    const PortraitMode mode = App::Config().GetPortraitMode();
    if (!IsOn() ||
        (DeviceUtils::IsGamePortraitOrientation() && mode >= PortraitMode::V1 && mode < PortraitMode::V2_99) ||
        !App::User().IsTutorialCompleted(Tutorials::InfiniteEnergyBoost)) {
        return false;
    }
    const LeaderboardManager& manager = LeaderboardManager::Instance();
    const auto records = App::User().User()->leaderboardsById;
    for (const auto& [id, record] : records) {
        const Ptr<LeaderboardEventMessage> event = manager.GetEvent(id);
        if (record && event && IsThisRace(*event) && !IsActive(*event) && !record->seenCompleteFlow) {
            return false;
        }
    }
    Ptr<LeaderboardEventMessage> candidate;
    for (const Ptr<LeaderboardEventMessage>& event : ActiveRaces()) {
        const Ptr<UserLeaderboardEventMessage> record = UserEvent(*event);
        if (record && record->bucketID > 0) {
            return false;
        }
        if (!record || record->bucketID == 0) {
            candidate = event;
        }
    }
    if (!candidate) {
        return false;
    }
    InfiniteEnergyBoostJoinOrClaimLevelStartPanel::Display(container, candidate);
    return true;
}

bool InfiniteEnergyBoostManager::ClaimOrClose(const Ref<GameObject>& container,
                                              const Ptr<LeaderboardEventMessage>& event, bool autoClose) {
    if (!autoClose || HasPendingRewards(*event)) {
        InfiniteEnergyBoostJoinOrClaimLevelStartPanel::Display(container, event);
        return true;
    }
    LeaderboardManager::Instance().MarkSeenCompleteFlow(event);
    return false;
}

bool InfiniteEnergyBoostManager::ShowClaimToasterIfNeeded(const Ref<GameObject>& container) const {
    if (!IsOn()) {
        return false;
    }
    const PortraitMode mode = App::Config().GetPortraitMode();
    const bool autoClose =
        (DeviceUtils::IsGamePortraitOrientation() && mode == PortraitMode::V1) || mode == PortraitMode::V2_99;
    const LeaderboardManager& manager = LeaderboardManager::Instance();
    const auto records = App::User().User()->leaderboardsById;
    for (const auto& [id, record] : records) {
        if (!record || record->seenCompleteFlow) {
            continue;
        }
        const Ptr<LeaderboardEventMessage> event = manager.GetEvent(id);
        if (event && !IsActive(*event) && IsThisRace(*event) && ClaimOrClose(container, event, autoClose)) {
            return true;
        }
    }
    for (const Ptr<LeaderboardEventMessage>& event : ActiveRaces()) {
        const Ptr<UserLeaderboardEventMessage> record = UserEvent(*event);
        if (record && IsCompleted(*event) && !record->seenCompleteFlow && ClaimOrClose(container, event, autoClose)) {
            return true;
        }
    }
    return false;
}

bool InfiniteEnergyBoostManager::ShowInProgressLevelStartToasterIfNeeded(const Ref<GameObject>& container) const {
    if (!IsOn()) {
        return false;
    }
    for (const Ptr<LeaderboardEventMessage>& event : ActiveRaces()) {
        const Ptr<UserLeaderboardEventMessage> record = UserEvent(*event);
        if (!IsCompleted(*event) && record && record->bucketID != 0) {
            InfiniteEnergyBoostViewLevelStartPanel::Display(container, event);
            return true;
        }
    }
    return false;
}

void InfiniteEnergyBoostManager::GrantRewardsIfNeeded(const Ptr<ScoreLeaderboard>& scoreLeaderboard,
                                                      const Ptr<LeaderboardEventMessage>& leaderboardEvent,
                                                      const Action<Ptr<ScoreLeaderboard>>& completionHandler) {
    if (!IsOn()) {
        return;
    }
    const Ptr<UserLeaderboardEventMessage> record = leaderboardEvent ? UserEvent(*leaderboardEvent) : nullptr;
    if (record && record->bucketID != 0 && !record->seenCompleteFlow) {
        std::vector<Ptr<ScoreLeaderboardEntry>> entries;
        if (scoreLeaderboard && !scoreLeaderboard->entries.empty()) {
            entries = scoreLeaderboard->entries;
        } else if (record->cachedLeaderboard) {
            entries = record->cachedLeaderboard->entries;
        }
        if (!entries.empty()) {
            const int index = PlayerOnBoard::IndexOfMe(entries);
            if (index >= 0 && index < std::ssize(leaderboardEvent->rankRewards)) {
                const Ptr<LevelRewardMessage>& row = leaderboardEvent->rankRewards[index];
                const auto items = New<RewardList>(row ? row->items : RewardList{});
                const EventRewardBoxType box =
                    index < std::ssize(PlacingRewardBoxTypes) ? PlacingRewardBoxTypes[index] : EventRewardBoxType::None;
                const std::string source = Concat(GroupKey(*leaderboardEvent), "_Rank", index + 1);
                EventRewardView::PresentGiftDialog(
                    box, items, [leaderboardEvent, items, source, scoreLeaderboard, completionHandler] {
                        // Seen before the items are credited, so that no save holds the prize without the race's end.
                        LeaderboardManager::Instance().MarkSeenCompleteFlow(leaderboardEvent);
                        AwardUser(*items, source);
                        AppController::Instance().SaveNow();
                        completionHandler.InvokeIfSet(scoreLeaderboard);
                    });
                return;
            }
            LeaderboardManager::Instance().MarkSeenCompleteFlow(leaderboardEvent);
            AppController::Instance().SaveNow();
        }
    }
    completionHandler.InvokeIfSet(scoreLeaderboard);
}

CONTRIBUTE(LevelHooks, 1700, "infinite energy boost", {.won = &LevelWon, .ended = &LevelEnded});

CONTRIBUTE(AppSteps, 1700, "infinite energy boost", {.enrollInExperiments = &ExperimentsUpdated});

CONTRIBUTE(BoardProgress, 200, "infinite energy boost", {.rainbowCleared = &RainbowCleared});

CONTRIBUTE(CurrencyLoseWarnings, 300, "infinite energy boost", {.forfeited = &ForfeitedScore});

CONTRIBUTE(SavedLevelChecks, 400, "infinite energy boost", {.clean = &CleanSavedLevel});

} // namespace velmora
