/*
 * Picks the survival streak event that the player takes part in, starts a streak through the
 * backend, records won and lost levels, and decides which dialog is due. StartStreak and
 * HandleGameEnd change the saved streak in place, then save it, drop the memos and raise
 * DataUpdated. The memos hold ActiveEvent's answer for one frame, so a change to the streak or the
 * schedule shows within that frame only after they are cleared. RawUserEvent gives the saved
 * streak as it is, while UserEvent hides it once its event has left the schedule.
 */
#include "events/survivalstreak/SurvivalStreakManager.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerHistory.h"
#include "config/player/PlayerLevel.h"
#include "config/player/Tutorials.h"
#include "core/collections/ServiceLocator.h"
#include "engine/core/Time.h"
#include "events/survivalstreak/SurvivalStreakAPI.h"
#include "events/survivalstreak/SurvivalStreakExtensions.h"
#include "events/survivalstreak/SurvivalStreakGates.h"
#include "events/survivalstreak/SurvivalStreakPopupView.h"
#include "events/survivalstreak/SurvivalStreakView.h"
#include "messages/app/AppStateMessage.h"
#include "messages/events/ScheduleMessages.h"
#include "messages/events/SurvivalStreakJson.h"
#include "messages/events/SurvivalStreakMessages.h"
#include "messages/user/ExperimentMessage.h"
#include "messages/user/UserStateMessage.h"
#include "rewards/Rewards.h"
#include "services/device/DeviceUtils.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

namespace EventExt = SurvivalStreakEventMessageExtensions;
namespace UserExt = UserSurvivalStreakEventMessageExtensions;

constexpr std::string_view kCoinRewardExperiment = "exp_reward1";
constexpr std::string_view kExperimentPrefix = "exp_reward";
constexpr int kRewardExperiments[] = {785, 786};

/// The saved streak, whether or not its event is still scheduled.
Ptr<UserSurvivalStreakEventMessage> RawUserEvent() {
    const Ptr<UserStateMessage> user = App::User().User();
    return user ? kSavedSurvivalStreak.Of(user) : nullptr;
}

// Handed out by reference, so callers can rewrite it. A write does not clear the manager's memos:
// within the same frame ActiveEvent may still give the earlier event.
Global<std::vector<Ptr<SurvivalStreakEventMessage>>> scheduled;

bool Belongs(const Ptr<UserSurvivalStreakEventMessage>& userEvent, const Ptr<SurvivalStreakEventMessage>& event) {
    return userEvent && event && userEvent->id == event->id;
}

// True for a running streak as well, since StartStreak clears endDialogSeen at the start. Callers
// that mean an ended streak have to rule out a running one themselves.
bool EndUnseen(const UserSurvivalStreakEventMessage& userEvent) {
    return userEvent.streaksStarted > 0 && !userEvent.endDialogSeen;
}

// An index out of range gives "0", so an empty list, whose last index works out as -1, is reported
// as zero.
std::string ListEntry(const std::vector<int>& values, int index) {
    return index >= 0 && index < static_cast<int>(values.size()) ? std::to_string(values[index]) : "0";
}

bool RepliedFor(const StartStreakResponseJson& reply, int level, int scheduleId, int setId, int index) {
    return reply.level == level && reply.puzzleScheduleID == scheduleId && reply.puzzleSetID == setId &&
           reply.puzzleIndex == index;
}

/// What the last player standing wins: gems for a payer, else coins in the player's economy.
Ptr<RewardItemMessage> RewardGems() {
    return New<RewardItemMessage>(AppConfig::GemItemId, 1000);
}

Ptr<RewardItemMessage> RewardCoins() {
    return New<RewardItemMessage>(AppConfig::CoinItemId, 100'000);
}

// Used in place of the 100,000 coins while Experiment809_NewGemEconomy is on. The flag is set by
// hand here, as GetIndividualReward does for a share of the pool.
Ptr<RewardItemMessage> RewardCoinsInNewEconomy() {
    const auto reward = New<RewardItemMessage>(AppConfig::CoinItemId, 100);
    reward->IsNGEAdjusted = true;
    return reward;
}

} // namespace

Ptr<SurvivalStreakEventMessage> SurvivalStreakManager::ProcessSurvivalStreakEvent(const EventSchedulerMessage& entry) {
    auto event = New<SurvivalStreakEventMessage>();
    event->id = entry.id;
    event->localStartDate = entry.localStartDate;
    event->localDays = entry.localDays;
    event->experiment = entry.experiment;
    event->totalUsers = kTotalUsers;
    event->levels = kLevels;
    event->version = 1;
    if (entry.experiment != kCoinRewardExperiment) {
        event->reward = RewardGems();
    } else {
        event->reward = Experiment809_NewGemEconomy::Enabled() ? RewardCoinsInNewEconomy() : RewardCoins();
    }
    return event;
}

// Starts from variant 1 and takes the maximum, so a variant of 0 or a missing entry changes
// nothing: variants 0 and 2 give exp_reward2, and a user without experiments gets exp_reward1.
std::string SurvivalStreakManager::PlayerExperiment() {
    const Ptr<UserStateMessage> user = App::User().User();
    if (!user || user->experiments.empty()) {
        return std::string(kCoinRewardExperiment);
    }
    int variant = 1;
    for (const int experiment : kRewardExperiments) {
        const auto found = user->experiments.find(experiment);
        if (found != user->experiments.end() && found->second) {
            variant = std::max(variant, found->second->variant);
        }
    }
    return Concat(kExperimentPrefix, variant);
}

// Null is stored too, so a search that ends here without an event is not repeated in that frame.
Ptr<SurvivalStreakEventMessage> SurvivalStreakManager::Memoise(Ptr<SurvivalStreakEventMessage> event) const {
    _activeEvent = std::move(event);
    _activeEventFrame = Time::FrameCount();
    return _activeEvent;
}

Ptr<SurvivalStreakEventMessage> SurvivalStreakManager::ActiveEvent() const {
    if (_activeEventFrame == Time::FrameCount()) {
        return _activeEvent;
    }
    return FindActiveEvent();
}

std::vector<Ptr<SurvivalStreakEventMessage>>& SurvivalStreakManager::SurvivalStreakEvents() {
    return *scheduled;
}

// Tries the saved streak's event first and falls back to the first running entry that is untagged
// or tagged exp_reward1. The early null results are not stored as the event memo, so user data
// that arrives during a frame is picked up at once.
Ptr<SurvivalStreakEventMessage> SurvivalStreakManager::FindActiveEvent() const {
    const auto* events = &SurvivalStreakEvents();
    if (!App::State() || !App::User().User() || !events || events->empty()) {
        return nullptr;
    }
    // A closed gate has its own frame stamp, so the gate is not asked again for the rest of the
    // frame.
    if (_gateClosedFrame == Time::FrameCount()) {
        return nullptr;
    }
    if (!SurvivalStreakGates::IsSurvivalStreak()) {
        _gateClosedFrame = Time::FrameCount();
        return nullptr;
    }
    if (const Ptr<UserSurvivalStreakEventMessage> userEvent = RawUserEvent()) {
        // An empty tag on the saved streak falls back to the player's current one. Once a streak
        // has taken a tag, that tag decides, so a later change of experiment does not swap its
        // pool.
        const std::string& experiment = userEvent->experiment.empty() ? PlayerExperiment() : userEvent->experiment;
        const auto mine = std::ranges::find_if(*events, [&](const Ptr<SurvivalStreakEventMessage>& event) {
            return event && event->id == userEvent->id &&
                   (event->experiment.empty() || event->experiment == experiment);
        });
        if (mine != events->end()) {
            const Ptr<SurvivalStreakEventMessage>& event = *mine;
            const bool running = EventExt::IsActive(event);
            // Done means that no further streak fits: either all seven levels are won, or the
            // event ends before the cooldown does. With 10 minutes of event and 20 of cooldown
            // left, nothing more can start.
            const bool done = userEvent->wins >= kLevels ||
                              (UserExt::IsInCooldown(userEvent) &&
                               EventExt::TimeRemaining(event) < UserExt::CooldownTimeRemaining(userEvent));
            if (running && userEvent->endDialogSeen && done) {
                return nullptr;
            }
            // A streak that is running or has an unseen end keeps its event even after the event's
            // own time is over.
            if (running || UserExt::IsActive(userEvent) || EndUnseen(*userEvent)) {
                return Memoise(event);
            }
        }
    }
    const auto first = std::ranges::find_if(*events, [](const Ptr<SurvivalStreakEventMessage>& event) {
        return event && EventExt::IsActive(event) &&
               (event->experiment.empty() || event->experiment == kCoinRewardExperiment);
    });
    return Memoise(first != events->end() ? *first : nullptr);
}

Ptr<UserSurvivalStreakEventMessage> SurvivalStreakManager::UserEvent() const {
    const Ptr<UserSurvivalStreakEventMessage> userEvent = RawUserEvent();
    const auto* events = &SurvivalStreakEvents();
    if (!userEvent || !events) {
        return nullptr;
    }
    // Compares ids alone, without the experiment tag. This local hides the file's list of the same
    // name.
    const bool scheduled = std::ranges::any_of(
        *events, [&](const Ptr<SurvivalStreakEventMessage>& event) { return event && event->id == userEvent->id; });
    return scheduled ? userEvent : nullptr;
}

Ptr<SurvivalStreakStateMessage> SurvivalStreakManager::State() const {
    const Ptr<AppStateMessage> state = App::State();
    if (state && !state->survivalStreakStateMessage) {
        state->survivalStreakStateMessage = New<SurvivalStreakStateMessage>();
    }
    return state ? state->survivalStreakStateMessage : nullptr;
}

bool SurvivalStreakManager::EventActive() const {
    return EventExt::IsActive(ActiveEvent());
}

bool SurvivalStreakManager::InStreak() const {
    return UserExt::IsActive(UserEvent());
}

bool SurvivalStreakManager::NeedsToSeeDialog() const {
    const Ptr<UserSurvivalStreakEventMessage> userEvent = UserEvent();
    return userEvent && !UserExt::IsActive(userEvent) && EndUnseen(*userEvent);
}

int SurvivalStreakManager::CurrentWins() const {
    const Ptr<UserSurvivalStreakEventMessage> userEvent = UserEvent();
    return userEvent ? userEvent->wins : 0;
}

int64_t SurvivalStreakManager::StreakTimeRemaining() const {
    return UserExt::TimeRemaining(UserEvent());
}

int64_t SurvivalStreakManager::CooldownTimeRemaining() const {
    return UserExt::CooldownTimeRemaining(UserEvent());
}

bool SurvivalStreakManager::InCooldown() const {
    const Ptr<UserSurvivalStreakEventMessage> userEvent = UserEvent();
    return EventActive() && Belongs(userEvent, ActiveEvent()) && userEvent->wins < kLevels &&
           UserExt::IsInCooldown(userEvent);
}

// Reads the raw streak, so one that is still running blocks a new start even when its event has
// left the schedule. Seven wins close only the event they were won in.
bool SurvivalStreakManager::CanStartStreak() const {
    const Ptr<SurvivalStreakEventMessage> event = ActiveEvent();
    if (!EventExt::IsActive(event)) {
        return false;
    }
    const Ptr<UserSurvivalStreakEventMessage> userEvent = RawUserEvent();
    if (!userEvent) {
        return true;
    }
    if (UserExt::IsActive(userEvent)) {
        return false;
    }
    const bool sameEvent = Belongs(userEvent, event);
    if (sameEvent && userEvent->wins >= kLevels) {
        return false;
    }
    // The cooldown holds within one event, and across events while the old streak's end is unseen.
    // A player who has seen that end can enter a different event at once.
    if (sameEvent || EndUnseen(*userEvent)) {
        return !UserExt::IsInCooldown(userEvent);
    }
    return true;
}

// The callback gets false at once when no start is allowed; otherwise it is called from the reply
// handler. The saved streak is untouched until the reply has passed the checks.
void SurvivalStreakManager::StartStreak(const Action<bool>& callback) {
    if (!CanStartStreak()) {
        callback.InvokeIfSet(false);
        return;
    }
    const Ptr<SurvivalStreakEventMessage> event = ActiveEvent();
    const int level = PlayerLevel();
    const int scheduleId = UserHistory().PuzzleScheduleId();
    const int setId = UserHistory().PuzzleSetId();
    const int index = UserHistory().IndexInPuzzleSet();
    ISurvivalStreakAPI::Instance().StartStreak(
        event->id, level, scheduleId, setId, index,
        [this, event, level, scheduleId, setId, index, callback](Ptr<StartStreakResponseJson> reply) {
            // An empty survivor list or player list also counts as a failure: GetIndividualReward
            // reads the last entry of the one, and the matching view shows the other.
            if (!reply || !reply->success || !RepliedFor(*reply, level, scheduleId, setId, index) ||
                reply->playersRemaining.empty() || reply->players.empty()) {
                Log::Warning("SurvivalStreakManager: no streak started for event {0}: {1}", event->id,
                             reply ? ErrorMessage(reply) : std::string("no request could be made"));
                callback.InvokeIfSet(false);
                return;
            }
            const Ptr<UserStateMessage> saved = App::User().User();
            if (!saved) {
                callback.InvokeIfSet(false);
                return;
            }
            if (!kSavedSurvivalStreak.Of(saved)) {
                kSavedSurvivalStreak.Of(saved) = New<UserSurvivalStreakEventMessage>();
            }
            UserSurvivalStreakEventMessage& streak = *kSavedSurvivalStreak.Of(saved);
            // streaksStarted counts within one event, lifetimeStarts across events: if a player's
            // first three streaks were in one event, the first in the next sets them to 1 and 4.
            if (streak.id != event->id) {
                streak.id = event->id;
                streak.streaksStarted = 0;
            }
            streak.wins = 0;
            streak.seenWins = 0;
            streak.endDialogSeen = false;
            streak.endTime = TimeUtils::ServerTimeNow() + kStreakDuration;
            ++streak.streaksStarted;
            ++streak.lifetimeStarts;
            streak.experiment = event->experiment;
            streak.startingLevel = reply->level;
            streak.startingPuzzleScheduleId = reply->puzzleScheduleID;
            streak.startingPuzzleSetId = reply->puzzleSetID;
            streak.startingPuzzleIndex = reply->puzzleIndex;
            streak.playersRemaining = reply->playersRemaining;
            streak.players = reply->GetPlayerMessages();
            App::User().SaveSoon();
            // Comes before the callback and the signal, so listeners that ask for the active event
            // in this frame get one worked out from the new streak.
            ClearMemos();
            TrackClientEvent("start", event, kSavedSurvivalStreak.Of(saved));
            callback.InvokeIfSet(true);
            DataUpdated.Invoke();
        });
}

void SurvivalStreakManager::HandleGameStart() {
    if (const Ptr<UserSurvivalStreakEventMessage> userEvent = RawUserEvent()) {
        TrackClientEvent("level_start", ActiveEvent(), userEvent);
    }
}

// Wins one to six leave endTime alone and the streak goes on. The seventh win and a loss set it to
// now, which ends the streak; a loss keeps the wins gained so far.
void SurvivalStreakManager::HandleGameEnd(bool won) {
    const Ptr<UserSurvivalStreakEventMessage> userEvent = UserEvent();
    if (!userEvent) {
        return;
    }
    if (won) {
        if (++userEvent->wins >= kLevels) {
            userEvent->wins = kLevels;
            userEvent->endTime = TimeUtils::ServerTimeNow();
        }
        TrackClientEvent("level_win", ActiveEvent(), userEvent);
    } else {
        userEvent->endTime = TimeUtils::ServerTimeNow();
        TrackClientEvent("level_lose", ActiveEvent(), userEvent);
    }
    App::User().SaveSoon();
    ClearMemos();
    DataUpdated.Invoke();
}

Ptr<RewardItemMessage> SurvivalStreakManager::GetIndividualReward() const {
    const Ptr<SurvivalStreakEventMessage> event = ActiveEvent();
    const Ptr<UserSurvivalStreakEventMessage> userEvent = UserEvent();
    if (!event || !event->reward || !userEvent || userEvent->playersRemaining.empty()) {
        return nullptr;
    }
    // The backend ends the list with the player among the survivors; a last count of none shares among one.
    const int survivors = std::max(userEvent->playersRemaining.back(), 1);
    // Rounded to a whole number, with ties to even in the default rounding mode: 100,000 among 3
    // gives 33,333, and 1,000 among 16, which is 62.5, gives 62. The shares need not add up to the
    // pool.
    const float share = static_cast<float>(event->reward->quantity) / static_cast<float>(survivors);
    auto reward = New<RewardItemMessage>(event->reward->id, static_cast<int>(std::nearbyint(share)));
    reward->IsNGEAdjusted = Experiment809_NewGemEconomy::Enabled() && reward->id == RewardItemMessage::CoinItemId;
    return reward;
}

// Shows at most one dialog. The intro goes before the streak's view and needs an event id other
// than the last one introduced, no wins yet and the finished tutorial.
bool SurvivalStreakManager::ShowDialogIfNeeded(bool highPriority) {
    const Ptr<SurvivalStreakEventMessage> event = ActiveEvent();
    const Ptr<UserSurvivalStreakEventMessage> userEvent = UserEvent();
    const Ptr<SurvivalStreakStateMessage> state = State();
    if (!event || !highPriority || !userEvent || !state) {
        return false;
    }
    if (event->id != state->lastIntroEventId && EventExt::IsActive(event) && userEvent->wins == 0 &&
        HasCompletedTutorial(Tutorials::SurvivalStreakHUDIcon)) {
        SurvivalStreakPopupView::Present(event);
        return true;
    }
    if (userEvent->seenWins < userEvent->wins || (!UserExt::IsActive(userEvent) && EndUnseen(*userEvent))) {
        SurvivalStreakView::Present(event, {});
        return true;
    }
    return false;
}

// The completion is either handed to the view or run here, never both, so the caller's flow
// continues once. Without the call at the end, a caller with nothing to show would wait forever.
void SurvivalStreakManager::ShowEndOfLevelDialogIfNeeded(const Action<>& completion) {
    const Ptr<SurvivalStreakEventMessage> event = ActiveEvent();
    const Ptr<UserSurvivalStreakEventMessage> userEvent = UserEvent();
    const bool running = UserExt::IsActive(userEvent);
    if (EventExt::IsActive(event) && Belongs(userEvent, event) &&
        ((running && userEvent->seenWins < userEvent->wins) || (!running && !userEvent->endDialogSeen))) {
        SurvivalStreakView::Present(event, completion);
        return;
    }
    completion.InvokeIfSet();
}

// With no event or no reward the coin art is used. Gems in portrait under the new economy give the
// prefix followed by gems_portrait_NGE.
std::string SurvivalStreakManager::GetCurrentGameBackgroundTexturePath() const {
    const Ptr<SurvivalStreakEventMessage> event = ActiveEvent();
    const bool gems = event && event->reward && Gems(*event->reward) > 0;
    return Concat(kGameBackgroundTexturePathPrefix, gems ? "gems" : "coins",
                  DeviceUtils::IsGamePortraitOrientation() ? "_portrait" : "",
                  Experiment809_NewGemEconomy::Enabled() ? "_NGE" : "");
}

void SurvivalStreakManager::Reset() {
    ClearMemos();
    DataUpdated.Invoke();
}

void SurvivalStreakManager::ClearMemos() const {
    _activeEvent = nullptr;
    _activeEventFrame = -1;
    _gateClosedFrame = -1;
}

// Sends nothing unless the streak and the event share an id, so HandleGameStart can pass a pair it
// has not checked, a null event included.
void SurvivalStreakManager::TrackClientEvent(const std::string& action, const Ptr<SurvivalStreakEventMessage>& event,
                                             const Ptr<UserSurvivalStreakEventMessage>& userEvent) const {
    if (!Belongs(userEvent, event)) {
        return;
    }
    // Two entries are reported: the last one, and the one at wins - 1 but at least 0. Three wins
    // read index 2; zero wins and one win both read index 0.
    const std::vector<int>& remaining = userEvent->playersRemaining;
    Locate<Tracker>().AddClientEvent(
        "survival_streak", action, event->id, event->version, event->experiment, userEvent->streaksStarted,
        event->levels, AppConfig::VERSION(), userEvent->lifetimeStarts, userEvent->lifetimeWins,
        userEvent->lifetimeFails, ListEntry(remaining, static_cast<int>(remaining.size()) - 1),
        ListEntry(remaining, std::max(userEvent->wins - 1, 0)), userEvent->wins, userEvent->seenWins,
        userEvent->endDialogSeen ? "1" : "0", userEvent->startingLevel, userEvent->startingPuzzleScheduleId,
        userEvent->startingPuzzleSetId, userEvent->startingPuzzleIndex);
}

} // namespace velmora
