/*
 * Shows one season-pass furniture item through the WorkshopEntry that sits on the same object.
 * Configure stores the item and the season's message, loads the thumbnail when the item changes,
 * then has Refresh pick the entry's marker and timer. The remaining overrides answer from those
 * two stored messages and the server clock, and each copes with either being null.
 */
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

using Marker = WorkshopEntry::Marker;

void SeasonPassDIYCellView::Configure(const Ptr<DIYItemMessage>& item,
                                      const Ptr<SeasonPassEventMessage>& seasonPassEvent) {
    const Ref<WorkshopEntry> entry = GetComponent<WorkshopEntry>();
    if (!entry) {
        return;
    }
    if (const Ptr<ExpansionMessage> room = item ? RewardedFurniture::Expansion(*item) : nullptr) {
        GetGameObject()->SetName(room->name);
    }
    _seasonPassEvent = seasonPassEvent;
    // A repeated call with the same item skips the thumbnail load, while Refresh below runs either
    // way, since the season or the ownership may have changed.
    if (item != _item) {
        _item = item;
        LoadThumbnail(*entry);
    }
    Refresh(*entry);
}

Ptr<ExpansionMessage> SeasonPassDIYCellView::Expansion() const {
    return _item ? RewardedFurniture::Expansion(*_item) : nullptr;
}

// Gives a label only while the premium notice is visible; null otherwise.
Ref<FontController> SeasonPassDIYCellView::EventEndTimerLabel() const {
    if (_seasonPassIneligible && _seasonPassIneligible->ActiveInHierarchy()) {
        return _seasonPassIneligibleTimerText;
    }
    return nullptr;
}

bool SeasonPassDIYCellView::IsExpired() const {
    return _seasonPassEvent && SeasonPassEvent::IsExpired(*_seasonPassEvent);
}

// Negative once the season has started: a start of 1000 gives 60 at time 940 and -10 at 1010.
// Without a season it is 0.
int64_t SeasonPassDIYCellView::EventStartSecondsLeft() const {
    return _seasonPassEvent ? SeasonPassEvent::StartTime(*_seasonPassEvent) - TimeUtils::ServerTimeNow() : 0;
}

int64_t SeasonPassDIYCellView::EventEndSecondsLeft() const {
    return _seasonPassEvent ? SeasonPassEvent::EndTime(*_seasonPassEvent) - TimeUtils::ServerTimeNow() : 0;
}

void SeasonPassDIYCellView::Refresh(WorkshopEntry& entry) {
    // Hidden first so that the early returns below leave no stale notice; only the active branch
    // can show it again.
    SetActiveIfNotNull(_seasonPassIneligible, false);
    // Ownership outranks the season's state: an owned piece stays marked done even after the
    // season expires.
    if (_item && RewardedFurniture::Owned(*_item)) {
        entry.ShowMarker(Marker::Done, false);
        return;
    }
    if (!_seasonPassEvent) {
        entry.ShowMarker(Marker::None, false);
        return;
    }
    SeasonPassEventMessage& pass = *_seasonPassEvent;
    if (TimeUtils::ServerTimeNow() < SeasonPassEvent::StartTime(pass)) {
        entry.ShowMarker(Marker::ComingSoon, false);
        entry.StartComingSoonTimerOnce();
    } else if (SeasonPassEvent::IsActive(pass)) {
        // With no item, or an item the season has no reward entry for, info is empty and the piece
        // counts as not needing the pass.
        const auto info = _item ? SeasonPassEvent::GetDIYRewardInfo(pass, _item->id) : std::nullopt;
        const bool needsPass =
            info && info->rewardType == SeasonPassEvent::RewardType::Premium && !SeasonPassEvent::Purchased(pass);
        entry.ShowMarker(needsPass ? Marker::None : Marker::Active, true);
        SetActiveIfNotNull(_seasonPassIneligible, needsPass);
        entry.StartEventEndTimerOnce();
    } else {
        entry.ShowMarker(SeasonPassEvent::IsExpired(pass) ? Marker::Expired : Marker::None, false);
    }
}

void SeasonPassDIYCellView::LoadThumbnail(WorkshopEntry& entry) {
    if (!_item) {
        return;
    }
    if (const Ref<Image> chosen = entry.ShownThumbnailImage()) {
        RewardedFurniture::LoadFirstThumbailIntoImage(_item, chosen, true);
    }
}

DESCRIBE(SeasonPassDIYCellView) {
    OPTIONAL_FIELD(_seasonPassIneligible);
    OPTIONAL_FIELD(_seasonPassIneligibleTimerText);
}

} // namespace velmora
