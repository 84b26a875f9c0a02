/*
 * Shows one of five containers according to the state of the team's chest event. Enabling the
 * panel starts a coroutine that calls Refresh every 0.3 seconds; Refresh asks the TeamChestManager
 * for the event and picks loading, active, complete, failed or coming soon, or else asks the host
 * to take the panel away. The event's state is read from the manager anew at each pass, while the
 * panel itself keeps the host's handler and the count and time of its reloads. Taps open other
 * dialogs or claim the chest.
 */
#include "teams/teamchest/TeamChestView.h"

#include "app/localization/LocalizationManager.h"
#include "app/state/GameState.h"
#include "config/game/AppConfig.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "messages/events/TeamChestMessages.h"
#include "services/assets/PrefabLoader.h"
#include "services/time/TimeUtils.h"
#include "teams/ftue/TeamChestInfoView.h"
#include "teams/teamchest/TeamChestManager.h"
#include "teams/teamchest/TeamChestRewardInfoView.h"
#include "teams/teamchest/TeamChestRewards.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

// Takes the Ref by value, so the coroutine's frame has its own copy after OnEnable has returned.
// The loop ends once that Ref tests empty.
Routine RefreshEvery(Ref<TeamChestView> view) {
    while (view) {
        view->Refresh();
        co_yield WaitForSeconds(TeamChestView::kRefreshSeconds);
    }
}

std::string TimeUntil(int64_t when) {
    return TimeUtils::FormatTwoDigitDHMSString(std::max<int64_t>(0, when - TimeUtils::ServerTimeNow()));
}

std::string LevelOf(int level, size_t levelCount) {
    return Format("{0}/{1}", level, levelCount);
}

} // namespace

Ref<TeamChestView> TeamChestView::Create(const Ref<GameObject>& parent, Action<> hideHandler) {
    const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(parent, kTemplatePath);
    if (!made) {
        return nullptr;
    }
    const Ref<TeamChestView> view = made->GetComponent<TeamChestView>();
    if (view) {
        // Stored before the panel is made active, since enabling starts the refresh and that may
        // already call Hide.
        view->_hideHandler = std::move(hideHandler);
    }
    made->SetActive(true);
    return view;
}

// One attempt gives 5 seconds, three give 15, and from eight on it stays at 40. With no attempt
// yet it is 0, so the first reload goes out at once.
int TeamChestView::ReloadWait(int attempts) {
    return kReloadBackOffSeconds * std::min(attempts, kMaxReloadBackOffSteps);
}

void TeamChestView::OnEnable() {
    StartCoroutine(RefreshEvery(this));
}

// A chest that ended below its first target has nothing to give: once seen, it is done with.
void TeamChestView::OnDisable() {
    if (!GameState::IsInitialized()) {
        return;
    }
    const Ptr<TeamChestEventMessage> current = TeamChestManager::Instance().CurrentEvent();
    // Three cases are left alone: no event, one that cannot be claimed, and one with a reached
    // level, whose chest waits for OnClaimTapped.
    if (!current || !CanBeClaimed(*current) || TeamChestManager::Instance().CurrentChestLevel()) {
        return;
    }
    if (const Ptr<UserTeamChestEventMessage> enrolment = UserEvent(*current)) {
        enrolment->claimed = true;
    }
}

void TeamChestView::Refresh() {
    // Until the player is loaded there is no chest to tell of.
    if (!GameState::IsInitialized()) {
        return SelectContainer(_loadingContainer);
    }
    TeamChestManager& manager = TeamChestManager::Instance();
    // Comes before CurrentEvent is read, so that an event it starts is shown in this same pass.
    manager.StartNextEvent();
    const Ptr<TeamChestEventMessage> current = manager.CurrentEvent();
    if (current && (IsActive(*current) || CanBeClaimed(*current))) {
        // The active, complete and failed states all draw on the team's progress, so loading is
        // shown until it is there.
        if (!manager.Progress()) {
            SelectContainer(_loadingContainer);
            return ReloadProgress();
        }
        if (IsActive(*current)) {
            return RefreshActiveContainer();
        }
        return manager.CurrentChestLevel() ? RefreshCompleteContainer() : RefreshFailedContainer();
    }
    if (manager.NextEvent()) {
        return RefreshComingSoonContainer();
    }
    Hide();
}

// Turns the chosen container on and the other four off, so a state's refresh has to call this to
// replace the previous one.
void TeamChestView::SelectContainer(const Ref<GameObject>& container) {
    for (const Ref<GameObject>& each :
         {_loadingContainer, _activeContainer, _completeContainer, _failedContainer, _comingSoonContainer}) {
        SetActiveIfNotNull(each, each == container);
    }
}

void TeamChestView::ReloadProgress() {
    const int64_t now = Clock::UnixSeconds();
    // Refresh comes by every 0.3 seconds while progress is missing, and this check thins the
    // requests out. If the first attempt is at second 100, the next passes at 106, as 105 is not
    // yet past 100 + 5; the one after that waits until 117.
    if (now <= _lastRefreshAttemptTime + ReloadWait(_refreshAttemptCount)) {
        return;
    }
    _lastRefreshAttemptTime = now;
    ++_refreshAttemptCount;
    TeamChestManager::Instance().Reload();
}

void TeamChestView::RefreshActiveContainer() {
    TeamChestManager& manager = TeamChestManager::Instance();
    const Ptr<TeamChestEventMessage> current = manager.CurrentEvent();
    const Ptr<TeamChestLevelMessage> next = manager.NextChestLevel();
    if (!current || !next) {
        SelectContainer(_loadingContainer);
        return;
    }
    SelectContainer(_activeContainer);
    const size_t levelCount = current->levels.size();
    const int total = manager.TotalScore();
    // The bar covers the stretch from the previous target to the next, not the whole chest. With
    // PreviousTarget 120, next target 200 and a total of 150, span is 80 and progress 30, shown as
    // 30/80, and the goal text gets 50, the keys still to gather.
    const int span = next->target - next->PreviousTarget;
    const int progress = total - next->PreviousTarget;
    SetTextIfNotNull(_activeTimerText, TimeUntil(EndTime(*current)));
    // The order matters: a player who is not eligible sees that message even with a score of 0.
    if (!IsEligible(*current)) {
        SetTextIfNotNull(_activeDescriptionText, Localize("TEAM_CHEST_VIEW:INELIGIBLE_TEXT"));
    } else if (UserScore(*current) < 1) {
        SetTextIfNotNull(_activeDescriptionText, Localize("TEAM_CHEST_VIEW:PARTICIPATION_NEEDED_TEXT"));
    } else {
        SetTextIfNotNull(_activeDescriptionText, Localize("TEAM_CHEST_VIEW:GROUP_GOAL_TEXT", next->target - total));
    }
    // True from 48 keys on, the individual maximum itself included.
    SetActiveIfNotNull(_activeMaxContributionContainer, UserScore(*current) > TeamChestRewards::kIndividualMaximum - 1);
    if (_activeProgressSlider) {
        _activeProgressSlider->SetMaxValue(static_cast<float>(span));
        _activeProgressSlider->SetValueWithoutNotify(static_cast<float>(progress));
    }
    SetTextIfNotNull(_activeProgressText, Format("{0}/{1}", progress, span));
    SetTextIfNotNull(_activeNextLevelText, LevelOf(next->level, levelCount));
    LoadSprite(_activeNextChestIconContainer, next->IconPath());
    // Below the first target there is no reached level: the text then starts from 0, as in 0/10,
    // with kNoChestIcon beside it.
    const Ptr<TeamChestLevelMessage> reached = manager.CurrentChestLevel();
    SetTextIfNotNull(_activeCurrentLevelText, LevelOf(reached ? reached->level : 0, levelCount));
    LoadSprite(_activeCurrentChestIconContainer, reached ? reached->IconPath() : std::string(kNoChestIcon));
}

void TeamChestView::RefreshFailedContainer() {
    const Ptr<TeamChestEventMessage> current = TeamChestManager::Instance().CurrentEvent();
    SelectContainer(_failedContainer);
    const int firstTarget = current && !current->levels.empty() ? current->levels.front()->target : 0;
    const int keys = TeamChestManager::Instance().TotalScore();
    SetTextIfNotNull(_failedProgressText,
                     LocalizeCount("TEAM_CHEST_VIEW:EVENT_COMPLETED_NO_CHEST_BODY", keys, keys, firstTarget));
}

void TeamChestView::RefreshCompleteContainer() {
    TeamChestManager& manager = TeamChestManager::Instance();
    const Ptr<TeamChestEventMessage> current = manager.CurrentEvent();
    const Ptr<TeamChestLevelMessage> reached = manager.CurrentChestLevel();
    SelectContainer(_completeContainer);
    if (reached && current) {
        LoadSprite(_completeChestIconContainer, reached->IconPath());
        SetTextIfNotNull(_completeRankText, LevelOf(reached->level, current->levels.size()));
    }
    SetTextIfNotNull(_completeProgressText,
                     Localize("TEAM_CHEST_VIEW:EVENT_COMPLETED_KEY_PROGRESS_TEXT", manager.TotalScore()));
    const Ptr<TeamChestEventMessage> next = manager.NextEvent();
    SetActiveIfNotNull(_completeTimerContainer, next != nullptr);
    if (next) {
        SetTextIfNotNull(_completeTimerText, TimeUntil(StartTime(*next)));
    }
}

void TeamChestView::RefreshComingSoonContainer() {
    SelectContainer(_comingSoonContainer);
    if (const Ptr<TeamChestEventMessage> next = TeamChestManager::Instance().NextEvent()) {
        SetTextIfNotNull(_comingSoonTimerText, TimeUntil(StartTime(*next)));
    }
}

// Refresh calls this at each pass with nothing to show, so the handler may run more than once
// before the host removes the panel.
void TeamChestView::Hide() {
    _hideHandler.InvokeIfSet();
}

void TeamChestView::OnInfoTapped() {
    TeamChestInfoView::Present({});
}

void TeamChestView::OnRewardTapped() {
    TeamChestManager& manager = TeamChestManager::Instance();
    const Ptr<TeamChestEventMessage> current = manager.CurrentEvent();
    // With no current event the manager's own list of levels is opened instead. The reached level
    // may be null, and the dialog then marks none.
    TeamChestRewardInfoView::Present(current ? current->levels : TeamChestManager::TeamChestLevels(),
                                     manager.CurrentChestLevel());
}

void TeamChestView::OnClaimTapped() {
    TeamChestManager::Instance().GrantCurrentChestReward();
    // Redraws at once, so the result of the claim does not wait for the next timed pass.
    Refresh();
}

DESCRIBE(TeamChestView) {
    FIELD(_loadingContainer);
    FIELD(_activeContainer);
    FIELD(_completeContainer);
    FIELD(_failedContainer);
    FIELD(_comingSoonContainer);
    FIELD(_activeTimerText);
    FIELD(_activeProgressText);
    FIELD(_activeMaxContributionContainer);
    FIELD(_activeProgressSlider);
    FIELD(_activeDescriptionText);
    FIELD(_activeCurrentChestIconContainer);
    FIELD(_activeCurrentLevelText);
    FIELD(_activeNextChestIconContainer);
    FIELD(_activeNextLevelText);
    FIELD(_completeChestIconContainer);
    FIELD(_completeRankText);
    FIELD(_completeProgressText);
    FIELD(_completeTimerContainer);
    FIELD(_completeTimerText);
    FIELD(_failedProgressText);
    FIELD(_comingSoonTimerText);
    HANDLER(Hide);
    HANDLER(OnInfoTapped);
    HANDLER(OnRewardTapped);
    HANDLER(OnClaimTapped);
}

} // namespace velmora
