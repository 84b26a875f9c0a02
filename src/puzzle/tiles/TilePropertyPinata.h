#pragma once

#include "engine/core/Signal.h"
#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// Fills up with hits, and then scatters pieces over the board.
// TODO(obstacles): all but the members that the board calls, and REGISTER_TILE_KIND.
class TilePropertyPinata : public TilePropertyWithMessage<TilePropertyPinataMessage> {
public:
    TilePropertyPinata() : TilePropertyWithMessage(TilePropertyType::Pinata) {}

    /// Raised, and then emptied, when the pieces of a burst start to fly.
    Signal<> StartPieceFlyCallback;

    TileColor GetColor() const override { return message->color; }
    TilePropertyType ScatterType() const { return static_cast<TilePropertyType>(message->type); }
    bool InExplodingStage() const { return false; }
    int PiecesToScatter() const { return 0; }
    int RocketTargetPriority() const { return 0; }
    std::string PieceMaterial() const { return {}; }
    void TriggerExplosionAnimation() {}
    void TransitonToEmpty() {}
};

} // namespace velmora
