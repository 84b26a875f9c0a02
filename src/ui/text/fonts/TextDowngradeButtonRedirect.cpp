/*
 * Points the assigned button's target graphic at the given label, and does nothing when no button
 * is assigned.
 */
#include "ui/text/fonts/TextDowngradeButtonRedirect.h"

#include "engine/canvas/widgets/Button.h"
#include "engine/text/Text.h"

namespace velmora {

void TextDowngradeButtonRedirect::UpdateTargetGraphic(const Ref<Text>& text) {
    if (_button)
        _button->SetTargetGraphic(text.Get());
}

DESCRIBE(TextDowngradeButtonRedirect) {
    OPTIONAL_FIELD(_button);
}

} // namespace velmora
