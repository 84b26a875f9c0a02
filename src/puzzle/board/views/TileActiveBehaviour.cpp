/*
 * Shows its object only for a tile of the given colour and, if asked, the given state. The colour
 * alone is checked once at the start; with a state, both are checked again at each fixed update.
 */
#include "puzzle/board/views/TileActiveBehaviour.h"

#include "puzzle/board/Tile.h"
#include "puzzle/board/TileBehaviour.h"

namespace velmora {

bool TileActiveBehaviour::MatchesState() const {
    return _tile && _tile->GetColor() == color && (!mustMatchState || _tile->State() == state);
}

void TileActiveBehaviour::Start() {
    const auto view = GetComponentInParent<TileBehaviour>();
    if (!view) {
        Log::Error("No TileBehaviour found!");
        return;
    }
    _tile = view->tile;
    if (mustMatchState) {
        // On the tile's view, since hiding this object would end a routine of its own.
        view->StartCoroutine(FollowTileState());
    } else {
        SetObjectActive(MatchesState());
    }
}

Routine TileActiveBehaviour::FollowTileState() {
    // The routine belongs to the view and may outlast this component, so it has to end itself.
    while (!IsDestroyed()) {
        SetObjectActive(MatchesState());
        co_yield WaitForFixedUpdate();
    }
}

DESCRIBE(TileActiveBehaviour) {
    FIELD(color);
    FIELD(mustMatchState);
    FIELD(state);
}

} // namespace velmora
