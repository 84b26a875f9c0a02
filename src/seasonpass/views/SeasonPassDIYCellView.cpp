#include "seasonpass/views/SeasonPassDIYCellView.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "home/diy/RewardedFurniture.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "seasonpass/SeasonPassEvent.h"
#include "services/time/TimeUtils.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void SeasonPassDIYCellView::Configure(const Ptr<DIYItemMessage>& item,
                                      const Ptr<SeasonPassEventMessage>& seasonPassEvent) {
    if (const Ptr<ExpansionMessage> room = item ? RewardedFurniture::Expansion(*item) : nullptr) {
        GetGameObject()->SetName(room->name);
    }
    _seasonPassEvent = seasonPassEvent;
    if (item != _item) {
        _item = item;
        LoadThumbnail();
    }
    Refresh();
}

Ptr<ExpansionMessage> SeasonPassDIYCellView::Expansion() const {
    return _item ? RewardedFurniture::Expansion(*_item) : nullptr;
}

Ref<FontController> SeasonPassDIYCellView::EventEndTimerLabel() const {
    if (_seasonPassIneligible && _seasonPassIneligible->ActiveInHierarchy()) {
        return _seasonPassIneligibleTimerText;
    }
    return DIYCellView::EventEndTimerLabel();
}

bool SeasonPassDIYCellView::IsExpired() const {
    return _seasonPassEvent && SeasonPassEvent::IsExpired(*_seasonPassEvent);
}

int64_t SeasonPassDIYCellView::EventStartSecondsLeft() const {
    return _seasonPassEvent ? SeasonPassEvent::StartTime(*_seasonPassEvent) - TimeUtils::ServerTimeNow() : 0;
}

int64_t SeasonPassDIYCellView::EventEndSecondsLeft() const {
    return _seasonPassEvent ? SeasonPassEvent::EndTime(*_seasonPassEvent) - TimeUtils::ServerTimeNow() : 0;
}

void SeasonPassDIYCellView::Refresh() {
    HideMarkers();
    SetActiveIfNotNull(_seasonPassIneligible, false);
    SetActiveIfNotNull(_newIcon, false);
    SetActiveIfNotNull(_newIconBehind, false);
    if (_item && RewardedFurniture::Owned(*_item)) {
        SetActiveIfNotNull(_complete, true);
        return;
    }
    if (!_seasonPassEvent) {
        return;
    }
    SeasonPassEventMessage& pass = *_seasonPassEvent;
    if (TimeUtils::ServerTimeNow() < SeasonPassEvent::StartTime(pass)) {
        SetActiveIfNotNull(_comingSoon, true);
        StartComingSoonTimerOnce();
    } else if (SeasonPassEvent::IsActive(pass)) {
        SetActiveIfNotNull(_newIcon, true);
        SetActiveIfNotNull(_newIconBehind, true);
        const auto info = _item ? SeasonPassEvent::GetDIYRewardInfo(pass, _item->id) : std::nullopt;
        const bool needsPass =
            info && info->rewardType == SeasonPassEvent::RewardType::Premium && !SeasonPassEvent::Purchased(pass);
        SetActiveIfNotNull(needsPass ? _seasonPassIneligible : _active, true);
        StartEventEndTimerOnce();
    } else if (SeasonPassEvent::IsExpired(pass)) {
        SetActiveIfNotNull(_expired, true);
    }
}

void SeasonPassDIYCellView::LoadThumbnail() {
    LoadThumbnail(_item);
}

void SeasonPassDIYCellView::LoadThumbnail(const Ptr<DIYItemMessage>& item) {
    if (!item || !_thumbnail) {
        return;
    }
    const Ref<Image> chosen = ShownThumbnailImage();
    RewardedFurniture::LoadFirstThumbailIntoImage(item, chosen, true);
}

DESCRIBE(SeasonPassDIYCellView) {
    OPTIONAL_FIELD(_seasonPassIneligible);
    OPTIONAL_FIELD(_seasonPassIneligibleTimerText);
}

} // namespace velmora
