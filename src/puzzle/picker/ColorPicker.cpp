/*
 * Turns the level's tile attributes into two weighted tables, one for tiles that fall in and one
 * for the first fill, and answers requests for a colour, a tile, an ingredient or a spider's slot.
 * Setup has to run first, since the other methods read the settings, tables and counters that it
 * stores. NextTileMessage settles the plastics still owed before it draws from a table.
 * Ingredients are counted apart from the tables in _ingredients, which the collapse code also
 * reads and lowers.
 */
#include "puzzle/picker/ColorPicker.h"

#include "core/extensions/ListExtensions.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/LevelRules.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/tiles/TilePropertyColored.h"

namespace velmora {

namespace {

/// The colour of a plain or a wrapped piece; none for every other tile.
std::optional<TileColor> PieceColor(const TilePropertyMessage& tile) {
    // Both the type and the payload pointer are tested, because a message may name a type without
    // carrying its payload.
    if (tile.type == TilePropertyType::Colored && tile.colored) {
        return tile.colored->color;
    }
    if (tile.type == TilePropertyType::Wrapped && tile.wrapped) {
        return tile.wrapped->color;
    }
    return std::nullopt;
}

/// Deadweights and plastics stop falling in once the board holds all that the goal needs.
bool IsStillWanted(const TilePropertyMessage& tile, const PuzzleBoard& board) {
    // Every other type is wanted at all times, so the goal is looked up for these two only.
    if (tile.type != TilePropertyType::Deadweight && tile.type != TilePropertyType::Plastic) {
        return true;
    }
    const Ptr<RecipeItemMessage> item = RecipeItemMessage::ForTile(tile.type);
    if (tile.type == TilePropertyType::Plastic && tile.plastic) {
        item->artVariant = tile.plastic->artVariant;
        // Each real colour becomes Any, so coloured plastics are counted together, while plastics
        // of colour None are counted apart from them.
        item->color = tile.plastic->color == TileColor::None ? TileColor::None : TileColor::Any;
    } else if (tile.deadweight) {
        item->artVariant = tile.deadweight->artVariant;
    }
    // With a goal of 5, a board that holds 4 still takes one more and a board that holds 5 does
    // not.
    return board.GetRecipeItemCount(item) < LevelGoals::OfLevel().RecipeCount(item);
}

// How willingly a spider takes a tile: a Second is used only when there is no First, and a Never
// is not used at all.
enum class SpiderChoice { First, Second, Never };

// Jumbo coloured tiles and specials rank behind plain ones. Plastics rank First except in the
// garden ruleset, where they are ruled out.
SpiderChoice RankForSpider(const Tile& tile) {
    switch (tile.Type()) {
    case TilePropertyType::Colored:
        return TilePropertyColored::IsJumbo(tile.Property()) ? SpiderChoice::Second : SpiderChoice::First;
    case TilePropertyType::Plastic: return PuzzleConfig::IsGarden() ? SpiderChoice::Never : SpiderChoice::First;
    case TilePropertyType::Wrapped:
    case TilePropertyType::Copycat: return SpiderChoice::First;
    case TilePropertyType::Special: return SpiderChoice::Second;
    default: return SpiderChoice::Never;
    }
}

} // namespace

// Starts from a random seed. Setup leaves the generator alone, so a seed given through
// SetupWithSeed holds whether it comes before or after Setup.
ColorPicker::ColorPicker() : _random(Random().Next()) {}

void ColorPicker::Setup(const Ptr<PuzzleMessage>& puzzle) {
    _puzzle = puzzle;
    _settings = puzzle->settings;
    _splitterAttributes = puzzle->splitterAttributes;
    _extraColors = _fallenTiles = _lastDroppedSplitter = _movesMade = _requiredPlastics = 0;
    // MakeTable reads _puzzle and _splitterAttributes, so both tables must be built after those
    // are assigned.
    _fallingProbabilities = MakeTable(*puzzle->tileAttributes, TableUse::Falling);
    _fillingProbabilities = MakeTable(*puzzle->tileAttributes, TableUse::Filling);
    CountIngredientsToBring(*puzzle);
}

// Entries without a positive weight for the chosen use are left out, so a tile may be in one table
// and missing from the other.
TileTable ColorPicker::MakeTable(const TileAttributeDictionaryMessage& attributes, TableUse use) const {
    const bool falling = use == TableUse::Falling;
    TileTable table;
    for (const auto& [tile, weights] : attributes.data) {
        const float weight = falling ? weights->fallProbability : weights->fillProbability;
        if (weight <= 0) {
            continue;
        }
        // FixupColored changes the tile it is given, so it works on a copy and the level's own
        // message stays as it was.
        Ptr<TileMessage> copy = tile->Copy();
        if (copy->property->type == TilePropertyType::Colored && copy->property->colored) {
            FixupColored(*_puzzle, *copy->property->colored);
        } else if (copy->property->type == TilePropertyType::Splitter) {
            // The splitter from the attributes is replaced altogether, since its level depends on
            // whether it falls in or fills the board.
            copy = SplitterOfLevel(falling ? _splitterAttributes->fallSize : _splitterAttributes->fillSize);
        }
        table.Add(copy, weight);
    }
    return table;
}

Ptr<TileMessage> ColorPicker::SplitterOfLevel(int level) {
    const auto splitter = New<TilePropertySplitterMessage>();
    splitter->level = level;
    return TileMessage::Of(TilePropertyType::Splitter, splitter);
}

// Takes saved amounts when there are any, otherwise the level's own, then subtracts the
// ingredients already in the cells. With 3 needed and 2 in the cells, 1 is left to bring.
void ColorPicker::CountIngredientsToBring(const PuzzleMessage& puzzle) {
    _ingredients.clear();
    const RecipeAmountMap amounts =
        puzzle.savedRecipeAmounts.empty() ? puzzle.RecipeAmounts() : puzzle.savedRecipeAmounts;
    for (const auto& [item, amount] : amounts) {
        if (item->tilePropertyType == TilePropertyType::DropIngredient && amount > 0) {
            _ingredients[item->dropIngredientType] = amount;
        }
    }
    for (const Ptr<SlotMessage>& cell : puzzle.slots) {
        const Ptr<TilePropertyMessage>& tile = cell->tileProperty;
        if (!tile || tile->type != TilePropertyType::DropIngredient || !tile->dropIngredient) {
            continue;
        }
        const DropIngredientType type = tile->dropIngredient->type;
        // A type is erased when its count reaches zero, and contains skips further cells of that
        // type, so no count goes below 1 here.
        if (_ingredients.contains(type) && --_ingredients[type] < 1) {
            _ingredients.erase(type);
        }
    }
}

void ColorPicker::SetExtraColors(int value) {
    // Only the difference is added, as the table already has the earlier extras: going from 1 to 3
    // adds two colours.
    if (value > _extraColors) {
        AddColorsToReduceCascades(value - _extraColors);
    }
    _extraColors = value;
}

// Each new colour gets the average weight of the colours present. Entries of 10 and 20 for two
// colours plus a wrapped piece of 6 in one of them give 36 / 2 = 18. Fewer colours are added when
// the ruleset's range runs out of unused ones.
void ColorPicker::AddColorsToReduceCascades(int newColors) {
    std::set<TileColor> present;
    float totalWeight = 0;
    for (const TileTable::Entry& entry : _fallingProbabilities.Entries()) {
        if (const std::optional<TileColor> color = PieceColor(entry.Property())) {
            present.insert(*color);
            totalWeight += entry.weight;
        }
    }
    // Without a coloured entry there is no weight to copy, and the average below would divide by
    // zero.
    if (present.empty()) {
        return;
    }
    const float average = totalWeight / static_cast<float>(present.size());
    const int lastColor = ColorNumber(PuzzleConfig::IsGarden() ? TileColor::Color5 : TileColor::Color6);
    for (int number = 1; number <= lastColor && newColors > 0; ++number) {
        if (const auto color = static_cast<TileColor>(number); !present.contains(color)) {
            _fallingProbabilities.Add(TileMessage::Colored(color), average);
            --newColors;
        }
    }
}

// Joins three sources, because a colour may be missing from the tables and still come from a
// collapse group or sit in a Pinata on the board.
OrderedSet<TileColor> ColorPicker::GetColors() const {
    OrderedSet<TileColor> colors;
    for (const TileTable* table : {&_fallingProbabilities, &_fillingProbabilities}) {
        for (const TileTable::Entry& entry : table->Entries()) {
            if (const std::optional<TileColor> color = PieceColor(entry.Property()); color && entry.weight > 0) {
                colors.insert(*color);
            }
        }
    }
    for (const Ptr<CollapsePickerMessage>& group : _settings->collapsePickers) {
        for (const Ptr<CollapsePickerTileMessage>& choice : group->tiles) {
            if (choice->tile->property->type == TilePropertyType::Colored) {
                colors.insert(choice->tile->property->colored->color);
            }
        }
    }
    for (const Ptr<Tile>& tile : LevelBoard().Tiles()) {
        if (tile->Type() == TilePropertyType::Pinata) {
            colors.insert(tile->Property()->GetColor());
        }
    }
    return colors;
}

// Only Colored entries take part, so a wrapped piece in the table does not affect the draw.
TileColor ColorPicker::DrawColor(const TileTable& table) {
    const Ptr<TileMessage> tile = table.Draw(
        _random, [](const TilePropertyMessage& candidate) { return candidate.type == TilePropertyType::Colored; });
    return tile ? tile->property->colored->color : TileColor::Any;
}

TileColor ColorPicker::FindFallingColor(PuzzleBoard* board, const Ref<Slot>& entrance) {
    // A collapse level may have no falling table; its colours then come from the picker groups,
    // which need the board and the entrance. Without a board the answer is None.
    if (PuzzleConfig::IsCollapse() && _fallingProbabilities.IsEmpty()) {
        return board ? NextFallingColorCollapse(*board, entrance) : TileColor::None;
    }
    return DrawColor(_fallingProbabilities);
}

Ptr<TileMessage> ColorPicker::NextTileMessage(const TileTable& probabilities,
                                              const std::set<TilePropertyType>& excludedTiles,
                                              const Ptr<SpawnerMessage>& spawner, PuzzleBoard& board) {
    RefreshPendingQueue(board);
    // Owed plastics come before the table and ignore excludedTiles. A spawner that doesn't give
    // plastics leaves the debt for a later call.
    if (_requiredPlastics > 0 && (!spawner || spawner->plastic)) {
        --_requiredPlastics;
        const auto plastic = New<TilePropertyPlasticMessage>();
        plastic->hitpoints = 1;
        return TileMessage::Of(TilePropertyType::Plastic, plastic);
    }
    const bool limitObstacles = PuzzleConfig::IsAvalanche();
    Ptr<TileMessage> tile = probabilities.Draw(_random, [&](const TilePropertyMessage& candidate) {
        return !excludedTiles.contains(candidate.type) && (!limitObstacles || IsStillWanted(candidate, board));
    });
    if (tile && tile->property->type == TilePropertyType::QuestionBox &&
        tile->property->questionBox->color == TileColor::None) {
        // The drawn tile may be the table's own entry. Colouring it in place would give every
        // later question box from that entry the same colour.
        tile = tile->Copy();
        tile->property->questionBox->color = FindFallingColor();
    }
    return tile;
}

void ColorPicker::RefreshPendingQueue(PuzzleBoard& board) {
    if (!PuzzleConfig::IsMocha()) {
        return;
    }
    const BoardLevelState& state = LevelState();
    const Ptr<ItemSpawnMessage>& plastic = _settings->plastic;
    // The exchange stands first so that the new move count is stored even when the method returns
    // here. Further calls in the same move then find equal counts and leave the debt alone.
    if (std::exchange(_movesMade, state.movesMade) == state.movesMade || !plastic || _movesMade == 0) {
        return;
    }
    if (plastic->spawnInterval == 0) {
        _requiredPlastics = 0;
    } else if (plastic->spawnInterval > 0 && _movesMade % plastic->spawnInterval == 0) {
        // An interval of 3 makes one plastic due after moves 3, 6 and 9. On other moves an unpaid
        // debt from before is kept.
        _requiredPlastics = 1;
    }
    // A removal in this turn counts as one plastic still present. With 3 wanted, 1 on the board
    // and some just removed, the count is 2 and one plastic is owed. This figure replaces the
    // interval's; it is not added to it.
    const int count = board.GetPlasticCount() + (state.plasticsRemovedThisTurn > 0 ? 1 : 0);
    if (count < plastic->initialOnBoard) {
        _requiredPlastics = plastic->initialOnBoard - count;
    }
}

Ptr<TileMessage> ColorPicker::NextDropIngredient() {
    int total = 0;
    for (const auto& [type, count] : _ingredients) {
        total += count;
    }
    if (PuzzleConfig::IsGarden() || !_settings->ingredients || total <= 0) {
        return nullptr;
    }
    // Each type is as likely as its remaining count. With counts 2 and 1 and a pick of 2, the
    // first type fails 2 > 2 and lowers the pick to 0, then the second passes 1 > 0. A count of
    // zero can't win.
    int pick = Random::Shared().Next(total);
    for (const auto& [type, count] : _ingredients) {
        if (count > pick) {
            const auto ingredient = New<TilePropertyDropIngredientMessage>();
            ingredient->type = type;
            return CountIngredientBrought(TileMessage::Of(TilePropertyType::DropIngredient, ingredient));
        }
        pick -= count;
    }
    return nullptr;
}

// Returns the tile it was given, so callers can wrap their result in it. Tiles other than
// ingredients pass through uncounted.
Ptr<TileMessage> ColorPicker::CountIngredientBrought(const Ptr<TileMessage>& tile) {
    const TilePropertyMessage& property = *tile->property;
    if (property.type == TilePropertyType::DropIngredient && _ingredients.contains(property.dropIngredient->type)) {
        --_ingredients[property.dropIngredient->type];
    }
    return tile;
}

Ref<Slot> ColorPicker::FindSpiderSlot(PuzzleBoard& board) const {
    if (!_settings->spiders) {
        return nullptr;
    }
    std::map<SpiderChoice, SlotList> choices;
    for (const Ptr<PuzzlePointMessage>& location : _settings->spiders->locations) {
        if (const Ref<Slot> slot = board.SlotAt(location->Position()); slot && slot->HasTile()) {
            // Slots ranked Never are stored under their own key, which the choice below does not
            // look up.
            choices[RankForSpider(*slot->GetTile())].push_back(slot);
        }
    }
    return RandomElement(choices[choices.contains(SpiderChoice::First) ? SpiderChoice::First : SpiderChoice::Second]);
}

} // namespace velmora
