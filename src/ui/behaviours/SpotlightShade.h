#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Transform;

/// The shade of a spotlight, which dims and holds everything drawn before it while the thing that it lights stands
/// out. What a view draws after it, such as a bar laid over the view, is not covered: such a part asks whether a
/// shade shows and keeps under it.
class SpotlightShade : public Component {
    DESCRIBED(SpotlightShade, Component)

public:
    /// Whether a shade shows anywhere under `view` but outside `part`.
    static bool ShowsBeside(const Ref<Transform>& view, const Ref<Transform>& part);

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace velmora
