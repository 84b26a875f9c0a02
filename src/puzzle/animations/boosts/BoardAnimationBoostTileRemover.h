#pragma once

#include "engine/scene/Component.h"
#include "puzzle/animations/IBoardAnimation.h"

namespace velmora {

class Animator;

/// The hammer: it swings down on the tapped cell, knocks its tile out and makes the pieces around it jump. The clip
/// calls the blow and the impact; the board does not wait for it.
class BoardAnimationBoostTileRemover : public Component, public IBoardAnimation {
    DESCRIBED(BoardAnimationBoostTileRemover, Component)

public:
    static void CreateAndRegister(const Ref<Slot>& slot);

    bool ShouldDestroy() const override { return _doneAnimating; }
    void StartAnimation() override;
    void Destroy() override;

    /// For the clip.
    void TriggerDestroyTile();
    void TriggerImpactEffects();

private:
    Routine DelayForAnimation();

    Ref<Slot> _slot;
    Ref<GameObject> _rootObject;
    Ref<Animator> _animator;
    bool _doneAnimating = false;
};

} // namespace velmora
