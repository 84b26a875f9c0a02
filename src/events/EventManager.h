#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"
#include "events/EventsService.h"
#include "puzzle/control/LevelHooks.h"

#include <limits>
#include <string>
#include <string_view>

namespace velmora {

/// The hub between the puzzle and the live events: it passes each level's start and end on to the events' level
/// hooks, and keeps the pace and order of the events' popups. The clock rules that every scheduled event shares are
/// the events' face (events/EventsService.h).
class EventManager final : public LevelEvents {
public:
    static constexpr int kMinEventsTabLevel = 22;

    static EventManager& Instance();

    void OnPuzzleGameStart(const LevelResult& level) override;
    void OnPuzzleGameWin(const LevelResult& level) override;
    void OnPuzzleGameEarlyExit(const LevelResult& level) override;
    void OnPuzzleGameLose(const LevelResult& level) override;

    /// Event popups keep 2 s apart when they matter most, else 30 s.
    static bool CanShowEventPopup(bool highPriority);
    static void RecordEventPopup();
    /// At most one showing of a starting or ending event; true when one was shown, which then runs the handler. The
    /// events whose showing may open more dialogs than `room` are passed over, and wait for another pass.
    bool ShowHighPriorityPopupsIfNeeded(const Action<>& completionHandler, bool portrait,
                                        int room = std::numeric_limits<int>::max());
    /// Starts the events tab's tutorial once events run; in the portrait layouts the tab needs none.
    bool ShowEventsTabFTUEIfNeeded();
    void StartEventsTabFTUE();

    bool EventsTabFTUEActive() const { return _eventsTabFTUEActive; }
    void SetEventsTabFTUEActive(bool active) { _eventsTabFTUEActive = active; }

private:
    bool _eventsTabFTUEActive = false;
};

} // namespace velmora
