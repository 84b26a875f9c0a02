#pragma once

#include "messages/base/ContributedFields.h"
#include "messages/base/ProtobufMessage.h"
#include "messages/events/RewardMessages.h"
#include "messages/profile/IProfileAvatarViewData.h"

namespace velmora {

/// A scheduled survival streak.
class SurvivalStreakEventMessage : public ProtobufMessage {
    RECORD(SurvivalStreakEventMessage);

    int TotalUsers() const { return totalUsers; }
    int Levels() const { return levels; }
    const Ptr<RewardItemMessage>& Reward() const { return reward; }

    int id = 0;
    std::string localStartDate;
    int localDays = 0;
    std::string experiment;
    int totalUsers = 0;
    int levels = 0;
    /// The whole pool, which the survivors share.
    Ptr<RewardItemMessage> reward;
    int version = 0;
};

/// One of the other players in a streak.
class SurvivalStreakPlayerMessage : public ExtensibleProtobufMessage, public IProfileAvatarViewData {
    RECORD(SurvivalStreakPlayerMessage);

    int UserID() const override { return userId; }
    const std::string& Avatar() const override { return avatar; }
    int LatestPurchasedSeasonId() const override { return latestPurchasedSeasonId; }
    const std::vector<uint64_t>& DisplayedMasteryBadges() const override { return displayedMasteryBadges; }

    int userId = 0;
    std::string avatar;
    std::vector<uint64_t> displayedMasteryBadges;
    int latestPurchasedSeasonId = 0;
};

/// The player's current or last streak.
class UserSurvivalStreakEventMessage : public ExtensibleProtobufMessage {
    RECORD(UserSurvivalStreakEventMessage);

    int id = 0;
    /// 0 until a streak has been started.
    int64_t endTime = 0;
    int streaksStarted = 0;
    int wins = 0;
    int seenWins = 0;
    bool endDialogSeen = false;
    /// The survivors after each round.
    std::vector<int> playersRemaining;
    std::vector<Ptr<SurvivalStreakPlayerMessage>> players;
    int lifetimeStarts = 0;
    int lifetimeFails = 0;
    int lifetimeWins = 0;
    int startingLevel = 0;
    int startingPuzzleScheduleId = 0;
    int startingPuzzleSetId = 0;
    int startingPuzzleIndex = 0;
    std::string experiment;
};

/// What this device has shown of the survival streak.
class SurvivalStreakStateMessage : public ExtensibleProtobufMessage {
    RECORD(SurvivalStreakStateMessage);

    int lastBadgeEventId = 0;
    int lastIntroEventId = 0;
};

/// The player's survival streak.
extern const ContributedField<Ptr<UserSurvivalStreakEventMessage>> kSavedSurvivalStreak;

} // namespace velmora
