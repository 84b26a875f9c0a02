/*
 * Keeps a cell's modifiers as a list of types plus one settings pointer for each kind that has
 * settings. A table ties each such type to its pointer, and reading, adding and copying all go
 * through that table. The list alone says which modifiers the cell has and in what order; a
 * pointer may be null for a listed type.
 */
#include "messages/puzzle/SlotPropertiesMessage.h"

#include "messages/base/Fields.h"
#include "messages/puzzle/SettingsField.h"

namespace velmora {

namespace {

using Field = SettingsField<SlotPropertiesMessage, SlotPropertyType>;

// A new kind with settings needs a row here as well as a member and a protobuf field. Without the
// row, Add would drop its settings, GetProperties would return null for it and Copy would lose it.
constexpr Field kKindFields[] = {
    Field::Of<&SlotPropertiesMessage::glass>(SlotPropertyType::Glass),
    Field::Of<&SlotPropertiesMessage::trapped>(SlotPropertyType::Trapped),
    Field::Of<&SlotPropertiesMessage::wallRight>(SlotPropertyType::WallRight),
    Field::Of<&SlotPropertiesMessage::wallTop>(SlotPropertyType::WallTop),
    Field::Of<&SlotPropertiesMessage::chain>(SlotPropertyType::Chain),
    Field::Of<&SlotPropertiesMessage::portalInlet>(SlotPropertyType::PortalInlet),
    Field::Of<&SlotPropertiesMessage::portalOutlet>(SlotPropertyType::PortalOutlet),
    Field::Of<&SlotPropertiesMessage::tray>(SlotPropertyType::Tray),
    Field::Of<&SlotPropertiesMessage::breakableTrap>(SlotPropertyType::BreakableTrap),
    Field::Of<&SlotPropertiesMessage::special>(SlotPropertyType::Special),
    Field::Of<&SlotPropertiesMessage::breakableReward>(SlotPropertyType::BreakableReward),
};

} // namespace

OrderedMap<SlotPropertyType, Ptr<ProtobufMessage>> SlotPropertiesMessage::GetProperties() const {
    OrderedMap<SlotPropertyType, Ptr<ProtobufMessage>> properties;
    for (SlotPropertyType type : types) {
        const Field* field = Field::Find(kKindFields, type);
        // Null means either that the kind has no row or that its settings are absent, so callers
        // must test the value. A type listed twice just writes the same entry again.
        properties[type] = field ? field->get(*this) : nullptr;
    }
    return properties;
}

void SlotPropertiesMessage::Add(SlotPropertyType type, const Ptr<ProtobufMessage>& msg) {
    if (const Field* field = Field::Find(kKindFields, type)) {
        // This runs even when the type is already listed, so a second Add replaces the settings,
        // and a null `msg` clears them. The type keeps its place in the list.
        field->set(*this, msg);
    }
    if (std::ranges::find(types, type) == types.end()) {
        types.push_back(type);
    }
}

Ptr<SlotPropertiesMessage> SlotPropertiesMessage::Copy() const {
    // Starts from an empty message, not a member-wise copy, so only `types` and the members with a
    // row in the table are carried over.
    auto copy = New<SlotPropertiesMessage>();
    copy->types = types;
    for (const Field& field : kKindFields) {
        field.copy(*this, *copy);
    }
    return copy;
}

RECORD_FIELDS(SlotPropertyGlassMessage) {
    PROTO(1, count);
    PROTO(2, groupId);
    PROTO(3, glassType);
    PROTO(4, isAnchor);
    PROTO(5, rotation);
    PROTO(6, width);
    PROTO(7, height);
    PROTO(8, cantHaveCollectible);
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(SlotPropertyTrappedMessage) {
    // `count` starts at 1 in a new record, so a 0 left out of the data would read back as 1. The
    // two breakable records below have the same starting value and need the same care.
    PROTO(1, count).AlwaysWritten();
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(SlotPropertyWallMessage) {
    PROTO(1, type);
    PROTO(2, permanent);
    PROTO(3, count);
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(SlotPropertyChainMessage) {
    PROTO(1, regions);
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(SlotPropertyPortalInletMessage) {
    PROTO(1, x);
    PROTO(2, y);
    PROTO(3, id);
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(SlotPropertyPortalOutletMessage) {
    PROTO(1, x);
    PROTO(2, y);
    PROTO(3, id);
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(SlotPropertyTrayMessage) {
    PROTO(1, color);
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(SlotPropertyBreakableTrapMessage) {
    PROTO(1, count).AlwaysWritten();
    PROTO(2, isBurrowSpread);
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(SlotPropertySpecialMessage) {
    PROTO(1, specialType);
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(SlotPropertyBreakableRewardMessage) {
    PROTO(1, count).AlwaysWritten();
    COMPARE_BY_VALUE();
}

// There is no value comparison here, so a copy is not equal to its source even when all the
// settings match.
RECORD_FIELDS(SlotPropertiesMessage) {
    PROTO(1, types);
    PROTO(2, glass);
    PROTO(3, trapped);
    PROTO(4, wallRight);
    PROTO(5, wallTop);
    PROTO(6, chain);
    PROTO(7, portalInlet);
    PROTO(8, portalOutlet);
    PROTO(9, tray);
    PROTO(10, breakableTrap);
    PROTO(11, special);
    PROTO(12, breakableReward);
}

} // namespace velmora
