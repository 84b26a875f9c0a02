/*
 * Shows a tray in the colour that its message holds, tells whether a tile fits it, and marks it
 * broken when a hit gets through. The flag set by UpdateWithMatch is what ShouldBeRemoved reports,
 * and nothing here clears it.
 */
#include "puzzle/slots/SlotPropertyTray.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/Tile.h"
#include "render/MaterialLoader.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

void SlotPropertyTray::SetupWithMessage(const Ptr<ProtobufMessage>& msg) {
    SlotPropertyCover::SetupWithMessage(msg);
    UpdateMaterial();
}

void SlotPropertyTray::SetColor(TileColor color) {
    message->color = color;
    UpdateMaterial();
}

void SlotPropertyTray::UpdateMaterial() {
    // A tray without a colour keeps the material it has.
    if (_renderer && message->color != TileColor::None) {
        MaterialLoader::LoadMaterialOnObjectWithRenderer(
            GetGameObject(), Format("puzzle/slots/tray/tray{0}_material", static_cast<int>(message->color)), _renderer);
    }
}

bool SlotPropertyTray::CanContainTile(const Ptr<Tile>& tile) const {
    const bool isPiece =
        tile && (tile->Type() == TilePropertyType::Colored || tile->Type() == TilePropertyType::Special);
    // A null tile already fails isPiece, so the colour is read only from a real piece.
    return isPiece && tile->GetColor() == GetColor();
}

bool SlotPropertyTray::UpdateWithMatch(const Ref<Slot>& slot, const Ptr<Match>&) {
    // Under a cage the tray stays whole. Otherwise the hit breaks it, and the match itself is not
    // examined.
    if (slot->IsTrapped()) {
        return false;
    }
    _destroyed = true;
    return true;
}

void SlotPropertyTray::PlayRemovalParticles(const Ref<GameObject>& parent) {
    PrefabLoader::InstantiateOnObject(
        parent, Concat("puzzle/particles_new/pfx_prefabs/TrayPop", static_cast<int>(message->color)));
    PlayBoardSound("sound/sfx/sfx_tray_hit/sfx_tray_hit.wav", "tray_hit");
}

DESCRIBE(SlotPropertyTray) {
    FIELD(_renderer);
}

} // namespace velmora
