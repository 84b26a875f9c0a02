/*
 * Opens the team chest's two dialogs from their templates and closes them with a fade. The reward
 * dialog takes its content from the chest through Configure, which runs in the callback that
 * receives the view; the dialog for the most keys has no content to set.
 */
#include "teams/teamchest/TeamChestDialogs.h"

#include "app/localization/LocalizationManager.h"
#include "engine/canvas/Image.h"
#include "messages/events/TeamChestMessages.h"
#include "rewards/RewardListView.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void TeamChestRewardView::Present(Ptr<TeamChestLevelMessage> chest, int levelCount) {
    // The callback holds its own copies of both arguments, so it does not rely on the caller's
    // variables when the view arrives.
    BasicDialogViewController<TeamChestRewardView>::Present(kTemplatePath,
                                                            [chest, levelCount](Ref<TeamChestRewardView> view) {
                                                                // Configure takes a reference, so a null chest must
                                                                // be stopped here; the view then stays unfilled.
                                                                if (chest) {
                                                                    view->Configure(*chest, levelCount);
                                                                }
                                                            });
}

void TeamChestRewardView::Configure(const TeamChestLevelMessage& chest, int levelCount) {
    SetTextIfNotNull(_chestLevelText, Localize("TEAM_CHEST_REWARD_VIEW:LEVEL", chest.level, levelCount));
    LoadSprite(_chestImage, chest.IconPath());
    // The reward list is optional in the template, and the level text and picture are set without
    // it.
    if (_rewardListView) {
        _rewardListView->Config(chest.reward);
    }
}

void TeamChestRewardView::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
}

void TeamChestMaxKeysView::Present() {
    BasicDialogViewController<TeamChestMaxKeysView>::Present(kTemplatePath);
}

void TeamChestMaxKeysView::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(TeamChestRewardView) {
    FIELD(_chestLevelText);
    FIELD(_chestImage);
    FIELD(_rewardListView);
    HANDLER(HideDialog);
}

DESCRIBE(TeamChestMaxKeysView) {
    HANDLER(HideDialog);
}

} // namespace velmora
