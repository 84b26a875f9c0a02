/*
 * Runs the derived class's routine as a coroutine, and counts the destruction of its object as the
 * animation's end, however it came about.
 */
#include "puzzle/animations/BoardAnimationBasic.h"

#include "engine/scene/GameObject.h"

namespace velmora {

void BoardAnimationBasic::StartAnimation() {
    Done = false;
    StartCoroutine(Run());
}

void BoardAnimationBasic::Destroy() {
    if (!IsDestroyed()) {
        velmora::Destroy(GetGameObject());
    }
}

void BoardAnimationBasic::OnDestroy() {
    Done = true;
}

DESCRIBE(BoardAnimationBasic) {}

} // namespace velmora
