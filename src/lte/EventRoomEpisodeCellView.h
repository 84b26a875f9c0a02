#pragma once

#include "hud/episodes/RegularEpisodeCellView.h"

namespace velmora {

/// What an event room's card in the list of rooms has over a career room's: a container a part of the room and an
/// overlay a part, the event's currency and time left, and the states an event room goes through (coming, running,
/// expired, done, bought).
class EventRoomEpisodeCellView : public RegularEpisodeCellView {
    DESCRIBED(EventRoomEpisodeCellView, RegularEpisodeCellView)
protected:
    /// The room's location, in capitals, where the card has a label for it and the room names one.
    void ShowLocation();
    /// The first part alone, with no overlay and the enter button off, until the card's state says more.
    void ShowFirstPartOnly();
    /// The first part's overlay, over a room that is done or over.
    void ShowFirstOverlay();
    /// The description, currency and time left, which only a running event shows.
    void HideEventDetails();

    Ref<FontController> _ltCurrencyTimerText;
    Ref<Image> _ltCurrencyImage;
    Ref<GameObject> _expired;
    Ref<GameObject> _expiryTimer;
    Ref<GameObject> _newTag;
    Ref<GameObject> _countdown;
    Ref<GameObject> _info;
    Ref<GameObject> _checkmark1Part;
    Ref<GameObject> _expired1Part;
    Ref<GameObject> _unlockedContainer;
    std::vector<Ref<GameObject>> _partContainers;
    std::vector<Ref<GameObject>> _overlays;
};

} // namespace velmora
