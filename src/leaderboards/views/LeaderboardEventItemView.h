#pragma once

#include "events/tab/EventItemView.h"

namespace velmora {

class LeaderboardEventMessage;

/// A legacy board's cell in the events tab: what it collects, the player's place or progress towards joining, and
/// the way into the board.
class LeaderboardEventItemView : public EventItemView {
    DESCRIBED(LeaderboardEventItemView, EventItemView)
public:
    void Configure() override;
    void OnEnterPressed() override;

private:
    Ref<FontController> _titleText;
    Ref<FontController> _progressText;
    Ptr<LeaderboardEventMessage> _event;
};

} // namespace velmora
