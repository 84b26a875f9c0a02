/*
 * Brings a saved player up to date by running, in order, the steps in kSteps that the player has
 * not been through. The player's migration field is both the count of finished steps and the index
 * of the next one. Process passes the same user to each step, and the steps change it directly or
 * through the wallet, cells and experiment classes. Some steps build on earlier ones, so their
 * order matters as well as their number.
 */
#include "app/state/UserStateUpgradeManager.h"

#include "app/App.h"
#include "app/backend/ClientEventData.h"
#include "config/experiments/Experiments.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerWallet.h"
#include "core/extensions/DictionaryExtensions.h"
#include "engine/core/Strings.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/pvp/GDTMessages.h"
#include "messages/quests/QuestMessages.h"
#include "messages/user/ExperimentMessage.h"
#include "messages/user/UserExpansionMessage.h"
#include "messages/user/UserFlags.h"
#include "messages/user/UserStateMessage.h"
#include "profile/ProfileManager.h"

namespace velmora {

namespace {

using Quest = UserQuestProgressMessage;
using NewEngine = Experiment648_NewPuzzleEngineAndEconomy;

/// Old gems are worth ten new ones.
constexpr int kGemsAddedPerOldGem = 9;
constexpr int kMaxPlausibleYearsPlayed = 52;
constexpr int kTournamentWithDuplicateDays = 1;
constexpr int kSecondRoomSchedule = 2;

/// How many cells each room had before finished rooms were marked.
constexpr std::pair<int64_t, int> kOldCellCounts[] = {
    {1, 16},    {2, 24},    {3, 23},    {4, 24},    {5, 24},    {6, 24},    {7, 24},    {51, 16},   {52, 24},
    {53, 23},   {54, 25},   {55, 24},   {56, 22},   {57, 23},   {58, 23},   {59, 21},   {60, 24},   {61, 23},
    {62, 24},   {63, 21},   {64, 19},   {65, 22},   {66, 22},   {67, 21},   {68, 23},   {69, 23},   {70, 22},
    {71, 21},   {72, 21},   {73, 22},   {74, 12},   {75, 13},   {76, 20},   {81, 11},   {82, 12},   {83, 11},
    {84, 11},   {85, 11},   {86, 11},   {87, 11},   {88, 13},   {89, 13},   {90, 13},   {91, 12},   {92, 11},
    {93, 11},   {94, 11},   {95, 9},    {96, 10},   {97, 9},    {98, 12},   {99, 0},    {100, 25},  {101, 11},
    {102, 11},  {103, 11},  {104, 13},  {105, 12},  {106, 11},  {107, 10},  {108, 11},  {109, 10},  {203, 20},
    {204, 19},  {207, 19},  {208, 20},  {209, 21},  {1021, 12}, {1022, 13}, {1023, 13}, {1031, 14}, {1032, 14},
    {1033, 14}, {1035, 13}, {1036, 14}, {1037, 15}, {1038, 15}, {1039, 15}};

Global<UserStateUpgradeManager> instance;

// Adds nine times the balance to what is there: 20 free gems earn 180 more and become 200. The
// flag keeps a player who has been converted from being multiplied again, whatever the migration
// count says.
void ConvertGems(UserStateMessage& user) {
    if (user.HasFlag(UserFlags::GemConverted)) {
        return;
    }
    user.SetFlag(UserFlags::GemConverted, true);
    const ClientEventData details("earn", "system", "gemConversion");
    UserWallet().EarnGems(user.freeGems * kGemsAddedPerOldGem, false, details);
    UserWallet().EarnGems(user.paidGems * kGemsAddedPerOldGem, true, details);
}

// Copies the old cell choices to where they are kept now. Ids below 1 and empty entries are
// skipped.
void ConvertCells(UserStateMessage& user) {
    for (const auto& [cellId, cell] : user._deprecated_cells) {
        if (cellId >= 1 && cell) {
            UserCells().SetCellOption(cellId, cell->option, false);
        }
    }
}

// Sets the mark both ways: a room with fewer cells than the table asks for is marked unfinished.
// Room 1 needs 16 cells, while room 99 needs 0 and is finished as soon as the player has it. Rooms
// outside the table are left alone.
void CheckExpansionCompletion(UserStateMessage& user) {
    for (const auto& [id, cellCount] : kOldCellCounts) {
        if (const Ptr<UserExpansionMessage> room = GetValueOrDefault(user.expansions, id)) {
            room->completedAllCells = UserRooms().GetExpansionCellCount(id) >= cellCount;
        }
    }
}

// Counts the won levels that took exactly one attempt. At level 5 with attempts [1, 2, 1, 1, 3],
// the first four levels are won and three of them count. The clamp covers a level below 1 and a
// level beyond the recorded attempts; without records the stored count stays.
void UpdateLevelFirstAttemptWins(UserStateMessage& user) {
    if (!user.attempts.empty()) {
        const int64_t levelsWon = std::clamp<int64_t>(int64_t(user.level) - 1, 0, std::ssize(user.attempts));
        user.levelFirstAttemptWins = int(std::count(user.attempts.begin(), user.attempts.begin() + levelsWon, 1));
    }
}

// Has a value only if the stored years were implausible and recalculating made them plausible.
// Otherwise the caller treats quests about years played like the other masteries.
std::optional<int> CorrectedYearsPlayed(const UserStateMessage& user) {
    if (!user.profile || user.profile->yearsPlayed <= kMaxPlausibleYearsPlayed) {
        return std::nullopt;
    }
    ProfileManager::Instance().CalculateYearsPlayed();
    const int years = user.profile->yearsPlayed;
    return years <= kMaxPlausibleYearsPlayed ? std::optional(years) : std::nullopt;
}

void ClearPending(Quest& quest) {
    quest.pendingProgress = 0;
    quest.pendingCompletion = false;
}

// Marks as claimed the completed masteries that have a completed one above them in their chain.
// The vector is a copy, so filtering and sorting leave the saved list's order alone, while the
// quests that it points to are the saved ones.
void RetroactivelySetClaimedFlagForMasteries(UserStateMessage& user) {
    const std::optional<int> yearsPlayed = CorrectedYearsPlayed(user);
    std::vector<Ptr<Quest>> masteries = kSavedActiveQuests.Of(user);
    std::erase_if(masteries, [](const Ptr<Quest>& quest) { return !quest->IsMastery(); });
    std::ranges::stable_sort(masteries, {}, &Quest::ChainIndex);
    // Highest chain index first, so that the loop meets the top completed quest of a chain before
    // the lower ones.
    std::ranges::reverse(masteries);

    std::set<int> chainsCompleteHigherUp;
    for (const Ptr<Quest>& quest : masteries) {
        // Progress is corrected before Complete() is asked, so the claim rests on the new number.
        // A quest already claimed stays claimed even if it is no longer complete.
        if (yearsPlayed && quest->Type == "YearsPlayed") {
            quest->Progress = *yearsPlayed;
            ClearPending(*quest);
            // With quests 1 and 2 of a chain complete and 3 not, 3 is skipped, 2 enters the set
            // and keeps its state, and 1 is marked claimed because its chain is already there.
            quest->Claimed = quest->Claimed || quest->Complete();
        } else if (quest->Complete() && !chainsCompleteHigherUp.insert(quest->ChainId).second) {
            ClearPending(*quest);
            quest->Claimed = true;
        }
    }
}

// Walking backwards keeps the last entry of each day, and erasing moves only entries already
// visited. Days [1, 1, 2] lose the first entry.
void KeepLastOfEachDay(std::vector<Ptr<UserGDTExpansionMessage>>& rooms) {
    std::set<int> days;
    for (int64_t i = std::ssize(rooms) - 1; i >= 0; --i) {
        if (!days.insert(rooms[i]->dayIndex).second) {
            rooms.erase(rooms.begin() + i);
        }
    }
}

void RemoveExtraGDTExpansions(UserStateMessage& user) {
    if (!kSavedGDT.Of(user) || kSavedGDT.Of(user)->gdtEventId != kTournamentWithDuplicateDays) {
        return;
    }
    for (const Ptr<UserGDTRoundMessage>& round : kSavedGDT.Of(user)->rounds) {
        for (const Ptr<UserGDTMatchMessage>& match : round->matches) {
            KeepLastOfEachDay(match->expansions);
        }
    }
}

// Empties the old slot as it takes the leaderboard. An entry already saved under the same id is
// kept.
void MigrateActiveLeaderboardToDictionary(UserStateMessage& user) {
    if (const auto leaderboard = std::exchange(kSavedOldLeaderboard.Of(user), nullptr)) {
        kSavedLeaderboards.Of(user).try_emplace(leaderboard->id, leaderboard);
    }
}

// Gives every kind the highest league found in the saved leaderboards, or 0 if there are none.
// Runs after MigrateActiveLeaderboardToDictionary so that the old single leaderboard counts too.
void PopulateLeagueLookup(UserStateMessage& user) {
    int highest = 0;
    for (const auto& [id, leaderboard] : kSavedLeaderboards.Of(user)) {
        highest = std::max(highest, leaderboard->league);
    }
    for (const char* kind : {"leaderboard_drop", "leaderboard_color", "leaderboard_tickets", "leaderboard_generic"}) {
        kSavedLeagueLookup.Of(user)[kind] = highest;
    }
}

// Does nothing but hold index 8 in kSteps. Without it the later steps would move down by one, and
// a player with a count of 9 would miss MigrateFirst12Rooms.
void Withdrawn(UserStateMessage&) {}

// Only players recorded in the test variant move to the second schedule; without a record nothing
// changes.
void MigrateFirst12Rooms(UserStateMessage& user) {
    const auto record = Experiment::GetUserExperiment(Experiment795_First12Rooms::Instance().id);
    if (record && record->variant == Experiment795_First12Rooms::kTestVariant) {
        user.expansionScheduleVersion = kSecondRoomSchedule;
    }
}

void MigrateToNewPuzzleEngineAndEconomy(UserStateMessage& user) {
    user.SetFlag(UserFlags::IsNewPuzzleEngineAndEconomy, true);
}

void MigrateNewPuzzleEngineAndEconomyBoostConversion(UserStateMessage&) {
    const auto record = Experiment::GetUserExperiment(NewEngine::Instance().id);
    // Text in v7 that is not a number counts as 0, so the mark is set from 2 upwards.
    if (record && record->variant == NewEngine::kNewEngineVariant && ParseInt(record->v7).value_or(0) > 1) {
        NewEngine::SetBoostsConvertedAndDuplicated(true);
    }
}

/// A saved player counts how many of these have run, so new steps go at the end and none is ever taken out.
constexpr void (*kSteps[])(UserStateMessage&) = {
    ConvertGems,
    ConvertCells,
    CheckExpansionCompletion,
    UpdateLevelFirstAttemptWins,
    RetroactivelySetClaimedFlagForMasteries,
    RemoveExtraGDTExpansions,
    MigrateActiveLeaderboardToDictionary,
    PopulateLeagueLookup,
    Withdrawn,
    MigrateFirst12Rooms,
    MigrateToNewPuzzleEngineAndEconomy,
    MigrateNewPuzzleEngineAndEconomyBoostConversion,
};

} // namespace

UserStateUpgradeManager& UserStateUpgradeManager::Instance() {
    return *instance;
}

// A player with a count of 10 runs the steps at 10 and 11 and ends at 12, the number of steps. A
// negative count, or one at or past the end, runs nothing. The count rises only after a step has
// returned, so it never includes an unfinished step.
void UserStateUpgradeManager::Process() {
    const Ptr<UserStateMessage> user = App::User().User();
    while (user->migration >= 0 && user->migration < std::ssize(kSteps)) {
        kSteps[user->migration](*user);
        ++user->migration;
    }
}

} // namespace velmora
