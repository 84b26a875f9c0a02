/*
 * Builds the starting board from the level's message in two phases. SetupBoard applies slot types
 * and properties, places the authored tiles and collects the empty slots in `_slotsToFill`;
 * FillBoard then has the picker fill those, so it must run second. Each phase shows its new tiles
 * before it sets up the features that span several slots. A level with a saved state keeps its
 * rewards and tile colours, while a new one has them drawn at random.
 */
#include "puzzle/control/BoardInitializer.h"

#include "core/extensions/ListExtensions.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "puzzle/matching/MatchFinder.h"
#include "puzzle/picker/ColorPicker.h"
#include "puzzle/slots/Portals.h"
#include "puzzle/slots/SlotPropertyFactory.h"

namespace velmora {

namespace {

// Limits the redraws for one slot, as some slots may match with whatever colour is drawn.
constexpr int kMaxPlacements = 20;

// Collapse colours only TypeDestroyer, and Arctic colours no special at all unless it counts as
// Collapse, which is tested first.
bool SpecialTakesColor(SpecialTileType type) {
    using enum SpecialTileType;
    if (PuzzleConfig::IsCollapse()) {
        return type == TypeDestroyer;
    }
    constexpr std::array kColored{RowBlaster, ColumnBlaster, CrossBlaster, DiagonalBlaster,
                                  Bomb,       SquareBomb,    Rocket,       TypePainter};
    return !PuzzleConfig::IsArctic() && ContainsItem(kColored, type);
}

/// Gives the tile a colour if the level leaves that to chance. Answers whether it did.
bool DrawOpenColor(TilePropertyMessage& tile, const Ref<Slot>& slot, PuzzleBoard& board) {
    ColorPicker& picker = board.TilePicker();
    if (tile.type == TilePropertyType::QuestionBox && tile.questionBox && tile.questionBox->color == TileColor::None &&
        !PuzzleConfig::IsCollapse() && !PuzzleConfig::IsGarden() && !PuzzleConfig::IsArctic()) {
        tile.questionBox->color = picker.FindFallingColor();
        return true;
    }
    // A breakable asks for a draw with `Any`, whereas question boxes and specials do so with
    // `None`. This is also the one draw that passes the board and the slot to the picker.
    if (tile.type == TilePropertyType::Breakable && tile.breakable && tile.breakable->color == TileColor::Any) {
        tile.breakable->color = picker.FindFallingColor(&board, slot);
        return true;
    }
    if (tile.type == TilePropertyType::Special && tile.special && tile.special->color == TileColor::None &&
        SpecialTakesColor(tile.special->specialType)) {
        tile.special->color = picker.FindFallingColor();
        return true;
    }
    return false;
}

/// A resumed level keeps its tiles as they were saved: their colours were drawn when it began.
void PlaceTile(const TilePropertyMessage& authored, const Ref<Slot>& slot, PuzzleBoard& board, bool resumed) {
    // The slot stays empty after this: SetupSlot has already chosen to place a tile, so it does
    // not add the slot to `_slotsToFill`.
    if (!TilePropertyMessage::IsSupported(authored.type)) {
        Log::Error(Concat("Unknown TilePropertyType: ", authored.type));
        return;
    }
    for (int placement = 0; placement < kMaxPlacements; ++placement) {
        // Each round needs a fresh copy. Drawing writes the colour into the message, so a reused
        // one would look fixed in the second round and never be redrawn.
        const Ptr<TilePropertyMessage> tile = authored.Copy();
        const bool drawn = !resumed && DrawOpenColor(*tile, slot, board);
        board.AddTileAtSlot(slot, TileMessage::Of(tile));
        // A tile with a fixed colour stays even if it makes a match. A drawn one is replaced until
        // it matches nothing placed so far; after 20 rounds the last one stays as it is.
        if (!drawn || board.GetMatchFinder().FindMatchForSlot(slot)->Slots.empty()) {
            return;
        }
    }
}

void ShowNewTiles(PuzzleBoard& board, bool addTickets) {
    for (const Ref<Slot>& slot : board.AllSlots()) {
        const Ptr<Tile> tile = slot->GetTile();
        // Tiles that already have a behaviour are passed over, which lets FillBoard call this
        // again for the whole board without setting up the authored tiles twice.
        if (!tile || tile->tileBehaviour) {
            continue;
        }
        if (addTickets) {
            tile->AddTickets();
        }
        tile->SetupTile(board.WorldPositionFromGamePosition(slot->X, slot->Y), slot);
    }
}

void TurnTrapIntoReward(SlotMessage& cell) {
    SlotPropertiesMessage& properties = *cell.properties;
    // The reward is built from the trap's message, so this must come before the trap is cleared.
    properties.Add(SlotPropertyType::BreakableReward,
                   New<SlotPropertyBreakableRewardMessage>(*properties.breakableTrap));
    properties.breakableTrap = nullptr;
    std::erase(properties.types, SlotPropertyType::BreakableTrap);
    cell.dontFill = true;
}

} // namespace

void BoardInitializer::SetupBoard(const Ptr<PuzzleMessage>& puzzle, PuzzleBoard& board) {
    // Slots left from an earlier board must not be filled again.
    _slotsToFill.clear();
    // A resumed level has its rewards already.
    if (!puzzle->savedState) {
        // Must come before the cells are read below, since it changes their properties and
        // `dontFill` in the puzzle message itself.
        SetupBreakableRewards(*puzzle, board.GetRandom());
    }
    for (const Ptr<SlotMessage>& cell : puzzle->slots) {
        if (const Ref<Slot> slot = board.SlotAtPosition(cell->x, cell->y)) {
            SetupSlot(*cell, slot, board, puzzle->savedState != nullptr);
        }
    }
    ShowNewTiles(board, !puzzle->savedState);
    SlotPropertyPortalInlet::RemoveBrokenPortals(board);
    board.SetupChains(true);
    board.SetupChainLocks(puzzle);
    board.SetupPaint();
    board.SetupConveyorBelts(puzzle);
}

// Properties are added to slots of every type, but only a Normal slot gets a tile or is queued for
// filling.
void BoardInitializer::SetupSlot(SlotMessage& cell, const Ref<Slot>& slot, PuzzleBoard& board, bool resumed) {
    slot->SetType(cell.type);
    slot->DeprioritizeFirework = cell.deprioritizeFirework;
    slot->NoSplitter = cell.noSplitter;
    slot->NoSpreadable = cell.noSpreadable;
    slot->NoScatter = cell.noScatter;
    slot->SetNoRandomBoost(cell.noRandomBoost);
    if (cell.properties) {
        for (const auto& [type, settings] : cell.properties->GetProperties()) {
            // A tray keeps its cell from being filled. The flag is written to the message, and is
            // set before the checks below read it.
            cell.dontFill |= type == SlotPropertyType::Tray;
            slot->AddProperty(type, SlotPropertyFactory::SlotPropertyForProtobufMessage(type, settings));
        }
    }

    // Under Mocha and Candy, `dontFill` only prevents random filling and an authored tile is still
    // placed; elsewhere the cell stays empty.
    const bool dontFillDropsOwnTile = !PuzzleConfig::IsMocha() && !PuzzleConfig::IsCandy();
    if (cell.type != SlotType::Normal || (cell.dontFill && dontFillDropsOwnTile)) {
        return;
    }
    if (cell.tileProperty && cell.tileProperty->type != TilePropertyType::None) {
        PlaceTile(*cell.tileProperty, slot, board, resumed);
    } else if (!cell.dontFill) {
        _slotsToFill.push_back(slot);
    }
}

void BoardInitializer::SetupBreakableRewards(PuzzleMessage& puzzle, Random& random) {
    if (!puzzle.goal || !puzzle.goal->recipe) {
        return;
    }
    int missing = 0;
    for (const auto& [item, amount] : puzzle.goal->recipe->items->data) {
        // Adds up the rewards the recipe asks for. Those already on the board are subtracted
        // below: with 5 asked for and 2 present, 3 traps are turned.
        missing += item->slotPropertyType == SlotPropertyType::BreakableReward ? amount : 0;
    }
    if (missing == 0) {
        return;
    }
    std::vector<Ptr<SlotMessage>> candidates;
    for (const Ptr<SlotMessage>& cell : puzzle.slots) {
        // A trap that has an authored tile is not a candidate, as turning it would set `dontFill`
        // on that cell.
        if (cell->properties && cell->properties->breakableTrap && !cell->tileProperty) {
            candidates.push_back(cell);
        } else if (cell->properties && cell->properties->breakableReward) {
            cell->dontFill = true;
            --missing;
        }
    }
    // Can be below zero when the board holds more rewards than the recipe needs.
    if (missing < 1) {
        return;
    }
    Shuffle(candidates, random);
    // With too few candidates all of them are turned, and the rest of the demand stays unmet.
    for (int i = 0; i < missing && i < std::ssize(candidates); ++i) {
        TurnTrapIntoReward(*candidates[i]);
    }
}

// Relies on the `_slotsToFill` of the last SetupBoard and does not clear it.
void BoardInitializer::FillBoard(const Ptr<PuzzleMessage>& puzzle, PuzzleBoard& board) {
    board.TilePicker().FillBoard(_slotsToFill, *puzzle, board);
    // Tickets are added here even in a resumed level, because these tiles are new and not restored
    // ones.
    ShowNewTiles(board, true);
    board.SetupSpreadables();
    board.SetupColorChangers();
    board.SetupHugeBreakables();
    board.SetupChargeableCannons();
    board.SetupTrays();
    board.SetupChargeables();
    board.SetupBoardBombs();
}

} // namespace velmora
