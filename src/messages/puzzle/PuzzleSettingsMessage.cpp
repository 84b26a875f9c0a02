/*
 * Copies a level's spawn settings, picks seeds for a player level and binds the records here to
 * their protobuf field numbers. A copy begins member by member, then gives some records objects of
 * their own and clears what a copy must not carry. The numbers identify fields in stored data, so
 * a number in use has to stay with its field.
 */
#include "messages/puzzle/PuzzleSettingsMessage.h"

#include "engine/core/Strings.h"
#include "messages/base/Fields.h"

namespace velmora {

Ptr<SpawnerMessage> SpawnerMessage::Copy() const {
    auto copy = New<SpawnerMessage>(*this);
    copy->doom = false;
    return copy;
}

Ptr<PuzzleSettingsMessage> PuzzleSettingsMessage::Copy() const {
    auto copy = New<PuzzleSettingsMessage>(*this);
    // The member-wise copy still points at the same records, so these get separate ones. The
    // elements of `spawners`, `entrances` and the other lists kept here stay shared: editing one
    // shows in both messages.
    copy->spiders = CopyOf(spiders);
    copy->ingredients = CopyOf(ingredients);
    copy->plastic = CopyOf(plastic);
    // The test comes first because DeepClone is called through the pointer.
    copy->easyTiles = easyTiles ? easyTiles->DeepClone<TileAttributeDictionaryMessage>() : nullptr;
    copy->doom = nullptr;
    copy->bottle = nullptr;
    copy->customEntrances.clear();
    return copy;
}

std::vector<int> SeedPoolSegmentMessage::SeedsForLevel(int playerLevel) const {
    std::optional<int> bestStart;
    std::vector<int> bestSeeds;
    for (const auto& [band, seeds] : data) {
        // Only the text before the dash counts, and a key without a dash is read whole. The upper
        // end is ignored: level 600 still gets "101-500" when no later band starts by 600.
        const std::optional<int> start = ParseInt(band.substr(0, band.find('-')));
        // An empty optional sorts below any number, so the first band that qualifies wins at once.
        // For level 300 and bands from 1, 101 and 501, the start goes 1, then 101, and 501 is
        // passed over. The order of the bands therefore does not matter.
        if (start && *start <= playerLevel && start > bestStart) {
            bestStart = start;
            bestSeeds = seeds;
        }
    }
    return bestSeeds;
}

RECORD_FIELDS(ItemSpawnMessage) {
    PROTO(1, locations);
    PROTO(2, spawnInterval);
    PROTO(3, spawnAfterCollect);
    PROTO(4, maxOnBoard);
    PROTO(5, initialOnBoard);
    PROTO(6, level);
    PROTO(7, minOnBoard);
    PROTO(8, limit);
}

RECORD_FIELDS(SpawnerMessage) {
    PROTO(1, x);
    PROTO(2, y);
    PROTO(3, normal);
    PROTO(4, plastic);
    PROTO(5, dropIngredient);
    PROTO(6, doom);
}

RECORD_FIELDS(CustomEntranceMessage) {
    PROTO(1, location);
    PROTO(2, matchDefaultFall).Default(1);
    PROTO(3, tileAttributes);
}

RECORD_FIELDS(CollapsePickerTileMessage) {
    PROTO(1, tile);
    PROTO(2, weight);
}

RECORD_FIELDS(CollapsePickerMessage) {
    PROTO(1, id);
    PROTO(2, weight);
    PROTO(3, tiles);
    PROTO(4, conditions);
    PROTO(5, columns);
    PROTO(6, useForDrop);
    PROTO(7, slotIndexes);
    PROTO(8, generatePerTurn);
}

RECORD_FIELDS(PuzzleSettingsMessage) {
    PROTO(1, spiders);
    PROTO(2, ingredients);
    PROTO(3, entrances);
    PROTO(4, initialFallTiles);
    PROTO(5, doom);
    PROTO(6, plastic);
    PROTO(8, spawners);
    PROTO(9, easyTiles);
    PROTO(10, collapsePickers);
    PROTO(16, bottle);
    PROTO(17, customEntrances);
    PROTO(18, rainbowChargeThreshold);
}

RECORD_FIELDS(SplitterAttributeMessage) {
    PROTO(1, fallSize).ServerDefault(1);
    PROTO(2, minPotentialPieces);
    PROTO(3, maxPotentialPieces);
    PROTO(4, fillCount);
    PROTO(5, fillSize).ServerDefault(1);
}

RECORD_FIELDS(SeedPoolSegmentMessage) {
    PROTO(1, data);
}

RECORD_FIELDS(SeedPoolMessage) {
    PROTO(1, data);
    PROTO(2, revision);
}

} // namespace velmora
