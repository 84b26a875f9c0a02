#include "puzzle/animations/hits/BoardAnimationBlockRocketHit.h"

#include "engine/graphics/Renderer.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/GameController.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

Ref<BoardAnimationBlockRocketHit> BoardAnimationBlockRocketHit::CreateAndRegister(const Ref<Slot>& targetSlot) {
    const auto animation =
        InstantiateBlock(*targetSlot, "BoardAnimationBlockRocketHit")->AddComponent<BoardAnimationBlockRocketHit>();
    animation->ConfigureAndRegister(*targetSlot);
    return animation;
}

Routine BoardAnimationBlockRocketHit::Run() {
    PrefabLoader::InstantiateOnObject(_tileRenderer->GetGameObject(),
                                      "puzzle/particles_new/pfx_prefabs/ChargerRainbowPieceGlow");
    // The flag stays set, so a hit that comes before this wait is not lost.
    co_yield WaitUntil([this] { return _hit; });
    // Given the game controller's object and not this block, which is done once the burst ends.
    PlayEffectAt(GameController::Instance().GetGameObject(), "puzzle/particles_new/pfx_prefabs/ChargerRainbowExplode",
                 _tileRenderer->GetTransform()->Position());
    co_yield Burst();
}

} // namespace velmora
