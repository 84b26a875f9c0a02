#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;

/// The lose dialog's reminder of the round streak race score that a loss would give up.
class ThreeRoundStreakUpsellView : public Component {
    DESCRIBED(ThreeRoundStreakUpsellView, Component)
public:
    void Configure(int score, int roundIndex);

private:
    Ref<FontController> _text;
};

} // namespace velmora
