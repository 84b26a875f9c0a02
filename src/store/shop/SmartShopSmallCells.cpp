/*
 * Makes the shop's show-more cell and its rewarded video cell, and carries out a tap on each. Each
 * Create instantiates a prefab, fills in the view if the prefab has one, and hands the cell back.
 * Show more goes straight to the shop view. A video goes through RewardedVideoManager and comes
 * back to OnVideoFinished, which pays the gems and closes the dialog.
 */
#include "app/localization/LocalizationManager.h"
#include "config/experiments/Experiments.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerWallet.h"
#include "core/extensions/GameObjectExtensions.h"
#include "hud/RewardsQueue.h"
#include "services/ads/RewardedVideoManager.h"
#include "services/assets/PrefabLoader.h"
#include "store/CurrencyShopViewController.h"
#include "store/shop/SmartCurrencyShopView.h"
#include "store/shop/SmartShopCells.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr const char* kArcticSuffix = "_Arctic";
constexpr const char* kRewardedVideoAction = "hudRewardedVideo";
constexpr const char* kTrackingTag = "hud";

// Asked afresh at each use, since a video can become ready or stop being ready between the making
// of a cell and a tap.
bool VideoReady() {
    return RewardedVideoManager::Instance().IsReadyForPlacement(SmartCurrencyRewardedVideoView::kPlacementGem);
}

} // namespace

Ref<GameObject> SmartCurrencyShowMoreView::Create(const Ref<GameObject>& parent, Ref<SmartCurrencyShopView> shopView,
                                                  bool asRow) {
    const Ref<GameObject> cell = PrefabLoader::InstantiateOnObject(parent, asRow ? kRowTemplatePath : kTemplatePath);
    // The cell is returned even when its prefab lacks the view; it then keeps the prefab's own
    // scale and badge.
    if (const Ref<SmartCurrencyShowMoreView> view = GetComponentIfNotNull<SmartCurrencyShowMoreView>(cell)) {
        view->Configure(std::move(shopView));
    }
    return cell;
}

void SmartCurrencyShowMoreView::Configure(Ref<SmartCurrencyShopView> shopView) {
    _view = std::move(shopView);
    GetTransform()->SetLocalScale(Vec3(0));
    const bool video = VideoReady();
    SetActiveIfNotNull(_badgeContainer, video);
    SetTextIfNotNull(_badgeText, video ? LocalizationManager::Instance().GetStringForNumber(1) : "");
}

void SmartCurrencyShowMoreView::ShowMorePressed() {
    if (_view) {
        _view->ShowMore();
    }
}

Ref<GameObject> SmartCurrencyRewardedVideoView::Create(const Ref<GameObject>& parent,
                                                       Ptr<CurrencyShopViewController> controller) {
    // With the new economy the path ends in SmartCurrencyWatchToEarnView_Arctic, so that prefab
    // has to exist beside the plain one.
    const std::string path =
        UserAccount().IsNewPuzzleEngineAndEconomy() ? Concat(kTemplatePath, kArcticSuffix) : std::string(kTemplatePath);
    const Ref<GameObject> cell = PrefabLoader::InstantiateOnObject(parent, path);
    if (const Ref<SmartCurrencyRewardedVideoView> view = GetComponentIfNotNull<SmartCurrencyRewardedVideoView>(cell)) {
        view->GetTransform()->SetLocalScale(Vec3(0));
        view->_controller = std::move(controller);
        SetTextIfNotNull(view->_gemAmount, LocalizationManager::Instance().GetStringForNumber(GemReward()));
    }
    return cell;
}

// The label, the wallet and the rewards queue all take their amount from here, so a change to the
// reward belongs here and not at the callers. The experiment is handed 10 and may return another
// number.
int SmartCurrencyRewardedVideoView::GemReward() {
    return Experiment809_NewGemEconomy::GetModifiedGems(kGemReward);
}

void SmartCurrencyRewardedVideoView::ButtonPressed() {
    // No video to show: the tap presents the shop's items again instead, and nothing is paid.
    if (!VideoReady()) {
        if (_controller) {
            _controller->PresentCurrencyItems();
        }
        return;
    }
    RewardedVideoManager::Instance().Show(kPlacementGem, Concat(PlayerLevel()), "", kTrackingTag,
                                          Bind(this, &SmartCurrencyRewardedVideoView::OnVideoFinished));
}

void SmartCurrencyRewardedVideoView::OnVideoFinished(bool completed) {
    // A local copy, so that the calls below do not depend on this cell's field while the dialog
    // changes or closes.
    const Ptr<CurrencyShopViewController> controller = _controller;
    if (!controller) {
        return;
    }
    if (!completed) {
        controller->PresentCurrencyItems();
        return;
    }
    UserWallet().EarnGemsForUserAction(kRewardedVideoAction, GemReward());
    RewardsQueue::Instance().AddGems(GemReward(), 0);
    controller->CloseDialog();
}

DESCRIBE(SmartCurrencyShowMoreView) {
    OPTIONAL_FIELD(_badgeContainer);
    OPTIONAL_FIELD(_badgeText);
    HANDLER(ShowMorePressed);
}

DESCRIBE(SmartCurrencyRewardedVideoView) {
    FIELD(_gemAmount);
    HANDLER(ButtonPressed);
}

} // namespace velmora
