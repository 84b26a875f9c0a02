/*
 * Draws the streak's track, player counts and avatars from the manager's user record, and settles
 * a lost streak. Configure compares wins with seenWins: with no news it shows an idle track,
 * otherwise Animate plays one step and Arrive ends it. The new wins are then stored as seen, so
 * the same step isn't announced again. A won streak also starts a delayed routine that opens the
 * reward dialog, whose dismissal closes this view. A lost one is counted and reset when the next
 * button is tapped.
 */
#include "events/survivalstreak/SurvivalStreakView.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/AppUser.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/timeline/TimelineController.h"
#include "events/survivalstreak/StatsAnimation.h"
#include "events/survivalstreak/SurvivalStreakExtensions.h"
#include "events/survivalstreak/SurvivalStreakInfoView.h"
#include "events/survivalstreak/SurvivalStreakManager.h"
#include "events/survivalstreak/SurvivalStreakPool.h"
#include "events/survivalstreak/SurvivalStreakRewardView.h"
#include "events/survivalstreak/SurvivalStreakTooltipView.h"
#include "hud/SequentialFTUEContainer.h"
#include "messages/events/SurvivalStreakMessages.h"
#include "profile/ProfileAvatarView.h"
#include "rewards/RewardItemView.h"
#include "services/audio/AudioController.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/text/CountdownLabel.h"
#include "ui/text/fonts/FontController.h"
#include "ui/tweens/TweenController.h"

namespace velmora {

namespace {

namespace UserExt = UserSurvivalStreakEventMessageExtensions;

constexpr int kLastNode = SurvivalStreakManager::kLevels;
constexpr int kMostRemoved = 5;
constexpr const char* kStepSound = "sfx_survival_step";

/// The survivors after `wins` rounds: all the players before the first.
int SurvivorsAfter(const UserSurvivalStreakEventMessage& userEvent, int wins, int totalUsers) {
    if (wins <= 0) {
        return totalUsers;
    }
    // Entry 0 holds the survivors of the first round. With {80, 55} and 100 users, 0 wins gives
    // 100, 2 wins gives 55, and 3 wins, past the end of the list, gives 0.
    const int index = wins - 1;
    return index < static_cast<int>(userEvent.playersRemaining.size()) ? userEvent.playersRemaining[index] : 0;
}

std::string IdleMarker(int round) {
    return Concat("Idle", round);
}

} // namespace

void SurvivalStreakView::Present(const Ptr<SurvivalStreakEventMessage>& event, const Action<>& onDismiss) {
    BasicPopupViewController<SurvivalStreakView>::Present(
        kTemplate,
        [event, onDismiss](Ref<SurvivalStreakView> view) {
            if (view) {
                view->Configure(event);
            }
        },
        [onDismiss](Ref<SurvivalStreakView>) { onDismiss.InvokeIfSet(); });
}

void SurvivalStreakView::SetParentActive(const Ref<Component>& component, bool active) {
    const Ref<Transform> parent = component ? component->GetTransform()->Parent() : nullptr;
    if (parent) {
        parent->GetGameObject()->SetActive(active);
    }
}

void SurvivalStreakView::Configure(const Ptr<SurvivalStreakEventMessage>& event) {
    SurvivalStreakManager& manager = SurvivalStreakManager::Instance();
    const bool withinDates = SurvivalStreakEventMessageExtensions::IsActive(event);
    const bool running = manager.InStreak();
    const bool endToShow = manager.NeedsToSeeDialog();
    Ptr<UserSurvivalStreakEventMessage> userEvent = manager.UserEvent();
    // A record of another event must not be drawn on this event's track, so it counts as no
    // record.
    if (userEvent && event && userEvent->id != event->id) {
        userEvent = nullptr;
    }
    // The event's dates alone don't decide: a streak still running, or an end not yet shown, keeps
    // the view open after them.
    if (!userEvent || !(withinDates || running || endToShow)) {
        DialogUtil::FadeOutAndHide(this);
        return;
    }
    _event = event;
    const int wins = userEvent->wins;
    const int seenWins = userEvent->seenWins;
    const int levels = event->Levels();
    const int totalUsers = event->TotalUsers();
    // A streak that has stopped short of the last level is lost. This can hold together with
    // unseen, when wins were added since the last look.
    const bool lost = wins < levels && !running;
    const bool unseen = seenWins < wins;
    // The counts before and after come from seenWins and wins, so both must be read before
    // seenWins is updated at the end.
    const int before = SurvivorsAfter(*userEvent, seenWins, totalUsers);
    _playersRemaining = SurvivorsAfter(*userEvent, wins, totalUsers);

    _levelText->SetText(LocalizeCount("SURVIVAL_STREAK_VIEW:LEVEL_COUNT", levels, seenWins, levels));
    _playerText->SetText(LocalizeCount("SURVIVAL_STREAK_VIEW:PLAYER_COUNT", totalUsers, before, totalUsers));
    std::string_view message = "SURVIVAL_STREAK_VIEW:MESSAGE:IN_PROGRESS";
    // The win is tested first because a streak just won normally has unseen wins too, and would
    // otherwise be announced as a mere advance.
    if (wins >= levels) {
        message = "SURVIVAL_STREAK_VIEW:MESSAGE:WIN";
    } else if (unseen) {
        message = "SURVIVAL_STREAK_VIEW:MESSAGE:ADVANCE";
    } else if (lost) {
        message = "SURVIVAL_STREAK_VIEW:MESSAGE:LOSE";
    }
    _messageText->SetText(LocalizeCount(message, levels, levels));
    SetActiveIfNotNull(_statsContainer, !lost);
    ShowTimeRemaining();
    ShowSurvivalStreakReward(event->Reward(), _rewardView, _rewardsThemeObject, _coinsTheme, _gemsTheme);
    ShowAvatars(lost, before, _playersRemaining);

    const bool idle = !unseen && !lost;
    // Info and close belong to the idle view, next to a view with news. After a win none of the
    // three shows, and the reward dialog's dismissal closes the view instead.
    SetActiveIfNotNull(_infoButton, wins < levels && idle);
    SetActiveIfNotNull(_closeButton, wins < levels && idle);
    SetActiveIfNotNull(_nextButton, (unseen || lost) && wins < levels);
    if (const Ref<Transform> parent = _nextButton ? _nextButton->GetTransform()->Parent() : nullptr) {
        // The holder starts at zero scale, so the next button isn't seen until Arrive plays its
        // pop.
        parent->SetLocalScale(Vec3(0));
    }
    if (idle) {
        AnimateIdle(std::clamp(seenWins, 0, kLastNode));
    } else {
        // The track moves a single step however many wins are unseen: from 1 seen to 3 won it runs
        // from node 2 to 3, while the figures below run from 1 to 3. After a loss with nothing
        // unseen it sets out from the node of the current wins.
        Animate(std::clamp(unseen ? wins - 1 : wins, 0, kLastNode));
        _livesAnimation->Play(Locate<LocalizationManager>().CountKey("SURVIVAL_STREAK_VIEW:LEVEL_COUNT", levels),
                              seenWins, wins, levels);
        _playerAnimation->Play(Locate<LocalizationManager>().CountKey("SURVIVAL_STREAK_VIEW:PLAYER_COUNT", totalUsers),
                               before, _playersRemaining, totalUsers);
    }

    // Configuring again must not leave an earlier routine waiting, or two reward dialogs could
    // open.
    _rewardRoutine.Stop();
    _rewardRoutine = {};
    // Tests the win itself and not unseen, so a player who left before the reward dialog came up
    // gets it when the view is next configured.
    if (wins >= levels) {
        _rewardRoutine = StartCoroutine(ShowRewardsAfterDelay());
    }
    StartTutorialIfNeeded(unseen || lost || wins >= levels, wins);
    // From here on the same wins count as seen, and the next opening is idle unless the streak is
    // lost or won.
    if (userEvent->seenWins != wins) {
        userEvent->seenWins = wins;
        App::User().SaveSoon();
    }
}

void SurvivalStreakView::ShowAvatars(bool lost, int before, int now) {
    const int slots = static_cast<int>(std::min(_successAvatars.size(), _failAvatars.size()));
    if (slots == 0) {
        return;
    }
    // Slot 0 is the player, shown in either the surviving or the failed frame. It is configured
    // without a player record, unlike the others.
    SetParentActive(_successAvatars[0], !lost);
    SetParentActive(_failAvatars[0], lost);
    _successAvatars[0]->Configure(ProfileFocus::General);
    _failAvatars[0]->Configure(ProfileFocus::General);

    // Of the ten who stand for the field, at most five drop out in one round, and never the last ten.
    const int dividend = std::max(before, 1);
    // The share of players lost is doubled, so losing half the field already removes the full
    // five. From 100 to 80 the value is 0.4, which removes 2 and leaves 8 shown. The divisor is at
    // least 1, so a count of zero before the round doesn't divide by zero.
    const double dropped = std::clamp(2.0 * (before - now) / dividend, 0.0, 1.0);
    const int removed = static_cast<int>(std::nearbyint(kMostRemoved * dropped));
    // With ten or fewer left both bounds equal now, so the exact number is shown: from 12 to 6 the
    // formula gives 5, and the clamp lifts it to 6. With more left, the lower bound is 1.
    const int fewest = now <= kShownSurvivors ? now : 1;
    const int shownSurvivors = std::clamp(kShownSurvivors - removed, std::min(fewest, now), std::max(fewest, now));
    const Ptr<UserSurvivalStreakEventMessage> userEvent = SurvivalStreakManager::Instance().UserEvent();
    const auto& players = userEvent->players;
    const int totalUsers = _event->TotalUsers();
    // A player still in the streak takes one of the survivors' places. After a loss all of those
    // places go to others.
    int counter = lost ? 0 : 1;
    for (int k = 1; k < slots; ++k) {
        // Opponents are taken from the end of the list, where the reward dialog also looks. With
        // 100 users, 10 slots and 4 players before the round, slots 7, 8 and 9 take indices 98, 97
        // and 96. Slots 1 to 6 point at 104 down to 99, and are hidden when the list ends at 98.
        const int index = totalUsers + slots - std::min(before, kShownSurvivors) - 1 - k;
        const bool hasPlayer = index >= 0 && index < static_cast<int>(players.size()) && players[index];
        if (!hasPlayer) {
            SetParentActive(_successAvatars[k], false);
            SetParentActive(_failAvatars[k], false);
            continue;
        }
        _successAvatars[k]->Configure(*players[index], ProfileFocus::General);
        _failAvatars[k]->Configure(*players[index], ProfileFocus::General);
        // Slots fill in order, survivors first. With 8 to show and the player among them, slots 1
        // to 7 survive and the remaining ones appear as failed.
        const bool survives = counter < shownSurvivors;
        SetParentActive(_successAvatars[k], survives);
        SetParentActive(_failAvatars[k], !survives);
        if (survives) {
            ++counter;
        }
    }
}

void SurvivalStreakView::ShowTimeRemaining() {
    const int64_t remaining = SurvivalStreakManager::Instance().StreakTimeRemaining();
    if (remaining < 1) {
        SetActiveIfNotNull(_timeRemainingContainer, false);
        return;
    }
    SetActiveIfNotNull(_timeRemainingContainer, true);
    _timeRemainingLabel->SetupCountdown(
        remaining, [](int seconds) { return TimeUtils::FormatTwoDigitDHMSFullCountdownString(seconds); }, nullptr,
        Bind(this, [this] { SetActiveIfNotNull(_timeRemainingContainer, false); }));
}

void SurvivalStreakView::StartTutorialIfNeeded(bool announces, int wins) {
    // A view with news, or a streak already under way, is no place for the introduction, so the
    // tutorial is marked complete without being shown.
    if (announces || wins > 0 || HasCompletedTutorial(Tutorials::SurvivalStreak)) {
        UserTutorials().Complete(Tutorials::SurvivalStreak);
        return;
    }
    // Returns without completing the tutorial, so a later opening can still start it.
    if (!_ftue || !_event) {
        return;
    }
    _step2Text->SetText(
        LocalizeCount("SURVIVAL_STREAK_VIEW:TOOLTIP:PLAYERS_TOTAL", _event->TotalUsers(), _event->TotalUsers()));
    _ftue->StartTutorial(Tutorials::SurvivalStreak, [] { UserTutorials().Complete(Tutorials::SurvivalStreak); });
}

void SurvivalStreakView::Animate(int oldRound) {
    if (!_timelineController) {
        return;
    }
    // The timeline runs from the idle marker of one node to the label of the next, as from "Idle2"
    // to "3". At the last node the target stays the last node.
    const int newRound = std::min(oldRound + 1, kLastNode);
    const Action<> arrived = Bind(this, [this, newRound] { Arrive(newRound); });
    _timelineController->Play(IdleMarker(oldRound), std::to_string(newRound), false, true, false,
                              [arrived] { arrived(); });
}

void SurvivalStreakView::Arrive(int round) {
    // Needs no null test, since Animate, which schedules this, returns early without a timeline.
    _timelineController->Play(IdleMarker(round), true, false, true);
    for (const Ref<ProfileAvatarView>& avatar : _failAvatars) {
        SetParentActive(avatar, false);
    }
    // The button is inactive after a win, so the pop is skipped then.
    if (_nextButtonPop && _nextButton && _nextButton->ActiveSelf()) {
        _nextButtonPop->PlayOneShot();
    }
}

void SurvivalStreakView::AnimateIdle(int round) {
    if (_timelineController) {
        _timelineController->Play(IdleMarker(round), true, false, false);
    }
}

void SurvivalStreakView::InfoButtonTapped() {
    SurvivalStreakInfoView::Present(_event, {});
}

void SurvivalStreakView::CloseButtonTapped() {
    PopupUtil::FadeOutAndHide(this);
}

void SurvivalStreakView::NextButtonTapped() {
    SurvivalStreakManager& manager = SurvivalStreakManager::Instance();
    const Ptr<UserSurvivalStreakEventMessage> userEvent = manager.UserEvent();
    // Settles a lost streak once. While the streak still runs, the button only closes the view
    // after an advance. Tracking comes before Reset, while the record still holds the streak's
    // figures.
    if (userEvent && !UserExt::IsActive(userEvent) && !userEvent->endDialogSeen) {
        userEvent->endDialogSeen = true;
        ++userEvent->lifetimeFails;
        manager.TrackClientEvent("end", _event, userEvent);
        App::User().SaveSoon();
        manager.Reset();
    }
    PopupUtil::FadeOutAndHide(this);
}

void SurvivalStreakView::TooltipButtonPressed(int index) {
    // Nodes already passed don't answer: after 3 wins, 0 to 2 do nothing and 3 shows the current
    // count.
    if (index < SurvivalStreakManager::Instance().CurrentWins() || index < 0 ||
        index >= static_cast<int>(_tooltips.size()) || !_tooltips[index]) {
        return;
    }
    const Ref<SurvivalStreakTooltipView>& tooltip = _tooltips[index];
    // Activating comes first, so that the tooltip's hide callback is registered before it is
    // shown.
    tooltip->GetGameObject()->SetActive(true);
    tooltip->Configure(index, static_cast<int>(_tooltips.size()) - 1, _playersRemaining);
    tooltip->Show();
}

void SurvivalStreakView::PlayStepSound() {
    Locate<AudioController>().PlaySFX(kStepSound);
}

Routine SurvivalStreakView::ShowRewardsAfterDelay() {
    co_yield WaitForSeconds(_showRewardsDelay);
    // This view stays open beneath the reward dialog and closes only when that dialog is
    // dismissed.
    SurvivalStreakRewardView::Present(_event, Bind(this, [this] {
                                          _rewardRoutine = {};
                                          PopupUtil::FadeOutAndHide(this);
                                      }));
}

// The pop is the one optional field, and Arrive tests for it before use.
DESCRIBE(SurvivalStreakView) {
    FIELD(_infoButton);
    FIELD(_closeButton);
    FIELD(_nextButton);
    OPTIONAL_FIELD(_nextButtonPop);
    FIELD(_timelineController);
    FIELD(_livesAnimation);
    FIELD(_playerAnimation);
    FIELD(_successAvatars);
    FIELD(_failAvatars);
    FIELD(_statsContainer);
    FIELD(_levelText);
    FIELD(_playerText);
    FIELD(_messageText);
    FIELD(_timeRemainingContainer);
    FIELD(_timeRemainingLabel);
    FIELD(_rewardView);
    FIELD(_rewardsThemeObject);
    FIELD(_coinsTheme);
    FIELD(_gemsTheme);
    FIELD(_showRewardsDelay);
    FIELD(_tooltips);
    FIELD(_ftue);
    FIELD(_step2Text);
    HANDLER(InfoButtonTapped);
    HANDLER(CloseButtonTapped);
    HANDLER(NextButtonTapped);
    HANDLER(TooltipButtonPressed);
    HANDLER(PlayStepSound);
}

} // namespace velmora
