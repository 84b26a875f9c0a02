#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class TweenControllerBase;
class TweenTextNumber;

/// A count in a text that runs from one number to another, such as the survival streak's players left.
class StatsAnimation : public Component {
    DESCRIBED(StatsAnimation, Component)
public:
    /// Each value reads as `locKey` with it and `staticVal`.
    void Play(const std::string& locKey, int source, int target, int staticVal);

private:
    Ref<TweenControllerBase> _tweenController;
    Ref<TweenTextNumber> _numberTween;
};

} // namespace velmora
