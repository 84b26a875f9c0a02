#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

namespace velmora {

class ImageDooberBehavior;

/// The small popup after a win in the portrait layout that shows what waits to fly into the home's counters, and then
/// empties the rewards queue.
class LevelWinDooberView : public Component {
    DESCRIBED(LevelWinDooberView, Component)
public:
    static void Present(Action<> dismissCallback);

private:
    void Start() override;

    Ref<GameObject> animationPlaceholder;
    Ref<GameObject> continueButton;
    std::vector<Ref<ImageDooberBehavior>> staticDooberBehaviors;
};

} // namespace velmora
