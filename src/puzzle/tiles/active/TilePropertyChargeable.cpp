/*
 * Runs a bud through its charge: 0 is closed, 1 is in flower, and -1 is discharged and ready for
 * removal. A hit passes through UpdateWithMatch to IncrementCharge, which raises the charge at
 * once, while TriggerUpdate shows it and credits the goal, possibly after a delay. DisableCharge
 * ends the cycle and gives the credit itself if that update has not run yet. Both share _credited,
 * so the goal is counted once.
 */
#include "puzzle/tiles/active/TilePropertyChargeable.h"

#include "core/pools/OneShotParticle.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/Tile.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/goals/Goal.h"
#include "puzzle/states/settle/AutoActivationStates.h"
#include "puzzle/tiles/AssetTable.h"
#include "puzzle/tiles/TileKinds.h"
#include "puzzle/tiles/active/ChargeableHelperBehaviour.h"
#include "render/MaterialLoader.h"

namespace velmora {

namespace {

constexpr int kChargedEffectLimit = 20;

const AssetTable kDefaultAssetPaths = {
    {"IngredientImage", "puzzle/tiles/chargeable/chargeable_ui.png"},
    {"Prefab", "puzzle/tiles/chargeable/chargeable"},
    {"ActiveMaterial", "puzzle/tiles/chargeable/chargeable0_material"},
    {"InactiveMaterial", "puzzle/tiles/chargeable/chargeable1_material"},
};

// Needs the same keys as kDefaultAssetPaths, because AssetPaths looks up one key in whichever
// table the mode selects.
const AssetTable kCollapseAssetPaths = {
    {"IngredientImage", "puzzle/blocks/chargeable/chargeable_ui.png"},
    {"Prefab", "puzzle/blocks/chargeable/chargeable"},
    {"ActiveMaterial", "puzzle/blocks/chargeable/chargeable0_material"},
    {"InactiveMaterial", "puzzle/blocks/chargeable/chargeable1_material"},
};

void Show(const Ref<GameObject>& connector, bool shown) {
    if (connector) {
        connector->SetActive(shown);
    }
}

} // namespace

std::string TilePropertyChargeable::AssetPaths(std::string_view key) {
    return AssetPath(PuzzleConfig::IsCollapse() ? kCollapseAssetPaths : kDefaultAssetPaths, key);
}

void TilePropertyChargeable::OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) {
    _helper = loaded->GetComponentInChildren<ChargeableHelperBehaviour>();
    _renderer =
        _helper && _helper->MainRenderer ? _helper->MainRenderer : loaded->GetComponentInChildren<MeshRenderer>();
    // The renderer must be chosen by now, since the material and sort order are skipped without
    // it. A view loaded at charge 1 also plays the charged effect.
    UpdateMaterialForCharge();
    PlayParticleEffectForCharge();
    UpdateSortOrder(parent->GetSlot());
}

void TilePropertyChargeable::UpdateSortOrder(const Ref<Slot>& slot) {
    // Without a value from CollapseSortOrder the renderer keeps its sorting order.
    if (const std::optional<int> order = CollapseSortOrder(slot); order && _renderer) {
        _renderer->SetSortingOrder(*order);
    }
}

void TilePropertyChargeable::UpdateConnectors(const Ref<Slot>& slot) {
    if (!_helper || !slot) {
        return;
    }
    const PuzzleBoard& board = GameController::Instance().Board();
    const int x = slot->X;
    const int y = slot->Y;
    const auto at = [&](int dx, int dy) {
        return board.HasTileWithPropertyAt(TilePropertyType::Chargeable, x + dx, y + dy);
    };
    // Rows count downwards, so c, d and e lie above this bud, f and g beside it, and h and l
    // below.
    const bool c = at(-1, -1);
    const bool d = at(0, -1);
    const bool e = at(1, -1);
    const bool f = at(-1, 0);
    const bool g = at(1, 0);
    const bool h = at(-1, 1);
    const bool l = at(0, 1);

    // A diagonal vine is left out when the side neighbour exists, since the link can then run
    // through that neighbour.
    Show(_helper->LeftDiagonalConnector, c && !f);
    Show(_helper->RightDiagonalConnector, e && !g);
    // The halves mirror each other. With width 9, column 3 is in the left half (3 < 4): a lone bud
    // above gives the left vine, buds above and to the left give the right vine, and one more to
    // the right gives none. Column 4 follows the right half's rules.
    if (x < board.Width() / 2) {
        Show(_helper->LeftVerticalConnector, d && !f && !c);
        Show(_helper->RightVerticalConnector, d && (c || f) && !e && !g);
    } else {
        Show(_helper->RightVerticalConnector, d && !g && !e);
        Show(_helper->LeftVerticalConnector, d && (e || g) && !c && !f);
    }
    // Drawn towards the left neighbour only, so a pair side by side does not get this vine twice.
    Show(_helper->BottomHorizontalConnector, f && !h && !l);
}

bool TilePropertyChargeable::UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>&, float delay) {
    // A bud in flower takes no further hit.
    if (message->charge == maxCharge) {
        return false;
    }
    IncrementCharge(t ? Ref<Component>(t->tileBehaviour) : nullptr, delay);
    return true;
}

void TilePropertyChargeable::IncrementCharge(const Ref<Component>& caller, float delay) {
    // A discharged bud must stay at -1; adding one would make it a closed bud again.
    if (message->charge < 0) {
        return;
    }
    // The charge changes before the delay, so FullyCharged can be true while the picture still
    // shows a closed bud.
    message->charge = std::min(message->charge + 1, maxCharge);
    TriggerUpdateAfterDelay(caller, delay);
}

void TilePropertyChargeable::TriggerUpdateAfterDelay(const Ref<Component>& host, float delay) {
    // The host carries the delay, so without one the update runs at once.
    if (delay > 0 && host) {
        RunAfterDelay(host, delay, Bind(this, [this] { TriggerUpdate(); }));
    } else {
        TriggerUpdate();
    }
}

void TilePropertyChargeable::TriggerUpdate() {
    PlayBoardSound("sound/sfx/sfx_chargeable_activate/sfx_chargeable_activate.wav", "chargeable_activate");
    UpdateMaterialForCharge();
    PlayParticleEffectForCharge();
    // A repeated update may replay sound and effect but stops here before it can credit the goal
    // again.
    if (!FullyCharged() || _credited) {
        return;
    }
    GameController& game = GameController::Instance();
    if (const Ptr<Goal> goal = game.Game().GetGoal()) {
        goal->UpdateForItem(RecipeItem(), 1);
        _credited = true;
        // Nothing flies to the goal, so its counter must be told.
        GameController::TriggerPuzzleGameUpdated();
    }
    // Also reached when there is no goal, so clearing does not depend on one.
    if (PuzzleConfig::IsArctic()) {
        BoardStateAutoActivateChargeables::ClearChargeablesIfNeeded(game.GetBoardController());
    }
}

void TilePropertyChargeable::DisableCharge() {
    // A bud whose delayed flowering has not shown yet still counts.
    if (FullyCharged() && !_credited) {
        if (const Ptr<Goal> goal = GameController::Instance().Game().GetGoal()) {
            goal->UpdateForItem(RecipeItem(), 1);
            GameController::TriggerPuzzleGameUpdated();
        }
        _credited = true;
    }
    // Comes after the credit above, because at -1 FullyCharged is false and a pending
    // TriggerUpdate would no longer count the bud.
    message->charge = -1;
    UpdateMaterialForCharge();
    PlayParticleEffectForCharge();
}

void TilePropertyChargeable::UpdateMaterialForCharge() {
    if (!message || !_renderer) {
        return;
    }
    // ActiveMaterial is the look at 0 and -1, InactiveMaterial the look at 1. A larger maxCharge
    // would need more cases: a charge of 2 would keep the previous material.
    if (message->charge == 0 || message->charge == -1) {
        MaterialLoader::LoadMaterialOnObjectWithRenderer(LoadedObject(), AssetPaths("ActiveMaterial"), _renderer);
    } else if (message->charge == 1) {
        MaterialLoader::LoadMaterialOnObjectWithRenderer(LoadedObject(), AssetPaths("InactiveMaterial"), _renderer);
    }
}

void TilePropertyChargeable::PlayParticleEffectForCharge() {
    if (message->charge == 1) {
        LoadParticleEffect(kChargedEffect);
    }
}

void TilePropertyChargeable::LoadParticleEffect(const std::string& prefabName) {
    if (ViewObject()) {
        OneShotParticle::InstantiateOnObject(ViewObject(), prefabName, kChargedEffectLimit);
    }
}

REGISTER_TILE_KIND(Chargeable);

} // namespace velmora
