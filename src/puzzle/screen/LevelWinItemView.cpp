#include "puzzle/screen/LevelWinItemView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void LevelWinItemView::Configure(int amount, const std::string& explanation, bool doubled) {
    HideTooltip();
    SetObjectActive(amount > 0);
    _amountLabel->SetText(std::to_string(amount));
    _tooltipLabel->SetText(explanation);
    _doubledBadge->SetActive(doubled);
}

void LevelWinItemView::ShowTooltip() {
    StopAllCoroutines();
    _tooltip->SetBool("Shown", true);
    StartCoroutine(HideTooltipLater());
}

void LevelWinItemView::HideTooltip() {
    StopAllCoroutines();
    _tooltip->SetBool("Shown", false);
}

bool LevelWinItemView::IsTooltipShown() const {
    return _tooltip->GetBool("Shown");
}

Routine LevelWinItemView::HideTooltipLater() {
    co_yield WaitForSeconds(_tooltipShowDuration);
    _tooltip->SetBool("Shown", false);
}

DESCRIBE(LevelWinItemView) {
    FIELD(_amountLabel);
    FIELD(_tooltip);
    FIELD(_tooltipLabel);
    FIELD(_doubledBadge);
    FIELD(_tooltipShowDuration);
    HANDLER(HideTooltip);
}

} // namespace velmora
