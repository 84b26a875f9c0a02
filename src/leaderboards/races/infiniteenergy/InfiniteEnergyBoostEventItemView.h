#pragma once

#include "events/tab/EventItemView.h"

namespace velmora {

class LeaderboardEventMessage;

/// The endless-lives race's cell in the events tab: the player's place, the time left and the way into the race.
class InfiniteEnergyBoostEventItemView : public EventItemView {
    DESCRIBED(InfiniteEnergyBoostEventItemView, EventItemView)
public:
    void Configure() override;
    void OnEnterPressed() override;

private:
    Ref<FontController> _progressText;
    Ptr<LeaderboardEventMessage> _event;
};

} // namespace velmora
