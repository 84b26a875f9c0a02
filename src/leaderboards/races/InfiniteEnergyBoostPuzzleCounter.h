#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Animator;
class RectTransform;
class TweenController;
class TweenTextIntValue;

/// The "+n" that rises on the board where a rainbow scored for the endless-lives race.
class InfiniteEnergyBoostPuzzleCounter : public Component {
    DESCRIBED(InfiniteEnergyBoostPuzzleCounter, Component)
public:
    static constexpr const char* kTemplate = "events/infenergyboostlb/InfEnergyBoostLBPuzzleCounter";
    /// Pixels kept free at the top of the screen, where the goals are.
    static constexpr float TopScreenSafeDistance = 200;

    void Initialize(const Ref<Transform>& spawnTransform, int count);
    /// The screen point of a spawn point, kept below the top of the screen.
    static Vec2 ClampedScreenPoint(Vec2 screenPoint, float screenHeight);

private:
    Routine HideLater();

    Ref<RectTransform> rectTransform;
    Ref<Animator> infiniteEnergyBoostAnimator;
    Ref<TweenController> counterController;
    Ref<TweenTextIntValue> tweenTextIntValue;
};

} // namespace velmora
