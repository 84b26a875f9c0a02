/*
 * Lets a coloured piece match by colour alone and tells whether it may step into a given slot. The
 * colour in the message drives matching, the material and the particles, so a recolour has to
 * change the message. A step is only judged here; CanMoveFromTo moves nothing.
 */
#include "puzzle/tiles/pieces/TilePropertySpider.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/Tile.h"
#include "puzzle/tiles/TileKinds.h"
#include "render/MaterialLoader.h"

namespace velmora {

bool TilePropertySpider::CanMoveFromTo(const Ref<Slot>& fromSlot, const Ref<Slot>& toSlot) {
    if (!fromSlot || !toSlot || !toSlot->HasTile()) {
        return false;
    }
    // The tile in the target must itself be swappable, and a trap on either slot blocks the step;
    // the HasTile test above has to come before this GetTile call.
    return !Slot::HasWallBetweenAdjacentSlots(fromSlot, toSlot) && toSlot->GetTile()->Property()->CanBeSwapped() &&
           !toSlot->IsTrapped() && !fromSlot->IsTrapped();
}

void TilePropertySpider::OnViewLoaded(const Ptr<Tile>&, const Ref<GameObject>& loaded) {
    if (const auto renderer = loaded->GetComponentInChildren<MeshRenderer>()) {
        MaterialLoader::LoadMaterialOnObjectWithRenderer(
            loaded, Concat("puzzle/tiles/spider/spider_", ColorNumber(message->color), "_material"), renderer);
    }
    SetupHintAnimator(loaded, false);
}

bool TilePropertySpider::CanMatchWith(const Ptr<Tile>& t) const {
    return t && t->GetColor() == message->color;
}

void TilePropertySpider::SetColorWithDelay(const Ref<TileBehaviour>& t, TileColor color, float delay) {
    RecolorAfterDelay(t, delay, Bind(this, [this, color] { message->color = color; }));
    // The new colour is passed along, since message->color is only written in the callback above.
    RecolorGardenEffects(t, color);
}

std::vector<std::string> TilePropertySpider::RemovalParticles() const {
    return {Concat("puzzle/particles_new/pfx_prefabs/SpiderMatchPiece", ColorNumber(message->color))};
}

void TilePropertySpider::DestroyView(bool shouldScore, bool isRecipe) {
    TilePropertyWithMessage::DestroyView(shouldScore, isRecipe);
    if (shouldScore) {
        PlayBoardSound("sound/sfx/sfx_spider_hit/sfx_spider_hit.wav", "spider_hit");
    }
}

REGISTER_TILE_KIND(Spider);

} // namespace velmora
