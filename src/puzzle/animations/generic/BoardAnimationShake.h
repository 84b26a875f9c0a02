#pragma once

#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

/// Shakes any object up and down, and then calls back with it.
class BoardAnimationShake : public BoardAnimationBasic {
public:
    static Ref<BoardAnimationShake> Create(const Ref<GameObject>& targetObject, float duration, float magnitude,
                                           const Action<Ref<GameObject>>& animationDoneCallback = {});

private:
    Routine Run() override;

    Ref<GameObject> _targetObject;
    float _animationDuration = 0;
    float _magnitude = 0;
    Action<Ref<GameObject>> _animationDoneCallback;
};

} // namespace velmora
