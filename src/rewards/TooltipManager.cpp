#include "rewards/TooltipManager.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "services/input/TouchInput.h"

namespace velmora {

namespace {

Global<TooltipManager> instance;

} // namespace

TooltipManager& TooltipManager::Instance() {
    return *instance;
}

void TooltipManager::RegisterTooltip(const Ref<GameObject>& tooltip) {
    if (_currentObject && _currentObject != tooltip) {
        Destroy(_currentObject);
    }
    _currentObject = tooltip;
    // Reading the touch state brings the touch input into being, and with it the touches that close the tooltip.
    (void)TouchInput::IsTouchDown();
}

void TooltipManager::ClearTooltip(Vec2 touchPosition) {
    if (!_currentObject) {
        return;
    }
    if (!RectUtility::ScreenBounds(*_currentObject->GetComponent<RectTransform>()).Contains(touchPosition)) {
        Destroy(std::exchange(_currentObject, nullptr));
    }
}

} // namespace velmora
