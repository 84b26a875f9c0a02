#pragma once

#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

/// The tool that whirls the pieces about when a reshuffle is asked for.
// TODO(board-animations): the animation itself.
class BoardAnimationReshuffle : public BoardAnimationBasic {
public:
    static Ref<BoardAnimationReshuffle> Create() { return nullptr; }

    bool ReshuffleTriggered() const { return true; }
    void MoveTilesToRotatingPlane(const std::vector<Ptr<Tile>>&) {}
};

} // namespace velmora
