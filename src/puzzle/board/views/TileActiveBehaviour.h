#pragma once

#include "engine/scene/Component.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// Shows its object only on a tile of one colour and, if so set, only in one state.
class TileActiveBehaviour : public Component {
    DESCRIBED(TileActiveBehaviour, Component)

public:
    bool MatchesState() const;

private:
    void Start() override;
    Routine FollowTileState();

    TileColor color = TileColor::None;
    bool mustMatchState = false;
    TileState state = TileState::Idle;
    Ref<Tile> _tile;
};

} // namespace velmora
