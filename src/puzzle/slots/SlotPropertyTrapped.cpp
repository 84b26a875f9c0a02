/*
 * Counts down the bars of a cage as matches hit it, and brings its picture, particles and sound
 * into line. A hit lowers the count in the message at once, while the visible part waits for the
 * match's removal delay, so code that reads the count is ahead of what the player sees. One search
 * finds the renderers of both the cage and its background. The ruleset chooses the asset paths and
 * some of the answers about tiles and spreadables.
 */
#include "puzzle/slots/SlotPropertyTrapped.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/matching/Match.h"
#include "puzzle/specials/SpecialTileActivation.h"
#include "puzzle/specials/SpecialTileDescriptor.h"
#include "render/MaterialLoader.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

constexpr const char* kBackgroundName = "BackgroundQuad";
constexpr const char* kCollapseDepthMaterial = "puzzle/blocks/trap/block_trapped_depth_material";

} // namespace

const std::map<std::string, std::string>& SlotPropertyTrapped::AssetPaths() {
    static const std::map<std::string, std::string> DefaultAssetPaths = {
        {"IngredientImage", kDefaultIngredientImage},
        {"Prefab", "puzzle/slots/trapped/trapped"},
        {"Material", "puzzle/slots/trapped/trapped{0}_material"},
    };
    static const std::map<std::string, std::string> CollapseAssetPaths = {
        {"IngredientImage", kCollapseIngredientImage},
        {"Prefab", "puzzle/blocks/trap/trapped"},
        {"Material", "puzzle/blocks/trap/block_trapped{0}_material"},
    };
    return PuzzleConfig::IsCollapse() ? CollapseAssetPaths : DefaultAssetPaths;
}

Ptr<RecipeItemMessage> SlotPropertyTrapped::RecipeItem() {
    if (!_recipeItem) {
        _recipeItem = RecipeItemMessage::ForSlotProperty(SlotPropertyType::Trapped);
    }
    return _recipeItem;
}

// One search fills both fields: a child with the background's name goes to _bgRenderer and any
// other to _renderer, where the last one found wins. _bgRenderer may stay null, so its users test
// it separately.
Ref<MeshRenderer> SlotPropertyTrapped::Renderer() {
    if (_renderer || IsDestroyed()) {
        return _renderer;
    }
    for (const Ref<MeshRenderer>& renderer : GetComponentsInChildren<MeshRenderer>(true)) {
        if (renderer->ObjectName() == kBackgroundName) {
            _bgRenderer = renderer;
        } else {
            _renderer = renderer;
        }
    }
    if (_renderer) {
        _renderer->SetSortingLayer(SortingLayer::Trapped);
    }
    if (_bgRenderer) {
        _bgRenderer->SetSortingLayer(SortingLayer::Default);
    }
    return _renderer;
}

void SlotPropertyTrapped::UpdateMaterialForCount() {
    if (!Renderer()) {
        return;
    }
    const int count = message->count;
    // Under the default paths a count of 2 gives trapped2_material. A count of 0 or above kMaxLook
    // loads nothing, and the last picture stays.
    if (count >= 1 && count <= kMaxLook) {
        MaterialLoader::LoadMaterialOnObjectWithRenderer(GetGameObject(), Format(AssetPaths().at("Material"), count),
                                                         _renderer);
    }
    if (!_bgRenderer) {
        return;
    }
    // Only collapse boards use the background quad; elsewhere it is switched off.
    if (PuzzleConfig::IsCollapse()) {
        MaterialLoader::LoadMaterialOnObjectWithRenderer(GetGameObject(), kCollapseDepthMaterial, _bgRenderer);
    } else {
        _bgRenderer->SetEnabled(false);
    }
}

bool SlotPropertyTrapped::UpdateWithMatch(const Ref<Slot>& slot, const Ptr<Match>& match) {
    // A cage that is already at 0 but still on the cell must not report another hit as taken.
    if (BlockedByWall(slot, match->activatingSpecial) || message->count == 0) {
        return false;
    }
    const bool show = !BreaksAtOnceForHammer(match);
    if (!show) {
        // This case takes all bars in one go: a count of 3 becomes 1 here and DecrementCount makes
        // it 0. Picture and particles are skipped, but the hit sound does not depend on those two
        // flags.
        message->count = 1;
    }
    DecrementCount(slot, match->RemovalDelay(), show, show);
    // Set for a hit on any cage around a Spreadable tile, even when bars remain.
    if (slot->HasTileWithProperty(TilePropertyType::Spreadable)) {
        LevelState().removedSpreadableThisTurn = true;
    }
    return true;
}

void SlotPropertyTrapped::DecrementCount(const Ref<Slot>& slot, float delay, bool shouldUpdateMaterial,
                                         bool shouldPlayParticle) {
    if (message->count < 1) {
        return;
    }
    --message->count;
    TriggerUpdateAfterDelay(slot, delay, shouldUpdateMaterial, shouldPlayParticle);
}

void SlotPropertyTrapped::TriggerUpdateAfterDelay(const Ref<Slot>& host, float delay, bool shouldUpdateMaterial,
                                                  bool shouldPlayParticle) {
    // On the slot, so that the wait outlives a trap that is removed meanwhile; the weak binding then skips the update.
    RunAfterDelay(host, delay, Bind(this, [this, shouldUpdateMaterial, shouldPlayParticle] {
                      TriggerUpdate(shouldUpdateMaterial, shouldPlayParticle);
                  }));
}

void SlotPropertyTrapped::TriggerUpdate(bool shouldUpdateMaterial, bool shouldPlayParticle) {
    if (shouldUpdateMaterial) {
        UpdateMaterialForCount();
    }
    if (shouldPlayParticle) {
        PlayRemovalParticles(GetGameObject());
    }
    PlayBoardSound("sound/sfx/sfx_trapped_hit/sfx_trapped_hit.wav", "trapped_hit");
}

void SlotPropertyTrapped::PlayRemovalParticles(const Ref<GameObject>& parent) {
    PrefabLoader::InstantiateOnObject(parent, "puzzle/particles_new/pfx_prefabs/Trapped");
}

// True only in the candy ruleset, for a Wrapped tile whose match is itself about to create a
// wrapped special.
bool SlotPropertyTrapped::TileCanBeUpdatedWithMatch(const Ref<Slot>& slot, const Ptr<Match>& match) const {
    return PuzzleConfig::IsCandy() && slot->HasTileWithProperty(TilePropertyType::Wrapped) && match->specialToCreate &&
           match->specialToCreate->wrapped;
}

bool SlotPropertyTrapped::CanBeTargetedBySpreadable() const {
    return PuzzleConfig::IsCookie();
}

void SlotPropertyTrapped::IncrementCount() {
    // A count of 3 goes back to 1, so the cycle never lands on 0, which would mark the cage for
    // removal.
    message->count = message->count >= kMaxLook ? 1 : message->count + 1;
    UpdateMaterialForCount();
}

void SlotPropertyTrapped::UpdateSortOrder(const Ref<Slot>& slot) {
    // Renderer() is part of the test because it is what fills _bgRenderer. The order drops by two
    // a row: Y 0 gives 1 and Y 3 gives -5.
    if (PuzzleConfig::IsCollapse() && slot && Renderer() && _bgRenderer) {
        _bgRenderer->SetSortingOrder(1 - 2 * slot->Y);
    }
}

DESCRIBE(SlotPropertyTrapped) {}

} // namespace velmora
