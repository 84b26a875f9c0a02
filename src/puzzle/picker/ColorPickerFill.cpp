/*
 * Gives a new board its starting tiles, unless the puzzle carries a saved state. Ingredients go in
 * first and leave the list of cells, so that the attempts that follow do not clear them. Each
 * attempt empties the remaining cells, places splitters and fills the rest; a collapse board must
 * end up with a group to tap, while on other boards no cell may be filled with a tile that forms a
 * match. Those other boards then have colours exchanged until they offer enough moves, and some
 * rulesets turn coloured tiles into spiders last.
 */
#include "puzzle/picker/ColorPicker.h"

#include "core/extensions/ListExtensions.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/TileFactory.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "puzzle/matching/MatchFinder.h"

namespace velmora {

namespace {

constexpr int kMaxIngredientTries = 49;
// Limits both the attempts at a whole board and the draws for a single cell.
constexpr int kMaxFillAttempts = 100;

bool FormsMatch(const Ref<Slot>& cell, const PuzzleBoard& board) {
    return !board.GetMatchFinder().FindMatchForSlot(cell)->Slots.empty();
}

bool OffersMove(const Ref<Slot>& cell, const PuzzleBoard& board) {
    return board.GetMatchFinder().CountPotentialMatchesForSlot(cell) > 0;
}

bool HasGroupToTap(PuzzleBoard& board) {
    // A score of 1 is a tile on its own; a tap needs at least two connected.
    return std::ranges::any_of(board.GetConnectorScores(), [](const std::vector<int>& column) {
        return std::ranges::any_of(column, [](int score) { return score > 1; });
    });
}

bool IsKeptEmpty(const PuzzleMessage& puzzle, const Slot& slot) {
    return std::ranges::any_of(puzzle.slots, [&](const Ptr<SlotMessage>& cell) {
        return cell->dontFill && cell->x == slot.X && cell->y == slot.Y;
    });
}

// A cell that was empty before has no tile to reassign, so it is emptied again.
void PutBack(const Ptr<Tile>& tile, const Ref<Slot>& cell) {
    if (tile) {
        tile->AssignSlot(cell);
    } else {
        cell->SetTile(nullptr);
    }
}

} // namespace

void ColorPicker::FillBoard(const SlotList& slotsToFill, const PuzzleMessage& puzzle, PuzzleBoard& board) {
    if (puzzle.savedState) {
        return;
    }
    // A copy, because the cells that receive an ingredient are struck from it.
    SlotList cells = slotsToFill;
    PlaceIngredients(cells, puzzle, board);
    FillWithMatches(cells, board);
    if (PuzzleConfig::IsCollapse()) {
        return;
    }
    // Looks for at least one move even when the level asks for none.
    AddMatches(cells, std::max(puzzle.minMatches, 1), board);
    if (PuzzleConfig::IsCookie() || PuzzleConfig::IsExactRuleset(Ruleset::Candy) || PuzzleConfig::IsArctic()) {
        PlaceSpiders(board);
    }
}

void ColorPicker::PlaceIngredients(SlotList& cells, const PuzzleMessage& puzzle, PuzzleBoard& board) {
    const Ptr<ItemSpawnMessage>& spawn = _settings->ingredients;
    if (PuzzleConfig::IsIcecream() || !spawn || spawn->locations.empty() || cells.empty()) {
        return;
    }
    if (std::ssize(spawn->locations) < spawn->initialOnBoard) {
        Log::Info("InitialOnBoard > IngredientLocationCount");
    }
    // Locations are drawn with repetition, and a draw that hits an unusable or occupied cell uses
    // up a try as well. The limit ends the search when fewer cells are usable than ingredients
    // wanted.
    for (int tries = 0; tries < kMaxIngredientTries && board.GetIngredientCount() < spawn->initialOnBoard; ++tries) {
        const Ref<Slot> cell = board.SlotAt(RandomElement(spawn->locations)->Position());
        if (!cell || cell->IsTrapped() || cell->HasTile() || (PuzzleConfig::IsMocha() && IsKeptEmpty(puzzle, *cell))) {
            continue;
        }
        const Ptr<TileMessage> ingredient = NextDropIngredient();
        if (!ingredient) {
            return;
        }
        board.AddTileAtSlot(cell, ingredient);
        // From here on the cell is no longer one to fill, so `TryFill` neither clears nor
        // overwrites the ingredient.
        std::erase(cells, cell);
    }
}

void ColorPicker::FillWithMatches(const SlotList& cells, PuzzleBoard& board) {
    // The ingredients that a discarded attempt placed must still be brought.
    const auto ingredients = _ingredients;
    for (int attempt = 0; attempt < kMaxFillAttempts; ++attempt) {
        _ingredients = ingredients;
        if (TryFill(cells, board)) {
            return;
        }
        Log::Info(Concat("Refilling invalid board. Attempt #", attempt));
    }
}

bool ColorPicker::TryFill(const SlotList& cells, PuzzleBoard& board) {
    // Removes what an earlier attempt left, splitters included, since a cell that holds a tile is
    // skipped below.
    for (const Ref<Slot>& cell : cells) {
        cell->SetTile(nullptr);
    }
    // Splitters come before the colours, so that each colour is tested against a board that
    // already holds them.
    PlaceSplitters(cells, board);
    if (!PuzzleConfig::IsCollapse()) {
        // Stops at the first cell that no tile fits; the attempt is then given up as a whole.
        return std::ranges::all_of(
            cells, [&](const Ref<Slot>& cell) { return cell->HasTile() || FillCellWithoutMatch(cell, board); });
    }
    for (const Ref<Slot>& cell : cells) {
        if (cell->HasTile()) {
            continue;
        }
        if (const Ptr<TileMessage> tile = _fillingProbabilities.IsEmpty()
                                              ? NextInitialTileCollapse(cell, board)
                                              : NextTileMessage(_fillingProbabilities, {}, nullptr, board)) {
            board.AddTileAtSlot(cell, tile);
        }
    }
    return HasGroupToTap(board);
}

void ColorPicker::PlaceSplitters(SlotList candidates, PuzzleBoard& board) {
    for (int wanted = _splitterAttributes->fillCount; wanted > 0 && !candidates.empty();) {
        // Moves a random candidate to the end, where it can be popped cheaply. Each cell is looked
        // at once at most, so the loop ends even when too few cells accept a splitter.
        std::swap(candidates[_random.Next(static_cast<int>(candidates.size()))], candidates.back());
        if (candidates.back()->CanBeTargetedBySplitter()) {
            board.AddTileAtSlot(candidates.back(), SplitterOfLevel(_splitterAttributes->fillSize));
            --wanted;
        }
        candidates.pop_back();
    }
}

/// Prefers a tile that offers no move either, so that the level decides how many moves its board starts with.
bool ColorPicker::FillCellWithoutMatch(const Ref<Slot>& cell, PuzzleBoard& board) {
    // A copy, from which refused tiles are struck so that they are not drawn again for this cell;
    // the shared table stays whole for the next one.
    TileTable untried = _fillingProbabilities;
    Ptr<TileMessage> fallback;
    // A question box is given its colour on a copy, which strikes nothing from the table; hence the limit.
    for (size_t draws = 0; !untried.IsEmpty() && draws < kMaxFillAttempts; ++draws) {
        const Ptr<TileMessage> tile = NextTileMessage(untried, {}, nullptr, board);
        if (!tile) {
            break;
        }
        // The tile has to lie on the board to be tested, since the match finder reads the board.
        // The next draw replaces it if it is refused.
        if (board.AddTileAtSlot(cell, tile) && !FormsMatch(cell, board)) {
            if (!OffersMove(cell, board)) {
                return true;
            }
            fallback = tile;
        }
        untried.Remove(tile);
    }
    // The cell may still hold a later tile that was refused, so the fallback is placed again.
    // Without a fallback the answer is false, and the caller starts the board over.
    return fallback && board.AddTileAtSlot(cell, fallback);
}

/// Tries the table's colours on each cell in turn until the board offers enough moves. A colour that gives no move
/// goes back, so that a cell the search passes over keeps the colour it was filled with and a board of few neighbours
/// keeps its mix.
void ColorPicker::AddMatches(const SlotList& cells, int minMatches, PuzzleBoard& board) {
    for (const Ref<Slot>& cell : cells) {
        // Counted anew before each cell, because one exchanged colour can add or remove moves at
        // other cells too.
        if (board.GetMatchFinder().MoveCount() >= minMatches) {
            return;
        }
        for (const TileTable::Entry& candidate : _fillingProbabilities.Entries()) {
            const Ptr<Tile> previous = cell->GetTile();
            board.AddTileAtSlot(cell, candidate.tile);
            const bool formsMatch = FormsMatch(cell, board);
            // A colour that completes a match is refused even if it offers a move, which keeps the
            // board free of ready matches.
            if (!formsMatch && OffersMove(cell, board)) {
                break;
            }
            PutBack(previous, cell);
        }
    }
}

void ColorPicker::PlaceSpiders(PuzzleBoard& board) {
    if (!_settings->spiders) {
        return;
    }
    std::vector<Ptr<PuzzlePointMessage>> locations = _settings->spiders->locations;
    int wanted = _settings->spiders->initialOnBoard;
    if (std::ssize(locations) < wanted) {
        Log::Info("InitialOnBoard > SpiderLocationCount");
    }
    // Shuffles from the end, so that each order is equally likely: 4 locations take 3 swaps, with
    // partners drawn from the first 4, 3 and then 2 entries.
    for (auto count = static_cast<int>(locations.size()); count > 1; --count) {
        Swap(locations, _random.Next(count), count - 1);
    }
    for (const Ptr<PuzzlePointMessage>& location : locations) {
        const Ref<Slot> cell = board.SlotAt(location->Position());
        // Only a coloured tile can turn into a spider, since the spider takes over its colour.
        // Unsuitable locations do not lower `wanted`, so later ones make up for them.
        if (wanted <= 0 || !cell || !cell->HasTileWithProperty(TilePropertyType::Colored)) {
            continue;
        }
        const auto settings = New<TilePropertySpiderMessage>();
        settings->color = cell->GetTile()->GetColor();
        // Changing the kind of the tile also replaces the view of one that the level placed.
        if (const auto spider =
                board.GetTileFactory().TileForTileMessage(TileMessage::Of(TilePropertyType::Spider, settings))) {
            cell->GetTile()->SetProperty(spider->Property());
            --wanted;
        }
    }
}

} // namespace velmora
