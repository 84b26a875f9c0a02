#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;
class BoostStreakEventMessage;

/// The stage's boxes on the lose dialog: the one of the stage held is shown.
class BoostStreakUpsellIconView : public Component {
    DESCRIBED(BoostStreakUpsellIconView, Component)
public:
    void Configure(const Ptr<BoostStreakEventMessage>& activeEvent);

private:
    std::vector<Ref<GameObject>> _levels;
};

/// The lose dialog's warning that a loss resets the boost streak, over the boxes of the stage held.
class BoostStreakUpsellView : public Component {
    DESCRIBED(BoostStreakUpsellView, Component)
public:
    static constexpr const char* kIconTemplate = "events/booststreak/BoostStreakUpsellIconView";

    void Config(const Ptr<BoostStreakEventMessage>& streakEvent);

private:
    Ref<FontController> _warningText;
    Ref<GameObject> _iconContainer;
};

} // namespace velmora
