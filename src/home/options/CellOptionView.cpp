/*
 * Drives one card of the option list: picks its thumbnail and banners, shows whether it is
 * selected, and reports taps to the controller. The selection lives in the controller, so a card
 * compares its Id with SelectedOptionID at each Refresh instead of remembering a tap. Configure
 * has to come first, since until then Refresh and Select return at once.
 */
#include "home/options/CellOptionView.h"

#include "app/backend/Tracker.h"
#include "app/dialogs/ToastManager.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerLevel.h"
#include "engine/canvas/Image.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Text.h"
#include "home/cells/CellBehaviour.h"
#include "home/diy/RoomFurniture.h"
#include "home/options/CellOptionListViewController.h"
#include "messages/content/CellMessage.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "ui/images/ImageExtensions.h"

namespace velmora {

namespace {

/// Option ids above this are furniture that the player owns and places.
constexpr int kFirstFurnitureOption = 2000;
// An exclusive bound: in a cell with DIY options, id 3 still takes the cell's own thumbnail and id
// 4 does not.
constexpr int kStockOptions = 4;

// Most parts of the card are optional in the template, so a missing one is passed over.
void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void TrackOption(std::string_view category, int optionId, const CellOptionListViewController& controller) {
    const Ptr<CellMessage> cell = controller.Cell() ? controller.Cell()->Cell() : nullptr;
    if (!cell) {
        return;
    }
    Tracker::Instance().AddClientEvent(std::string(category), optionId, cell->id, cell->expansionID,
                                       controller.AvailableOptionsCount(), PlayerLevel(), AppConfig::VERSION());
}

} // namespace

// Indices count from 0, so with 3 options available the card at index 3 is the first locked one. A
// card with no controller counts as locked too.
bool CellOptionView::Locked() const {
    return !_controller || _controller->IndexForOption(Id) >= _controller->AvailableOptionsCount();
}

void CellOptionView::Configure(const Ptr<CellOptionListViewController>& controller, int id, bool owned) {
    if (!GetGameObject() || !controller) {
        return;
    }
    // The controller and the id are stored before the first call to Locked, which reads both.
    _controller = controller;
    Id = id;
    const Ref<CellBehaviour> cell = controller->Cell();
    if (!Locked() && cell) {
        // Furniture is tried first, since its picture comes from the piece itself; only ids with
        // no piece behind them fall through to the cell's thumbnails.
        if (const Ptr<DIYItemMessage> piece = cell->FurnitureOption(id)) {
            if (!_thumbnail || !RoomFurniture::ShowThumbnail(piece, _thumbnail)) {
                Log::Error("Failed to find thumbnail for option id {0}", id);
            }
            ShowBanners(ExpansionMessage::IsRewardedFurniture(id));
            TrackOption("customOptionView", piece->id, *controller);
        } else if (id < kStockOptions || !cell->HasDIYOptions()) {
            if (const Ptr<Sprite> sprite = cell->GetThumbnailSprite(id); sprite && _thumbnail) {
                _thumbnail->SetSprite(sprite);
                _thumbnail->GetGameObject()->SetName(sprite->Name());
            } else {
                Log::Error("Failed to find thumbnail for option id {0}", id);
            }
        }
    } else if (_thumbnail) {
        LoadSprite(_thumbnail, kLockedThumbnail);
    }
    if (_newIcon) {
        _newIcon->GetGameObject()->SetActive(false);
    }
    Refresh(owned);
}

void CellOptionView::ShowBanners(bool rewarded) {
    // Both groups are set on every call, so a card configured again for another kind of furniture
    // does not keep the earlier banners.
    for (const Ref<GameObject>& part : {_premiumBannerBehind, _premiumBannerFront, _premiumBackground}) {
        SetActive(part, rewarded);
    }
    for (const Ref<GameObject>& part : {_diyBannerBehind, _diyBannerFront, _diyBackground}) {
        SetActive(part, !rewarded);
    }
}

void CellOptionView::Refresh(bool) {
    if (!_controller) {
        return;
    }
    // The arrow belongs to the fixed layout; with the larger list it stays off here, and
    // ShowTutorialArrow can still turn it on.
    SetActive(_tutorialArrow, _controller->InSelectionTutorial() && !_controller->ShowMoreOptions());
    if (Id == _controller->SelectedOptionID()) {
        Highlight();
    } else {
        UnHighlight();
    }
}

void CellOptionView::Select() {
    if (!_controller) {
        return;
    }
    // A local reference keeps the controller alive through the calls below, whatever they do to
    // this card's own field.
    const Ptr<CellOptionListViewController> controller = _controller;
    controller->SetSelectedOptionID(Id);
    if (Id > kFirstFurnitureOption) {
        TrackOption("customOptionSelect", Id, *controller);
    }
    controller->ScrollToOption(Id);
    // A locked card is still selected, highlighted and scrolled to; the toast then tells the
    // player why the room did not change.
    if (Locked()) {
        ToastManager::PresentLocalizedInfo("CELL_OPTIONS:LOCKED");
    }
}

void CellOptionView::Highlight() {
    SetActive(_selectedContainer, true);
}

void CellOptionView::UnHighlight() {
    SetActive(_selectedContainer, false);
}

void CellOptionView::ShowTutorialArrow() {
    SetActive(_tutorialArrow, true);
}

// Only the thumbnail is a required part. The controller and the id are not listed because
// Configure supplies them.
DESCRIBE(CellOptionView) {
    OPTIONAL_FIELD(_selectedContainer);
    FIELD(_thumbnail);
    OPTIONAL_FIELD(_tutorialArrow);
    OPTIONAL_FIELD(_newIcon);
    OPTIONAL_FIELD(_diyBannerBehind);
    OPTIONAL_FIELD(_diyBannerFront);
    OPTIONAL_FIELD(_diyBackground);
    OPTIONAL_FIELD(_premiumBannerBehind);
    OPTIONAL_FIELD(_premiumBannerFront);
    OPTIONAL_FIELD(_premiumBackground);
    OPTIONAL_FIELD(_coinCost);
    OPTIONAL_FIELD(_cost);
    OPTIONAL_FIELD(_locked);
    OPTIONAL_FIELD(_doesntFit);
    OPTIONAL_FIELD(_highlight);
    HANDLER(Select);
}

} // namespace velmora
