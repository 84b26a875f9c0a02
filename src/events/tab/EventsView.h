#pragma once

#include "engine/scene/Component.h"
#include "events/scheduler/EventsTabEvent.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class CountdownLabel;
class HUDView;
class ScrollRect;

/// The events tab: the running events, then the next of each kind to come, each a cell made from the template that
/// its event names. The first opening walks the player through it.
class EventsView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(EventsView, Component)
public:
    static constexpr const char* kTemplate = "events/commonui/EventsView";
    /// A candidate to come must start within this many seconds.
    static constexpr int64_t kUpcomingHorizon = 2'592'000;

    /// `ftueEvent`, when set, is the event whose running cell the tab points at.
    static void Present(const Ptr<IEventsTabEvent>& ftueEvent);
    /// The tab is switched on and its tutorial done.
    static bool CanShow();
    /// Whether a tab is open now.
    static bool IsOpen();
    static void CloseOpen();
    /// The home's HUD, whose bottom menu opens the tab; none away from home.
    static Ref<HUDView> HomeHUD();
    /// Lights the tab's button in the home's bottom menu, whose tap then opens it; nothing away from home.
    static void PointAtFromHome();
    /// The next of each kind of event to come: the earliest of a group that has not begun, or runs, within 30 days.
    static std::vector<Ptr<IEventsTabEvent>> GetUpcomingEvents();

    void Configure(const Ptr<IEventsTabEvent>& ftueEvent);
    void OnClosePressed() { Close(); }
    void Close();
    void HighlightActive();
    void HighlightUpcoming();
    void FocusOnObject(const Ref<Transform>& target);
    void SetScrollPosition(float position);
    float ContentWidth() const;
    float ContentHeight() const;
    void FinishFTUE();
    void Invoke() override;

    /// A cell is in place, or has removed itself; the tab lays out once all have come.
    void HandleEventAdded();

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine LayoutComplete();
    /// Says that nothing runs, and when the first of `upcoming` starts; hidden while something runs.
    void ShowNothingRunning(bool running, const std::vector<Ptr<IEventsTabEvent>>& upcoming);
    static bool IsPortrait();
    /// Whether the list scrolls up and down rather than across.
    bool ScrollsDown() const;

    Ref<GameObject> _activeEventsParent;
    Ref<GameObject> _upcomingEventsParent;
    /// Shown only when something is to come.
    Ref<GameObject> _upcomingHeader;
    /// Stands under the running header when nothing runs, with when the next event starts.
    Ref<GameObject> _nothingRunning;
    Ref<CountdownLabel> _nextStartText;
    Ref<GameObject> _eventSpotlight;
    Ref<ScrollRect> _scrollRect;
    Ref<GameObject> _ftueContainer;

    int _eventsAdded = 0;
    int _totalEventCount = 0;
    Ref<Transform> _ftueEventTransform;
    bool _closed = false;
};

} // namespace velmora
