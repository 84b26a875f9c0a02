/*
 * Answers the rule questions of a level: when and where spiders and drop ingredients may enter,
 * how many ingredients are on the board, and which symbol a group of coloured tiles shows. The
 * spawn checks compare the level's settings with the board's counts and with the counters in the
 * level state; they only read those counters, so resetting them is up to the caller. The symbol
 * code turns the ruleset into a list of size limits, drops those the level does not allow, and
 * applies the rest to the connector scores.
 */
#include "puzzle/control/BoardController.h"

#include "core/extensions/ListExtensions.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/tiles/TilePropertyColored.h"
#include "puzzle/tiles/pieces/TilePropertyQuestionBox.h"

namespace velmora {

namespace {

// A `maxOnBoard` below 1 means no limit. With `maxOnBoard` 3, `initialOnBoard` 2,
// `spawnAfterCollect` 1 and `spawnInterval` 5, two ingredients on the board hold back the next one
// however many moves pass; once one is left, it may come after 5 moves.
bool CookieSpawnsIngredient(const ItemSpawnMessage& spawn, int onBoard, int movesSince) {
    const bool isFull = spawn.maxOnBoard >= 1 && onBoard >= spawn.maxOnBoard;
    const bool awaitsCollection = spawn.spawnAfterCollect >= 1 && onBoard >= spawn.initialOnBoard;
    return !isFull && !awaitsCollection && movesSince >= spawn.spawnInterval;
}

// Below `initialOnBoard` the next one comes without waiting. From there on only the interval
// counts, an interval below 1 turns timed spawns off, and `maxOnBoard` is not consulted.
bool ZivadSpawnsIngredient(const ItemSpawnMessage& spawn, int onBoard, int movesSince) {
    return onBoard < spawn.initialOnBoard || (spawn.spawnInterval >= 1 && movesSince >= spawn.spawnInterval);
}

// Here `maxOnBoard` is a hard limit, so 0 allows none at all, unlike in the Cookie rule.
bool CandySpawnsIngredient(const ItemSpawnMessage& spawn, int onBoard, int movesSince) {
    return onBoard < spawn.maxOnBoard && (onBoard < spawn.initialOnBoard || movesSince >= spawn.spawnInterval);
}

/// A group larger than `aboveSize` shows the symbol, if the level allows the special that `gate` names.
struct SymbolRule {
    SpecialTileType gate;
    int aboveSize;
    CollapseSymbol symbol;
};

// Rules must stay ordered from the largest size to the smallest, because the first that fits is
// taken. Under CollapseAlpha a group of 11 or more shows LargeBomb, 8 to 10 Bomb, and 5 to 7
// Blaster.
std::vector<SymbolRule> SymbolRules(Ruleset ruleset) {
    using enum SpecialTileType;
    constexpr SymbolRule kBlaster{RowBlaster, 4, CollapseSymbol::Blaster};
    switch (ruleset) {
    case Ruleset::CollapseAlpha:
        return {{LargeBomb, 10, CollapseSymbol::LargeBomb}, {Bomb, 7, CollapseSymbol::Bomb}, kBlaster};
    case Ruleset::CollapseBeta:
        return {{LargeBomb, 8, CollapseSymbol::LargeBomb},
                {Bomb, 6, CollapseSymbol::Bomb},
                {SquareBomb, 4, CollapseSymbol::SmallBomb}};
    case Ruleset::CollapseGamma:
        return {{TypeDestroyer, 9, CollapseSymbol::TypeDestroyer}, {SquareBomb, 7, CollapseSymbol::Bomb}, kBlaster};
    default:
        return {{TypeDestroyer, 8, CollapseSymbol::TypeDestroyer}, {SquareBomb, 6, CollapseSymbol::Bomb}, kBlaster};
    }
}

// The blaster symbol stands for both directions, so permission for either blaster is enough.
bool Allows(const PuzzleMessage& puzzle, SpecialTileType gate) {
    return puzzle.IsSpecialTileTypeAllowed(gate) ||
           (gate == SpecialTileType::RowBlaster && puzzle.IsSpecialTileTypeAllowed(SpecialTileType::ColumnBlaster));
}

} // namespace

const std::vector<Ptr<PuzzlePointMessage>>& BoardController::GetEntrances() const {
    return _settings->entrances;
}

const std::vector<Ptr<CustomEntranceMessage>>& BoardController::GetCustomEntrances() const {
    return _settings->customEntrances;
}

bool BoardController::ShouldAddSpider() const {
    const Ptr<ItemSpawnMessage>& spawn = _settings->spiders;
    // A `maxOnBoard` of 0 means no limit; a level without spider settings adds none.
    if (!spawn || (spawn->maxOnBoard > 0 && _board->GetSpiderCount() >= spawn->maxOnBoard)) {
        return false;
    }
    return _state->numMovesSinceLastSpiderDrop >= spawn->spawnInterval;
}

bool BoardController::ShouldAddDropIngredientTile() const {
    // Without ingredient settings the answer is no, and the rule is not called.
    const auto bySettings = [this](bool (*rule)(const ItemSpawnMessage&, int, int)) {
        return _settings->ingredients &&
               rule(*_settings->ingredients, _board->GetIngredientCount(), _state->numMovesSinceLastIngredientDrop);
    };
    // Collapse levels follow the Cookie rule whatever their own ruleset. The default case leaves
    // the choice to the goals and counts dropped pieces instead of moves.
    switch (PuzzleConfig::IsCollapse() ? Ruleset::Cookie : PuzzleConfig::GetRuleset()) {
    case Ruleset::Garden: return false;
    case Ruleset::Zivad: return bySettings(ZivadSpawnsIngredient);
    case Ruleset::Cookie: return bySettings(CookieSpawnsIngredient);
    case Ruleset::Candy: return bySettings(CandySpawnsIngredient);
    default: return LevelGoals::OfLevel().ShouldAddDropIngredientTile(_state->numPiecesDroppedSinceLastIngredient);
    }
}

bool BoardController::IsTileSuitableForIngredientDrop(const Ref<Slot>& entrance) const {
    const auto isAtEntrance = [&](const auto& place) { return place->x == entrance->X && place->y == entrance->Y; };
    switch (PuzzleConfig::GetRuleset()) {
    case Ruleset::Zivad: {
        const Ptr<SpawnerMessage> spawner = GetFirst(_settings->spawners, isAtEntrance);
        // An entrance without a spawner is suitable; where there is one, its own flag decides.
        return !spawner || spawner->dropIngredient;
    }
    case Ruleset::Cookie:
    case Ruleset::Candy:
    case Ruleset::Garden:
        return _settings->ingredients && std::ranges::any_of(_settings->ingredients->locations, isAtEntrance);
    case Ruleset::Arctic:
        // Rules out the columns that hold a collection slot: one at X = 3 excludes an entrance at
        // X = 3, whatever its row.
        return std::ranges::none_of(_state->dropIngredientCollectionSlots,
                                    [&](const Ref<Slot>& slot) { return slot->X == entrance->X; });
    default: return true;
    }
}

DropIngredientCounts BoardController::DropIngredientCountsOnScreen() const {
    DropIngredientCounts counts;
    for (const Ptr<Tile>& tile : _board->Tiles()) {
        if (tile->Type() == TilePropertyType::DropIngredient) {
            ++counts[tile->GetDropIngredientType()];
        } else if (const auto box = tile->PropertyForType<TilePropertyQuestionBox>()) {
            // One box can hold several ingredients, and each is counted.
            for (const Ptr<TileMessage>& content : box->Tiles()) {
                if (content->property->type == TilePropertyType::DropIngredient) {
                    ++counts[content->property->dropIngredient->type];
                }
            }
        }
    }
    return counts;
}

void BoardController::RecomputeSymbols() {
    std::vector<SymbolRule> rules = SymbolRules(PuzzleConfig::GetRuleset());
    // Once a rule is dropped, its groups fall to the next smaller one: under CollapseAlpha without
    // LargeBomb, a group of 12 shows Bomb.
    std::erase_if(rules, [this](const SymbolRule& rule) { return !Allows(*_board->Puzzle(), rule.gate); });
    const std::vector<std::vector<int>> scores = _board->GetConnectorScores();
    for (const Ref<Slot>& slot : _board->AllSlots()) {
        if (const auto block = slot->TileProperty<TilePropertyColored>()) {
            const int size = scores[slot->X][slot->Y];
            // Set for every coloured tile, also when its group is too small for any rule, so that
            // no symbol from an earlier grouping stays behind.
            block->SetCollapseSymbol(
                GetFirst(rules, [=](const SymbolRule& rule) { return size > rule.aboveSize; }).symbol);
        }
    }
}

void BoardController::ClearSymbols() {
    for (const Ref<Slot>& slot : _board->AllSlots()) {
        if (const auto block = slot->TileProperty<TilePropertyColored>()) {
            block->SetCollapseSymbol(CollapseSymbol::None);
        }
    }
}

} // namespace velmora
