#pragma once

#include "messages/puzzle/SlotMessage.h"

namespace velmora {

/// Where and how often one kind of item appears.
class ItemSpawnMessage : public ProtobufMessage {
    RECORD(ItemSpawnMessage);

    std::vector<Ptr<PuzzlePointMessage>> locations;
    /// Moves between spawns. Below 1 there is no wait.
    int spawnInterval = 0;
    /// From 1 up, spawning waits until fewer than `initialOnBoard` are on the board.
    int spawnAfterCollect = 0;
    int maxOnBoard = 0;
    int initialOnBoard = 0;
    int level = 0;
    int minOnBoard = 0;
    int limit = 0;
};

/// What may fall in at one entrance.
class SpawnerMessage : public ProtobufMessage {
    RECORD(SpawnerMessage);

    /// Drops `doom`.
    Ptr<SpawnerMessage> Copy() const;

    int x = 0;
    int y = 0;
    bool normal = false;
    bool plastic = false;
    bool dropIngredient = false;
    bool doom = false;
};

/// An entrance with a tile table of its own.
class CustomEntranceMessage : public ExtensibleProtobufMessage {
    RECORD(CustomEntranceMessage);

    Ptr<PuzzlePointMessage> location;
    /// While set, the entrance draws from the level's table after all.
    bool matchDefaultFall = true;
    Ptr<TileAttributeDictionaryMessage> tileAttributes;
};

class CollapsePickerTileMessage : public ProtobufMessage {
    RECORD(CollapsePickerTileMessage);

    Ptr<TileMessage> tile;
    int weight = 0;
};

/// One weighted group of tiles in the Collapse family.
class CollapsePickerMessage : public ProtobufMessage {
    RECORD(CollapsePickerMessage);

    int id = 0;
    int weight = 0;
    std::vector<Ptr<CollapsePickerTileMessage>> tiles;
    /// All must hold. Key 1: fewer moves left than the value. 2: more. 3: fewer tiles of the first tile's kind.
    OrderedMap<int, int> conditions;
    /// Empty for every column.
    std::vector<int> columns;
    bool useForDrop = false;
    /// The cells, as x * height + y, whose starting tile comes from this group.
    std::vector<int> slotIndexes;
    int generatePerTurn = 0;
};

/// Where new tiles enter a level, and which.
class PuzzleSettingsMessage : public ProtobufMessage {
    RECORD(PuzzleSettingsMessage);

    /// Drops `doom`, `bottle` and `customEntrances`, and shares the elements of the lists.
    Ptr<PuzzleSettingsMessage> Copy() const;

    Ptr<ItemSpawnMessage> spiders;
    Ptr<ItemSpawnMessage> ingredients;
    std::vector<Ptr<PuzzlePointMessage>> entrances;
    /// Fall in before any tile is drawn at random.
    std::vector<Ptr<TileMessage>> initialFallTiles;
    Ptr<ItemSpawnMessage> doom;
    Ptr<ItemSpawnMessage> plastic;
    std::vector<Ptr<SpawnerMessage>> spawners;
    Ptr<TileAttributeDictionaryMessage> easyTiles;
    std::vector<Ptr<CollapsePickerMessage>> collapsePickers;
    Ptr<ItemSpawnMessage> bottle;
    std::vector<Ptr<CustomEntranceMessage>> customEntrances;
    int rainbowChargeThreshold = 0;
};

class SplitterAttributeMessage : public ProtobufMessage {
    RECORD(SplitterAttributeMessage);

    int fallSize = 0;
    int minPotentialPieces = 0;
    int maxPotentialPieces = 0;
    int fillCount = 0;
    int fillSize = 0;
};

/// The seeds of one cohort, by bands of player levels such as "101-500".
class SeedPoolSegmentMessage : public ExtensibleProtobufMessage {
    RECORD(SeedPoolSegmentMessage);

    /// The seeds of the last band that starts at or below the level; empty when there is none.
    std::vector<int> SeedsForLevel(int playerLevel) const;

    OrderedMap<std::string, std::vector<int>> data;
};

/// Seeds chosen in advance, by player cohort.
class SeedPoolMessage : public ExtensibleProtobufMessage {
    RECORD(SeedPoolMessage);

    OrderedMap<std::string, Ptr<SeedPoolSegmentMessage>> data;
    int revision = 0;
};

} // namespace velmora
