#include "puzzle/tiles/spreading/TilePropertySpreadable.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/Tile.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/tiles/AssetTable.h"
#include "puzzle/tiles/TileKinds.h"

namespace velmora {

namespace {

const AssetTable kDefaultAssetPaths = {
    {"IngredientImage", "puzzle/tiles/spreadable/spreadable_texture.png"},
    {"Prefab", "puzzle/tiles/spreadable/spreadable"},
};

const AssetTable kCollapseAssetPaths = {
    {"IngredientImage", "puzzle/blocks/spreadable/block_spreadable_ui.png"},
    {"Prefab", "puzzle/blocks/spreadable/spreadable"},
};

void SetEnabled(const Ref<MeshRenderer>& renderer, bool enabled) {
    if (renderer) {
        renderer->SetEnabled(enabled);
    }
}

} // namespace

std::string TilePropertySpreadable::AssetPaths(std::string_view key) {
    return AssetPath(PuzzleConfig::IsCollapse() ? kCollapseAssetPaths : kDefaultAssetPaths, key);
}

void TilePropertySpreadable::OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) {
    _renderers = loaded->GetComponentsInChildren<MeshRenderer>(true);
    for (const Ref<MeshRenderer>& renderer : _renderers) {
        if (renderer->ObjectName() == "SideLeft") {
            _leftFill = renderer;
        } else if (renderer->ObjectName() == "SideRight") {
            _rightFill = renderer;
        }
    }
    UpdateSortOrder(parent->GetSlot());
}

void TilePropertySpreadable::UpdateSortOrder(const Ref<Slot>& slot) {
    if (const std::optional<int> order = CollapseSortOrder(slot)) {
        for (const Ref<MeshRenderer>& renderer : _renderers) {
            if (renderer) {
                renderer->SetSortingOrder(*order);
            }
        }
    }
}

void TilePropertySpreadable::SetLeftFillActive(bool active) {
    SetEnabled(_leftFill, active);
}

void TilePropertySpreadable::SetRightFillActive(bool active) {
    SetEnabled(_rightFill, active);
}

Ref<Animator> TilePropertySpreadable::FindAnimator() const {
    return ViewObject() ? ViewObject()->GetComponentInChildren<Animator>() : nullptr;
}

void TilePropertySpreadable::SkipAnimation() {
    if (const Ref<Animator> animator = FindAnimator()) {
        animator->SetTrigger("Reset");
    }
}

void TilePropertySpreadable::DelayAnimation(float delay) {
    const Ref<Animator> animator = FindAnimator();
    const auto view = ViewObject() ? ViewObject()->GetComponentInParent<TileBehaviour>() : nullptr;
    if (delay <= std::numeric_limits<float>::min() || !animator || !view) {
        return;
    }
    animator->SetBool("Delay", true);
    RunAfterDelay(view, delay, [animator] {
        if (animator) {
            animator->SetBool("Delay", false);
        }
    });
}

bool TilePropertySpreadable::UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>&, float) {
    _broken = true;
    const Ref<Slot> slot = t ? t->GetSlot() : nullptr;
    ClearSpreadableBorders(*this, slot);
    return true;
}

void TilePropertySpreadable::DestroyView(bool shouldScore, bool isRecipe) {
    TilePropertyWithMessage::DestroyView(shouldScore, isRecipe);
    if (shouldScore) {
        PlayBoardSound(kHitSound, "spreadable_hit");
    }
}

REGISTER_TILE_KIND(Spreadable);

} // namespace velmora
