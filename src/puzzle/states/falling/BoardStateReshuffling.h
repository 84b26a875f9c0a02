#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

class BoardAnimationReshuffle;

/// Rearranges the movable tiles, when the player has no move or a boost asks for it.
class BoardStateReshuffling : public BoardStateBehaviour {
public:
    void EnterState() override;
    void UpdateState() override;

private:
    bool HasPiecesWorthAnnouncing() const;
    void StartShuffle();
    /// False when no arrangement would do, and the tiles have stayed where they were.
    /// Without `mayKeepReadyMatch`, only an arrangement that offers a move and holds no ready match will do.
    bool ReshuffleBoard(bool mayKeepReadyMatch);
    bool IsArrangementPlayable(bool mayKeepReadyMatch, bool& keepsReadyMatch) const;
    void ForgetArrivedTiles();

    /// Once the shuffle is made, the tiles that are still travelling.
    std::vector<Ptr<Tile>> _tilesToShuffle;
    float _noMatchesDisplayTime = 0;
    bool _hasProcessedReshuffle = false;
    bool _hasShownText = false;
    Ref<BoardAnimationReshuffle> _reshuffleAnimation;
};

} // namespace velmora
