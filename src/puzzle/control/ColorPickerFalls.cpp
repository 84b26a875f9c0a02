/*
 * Chooses the tile that falls next at an entrance. NextFallingTileMessage counts the tile, picks
 * the table for the entrance and asks a chain of sources: event currencies, VIP ticket, splitter
 * pacing and the level's opening list. The first tile answered wins and the later sources are not
 * asked; if none answers, the tile is drawn from the table. The earlier sources also prepare that
 * draw, by changing weights in the table or by excluding types.
 */
#include "puzzle/control/ColorPicker.h"

#include "core/extensions/ListExtensions.h"
#include "lte/LTE.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/pvp/GDTMessages.h"
#include "messages/pvp/PVPMessages.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelRules.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/tiles/pieces/TilePropertySplitter.h"
#include "pvp/match/PVPManager.h"
#include "pvp/tournament/GDTManager.h"
#include "vip/VIPManager.h"

namespace velmora {

namespace {

struct CurrencyDrop {
    TilePropertyType type;
    float probability;
    /// The falling tile that is this currency whatever the draw, or 0.
    int forcedAt;
};

// Without includeMatches only the limited time event can drop its currency.
std::vector<CurrencyDrop> RunningCurrencyDrops(const PuzzleMessage& puzzle, bool includeMatches) {
    std::vector<CurrencyDrop> drops;
    if (const Ptr<LTE> lte = GetLTE(puzzle); lte && lte->IsDropCurrency()) {
        // Forcing applies only while the player has no tickets, so that a level reaching that tile
        // empty-handed still gets one. The other two currencies follow the same rule.
        drops.push_back({TilePropertyType::LimitedTimeCurrency, LTE::DropInCurrencyModeProbability(),
                         lte->Tickets() == 0 ? ColorPicker::kForceTileDropLTE : 0});
    }
    if (!includeMatches) {
        return drops;
    }
    if (const auto match = PVPManager::Instance().CurrentMatch(); !IsExpired(match)) {
        drops.push_back({TilePropertyType::PVPCurrency, PVPManager::DropInCurrencyModeProbability(),
                         match->currencyEarned == 0 ? ColorPicker::kForceTileDropPVP : 0});
    }
    if (const auto expansion = CurrentExpansion(GDTManager::Instance().UserEvent()); !IsExpired(expansion)) {
        drops.push_back({TilePropertyType::GDTCurrency, GDTManager::DropInCurrencyModeProbability(),
                         expansion->currencyEarned == 0 ? ColorPicker::kForceTileDropGDT : 0});
    }
    return drops;
}

} // namespace

Ptr<TileMessage> ColorPicker::NextFallingTileMessage(PuzzleBoard& board, const Ref<Slot>& entrance) {
    ++_fallenTiles;
    std::optional<TileTable> customTable = CustomTableAt(*entrance);
    // A custom table is built for this call and discarded with it, while weights set in the shared
    // table last into later calls. The optional must outlive the reference to its content.
    TileTable& table = customTable ? *customTable : _fallingProbabilities;
    std::set<TilePropertyType> excludedTiles;

    Ptr<TileMessage> tile = OfferEventCurrencies(table);
    tile = tile ? tile : OfferVIPTicket(table);
    tile = tile ? tile : PaceSplitters(board, excludedTiles);
    tile = tile ? tile : NextOpeningTile();
    if (!tile) {
        const Ptr<SpawnerMessage> spawner = GetFirst(_settings->spawners, [&](const Ptr<SpawnerMessage>& candidate) {
            return candidate->x == entrance->X && candidate->y == entrance->Y;
        });
        // The spawner is null when none stands at this entrance.
        tile = NextTileMessage(table, excludedTiles, spawner, board);
    }
    // Checked after the choice, so a ticket is reported whether it was forced, listed or drawn.
    if (tile && tile->property->type == TilePropertyType::VIPTicket) {
        VIPManager::Instance().HandleTicketDropped();
    }
    return tile;
}

std::optional<TileTable> ColorPicker::CustomTableAt(const Slot& entrance) const {
    const auto custom = GetFirst(_settings->customEntrances, [&](const Ptr<CustomEntranceMessage>& candidate) {
        return candidate->location && candidate->location->Position() == entrance.Position();
    });
    // An entrance that asks for the default fall, or has no tile data, uses the shared table.
    if (!custom || custom->matchDefaultFall || !custom->tileAttributes || custom->tileAttributes->data.empty()) {
        return std::nullopt;
    }
    return MakeTable(*custom->tileAttributes, TableUse::Falling);
}

bool ColorPicker::EventsApply() const {
    return !GameController::Instance().InTutorial() && !_puzzle->IsTeamContestLevel();
}

/// Weighs the currencies of the running events into the table. Answers one that must fall now.
Ptr<TileMessage> ColorPicker::OfferEventCurrencies(TileTable& table) const {
    for (const CurrencyDrop& drop : RunningCurrencyDrops(*_puzzle, EventsApply())) {
        const Ptr<TileMessage> tile = TileMessage::Of(drop.type);
        // Turns a share into a weight. For a currency not yet in the table, a total of 90 and a
        // probability of 0.1 give 90 * 0.1 / 0.9 = 10, which is 10 of the new 100. The probability
        // must stay below 1, or the division fails.
        table.Set(tile, table.TotalWeight() * drop.probability / (1 - drop.probability));
        if (_fallenTiles == drop.forcedAt) {
            return tile;
        }
    }
    return nullptr;
}

Ptr<TileMessage> ColorPicker::OfferVIPTicket(TileTable& table) const {
    if (!EventsApply()) {
        return nullptr;
    }
    const Ptr<TileMessage> ticket = TileMessage::Of(TilePropertyType::VIPTicket);
    if (VIPManager::Instance().ShouldImmediatelyDropTicket(_fallenTiles)) {
        return ticket;
    }
    // Zeroed first, so that the total passed on the next line leaves out the weight the ticket had
    // from an earlier fall. The answer is used as a weight, and negative ones become 0.
    table.Set(ticket, 0);
    table.Set(ticket, std::max(0.f, VIPManager::Instance().GetTicketDropProbability(table.TotalWeight())));
    return nullptr;
}

/// Keeps the splitter pieces on the board between the level's limits. Answers a splitter that must fall now.
Ptr<TileMessage> ColorPicker::PaceSplitters(PuzzleBoard& board, std::set<TilePropertyType>& excludedTiles) {
    const SplitterAttributeMessage& limits = *_splitterAttributes;
    if (limits.minPotentialPieces <= 0 && limits.maxPotentialPieces <= 0) {
        return nullptr;
    }
    const int pieces = TilePropertySplitter::GetPotentialSplittersOnBoard(board);
    // Counts the pieces as if one more splitter had fallen. With a maximum of 10 and a fall size
    // of 4, 6 pieces still allow one, but 7 would make 11 and are too many. A maximum of 0 means
    // no upper limit.
    const bool tooMany = limits.maxPotentialPieces != 0 && limits.maxPotentialPieces < pieces + limits.fallSize;
    // The maximum has precedence: no splitter is forced when it would overshoot, even below the
    // minimum.
    const bool tooFew = !tooMany && pieces < limits.minPotentialPieces;
    const bool onBeat = _lastDroppedSplitter == 0;
    // Counts the calls that get this far, not splitters dropped, so the beat moves on even when
    // none is needed.
    _lastDroppedSplitter = (_lastDroppedSplitter + 1) % PERIOD_BETWEEN_SPLITTER_DROPS;
    if (tooFew && onBeat) {
        return SplitterOfLevel(limits.fallSize);
    }
    // Off the beat, a shortage also bars splitters from the draw, so that they come only at the
    // forced pace. Between the limits the draw is left alone.
    if (tooMany || tooFew) {
        excludedTiles.insert(TilePropertyType::Splitter);
    }
    return nullptr;
}

/// Levels are authored with a first entry that never falls.
Ptr<TileMessage> ColorPicker::NextOpeningTile() {
    // The count is already 1 for the first tile, so entry 0 is passed over. Past the end of the
    // list the answer is null and the draw takes over.
    const Ptr<TileMessage> tile = CopyOf(GetValueOrDefault(_settings->initialFallTiles, _fallenTiles));
    if (tile && tile->property->type == TilePropertyType::Special) {
        TilePropertySpecialMessage& special = *tile->property->special;
        // A special listed without a colour gets one as it falls; a TypeDestroyer keeps None.
        if (special.specialType != SpecialTileType::TypeDestroyer && special.color == TileColor::None) {
            special.color = FindFallingColor();
        }
    }
    return tile;
}

} // namespace velmora
