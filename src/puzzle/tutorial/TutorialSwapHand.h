#pragma once

#include "engine/scene/Component.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

class SpriteRenderer;

/// A hand that presses on one cell and drags its piece onto the other, over and over, while a swap step waits. It
/// drags the piece of the commoner colour into the line, or, where a special and a piece tie, the special.
class TutorialSwapHand : public Component {
    DESCRIBED(TutorialSwapHand, Component)

public:
    static constexpr const char* kTemplate = "tutorial/tutorial_hand";

    /// Absent when the template is missing.
    static Ref<TutorialSwapHand> Show(const Ref<Transform>& parent, const Ref<Slot>& from, const Ref<Slot>& to);

private:
    void Update() override;

    Ref<SpriteRenderer> _picture;
    Vec3 _from{0};
    Vec3 _to{0};
    float _startTime = 0;
};

} // namespace velmora
