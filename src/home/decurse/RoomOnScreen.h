#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class CellBehaviour;

/// The furnishings of the room on screen, as boxes in pixels from the bottom left, for what lies over the room to
/// hide as little of them as it can.
class RoomOnScreen {
public:
    struct Piece {
        Rect rect;
        float weight = 1;
    };

    /// Every piece that shows of every cell, and the room's own windows, plants and pictures (the children of its
    /// "Shell"), each clipped to the screen. Walls, floors, ceilings and the like fill so much of the screen that
    /// nothing can keep clear of them: they are left out. The pieces of `offered` weigh `offeredWeight`.
    static std::vector<Piece> Pieces(const Ref<CellBehaviour>& offered, float offeredWeight);
    /// The pieces of one cell that show.
    static std::vector<Rect> PiecesOf(const CellBehaviour& cell);
    /// The area of the pieces that `rect` covers, each by its weight.
    static float Hidden(const std::vector<Piece>& pieces, const Rect& rect);
    /// The box on screen around an object's visible renderers; empty when none shows or one is behind the camera.
    static Rect ScreenBox(const GameObject& object);

    /// A piece that covers more than this share of the screen's area counts as a surface.
    static constexpr float kSurfaceShare = 0.3f;
};

} // namespace velmora
