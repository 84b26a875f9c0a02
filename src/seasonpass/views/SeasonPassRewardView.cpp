#include "seasonpass/views/SeasonPassRewardView.h"

#include "app/localization/LocalizationManager.h"
#include "core/themes/ThemedObject.h"
#include "events/rewards/RewardListView.h"
#include "messages/events/RewardMessages.h"
#include "seasonpass/SeasonPassManager.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void SeasonPassRewardView::Present(const SeasonPassEvent::Items& items, SeasonPassEvent::RewardType track, Kind kind,
                                   Action<> completed) {
    BasicDialogViewController<SeasonPassRewardView>::Present(
        kTemplatePath, [=](Ref<SeasonPassRewardView> view) { view->Configure(items, track, kind, completed); });
}

void SeasonPassRewardView::Configure(const SeasonPassEvent::Items& items, SeasonPassEvent::RewardType track, Kind kind,
                                     Action<> completed) {
    _completed = std::move(completed);
    SetTextIfNotNull(_titleText,
                     Localize(kind == Kind::PassBought ? "SEASON_PASS_REWARD:PASS_TITLE" : "SEASON_PASS_REWARD:TITLE"));
    if (_rewards) {
        _rewards->Config(items);
    }
    ApplyThemeIfNotNull(_themedObject, SeasonPassManager::GetRewardsTheme(track));
}

void SeasonPassRewardView::CollectPressed() {
    if (std::exchange(_closed, true)) {
        return;
    }
    DialogUtil::FadeOutAndHide(this);
    std::exchange(_completed, {}).InvokeIfSet();
}

DESCRIBE(SeasonPassRewardView) {
    OPTIONAL_FIELD(_titleText);
    FIELD(_rewards);
    OPTIONAL_FIELD(_themedObject);
    HANDLER(CollectPressed);
}

} // namespace velmora
