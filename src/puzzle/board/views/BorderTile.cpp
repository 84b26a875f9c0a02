/*
 * Shows one piece of a four by four atlas on a quad, chosen by direction, and can pulse an overlay
 * on top of it. The pulse is a coroutine that ends through a flag, so that it can fade out instead
 * of vanishing.
 */
#include "puzzle/board/views/BorderTile.h"

#include "engine/core/Time.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "render/MaterialLoader.h"

namespace velmora {
namespace {

constexpr float kPieceStep = 0.25f;
constexpr float kPieceMargin = 0.002f;
// The step less a margin on both sides, which keeps texture filtering from picking up the
// neighbouring pieces.
constexpr float kPieceSize = 0.246f;
constexpr float kFadedOut = 0.1f;

/// For each direction from None on, the column and the row of its piece, from the atlas's bottom left.
constexpr std::array<Vec2, 16> uvMap{{
    {1, 2},
    {0, 3},
    {2, 3},
    {1, 3},
    {2, 1},
    {3, 2},
    {2, 2},
    {2, 0},
    {0, 1},
    {0, 2},
    {3, 3},
    {3, 0},
    {1, 1},
    {1, 0},
    {0, 0},
    {1, 2},
}};

Ptr<Mesh> QuadShowing(Vec2 piece) {
    // UpRight is entry 1, column 0 and row 3, so its corners run from (0.002, 0.752) to (0.248,
    // 0.998).
    const Vec2 low = piece * kPieceStep + kPieceMargin;
    const Vec2 high = low + kPieceSize;
    // Cloned because the new coordinates would otherwise change the quad for its other users.
    const Ptr<Mesh> quad = Mesh::Quad()->Clone();
    quad->SetUvs({low, {high.x, low.y}, {low.x, high.y}, high});
    return quad;
}

} // namespace

void BorderTile::UpdateUVsForDirection(BorderDirection direction) {
    // The new direction is stored even when nothing is redrawn. Null must stop here, as its -1 is
    // no index into the map.
    if (std::exchange(_direction, direction) == direction || direction == BorderDirection::Null) {
        return;
    }
    const Ptr<Mesh> quad = QuadShowing(uvMap.at(static_cast<size_t>(direction)));
    for (const Ref<MeshRenderer>& renderer : {_renderer, _backgroundRenderer, _overlayRenderer}) {
        if (renderer) {
            renderer->SetSharedMesh(quad);
        }
    }
    // None shares its piece with Fill, which is the ground under the cells.
    _renderer->SetEnabled(direction != BorderDirection::None && !(_underCells && direction == BorderDirection::Fill));
    if (_overlayRenderer) {
        _overlayRenderer->SetEnabled(false);
    }
}

void BorderTile::UpdateMaterial(const std::string& materialName) {
    MaterialLoader::LoadMaterialOnObjectWithRenderer(
        GetGameObject(), Concat("puzzle/game_screen/gameboard_border/", materialName), _renderer);
}

void BorderTile::ShowOverlayPulse() {
    if (_overlayRenderer) {
        // Two routines at once would both write the overlay's alpha.
        _overlayPulse.Stop();
        _overlayPulse = StartCoroutine(PulseOverlay());
    }
}

Routine BorderTile::PulseOverlay() {
    _overlayRenderer->SetEnabled(true);
    _stopOverlayPulse = false;
    float elapsed = 0;
    float alpha = 0;
    // A stop waits until the alpha falls below 0.1. The wave takes one second, so a stop at its
    // peak, at 0.5 seconds, ends the pulse about 0.4 seconds later.
    while (!_stopOverlayPulse || alpha >= kFadedOut) {
        elapsed += Time::DeltaTime();
        alpha = (1 - std::cos(2 * kPi * elapsed)) / 2;
        _overlayRenderer->SetAlpha(alpha);
        co_yield NextFrame();
    }
    _overlayRenderer->SetEnabled(false);
}

DESCRIBE(BorderTile) {
    FIELD(_renderer);
    OPTIONAL_FIELD(_backgroundRenderer);
    OPTIONAL_FIELD(_overlayRenderer);
    FIELD(_underCells);
}

} // namespace velmora
