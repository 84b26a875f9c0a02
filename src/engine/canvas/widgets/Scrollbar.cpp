#include "engine/canvas/widgets/Scrollbar.h"

namespace velmora {

namespace {
/// However long the list, the handle stays large enough to see and to take hold of.
constexpr float kMinHandleSize = 0.08f;
} // namespace

void Scrollbar::SetHandleSize(float size) {
    _handleSize = std::clamp(size, kMinHandleSize, 1.0f);
    ShowValue();
}

float Scrollbar::Constrain(float value) const {
    return std::clamp(value, 0.0f, 1.0f);
}

void Scrollbar::ShowValue() {
    const float start = GetValue() * (1 - _handleSize);
    if (const Ref<RectTransform> handle = HandleRect()) {
        AnchorAlongTrack(*handle, start, start + _handleSize);
    }
}

void Scrollbar::MoveHandleTo(float fraction) {
    if (_handleSize < 1) {
        SetValue((fraction - _handleSize / 2) / (1 - _handleSize));
    }
}

DESCRIBE(Scrollbar) {
    PROPERTY(HandleSize);
    NAMED_PROPERTY("value", GetValue, SetValueWithoutNotify);
}

} // namespace velmora
