/*
 * Shows the winner of a streak their share of the pool and the avatars of those who share it, then
 * pays that share from the button. Present hands the event to the view before Configure runs,
 * because Configure compares it with the manager's user record and closes the dialog if the two
 * don't match. ButtonPressed fetches the record again and settles it, guarded by endDialogSeen.
 */
#include "events/survivalstreak/SurvivalStreakRewardView.h"

#include "app/control/AppController.h"
#include "app/localization/LocalizationManager.h"
#include "core/collections/ServiceLocator.h"
#include "core/themes/ThemedObject.h"
#include "events/survivalstreak/SurvivalStreakManager.h"
#include "events/survivalstreak/SurvivalStreakPool.h"
#include "events/survivalstreak/SurvivalStreakView.h"
#include "messages/events/SurvivalStreakMessages.h"
#include "profile/ProfileAvatarView.h"
#include "rewards/RewardItemView.h"
#include "rewards/Rewards.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr int kPluralFrom = 3;

} // namespace

void SurvivalStreakRewardView::Present(const Ptr<SurvivalStreakEventMessage>& event, const Action<>& onDismiss) {
    BasicDialogViewController<SurvivalStreakRewardView>::Present(
        kTemplate,
        [event](Ref<SurvivalStreakRewardView> view) {
            view->_event = event;
            view->Configure();
        },
        [onDismiss](Ref<SurvivalStreakRewardView>) { onDismiss.InvokeIfSet(); });
}

void SurvivalStreakRewardView::Configure() {
    SurvivalStreakManager& manager = SurvivalStreakManager::Instance();
    const Ptr<UserSurvivalStreakEventMessage> userEvent = manager.UserEvent();
    if (!_event || !userEvent || userEvent->id != _event->id) {
        DialogUtil::FadeOutAndHide(this);
        return;
    }
    ShowSurvivalStreakReward(manager.GetIndividualReward(), _rewardItem, _rewardThemedObject, _coinRewardTheme,
                             _gemRewardTheme);
    // The last entry counts the player too: 4 left gives 3 others, and an empty list gives 0
    // others rather than -1.
    const int last = userEvent->playersRemaining.empty() ? 0 : userEvent->playersRemaining.back();
    const int others = std::max(last - 1, 0);
    _bodyText->SetText(Localize(others >= kPluralFrom ? kSharedRewardString : kSingularRewardString, others));
    const auto& players = userEvent->players;
    for (int i = 0; i < static_cast<int>(_avatars.size()); ++i) {
        // The sharers are read from the end of the list: with 100 users and 3 others, slots 0 to 2
        // take indices 96, 97 and 98. Slots past the others, or without an entry, are hidden.
        const int index = _event->TotalUsers() - others - 1 + i;
        const bool shown = i < others && index >= 0 && index < static_cast<int>(players.size()) && players[index];
        SurvivalStreakView::SetParentActive(_avatars[i], shown);
        if (shown) {
            _avatars[i]->Configure(*players[index], ProfileFocus::General);
        }
    }
}

void SurvivalStreakRewardView::ButtonPressed() {
    SurvivalStreakManager& manager = SurvivalStreakManager::Instance();
    const Ptr<UserSurvivalStreakEventMessage> userEvent = manager.UserEvent();
    // The flag lets one record pay only once, even if the button is pressed again while the dialog
    // fades out.
    if (userEvent && !userEvent->endDialogSeen) {
        if (const Ptr<RewardItemMessage> reward = manager.GetIndividualReward()) {
            AwardUser(reward, "SurvivalStreak", false);
        }
        userEvent->endDialogSeen = true;
        ++userEvent->lifetimeWins;
        manager.TrackClientEvent("end", _event, userEvent);
        // The reward, flag and win count are in place before the save is asked for, and the record
        // is tracked before Reset.
        Locate<AppController>().SaveNow();
        manager.Reset();
    }
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(SurvivalStreakRewardView) {
    FIELD(_bodyText);
    FIELD(_avatars);
    FIELD(_rewardItem);
    FIELD(_rewardThemedObject);
    FIELD(_coinRewardTheme);
    FIELD(_gemRewardTheme);
    HANDLER(ButtonPressed);
}

} // namespace velmora
