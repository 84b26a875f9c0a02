#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Animator;

/// The effect that plays as a cell's new item is placed: it springs the item through its animator, and goes once
/// its own particles are done.
class HomeItemPlacedEffectController : public Component {
    DESCRIBED(HomeItemPlacedEffectController, Component)

public:
    static constexpr float kTimeNudge = -0.5f;

    /// Plays that state of the placed option's animator from its start, a moment later.
    void PlayItemAnimation(const std::string& triggerName);

    Ref<GameObject> activeOption;

private:
    void Start() override;
    Routine PlayAfterAMoment(std::string stateName);

    Ref<Animator> _placedAnim;
};

} // namespace velmora
