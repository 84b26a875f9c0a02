/*
 * Ties a tile's kind to the one settings message that belongs to it, and builds, copies, compares
 * and hashes tiles on that basis. A single table, kKindFields, links kinds to pointers in
 * TilePropertyMessage; reading, updating and copying all go through it. TileMessage wraps such a
 * property and hands its own copy, equality and hash down to it. Property and Update refuse
 * unsupported kinds, whereas copying, comparing and hashing accept them. The field lists at the
 * end give the members their protobuf numbers.
 */
#include "messages/puzzle/TileMessage.h"

#include "messages/base/Fields.h"
#include "messages/puzzle/SettingsField.h"

namespace velmora {

namespace {

using Field = SettingsField<TilePropertyMessage, TilePropertyType>;

// A kind without an entry here is treated as having no settings: SettingsOf returns null, Update
// ignores the message and Copy carries over the type alone. A new kind with settings therefore
// needs an entry here as well as a number in the field list below.
constexpr Field kKindFields[] = {
    Field::Of<&TilePropertyMessage::colored>(TilePropertyType::Colored),
    Field::Of<&TilePropertyMessage::special>(TilePropertyType::Special),
    Field::Of<&TilePropertyMessage::dropIngredient>(TilePropertyType::DropIngredient),
    Field::Of<&TilePropertyMessage::breakable>(TilePropertyType::Breakable),
    Field::Of<&TilePropertyMessage::chargeable>(TilePropertyType::Chargeable),
    Field::Of<&TilePropertyMessage::pinata>(TilePropertyType::Pinata),
    Field::Of<&TilePropertyMessage::splitter>(TilePropertyType::Splitter),
    Field::Of<&TilePropertyMessage::spreadable>(TilePropertyType::Spreadable),
    Field::Of<&TilePropertyMessage::control>(TilePropertyType::Control),
    Field::Of<&TilePropertyMessage::burrow>(TilePropertyType::Burrow),
    Field::Of<&TilePropertyMessage::spreadablePlus>(TilePropertyType::SpreadablePlus),
    Field::Of<&TilePropertyMessage::spider>(TilePropertyType::Spider),
    Field::Of<&TilePropertyMessage::questionBox>(TilePropertyType::QuestionBox),
    Field::Of<&TilePropertyMessage::plastic>(TilePropertyType::Plastic),
    Field::Of<&TilePropertyMessage::wrapped>(TilePropertyType::Wrapped),
    Field::Of<&TilePropertyMessage::cannon>(TilePropertyType::Cannon),
    Field::Of<&TilePropertyMessage::hugeBreakable>(TilePropertyType::HugeBreakable),
    Field::Of<&TilePropertyMessage::chargeableCannon>(TilePropertyType::ChargeableCannon),
    Field::Of<&TilePropertyMessage::deadweight>(TilePropertyType::Deadweight),
    Field::Of<&TilePropertyMessage::superBreakable>(TilePropertyType::SuperBreakable),
    Field::Of<&TilePropertyMessage::shell>(TilePropertyType::Shell),
    Field::Of<&TilePropertyMessage::togglingBreakable>(TilePropertyType::TogglingBreakable),
    Field::Of<&TilePropertyMessage::hugeDropIngredient>(TilePropertyType::HugeDropIngredient),
    Field::Of<&TilePropertyMessage::boardBomb>(TilePropertyType::BoardBomb),
    Field::Of<&TilePropertyMessage::repairingBreakable>(TilePropertyType::RepairingBreakable),
};

// Does not check for support, so Equals and GetHashCode can run on any stored type without
// throwing.
Ptr<ProtobufMessage> SettingsOf(const TilePropertyMessage& message) {
    const Field* field = Field::Find(kKindFields, message.type);
    return field ? field->get(message) : nullptr;
}

void RequireSupported(TilePropertyType type) {
    if (!TilePropertyMessage::IsSupported(type)) {
        throw std::out_of_range(Concat("Unsupported TilePropertyType: ", type));
    }
}

} // namespace

bool TilePropertyMessage::IsSupported(TilePropertyType type) {
    using enum TilePropertyType;
    // Relies on the order of the enum: values between ChargeableCannon and Box, or after
    // GDTCurrency, are refused. A kind added there stays unsupported until these ranges are
    // widened.
    const bool isNamed = (type >= None && type <= ChargeableCannon) || (type >= Box && type <= GDTCurrency);
    return isNamed && type != Doom && type != Gobbler && type != Bottle;
}

Ptr<ProtobufMessage> TilePropertyMessage::Property() const {
    RequireSupported(type);
    return SettingsOf(*this);
}

void TilePropertyMessage::Update(TilePropertyType propertyType, const Ptr<ProtobufMessage>& message) {
    type = propertyType;
    RequireSupported(type);
    // A kind such as Box has no entry, so its message is ignored. The pointer of a former kind is
    // not cleared here, but SettingsOf no longer reads it once the type has changed.
    if (const Field* field = Field::Find(kKindFields, type)) {
        field->set(*this, message);
    }
}

bool TilePropertyMessage::HasEqualProperty(const TilePropertyMessage& other) const {
    return MessagesEqual(SettingsOf(*this), SettingsOf(other));
}

Ptr<TilePropertyMessage> TilePropertyMessage::Copy() const {
    auto copy = New<TilePropertyMessage>();
    copy->type = type;
    // Walks the whole table and not just the entry for type, so settings left over from an earlier
    // kind are passed on too.
    for (const Field& field : kKindFields) {
        field.copy(*this, *copy);
    }
    return copy;
}

bool TilePropertyMessage::Equals(const ProtobufMessage& other) const {
    const auto* property = dynamic_cast<const TilePropertyMessage*>(&other);
    // The cast gives null for a message of another class, which ends the test. The types must be
    // compared as well, because two different kinds without settings would otherwise pass as
    // equal.
    return property && property->type == type && HasEqualProperty(*property);
}

int32_t TilePropertyMessage::GetHashCode() const {
    const Ptr<ProtobufMessage> settings = SettingsOf(*this);
    // Agrees with Equals: equal properties have the same type and equal settings, so they take the
    // same branch. A Box, having no settings, hashes to its enum number.
    return settings ? MixHash(static_cast<int32_t>(type), settings->GetHashCode()) : static_cast<int32_t>(type);
}

// Keeps the given pointer instead of copying the property, so a later change to that property
// shows in the tile. Null is accepted; Copy and GetHashCode allow for it.
Ptr<TileMessage> TileMessage::Of(const Ptr<TilePropertyMessage>& property) {
    auto tile = New<TileMessage>();
    tile->property = property;
    return tile;
}

Ptr<TileMessage> TileMessage::Of(TilePropertyType type, const Ptr<ProtobufMessage>& settings) {
    auto tile = New<TileMessage>();
    // Fills the default property that the new tile already owns. Update throws std::out_of_range
    // for an unsupported kind, and then no tile is returned.
    tile->property->Update(type, settings);
    return tile;
}

Ptr<TileMessage> TileMessage::Colored(TileColor color, int count) {
    auto colored = New<TilePropertyColoredMessage>();
    colored->color = color;
    colored->count = count;
    return Of(TilePropertyType::Colored, colored);
}

Ptr<TileMessage> TileMessage::Special(SpecialTileType specialType, TileColor color, int count) {
    auto special = New<TilePropertySpecialMessage>();
    special->specialType = specialType;
    special->color = color;
    // Uses the setter so that the count is capped: a request for 25 gives 20. Colored above stores
    // its count as given.
    special->SetCount(count);
    return Of(TilePropertyType::Special, special);
}

Ptr<TileMessage> TileMessage::Copy() const {
    // A tile whose property is null is copied as a default tile, which does have a property, of
    // type None.
    return property ? Of(property->Copy()) : New<TileMessage>();
}

bool TileMessage::Equals(const ProtobufMessage& other) const {
    const auto* tile = dynamic_cast<const TileMessage*>(&other);
    return tile && MessagesEqual(property, tile->property);
}

int32_t TileMessage::GetHashCode() const {
    return property ? property->GetHashCode() : 0;
}

// The numbers identify the fields in stored data, so they must not be changed or reused, and a new
// field needs a fresh one. 11 is skipped. Doom, gobbler and bottle have numbers although
// IsSupported refuses their kinds.
RECORD_FIELDS(TilePropertyMessage) {
    PROTO(1, type);
    PROTO(2, colored);
    PROTO(3, special);
    PROTO(4, dropIngredient);
    PROTO(5, breakable);
    PROTO(6, chargeable);
    PROTO(7, pinata);
    PROTO(8, splitter);
    PROTO(9, spreadable);
    PROTO(10, control);
    PROTO(12, burrow);
    PROTO(13, spreadablePlus);
    PROTO(14, spider);
    PROTO(15, doom);
    PROTO(16, questionBox);
    PROTO(17, plastic);
    PROTO(18, wrapped);
    PROTO(19, gobbler);
    PROTO(20, cannon);
    PROTO(21, bottle);
    PROTO(22, hugeBreakable);
    PROTO(23, chargeableCannon);
    PROTO(24, deadweight);
    PROTO(25, superBreakable);
    PROTO(26, shell);
    PROTO(27, togglingBreakable);
    PROTO(28, hugeDropIngredient);
    PROTO(29, boardBomb);
    PROTO(30, repairingBreakable);
}

RECORD_FIELDS(TileMessage) {
    PROTO(1, property);
}

RECORD_FIELDS(TileAttributeMessage) {
    PROTO(1, fillProbability);
    PROTO(2, fallProbability);
}

RECORD_FIELDS(TileAttributeDictionaryMessage) {
    DICTIONARY_FIELDS();
}

} // namespace velmora
