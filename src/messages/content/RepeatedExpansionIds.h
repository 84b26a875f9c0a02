#pragma once

#include <cstdint>

/// The id of a room that is played again holds the room's own id, the repeat's number and the feature that made it.
namespace velmora::RepeatedExpansionIds {

/// Repeats of limited-time rooms are None.
enum class SubFeature { None, PVP, GDT, MaxID };

constexpr int64_t kRepeatedExpansionIdOffset = 100'000;
constexpr int64_t kRepeatedExpansionSubFeatureOffset = 100'000'000;
constexpr int kMaxRepeats = 999;

constexpr int64_t GetRepeatedExpansionId(int64_t baseId, int repeatNumber, SubFeature subFeature) {
    return baseId + repeatNumber * kRepeatedExpansionIdOffset + int(subFeature) * kRepeatedExpansionSubFeatureOffset;
}

constexpr bool IsRepeatedExpansion(int64_t id) {
    return id >= kRepeatedExpansionIdOffset && id < GetRepeatedExpansionId(0, kMaxRepeats, SubFeature::GDT);
}

constexpr int64_t GetRepeatedExpansionBaseId(int64_t id) {
    return id % kRepeatedExpansionIdOffset;
}

constexpr SubFeature GetRepeatedExpansionSubFeature(int64_t id) {
    const int64_t digit = id / kRepeatedExpansionSubFeatureOffset % 10;
    return digit > 0 && digit < int(SubFeature::MaxID) ? SubFeature(digit) : SubFeature::None;
}

} // namespace velmora::RepeatedExpansionIds
