/*
 * Tells a room's kind from its id, converts its bundle names between stored and suffixed form, and
 * picks the cells and text keys of a variant. The kind tests share one table of ranges, applied to
 * the id's remainder by GameIdOffset, so a repeat of a room with a higher id keeps its kind.
 * Bundle names are stored without a suffix: getters add one and setters remove it. The last part
 * maps the fields to their protobuf numbers.
 */
#include "messages/content/ExpansionMessage.h"

#include "engine/core/Format.h"
#include "messages/base/Fields.h"
#include "messages/content/BundleSuffix.h"
#include "messages/content/LocalizableStringMessage.h"
#include "messages/content/RepeatedExpansionIds.h"

namespace velmora {
namespace {

// A range of the remainder of an id by GameIdOffset, its end excluded.
struct KindRange {
    int64_t first;
    int64_t end;

    // Id 12950 leaves 2950 and so is in kDIYTemplate. A negative id leaves a negative remainder or
    // 0, because C++ division rounds toward zero.
    bool Holds(int64_t id) const {
        const int64_t remainder = id % ExpansionMessage::GameIdOffset;
        return remainder >= first && remainder < end;
    }
};

// The ranges must not overlap, or a room would have two kinds. Remainders from 3000 to 3999 and
// from 7000 up belong to none.
constexpr KindRange kNormal{0, 1000};
constexpr KindRange kLTERoom{1000, 2000};
constexpr KindRange kDIY{2000, 2900};
constexpr KindRange kDIYTemplate{2900, 3000};
constexpr KindRange kRewardedFurniture{4000, 4500};
constexpr KindRange kVIP{4500, 5000};
constexpr KindRange kPVPBase{5000, 7000};

// Both ends are included, and they are compared with the whole id, not its remainder.
constexpr int64_t kFirstReservedId = 80;
constexpr int64_t kLastReservedId = 199;

// No target is itself a source, so a single lookup is enough and a second one changes nothing.
constexpr std::pair<int64_t, int64_t> kCollapsedIds[] = {{10, 1}, {51, 1}, {52, 2}, {53, 7},
                                                         {54, 6}, {55, 4}, {62, 2}, {77, 7}};

} // namespace

// Ids below 80 pass at once. From 80 to 199 none do, and above that the remainder decides: 150
// fails, 10150 passes with a remainder of 150, and 1150 fails.
bool ExpansionMessage::IsNormalExpansion(int64_t id) {
    return id < kFirstReservedId || (id > kLastReservedId && kNormal.Holds(id));
}

// Covers remainders from 1000 to 2899. Templates start at 2900 and are left out.
bool ExpansionMessage::IsLTE(int64_t id) {
    return IsLTERoom(id) || IsDIY(id);
}

bool ExpansionMessage::IsLTERoom(int64_t id) {
    return kLTERoom.Holds(id);
}

bool ExpansionMessage::IsDIY(int64_t id) {
    return kDIY.Holds(id);
}

bool ExpansionMessage::IsDIYTemplate(int64_t id) {
    return kDIYTemplate.Holds(id);
}

bool ExpansionMessage::IsRewardedFurniture(int64_t id) {
    return kRewardedFurniture.Holds(id);
}

bool ExpansionMessage::IsVIP(int64_t id) {
    return kVIP.Holds(id);
}

bool ExpansionMessage::IsPVPBaseId(int64_t id) {
    return kPVPBase.Holds(id);
}

// An id in the shared range that is not a repeat counts as PVP. For a repeat the sub-feature
// decides, which keeps those of GDT out.
bool ExpansionMessage::IsPVP(int64_t id) {
    return IsPVPBaseId(id) && (!IsRepeatedExpansion(id) || RepeatedExpansionIds::GetRepeatedExpansionSubFeature(id) ==
                                                               RepeatedExpansionIds::SubFeature::PVP);
}

bool ExpansionMessage::IsGDT(int64_t id) {
    return IsPVPBaseId(id) &&
           RepeatedExpansionIds::GetRepeatedExpansionSubFeature(id) == RepeatedExpansionIds::SubFeature::GDT;
}

bool ExpansionMessage::IsRepeatedExpansion(int64_t id) {
    return RepeatedExpansionIds::IsRepeatedExpansion(id);
}

bool ExpansionMessage::IsRemoteExpansion(int64_t id) {
    return IsLTE(id) || IsRewardedFurniture(id) || IsVIP(id) || IsPVP(id) || IsGDT(id);
}

// The placeholder needs its own test because 99 lies among the reserved ids, which
// IsNormalExpansion rejects.
bool ExpansionMessage::IsValidExpansion(int64_t id) {
    return id == kPlaceholderId || IsNormalExpansion(id) || IsRemoteExpansion(id);
}

int64_t ExpansionMessage::GetRepeatedExpansionBaseId(int64_t id) {
    return RepeatedExpansionIds::GetRepeatedExpansionBaseId(id);
}

// Compares the whole id, so 10 gives 1 but 10010 gives itself.
int64_t ExpansionMessage::GetCollapsedExpansionID(int64_t id) {
    for (const auto& [from, to] : kCollapsedIds) {
        if (from == id) {
            return to;
        }
    }
    return id;
}

// The current generation has no field of its own: it shares bundleName63 with the 63 accessors,
// and only the suffix differs.
std::string ExpansionMessage::BundleName() const {
    return BundleSuffix::Add(bundleName63, BundleSuffix::kCurrent);
}

// Overwrites what SetBundleName63 stored, and the other way round. The suffix must come off here,
// or BundleName would add a second one.
void ExpansionMessage::SetBundleName(const std::string& value) {
    bundleName63 = BundleSuffix::Remove(value, BundleSuffix::kCurrent);
}

std::string ExpansionMessage::UiBundleName() const {
    return BundleSuffix::Add(uiBundleName63, BundleSuffix::kCurrent);
}

void ExpansionMessage::SetUiBundleName(const std::string& value) {
    uiBundleName63 = BundleSuffix::Remove(value, BundleSuffix::kCurrent);
}

std::vector<std::string> ExpansionMessage::NarrativeBundleNames() const {
    return BundleSuffix::AddToEach(narrativeBundleNames63, BundleSuffix::kCurrent);
}

void ExpansionMessage::SetNarrativeBundleNames(const std::vector<std::string>& values) {
    narrativeBundleNames63 = BundleSuffix::RemoveFromEach(values, BundleSuffix::kCurrent);
}

// The 2021 names have their own fields, so setting them leaves the current and 63 names as they
// are.
std::string ExpansionMessage::BundleName2021() const {
    return BundleSuffix::Add(bundleName, BundleSuffix::k2021);
}

void ExpansionMessage::SetBundleName2021(const std::string& value) {
    bundleName = BundleSuffix::Remove(value, BundleSuffix::k2021);
}

std::string ExpansionMessage::UiBundleName2021() const {
    return BundleSuffix::Add(uiBundleName, BundleSuffix::k2021);
}

void ExpansionMessage::SetUiBundleName2021(const std::string& value) {
    uiBundleName = BundleSuffix::Remove(value, BundleSuffix::k2021);
}

std::vector<std::string> ExpansionMessage::NarrativeBundleNames2021() const {
    return BundleSuffix::AddToEach(narrativeBundleNames, BundleSuffix::k2021);
}

void ExpansionMessage::SetNarrativeBundleNames2021(const std::vector<std::string>& values) {
    narrativeBundleNames = BundleSuffix::RemoveFromEach(values, BundleSuffix::k2021);
}

std::string ExpansionMessage::BundleName63() const {
    return BundleSuffix::Add(bundleName63, BundleSuffix::k63);
}

void ExpansionMessage::SetBundleName63(const std::string& value) {
    bundleName63 = BundleSuffix::Remove(value, BundleSuffix::k63);
}

std::string ExpansionMessage::UiBundleName63() const {
    return BundleSuffix::Add(uiBundleName63, BundleSuffix::k63);
}

void ExpansionMessage::SetUiBundleName63(const std::string& value) {
    uiBundleName63 = BundleSuffix::Remove(value, BundleSuffix::k63);
}

std::vector<std::string> ExpansionMessage::NarrativeBundleNames63() const {
    return BundleSuffix::AddToEach(narrativeBundleNames63, BundleSuffix::k63);
}

void ExpansionMessage::SetNarrativeBundleNames63(const std::vector<std::string>& values) {
    narrativeBundleNames63 = BundleSuffix::RemoveFromEach(values, BundleSuffix::k63);
}

// The order matters: a room without languageSupport returns before the pointer is used. An empty
// code counts as localized.
bool ExpansionMessage::IsLocalized(std::string_view code) const {
    return !languageSupport || code.empty() || languageSupport->Supports(code);
}

// Rewarded furniture shares one picture, and its own roomImage is ignored.
std::string ExpansionMessage::RoomImage() const {
    return IsRewardedFurniture(id) ? "featureArt/seasonpass/room_seasonpass" : roomImage;
}

// Returns a reference into this message, so it must not outlive the message or a change to its
// variants. An unknown variant and one without cells both fall back to the room's own, so the
// result can be empty only when those are.
const CellMap& ExpansionMessage::CellsOfVariant(int variant) const {
    const auto found = variants.find(variant);
    return found != variants.end() && !found->second->cells.empty() ? found->second->cells : cells;
}

// Uses the base id, so repeats of a room share its texts. With base id 1005, "NAME" gives
// "ROOM:NAME:1005" for variant 0 and "ROOM:NAME:1005:V2" for variant 2.
std::string ExpansionMessage::KeyOfVariant(std::string_view keyName, int variant) const {
    const std::string key = Concat("ROOM:", keyName, ":", GetRepeatedExpansionBaseId(id));
    return variant >= 1 ? Concat(key, ":V", variant) : key;
}

RECORD_FIELDS(ExpansionVariantMessage) {
    PROTO(1, characterImage);
    PROTO(2, cells);
}

// Bundle names take three sets of numbers: 17, 22 and 27 for the legacy ones, 30 to 32 for 2021,
// and 35 to 37 for 63, which also serve the current generation.
RECORD_FIELDS(ExpansionMessage) {
    PROTO(1, id);
    PROTO(8, prefab);
    PROTO(9, name);
    PROTO(10, blueprint);
    PROTO(11, characterImage);
    PROTO(12, roomImage);
    PROTO(13, description);
    PROTO(15, rewardItemType);
    PROTO(16, rewardItemOption);
    PROTO(17, bundleNameLegacy);
    PROTO(18, resourcesPrefabLegacy);
    PROTO(19, secondaryExpansionId);
    PROTO(20, primaryExpansionId);
    PROTO(21, variants);
    PROTO(22, uiBundleNameLegacy);
    PROTO(23, folder);
    PROTO(24, languageSupport);
    PROTO(25, thirdExpansionId);
    PROTO(26, location);
    PROTO(27, narrativeBundleNameLegacy);
    PROTO(28, scene);
    PROTO(29, lteSeason);
    PROTO(30, bundleName);
    PROTO(31, uiBundleName);
    PROTO(32, narrativeBundleNames);
    PROTO(33, diyWorkshopId);
    PROTO(34, cells);
    PROTO(35, bundleName63);
    PROTO(36, uiBundleName63);
    PROTO(37, narrativeBundleNames63);
}

} // namespace velmora
