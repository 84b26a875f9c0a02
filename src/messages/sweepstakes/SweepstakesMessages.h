#pragma once

#include "messages/base/ContributedFields.h"
#include "messages/base/ProtobufMessage.h"
#include "messages/content/RoomContextAutoRegister.h"
#include "messages/events/RewardMessages.h"
#include "messages/profile/IProfileAvatarViewData.h"

namespace velmora {

/// A period in which won levels give more tickets.
class SweepstakesMultiplierMessage : public ExtensibleProtobufMessage {
    RECORD(SweepstakesMultiplierMessage);

    std::string startTime;
    std::string endTime;
    int multiplier = 0;
};

/// A drawn winner.
class SweepstakesWinnerInfoMessage : public ExtensibleProtobufMessage, public IProfileAvatarViewData {
    RECORD(SweepstakesWinnerInfoMessage);

    int UserID() const override { return userId; }
    const std::string& Avatar() const override { return avatar; }
    int LatestPurchasedSeasonId() const override { return premium ? 1 : 0; }
    const std::vector<uint64_t>& DisplayedMasteryBadges() const override { return displayedMasteryBadges; }

    std::string name;
    std::string avatar;
    int64_t ticketId = 0;
    bool premium = false;
    int userId = 0;
    std::vector<uint64_t> displayedMasteryBadges;
};

/// The current sweepstakes. Its times are date-time texts with a UTC offset.
class SweepstakesMessage : public ExtensibleProtobufMessage {
    RECORD(SweepstakesMessage);

    /// 0 when there is none.
    int id = 0;
    std::string startTime;
    std::string endTime;
    int secondPrizeGems = 0;
    int thirdPrizeGems = 0;
    /// Empty until the draw.
    std::vector<Ptr<SweepstakesWinnerInfoMessage>> winners;
    std::vector<Ptr<SweepstakesMultiplierMessage>> multipliers;
    std::string rulesUrl;
};

/// How a winner claims the prize, and how far the claim has come.
class ClaimInstructionsMessage : public ExtensibleProtobufMessage {
    RECORD(ClaimInstructionsMessage);

    std::string claimText;
    std::string expirationTime;
    /// 0 for the grand prize.
    int prizeIndex = 0;
    bool expired = false;
    bool confirmed = false;
    std::string submittedEmailAddress;
    bool emailReplySent = false;
};

/// The player's tickets in one sweepstakes.
class UserSweepstakesMessage : public ExtensibleProtobufMessage {
    RECORD(UserSweepstakesMessage);

    int id = 0;
    std::vector<int64_t> ticketIds;
    int serverSyncLevel = 0;
    /// All tickets, those not yet synced included.
    int pendingTicketCount = 0;
    int initialLevel = 0;
    bool eventLiveShown = false;
    bool eventOverShown = false;
    bool winnerResultsShown = false;
    bool loserResultsShown = false;
    Ptr<ClaimInstructionsMessage> claimInstructions;
    bool rewardClaimed = false;
    bool rewardExpiredShown = false;
    /// By the level of the meter's tier.
    OrderedMap<int, bool> claimedRewards;
    int64_t lastTimeWarningShown = 0;
    int totalRewardedTickets = 0;
    int syncTotalRewardedTickets = 0;
    int top10kFinishes = 0;
    int top10kFinishesServer = 0;
};

/// One tier of the ticket meter.
class SweepstakesMeterRewardMessage : public RoomContextAutoRegisterMessage {
    RECORD(SweepstakesMeterRewardMessage);

    /// The tickets that reach it.
    int level = 0;
    std::vector<Ptr<RewardItemMessage>> items;
};

/// One tier of the sweepstakes leaderboard.
class SweepstakesLeaderboardRewardMessage : public RoomContextAutoRegisterMessage {
    RECORD(SweepstakesLeaderboardRewardMessage);

    /// The worst rank that it covers.
    int level = 0;
    std::vector<Ptr<RewardItemMessage>> items;
};

/// The player's sweepstakes: absent until the player first enters one.
extern const ContributedField<Ptr<UserSweepstakesMessage>> kSavedSweepstakes;

} // namespace velmora
