#pragma once

#include "puzzle/specials/SpecialTile.h"

namespace velmora {

// TODO(specials): the effects of these kinds, and their own AffectedBySpecialTile and AutoActivate.

/// The rocket of the Arctic ruleset, which may change its target in flight.
class SpecialTileArcticRocket : public SpecialTile {
public:
    SpecialTileType Type() const override { return SpecialTileType::Rocket; }
    bool AffectedBySpecialTile(SpecialTileType) const override { return true; }
    bool AutoActivate() const override { return false; }
};

} // namespace velmora
