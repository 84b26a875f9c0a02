#include "ui/dialogs/RibbonFitter.h"

#include "engine/canvas/RectTransform.h"
#include "engine/text/Text.h"

namespace velmora {

void RibbonFitter::OnEnable() {
    _restingWidth = GetRectTransform().Width();
    _title = GetGameObject()->GetComponentInChildren<Text>(true);
    _fittedText.clear();
    Widen();
}

void RibbonFitter::OnDisable() {
    GetRectTransform().SetWidth(_restingWidth);
}

void RibbonFitter::Update() {
    Widen();
}

void RibbonFitter::Widen() {
    if (!_title || _maxWidth <= _restingWidth || _title->GetText() == _fittedText) {
        return;
    }
    _fittedText = _title->GetText();
    RectTransform& rect = GetRectTransform();
    // The title is stretched across the ribbon between insets, which stay as they are over its folded ends.
    const float ends = -_title->GetRectTransform().SizeDelta().x;
    const float wanted = _title->PreferredWidth() + ends;
    const float width = std::clamp(wanted, _restingWidth, _maxWidth);
    if (width != rect.Width()) {
        rect.SetWidth(width);
    }
}

DESCRIBE(RibbonFitter) {
    NAMED_PROPERTY("maxWidth", MaxWidth, SetMaxWidth);
}

} // namespace velmora
