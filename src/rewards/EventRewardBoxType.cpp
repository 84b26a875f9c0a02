/*
 * Looks up a box kind's picture in a small table, where kinds without an entry, such as Chest1 or
 * SocialReferral0, give the empty string on which RewardItemView::ConfigureBox hides its cell.
 */
#include "rewards/EventRewardBoxType.h"

namespace velmora {

namespace {

// Keep the count equal to the entries: a leftover slot would hold a null picture pointer, from
// which no std::string can be built.
constexpr std::array<std::pair<EventRewardBoxType, const char*>, 8> kSummaryBoxes{{
    {EventRewardBoxType::SocialReferral1, "art/MultipleRewards_Gift_01"},
    {EventRewardBoxType::SocialReferral2, "art/MultipleRewards_Gift_02"},
    {EventRewardBoxType::SocialReferral3, "art/MultipleRewards_Gift_03"},
    {EventRewardBoxType::SocialReferral4, "art/MultipleRewards_Gift_04"},
    {EventRewardBoxType::SocialReferral5, "art/MultipleRewards_Gift_05"},
    {EventRewardBoxType::GiftBox1, "art/MultipleRewards_ProgressiveValue_Gift_01"},
    {EventRewardBoxType::GiftBox2, "art/MultipleRewards_ProgressiveValue_Gift_02"},
    {EventRewardBoxType::GiftBox3, "art/MultipleRewards_ProgressiveValue_Gift_03"},
}};

} // namespace

std::string SummaryBoxSprite(EventRewardBoxType boxType) {
    const auto found = std::ranges::find(kSummaryBoxes, boxType, &std::pair<EventRewardBoxType, const char*>::first);
    return found == kSummaryBoxes.end() ? "" : found->second;
}

} // namespace velmora
