#pragma once

#include "engine/core/NamedEnum.h"

namespace velmora {

/// The rules by which a level is played. None stands for the player's default.
NAMED_ENUM(Ruleset, None, Candy, CollapseAlpha, CollapseBeta, CollapseGamma, CollapseComp, Garden, Icecream, Cookie,
           Zivad, Zeroziza, Kiwi, Farm, Arctic, Avalanche);

constexpr bool IsCandy(Ruleset ruleset) {
    return ruleset == Ruleset::Candy || ruleset == Ruleset::Garden || ruleset == Ruleset::Arctic;
}

/// The family that is played by tapping groups instead of swapping.
constexpr bool IsCollapse(Ruleset ruleset) {
    return (ruleset >= Ruleset::CollapseAlpha && ruleset <= Ruleset::CollapseComp) || ruleset == Ruleset::Avalanche;
}

/// The kind of a level's goal. Only Recipe, Drop and Glass are played.
NAMED_ENUM(LevelType, Recipe, Boss, Drop, Glass, Water, WaterFloat, Paint, Coin);

NAMED_ENUM(LevelOutcome, Quit = -3, Abandoned = -2, EarlyExit = -1, Loss = 0, Win = 3);

/// Where a level's seed came from.
NAMED_ENUM(SeedType, None = 0, Random = 1, Tutorial = 1, SeedPool = 2);

} // namespace velmora
