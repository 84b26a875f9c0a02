#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;

/// Counts a label's number towards a target at a steady rate: `_animationSpeed` times `_step` a second.
class AnimatedNumberFontController : public Component {
    DESCRIBED(AnimatedNumberFontController, Component)

public:
    /// A count that is under way turns towards the new value, whatever `animate` says.
    void SetTextValue(int value, bool animate);
    /// Ends the count where it is.
    void Reset();

private:
    Routine Animate();
    void ShowValue();

    Ref<FontController> _fontController;
    float _animationSpeed = 1;
    int _step = 1;
    int _currentValue = 0;
    int _targetValue = 0;
    Routine _animating;
};

} // namespace velmora
