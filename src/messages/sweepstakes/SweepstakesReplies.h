#pragma once

#include "messages/backend/KorrinApiResponseJson.h"
#include "messages/base/Json.h"
#include "messages/sweepstakes/SweepstakesMessages.h"

namespace velmora {

/// Every ticket number that the player holds in a sweepstakes.
class SweepstakesTicketsResponseJson : public KorrinApiResponseJson {
    RECORD(SweepstakesTicketsResponseJson);

    /// The list as it came, so that the client can tell a list of ticket numbers from one that was lost or garbled:
    /// the count replaces the player's, and a garbled list read as numbers would take the tickets away.
    Json tickets;
};

class SweepstakesClaimInstructionsResponseJson : public KorrinApiResponseJson {
    RECORD(SweepstakesClaimInstructionsResponseJson);

    Ptr<ClaimInstructionsMessage> claimInstructions;
};

/// One player on the sweepstakes leaderboard, ranked by tickets.
class SweepstakesLeaderboardEntryJson : public Record, public IProfileAvatarViewData {
    RECORD(SweepstakesLeaderboardEntryJson);

    int UserID() const override { return userID; }
    const std::string& Avatar() const override { return avatar; }
    int LatestPurchasedSeasonId() const override { return latestPurchasedSeasonID; }
    const std::vector<uint64_t>& DisplayedMasteryBadges() const override { return displayedMasteryBadges; }

    int userID = 0;
    /// 0 or less when the backend ranks nobody.
    int rank = 0;
    int points = 0;
    std::string name;
    std::string avatar;
    int latestPurchasedSeasonID = 0;
    std::vector<uint64_t> displayedMasteryBadges;
    /// Set on the device when the list is ranked.
    int displayRank = 0;
};

class SweepstakesLeaderboardResponseJson : public KorrinApiResponseJson {
    RECORD(SweepstakesLeaderboardResponseJson);

    std::vector<Ptr<SweepstakesLeaderboardEntryJson>> entries;
};

} // namespace velmora
