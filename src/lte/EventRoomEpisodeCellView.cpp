/*
 * Switches the extra widgets of an event room's card on and off, as small steps for derived cards
 * to combine. The fields bound here are optional, so a card layout may leave out any of them and
 * the steps pass over what is absent.
 */
#include "lte/EventRoomEpisodeCellView.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/text/Unicode.h"
#include "home/rooms/RoomQueries.h"
#include "messages/content/ExpansionMessage.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void EventRoomEpisodeCellView::ShowLocation() {
    if (!_expansion) {
        return;
    }
    const std::string location = Location(*_expansion);
    if (_locationText && !location.empty()) {
        _locationText->SetText(Unicode::ToUpper(location));
    }
}

void EventRoomEpisodeCellView::ShowFirstPartOnly() {
    // Both lists are cleared before the first container comes back on; the other way round, the
    // first part would be hidden too. As this also clears the overlays, ShowFirstOverlay has an
    // effect only when called after it.
    SetActiveIfNotNull(_partContainers, false);
    SetActiveIfNotNull(_overlays, false);
    if (!_partContainers.empty()) {
        SetActiveIfNotNull(_partContainers[0], true);
    }
    SetEnterButtonInteractable(false);
}

void EventRoomEpisodeCellView::ShowFirstOverlay() {
    if (!_overlays.empty()) {
        SetActiveIfNotNull(_overlays[0], true);
    }
}

void EventRoomEpisodeCellView::HideEventDetails() {
    SetObjectActiveIfNotNull(_descriptionText, false);
    SetObjectActiveIfNotNull(_ltCurrencyImage, false);
    SetObjectActiveIfNotNull(_ltCurrencyTimerText, false);
}

DESCRIBE(EventRoomEpisodeCellView) {
    OPTIONAL_FIELD(_ltCurrencyTimerText);
    OPTIONAL_FIELD(_ltCurrencyImage);
    OPTIONAL_FIELD(_expired);
    OPTIONAL_FIELD(_expiryTimer);
    OPTIONAL_FIELD(_newTag);
    OPTIONAL_FIELD(_countdown);
    OPTIONAL_FIELD(_info);
    OPTIONAL_FIELD(_checkmark1Part);
    OPTIONAL_FIELD(_expired1Part);
    OPTIONAL_FIELD(_unlockedContainer);
    OPTIONAL_FIELD(_partContainers);
    OPTIONAL_FIELD(_overlays);
}

} // namespace velmora
