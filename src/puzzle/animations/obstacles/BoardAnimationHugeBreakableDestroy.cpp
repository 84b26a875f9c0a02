/*
 * Plays the break-up of a huge breakable on an object of its own. `Create` stores the message and
 * the asset table, and `Run` picks a prefab from the table, sets its colour, triggers its clip and
 * waits out the fixed time.
 */
#include "puzzle/animations/obstacles/BoardAnimationHugeBreakableDestroy.h"

#include "engine/animation/Animator.h"
#include "messages/puzzle/TileKindMessages.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/tiles/blocks/HugeBreakableHelper.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

Ref<BoardAnimationHugeBreakableDestroy>
BoardAnimationHugeBreakableDestroy::Create(const Ptr<TilePropertyHugeBreakableMessage>& message, Vec3 spawnPosition,
                                           const AssetTable& assetPaths) {
    const auto animation = CreateCarrier<BoardAnimationHugeBreakableDestroy>("HugeBreakableDestroy", spawnPosition);
    animation->message = message;
    animation->assetPaths = assetPaths;
    animation->Duration = AnimationDuration;
    return animation;
}

Routine BoardAnimationHugeBreakableDestroy::Run() {
    // A message with the colour None takes the "Prefab" entry, and one with a real colour takes
    // "ColoredPrefab".
    const bool colored = message && message->color != TileColor::None;
    const std::string path = AssetPath(assetPaths, colored ? "ColoredPrefab" : "Prefab");
    if (const Ref<GameObject> block = PrefabLoader::InstantiateOnObject(GetGameObject(), path)) {
        // The helper and the animator are each optional in the prefab. The colour and a count of 0
        // are set before the trigger, so that the clip starts with the right look.
        if (const auto helper = block->GetComponentInChildren<HugeBreakableHelper>()) {
            helper->InitializeColorAndCount(message->color, 0);
        }
        if (const auto animator = block->GetComponentInChildren<Animator>()) {
            animator->SetTrigger("Destroy");
        }
    }
    // Waited even when no prefab was made, so the animation takes the same time either way.
    co_yield WaitForSeconds(AnimationDuration);
    Done = true;
}

DESCRIBE(BoardAnimationHugeBreakableDestroy) {}

} // namespace velmora
