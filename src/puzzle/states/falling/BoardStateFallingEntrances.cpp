/*
 * Finds the slots where new tiles come in and keeps them supplied. The set of entrances is rebuilt
 * when the state is entered and held in the level state, where each update goes through it. For an
 * empty entrance it first settles the column from which the tile arrives, then whether an
 * ingredient or an ordinary piece is due. A tile that could not be made counts as no movement,
 * which lets the repeated passes come to an end.
 */
#include "puzzle/states/falling/BoardStateFalling.h"

#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/picker/ColorPicker.h"

namespace velmora {

namespace {

/// Once the goal is reached, every so many new tiles bring one more colour, so that the cascades die down.
constexpr int kEndGameTilesPerColor = 50;

// A custom entrance whose entries all have a probability of zero, and which does not follow the
// default fall, would never supply anything and is left out.
bool DeliversTiles(const CustomEntranceMessage& entrance) {
    const auto canFall = [](const auto& entry) { return entry.second && entry.second->fallProbability > 0; };
    return entrance.matchDefaultFall ||
           (entrance.tileAttributes && std::ranges::any_of(entrance.tileAttributes->data, canFall));
}

} // namespace

void BoardStateFalling::FindEntrances() {
    SlotSet& entrances = State().entrances;
    entrances.clear();
    const auto add = [&](const Ptr<PuzzlePointMessage>& point) {
        // A missing point, or one with no slot on the board, is passed over.
        if (const Ref<Slot> slot = point ? Board().SlotAt(point->Position()) : nullptr) {
            entrances.insert(slot);
        }
    };
    std::ranges::for_each(Controller().GetEntrances(), add);
    for (const Ptr<CustomEntranceMessage>& custom : Controller().GetCustomEntrances()) {
        if (DeliversTiles(*custom)) {
            add(custom->location);
        }
    }
    // The board's shape decides only when the level names no usable entrance.
    if (entrances.empty()) {
        DeriveEntrances();
    }
}

void BoardStateFalling::DeriveEntrances() {
    if (PuzzleConfig::IsEspresso()) {
        Log::Error("Missing entrance information");
    }
    for (int x = 0; x < Board().Width(); ++x) {
        Ref<Slot> slot = Board().SlotAt(x, 0);
        // Goes down past the holes at the top: with holes in rows 0 and 1, row 2 is the one
        // tested. A column made only of holes ends with no slot and gets no entrance.
        while (slot && slot->Type() == SlotType::Hole) {
            slot = Board().SlotBelow(x, slot->Y);
        }
        if (slot && Rules().CanFallFromSlotToSlot(Board().SlotAbove(x, slot->Y), slot, true)) {
            State().entrances.insert(slot);
        }
    }
}

bool BoardStateFalling::UpdateEntrances() {
    bool created = false;
    for (const Ref<Slot>& entrance : State().entrances) {
        if (entrance->HasTile() || entrance->IsTrapped() || entrance->IsTileRefillDelayActive()) {
            continue;
        }
        if (!PuzzleConfig::IsCollapse() && Controller().ReachedGoal()) {
            // The count rises before the whole-number division, so the 49th tile still gives 0
            // extra colours, the 50th gives 1 and the 100th gives 2.
            Board().TilePicker().SetExtraColors(++State().newTilesAtEndGame / kEndGameTilesPerColor);
        }
        if (const std::optional<int> column = EntryColumn(entrance); column && AddNewTile(entrance, *column)) {
            created = true;
        }
    }
    return created;
}

std::optional<int> BoardStateFalling::EntryColumn(const Ref<Slot>& entrance) const {
    // A wall on top closes the way from straight above, so the tile has to slip in diagonally from
    // a neighbouring column.
    if (!entrance->HasProperty(SlotPropertyType::WallTop)) {
        return entrance->X;
    }
    for (const int column : {entrance->X - 1, entrance->X + 1}) {
        // Asks the fall rules from the row above. For an entrance at (4,0) that means (3,-1) and
        // then (5,-1), so the left side wins when both would do. If neither leads here, the
        // entrance stays empty for now.
        if (Rules().NextSlotForTileInSlotWithDiagonal(column, entrance->Y - 1) == entrance) {
            return column;
        }
    }
    return std::nullopt;
}

Ptr<Tile> BoardStateFalling::AddNewTile(const Ref<Slot>& entrance, int column) {
    ColorPicker& picker = Board().TilePicker();
    // Without falling probabilities collapse has a picker of its own, and this path skips both the
    // ingredients and the counting of pickups.
    if (PuzzleConfig::IsCollapse() && picker.FallingProbabilities().IsEmpty()) {
        return AddPiece(entrance, column, picker.NextFallingTileCollapse(Board(), entrance), false);
    }
    if (Controller().ShouldAddDropIngredientTile()) {
        Ptr<TileMessage> ingredient;
        // These three rulesets take the ingredient from the picker, and only if the entrance suits
        // it. The others get it from the controller.
        if (!PuzzleConfig::IsCookie() && !PuzzleConfig::IsMocha() && !PuzzleConfig::IsCandy()) {
            ingredient = Controller().NextFallingDropIngredientDescriptor();
        } else if (Controller().IsTileSuitableForIngredientDrop(entrance)) {
            ingredient = picker.NextDropIngredient();
        }
        // With no ingredient to hand, an ordinary piece comes in instead, so the entrance is not
        // left empty.
        if (ingredient) {
            return AddIngredient(entrance, column, ingredient);
        }
    }
    const Ptr<Tile> tile =
        AddPiece(entrance, column, picker.NextFallingTileMessage(Board(), entrance), !PuzzleConfig::IsIcecream());
    if (tile) {
        CountPickups(*tile);
    }
    return tile;
}

Ptr<Tile> BoardStateFalling::AddIngredient(const Ref<Slot>& entrance, int column, const Ptr<TileMessage>& message) {
    const Ptr<Tile> tile = Board().AddTileAtEntrance(entrance, column, message);
    // Both counts start again with each ingredient, while AddPiece raises the first of them for
    // every piece it adds.
    State().numPiecesDroppedSinceLastIngredient = 0;
    State().numMovesSinceLastIngredientDrop = 0;
    if (PuzzleConfig::IsCollapse() && Board().Puzzle()->goal->levelType == LevelType::Drop) {
        Board().UpdateDropTargets();
    }
    return tile;
}

/// The new tile takes over some of the speed of the tile that it follows, so that the column comes down as one.
Ptr<Tile> BoardStateFalling::AddPiece(const Ref<Slot>& entrance, int column, const Ptr<TileMessage>& message,
                                      bool followsAnyTileBelow) {
    const Ptr<Tile> tile = message ? Board().AddTileAtEntrance(entrance, column, message) : nullptr;
    if (!tile) {
        return nullptr;
    }
    // Follows the column from which the tile arrives, which for a diagonal entry is not the
    // entrance's own.
    Ref<Slot> below = Board().SlotBelow(column, entrance->Y);
    // Looks past empty slots to the nearest tile below. Without followsAnyTileBelow only the very
    // next slot counts, and if it is empty the new tile keeps its own speed.
    while (followsAnyTileBelow && below && !below->HasTile()) {
        below = Board().SlotBelow(column, below->Y);
    }
    if (below && below->HasTile()) {
        tile->speed = below->GetTile()->speed * Tile::TILE_FALL_COHESION();
    }
    ++State().numPiecesDroppedSinceLastIngredient;
    return tile;
}

void BoardStateFalling::CountPickups(const Tile& tile) {
    BoardLevelState& state = State();
    switch (tile.Type()) {
    case TilePropertyType::PVPCurrency: ++state.pvpCurrencyDropped; break;
    case TilePropertyType::GDTCurrency: ++state.gdtCurrencyDropped; break;
    case TilePropertyType::VIPTicket: ++state.vipTicketsDropped; break;
    case TilePropertyType::LimitedTimeCurrency: ++state.collectionItemsDropped; break;
    // Other tiles add the tickets they carry, so one without tickets adds nothing.
    default: state.collectionItemsDropped += tile.Tickets(); break;
    }
}

} // namespace velmora
