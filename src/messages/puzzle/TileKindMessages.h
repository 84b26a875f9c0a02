/*
 * Holds the settings that a tile can carry beyond its kind, each group as a message class of its
 * own. TilePropertyMessage has a pointer for each of these classes and picks the one that matches
 * its type, so the classes themselves do not record which kind they serve. They are mainly plain
 * data with defaults; special tiles, pinatas and question boxes add rules for counts, copying and
 * equality. TileMessage is only declared here, because its header includes this one and a question
 * box merely points at its tiles.
 */
#pragma once

#include "messages/base/ProtobufMessage.h"
#include "messages/puzzle/BoardEnums.h"

namespace velmora {

// The settings of each kind of tile.

class TileMessage;

class TilePropertyColoredMessage : public ProtobufMessage {
    RECORD(TilePropertyColoredMessage);

    TileColor color = TileColor::None;
    /// How many goal items the piece stands for in the Candy family.
    int count = 0;
    // TileMessage::Colored fills in only the color and the count, so a jumbo tile or one with
    // tickets needs these two set separately.
    bool jumbo = false;
    int tickets = 0;
};

/// Equals only itself.
class TilePropertySpecialMessage : public ProtobufMessage {
    RECORD(TilePropertySpecialMessage);

    static constexpr int MaxCount = 20;

    // Caps the top only: 25 is stored as 20, while 7 and -1 stay as they are. TileMessage::Special
    // goes through here, so the tiles it makes keep to MaxCount.
    void SetCount(int value) { count = std::min(value, MaxCount); }

    TileColor color = TileColor::None;
    SpecialTileType specialType = SpecialTileType::None;
    int count = 0;
};

/// Equals only itself.
class TilePropertyDropIngredientMessage : public ProtobufMessage {
    RECORD(TilePropertyDropIngredientMessage);

    DropIngredientType type = DropIngredientType::None;
};

class TilePropertyBreakableMessage : public ProtobufMessage {
    RECORD(TilePropertyBreakableMessage);

    int count = 0;
    TileColor color = TileColor::None;
};

class TilePropertyChargeableMessage : public ProtobufMessage {
    RECORD(TilePropertyChargeableMessage);

    int charge = 0;
};

class TilePropertyPinataMessage : public ProtobufMessage {
    RECORD(TilePropertyPinataMessage);

    /// The copy of a pinata without a type is of type 1.
    Ptr<TilePropertyPinataMessage> Copy() const;

    TileColor color = TileColor::None;
    int stage = 0;
    // 0 means no type. Since Copy turns 0 into 1, the copy of such a pinata differs from its
    // source in this field.
    int type = 0;
};

class TilePropertySplitterMessage : public ProtobufMessage {
    RECORD(TilePropertySplitterMessage);

    int level = 0;
};

// Has no settings, yet it is a class so that the kind can have a pointer in TilePropertyMessage
// and an entry in its field table like the others.
class TilePropertySpreadableMessage : public ProtobufMessage {
    RECORD(TilePropertySpreadableMessage);
};

class TilePropertyControlMessage : public ProtobufMessage {
    RECORD(TilePropertyControlMessage);

    int state = 0;
};

class TilePropertyBurrowMessage : public ProtobufMessage {
    RECORD(TilePropertyBurrowMessage);

    // A burrow made without a state counts as destroyed, so code that wants another state has to
    // set it.
    BurrowState state = BurrowState::Destroyed;
    int priority = 0;
};

class TilePropertySpreadablePlusMessage : public ProtobufMessage {
    RECORD(TilePropertySpreadablePlusMessage);

    std::string BossTossImage() const;

    int layer = 0;
};

class TilePropertySpiderMessage : public ProtobufMessage {
    RECORD(TilePropertySpiderMessage);

    TileColor color = TileColor::None;
};

// TilePropertyMessage has a pointer for this class, but IsSupported refuses the Doom kind, so
// Property and Update throw for it.
class TilePropertyDoomMessage : public ProtobufMessage {
    RECORD(TilePropertyDoomMessage);

    TileColor color = TileColor::None;
    int health = 0;
};

/// Two boxes with tile lists are equal only when one is a copy of the other.
class TilePropertyQuestionBoxMessage : public ProtobufMessage {
    RECORD(TilePropertyQuestionBoxMessage);

    // Must agree with GetHashCode: the hash of a TileMessage is built from the hash of its
    // settings, so equal boxes with different hashes would break lookups by tile.
    bool Equals(const ProtobufMessage& other) const override;
    int32_t GetHashCode() const override;

    TileColor color = TileColor::None;
    /// What the box may turn into.
    std::vector<Ptr<TileMessage>> tiles;

private:
    // The initializer gives each newly built box an object of its own, while a copied box takes
    // over the pointer. That tells a copy from a box that merely lists similar tiles.
    Ptr<Object> _tilesIdentity = New<Object>();
};

class TilePropertyPlasticMessage : public ProtobufMessage {
    RECORD(TilePropertyPlasticMessage);

    int hitpoints = 0;
    TileColor color = TileColor::None;
    int artVariant = 0;
};

class TilePropertyWrappedMessage : public ProtobufMessage {
    RECORD(TilePropertyWrappedMessage);

    TileColor color = TileColor::None;
    int tickets = 0;
};

// Refused by TilePropertyMessage::IsSupported, as Doom is.
class TilePropertyGobblerMessage : public ProtobufMessage {
    RECORD(TilePropertyGobblerMessage);

    int state = 0;
    TileColor color = TileColor::None;
};

class TilePropertyCannonMessage : public ProtobufMessage {
    RECORD(TilePropertyCannonMessage);

    CannonDirection direction = CannonDirection::None;
};

// Refused by TilePropertyMessage::IsSupported, as Doom is.
class TilePropertyBottleMessage : public ProtobufMessage {
    RECORD(TilePropertyBottleMessage);

    TileColor color = TileColor::None;
};

// The quarters of one block are separate messages told apart by position. The default 0 is itself
// a valid quarter, so a position that was not set reads as that quarter.
class TilePropertyHugeBreakableMessage : public ProtobufMessage {
    RECORD(TilePropertyHugeBreakableMessage);

    /// Which quarter of the 2 x 2 block this is, from 0 to 3.
    int position = 0;
    int count = 0;
    TileColor color = TileColor::None;
};

class TilePropertyChargeableCannonMessage : public ProtobufMessage {
    RECORD(TilePropertyChargeableCannonMessage);

    CannonDirection direction = CannonDirection::None;
    TileColor color = TileColor::None;
    int maxCount = 0;
    int count = 0;
};

class TilePropertyDeadweightMessage : public ProtobufMessage {
    RECORD(TilePropertyDeadweightMessage);

    int hitpoints = 0;
    int artVariant = 0;
};

class TilePropertySuperBreakableMessage : public ProtobufMessage {
    RECORD(TilePropertySuperBreakableMessage);

    int hitpoints = 0;
    int artVariant = 0;
};

class TilePropertyShellMessage : public ProtobufMessage {
    RECORD(TilePropertyShellMessage);

    int state = 0;
};

class TilePropertyTogglingBreakableMessage : public ProtobufMessage {
    RECORD(TilePropertyTogglingBreakableMessage);

    int state = 0;
};

class TilePropertyHugeDropIngredientMessage : public ProtobufMessage {
    RECORD(TilePropertyHugeDropIngredientMessage);

    int position = 0;
};

class TilePropertyBoardBombMessage : public ProtobufMessage {
    RECORD(TilePropertyBoardBombMessage);

    int position = 0;
};

class TilePropertyRepairingBreakableMessage : public ProtobufMessage {
    RECORD(TilePropertyRepairingBreakableMessage);

    int state = 0;
};

} // namespace velmora
