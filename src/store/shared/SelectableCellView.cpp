/*
 * Provides list cells that can be highlighted and report their selection through SelectCallback,
 * with a variant that shows a countdown.
 */
#include "store/shared/SelectableCellView.h"

#include "core/extensions/GameObjectExtensions.h"
#include "services/time/TimeUtils.h"
#include "ui/text/CountdownLabel.h"

namespace velmora {

void SelectableCellView::SetHighlighted(bool highlighted) {
    SetActiveIfNotNull(_highlight, highlighted);
}

void SelectableCellView::Select() {
    SelectCallback.InvokeIfSet();
}

void CountdownCellView::Configure(int64_t targetTime, const Delegate<std::string(int)>& formatter) {
    if (_countdownLabel) {
        // No action is given for the end of the countdown, so the cell stays in place and
        // selectable at zero.
        _countdownLabel->SetupCountdown(targetTime - TimeUtils::ServerTimeNow(), formatter, nullptr, nullptr);
    }
}

DESCRIBE(SelectableCellView) {
    OPTIONAL_FIELD(_highlight);
    HANDLER(Select);
}

DESCRIBE(CountdownCellView) {
    FIELD(_countdownLabel);
}

} // namespace velmora
