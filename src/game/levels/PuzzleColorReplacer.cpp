/*
 * Gives a level a required colour by renaming one that it already has. One walk over the level's
 * coloured parts, Process, serves both passes: EnsureColor first runs it with a callback that
 * collects colours, then runs it on a deep copy with a callback that rewrites them. Because both
 * passes visit the same places, every colour that was collected can also be replaced.
 */
#include "game/levels/PuzzleColorReplacer.h"

#include "messages/puzzle/LevelGoalMessage.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/puzzle/PuzzleSettingsMessage.h"
#include "messages/puzzle/SlotMessage.h"
#include "messages/puzzle/TileKindMessages.h"
#include "messages/puzzle/TileMessage.h"

namespace velmora {

namespace {

using ColorProcessor = std::function<void(TileColor&)>;

void ProcessTile(const ColorProcessor& process, const Ptr<TilePropertyMessage>& tile) {
    // The settings have different types but each has a color, so a fold visits them all and skips
    // the absent ones.
    auto visit = [&](const auto&... settings) { ((settings ? process(settings->color) : void()), ...); };
    if (tile) {
        visit(tile->colored, tile->special, tile->breakable, tile->pinata, tile->questionBox, tile->plastic,
              tile->wrapped, tile->chargeableCannon);
    }
}

/// A colour is part of a key's identity, so a table whose keys may have changed is filled anew.
template <class Table, class Visit>
void ProcessKeys(Table& table, Visit visit) {
    // The table is emptied before the loop, so the old entries are walked while the new ones go in
    // under their changed keys.
    for (const auto& [key, value] : std::exchange(table, {})) {
        visit(*key, value);
        table[key] = value;
    }
}

void Process(const ColorProcessor& process, PuzzleMessage& puzzle) {
    // Such a level is not visited at all, so the collecting pass finds no colours and EnsureColor
    // answers null.
    if (!puzzle.goal || !puzzle.goal->Items()) {
        Log::Info(Concat("Unsupported LevelType: ", puzzle.goal ? EnumName(puzzle.goal->levelType) : "none"));
        return;
    }
    ProcessKeys(puzzle.goal->Items()->data, [&](RecipeItemMessage& item, int) { process(item.color); });
    ProcessKeys(puzzle.tileAttributes->data, [&](TileMessage& tile, const Ptr<TileAttributeMessage>& weights) {
        // A tile kind that can neither fall nor fill adds no colour here; one that lies on the
        // board is still met through its slot.
        if (weights->fallProbability > 0 || weights->fillProbability > 0) {
            ProcessTile(process, tile.property);
        }
    });
    for (const Ptr<SlotMessage>& slot : puzzle.slots) {
        ProcessTile(process, slot->tileProperty);
    }
    for (const Ptr<SlotGeneratorMessage>& generator : puzzle.slotGenerators) {
        ProcessTile(process, generator->slot ? generator->slot->tileProperty : nullptr);
    }
    for (const Ptr<ChainLockMessage>& lock : puzzle.chainLocks) {
        process(lock->color);
    }
    for (const Ptr<TileMessage>& tile : puzzle.settings->initialFallTiles) {
        ProcessTile(process, tile->property);
    }
}

} // namespace

Ptr<PuzzleMessage> PuzzleColorReplacer::EnsureColor(PuzzleMessage& puzzle, TileColor requiredColor) {
    std::set<TileColor> colors;
    Process([&](TileColor& color) { colors.insert(color); }, puzzle);
    // None and Any name no particular colour, so neither may be chosen as the one to replace.
    colors.erase(TileColor::None);
    colors.erase(TileColor::Any);
    if (colors.empty() || colors.contains(requiredColor)) {
        return nullptr;
    }

    // The set is sorted, so its last element is the highest colour: with 1, 2 and 5 present and 3
    // required, 5 becomes 3.
    const TileColor oldColor = *colors.rbegin();
    Ptr<PuzzleMessage> copy = puzzle.DeepClone<PuzzleMessage>();
    Log::Info(Concat("Replacing color ", ColorNumber(oldColor), " to ", ColorNumber(requiredColor)));
    Process([&](TileColor& color) { color = color == oldColor ? requiredColor : color; }, *copy);
    return copy;
}

} // namespace velmora
