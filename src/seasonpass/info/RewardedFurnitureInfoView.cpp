/*
 * Runs the dialog for one piece of rewarded furniture. Present opens the template and passes its
 * arguments to Configure, which picks the placing or the acknowledging form; the button or the
 * back key then ends the dialog.
 */
#include "seasonpass/info/RewardedFurnitureInfoView.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "engine/canvas/Image.h"
#include "home/diy/RewardedFurniture.h"
#include "messages/content/DIYMessages.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void RewardedFurnitureInfoView::Present(int64_t diyItemId, bool canPlace, Action<> buttonCallback) {
    // The arguments are captured by value, since the view may be ready after this call has
    // returned.
    BasicDialogViewController<RewardedFurnitureInfoView>::Present(
        kPrefabName, [diyItemId, canPlace, buttonCallback](Ref<RewardedFurnitureInfoView> view) {
            view->Configure(diyItemId, canPlace, buttonCallback);
        });
}

void RewardedFurnitureInfoView::Configure(int64_t diyItemId, bool canPlace, Action<> buttonCallback) {
    _buttonCallback = buttonCallback;
    // Invoke later reads this button's state to tell the two forms apart, so it must keep
    // following canPlace.
    _closeButton->SetActive(canPlace);
    _buttonText->SetText(Localize(canPlace ? "SEASON_PASS_PREMIUM_ITEM_INFO:BUTTON_PLACE" : "IAP:OK"));
    const auto& furniture = App::Context()->diyItems;
    const auto found = furniture.find(diyItemId);
    if (_diyRewardImages.empty() || found == furniture.end()) {
        return;
    }
    // The sketch of furniture stays until the piece's own picture is there.
    for (const Ref<Image>& image : _diyRewardImages) {
        RewardedFurniture::LoadFirstThumbailIntoImage(found->second, image, false);
    }
}

void RewardedFurnitureInfoView::ButtonPressed() {
    // The callback is emptied before it runs, so a second press during the fade finds none to
    // call.
    std::exchange(_buttonCallback, {}).InvokeIfSet();
    DialogUtil::FadeOutAndHide(this);
}

void RewardedFurnitureInfoView::Invoke() {
    if (_closeButton->ActiveSelf()) {
        DialogUtil::FadeOutAndHide(this);
    } else {
        ButtonPressed();
    }
}

DESCRIBE(RewardedFurnitureInfoView) {
    FIELD(_closeButton);
    FIELD(_diyRewardImages);
    FIELD(_buttonText);
    HANDLER(ButtonPressed);
}

} // namespace velmora
