#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;

/// A developer's strip on the streak's view: buttons that win or lose the level at stake without playing it, and the
/// streak's numbers. In a shipped game it hides its buttons and numbers and switches itself off as it becomes active;
/// the debug tools keep it.
class SurvivalStreakDebugActionsView : public Component {
    DESCRIBED(SurvivalStreakDebugActionsView, Component)
public:
    void OnEnable() override;
    void OnDisable() override;

    void WinLevel();
    void LoseLevel();

private:
    void EndLevel(bool won);
    void ShowStats();

    std::vector<Ref<GameObject>> _debugButtons;
    std::vector<Ref<GameObject>> _debugStatsContainers;
    Ref<FontController> _statsText;
};

} // namespace velmora
