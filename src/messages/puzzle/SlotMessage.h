#pragma once

#include "core/maths/IntVector2.h"
#include "messages/puzzle/SlotPropertiesMessage.h"
#include "messages/puzzle/TileMessage.h"

namespace velmora {

/// A cell of the board.
class PuzzlePointMessage : public ProtobufMessage {
    RECORD(PuzzlePointMessage);

    PuzzlePointMessage() = default;
    explicit PuzzlePointMessage(IntVector2 cell) : x(cell.x), y(cell.y) {}

    IntVector2 Position() const { return {x, y}; }

    int x = 0;
    int y = 0;
};

/// A size of collectible that a glass goal may hide with its top left corner on a cell.
class SlotCollectibleOptionMessage : public ProtobufMessage {
    RECORD(SlotCollectibleOptionMessage);

    /// The cells covered, column by column.
    std::vector<IntVector2> Slots(IntVector2 origin) const;

    int width = 0;
    int height = 0;
};

/// One cell of a level or of a saved board.
class SlotMessage : public ProtobufMessage {
    RECORD(SlotMessage);

    Ptr<SlotMessage> Copy() const;

    SlotType type = SlotType::Normal;
    bool dontFill = false;
    Ptr<SlotPropertiesMessage> properties;
    bool deprioritizeFirework = false;
    bool noSplitter = false;
    int x = 0;
    int y = 0;
    /// Where old levels keep the tile. Reading a level moves it to `tileProperty`.
    Ptr<TileMessage> tile;
    /// Absent, or of type None, where the level places no tile.
    Ptr<TilePropertyMessage> tileProperty;
    std::vector<Ptr<SlotCollectibleOptionMessage>> collectibleOptions;
    bool noSpreadable = false;
    bool noScatter = false;
    bool noRandomBoost = false;
};

/// One cell that stands for many.
class SlotGeneratorMessage : public ProtobufMessage {
    RECORD(SlotGeneratorMessage);

    Ptr<SlotMessage> slot;
    /// Cell indexes: x * height + y.
    std::vector<int> positions;
};

/// A lock that frees a chain region once `count` tiles of its colour are collected.
class ChainLockMessage : public ProtobufMessage {
    RECORD(ChainLockMessage);

    int x = 0;
    int y = 0;
    int region = 0;
    TileColor color = TileColor::None;
    int count = 0;
};

class ConveyorBeltSectionMessage : public ProtobufMessage {
    RECORD(ConveyorBeltSectionMessage);

    /// Drops `manualDirection`, which is the editor's.
    Ptr<ConveyorBeltSectionMessage> Copy() const;

    int x = 0;
    int y = 0;
    ConveyorBeltDirection direction = ConveyorBeltDirection::None;
    bool manualDirection = false;
};

class ConveyorBeltMessage : public ProtobufMessage {
    RECORD(ConveyorBeltMessage);

    Ptr<ConveyorBeltMessage> Copy() const;

    ConveyorBeltType conveyorBeltType = ConveyorBeltType::None;
    /// In the order in which tiles travel.
    std::vector<Ptr<ConveyorBeltSectionMessage>> sections;
};

} // namespace velmora
