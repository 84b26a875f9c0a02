/*
 * Flies one blast arm to a world position, keeps it burning there for a set delay, then lets its
 * particles die out and hands the object to the pool. Launch sets the target, OnEnable resets the
 * state, and Update calls Fly until shouldCleanup is set. Enabled arms share one list, which lets
 * an arm hide its particles while an earlier one is at the same place.
 */
#include "puzzle/animations/blasters/BlasterController.h"

#include "core/extensions/GameObjectExtensions.h"
#include "core/pools/ObjectPool.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

constexpr float kNearDistance = 0.1f;
constexpr int kPoolLimit = 6;

/// In the order in which they were enabled.
Global<std::vector<Ref<BlasterController>>> enabledArms;

/// An arm is drawn flying left, and turns in steps of an eighth.
float ArmAngle(Vec3 way) {
    // Only the signs count, not the lengths: a way of (3, 0) gives half a turn, (0, 2) gives -90
    // degrees, and (-2, 0) gives 0.
    const Vec3 step = glm::sign(way);
    return step.x == 0 && step.y == 0 ? 0 : std::atan2(-step.y, -step.x) * kRadToDeg;
}

bool AreNear(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < kNearDistance;
}

} // namespace

Ref<BlasterController> BlasterController::Launch(const Ref<GameObject>& from, Vec3 target) {
    const auto arm = GetComponentIfNotNull<BlasterController>(PrefabLoader::InstantiateOnObject(from, kArmPath));
    if (arm) {
        arm->targetPosition = target;
        arm->GetTransform()->SetAngle(ArmAngle(target - from->GetTransform()->Position()));
        arm->GetTransform()->SetLocalScale(Vec3(1));
    }
    return arm;
}

void BlasterController::SetActive(bool active) {
    for (const Ref<ParticleSystem>& system : _childSystems) {
        system->SetEnabled(active);
    }
}

void BlasterController::OnEnable() {
    _cleanupTime = 0;
    // The systems must be collected before SetBurning, which loops over them.
    _childSystems = GetComponentsInChildren<ParticleSystem>();
    SetBurning(true);
    enabledArms->push_back(this);
}

void BlasterController::OnDisable() {
    // An arm left in the list would go on hiding later arms that pass its place.
    std::erase(*enabledArms, this);
}

void BlasterController::Update() {
    const auto isAlive = [](const Ref<ParticleSystem>& system) { return system->IsAlive(false); };
    if (!shouldCleanup) {
        Fly();
    } else if (std::ranges::none_of(_childSystems, isAlive)) {
        ObjectPoolFactory::GetObjectPool()->PoolOrDestroy(GetGameObject(), kArmPath, kPoolLimit);
    }
}

void BlasterController::Fly() {
    const Vec3 position = MoveTowards(GetTransform()->Position(), targetPosition, _speed * Time::DeltaTime());
    GetTransform()->SetPosition(position);
    // This switches only the particle systems, so a hidden arm still moves and keeps its timing.
    SetActive(!IsCoveredByEarlierArm());
    if (!AreNear(position, targetPosition)) {
        return;
    }
    if (_cleanupTime < _cleanupDelay) {
        _cleanupTime += Time::DeltaTime();
    } else {
        SetBurning(false);
    }
}

bool BlasterController::IsCoveredByEarlierArm() const {
    const auto isHere = [this](const Ref<BlasterController>& arm) {
        return AreNear(arm->GetTransform()->Position(), GetTransform()->Position());
    };
    // The search also meets this arm itself, so finding itself first means that it is not covered.
    // Four arms leaving one slot show only the first until they are 0.1 apart.
    const auto first = std::ranges::find_if(*enabledArms, isHere);
    return first != enabledArms->end() && first->Get() != this;
}

void BlasterController::SetBurning(bool burning) {
    shouldCleanup = !burning;
    SetActiveIfNotNull(_snowSpike, burning);
    for (const Ref<ParticleSystem>& system : _childSystems) {
        if (burning) {
            system->Play(false);
        } else {
            system->Stop(false);
        }
    }
}

DESCRIBE(BlasterController) {
    OPTIONAL_FIELD(_snowSpike);
    FIELD(_speed);
    FIELD(_cleanupDelay);
}

} // namespace velmora
