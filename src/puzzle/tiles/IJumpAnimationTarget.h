#pragma once

#include "engine/core/Ref.h"

namespace velmora {

class BoardAnimationJump;

/// A kind of tile that stays hidden while a jumping stand-in brings it to its slot.
class IJumpAnimationTarget : public Interface {
public:
    /// Set when the jump is made, and cleared when it ends.
    virtual void SetJumpAnimation(const Ref<BoardAnimationJump>& animation) = 0;
};

} // namespace velmora
