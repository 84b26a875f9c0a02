#pragma once

#include "messages/profile/IProfileViewData.h"

namespace velmora {

/// The local player as the profile views show a player: the profile's name, avatar and badges, and the player's own
/// level, team, pass and match points.
class LocalProfileViewData final : public Object, public IProfileViewData {
public:
    std::string Name() const override;
    int UserId() const override;
    int Level() const override;
    int Role() const override;
    Ptr<AvatarMessage> Avatar() const override;
    int TeamChestKeys() const override;
    int LatestPurchasedSeasonId() const override;
    int YearsPlayed() const override;
    int PVPPoints() const override;
    int PVPHighestPoints() const override;
    std::vector<uint64_t> MasteryBadges() const override;
    std::vector<uint64_t> DisplayedMasteryBadges() const override;
    bool IsMe() const override { return true; }
    float ContestWinAverage(bool teamOnly) const override;
    float ContestAttemptAverage(bool teamOnly) const override;
    int ContestCount(bool teamOnly) const override;
    float ContestScoreAverage(bool teamOnly) const override;
    bool IsContestOptIn() const override;
};

} // namespace velmora
