#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

namespace velmora {

class Animator;
class MeshRenderer;

/// On the thick moss's picture: its side strips and animator. Its clip calls TriggerUpdateBorders once it has grown.
class SpreadablePlusHelperBehaviour : public Component {
    DESCRIBED(SpreadablePlusHelperBehaviour, Component)

public:
    Ref<MeshRenderer> LeftFill;
    Ref<MeshRenderer> RightFill;
    Ref<Animator> animator;
    Action<> UpdateBorders;
    Action<> OnEnableAction;

    void TriggerUpdateBorders() { UpdateBorders.InvokeIfSet(); }

private:
    void OnEnable() override { OnEnableAction.InvokeIfSet(); }
};

} // namespace velmora
