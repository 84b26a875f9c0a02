/*
 * Runs the gift's layer count from wrapped to gone. A hit lowers the count at once, and the look,
 * particles and sound follow after the match's removal delay. The count alone decides which
 * material shows, which sound plays and whether the gift stands for a goal item.
 */
#include "puzzle/slots/SlotPropertyBreakableReward.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "render/MaterialLoader.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

Ptr<RecipeItemMessage> SlotPropertyBreakableReward::RecipeItem() {
    // Outside Espresso the answer is null while three or more layers remain. Once made, the item
    // is kept and returned from then on.
    if (!_recipeItem && (IsRewardVisible() || PuzzleConfig::IsEspresso())) {
        _recipeItem = RecipeItemMessage::ForSlotProperty(SlotPropertyType::BreakableReward);
    }
    return _recipeItem;
}

void SlotPropertyBreakableReward::UpdateMaterialForCount() {
    if (!_renderer) {
        return;
    }
    const char* stage = IsRewardVisible() ? "reward" : "trap";
    // A count of 5 loads breakable_trap_5_material, and a count of 2 loads
    // breakable_reward_2_material. A count of 8 is shown as 6.
    MaterialLoader::LoadMaterialOnObjectWithRenderer(
        GetGameObject(),
        Format("puzzle/slots/breakable_{0}/breakable_{0}_{1}_material", stage, std::clamp(message->count, 0, kMaxLook)),
        _renderer);
}

bool SlotPropertyBreakableReward::UpdateWithMatch(const Ref<Slot>& slot, const Ptr<Match>& match) {
    // Stopping at zero keeps the count from going negative and keeps a spent gift from using up
    // the damage cap.
    if (BlockedByWall(slot, match->activatingSpecial) || message->count == 0) {
        return false;
    }
    DecrementCount(slot, match->RemovalDelay());
    return true;
}

void SlotPropertyBreakableReward::DecrementCount(const Ref<Slot>& /*slot*/, float delay) {
    --message->count;
    TriggerUpdateAfterDelay(delay);
}

void SlotPropertyBreakableReward::TriggerUpdateAfterDelay(float delay) {
    RunAfterDelay(this, delay, Bind(this, [this] { TriggerUpdate(); }));
}

void SlotPropertyBreakableReward::TriggerUpdate() {
    // The count is read now, not when the hit landed, so two hits within the delay both show the
    // later count.
    UpdateMaterialForCount();
    PlayRemovalParticles(GetGameObject());
    if (message->count != 0) {
        PlayBoardSound("sound/sfx/sfx_breakable_trap_hit/sfx_breakable_trap_hit.wav", "breakable_trap_hit");
    } else {
        PlayBoardSound("sound/sfx/sfx_breakable_reward_hit/sfx_breakable_reward_hit.wav", "breakable_reward_hit");
    }
}

void SlotPropertyBreakableReward::PlayRemovalParticles(const Ref<GameObject>& parent) {
    PrefabLoader::InstantiateOnObject(parent, "puzzle/particles_new/pfx_prefabs/BreakableReward");
}

DESCRIBE(SlotPropertyBreakableReward) {
    FIELD(_renderer);
}

} // namespace velmora
