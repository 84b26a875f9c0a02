#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;

/// The lose dialog's reminder of the survival streak that a loss would end, with the level at stake of the seven.
class SurvivalStreakUpsellView : public Component {
    DESCRIBED(SurvivalStreakUpsellView, Component)
public:
    void Configure(int wins, int winsNeeded);

private:
    Ref<FontController> _winsText;
};

} // namespace velmora
