#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;
class BoostStreakEventMessage;

/// The lose dialog's reminder of the boost streak that a loss would reset.
class BoostStreakUpsellIconView : public Component {
    DESCRIBED(BoostStreakUpsellIconView, Component)
public:
    void Configure(const Ptr<BoostStreakEventMessage>& event);

private:
    Ref<FontController> _text;
};

} // namespace velmora
