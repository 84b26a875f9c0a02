#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// On the firework pad's picture: its launch clip calls LaunchRequested when the firework leaves.
class FireworkPadHelper : public Component {
    DESCRIBED(FireworkPadHelper, Component)

public:
    void LaunchRequested();
};

} // namespace velmora
