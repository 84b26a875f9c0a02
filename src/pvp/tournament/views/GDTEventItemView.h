#pragma once

#include "events/tab/EventItemView.h"

namespace velmora {

class GDTEventMessage;
class IEventsTabEvent;

/// The tournament's cell in the events tab: the badge of rooms to join and cells to buy, the time until the round's
/// last room closes or that results are on their way, and a button by the player's bracket: enter while they play,
/// view while they watch, results once the tournament is over. Each opens the tournament as its icon on the rail does.
class GDTEventItemView : public EventItemView {
    DESCRIBED(GDTEventItemView, EventItemView)
public:
    static constexpr char kTemplate[] = "events/gdt/GDTEventItemView";
    static constexpr char kUpcomingTemplate[] = "events/gdt/GDTEventUpcomingItemView";

    /// The tournament as the events tab lists it.
    static Ptr<IEventsTabEvent> AsTabEvent(const Ptr<GDTEventMessage>& event);

    void Configure() override;
    void OnEnterPressed() override;

private:
    Ref<GameObject> _badge;
    Ref<FontController> _badgeLabel;
    Ref<GameObject> _enterButtonContainer;
    Ref<GameObject> _viewButtonContainer;
    Ref<GameObject> _resultsButtonContainer;
    Ref<GameObject> _eventActiveContainer;
    Ref<GameObject> _eventOverContainer;
    Ref<ThemedObject> _theme;
};

} // namespace velmora
