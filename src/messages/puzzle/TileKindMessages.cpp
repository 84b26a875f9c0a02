/*
 * Binds the settings of each tile kind to protobuf fields and states which kinds compare by value.
 * Most of the code is tables; the exceptions are a copy that adjusts a value, a picture path built
 * from a layer, and a question box with its own equality and hash, which must be changed together.
 */
#include "messages/puzzle/TileKindMessages.h"

#include "messages/base/Fields.h"
#include "messages/puzzle/TileMessage.h"

namespace velmora {

Ptr<TilePropertyPinataMessage> TilePropertyPinataMessage::Copy() const {
    auto copy = New<TilePropertyPinataMessage>(*this);
    // Type 0 becomes 1 and other types stay as they are. As `type` is compared, the copy of a
    // record with type 0 is not equal to its source.
    copy->type = type == 0 ? 1 : type;
    return copy;
}

// The layer goes straight into the file name without a range check: layer 2 ends in
// "spreadable_plus2_texture.png".
std::string TilePropertySpreadablePlusMessage::BossTossImage() const {
    // TODO(obstacles): draw this picture.
    return Format("puzzle/tiles/spreadable_plus/spreadable_plus{0}_texture.png", layer);
}

bool TilePropertyQuestionBoxMessage::Equals(const ProtobufMessage& other) const {
    // The cast gives null for a record of another class, which then counts as unequal.
    const auto* box = dynamic_cast<const TilePropertyQuestionBoxMessage*>(&other);
    if (!box || box->color != color) {
        return false;
    }
    // The tiles are not compared one by one. Lists that hold tiles match only through
    // `_tilesIdentity`, while two empty lists match whatever their identities.
    return box->_tilesIdentity == _tilesIdentity || (tiles.empty() && box->tiles.empty());
}

// Leaves out `_tilesIdentity` because two empty boxes of one colour are equal even when their
// identities differ, and equal records must share a hash. Unequal boxes with the same colour and
// number of tiles collide, which a hash may do.
int32_t TilePropertyQuestionBoxMessage::GetHashCode() const {
    return MixHash(ColorNumber(color), static_cast<int32_t>(tiles.size()));
}

RECORD_FIELDS(TilePropertyColoredMessage) {
    PROTO(1, color);
    PROTO(2, count);
    PROTO(3, jumbo);
    PROTO(4, tickets);
    COMPARE_BY_VALUE();
}

// This table does not ask for comparison by value, and neither do those for drop ingredients,
// doom, gobblers and bottles. Don't rely on two such records being equal because their fields
// match.
RECORD_FIELDS(TilePropertySpecialMessage) {
    PROTO(1, color);
    PROTO(2, specialType);
    PROTO(3, count);
}

RECORD_FIELDS(TilePropertyDropIngredientMessage) {
    PROTO(1, type);
}

RECORD_FIELDS(TilePropertyBreakableMessage) {
    PROTO(1, count);
    PROTO(2, color);
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(TilePropertyChargeableMessage) {
    PROTO(1, charge);
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(TilePropertyPinataMessage) {
    PROTO(1, color);
    PROTO(2, stage);
    PROTO(3, type);
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(TilePropertySplitterMessage) {
    PROTO(1, level);
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(TilePropertySpreadableMessage) {
    // With no fields to tell them apart, two of these records compare as equal.
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(TilePropertyControlMessage) {
    PROTO(1, state);
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(TilePropertyBurrowMessage) {
    PROTO(1, state);
    PROTO(2, priority);
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(TilePropertySpreadablePlusMessage) {
    PROTO(1, layer);
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(TilePropertySpiderMessage) {
    PROTO(1, color);
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(TilePropertyDoomMessage) {
    PROTO(1, color);
    PROTO(2, health);
}

// Comparison comes from the handwritten Equals and GetHashCode above.
RECORD_FIELDS(TilePropertyQuestionBoxMessage) {
    PROTO(1, color);
    PROTO(2, tiles);
}

RECORD_FIELDS(TilePropertyPlasticMessage) {
    PROTO(1, hitpoints);
    PROTO(2, color);
    // Numbers hold within one record only: `artVariant` is 3 here but 2 in the deadweight and
    // super breakable tables.
    PROTO(3, artVariant);
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(TilePropertyWrappedMessage) {
    PROTO(1, color);
    PROTO(2, tickets);
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(TilePropertyGobblerMessage) {
    PROTO(1, state);
    PROTO(2, color);
}

RECORD_FIELDS(TilePropertyCannonMessage) {
    PROTO(1, direction);
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(TilePropertyBottleMessage) {
    PROTO(1, color);
}

RECORD_FIELDS(TilePropertyHugeBreakableMessage) {
    PROTO(1, position);
    PROTO(2, count);
    PROTO(3, color);
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(TilePropertyChargeableCannonMessage) {
    PROTO(1, direction);
    PROTO(2, color);
    PROTO(3, maxCount);
    // Compared too, so cannons with counts of 2 and 3 are unequal even if the rest matches.
    PROTO(4, count);
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(TilePropertyDeadweightMessage) {
    PROTO(1, hitpoints);
    PROTO(2, artVariant);
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(TilePropertySuperBreakableMessage) {
    PROTO(1, hitpoints);
    PROTO(2, artVariant);
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(TilePropertyShellMessage) {
    PROTO(1, state);
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(TilePropertyTogglingBreakableMessage) {
    PROTO(1, state);
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(TilePropertyHugeDropIngredientMessage) {
    PROTO(1, position);
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(TilePropertyBoardBombMessage) {
    PROTO(1, position);
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(TilePropertyRepairingBreakableMessage) {
    PROTO(1, state);
    COMPARE_BY_VALUE();
}

} // namespace velmora
