#pragma once

#include "puzzle/animations/BoardAnimationBasic.h"
#include "puzzle/tiles/AssetTable.h"

namespace velmora {

class TilePropertyHugeBreakableMessage;

/// A coloured huge breakable falling apart, in the Arctic ruleset. It lasts a fixed time, whatever its clip does.
class BoardAnimationHugeBreakableDestroy : public BoardAnimationBasic {
    DESCRIBED(BoardAnimationHugeBreakableDestroy, BoardAnimationBasic)

public:
    static constexpr float AnimationDuration = 0.55f;

    static Ref<BoardAnimationHugeBreakableDestroy> Create(const Ptr<TilePropertyHugeBreakableMessage>& message,
                                                          Vec3 spawnPosition, const AssetTable& assetPaths);

private:
    Routine Run() override;

    Ptr<TilePropertyHugeBreakableMessage> message;
    AssetTable assetPaths;
};

} // namespace velmora
