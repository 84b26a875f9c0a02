#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace velmora {

class Text;

/// Makes the characters of a text grow in one after another, out of the middle of the text.
class TextScaleInByCharacter : public Component {
    DESCRIBED(TextScaleInByCharacter, Component)

public:
    void Play();

private:
    Routine PlayAnimation();
    void UpdateCharacters(float time);

    Ref<Text> _text;
    /// From a character's progress to its scale.
    Curve _scale = Curve::EaseInOut(0, 0, 1, 1);
    float _charAnimationDuration = 0.2f;
    /// The pause between one character's end and the next one's start; a negative one makes them overlap.
    float _charAnimationOffset = -0.1f;
};

} // namespace velmora
