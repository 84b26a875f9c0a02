#pragma once

#include "puzzle/animations/creation/NewTileMerge.h"

namespace velmora {

/// Wrapped pieces merging into a plain one, which it puts into the slot.
class WrappedMergeBehaviour : public NewTileMerge {
    DESCRIBED(WrappedMergeBehaviour, NewTileMerge)

public:
    static void CreateAndRegister(const Ptr<SpecialTileDescriptor>& descriptor, TileFactory& tileFactory);
    static void SkipAnimation(const SpecialTileDescriptor& descriptor, TileFactory& tileFactory);

    void TransitionToNonblocking() { NonBlockingAnimationOk(); }

private:
    void Configure(const SpecialTileDescriptor& descriptor, TileFactory& tileFactory);
};

} // namespace velmora
