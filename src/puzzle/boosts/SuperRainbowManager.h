#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// Keeps the run of wins that charges the super rainbow.
// TODO(boosts): the charge; it is never active yet.
class SuperRainbowManager {
public:
    static bool IsSuperRainbowActive() { return false; }
};

} // namespace velmora
