#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Marks an object that only serves authoring: it is destroyed as soon as it awakens in the game.
class SelfDestructNonEditor : public Component {
    DESCRIBED(SelfDestructNonEditor, Component)

    void Awake() override;
};

} // namespace velmora
