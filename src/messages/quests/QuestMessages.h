#pragma once

#include "messages/base/ContributedFields.h"
#include "messages/base/ProtobufMessage.h"

#include <memory>

namespace velmora {

class QuestWrapper;

/// A record's wrapper, built on first use. A copy of the record builds its own, since a wrapper holds its record.
struct CachedQuestWrapper {
    std::shared_ptr<QuestWrapper> wrapper;

    CachedQuestWrapper() = default;
    CachedQuestWrapper(const CachedQuestWrapper&) {}
    CachedQuestWrapper& operator=(const CachedQuestWrapper&) {
        wrapper.reset();
        return *this;
    }
};

/// A quest as the content defines it.
class QuestMessage : public ProtobufMessage {
    RECORD(QuestMessage);

    int id = 0;
    std::string type;
    int target = 0;
    int secondaryTarget = 0;
    int rewardType = 0;
    int rewardQuantity = 0;
    int chainId = 0;
    int chainIndex = 0;
    std::string category;
    int requiredRuleset = 0;
    std::string socialAchievementId;
};

/// A quest given to the player, and how far it has come.
class UserQuestProgressMessage : public ExtensibleProtobufMessage {
    RECORD(UserQuestProgressMessage);

    bool IsMastery() const { return Category == "mastery"; }
    bool IsSocial() const { return Category == "socialAchievement"; }
    bool Complete() const { return Progress >= Target; }
    /// Whether the current level has advanced a quest that was still open when it started.
    bool LevelProgressMade() const;
    /// The template of the mastery's badge.
    std::string TemplatePath() const;
    /// A level that is left early sets the progress back to `LevelStartProgress`, which is not saved: a loaded record
    /// starts from the progress it was saved with.
    void AfterProtobufDeserialize() override { LevelStartProgress = Progress; }

    std::string Id;
    std::string Type;
    /// 0 when the end follows from `StartDate`.
    int64_t _expirationTime = 0;
    int Target = 0;
    int Progress = 0;
    bool Claimed = false;
    int RewardType = 0;
    /// Before the gem economy adjusts it.
    int _rewardQuantity = 0;
    /// What was reached within one level, for the quests that count by level.
    int SecondaryProgress = 0;
    int SecondaryTarget = 0;
    int MaxSecondaryProgress = 0;
    /// The id of the QuestMessage that it was made from.
    int SourceId = 0;
    bool _visible = false;
    int ViewCount = 0;
    int ChainId = 0;
    int ChainIndex = 0;
    /// A local date, "yyyy-MM-dd"; empty for an undated quest.
    std::string StartDate;
    int DaysDuration = 0;
    std::string Category;
    int pendingProgress = 0;
    bool pendingCompletion = false;
    std::string socialAchievementId;

    /// Not saved: `Progress` when the current level started.
    int LevelStartProgress = 0;
    /// Not saved: built on first use, which reading the record may do.
    mutable CachedQuestWrapper _wrapper;
};

/// One day's play, counted for tuning the daily quests.
class DailyTuningQuestDataMessage : public ExtensibleProtobufMessage {
    RECORD(DailyTuningQuestDataMessage);

    std::string Date;
    int InitialLevel = 0;
    OrderedMap<int, int> ColorCounts;
    OrderedMap<int, int> SpecialCounts;
    OrderedMap<int, int> LevelColorCounts;
    OrderedMap<int, int> MaxLevelColorCounts;
    OrderedMap<int, int> LevelSpecialCounts;
    OrderedMap<int, int> MaxLevelSpecialCounts;
    int WinCount = 0;
    int HardWinCount = 0;
    int FirstTryWinCount = 0;
    int MaxMovesRemainingCount = 0;
    int PreGameBoostCount = 0;
    int InGameBoostCount = 0;
    int CompleteCellCount = 0;
};

/// The player's lifetime counts as the server keeps them.
class MasteryStatsMessage : public ExtensibleProtobufMessage {
    RECORD(MasteryStatsMessage);

    int questsCompleted = 0;
    int streakChestPurchases = 0;
    int seasonPassPremiumPurchases = 0;
    int pvpMatchWins = 0;
    int pvpTopLeagueFinishes = 0;
    int pvpTop10kFinishes = 0;
    int sweepstakesTop10kFinishes = 0;
    int teamContestLevelFirstAttemptWins = 0;
};

/// The quests and masteries under way.
extern const ContributedField<std::vector<Ptr<UserQuestProgressMessage>>> kSavedActiveQuests;

/// Quests waiting for their start.
extern const ContributedField<std::vector<Ptr<UserQuestProgressMessage>>> kSavedPendingQuests;

/// The last quest id handed out.
extern const ContributedField<int> kSavedMaxQuestId;

/// The day of the daily quests under way.
extern const ContributedField<std::string> kSavedCurrentDailyQuestDate;

/// Quests completed, counted here.
extern const ContributedField<int> kSavedQuestsCompleted;

/// Quests completed, as the server last counted them.
extern const ContributedField<int> kSavedQuestsCompletedServer;

/// Whether the masteries' catching-up dialog was shown.
extern const ContributedField<bool> kSavedMasteryBackfillShown;

} // namespace velmora
