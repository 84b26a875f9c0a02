/*
 * Gives each listed colour a tile and remembers which tile shows it, so that RemoveColor can later
 * hide it by colour alone. InitializeColors has to run first, as it fills that map.
 */
#include "puzzle/tiles/blocks/MulticolorBreakableHelper.h"

#include "engine/graphics/MeshRenderer.h"
#include "render/MaterialLoader.h"

namespace velmora {

void MulticolorBreakableHelper::InitializeColors(const std::vector<TileColor>& colors) {
    // Drops tiles remembered from an earlier set of colours.
    _colorRendererMap.clear();
    for (size_t i = 0; i < _tiles.size(); ++i) {
        const Ref<MeshRenderer>& tile = _tiles[i];
        if (!tile) {
            continue;
        }
        // With five tiles and three colours, the last two tiles are switched off.
        if (i >= colors.size()) {
            tile->SetObjectActive(false);
            continue;
        }
        MaterialLoader::LoadMaterialOnObjectWithRenderer(
            tile->GetGameObject(), Concat("puzzle/game_pieces/blocks/block", ColorNumber(colors[i]), "_material"),
            tile);
        // If a colour is listed twice, the map keeps its later tile.
        _colorRendererMap[colors[i]] = tile;
    }
}

void MulticolorBreakableHelper::RemoveColor(TileColor color) {
    if (const auto found = _colorRendererMap.find(color); found != _colorRendererMap.end() && found->second) {
        found->second->SetEnabled(false);
    }
}

DESCRIBE(MulticolorBreakableHelper) {
    FIELD(_tiles);
}

} // namespace velmora
