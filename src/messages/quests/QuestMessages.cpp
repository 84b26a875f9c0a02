/*
 * Holds the quest records' field numbers, the few quest rules that need more than one expression,
 * and the save fields for quests and masteries. A quest's progress is judged against
 * LevelStartProgress, which is not saved but set from Progress after a record is read. A quest
 * saved at 8 therefore loads with both at 8, and without a secondary target it shows no level
 * progress until Progress rises again.
 */
#include "messages/quests/QuestMessages.h"

#include "engine/core/Format.h"
#include "messages/base/Fields.h"
#include "messages/user/SavedFields.h"

namespace velmora {

bool UserQuestProgressMessage::LevelProgressMade() const {
    // A quest that had already reached its target when the level started cannot be advanced by it:
    // with a target of 10 and a start at 10, the answer is false even if Progress goes on to 11.
    if (LevelStartProgress >= Target) {
        return false;
    }
    // Without a secondary target the main count must have risen, as from 7 to 8. With one, any
    // count within the level is enough: SecondaryProgress 2 of 5 gives true while Progress is
    // still 7.
    return SecondaryTarget < 1 ? Progress > LevelStartProgress : SecondaryProgress > 0;
}

std::string UserQuestProgressMessage::TemplatePath() const {
    // ChainIndex counts from 0 but the template names count from 1, and nothing separates the type
    // from the number: type "Win" at index 0 gives "featureArt/mastery/Mastery_Win1".
    return Format("featureArt/mastery/Mastery_{0}{1}", Type, ChainIndex + 1);
}

RECORD_FIELDS(QuestMessage) {
    PROTO(1, id);
    PROTO(2, type);
    PROTO(3, target);
    PROTO(4, secondaryTarget);
    PROTO(5, rewardType);
    PROTO(6, rewardQuantity);
    PROTO(7, chainId);
    PROTO(8, chainIndex);
    PROTO(9, category);
    PROTO(10, requiredRuleset);
    PROTO(11, socialAchievementId);
}

// Numbers 3 and 16 are not bound. LevelStartProgress and the cached wrapper are left out because
// both are rebuilt after loading.
RECORD_FIELDS(UserQuestProgressMessage) {
    PROTO(1, Id);
    PROTO(2, Type);
    PROTO(4, _expirationTime);
    PROTO(5, Target);
    PROTO(6, Progress);
    PROTO(7, Claimed);
    PROTO(8, RewardType);
    PROTO(9, _rewardQuantity);
    PROTO(10, SecondaryProgress);
    PROTO(11, SecondaryTarget);
    PROTO(12, MaxSecondaryProgress);
    PROTO(13, SourceId);
    PROTO(14, _visible);
    PROTO(15, ViewCount);
    PROTO(17, ChainId);
    PROTO(18, ChainIndex);
    PROTO(19, StartDate);
    PROTO(20, DaysDuration);
    PROTO(21, Category);
    PROTO(22, pendingProgress);
    PROTO(23, pendingCompletion);
    PROTO(24, socialAchievementId);
}

RECORD_FIELDS(DailyTuningQuestDataMessage) {
    PROTO(1, Date);
    PROTO(2, InitialLevel);
    PROTO(3, ColorCounts);
    PROTO(4, SpecialCounts);
    PROTO(5, LevelColorCounts);
    PROTO(6, MaxLevelColorCounts);
    PROTO(7, LevelSpecialCounts);
    PROTO(8, MaxLevelSpecialCounts);
    PROTO(9, WinCount);
    PROTO(10, HardWinCount);
    PROTO(11, FirstTryWinCount);
    PROTO(12, MaxMovesRemainingCount);
    PROTO(13, PreGameBoostCount);
    PROTO(14, InGameBoostCount);
    PROTO(15, CompleteCellCount);
}

RECORD_FIELDS(MasteryStatsMessage) {
    PROTO(1, questsCompleted);
    PROTO(2, streakChestPurchases);
    PROTO(3, seasonPassPremiumPurchases);
    PROTO(4, pvpMatchWins);
    PROTO(5, pvpTopLeagueFinishes);
    PROTO(6, pvpTop10kFinishes);
    PROTO(7, sweepstakesTop10kFinishes);
    PROTO(8, teamContestLevelFirstAttemptWins);
}

const ContributedField<std::vector<Ptr<UserQuestProgressMessage>>> kSavedActiveQuests(SaveContributions(), 147,
                                                                                      "activeQuests");

const ContributedField<std::vector<Ptr<UserQuestProgressMessage>>> kSavedPendingQuests(SaveContributions(), 152,
                                                                                       "pendingQuests");

const ContributedField<int> kSavedMaxQuestId(SaveContributions(), 160, "maxQuestId");

const ContributedField<std::string> kSavedCurrentDailyQuestDate(SaveContributions(), 161, "currentDailyQuestDate");

// The count made here and the server's count are separate fields, so storing one does not
// overwrite the other.
const ContributedField<int> kSavedQuestsCompleted(SaveContributions(), 190, "questsCompleted");

const ContributedField<int> kSavedQuestsCompletedServer(SaveContributions(), 191, "questsCompletedServer");

// The saved name differs from the constant's, so neither can be derived from the other.
const ContributedField<bool> kSavedMasteryBackfillShown(SaveContributions(), 192, "shownMasteryBackfillLevelUpView");

} // namespace velmora
