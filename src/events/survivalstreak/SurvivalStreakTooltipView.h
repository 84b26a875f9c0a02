#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class AnimatorStateMachineAdapter;
class DetectTouchOutsideUIObject;
class FontController;

/// The bubble over a node of the streak's track: how many players start, how many are left, or what the last ones
/// share. A touch anywhere else puts it away.
class SurvivalStreakTooltipView : public Component {
    DESCRIBED(SurvivalStreakTooltipView, Component)
public:
    static constexpr const char* kShowBool = "ViewShouldShow";
    static constexpr const char* kHideBool = "ViewShouldHide";
    static constexpr const char* kHideState = "Hide";

    void Configure(int index, int indexMax, int totalPlayers);
    void Show();
    void Hide();
    void ResetTriggers();
    /// When the hide animation has run.
    void OnViewDismissed();
    bool Shown() const { return _shown; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<AnimatorStateMachineAdapter> _animator;
    Ref<FontController> _text;
    Ref<DetectTouchOutsideUIObject> _detectTouchOutside;
    bool _shown = false;
};

} // namespace velmora
