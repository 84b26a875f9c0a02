#include "ui/tweens/TweenBase.h"

namespace velmora {

void TweenBase::SetParentController(const Ref<TweenController>& controller) {
    if (_controller == controller) {
        return;
    }
    if (_controller) {
        _controller->UnregisterChild(this);
    }
    _controller = controller;
    if (_controller) {
        _controller->RegisterChild(this);
    }
}

void TweenBase::FollowClip(float clipTime) {
    const float local = EndTime > DelayAnim ? (clipTime - DelayAnim) / (EndTime - DelayAnim) : clipTime >= EndTime;
    if (AlwaysEvaluate || !((EndTime < 1 && local > 1) || (DelayAnim > 0 && local < 0))) {
        UpdateTween(local);
    }
}

void TweenBase::Awake() {
    SetParentController(_controllerOverride ? _controllerOverride : GetComponentInParent<TweenController>());
    if (!_controller) {
        Log::Error("[{0}] doesn't have a parent TweenController", ObjectName());
        SetParentController(GetGameObject()->AddComponent<TweenController>());
    }
}

void TweenBase::OnDestroy() {
    SetParentController(nullptr);
}

DESCRIBE(TweenBase) {
    OPTIONAL_FIELD(_controllerOverride);
    FIELD(DelayAnim);
    FIELD(EndTime);
    FIELD(AlwaysEvaluate);
}

} // namespace velmora
