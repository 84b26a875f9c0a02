/*
 * Sets the width of a ribbon to suit its title, measuring again only when the title's text has
 * changed since the last fit.
 */
#include "ui/dialogs/RibbonFitter.h"

#include "engine/canvas/RectTransform.h"
#include "engine/text/Text.h"

namespace velmora {

void RibbonFitter::OnEnable() {
    _title = GetGameObject()->GetComponentInChildren<Text>(true);
    _fittedText.clear();
    RestingValueFitter::OnEnable();
}

float RibbonFitter::ReadValue() const {
    return GetRectTransform().Width();
}

void RibbonFitter::WriteValue(float width) {
    GetRectTransform().SetWidth(width);
}

void RibbonFitter::Fit() {
    // The width check also keeps the bounds of the clamp below in order, which std::clamp
    // requires.
    if (!_title || _maxWidth <= Resting() || _title->GetText() == _fittedText) {
        return;
    }
    _fittedText = _title->GetText();
    RectTransform& rect = GetRectTransform();
    // The title is stretched across the ribbon between insets, which stay as they are over its folded ends.
    const float ends = -_title->GetRectTransform().SizeDelta().x;
    // With a resting width of 400, a maximum of 600 and ends of 80, a title of 450 gives 530, one
    // of 700 gives 600 and one of 200 gives 400.
    const float wanted = _title->PreferredWidth() + ends;
    const float width = std::clamp(wanted, Resting(), _maxWidth);
    if (width != rect.Width()) {
        rect.SetWidth(width);
    }
}

DESCRIBE(RibbonFitter) {
    NAMED_PROPERTY("maxWidth", MaxWidth, SetMaxWidth);
}

} // namespace velmora
