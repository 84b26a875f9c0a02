/*
 * Shows the pool, the avatars of the matched players and a player count that runs up, then leads
 * on to the streak's view. Present refuses an event that is not active, and Configure reads the
 * streak that StartStreak has saved, so the view belongs after a successful start.
 */
#include "events/survivalstreak/SurvivalStreakMatchingView.h"

#include "app/localization/LocalizationManager.h"
#include "core/themes/ThemedObject.h"
#include "events/survivalstreak/SurvivalStreakExtensions.h"
#include "events/survivalstreak/SurvivalStreakManager.h"
#include "events/survivalstreak/SurvivalStreakPool.h"
#include "events/survivalstreak/SurvivalStreakView.h"
#include "messages/events/SurvivalStreakMessages.h"
#include "profile/ProfileAvatarView.h"
#include "rewards/RewardItemView.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/tweens/TextTweens.h"
#include "ui/tweens/TweenController.h"

namespace velmora {

void SurvivalStreakMatchingView::Present(const Ptr<SurvivalStreakEventMessage>& event) {
    if (!SurvivalStreakEventMessageExtensions::IsActive(event)) {
        return;
    }
    BasicDialogViewController<SurvivalStreakMatchingView>::Present(kTemplate,
                                                                   [event](Ref<SurvivalStreakMatchingView> view) {
                                                                       // Configure reads _event, so it has to be set first;
                                                                       // without it the view would close itself.
                                                                       view->_event = event;
                                                                       view->Configure();
                                                                   });
}

void SurvivalStreakMatchingView::Configure() {
    const Ptr<UserSurvivalStreakEventMessage> userEvent = SurvivalStreakManager::Instance().UserEvent();
    if (!userEvent || !_event) {
        DialogUtil::FadeOutAndHide(this);
        return;
    }
    ShowSurvivalStreakReward(_event->Reward(), _rewardView, _themedObject, _coinsTheme, _gemsTheme);
    _playerCountTween->SetSource(1);
    _playerCountTween->SetTarget(_event->TotalUsers());
    // The count runs from 1 to the event's total, and the formatter has to be in place before the
    // tween controller plays.
    _playerCountTween->textFormatter = Bind(this, &SurvivalStreakMatchingView::FormatPlayerCount);
    const auto& players = userEvent->players;
    for (size_t i = 0; i < _avatars.size(); ++i) {
        // Slots without a player are hidden and players beyond the slots are left out: with 10
        // slots and 7 players, slots 7 to 9 are hidden.
        const bool shown = i < players.size() && players[i];
        SurvivalStreakView::SetParentActive(_avatars[i], shown);
        if (shown) {
            _avatars[i]->Configure(*players[i], ProfileFocus::General);
        }
    }
    _tweenController->PlayOneShot();
}

std::string SurvivalStreakMatchingView::FormatPlayerCount(int value) const {
    const int total = _event ? _event->TotalUsers() : 0;
    return LocalizeCount("SURVIVAL_STREAK_VIEW:PLAYER_COUNT", total, value, total);
}

void SurvivalStreakMatchingView::OkayButtonPressed() {
    SurvivalStreakView::Present(_event, {});
    DialogUtil::FadeOutAndHide(this);
}

void SurvivalStreakMatchingView::OnDestroy() {
    // The formatter is bound to this view, so the tween must not keep it once the view is gone.
    if (_playerCountTween) {
        _playerCountTween->textFormatter = {};
    }
}

DESCRIBE(SurvivalStreakMatchingView) {
    FIELD(_rewardView);
    FIELD(_themedObject);
    FIELD(_coinsTheme);
    FIELD(_gemsTheme);
    FIELD(_avatars);
    FIELD(_tweenController);
    FIELD(_playerCountTween);
    HANDLER(OkayButtonPressed);
}

} // namespace velmora
