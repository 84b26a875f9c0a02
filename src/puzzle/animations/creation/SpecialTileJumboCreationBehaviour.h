#pragma once

#include "puzzle/animations/creation/NewTileMerge.h"

namespace velmora {

/// A square of pieces merging into a jumbo, which it puts into the slot.
class SpecialTileJumboCreationBehaviour : public NewTileMerge {
    DESCRIBED(SpecialTileJumboCreationBehaviour, NewTileMerge)

public:
    static void CreateAndRegister(const Ptr<SpecialTileDescriptor>& descriptor, TileFactory& tileFactory);
    static void SkipAnimation(const SpecialTileDescriptor& descriptor, TileFactory& tileFactory);

private:
    void Configure(const SpecialTileDescriptor& descriptor, TileFactory& tileFactory);
};

} // namespace velmora
