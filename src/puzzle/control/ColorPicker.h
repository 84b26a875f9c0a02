#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// Chooses every new tile from the level's tables, so that the same seed gives the same game.
// TODO(level-flow): the generator, the tables and the draws.
class ColorPicker {
public:
    void Setup(const Ptr<PuzzleMessage>&) {}
    void SetupWithSeed(int /*seed*/) {}
    TileColor FindFillColor() { return TileColor::None; }
    OrderedSet<TileColor> GetColors() const { return {}; }
};

} // namespace velmora
