#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;

/// A developer's strip on the tournament's dialog: where the player stands in the tournament, and a button that asks
/// the backend for the match and its board at once, past the usual waits. In a shipped game it hides its buttons and
/// numbers as it becomes active; the debug tools keep them.
class GDTDebugActionsView : public Component {
    DESCRIBED(GDTDebugActionsView, Component)
public:
    void OnEnable() override;
    void OnDisable() override;

    void RefreshMatch();

private:
    void ShowStats();

    Ref<GameObject> _debugButtonsContainer;
    Ref<GameObject> _debugStatsContainer;
    Ref<FontController> _statsText;
};

} // namespace velmora
