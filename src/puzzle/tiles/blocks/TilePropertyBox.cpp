/*
 * Lets a box tile react to hits while it stays on the board. Every hit goes through TriggerHit,
 * which hands one item to the level goal at once, together with the delay, and puts off the
 * animation, particle and sound until the delay is over. The box keeps no count of its own:
 * Hitpoints asks the goal how many box items are still wanted. Pictures and prefab come from one
 * of three tables with the same keys, chosen by ruleset.
 */
#include "puzzle/tiles/blocks/TilePropertyBox.h"

#include "core/pools/OneShotParticle.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/Tile.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/tiles/TileKinds.h"

namespace velmora {

namespace {

constexpr int kHitParticleLimit = 50;

} // namespace

const AssetTable TilePropertyBox::DefaultAssetPaths{
    {"IngredientImage", "puzzle/tiles/box/box_ui"},
    {"Prefab", "puzzle/tiles/box/box"},
};

const AssetTable TilePropertyBox::CollapseAssetPaths{
    {"IngredientImage", "puzzle/blocks/box/box_ui"},
    {"Prefab", "puzzle/blocks/box/box"},
};

const AssetTable TilePropertyBox::AvalancheAssetPaths{
    {"IngredientImage", "puzzle/game_pieces/avalanche/blocks/box/box_ui"},
    {"Prefab", "puzzle/game_pieces/avalanche/blocks/box/box"},
};

const AssetTable& TilePropertyBox::AssetPaths() {
    // Avalanche is asked first, so its table wins even where IsCollapse also holds.
    if (PuzzleConfig::IsAvalanche()) {
        return AvalancheAssetPaths;
    }
    return PuzzleConfig::IsCollapse() ? CollapseAssetPaths : DefaultAssetPaths;
}

std::string TilePropertyBox::IngredientImage() {
    return AssetPath(AssetPaths(), "IngredientImage");
}

int TilePropertyBox::Hitpoints() const {
    // RecipeItem is called through a non-const pointer, hence the cast. Without a level scene
    // there is no goal to ask, and the answer is 0.
    const auto self = const_cast<TilePropertyBox*>(this);
    return LevelSceneExists() ? LevelGoals::OfLevel().RecipeCount(self->RecipeItem()) : 0;
}

void TilePropertyBox::OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) {
    _renderer = FindRenderer();
    const std::vector<Ref<Animator>> animators = loaded->GetComponentsInChildren<Animator>();
    // A prefab without an Animator leaves this null, which TriggerHit checks before it sets the
    // trigger.
    _animator = animators.empty() ? nullptr : animators.front();
    UpdateSortOrder(parent->GetSlot());
}

void TilePropertyBox::TriggerHit(const Ptr<Tile>& tile, float delay) {
    // With no goal or no view nothing is credited, but the effects below are still scheduled.
    if (const Ptr<Goal> goal = LevelGame().GetGoal(); goal && ViewObject()) {
        LevelGoals::OfLevel().AddFlyingRecipeAmount(*goal, RecipeItem(), ViewObject()->GetTransform()->Position(),
                                                    delay);
    }
    RunAfterDelay(tile->tileBehaviour, delay, Bind(this, [this] {
                      if (_animator) {
                          _animator->SetTrigger("hit");
                      }
                      // Tested again because this runs after the delay, when the view seen above
                      // may be gone.
                      if (ViewObject()) {
                          OneShotParticle::InstantiateOnObject(ViewObject(), "puzzle/particles_new/pfx_prefabs/Box",
                                                               kHitParticleLimit);
                      }
                      PlayBoardSound("sound/sfx/sfx_box_hit/sfx_box_hit.wav", "box_hit");
                  }));
}

void TilePropertyBox::UpdateSortOrder(const Ref<Slot>& slot) {
    if (const std::optional<int> order = CollapseSortOrder(slot); order && _renderer) {
        _renderer->SetSortingOrder(*order);
    }
}

REGISTER_TILE_KIND(Box);

} // namespace velmora
