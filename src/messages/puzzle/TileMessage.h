#pragma once

#include "messages/base/ProtobufDictionary.h"
#include "messages/puzzle/MessageHelpers.h"
#include "messages/puzzle/TileKindMessages.h"

namespace velmora {

/// A tile's kind and, in the one field that belongs to the kind, its settings.
class TilePropertyMessage : public ProtobufMessage {
    RECORD(TilePropertyMessage);

    /// Whether the game can store a tile of this kind.
    static bool IsSupported(TilePropertyType type);

    /// The settings of `type`; absent for a kind that has none. Throws std::out_of_range for an unsupported kind.
    Ptr<ProtobufMessage> Property() const;
    /// Sets the kind and its settings. Settings of another kind's class count as none. Throws as Property does.
    void Update(TilePropertyType propertyType, const Ptr<ProtobufMessage>& message);
    /// Compares the settings alone, so it must not key a table: all kinds without settings are alike to it.
    bool HasEqualProperty(const TilePropertyMessage& other) const;
    Ptr<TilePropertyMessage> Copy() const;

    bool Equals(const ProtobufMessage& other) const override;
    int32_t GetHashCode() const override;

    TilePropertyType type = TilePropertyType::None;
    Ptr<TilePropertyColoredMessage> colored;
    Ptr<TilePropertySpecialMessage> special;
    Ptr<TilePropertyDropIngredientMessage> dropIngredient;
    Ptr<TilePropertyBreakableMessage> breakable;
    Ptr<TilePropertyChargeableMessage> chargeable;
    Ptr<TilePropertyPinataMessage> pinata;
    Ptr<TilePropertySplitterMessage> splitter;
    Ptr<TilePropertySpreadableMessage> spreadable;
    Ptr<TilePropertyControlMessage> control;
    Ptr<TilePropertyBurrowMessage> burrow;
    Ptr<TilePropertySpreadablePlusMessage> spreadablePlus;
    Ptr<TilePropertySpiderMessage> spider;
    Ptr<TilePropertyDoomMessage> doom;
    Ptr<TilePropertyQuestionBoxMessage> questionBox;
    Ptr<TilePropertyPlasticMessage> plastic;
    Ptr<TilePropertyWrappedMessage> wrapped;
    Ptr<TilePropertyGobblerMessage> gobbler;
    Ptr<TilePropertyCannonMessage> cannon;
    Ptr<TilePropertyBottleMessage> bottle;
    Ptr<TilePropertyHugeBreakableMessage> hugeBreakable;
    Ptr<TilePropertyChargeableCannonMessage> chargeableCannon;
    Ptr<TilePropertyDeadweightMessage> deadweight;
    Ptr<TilePropertySuperBreakableMessage> superBreakable;
    Ptr<TilePropertyShellMessage> shell;
    Ptr<TilePropertyTogglingBreakableMessage> togglingBreakable;
    Ptr<TilePropertyHugeDropIngredientMessage> hugeDropIngredient;
    Ptr<TilePropertyBoardBombMessage> boardBomb;
    Ptr<TilePropertyRepairingBreakableMessage> repairingBreakable;
};

/// A tile as data: in levels, in saves and as the key of the tile tables.
class TileMessage : public ProtobufMessage {
    RECORD(TileMessage);

    static Ptr<TileMessage> Of(const Ptr<TilePropertyMessage>& property);
    static Ptr<TileMessage> Of(TilePropertyType type, const Ptr<ProtobufMessage>& settings = nullptr);
    static Ptr<TileMessage> Colored(TileColor color, int count = 0);
    static Ptr<TileMessage> Special(SpecialTileType specialType, TileColor color = TileColor::None, int count = 0);

    Ptr<TileMessage> Copy() const;

    bool Equals(const ProtobufMessage& other) const override;
    int32_t GetHashCode() const override;

    Ptr<TilePropertyMessage> property = New<TilePropertyMessage>();
};

/// The relative weights of a tile on the starting board and among the tiles that fall in.
class TileAttributeMessage : public ProtobufMessage {
    RECORD(TileAttributeMessage);

    float fillProbability = 0;
    float fallProbability = 0;
};

/// A tile table. The picker walks it in the order of its entries.
class TileAttributeDictionaryMessage : public ProtobufDictionary<Ptr<TileMessage>, Ptr<TileAttributeMessage>> {
    RECORD(TileAttributeDictionaryMessage);
};

} // namespace velmora
