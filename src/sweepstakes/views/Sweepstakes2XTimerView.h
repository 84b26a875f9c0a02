#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class CountdownLabel;
class FontController;

/// The double-tickets period inside the sweepstakes' cell of the events tab: its multiplier and the time it has left.
class Sweepstakes2XTimerView : public Component {
    DESCRIBED(Sweepstakes2XTimerView, Component)
public:
    /// Shown only while a multiplier runs; without one it leaves the texts as they stand.
    void Configure();

private:
    Ref<FontController> _multiplierText;
    Ref<CountdownLabel> _timerText;
};

} // namespace velmora
