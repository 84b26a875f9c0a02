/*
 * Shows the season pass inside the lose dialog and turns a purchase there into extra moves for the
 * lost level. Configure decides whether the offer appears, then fills in the moves picture, the
 * gems, the lives and one piece of furniture from the active season. SeasonPassButtonPressed opens
 * the purchase view, whose purchase callback tells the dialog to keep playing and has the
 * controller add the moves. Configure has to run before the button is pressed, since it stores the
 * controller and dialog that the button uses.
 */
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
#include "home/diy/RewardedFurniture.h"
#include "home/diy/RoomFurniture.h"
#include "messages/content/PuzzleItemMessage.h"
#include "rewards/RewardItemView.h"
#include "seasonpass/SeasonPassEvent.h"
#include "seasonpass/SeasonPassManager.h"
#include "seasonpass/SeasonPassProducts.h"
#include "ui/images/ImageExtensions.h"

namespace velmora {

namespace {

/// The moves that come with the pass, which grow with the attempts under the larger offer.
Ptr<PuzzleItemMessage> SeasonPassExtraMovesBoost(const LevelCompletionViewController& controller) {
    // The attempt number picks the item from the map when the larger offer is on; otherwise one
    // fixed item is used. Configure takes its picture from this lookup and the button grants its
    // result, so both have to keep sharing this function.
    return FindPuzzleItem(
        Experiment808_LevelLoseUpsellMoreExtraMoves::Enabled()
            ? SeasonPassProducts::MoreExtraMovesItemIdMap().GetCurrentValue(controller.AttemptNumber())
            : ItemIds::ExtraMovesEndGameSeasonPass1ItemId);
}

/// Offered to a player who has not bought the running pass's best track.
bool ShouldShowSeasonPassUpsell() {
    if (!Experiment807_LevelLoseUpsellSeasonPass::Enabled()) {
        return false;
    }
    const Ptr<SeasonPassEventMessage> pass = SeasonPassManager::Instance().GetActiveEvent();
    using Track = SeasonPassManager::RewardType;
    // A season with a deluxe track is measured by that track, so a player who holds just its
    // premium pass still gets the offer. In a season without one, premium is the best track and
    // owning it ends the offer.
    return pass &&
           !SeasonPassManager::IsPurchased(*pass, SeasonPassManager::IsDeluxe(*pass) ? Track::Deluxe : Track::Premium);
}

} // namespace

void SeasonPassLoseOfferView::Configure(const Ptr<LevelCompletionViewController>& controller,
                                        const Ref<LevelLoseUpsellView>& dialog) {
    _controller = controller;
    _dialog = dialog;
    // Hidden first, so the early return below leaves nothing on screen.
    GetGameObject()->SetActive(false);
    const Ptr<SeasonPassEventMessage> pass = SeasonPassManager::Instance().GetActiveEvent();
    // ShouldShowSeasonPassUpsell looks up the season for itself, so the local pointer needs its
    // own null test before it is dereferenced.
    if (controller->earlyExit || !App::Config().IsIAPEnabled() || !ShouldShowSeasonPassUpsell() || !pass) {
        return;
    }
    GetGameObject()->SetActive(true);
    const bool bought = SeasonPassManager::IsDeluxe(*pass) &&
                        SeasonPassManager::IsPurchased(*pass, SeasonPassManager::RewardType::Deluxe);
    SetActiveIfNotNull(_seasonPassPurchaseContainer, !bought);
    SetActiveIfNotNull(_seasonPassUpgradeContainer, bought);
    if (const Ptr<PuzzleItemMessage> moves = SeasonPassExtraMovesBoost(*controller); moves && _seasonPassMovesImage) {
        LoadSprite(_seasonPassMovesImage, moves->icon);
    }
    ShowTrackRewards(*pass, bought);
}

void SeasonPassLoseOfferView::ShowTrackRewards(SeasonPassEventMessage& pass, bool bought) {
    using RewardType = SeasonPassManager::RewardType;
    SetActiveIfNotNull(_seasonPassGemRewardsContainer, SeasonPassEvent::HasGemReward(pass, RewardType::Premium) ||
                                                           SeasonPassEvent::HasGemReward(pass, RewardType::Deluxe));
    if (_seasonPassMaxEnergyRewardView) {
        const Ptr<RewardItemMessage> lives =
            SeasonPassEvent::GetInitialMaxEnergyReward(pass, bought ? RewardType::Deluxe : RewardType::Premium);
        _seasonPassMaxEnergyRewardView->GetGameObject()->SetActive(lives != nullptr);
        if (lives) {
            _seasonPassMaxEnergyRewardView->Configure(lives, {}, true, "", false);
        }
    }
    ShowFurniture(pass);
}

void SeasonPassLoseOfferView::ShowFurniture(SeasonPassEventMessage& pass) {
    if (!_seasonPassDIYRewardImage) {
        return;
    }
    // The holder shows once the picture is in: during a level no room stands to draw a piece that was never drawn, and
    // an empty frame would stand for it.
    _seasonPassDIYRewardImage->GetGameObject()->SetActive(false);
    const std::vector<SeasonPassEvent::DIYRewardInfo> pieces = SeasonPassEvent::GetAllDIYRewardInfo(pass, true, false);
    if (pieces.empty()) {
        return;
    }
    // One picture stands for all the pieces, so the first in the list is taken.
    const Ptr<DIYItemMessage> piece = pieces.front().diyItem;
    const Ref<Image> image = _seasonPassDIYRewardImage;
    RewardedFurniture::LoadFirstThumbnail(
        piece, true,
        [image](Ptr<Sprite> sprite) {
            if (image && sprite) {
                RewardedFurniture::LoadSpriteIntoImage(sprite, image, true);
                image->GetGameObject()->SetActive(true);
            }
        },
        [piece, image] {
            // The sprite is tested as well as the result, because the holder must not appear
            // empty.
            if (image && RoomFurniture::ShowThumbnail(piece, image, true) && image->GetSprite()) {
                image->GetGameObject()->SetActive(true);
            }
        });
}

void SeasonPassLoseOfferView::Freeze() {
    if (_seasonPassContainer) {
        _seasonPassContainer->SetInteractable(false);
    }
}

void SeasonPassLoseOfferView::SeasonPassButtonPressed() {
    const Ptr<SeasonPassEventMessage> pass = SeasonPassManager::Instance().GetActiveEvent();
    // The season is looked up again because it can end while the dialog is open, and HasChosen
    // stops a second choice after the first.
    if (!pass || !_dialog || _dialog->HasChosen()) {
        return;
    }
    // The offer may close unbought, so the dialog takes no choice until the pass is bought.
    SeasonPassManager::Instance().PresentSeasonPassPremiumInfoView(
        pass, "levelLoseUpsellView", Bind(this, [this](SeasonPassManager::PurchaseType) {
            if (_dialog) {
                // The purchase type does not matter here. The moves are looked up when the inner
                // callback runs, so the attempt number is the controller's at that time.
                _dialog->KeepPlayingWith(
                    Bind(this, [this] { _controller->AddFreeMoves(SeasonPassExtraMovesBoost(*_controller)); }));
            }
        }));
}

DESCRIBE(SeasonPassLoseOfferView) {
    // A layout may leave out any of these parts, which is why the code above tests each one before
    // using it.
    OPTIONAL_FIELD(_seasonPassContainer);
    OPTIONAL_FIELD(_seasonPassPurchaseContainer);
    OPTIONAL_FIELD(_seasonPassUpgradeContainer);
    OPTIONAL_FIELD(_seasonPassMovesImage);
    OPTIONAL_FIELD(_seasonPassGemRewardsContainer);
    OPTIONAL_FIELD(_seasonPassMaxEnergyRewardView);
    OPTIONAL_FIELD(_seasonPassDIYRewardImage);
    HANDLER(SeasonPassButtonPressed);
}

} // namespace velmora
