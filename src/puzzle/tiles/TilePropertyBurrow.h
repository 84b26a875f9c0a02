#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// A hole that a critter may live in.
// TODO(obstacles): all but the members that the board calls, and REGISTER_TILE_KIND.
class TilePropertyBurrow : public TilePropertyWithMessage<TilePropertyBurrowMessage> {
public:
    TilePropertyBurrow() : TilePropertyWithMessage(TilePropertyType::Burrow) {}

    BurrowState State() const { return message->state; }
    bool IsVulnerable() const { return State() == BurrowState::Reinforced; }
    bool IsInvincible() const { return !IsVulnerable(); }
};

} // namespace velmora
