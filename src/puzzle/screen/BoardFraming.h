#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Aims the main camera so that the board fills this rectangle of the display, on a screen of any shape. While asked
/// to, the board leaves a band of `_topClearance` units along the rectangle's top to a tip that opens over it; the
/// rectangle itself, band and all, stays the room beside the board of the level's tutorial cards. In a level with a
/// tutorial, a board that its width bounds also leaves up to `_tutorialClearance` units along the top to the tutorial's
/// box, from the height it does not need, so that the box stands between the counters and the board.
class BoardFraming : public Component {
    DESCRIBED(BoardFraming, Component)

public:
    void KeepTopClear(bool clear) { _keepTopClear = clear; }

private:
    void LateUpdate() override;

    float _topClearance = 0;
    float _tutorialClearance = 0;
    bool _keepTopClear = false;
};

} // namespace velmora
