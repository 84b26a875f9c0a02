/*
 * Turns a pointer click, or a direct call of Click, into onClick while the control is
 * interactable.
 */
#include "engine/canvas/widgets/Button.h"

namespace velmora {

Button::Button() {
    UseButtonFeedback();
}

void Button::Click() {
    if (IsInteractable()) {
        onClick.Invoke();
    }
}

void Button::OnPointerClick(PointerEventData&) {
    Click();
}

DESCRIBE(Button) {
    OPTIONAL_FIELD(onClick);
    HANDLER(Click);
}

} // namespace velmora
