/*
 * Derives bundle names, thumbnail paths and ownership for furniture, and maps the furniture
 * records to their protobuf field numbers. It also adds the player's pieces to the save data as a
 * contributed field, so the save message need not list them itself.
 */
#include "messages/content/DIYMessages.h"

#include "engine/core/Format.h"
#include "messages/base/Fields.h"
#include "messages/content/BundleSuffix.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/user/SavedFields.h"

namespace velmora {

// Takes the base name without a suffix, since "_cell" has to come before the suffix.
std::string DIYItemMessage::DIYCellBundleNameForExpansion(const std::string& expansionBaseBundleName) {
    return expansionBaseBundleName + "_cell" + BundleSuffix::kCurrent;
}

// Judged by the id of the room entry, not of the piece: an expansionId of 4012 or 2950 passes,
// 2100 does not.
bool DIYItemMessage::IsRewardedFurniture() const {
    return ExpansionMessage::IsRewardedFurniture(expansionId) || ExpansionMessage::IsDIYTemplate(expansionId);
}

std::string DIYItemMessage::FirstLargeThumbnailAssetPath() const {
    return Format("diy_{0}_large.png", artExpansionId);
}

// Named by artExpansionId, which can differ from expansionId: 4012 gives "diy_4012_small.png".
std::string DIYItemMessage::FirstSmallThumbnailAssetPath() const {
    return Format("diy_{0}_small.png", artExpansionId);
}

std::string DIYWorkshopMessage::BundleName() const {
    return BundleSuffix::Add(bundleName63, BundleSuffix::kCurrent);
}

std::string DIYWorkshopMessage::BundleName2021() const {
    return BundleSuffix::Add(bundleName, BundleSuffix::k2021);
}

std::string DIYWorkshopMessage::BundleName63() const {
    return BundleSuffix::Add(bundleName63, BundleSuffix::k63);
}

// Null entries are skipped, and the event that gave the piece plays no part.
bool UserDIYItemMessage::Owns(const std::vector<Ptr<UserDIYItemMessage>>& owned, int64_t diyItemId) {
    return std::ranges::any_of(
        owned, [&](const Ptr<UserDIYItemMessage>& piece) { return piece && piece->diyItemId == diyItemId; });
}

RECORD_FIELDS(DIYItemMessage) {
    PROTO(1, id);
    PROTO(2, expansionId);
    PROTO(3, category);
    PROTO(4, artExpansionId);
}

RECORD_FIELDS(UserDIYItemMessage) {
    PROTO(1, diyItemId);
    PROTO(2, diyId);
}

RECORD_FIELDS(DIYWorkshopMessage) {
    PROTO(1, id);
    PROTO(2, bundleName);
    PROTO(3, scene);
    PROTO(4, folder);
    PROTO(5, bundleName63);
}

RECORD_FIELDS(DIYInactiveCellRuleMessage) {
    PROTO(1, diyExpansionId);
    PROTO(2, category);
    PROTO(3, inactiveCells);
}

// Saves hold the pieces under number 107, so changing it would leave those already saved unread.
const ContributedField<std::vector<Ptr<UserDIYItemMessage>>> kSavedDIYItems(SaveContributions(), 107, "diyItems");

} // namespace velmora
