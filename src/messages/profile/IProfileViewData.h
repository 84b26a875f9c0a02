#pragma once

#include "engine/core/Ptr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

class AvatarMessage;

/// Everything that a full profile shows of a player, wherever the player's data comes from. The contest figures count
/// the contests with the present team only when `teamOnly` is set; an average is 0 without contests.
class IProfileViewData : public Interface {
public:
    virtual std::string Name() const = 0;
    virtual int UserId() const = 0;
    virtual int Level() const = 0;
    /// A `TeamRole`; 0 without a team.
    virtual int Role() const = 0;
    /// The content's avatar, resolved; absent when the player has none that the content knows.
    virtual Ptr<AvatarMessage> Avatar() const = 0;
    virtual int TeamChestKeys() const = 0;
    /// Chooses the avatar's frame.
    virtual int LatestPurchasedSeasonId() const = 0;
    virtual int YearsPlayed() const = 0;
    virtual int PVPPoints() const = 0;
    virtual int PVPHighestPoints() const = 0;
    virtual std::vector<uint64_t> MasteryBadges() const = 0;
    virtual std::vector<uint64_t> DisplayedMasteryBadges() const = 0;
    virtual bool IsMe() const = 0;
    virtual float ContestWinAverage(bool teamOnly) const = 0;
    virtual float ContestAttemptAverage(bool teamOnly) const = 0;
    virtual int ContestCount(bool teamOnly) const = 0;
    virtual float ContestScoreAverage(bool teamOnly) const = 0;
    virtual bool IsContestOptIn() const = 0;
};

/// A total over a count of contests, or 0 for none.
inline float ContestAverage(int total, int count) {
    return count > 0 ? static_cast<float>(total) / static_cast<float>(count) : 0;
}

} // namespace velmora
