#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class GameObject;
class Transform;

/// The shade of a spotlight, which dims and holds everything drawn before it while the thing that it lights stands
/// out. What a view draws after it, such as a bar laid over the view, is not covered: such a part asks whether a
/// shade shows and keeps under it.
class SpotlightShade : public Component {
    DESCRIBED(SpotlightShade, Component)

public:
    /// Whether a shade shows anywhere.
    static bool AnyShows();
    /// Whether a shade shows anywhere under `view` but outside `part`.
    static bool ShowsBeside(const Ref<Transform>& view, const Ref<Transform>& part);
    /// Lifts every shade that shows under `within` out of it, to be drawn just after `over`, so that what `within`
    /// draws after the lit thing, such as the next buttons of a row, is dimmed and held too. A lifted shade follows
    /// what it lights.
    static void RaiseOver(const Ref<Transform>& within, GameObject& over);

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace velmora
