/*
 * Puts a season's themed picture into an image each time the component is enabled: `SeasonOf`
 * picks the season by `_eventType`, and the season's theme fills in `_assetNameFormat`.
 */
#include "seasonpass/views/SeasonPassThemedSpriteHelper.h"

#include "engine/canvas/Image.h"
#include "engine/scene/GameObject.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "seasonpass/SeasonPassEvent.h"
#include "seasonpass/SeasonPassManager.h"

namespace velmora {

namespace {

// Gives null when there is no such season, and `OnEnable` then leaves the picture alone.
Ptr<SeasonPassEventMessage> SeasonOf(SeasonPassThemedSpriteHelper::EventType type) {
    using EventType = SeasonPassThemedSpriteHelper::EventType;
    const SeasonPassManager& manager = SeasonPassManager::Instance();
    switch (type) {
    case EventType::ActiveOrRecentlyEnded: return manager.GetActiveOrExpiredDialogNotSeenEvent(false);
    case EventType::Active: return manager.GetActiveEvent(false);
    case EventType::RecentlyEnded: return manager.GetExpiredDialogNotSeenEvent();
    case EventType::Upcoming: return manager.GetUpcomingEvent(false);
    }
    return nullptr;
}

} // namespace

void SeasonPassThemedSpriteHelper::OnEnable() {
    // The image set in the template goes first, then the one on the same object.
    const Ref<Image> image = _themedImage ? _themedImage : GetComponent<Image>();
    if (!image) {
        return;
    }
    // Without a format no picture can be named, so the image's object is hidden.
    if (_assetNameFormat.empty()) {
        image->GetGameObject()->SetActive(false);
        return;
    }
    if (const Ptr<SeasonPassEventMessage> season = SeasonOf(_eventType)) {
        SeasonPassEvent::LoadThemedAssetIntoImage(*season, _assetNameFormat, image);
    }
}

DESCRIBE(SeasonPassThemedSpriteHelper) {
    FIELD(_eventType);
    OPTIONAL_FIELD(_themedImage);
    FIELD(_assetNameFormat);
}

} // namespace velmora
