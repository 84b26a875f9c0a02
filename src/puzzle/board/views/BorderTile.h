#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class MeshRenderer;

/// The piece of the board's outline that lies on one corner of the grid.
class BorderTile : public Component {
    DESCRIBED(BorderTile, Component)

public:
    /// Which corner of an outlined cell the point is.
    enum BorderCorner { TopLeft = 1, TopRight = 2, BottomRight = 4, BottomLeft = 8 };
    /// From None on, the sum of the point's corners.
    enum class BorderDirection {
        Null = -1,
        None,
        UpRight,
        RightDown,
        Right,
        DownLeft,
        DownRightUpLeft,
        Down,
        DownRight,
        LeftUp,
        Up,
        RightUpLeftDown,
        RightUp,
        Left,
        UpLeft,
        LeftDown,
        Fill,
    };

    BorderDirection Direction() const { return _direction; }
    void UpdateUVsForDirection(BorderDirection direction);
    void UpdateMaterial(const std::string& materialName);

    void ShowOverlayPulse();
    /// The pulse fades out first.
    void StopOverlayPulse() { _stopOverlayPulse = true; }

    int X = 0;
    int Y = 0;

private:
    Routine PulseOverlay();

    Ref<MeshRenderer> _renderer;
    Ref<MeshRenderer> _backgroundRenderer;
    Ref<MeshRenderer> _overlayRenderer;
    /// The outline lies under the cells, and each cell carries the ground in its own picture: the piece of a point
    /// that is wholly within the board would not be seen.
    bool _underCells = false;
    BorderDirection _direction = BorderDirection::Null;
    Routine _overlayPulse;
    bool _stopOverlayPulse = false;
};

} // namespace velmora
