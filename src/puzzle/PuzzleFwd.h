#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "messages/puzzle/BoardEnums.h"

namespace velmora {

// The names that nearly every header of the puzzle mentions. docs/puzzle.md says who owns what.

class BoardController;
class GameController;
class GameObject;
class Goal;
class IBoardAnimation;
class ITileProperty;
class Match;
class ProtobufMessage;
class PuzzleBoard;
class PuzzleMessage;
class RecipeItemMessage;
class Slot;
class SlotProperty;
class SpecialTile;
class Tile;
class TileBehaviour;
class TileMessage;
struct BoardLevelState;
struct SpecialTileActivation;
struct SpecialTileDescriptor;

using SlotList = std::vector<Ref<Slot>>;
/// Iterates in insertion order, on which results depend.
using SlotSet = OrderedSet<Ref<Slot>>;
using BoardAnimations = std::vector<Ptr<IBoardAnimation>>;

} // namespace velmora
