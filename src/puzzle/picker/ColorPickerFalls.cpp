/*
 * Chooses the tile that falls next from an entrance. The sources are asked in a fixed order and
 * the first to answer wins: event currencies, the pacing of splitters, the level's opening
 * sequence, then `NextTileMessage` with a weight table. The fall counter moves before any of them,
 * since the currencies and the opening sequence go by it.
 */
#include "puzzle/picker/ColorPicker.h"

#include "core/collections/Contributions.h"
#include "core/extensions/ListExtensions.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/CurrencyDrops.h"
#include "puzzle/control/LevelKinds.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/LevelRules.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/tiles/pieces/TilePropertySplitter.h"

namespace velmora {

namespace {

/// Asks the events that drop their currency in order; the first that must fall now is the tile.
Ptr<TileMessage> OfferCurrencies(const FallingTile& falling, TileTable& table) {
    for (const auto& item : Contributions<CurrencyDrops>::All()) {
        if (!item.entry.offer) {
            continue;
        }
        if (Ptr<TileMessage> tile = item.entry.offer(falling, table)) {
            return tile;
        }
    }
    return nullptr;
}

} // namespace

Ptr<TileMessage> ColorPicker::NextFallingTileMessage(PuzzleBoard& board, const Ref<Slot>& entrance) {
    ++_fallenTiles;
    std::optional<TileTable> customTable = CustomTableAt(*entrance);
    // A custom table is built anew for each fall, so what an offer changes in it lasts for one
    // tile; a change to `_fallingProbabilities` carries over to later falls.
    TileTable& table = customTable ? *customTable : _fallingProbabilities;
    std::set<TilePropertyType> excludedTiles;

    Ptr<TileMessage> tile = OfferCurrencies({*_puzzle, EventsApply(), _fallenTiles}, table);
    // Runs only when no currency fell, so a fall that a currency takes does not advance the
    // splitter beat.
    tile = tile ? tile : PaceSplitters(board, excludedTiles);
    tile = tile ? tile : NextOpeningTile();
    if (!tile) {
        const Ptr<SpawnerMessage> spawner = GetFirst(_settings->spawners, [&](const Ptr<SpawnerMessage>& candidate) {
            return candidate->x == entrance->X && candidate->y == entrance->Y;
        });
        tile = NextTileMessage(table, excludedTiles, spawner, board);
    }
    for (const auto& item : Contributions<CurrencyDrops>::All()) {
        // Every entry hears of the tile whatever its source, not just of those it offered itself.
        if (tile && item.entry.fell) {
            item.entry.fell(*tile);
        }
    }
    return tile;
}

std::optional<TileTable> ColorPicker::CustomTableAt(const Slot& entrance) const {
    const auto custom = GetFirst(_settings->customEntrances, [&](const Ptr<CustomEntranceMessage>& candidate) {
        return candidate->location && candidate->location->Position() == entrance.Position();
    });
    if (!custom || custom->matchDefaultFall || !custom->tileAttributes || custom->tileAttributes->data.empty()) {
        return std::nullopt;
    }
    return MakeTable(*custom->tileAttributes, TableUse::Falling);
}

bool ColorPicker::EventsApply() const {
    return !LevelMoves::OfLevel().InTutorial() && !LevelKinds::ApartFromCareer(*_puzzle);
}

/// Keeps the splitter pieces on the board between the level's limits. Answers a splitter that must fall now.
Ptr<TileMessage> ColorPicker::PaceSplitters(PuzzleBoard& board, std::set<TilePropertyType>& excludedTiles) {
    const SplitterAttributeMessage& limits = *_splitterAttributes;
    if (limits.minPotentialPieces <= 0 && limits.maxPotentialPieces <= 0) {
        return nullptr;
    }
    const int pieces = TilePropertySplitter::GetPotentialSplittersOnBoard(board);
    // Counts the splitter that could fall next: with a maximum of 6, a fall size of 3 and 4 pieces
    // on the board, 6 < 7 is too many. A maximum of 0 sets no upper limit.
    const bool tooMany = limits.maxPotentialPieces != 0 && limits.maxPotentialPieces < pieces + limits.fallSize;
    const bool tooFew = !tooMany && pieces < limits.minPotentialPieces;
    const bool onBeat = _lastDroppedSplitter == 0;
    // The beat advances whether or not a splitter is needed, so a shortage that begins between
    // beats waits for the next one.
    _lastDroppedSplitter = (_lastDroppedSplitter + 1) % PERIOD_BETWEEN_SPLITTER_DROPS;
    if (tooFew && onBeat) {
        return SplitterOfLevel(limits.fallSize);
    }
    // A shortage off the beat also bars splitters, or the draw could bring one ahead of its time.
    if (tooMany || tooFew) {
        excludedTiles.insert(TilePropertyType::Splitter);
    }
    return nullptr;
}

/// Levels are authored with a first entry that never falls.
Ptr<TileMessage> ColorPicker::NextOpeningTile() {
    // The colour below is written into the tile, hence the copy.
    const Ptr<TileMessage> tile = CopyOf(GetValueOrDefault(_settings->initialFallTiles, _fallenTiles));
    if (tile && tile->property->type == TilePropertyType::Special) {
        TilePropertySpecialMessage& special = *tile->property->special;
        if (special.specialType != SpecialTileType::TypeDestroyer && special.color == TileColor::None) {
            special.color = FindFallingColor();
        }
    }
    return tile;
}

} // namespace velmora
