/*
 * Celebrates mastery levels in one dialog with two forms, one for a single level and one that sums
 * past levels. Present decides whether the dialog opens and passes Configure or ConfigureBackfill
 * to the dialog controller to fill it. Either form marks levels complete, awards the reward,
 * queues the amount so that the counters lag behind, and records that the dialog was shown. When
 * the dialog goes, the queued reward is presented at home and the view fades out.
 */
#include "mastery/views/MasteryLevelUpView.h"

#include "app/App.h"
#include "app/backend/WebSocketManager.h"
#include "app/control/AppController.h"
#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/AppUser.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/scene/GameObject.h"
#include "home/HomeController.h"
#include "hud/RewardsQueue.h"
#include "mastery/MasteryChain.h"
#include "mastery/MasteryManager.h"
#include "mastery/MasteryWrapper.h"
#include "mastery/views/MasteryBadge.h"
#include "messages/events/RewardMessages.h"
#include "messages/quests/QuestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "messages/user/SavedFields.h"
#include "quests/QuestRecords.h"
#include "rewards/Rewards.h"
#include "teams/TeamsService.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

using Quest = UserQuestProgressMessage;

std::string Number(int value) {
    return Locate<LocalizationManager>().GetStringForNumber(value);
}

// A team record whose id is zero or negative counts as having no team.
bool InTeam() {
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    return team && team->id > 0;
}

/// The first of either form of the dialog is the last chance for the summing form, which never comes after it.
void NoteShown() {
    // The flag is set before the save is asked for, so that the save can include it. Present for
    // the summing form reads this flag and stays closed once it is true.
    if (const Ptr<UserStateMessage> user = App::User().User()) {
        kSavedMasteryBackfillShown.Of(user) = true;
    }
    AppController::SaveNowIfRunning();
}

/// The sequence waits on the completion, so it runs once however the dialog goes: by its button, the back key or
/// the end of its hide animation.
Action<Ref<MasteryLevelUpView>> OnceDismissed(Action<> onComplete) {
    return Action<Ref<MasteryLevelUpView>>([onComplete](Ref<MasteryLevelUpView>) { onComplete.InvokeIfSet(); });
}

/// The reward is credited as the dialog opens, so that a kill cannot lose it; the counters hold it back until the
/// player claims it and watches it fly in.
void HoldBack(const RewardItemMessage& reward) {
    Locate<RewardsQueue>().QueueCoins(Coins(reward));
    Locate<RewardsQueue>().QueueGems(Gems(reward));
}

void FlyClaimed() {
    // With no home controller the queue is not presented, and its amounts stay held back.
    if (const Ref<HomeController> home = HomeController::Instance()) {
        Locate<RewardsQueue>().PresentAtHome(*home);
    }
}

} // namespace

// Asks for the same things that Configure needs, a latest complete level with a wrapper, because
// Configure returns early without them and would leave the dialog unfilled.
bool MasteryLevelUpView::CanShow(const Ptr<MasteryChain>& chain) {
    if (!App::User().User() || !chain) {
        return false;
    }
    const Ptr<Quest> latest = chain->GetLatestCompleteMastery();
    return latest && MasteryWrapperOf(*latest);
}

// Checks only that there is a user and at least one chain. Whether the summing form was shown
// before is checked in Present, so a true result here does not promise a dialog.
bool MasteryLevelUpView::CanShow(const std::vector<Ptr<MasteryChain>>& chains) {
    return App::User().User() && !chains.empty();
}

void MasteryLevelUpView::Present(const Ptr<MasteryChain>& chain, Action<> onComplete) {
    const Ptr<Quest> latest = chain ? chain->GetLatestCompleteMastery() : nullptr;
    // Only a level with pendingCompletion set opens the dialog. Any other outcome, including a
    // null chain or no complete level, still runs onComplete, so a sequence that waits on it can
    // go on.
    if (!latest || !latest->pendingCompletion) {
        if (MasteryWrapper* wrapper = latest ? MasteryWrapperOf(*latest) : nullptr) {
            wrapper->MarkComplete();
        }
        onComplete.InvokeIfSet();
        return;
    }
    // The lambda holds its own copy of the chain pointer, so it does not depend on the caller's
    // reference when the controller runs it.
    BasicDialogViewController<MasteryLevelUpView>::Present(
        kTemplatePath, [chain](Ref<MasteryLevelUpView> view) { view->Configure(chain); }, OnceDismissed(onComplete));
}

void MasteryLevelUpView::Present(const std::vector<Ptr<MasteryChain>>& chains, Action<> onComplete) {
    const Ptr<UserStateMessage> user = App::User().User();
    if (!user || kSavedMasteryBackfillShown.Of(user)) {
        return;
    }
    BasicDialogViewController<MasteryLevelUpView>::Present(
        kTemplatePath, [chains](Ref<MasteryLevelUpView> view) { view->ConfigureBackfill(chains); },
        OnceDismissed(onComplete));
}

// The sum of past masteries has no badge, name or level of its own: their empty room would stand over its words.
void MasteryLevelUpView::ShowSingle(bool single) {
    SetActiveIfNotNull(_rewardContainer, single);
    SetActiveIfNotNull(_badgeContainer, single);
    // These two are text components, so it is their game objects that are switched, after a null
    // check for each.
    for (const Ref<FontController>& label : {_titleText, _levelText}) {
        if (label) {
            label->GetGameObject()->SetActive(single);
        }
    }
    SetActiveIfNotNull(_pastMasteriesContainer, !single);
}

void MasteryLevelUpView::Configure(const Ptr<MasteryChain>& chain) {
    // Kept in the view because OnShare needs its SourceId and Progress after this method has
    // returned.
    _mastery = chain->GetLatestCompleteMastery();
    MasteryWrapper* wrapper = _mastery ? MasteryWrapperOf(*_mastery) : nullptr;
    if (!wrapper) {
        return;
    }
    ShowSingle(true);
    SetTextIfNotNull(_titleText, wrapper->Title());
    SetTextIfNotNull(_levelText, Localize("TEAM_CHEST_REWARD_INFO:LEVEL_NUMBER", wrapper->Level()));
    MasteryBadge::Present(_badgeParent, *chain);
    LoadSprite(_rewardIcon, RewardImage(*_mastery));
    SetTextIfNotNull(_rewardText, Number(RewardQuantity(*_mastery)));
    // The button shows only to a player in a team. OnShare asks for the team again, since the
    // player may have left it while the dialog was open.
    SetActiveIfNotNull(_shareButton, InTeam());
    SetActiveIfNotNull(_sharedContainer, false);
    // A level reached in one jump with those below it pays only its own reward.
    const bool unpaid = !_mastery->Claimed;
    // Claimed was read just above, before this call, so nothing that MarkComplete changes in the
    // record can affect whether the reward is paid.
    wrapper->MarkComplete();
    if (unpaid) {
        const Ptr<RewardItemMessage> reward = Reward(*_mastery);
        // The SourceId is part of the award's label, which tells the reward of one mastery level
        // from that of another.
        AwardUser(reward, Concat("mastery_complete_", _mastery->SourceId), true);
        HoldBack(*reward);
    }
    NoteShown();
}

// Adds up the reward quantities of the complete levels in the chains and pays the sum as a single
// coin reward. With complete levels worth 100 and 200 and an open one worth 300, a chain adds 300
// to the sum. The view's _mastery is not set here, and the share button is hidden to match, since
// OnShare has nothing to send without it.
void MasteryLevelUpView::ConfigureBackfill(const std::vector<Ptr<MasteryChain>>& chains) {
    int sum = 0;
    for (const Ptr<MasteryChain>& chain : chains) {
        for (const Ptr<Quest>& level : chain->Chain) {
            sum += level->Complete() ? RewardQuantity(*level) : 0;
        }
        // Only the latest complete level of a chain is marked, not those below it. A chain with no
        // complete level adds nothing and is skipped.
        if (const Ptr<Quest> latest = chain->GetLatestCompleteMastery()) {
            if (MasteryWrapper* wrapper = MasteryWrapperOf(*latest)) {
                wrapper->MarkComplete();
            }
        }
    }
    ShowSingle(false);
    SetActiveIfNotNull(_shareButton, false);
    SetActiveIfNotNull(_sharedContainer, false);
    // The sum is capped before it is shown or awarded, so the text and the payment agree: 12000
    // becomes 10000, while 3000 stays as it is.
    const int payout = std::min(sum, kMaxPayout);
    SetTextIfNotNull(_pastRewardText, Number(payout));
    const auto reward = New<RewardItemMessage>(RewardItemMessage::CoinItemId, payout);
    reward->IsNGEAdjusted = true;
    AwardUser(reward, "mastery_backfill", true);
    HoldBack(*reward);
    NoteShown();
}

// The button is hidden before the request goes out, so a second tap cannot send the same level
// twice.
void MasteryLevelUpView::OnShare() {
    SetActiveIfNotNull(_shareButton, false);
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    if (!team || team->id <= 0 || !_mastery) {
        return;
    }
    // EncodeBadge packs the level's source and progress into one number, which the team chat's
    // entry unpacks again with DecodeBadge.
    TeamsService::ShareMasteryLevelUp(team->id, MasteryManager::EncodeBadge(_mastery->SourceId, _mastery->Progress),
                                      Bind(this, [this](bool sent) {
                                          // The shared mark appears only once the reply reports
                                          // success. A failure shows a warning and asks the socket
                                          // to reconnect.
                                          SetActiveIfNotNull(_sharedContainer, sent);
                                          if (!sent) {
                                              ToastManager::PresentLocalizedWarning("TEAM:NETWORK_ERROR");
                                              Locate<WebSocketManager>().ReconnectIfNeeded(true);
                                          }
                                      }));
}

void MasteryLevelUpView::OnDismiss() {
    FlyClaimed();
    DialogUtil::FadeOutAndHide(this);
}

// Does the same as OnDismiss, so a dialog that goes by its hide animation, without its button,
// still releases the reward that was held back.
void MasteryLevelUpView::OnHideComplete() {
    FlyClaimed();
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(MasteryLevelUpView) {
    FIELD(_rewardContainer);
    FIELD(_badgeContainer);
    FIELD(_pastMasteriesContainer);
    FIELD(_pastRewardText);
    FIELD(_titleText);
    FIELD(_levelText);
    FIELD(_badgeParent);
    FIELD(_rewardIcon);
    FIELD(_rewardText);
    FIELD(_shareButton);
    FIELD(_sharedContainer);
    HANDLER(OnShare);
    HANDLER(OnDismiss);
    HANDLER(OnHideComplete);
}

} // namespace velmora
