/*
 * Fills a bubble with rewards and a line of text, and plays its appearance and disappearance
 * through two animator flags. `_shown` records which way it last went, so a repeated Show or Hide
 * does nothing. ShowOver and HideAndLower wrap that pair, raising the object on the canvas first
 * and lowering it when the hide state exits.
 */
#include "rewards/RewardTooltipView.h"

#include "engine/canvas/Canvas.h"
#include "rewards/RewardListView.h"
#include "ui/animation/AnimatorStateMachineAdapter.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void RewardTooltipView::Configure(const RewardList& items, const std::string& instruction,
                                  const std::string& quantityLocKeyPrefix) {
    _configured = true;
    _rewardListView->Config(items, {}, true, quantityLocKeyPrefix);
    SetTextIfNotNull(_instructionText, instruction);
    if (_instructionText) {
        _instructionText->GetGameObject()->SetActive(!instruction.empty());
    }
    // Clears a flag left over from an earlier show or hide.
    if (_stateMachine) {
        _stateMachine->DisableBool(kAnimatorBoolShow);
        _stateMachine->DisableBool(kAnimatorBoolHide);
    }
}

void RewardTooltipView::Show() {
    if (!_stateMachine || _shown) {
        return;
    }
    _shown = true;
    _stateMachine->EnableBool(kAnimatorBoolShow);
}

void RewardTooltipView::Hide(const Action<>& onDismiss) {
    // When this returns early, `onDismiss` is not called.
    if (!_stateMachine || !_shown) {
        return;
    }
    _shown = false;
    _stateMachine->DisableBool(kAnimatorBoolShow);
    _stateMachine->EnableBool(kAnimatorBoolHide);
    if (onDismiss) {
        // Replaces the callback of an earlier hide; otherwise the callbacks would pile up and each
        // would run at the next exit.
        _stateMachine->RemoveAllAnimatorStateEventCallbacks(kAnimatorStateHide, AnimatorStateEventBitmask::StateExit);
        _stateMachine->AddAnimatorStateCallback(kAnimatorStateHide, AnimatorStateEventBitmask::StateExit, onDismiss);
    }
}

void RewardTooltipView::ShowOver(Transform& view) {
    // A hidden tooltip's animator takes no flags, and would never play its show.
    GetGameObject()->SetActive(true);
    Show();
    if (view.ChildCount() > 0) {
        Canvas::Raise(*GetGameObject(), *view.GetChild(view.ChildCount() - 1)->GetGameObject());
    }
}

void RewardTooltipView::HideAndLower() {
    Hide(Bind(this, [this] {
        // The tooltip may have been shown again before the hide state exits; it then has to stay
        // raised.
        if (!_shown) {
            Canvas::Lower(*GetGameObject());
        }
    }));
}

void RewardTooltipView::SetAboveCaratEnabled(bool enabled) {
    _aboveCarat->SetActive(enabled);
}

void RewardTooltipView::SetBelowCaratEnabled(bool enabled) {
    _belowCarat->SetActive(enabled);
}

DESCRIBE(RewardTooltipView) {
    OPTIONAL_FIELD(_instructionText);
    FIELD(_rewardListView);
    FIELD(_aboveCarat);
    FIELD(_belowCarat);
    OPTIONAL_FIELD(_stateMachine);
}

} // namespace velmora
