#pragma once

#include "messages/base/ProtobufMessage.h"
#include "messages/puzzle/BoardEnums.h"
#include "messages/puzzle/MessageHelpers.h"

namespace velmora {

class SlotPropertyGlassMessage : public ProtobufMessage {
    RECORD(SlotPropertyGlassMessage);

    int count = 0;
    int groupId = 0;
    GlassType glassType = GlassType::None;
    bool isAnchor = false;
    int rotation = 0;
    int width = 0;
    int height = 0;
    bool cantHaveCollectible = false;
};

class SlotPropertyTrappedMessage : public ProtobufMessage {
    RECORD(SlotPropertyTrappedMessage);

    std::string BossTossImage() const { return "puzzle/slots/trapped/local_trapped_ingredient.png"; }

    int count = 1;
};

class SlotPropertyWallMessage : public ProtobufMessage {
    RECORD(SlotPropertyWallMessage);

    SlotPropertyType type = SlotPropertyType::None;
    bool permanent = false;
    int count = 0;
};

class SlotPropertyChainMessage : public ProtobufMessage {
    RECORD(SlotPropertyChainMessage);

    /// The chain regions that still hold the cell.
    std::vector<int> regions;
};

/// `x` and `y` are the outlet's cell.
class SlotPropertyPortalInletMessage : public ProtobufMessage {
    RECORD(SlotPropertyPortalInletMessage);

    int x = 0;
    int y = 0;
    int id = 0;
};

/// `x` and `y` are the inlet's cell.
class SlotPropertyPortalOutletMessage : public ProtobufMessage {
    RECORD(SlotPropertyPortalOutletMessage);

    int x = 0;
    int y = 0;
    int id = 0;
};

class SlotPropertyTrayMessage : public ProtobufMessage {
    RECORD(SlotPropertyTrayMessage);

    TileColor color = TileColor::None;
};

class SlotPropertyBreakableTrapMessage : public ExtensibleProtobufMessage {
    RECORD(SlotPropertyBreakableTrapMessage);

    std::string BossTossImage() const { return "puzzle/slots/breakable_trap/breakable_trap_2_texture.png"; }

    int count = 1;
    bool isBurrowSpread = false;
};

class SlotPropertySpecialMessage : public ProtobufMessage {
    RECORD(SlotPropertySpecialMessage);

    SpecialSlotType specialType = SpecialSlotType::None;
};

class SlotPropertyBreakableRewardMessage : public ProtobufMessage {
    RECORD(SlotPropertyBreakableRewardMessage);

    SlotPropertyBreakableRewardMessage() = default;
    explicit SlotPropertyBreakableRewardMessage(const SlotPropertyBreakableTrapMessage& trap) : count(trap.count) {}

    int count = 1;
};

/// The modifiers of one cell, in order, with the settings of those that have any. It equals only itself.
class SlotPropertiesMessage : public ProtobufMessage {
    RECORD(SlotPropertiesMessage);

    /// Each listed type once, with its settings or none.
    OrderedMap<SlotPropertyType, Ptr<ProtobufMessage>> GetProperties() const;
    /// Lists the type unless it is listed, and stores its settings. Settings of another class count as none.
    void Add(SlotPropertyType type, const Ptr<ProtobufMessage>& msg);
    Ptr<SlotPropertiesMessage> Copy() const;

    std::vector<SlotPropertyType> types;
    Ptr<SlotPropertyGlassMessage> glass;
    Ptr<SlotPropertyTrappedMessage> trapped;
    Ptr<SlotPropertyWallMessage> wallRight;
    Ptr<SlotPropertyWallMessage> wallTop;
    Ptr<SlotPropertyChainMessage> chain;
    Ptr<SlotPropertyPortalInletMessage> portalInlet;
    Ptr<SlotPropertyPortalOutletMessage> portalOutlet;
    Ptr<SlotPropertyTrayMessage> tray;
    Ptr<SlotPropertyBreakableTrapMessage> breakableTrap;
    Ptr<SlotPropertySpecialMessage> special;
    Ptr<SlotPropertyBreakableRewardMessage> breakableReward;
};

} // namespace velmora
