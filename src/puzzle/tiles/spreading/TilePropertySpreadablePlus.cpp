#include "puzzle/tiles/spreading/TilePropertySpreadablePlus.h"

#include "core/pools/OneShotParticle.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/Tile.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "puzzle/tiles/TileKinds.h"
#include "puzzle/tiles/spreading/SpreadablePlusHelperBehaviour.h"
#include "puzzle/tiles/spreading/TilePropertySpreadable.h"

namespace velmora {

namespace {

constexpr const char* kLayerEffect = "puzzle/particles_new/pfx_prefabs/SpreadablePlus2Explode";
constexpr const char* kLayerSound = "sound/sfx/sfx_spreadable_plus_hit/sfx_spreadable_plus_hit.wav";

void SetEnabled(const Ref<MeshRenderer>& renderer, bool enabled) {
    if (renderer) {
        renderer->SetEnabled(enabled);
    }
}

} // namespace

std::string TilePropertySpreadablePlus::IngredientImage() {
    return TilePropertySpreadable::IngredientImage();
}

Ptr<RecipeItemMessage> TilePropertySpreadablePlus::MakeRecipeItem() const {
    return RecipeItemMessage::ForTile(TilePropertyType::Spreadable);
}

void TilePropertySpreadablePlus::OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) {
    _helper = loaded->GetComponentInChildren<SpreadablePlusHelperBehaviour>();
    if (!_helper) {
        return;
    }
    const Ref<Tile> tile = parent;
    _helper->UpdateBorders = Bind(this, [this, tile] {
        if (tile) {
            UpdateBorders(Ptr<Tile>(tile), true);
        }
    });
    _helper->OnEnableAction = Bind(this, [this] { ShowLayers(); });
    ShowLayers();
}

void TilePropertySpreadablePlus::ShowLayers() {
    if (_helper && _helper->animator) {
        _helper->animator->SetInteger("Layers", message->layer);
    }
}

void TilePropertySpreadablePlus::SetLeftFillActive(bool active) {
    SetEnabled(_helper ? _helper->LeftFill : nullptr, active);
}

void TilePropertySpreadablePlus::SetRightFillActive(bool active) {
    SetEnabled(_helper ? _helper->RightFill : nullptr, active);
}

void TilePropertySpreadablePlus::SkipAnimation() {
    if (_helper && _helper->animator) {
        _helper->animator->SetTrigger("Reset");
    }
}

bool TilePropertySpreadablePlus::UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) {
    if (message->layer == 0) {
        return false;
    }
    const bool byTileRemover =
        match && match->activatingSpecial && match->activatingSpecial->bonusType == BonusType::TileRemover;
    if (byTileRemover && !PuzzleConfig::IsArctic()) {
        message->layer = 1;
    }
    DecrementLayer(t ? Ref<Component>(t->tileBehaviour) : nullptr, delay);
    if (message->layer > 0) {
        return true;
    }
    const Ref<Slot> slot = t ? t->GetSlot() : nullptr;
    ClearSpreadableBorders(*this, slot);
    return true;
}

void TilePropertySpreadablePlus::DecrementLayer(const Ref<Component>& caller, float delay) {
    --message->layer;
    if (message->layer > 0 && ViewObject()) {
        OneShotParticle::InstantiateOnObject(ViewObject(), kLayerEffect);
        PlayBoardSound(kLayerSound, "spreadable_plus_hit");
    }
    const Action<> show = Bind(this, [this] {
        if (_helper && _helper->animator) {
            _helper->animator->SetInteger("Layers", 1);
            _helper->animator->SetTrigger("Reset");
        }
    });
    if (delay > 0 && caller) {
        RunAfterDelay(caller, delay, show);
    } else {
        show();
    }
}

void TilePropertySpreadablePlus::IncrementLayer() {
    message->layer = std::min(message->layer + 1, kMaxLayers);
    ShowLayers();
}

void TilePropertySpreadablePlus::DestroyView(bool shouldScore, bool isRecipe) {
    TilePropertyWithMessage::DestroyView(shouldScore, isRecipe);
    if (shouldScore) {
        PlayBoardSound(TilePropertySpreadable::kHitSound, "spreadable_hit");
    }
}

REGISTER_TILE_KIND(SpreadablePlus);

} // namespace velmora
