#pragma once

#include "rewards/RewardItemView.h"

namespace velmora {

class AnimatorStateMachineAdapter;
class RewardListView;

/// The small bubble that lists the items behind a reward box.
class RewardTooltipView : public Component {
    DESCRIBED(RewardTooltipView, Component)
public:
    static constexpr const char* kAnimatorBoolShow = "ViewShouldShow";
    static constexpr const char* kAnimatorBoolHide = "ViewShouldHide";
    static constexpr const char* kAnimatorStateHide = "Hide";

    void Configure(const RewardList& items, const std::string& instruction, const std::string& quantityLocKeyPrefix);
    void Show();
    void Hide(const Action<>& onDismiss = {});
    /// Shows the tooltip drawn over everything else under `view`, lifted out of the lanes, rows and masks that would
    /// cover or clip it, until its hide animation ends.
    void ShowOver(Transform& view);
    /// Hides a tooltip that `ShowOver` showed, and puts it back in its place once it has gone.
    void HideAndLower();
    void SetAboveCaratEnabled(bool enabled);
    void SetBelowCaratEnabled(bool enabled);
    bool Configured() const { return _configured; }
    bool Shown() const { return _shown; }

private:
    Ref<FontController> _instructionText;
    Ref<RewardListView> _rewardListView;
    Ref<GameObject> _aboveCarat;
    Ref<GameObject> _belowCarat;
    Ref<AnimatorStateMachineAdapter> _stateMachine;
    bool _shown = false;
    bool _configured = false;
};

} // namespace velmora
