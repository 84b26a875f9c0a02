#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class ParticleSystem;

/// One arm of a blast: it flies to its target, lingers, fades and pools itself.
class BlasterController : public Component {
    DESCRIBED(BlasterController, Component)

public:
    static constexpr const char* kArmPath = "puzzle/particles/particle_prefabs/Row_Blaster_Arm";

    /// Sends an arm from an object to a world position. Absent when the template is missing.
    static Ref<BlasterController> Launch(const Ref<GameObject>& from, Vec3 target);

    /// Shows or hides the particles.
    void SetActive(bool active);

    Vec3 targetPosition{};
    /// The arm has finished and is fading out.
    bool shouldCleanup = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Fly();
    bool IsCoveredByEarlierArm() const;
    void SetBurning(bool burning);

    /// The arm's head, if it has one.
    Ref<GameObject> _snowSpike;
    float _speed = 0;
    float _cleanupDelay = 0;
    float _cleanupTime = 0;
    std::vector<Ref<ParticleSystem>> _childSystems;
};

} // namespace velmora
