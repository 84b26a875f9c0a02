/*
 * Scales the object between 0.85 and 1.15 on a one-second sine wave counted from Awake,
 * overwriting its local scale at each update.
 */
#include "puzzle/board/views/TilePulseBehaviour.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace velmora {

void TilePulseBehaviour::Awake() {
    _startTime = Time::Now();
}

void TilePulseBehaviour::Update() {
    constexpr float kPulseSize = 0.15f;
    const float scale = 1 + kPulseSize * std::sin(2 * kPi * (Time::Now() - _startTime));
    GetTransform()->SetLocalScale({scale, scale, 1});
}

DESCRIBE(TilePulseBehaviour) {}

} // namespace velmora
