#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;
class StreakChestEvent;

/// The lose dialog's reminder of the streak chest that a loss would empty.
class StreakChestUpsellView : public Component {
    DESCRIBED(StreakChestUpsellView, Component)
public:
    void Config(const Ptr<StreakChestEvent>& streakChestEvent);

private:
    Ref<FontController> _text;
};

} // namespace velmora
