/*
 * Handles a layered trap over a tile, and the burrow spread that uses the same count with its own
 * material, particles and sound. UpdateWithMatch lowers the count at once, then passes through
 * DecrementCount and TriggerUpdateAfterDelay to TriggerUpdate, which shows the result after the
 * removal delay. The isBurrowSpread flag in the message picks between the two forms wherever they
 * differ.
 */
#include "puzzle/slots/SlotPropertyBreakableTrap.h"

#include "core/extensions/ListExtensions.h"
#include "engine/core/Time.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "puzzle/tiles/TilePropertySpecial.h"
#include "render/MaterialLoader.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

// The tile's special overlay shows at counts below this: hidden at 3, visible at 2.
constexpr int kLayersThatHideSpecialOverlay = 3;

} // namespace

Ptr<RecipeItemMessage> SlotPropertyBreakableTrap::RecipeItem() {
    // Tested before the cached item, so a trap that turns into burrow spread stops standing for a
    // goal even if its item was already made.
    if (message->isBurrowSpread) {
        return nullptr;
    }
    if (!_recipeItem) {
        _recipeItem = RecipeItemMessage::ForSlotProperty(SlotPropertyType::BreakableTrap);
    }
    return _recipeItem;
}

std::span<const SlotPropertyType> SlotPropertyBreakableTrap::BlockedSlotPropertyTypes() const {
    // Static because the returned span only points at the array, which must outlive the call.
    static constexpr SlotPropertyType kShielded[] = {SlotPropertyType::Trapped, SlotPropertyType::Tray};
    return kShielded;
}

void SlotPropertyBreakableTrap::UpdateMaterialForCount(const Ref<Slot>& slot) {
    if (_renderer) {
        // Burrow spread has one look whatever its count. A trap's look never drops below 1, so a
        // count of 0 keeps the last layer's material.
        const std::string material =
            message->isBurrowSpread
                ? "puzzle/tiles/burrow/spread_material"
                : Format("puzzle/slots/breakable_trap/breakable_trap_{0}_material", std::clamp(message->count, 1, kMaxLook));
        MaterialLoader::LoadMaterialOnObjectWithRenderer(GetGameObject(), material, _renderer);
    }
    // Without a slot, or without a special on its tile, only the cover's own material changes.
    if (const auto special = slot ? slot->TileProperty<TilePropertySpecial>() : nullptr) {
        special->SetOverlayVisible(message->count < kLayersThatHideSpecialOverlay);
    }
}

bool SlotPropertyBreakableTrap::UpdateWithMatch(const Ref<Slot>& slot, const Ptr<Match>& match) {
    if (BlockedByWall(slot, match->activatingSpecial) || message->count == 0) {
        return false;
    }
    // Outside Arctic, a hammer on 4 layers sets the count to 1, and the decrement below takes it
    // to 0. The new material and particles are skipped, but the sound still plays. Any other hit
    // takes 4 to 3 and shows everything.
    const bool show = !BreaksAtOnceForHammer(match);
    if (!show) {
        message->count = 1;
    }
    DecrementCount(slot, match->RemovalDelay(), show, show);
    return true;
}

void SlotPropertyBreakableTrap::DecrementCount(const Ref<Slot>& slot, float delay, bool shouldUpdateMaterial,
                                               bool shouldPlayParticle) {
    // There is no floor here, so a caller must make sure that the count is above zero, as
    // UpdateWithMatch does.
    --message->count;
    TriggerUpdateAfterDelay(slot, delay, shouldUpdateMaterial, shouldPlayParticle);
}

void SlotPropertyBreakableTrap::TriggerUpdateAfterDelay(const Ref<Slot>& slot, float delay, bool shouldUpdateMaterial,
                                                        bool shouldPlayParticle) {
    // The count has already changed by the time this is queued; only the display waits.
    RunAfterDelay(this, delay, Bind(this, [this, slot, shouldUpdateMaterial, shouldPlayParticle] {
                      TriggerUpdate(slot, shouldUpdateMaterial, shouldPlayParticle);
                  }));
}

void SlotPropertyBreakableTrap::TriggerUpdate(const Ref<Slot>& slot, bool shouldUpdateMaterial,
                                              bool shouldPlayParticle) {
    if (shouldUpdateMaterial) {
        UpdateMaterialForCount(slot);
    }
    if (shouldPlayParticle) {
        PlayRemovalParticles(GetGameObject());
    }
    if (message->isBurrowSpread) {
        PlayBoardSound("sound/sfx/sfx_critter_dust_clear/sfx_critter_dust_clear.wav", "critter_dust_clear");
    } else {
        PlayBoardSound("sound/sfx/sfx_breakable_trap_hit/sfx_breakable_trap_hit.wav", "breakable_trap_hit");
    }
}

void SlotPropertyBreakableTrap::PlayRemovalParticles(const Ref<GameObject>& parent) {
    PrefabLoader::InstantiateOnObject(parent, message->isBurrowSpread
                                                  ? "puzzle/particles_new/pfx_prefabs/BurrowSpreadPop"
                                                  : "puzzle/particles_new/pfx_prefabs/BreakableTrapped");
}

bool SlotPropertyBreakableTrap::TileAffectedBySpecialSwapType(SpecialSwapType type) const {
    using enum SpecialSwapType;
    // Swaps that involve a type destroyer or a type painter spare the slot.
    // TileAffectedBySpecialTileType refuses the same two specials when they go off by themselves,
    // so the two lists need to agree.
    static constexpr std::array kPassOver = {TypeDestroyer,          BombOrBlasterPlusTypeDestroyer,
                                                    BombPlusTypeDestroyer,  BlasterPlusTypeDestroyer,
                                                    RocketPlusTypeDestroyer, TypePainter,
                                                    SpecialPlusTypePainter};
    return !ContainsItem(kPassOver, type);
}

bool SlotPropertyBreakableTrap::TileAffectedBySpecialTileType(SpecialTileType type) const {
    return type != SpecialTileType::TypeDestroyer && type != SpecialTileType::TypePainter;
}

bool SlotPropertyBreakableTrap::CanMatch() const {
    // In Candy and Espresso the trapped tile cannot take part in a match; elsewhere it can be
    // matched under the trap.
    return !PuzzleConfig::IsCandy() && !PuzzleConfig::IsEspresso();
}

void SlotPropertyBreakableTrap::UseBurrowSpreadMaterial(const Ref<Slot>& slot) {
    // The flag must be set before the material is chosen, or the trap's look would load instead.
    message->isBurrowSpread = true;
    UpdateMaterialForCount(slot);
    if (slot) {
        // The slot runs the fade, and the renderer is handed over by value, so the routine holds
        // its own reference.
        slot->StartCoroutine(FadeInSpreadMaterial(_renderer));
    }
}

Routine SlotPropertyBreakableTrap::FadeInSpreadMaterial(Ref<MeshRenderer> renderer) {
    const float start = Time::Now();
    // Checked again each frame, because the renderer may be gone before the fade ends.
    while (renderer) {
        const float elapsed = Time::Now() - start;
        // Alpha stays 0 until kDustFadeStart, then rises evenly over kDustFadeTime, passing 0.5
        // halfway through. From the end onwards it is set to exactly 1 rather than computed, which
        // makes the equality test below reliable.
        const float alpha = elapsed >= kDustFadeStart + kDustFadeTime ? 1
                            : elapsed < kDustFadeStart                ? 0
                                                                      : (elapsed - kDustFadeStart) / kDustFadeTime;
        // Written before the test for the end, so the final value of 1 reaches the renderer.
        renderer->Properties().SetFloat("_Alpha", alpha);
        if (alpha == 1) {
            co_return;
        }
        co_yield NextFrame();
    }
}

DESCRIBE(SlotPropertyBreakableTrap) {
    FIELD(_renderer);
}

} // namespace velmora
