#include "puzzle/screen/LevelWinItemView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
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
    // The card keeps its width, laid out by now: a language's long word, such as German's for the season's reward, is
    // set smaller rather than split.
    if (const Ref<Text> label = _tooltipLabel->ActiveLabel()) {
        if (_tooltipFontSize <= 0) {
            _tooltipFontSize = label->FontSize();
        }
        label->SetFontSizeKeepingWordsWhole(_tooltipFontSize);
    }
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
