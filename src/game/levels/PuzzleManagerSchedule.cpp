/*
 * Finds the puzzle for the player's level in the schedules and sets of the app context, and keeps
 * the player's place in the user state. GetPuzzleForCurrentLevel first places the player anew if
 * the stored place no longer fits; if it does fit and the level is the same, it tries the last
 * puzzle again. Otherwise it looks for a playable position, may draw a replacement, and stores the
 * choice. The stored values are compared with the new position before they are overwritten, so the
 * order of these steps matters.
 */
#include "game/levels/PuzzleManager.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/content/AppContext.h"
#include "app/state/GameState.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerHistory.h"
#include "config/player/PlayerLevel.h"
#include "engine/core/Random.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/user/UserStateMessage.h"

// A schedule is a list of sets, and a set a list of puzzles. The first set is played once; the others go round.

namespace velmora {

namespace {

using Reason = PuzzleManager::PuzzleScheduleResetReason;
using Ids = std::vector<int>;

constexpr int kDefaultSchedule = 118;
constexpr int kNewEngineSchedule = 507;

// Naming only a schedule leaves set and index at 0; PlayablePosition then picks a set, unless the
// schedule really lists a set 0.
struct Position {
    int schedule = 0;
    int set = 0;
    int index = 0;
};

bool Has(const Ids& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

// An unknown id gives a shared empty list, so callers need to test for emptiness alone. The answer
// refers to the stored list and is not a copy.
const Ids& ListOf(const OrderedMap<int, Ids>& lists, int id) {
    static const Ids kNone;
    const auto found = lists.find(id);
    return found == lists.end() ? kNone : found->second;
}

const Ids& SetsOf(int schedule) {
    return ListOf(App::Context()->puzzleSchedules, schedule);
}

const Ids& PuzzlesOf(int set) {
    return ListOf(App::Context()->puzzleSets, set);
}

int SizeOf(int set) {
    return static_cast<int>(PuzzlesOf(set).size());
}

// Sends an event on each call that finds no sets. PlayerSchedule tests SetsOf directly and so
// stays silent.
bool CheckSchedule(int schedule) {
    if (SetsOf(schedule).empty()) {
        Tracker::Instance().AddClientEvent("get_puzzle", GameState::Version(), "no_puzzle", "missing_puzzle_schedule",
                                           schedule);
    }
    return !SetsOf(schedule).empty();
}

void ReportMissingSet(int schedule, int set) {
    Tracker::Instance().AddClientEvent("get_puzzle", GameState::Version(), "no_puzzle", "missing_puzzle_set", schedule,
                                       set);
}

void MoveTo(UserStateMessage& user, Position position) {
    user.puzzleScheduleId = position.schedule;
    user.puzzleSetId = position.set;
    user.indexInPuzzleSet = position.index;
}

Reason ReasonToReset(const UserStateMessage& user, int level) {
    // Tested first, so a player with a last puzzle but no counted sets is migrated even if the
    // level has jumped as well.
    if (user.lastPuzzleID >= 1 && user.puzzleSetsPlayed.empty()) {
        return Reason::Migration;
    }
    // After a last puzzle at level 20, levels 20 and 21 are expected, while 18 or 25 counts as a
    // jump. A player whose own level is still 1 is not tested.
    if (user.level > 1 && level != user.lastPuzzleLevel && level != user.lastPuzzleLevel + 1) {
        return Reason::LevelChanged;
    }
    return AppConfig::PuzzleScheduleTransitionMap().contains(user.puzzleScheduleId) ? Reason::ScheduleTransition
                                                                                    : Reason::None;
}

int ScheduleAfterReset(const UserStateMessage& user, Reason reason) {
    if (reason == Reason::ScheduleTransition) {
        const auto& successors = AppConfig::PuzzleScheduleTransitionMap();
        const int current = UserHistory().PuzzleScheduleId();
        // Without a successor this is 0. The player leaves the stored schedule only for a
        // successor that has sets.
        const int successor = successors.contains(current) ? successors.at(current) : 0;
        return CheckSchedule(successor) ? successor : user.puzzleScheduleId;
    }
    // The default is given without a look at its sets; ResetPuzzleSchedulePosition checks
    // whichever schedule comes out.
    return UserAccount().IsNewPuzzleEngineAndEconomy() && CheckSchedule(kNewEngineSchedule) ? kNewEngineSchedule
                                                                                            : kDefaultSchedule;
}

} // namespace

// Goes through the list of sets once, the first set included, so a puzzle that stands in two sets
// appears twice.
std::vector<int> PuzzleManager::PuzzleIdsInOrder(int schedule) {
    std::vector<int> ids;
    for (const int set : SetsOf(schedule)) {
        const Ids& puzzles = PuzzlesOf(set);
        ids.insert(ids.end(), puzzles.begin(), puzzles.end());
    }
    return ids;
}

// Only answers and changes nothing in the user state. The default comes back even if it has no
// sets.
int PuzzleManager::PlayerSchedule() {
    const int current = UserHistory().PuzzleScheduleId();
    if (!SetsOf(current).empty()) {
        return current;
    }
    return UserAccount().IsNewPuzzleEngineAndEconomy() && !SetsOf(kNewEngineSchedule).empty() ? kNewEngineSchedule
                                                                                              : kDefaultSchedule;
}

namespace {

// Works out the place as if all sets had been played in order up to this level. It expects a level
// of at least 1 and a schedule with sets; when it answers false, the user state is unchanged.
bool PlaceAtLevel(UserStateMessage& user, int schedule, int level, Reason reason) {
    const auto isPlayable = [schedule](int set) {
        if (SizeOf(set) == 0) {
            ReportMissingSet(schedule, set);
        }
        return SizeOf(set) > 0;
    };
    const Ids& sets = SetsOf(schedule);
    if (!isPlayable(sets[0])) {
        return false;
    }
    // In a first set of 30 puzzles, level 12 is index 11.
    if (level <= SizeOf(sets[0])) {
        MoveTo(user, {schedule, sets[0], level - 1});
        user.puzzleSetsPlayed[sets[0]] = 1;
        return true;
    }
    // The sets that go round leave out the first, unless it is the only one, which then repeats
    // itself.
    Ids cycle(sets.begin() + (sets.size() > 1 ? 1 : 0), sets.end());
    // A migrated player is placed in the first of the repeating sets alone, however high the
    // level.
    if (reason == Reason::Migration) {
        cycle.resize(1);
    }
    // If none of these sets held a puzzle, the index would never shrink and the loop below would
    // not end.
    if (!std::ranges::all_of(cycle, isPlayable)) {
        return false;
    }
    user.puzzleSetsPlayed = {{sets[0], 1}};
    // With a first set of 10, then sets of 20 and 30, level 75 starts at 75 - 10 - 1 = 64, which
    // falls to 44 and then 14. The player ends at index 14 of the set of 20, which has then been
    // entered twice.
    int index = level - SizeOf(sets[0]) - 1;
    for (size_t turn = 0;; ++turn) {
        const int set = cycle[turn % cycle.size()];
        // Counted on entering, also for the set the player ends in; GetTutorial takes more than 1
        // for a second lap.
        ++user.puzzleSetsPlayed[set];
        if (index < SizeOf(set)) {
            MoveTo(user, {schedule, set, index});
            return true;
        }
        index -= SizeOf(set);
    }
}

/// Older clients kept the last schedule in `lastPuzzleVariant`. False when their last puzzle is not the one here.
bool MigrateLastSelection(UserStateMessage& user, int level, int puzzleId) {
    const bool wasReplacement = Has(user.tuningLevelIDs, user.lastPuzzleID);
    // False needs three things together: the last puzzle was for this level, it is not the one
    // found here, and it was no replacement. At another level there is nothing to compare.
    if (user.lastPuzzleVariant == kDefaultSchedule) {
        return user.lastPuzzleLevel != level || user.lastPuzzleID == puzzleId || wasReplacement;
    }
    // Overwrites the schedule that ResetPuzzleSchedulePosition has just stored, so it has to run
    // after that.
    user.lastPuzzleScheduleId = user.lastPuzzleVariant;
    if (wasReplacement) {
        user.lastTuningPuzzleId = user.lastPuzzleID;
        user.lastTuningPuzzleScheduleId = user.lastPuzzleVariant;
    }
    return true;
}

const char* EventNameOf(Reason reason) {
    switch (reason) {
    case Reason::Migration: return "user_migration";
    case Reason::LevelChanged: return "user_level_changed";
    case Reason::ScheduleTransition: return "user_schedule_transition";
    default: return "unknown";
    }
}

// A fallback schedule drops the old set and index, which belong to the schedule that was lost.
// Empty when the default has no sets either.
std::optional<Position> WithValidSchedule(Position position) {
    if (!SetsOf(position.schedule).empty()) {
        return position;
    }
    if (UserAccount().IsNewPuzzleEngineAndEconomy() && CheckSchedule(kNewEngineSchedule)) {
        return Position{kNewEngineSchedule};
    }
    return CheckSchedule(kDefaultSchedule) ? std::optional(Position{kDefaultSchedule}) : std::nullopt;
}

/// Absent when a whole lap finds no puzzle.
std::optional<Position> StartOfNextSet(int schedule, int setIndex) {
    const auto& experiment = Experiment648_NewPuzzleEngineAndEconomy::Instance();
    // Applies only on leaving the first set. The loop below steps on once before it looks, so
    // among ten sets an offset of 3 makes sets[4] the first one tried.
    if (setIndex == 0 && experiment.Variant() == experiment.kNewEngineVariant) {
        setIndex = std::max(experiment.PrereleaseFastForwardOffset(), 0);
        if (setIndex > 0) {
            Log::Warning(Concat("Experiment 648: Fast forwarding to set index ", setIndex + 1));
        }
    }
    const Ids& sets = SetsOf(schedule);
    const int count = static_cast<int>(sets.size());
    for (int tried = 0; tried < count; ++tried) {
        // With 4 sets and a start at 0 this tries 1, 2, 3 and then 1 again. A lone set gives
        // min(1, 0) = 0 and so follows itself.
        setIndex = setIndex + 1 < count ? setIndex + 1 : std::min(1, count - 1);
        if (SizeOf(sets[setIndex]) > 0) {
            return Position{schedule, sets[setIndex], 0};
        }
    }
    return std::nullopt;
}

/// The player's stored position, moved to where there is a puzzle.
std::optional<Position> PlayablePosition(const UserStateMessage& user) {
    std::optional<Position> position =
        WithValidSchedule({user.puzzleScheduleId, user.puzzleSetId, std::max(user.indexInPuzzleSet, 0)});
    if (!position) {
        return std::nullopt;
    }
    const Ids& sets = SetsOf(position->schedule);
    const auto& knownSets = App::Context()->puzzleSets;
    size_t setIndex = std::ranges::find(sets, position->set) - sets.begin();
    // The stored set is not in this schedule or has no list. A player who has already entered the
    // first set goes on at the second and is not sent through the first again.
    if (setIndex == sets.size() || !knownSets.contains(position->set)) {
        setIndex = sets.size() > 1 && user.puzzleSetsPlayed.contains(sets[0]) ? 1 : 0;
        position = {position->schedule, sets[setIndex], 0};
        if (!knownSets.contains(position->set)) {
            ReportMissingSet(position->schedule, position->set);
            return std::nullopt;
        }
    }
    // CountWin raises the index without looking at the size of the set: after the last of 20
    // puzzles it is 20, which is not below 20, so the next set begins. An empty set is left in the
    // same way.
    return position->index < SizeOf(position->set) ? position
                                                   : StartOfNextSet(position->schedule, static_cast<int>(setIndex));
}

/// Now and then the server has a new puzzle tried in place of the scheduled one. Answers whether it is now.
bool ChooseReplacement(UserStateMessage& user, int schedule) {
    const auto mode = App::UserConfig() ? App::UserConfig()->replacementPuzzleTuningMode : nullptr;
    if (!mode || mode->tuningPercent < 1 || mode->puzzleScheduleId < 1 ||
        !Has(mode->targetPuzzleScheduleIds, schedule) || SetsOf(mode->puzzleScheduleId).empty()) {
        return false;
    }
    // Only the first set of the tuning schedule offers candidates. An id drawn once is kept in
    // tuningLevelIDs and is passed over from then on.
    const int set = SetsOf(mode->puzzleScheduleId)[0];
    Ids candidates;
    for (const int id : PuzzlesOf(set)) {
        if (!Has(candidates, id) && !Has(user.tuningLevelIDs, id) && PuzzleManager::PuzzleIdMeetsMinVersion(id)) {
            candidates.push_back(id);
        }
    }
    // At 5 percent, the numbers 0 to 4 out of 0 to 99 bring a replacement.
    if (candidates.empty() || Random::Shared().Next(100) >= mode->tuningPercent) {
        return false;
    }
    user.lastTuningPuzzleId = candidates[Random::Shared().Next(static_cast<int>(candidates.size()))];
    user.tuningLevelIDs.push_back(user.lastTuningPuzzleId);
    user.lastTuningPuzzleSetId = set;
    user.lastTuningPuzzleScheduleId = user.lastPuzzleScheduleId = mode->puzzleScheduleId;
    Log::Info(Concat("Puzzle set overridden by replacement puzzle tuning mode to ", set));
    return true;
}

} // namespace

// Null when no place with a puzzle is found. Otherwise the choice is stored, so a later call at
// the same level gives the same puzzle, without a new draw, as long as GetLastSelection accepts
// it.
Ptr<PuzzleMessage> PuzzleManager::GetPuzzleForCurrentLevel() {
    Log::Info("GetPuzzleForCurrentLevel ");
    UserStateMessage& user = *App::User().User();
    const int level = std::max(user.level + user.puzzleLevelOffset, 1);
    if (const Reason reason = ReasonToReset(user, level); reason != Reason::None) {
        if (!ResetPuzzleSchedulePosition(user, level, reason)) {
            return nullptr;
        }
    } else if (const Ptr<PuzzleMessage> same = level == user.lastPuzzleLevel ? GetLastSelection(user) : nullptr) {
        return same;
    }
    if (user.puzzleLevelOffset != 0) {
        Log::Warning("Applying puzzle level offset of {0} levels", user.puzzleLevelOffset);
    }
    const std::optional<Position> position = PlayablePosition(user);
    if (!position) {
        return nullptr;
    }
    user.lastPuzzleScheduleId = position->schedule;
    // Comes after the scheduled position's schedule is stored, because a replacement puts its own
    // there.
    const bool replaced = ChooseReplacement(user, position->schedule);
    // Compares with the old place, so MoveTo has to wait. Another set, or a lower index in the
    // same one, means that a set is entered: a lone set of 20 goes from index 20 back to 0.
    if (!replaced && (position->set != user.puzzleSetId || position->index < user.indexInPuzzleSet)) {
        ++user.puzzleSetsPlayed[position->set];
    }
    user.lastPuzzleID = replaced ? user.lastTuningPuzzleId : PuzzlesOf(position->set)[position->index];
    user.lastPuzzleLevel = level;
    user.lastPuzzleVariant = 0;
    MoveTo(user, *position);
    // A replacement goes out with its own set and index -1. The scheduled place has been stored
    // all the same, so winning the replacement also moves the player past the puzzle it stood in
    // for.
    return GetPuzzleByPuzzleId(user.lastPuzzleID, user.lastPuzzleScheduleId,
                               replaced ? user.lastTuningPuzzleSetId : position->set, replaced ? -1 : position->index);
}

Ptr<PuzzleMessage> PuzzleManager::GetLastSelection(const UserStateMessage& user) {
    const int id = user.lastPuzzleID;
    // A replacement holds while it meets the minimum version, a scheduled puzzle while the player
    // is still on the schedule it came from.
    const bool stillHolds =
        Has(user.tuningLevelIDs, id) ? PuzzleIdMeetsMinVersion(id) : user.puzzleScheduleId == user.lastPuzzleScheduleId;
    if (!stillHolds) {
        return nullptr;
    }
    Log::Info("Skipping puzzle selection and using last puzzle selection");
    return user.lastTuningPuzzleId == id
               ? GetPuzzleByPuzzleId(id, user.lastTuningPuzzleScheduleId, user.lastTuningPuzzleSetId, -1)
               : GetPuzzleByPuzzleId(id, user.lastPuzzleScheduleId, user.puzzleSetId, user.indexInPuzzleSet);
}

bool PuzzleManager::ResetPuzzleSchedulePosition(UserStateMessage& user, int level, Reason reason) {
    if (reason == Reason::None) {
        return false;
    }
    const int schedule = ScheduleAfterReset(user, reason);
    // The check goes first, because PlaceAtLevel reads the first set without asking whether there
    // is one.
    if (!CheckSchedule(schedule) || !PlaceAtLevel(user, schedule, std::max(level, 1), reason)) {
        return false;
    }
    user.lastPuzzleScheduleId = schedule;
    // Read after PlaceAtLevel, which has just set both values to an existing puzzle.
    const int puzzleId = PuzzlesOf(user.puzzleSetId)[user.indexInPuzzleSet];
    // Only a migration can mismatch, and that shows in the event alone; the reset succeeds either
    // way.
    const bool matches = reason != Reason::Migration || MigrateLastSelection(user, level, puzzleId);
    Tracker::Instance().AddClientEvent("get_puzzle", GameState::Version(), EventNameOf(reason),
                                       matches ? "success" : "mismatched_puzzle_id", schedule, user.puzzleSetId,
                                       user.indexInPuzzleSet, user.lastPuzzleVariant, puzzleId, user.lastPuzzleID,
                                       PlayerLevel(), level);
    return true;
}

// Counts a single lap: sets of 10, 20 and 30 give 60, although the later ones come round again. An
// unknown schedule gives 0.
int PuzzleManager::LevelCountInPuzzleSchedule(int puzzleScheduleId) const {
    int count = 0;
    for (const int set : SetsOf(puzzleScheduleId)) {
        count += SizeOf(set);
    }
    Log::Info("LevelCountInPuzzleSchedule {0}: {1}", puzzleScheduleId, count);
    return count;
}

} // namespace velmora
