/*
 * Passes the launch event on to the pad's property, which it reaches through the parent
 * TileBehaviour and its tile, along with the tile's current slot. A view without a tile launches
 * nothing.
 */
#include "puzzle/tiles/active/FireworkPadHelper.h"

#include "engine/scene/GameObject.h"
#include "puzzle/board/Tile.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/tiles/active/TilePropertyFireworkPad.h"

namespace velmora {

void FireworkPadHelper::LaunchRequested() {
    const auto view = GetComponentInParent<TileBehaviour>();
    if (!view || !view->tile) {
        return;
    }
    if (const auto pad = view->tile->PropertyForType<TilePropertyFireworkPad>()) {
        pad->Launch(view->tile->GetSlot());
    }
}

DESCRIBE(FireworkPadHelper) {
    HANDLER(LaunchRequested);
}

} // namespace velmora
