#include "seasonpass/SeasonPassLoseOfferView.h"

#include "app/App.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/game/ItemIds.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "game/dialogs/LevelCompletionViewController.h"
#include "game/dialogs/LevelLoseUpsellView.h"
#include "game/levels/PuzzleItems.h"
#include "messages/content/PuzzleItemMessage.h"
#include "seasonpass/SeasonPassManager.h"
#include "seasonpass/SeasonPassProducts.h"
#include "ui/images/ImageExtensions.h"

namespace velmora {

namespace {

/// The moves that come with the pass, which grow with the attempts under the larger offer.
Ptr<PuzzleItemMessage> PassMoves(const LevelCompletionViewController& controller) {
    return FindPuzzleItem(
        Experiment808_LevelLoseUpsellMoreExtraMoves::Enabled()
            ? SeasonPassProducts::MoreExtraMovesItemIdMap().GetCurrentValue(controller.AttemptNumber())
            : ItemIds::ExtraMovesEndGameSeasonPass1ItemId);
}

/// Offered to a player who has not bought the running pass's best track.
bool OffersPass() {
    if (!Experiment807_LevelLoseUpsellSeasonPass::Enabled()) {
        return false;
    }
    const Ptr<SeasonPassEventMessage> pass = SeasonPassManager::Instance().GetActiveEvent();
    using Track = SeasonPassManager::RewardType;
    return pass &&
           !SeasonPassManager::IsPurchased(*pass, SeasonPassManager::IsDeluxe(*pass) ? Track::Deluxe : Track::Premium);
}

} // namespace

void SeasonPassLoseOfferView::Configure(const Ptr<LevelCompletionViewController>& controller,
                                        const Ref<LevelLoseUpsellView>& dialog) {
    _controller = controller;
    _dialog = dialog;
    GetGameObject()->SetActive(false);
    const Ptr<SeasonPassEventMessage> pass = SeasonPassManager::Instance().GetActiveEvent();
    if (controller->earlyExit || !App::Config().IsIAPEnabled() || !OffersPass() || !pass) {
        return;
    }
    GetGameObject()->SetActive(true);
    const bool bought = SeasonPassManager::IsDeluxe(*pass) &&
                        SeasonPassManager::IsPurchased(*pass, SeasonPassManager::RewardType::Deluxe);
    SetActiveIfNotNull(_purchaseContainer, !bought);
    SetActiveIfNotNull(_upgradeContainer, bought);
    if (const Ptr<PuzzleItemMessage> moves = PassMoves(*controller); moves && _movesImage) {
        LoadSprite(_movesImage, moves->icon);
    }
    // TODO(season-pass): the pass's gem, energy and furniture rewards beside the offer.
}

void SeasonPassLoseOfferView::Freeze() {
    if (_group) {
        _group->SetInteractable(false);
    }
}

void SeasonPassLoseOfferView::SeasonPassButtonPressed() {
    const Ptr<SeasonPassEventMessage> pass = SeasonPassManager::Instance().GetActiveEvent();
    if (!pass || !_dialog || _dialog->HasChosen()) {
        return;
    }
    // The offer may close unbought, so the dialog takes no choice until the pass is bought.
    SeasonPassManager::Instance().PresentSeasonPassPremiumInfoView(
        pass, "levelLoseUpsellView", Bind(this, [this](SeasonPassManager::PurchaseType) {
            if (_dialog) {
                _dialog->KeepPlayingWith(Bind(this, [this] { _controller->AddFreeMoves(PassMoves(*_controller)); }));
            }
        }));
}

DESCRIBE(SeasonPassLoseOfferView) {
    OPTIONAL_FIELD(_group);
    OPTIONAL_FIELD(_purchaseContainer);
    OPTIONAL_FIELD(_upgradeContainer);
    OPTIONAL_FIELD(_movesImage);
    HANDLER(SeasonPassButtonPressed);
}

} // namespace velmora
